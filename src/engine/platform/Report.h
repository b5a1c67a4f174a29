#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Engine {

/// One field of a report; the first alternative is null.
using ReportValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::string>>;

/// What the game tells scripted play about itself. Whoever knows a field registers a reader for it.
class Report final : public System {
public:
    using Reader = std::function<ReportValue()>;

    /// The reader answers for `name` while `owner` lives, in place of any earlier one.
    void Add(const Tracked& owner, std::string name, Reader read);

    /// Null when no living owner answers for it.
    ReportValue Read(const std::string& name) const;

private:
    struct Entry {
        Ref<const Tracked> Owner;
        Reader Read;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
