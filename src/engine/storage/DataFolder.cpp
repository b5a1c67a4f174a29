/*
 * Picks the base folder from the environment, falls back to the home folder, and creates the
 * game's folder below it. HOME is preferred over the user database, which is asked only when HOME
 * is unset or not absolute.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {
namespace {

/// Relative values are to be ignored, as if unset.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null, so both are checked. The strings of the
    // entry live in `buffer`; returning a path copies the folder before the buffer is freed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    throw Error("There is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = HomeFolder() / ".local" / "share";
    const std::filesystem::path folder = base / "longshanks";
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) throw Error("Cannot create the data folder {}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace Engine
