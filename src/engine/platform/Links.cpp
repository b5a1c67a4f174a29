#include "engine/platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

extern char** environ;

namespace Engine {

namespace {

/// Starts the opener with the link as its one argument. Returns 0 or the reason it could not start.
int Launch(const std::string& url) {
    pid_t opener = 0;
    char program[] = "xdg-open";
    char* const arguments[] = {program, const_cast<char*>(url.c_str()), nullptr};
    const int error = posix_spawnp(&opener, program, nullptr, nullptr, arguments, environ);
    if (error != 0) return error;
    // The browser may take seconds to come up; reap the opener off the frame's thread.
    std::thread([opener] {
        int status = 0;
        while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

}  // namespace

bool Links::IsAllowed(std::string_view url) {
    const std::string lower = ToLower(url.substr(0, 8));
    const std::size_t schemeLength = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // Spaces, control characters and the marks that a link must escape could end it early or change how the
    // opener reads it.
    const bool isClean = std::ranges::none_of(url, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f || std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos;
    });
    const char first = url[schemeLength];
    return isClean && first != '/' && first != '?' && first != '#';
}

bool Links::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open the link \"{}\": only http and https links open", url);
        return false;
    }
    _opened.emplace_back(url);
    if (!_isOpen) {
        Log::Info("Would open {}", url);
        return true;
    }
    if (const int error = Launch(_opened.back())) {
        Log::Warning("Could not open {}: xdg-open did not start ({})", url, std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace Engine
