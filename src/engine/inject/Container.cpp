/*
 * Looks up services in a table of provider functions keyed by contract, and climbs to the parent
 * where its own table has no entry. A singleton's provider ends in InstanceOf, whose Make resolves
 * constructor arguments through the same lookup, so one request can make a whole chain of
 * services. Finished instances go to the keeper's _created list in order of completion, and the
 * destructor relies on that order.
 */
#include "engine/inject/Container.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

std::string NameOf(const std::type_info& type) {
    // The demangled name is a malloc buffer, hence std::free; when demangling fails it is null and
    // the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {
    Add(TypeKey::Of<Container>(), [this] { return this; });
}

Container::~Container() {
    _tickables.clear();
    // One at a time, last made first: a service may still use those it was given while it is destroyed.
    while (!_created.empty()) _created.pop_back();
    while (!_subContainers.empty()) _subContainers.pop_back();
}

Container& Container::CreateSubContainer() {
    auto container = std::make_unique<Container>(this);
    // Copied rather than pointed at the new container's direct parent, so services made two levels
    // down are also kept by the topmost container.
    container->_keeper = _keeper;
    return *_subContainers.emplace_back(std::move(container));
}

void Container::CreateEagerSingletons() {
    // By index, since making a service could bind another eager one; a singleton listed twice is
    // still made once.
    for (std::size_t i = 0; i < _eager.size(); ++i) InstanceOf(*_eager[i]);
    for (std::size_t i = 0; i < _subContainers.size(); ++i) _subContainers[i]->CreateEagerSingletons();
}

void Container::Tick() {
    // By index: a tick may make a singleton that ticks too.
    for (std::size_t i = 0; i < _tickables.size(); ++i) {
        ITickable& tickable = *_tickables[i];
        try {
            tickable.Tick();
        } catch (const std::exception& exception) {
            Log::Error("{}: {}", NameOf(typeid(tickable)), exception.what());
        }
    }
    for (std::size_t i = 0; i < _subContainers.size(); ++i) _subContainers[i]->Tick();
}

void Container::Add(TypeKey contract, std::function<void*()> provider) {
    if (!_providers.emplace(contract, std::move(provider)).second) {
        throw Error("{} is bound twice in one container", contract.FullName());
    }
}

void* Container::Find(TypeKey contract) {
    if (const auto found = _providers.find(contract); found != _providers.end()) return found->second();
    return _parent ? _parent->Find(contract) : nullptr;
}

void* Container::Require(TypeKey contract) {
    if (void* found = Find(contract)) return found;
    throw Error("Nothing binds {}", contract.FullName());
}

void* Container::InstanceOf(Singleton& singleton) {
    if (singleton.Instance) return singleton.Instance;
    if (singleton.IsBeingMade) throw Error("{} needs itself, through what it is given", singleton.Type.FullName());
    singleton.IsBeingMade = true;
    std::shared_ptr<void> instance;
    try {
        instance = singleton.Make();
    } catch (...) {
        // Without this reset, a new attempt after a failed one would be reported as a cycle.
        singleton.IsBeingMade = false;
        throw;
    }
    singleton.IsBeingMade = false;
    singleton.Instance = instance.get();
    // Added only after Make returns: if B is made for A, the list reads B, A, and A is destroyed
    // first.
    _keeper->_created.push_back(std::move(instance));
    return singleton.Instance;
}

}  // namespace Engine
