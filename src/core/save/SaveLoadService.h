#pragma once

#include "core/save/ISaveLoadService.h"
#include "engine/base/Ref.h"
#include "engine/inject/Container.h"

namespace Engine {
class Device;
class Store;
}  // namespace Engine

namespace CodeBase {

/// Keeps records in the store, and has the store written to disk at most once a frame, on a frame after the
/// changes, so that the many saves of play cost one write. The store also goes to disk when the game loses focus
/// or quits, and retries a write that fails. Once the game quits, every save is written at once: there may be no
/// later frame.
class SaveLoadService final : public ISaveLoadService, public Engine::ITickable, public Engine::Tracked {
public:
    SaveLoadService(Engine::Store& store, Engine::Device& device);

    void RemoveKey(const std::string& key) override;

    void CommitMarkDirty();
    /// Has the store written at once.
    void Commit();
    void Tick() override;

    bool IsCommitDirty() const { return _isCommitDirty; }

protected:
    void SaveText(const std::string& key, std::string text) override;
    std::optional<std::string> LoadText(const std::string& key) override;
    void SetAsideUnreadable(const std::string& key, const std::string& text, std::string_view problem) override;

private:
    void OnFocusChanged(bool hasFocus);
    void OnQuit();

    Engine::Store& _store;
    long _isCommitDirtyFrame = 0;
    bool _isCommitDirty = false;
    bool _isQuitting = false;
};

}  // namespace CodeBase
