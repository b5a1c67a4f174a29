#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

/// A multicast callback. Subscribers are called in order, from the list as it was when the event was raised;
/// those whose owner is gone are skipped, so nobody has to unsubscribe in order to be safe.
/// A subscriber may leave out the event's last arguments.
template <class... Args>
class Event {
public:
    /// Subscribes a method of `owner`. Subscribing twice means being called twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append({owner, KeyOf(method), [owner, method](Args... args) {
                    CallWithLeading<sizeof...(Args) + 1>(method, std::forward_as_tuple(owner, args...));
                }});
    }

    /// Subscribes a callback for as long as `owner` lives, or until `RemoveAll`.
    template <class Callback>
        requires(!std::is_member_function_pointer_v<Callback>)
    void Add(const Tracked* owner, Callback callback) {
        Append({owner, {}, [callback = std::move(callback)](Args... args) {
                    CallWithLeading<sizeof...(Args)>(callback, std::forward_as_tuple(args...));
                }});
    }

    /// Removes the latest subscription of that method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        if (!_subscribers) return;
        const MethodKey key = KeyOf(method);
        for (std::size_t i = _subscribers->size(); i-- > 0;) {
            if ((*_subscribers)[i].Owner != owner || (*_subscribers)[i].Key != key) continue;
            List& list = Editable();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Editable(), [owner](const Subscriber& subscriber) { return subscriber.Owner == owner; });
    }

    void Clear() { _subscribers.reset(); }

    bool HasSubscribers() const {
        return _subscribers && std::ranges::any_of(*_subscribers, [](const Subscriber& s) { return bool(s.Owner); });
    }

    /// Raises the event. A subscriber may destroy it meanwhile.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = _subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.Owner) Guarded(subscriber.Owner, [&] { subscriber.Call(args...); });
        }
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Subscriber {
        Ref<const Tracked> Owner;
        MethodKey Key;
        std::function<void(Args...)> Call;
    };
    using List = std::vector<Subscriber>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(key));
        return key;
    }

    template <std::size_t Count, class Callable, class Tuple>
    static void CallWithLeading(const Callable& callable, const Tuple& all) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            if constexpr (Count == 0 || std::is_invocable_v<const Callable&, std::tuple_element_t<I, Tuple>...>) {
                std::invoke(callable, std::get<I>(all)...);
            } else {
                CallWithLeading<Count - 1>(callable, all);
            }
        }(std::make_index_sequence<Count>());
    }

    void Append(Subscriber subscriber) {
        List& list = Editable();
        std::erase_if(list, [](const Subscriber& other) { return !other.Owner; });
        list.push_back(std::move(subscriber));
    }

    /// Copies the list only while a notification is running over it.
    List& Editable() {
        if (!_subscribers) _subscribers = std::make_shared<List>();
        if (_subscribers.use_count() > 1) _subscribers = std::make_shared<List>(*_subscribers);
        return *_subscribers;
    }

    std::shared_ptr<List> _subscribers;
};

}  // namespace Engine
