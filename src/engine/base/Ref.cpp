/*
 * Manages the slots behind `Ref` and reports failures by type or owner name. All handles share one
 * generation table; releasing a slot raises its generation, so old copies stay dead even after the
 * slot is reused.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Engine {

Handle Handle::Acquire() {
    if (_generations.empty()) _generations.push_back(0);  // Slot 0 means "nothing".
    Handle handle;
    if (_freeSlots.empty()) {
        handle._slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(0);
    } else {
        handle._slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    handle._generation = _generations[handle._slot];
    return handle;
}

void Handle::Release() const {
    // After `Expire` the destructor releases again; without this test the slot would be listed as
    // free twice and given to two owners.
    if (!IsAlive()) return;
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
}

std::string Tracked::DebugName() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

void ThrowDeadRef(TypeKey type) { throw Error("Followed an empty or dead reference to {}", type.FullName()); }

void ReportException(const Ref<const Tracked>& owner) {
    try {
        // Rethrows the exception in flight to learn its type, so this must run inside a catch
        // block.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("{}: {}", owner ? owner->DebugName() : "(no owner)", exception.what());
    }
}

}  // namespace Engine
