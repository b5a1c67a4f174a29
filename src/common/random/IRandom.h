#pragma once

#include <utility>

namespace CodeBase {

/// Anything drawn by weight. Weights are not negative and need not add up to 1.
class IRandom {
public:
    virtual float Probability() const = 0;

protected:
    ~IRandom() = default;
};

template <class T>
class ItemWithProbability final : public IRandom {
public:
    ItemWithProbability() = default;
    ItemWithProbability(T item, float probability) : _item(std::move(item)), _probability(probability) {}

    const T& Item() const { return _item; }
    float Probability() const override { return _probability; }

private:
    T _item{};
    float _probability = 0;
};

}  // namespace CodeBase
