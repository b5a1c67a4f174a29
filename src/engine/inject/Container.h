#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Ref.h"

namespace Engine {

/// A singleton that implements this is created with its container and called once a frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Hands services to whoever names them, by reference, in a constructor or a `Construct` method. What it does not
/// know it asks its parent for. It binds itself, and destroys what it created in reverse order.
class Container final : public Tracked {
public:
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// Binds a singleton, made on first use, to each contract, or to its own type when none is given:
    /// `Bind<SaveLoadService, ISaveLoadService>()`. Binding a contract twice is an error.
    template <class Service, class... Contracts>
    void Bind() {
        const auto singleton = std::make_shared<Singleton>(TypeKey::Of<Service>(), [this] {
            std::shared_ptr<Service> service = Create<Service>();
            if constexpr (std::is_base_of_v<ITickable, Service>) _tickables.push_back(service.get());
            return std::shared_ptr<void>(service);
        });
        if constexpr (sizeof...(Contracts) == 0) Expose<Service, Service>(singleton);
        (Expose<Service, Contracts>(singleton), ...);
        _lastBound = singleton;
        if constexpr (std::is_base_of_v<ITickable, Service>) _eager.push_back(singleton);
    }

    /// As `Bind`, but `CreateEagerSingletons` makes it even if nobody asks.
    template <class Service, class... Contracts>
    void BindEager() {
        Bind<Service, Contracts...>();
        _eager.push_back(_lastBound);
    }

    /// The instance stays the caller's, and must outlive its users.
    template <class Contract>
    void BindInstance(std::type_identity_t<Contract>& instance) {
        Add(TypeKey::Of<Contract>(), [&instance] { return &instance; });
    }

    /// Asks `provider` on every resolution; this is how a sub-container exposes one of its services.
    template <class Contract>
    void BindProvider(std::function<Contract&()> provider) {
        Add(TypeKey::Of<Contract>(), [provider = std::move(provider), isAsking = std::make_shared<bool>(false)] {
            // A sub-container that lacks the contract asks this one back, which would go round for ever.
            if (*isAsking) throw Error("Nothing binds {} where its provider looks", TypeKey::Of<Contract>().FullName());
            *isAsking = true;
            const std::shared_ptr<bool> done(isAsking.get(), [](bool* asking) { *asking = false; });
            return &provider();
        });
    }

    /// Lives as long as this container, and ticks with it.
    Container& CreateSubContainer();
    void CreateEagerSingletons();

    /// Throws, naming the contract, when nothing binds it or it needs itself.
    template <class Contract>
    Contract& Resolve() {
        return *static_cast<Contract*>(Require(TypeKey::Of<std::remove_const_t<Contract>>()));
    }

    template <class Contract>
    Contract* TryResolve() {
        return static_cast<Contract*>(Find(TypeKey::Of<std::remove_const_t<Contract>>()));
    }

    /// A new instance, with the arguments of its constructor resolved.
    template <class T>
    std::unique_ptr<T> Create() {
        return CreateWith<T>();
    }

    /// Calls `target.Construct`, if there is one that returns nothing and takes only services, with its arguments
    /// resolved: a reference must be bound, a pointer is null where nothing binds it. One that returns a task is
    /// asynchronous, and belongs to whoever awaits it; one that takes values is for its owner to call.
    template <class T>
    void Inject(T& target) {
        if constexpr (requires { &T::Construct; }) {
            if constexpr (TakesServices(&T::Construct)) Call(target, &T::Construct);
        }
    }

    void Tick();

private:
    struct Singleton {
        Singleton(TypeKey type, std::function<std::shared_ptr<void>()> make) : Type(type), Make(std::move(make)) {}

        TypeKey Type;
        std::function<std::shared_ptr<void>()> Make;
        void* Instance = nullptr;
        bool IsBeingMade = false;
    };

    /// Stands for any one constructor argument of `Consumer`.
    template <class Consumer>
    struct Argument {
        template <class Contract>
            requires(!std::is_same_v<std::remove_const_t<Contract>, Consumer>)
        operator Contract&() const {
            return Source.Resolve<Contract>();
        }

        Container& Source;
    };

    template <class T, class... Arguments>
    std::unique_ptr<T> CreateWith(Arguments... arguments) {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::make_unique<T>(arguments...);
        } else if constexpr (sizeof...(Arguments) < 24) {
            return CreateWith<T>(arguments..., Argument<T>{*this});
        } else {
            static_assert(sizeof(T) == 0, "A service must be concrete, with a public constructor taking references");
        }
    }

    template <class Owner, class Result, class... Parameters>
    static constexpr bool TakesServices(Result (Owner::*)(Parameters...)) {
        return std::is_void_v<Result> &&
               ((std::is_pointer_v<Parameters> || std::is_lvalue_reference_v<Parameters>) && ...);
    }

    template <class T, class Owner, class... Parameters>
    void Call(T& target, void (Owner::*method)(Parameters...)) {
        (target.*method)(Give<Parameters>()...);
    }

    template <class Parameter>
    Parameter Give() {
        if constexpr (std::is_pointer_v<Parameter>) {
            return TryResolve<std::remove_pointer_t<Parameter>>();
        } else {
            static_assert(std::is_lvalue_reference_v<Parameter>, "Construct takes services by reference or pointer");
            return Resolve<std::remove_reference_t<Parameter>>();
        }
    }

    template <class Service, class Contract>
    void Expose(const std::shared_ptr<Singleton>& singleton) {
        Add(TypeKey::Of<Contract>(),
            [this, singleton]() -> Contract* { return static_cast<Service*>(InstanceOf(*singleton)); });
    }

    void Add(TypeKey contract, std::function<void*()> provider);
    void* Find(TypeKey contract);
    void* Require(TypeKey contract);
    void* InstanceOf(Singleton& singleton);

    Ref<Container> _parent;
    /// Keeps what this makes: itself, or for a sub-container the container above, so that everything goes in the
    /// reverse order of its making, across the two.
    Container* _keeper = this;
    std::map<TypeKey, std::function<void*()>> _providers;
    std::shared_ptr<Singleton> _lastBound;
    std::vector<std::shared_ptr<Singleton>> _eager;
    std::vector<std::shared_ptr<void>> _created;
    std::vector<std::unique_ptr<Container>> _subContainers;
    std::vector<ITickable*> _tickables;
};

/// Makes new instances of `T` from the container that it was bound in: `Bind<Factory<PlayingState>>()`.
template <class T>
class Factory {
public:
    explicit Factory(Container& container) : _container(container) {}

    std::unique_ptr<T> Create() const { return _container.Create<T>(); }

private:
    Container& _container;
};

}  // namespace Engine
