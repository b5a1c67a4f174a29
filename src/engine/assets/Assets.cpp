/*
 * Indexes asset files by their path relative to the assets folder, finds them by address or label,
 * and caches what readers make of them. The folder scan and AddFile both go through Index, which
 * also keeps a lookup by bare file name. Matches searches that lookup, and Locate insists on
 * exactly one result. LoadCached keeps one result for each pair of file and type until
 * ReleaseUnused finds it idle.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

Assets* current = nullptr;

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name comes back:
// "ui/icon.png" gives "icon.png", and so does "icon.png".
std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string Listed(std::span<const std::string_view> suffixes) {
    std::string list;
    for (const std::string_view suffix : suffixes) list += (list.empty() ? "" : " or ") + std::string(suffix);
    return list;
}

}  // namespace

std::string AssetFile::ReadBytes() const {
    // A file added by AddFile has no path and carries its bytes in Content.
    if (Path.empty()) return Content;
    std::ifstream stream(Path, std::ios::binary);
    if (!stream) throw DataError("{}: cannot be opened", Name);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (stream.bad()) throw DataError("{}: cannot be read", Name);
    return std::move(bytes).str();
}

Assets::Assets(const std::filesystem::path& folder) {
    current = this;
    if (folder.empty()) return;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw DataError("The assets folder {} is missing", folder.string());
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::follow_directory_symlink)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            // The generic form uses '/' on every platform, which the file name, address and label
            // lookups rely on.
            Index({std::filesystem::relative(entry.path(), folder).generic_string(), entry.path(), {}});
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        throw DataError("The assets folder {} cannot be read: {}", folder.string(), failure.code().message());
    }
}

Assets::~Assets() {
    // A newer instance may have taken over as the current one, and must stay so.
    if (current == this) current = nullptr;
}

Assets& Assets::Current() {
    if (!current) throw Error("No assets are open");
    return *current;
}

void Assets::AddFile(std::string name, std::string content) { Index({std::move(name), {}, std::move(content)}); }

void Assets::Index(AssetFile file) {
    const auto existing = _files.find(file.Name);
    if (existing != _files.end()) {
        // The same node is reused, so what was read from the old content must go.
        std::erase_if(_cache, [&existing](const auto& entry) { return entry.first.first == &existing->second; });
        existing->second = std::move(file);
        return;
    }
    // The move is only a cast here: the pair copies the name into its key before the file is moved
    // into its value.
    const auto [added, isNew] = _files.emplace(file.Name, std::move(file));
    _byFileName.emplace(std::string(FileNameOf(added->first)), &added->second);
}

std::vector<const AssetFile*> Assets::Matches(std::string_view address,
                                              std::span<const std::string_view> suffixes) const {
    std::vector<const AssetFile*> found;
    for (const std::string_view suffix : suffixes) {
        const std::string path = std::string(address) + std::string(suffix);
        const auto [first, last] = _byFileName.equal_range(FileNameOf(path));
        for (auto match = first; match != last; ++match) {
            const std::string_view name = match->second->Name;
            // For "ui/icon" with ".png", both "ui/icon.png" and "menu/ui/icon.png" match, but
            // "gui/icon.png" does not, since a 'g' and no slash precedes the match. Testing
            // equality first keeps the index from going below zero.
            if (name == path || (name.ends_with(path) && name[name.size() - path.size() - 1] == '/')) {
                found.push_back(match->second);
            }
        }
    }
    return found;
}

const AssetFile& Assets::Locate(std::string_view address, std::span<const std::string_view> suffixes) const {
    const std::vector<const AssetFile*> found = Matches(address, suffixes);
    if (found.empty()) throw DataError("No asset has the address \"{}\" ({})", address, Listed(suffixes));
    if (found.size() > 1) {
        std::string names;
        for (const AssetFile* file : found) names += (names.empty() ? "" : ", ") + file->Name;
        throw DataError("The address \"{}\" is ambiguous: {}", address, names);
    }
    return *found.front();
}

std::vector<const AssetFile*> Assets::FilesWithLabel(std::string_view label) const {
    std::vector<const AssetFile*> files;
    const std::string folder = std::string(label) + "/";
    // Names are sorted, so a folder's files stand together and the walk stops at the first
    // outsider. The added slash keeps the label "ui" from taking in "uikit/a.png".
    for (auto file = _files.lower_bound(folder); file != _files.end() && file->first.starts_with(folder); ++file) {
        files.push_back(&file->second);
    }
    return files;
}

std::shared_ptr<void> Assets::LoadCached(const AssetFile& file, TypeKey type, Reader read) {
    const std::pair key(&file, type);
    if (const auto cached = _cache.find(key); cached != _cache.end()) {
        if (!cached->second.Asset) throw DataError("{}: uses itself", file.Name);
        cached->second.IsRecent = true;
        return cached->second.Asset;
    }
    // The empty entry marks a read in progress: a reader that comes back to its own file and type
    // finds it above and throws instead of recursing without end.
    _cache[key] = {};
    std::shared_ptr<void> asset;
    try {
        asset = read(file);
    } catch (...) {
        // Left in place, the empty entry would make the next load report that the asset uses
        // itself.
        _cache.erase(key);
        throw;
    }
    // Looked up afresh, because the reader may have loaded other assets and changed the cache
    // meanwhile.
    _cache[key].Asset = asset;
    return asset;
}

void Assets::ReleaseUnused() {
    for (auto entry = _cache.begin(); entry != _cache.end();) {
        Cached& cached = entry->second;
        // A count of 1 means that only the cache holds the asset. One served from the cache since
        // the last pass is spared once: this pass clears its mark, and the next may erase it.
        if (cached.Asset && cached.Asset.use_count() == 1 && !cached.IsRecent) {
            entry = _cache.erase(entry);
        } else {
            cached.IsRecent = false;
            ++entry;
        }
    }
}

}  // namespace Engine
