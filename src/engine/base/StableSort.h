/*
 * Sorts indices instead of items, breaking ties by original position, then moves the items into a
 * new vector in that order.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// Sorts keeping the order of equals; std::stable_sort warns in this standard library.
template <class T, class Before>
void StableSort(std::vector<T>& items, Before before) {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (before(items[a], items[b])) return true;
        if (before(items[b], items[a])) return false;
        return a < b;
    });
    // Items move only once the order is final, because the comparisons read them in their old
    // places.
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

}  // namespace Engine
