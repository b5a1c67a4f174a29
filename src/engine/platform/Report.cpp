/*
 * Maps field names to reader functions that run at each request, so values are current.
 */
#include "engine/platform/Report.h"

namespace Engine {

void Report::Add(const Tracked& owner, std::string name, Reader read) {
    _entries.insert_or_assign(std::move(name), Entry{&owner, std::move(read)});
}

ReportValue Report::Read(const std::string& name) const {
    const auto found = _entries.find(name);
    // Entries outlive their owners, so the owner is checked before its reader runs.
    if (found == _entries.end() || !found->second.Owner) return {};
    return found->second.Read();
}

}  // namespace Engine
