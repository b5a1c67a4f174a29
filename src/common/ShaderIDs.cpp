/*
 * Interns shader property names: a number is the name's index in `ById`, and `Ids` leads back from
 * name to number. Names are only ever added, under one lock.
 */
#include "common/ShaderIDs.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace CodeBase {
namespace {

struct Names {
    std::mutex Lock;  ///< Statics of several threads may be initialised at once.
    std::map<std::string, int, std::less<>> Ids;
    std::deque<std::string> ById;
};

// Built on first call, so initialisers of other statics can already use it.
Names& Table() {
    static Names names;
    return names;
}

}  // namespace

int ShaderIDs::PropertyToID(std::string_view name) {
    Names& names = Table();
    const std::lock_guard lock(names.Lock);
    if (const auto found = names.Ids.find(name); found != names.Ids.end()) return found->second;
    const int id = static_cast<int>(names.ById.size());
    names.ById.emplace_back(name);
    names.Ids.emplace(std::string(name), id);
    return id;
}

std::string_view ShaderIDs::NameOf(int id) {
    Names& names = Table();
    const std::lock_guard lock(names.Lock);
    // The view stays valid after the lock is released, since a deque does not move its elements
    // when it grows at the end.
    return id >= 0 && id < static_cast<int>(names.ById.size()) ? std::string_view(names.ById[id]) : std::string_view();
}

}  // namespace CodeBase
