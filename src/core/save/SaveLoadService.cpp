/*
 * Puts each change into the store at once and marks it dirty with the current frame number; a
 * later tick, a loss of focus or quitting then commits it. Loads ask the same store and do not
 * wait for a commit.
 */
#include "core/save/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Clock.h"
#include "engine/storage/Store.h"

namespace CodeBase {

SaveLoadService::SaveLoadService(Engine::Store& store, Engine::Device& device) : _store(store) {
    device.OnFocusChanged.Add(this, &SaveLoadService::OnFocusChanged);
    device.OnQuit.Add(this, &SaveLoadService::OnQuit);
}

void SaveLoadService::SaveText(const std::string& key, std::string text) {
    _store.SetText(key, std::move(text));
    CommitMarkDirty();
}

std::optional<std::string> SaveLoadService::LoadText(const std::string& key) { return _store.Text(key); }

void SaveLoadService::SetAsideUnreadable(const std::string& key, const std::string& text, std::string_view problem) {
    Engine::Log::Warning("The saved {} cannot be read and is kept as {}.unreadable: {}", key, key, problem);
    // The copy goes in before the original comes out, and one commit covers both changes.
    _store.SetText(key + ".unreadable", text);
    _store.Remove(key);
    CommitMarkDirty();
}

void SaveLoadService::RemoveKey(const std::string& key) {
    _store.Remove(key);
    CommitMarkDirty();
}

void SaveLoadService::CommitMarkDirty() {
    _isCommitDirty = true;
    // Each change moves the stamp: one made in frame 10 is committed by the first tick of another
    // frame, unless a newer change has restamped it by then.
    _isCommitDirtyFrame = Engine::Time().FrameCount();
    if (_isQuitting) Commit();
}

void SaveLoadService::Commit() {
    _store.Save();
    _isCommitDirty = false;
}

void SaveLoadService::Tick() {
    if (_isCommitDirty && Engine::Time().FrameCount() != _isCommitDirtyFrame) Commit();
}

void SaveLoadService::OnFocusChanged(bool hasFocus) {
    if (!hasFocus && _isCommitDirty) Commit();
}

void SaveLoadService::OnQuit() {
    // Set before the commit, so that a save made by a later quit handler is committed at once by
    // CommitMarkDirty.
    _isQuitting = true;
    if (_isCommitDirty) Commit();
}

}  // namespace CodeBase
