#pragma once

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/scene/Clock.h"

namespace CodeBase {

/// Runs a query at most once a frame; every other call in that frame gets the first call's answer, whatever
/// query it passes. Before the first frame it answers the default without asking.
template <class T>
class FrameCountDependentCache {
public:
    template <class Query>
    const T& GetCached(const Query& query) {
        const long frame = Engine::Time().FrameCount();
        if (frame == _cachedFrameCount) return _cachedValue;
        _cachedFrameCount = frame;
        _cachedValue = query();
        return _cachedValue;
    }

private:
    long _cachedFrameCount = 0;
    T _cachedValue{};
};

/// A value worked out again only when its trigger changes. The trigger starts at its default, so a first call
/// with the default trigger gives the default value.
template <class TValue, class TTrigger>
class CachedProperty {
public:
    template <class Compute>
    const TValue& GetOrRefreshCache(const Compute& compute, const TTrigger& trigger) {
        RefreshCacheIfTriggerChanged(compute, trigger);
        return _cache;
    }

    template <class Compute>
    void RefreshCacheIfTriggerChanged(const Compute& compute, const TTrigger& trigger) {
        if (_trigger == trigger) return;
        _trigger = trigger;
        _cache = compute();
    }

private:
    TTrigger _trigger{};
    TValue _cache{};
};

/// Runs an action only when its trigger changes from the last one, the default at first.
template <class T>
class CachedAction {
public:
    template <class Action>
    void Invoke(const Action& action, const T& trigger) {
        if (_trigger == trigger) return;
        _trigger = trigger;
        action();
    }

private:
    T _trigger{};
};

/// The most recent distinct items, the oldest dropped once there are more than the fixed number.
template <class T>
class FixedList {
public:
    explicit FixedList(int fixedNumberOfItems) : _fixedNumberOfItems(fixedNumberOfItems) {}

    int FixedNumberOfItems() const { return _fixedNumberOfItems; }
    const std::deque<T>& Items() const { return _items; }

    /// An item that is already held changes nothing.
    void Add(T item) {
        if (Contains(item)) return;
        _items.push_back(std::move(item));
        if (static_cast<int>(_items.size()) > _fixedNumberOfItems) _items.pop_front();
    }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

private:
    std::deque<T> _items;
    int _fixedNumberOfItems;
};

}  // namespace CodeBase
