#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

/// Bit sets in 32-bit integers, or in enums of such values.
namespace CodeBase::FlagsExtensions {

inline void AddFlag(int& state, int flag) { state |= flag; }
inline void RemoveFlag(int& state, int flag) { state &= ~flag; }
/// Every bit of the flag is set; true for flag 0.
inline bool HasFlagSimple(const int& state, int flag) { return (state & flag) == flag; }
inline bool HasFlags(const int& state, const std::vector<int>& flags) {
    for (const int flag : flags) {
        if (!HasFlagSimple(state, flag)) return false;
    }
    return true;
}

template <class E>
    requires std::is_enum_v<E>
E AddFlag(E value, E flag) {
    return static_cast<E>(static_cast<int>(value) | static_cast<int>(flag));
}

template <class E>
    requires std::is_enum_v<E>
E RemoveFlag(E value, E flag) {
    return static_cast<E>(static_cast<int>(value) & ~static_cast<int>(flag));
}

template <class E>
    requires std::is_enum_v<E>
bool HasFlag(E value, E flag) {
    const int state = static_cast<int>(value);
    return HasFlagSimple(state, static_cast<int>(flag));
}

template <class E>
    requires std::is_enum_v<E>
bool HasFlags(E value, const std::vector<E>& flags) {
    for (const E flag : flags) {
        if (!HasFlag(value, flag)) return false;
    }
    return true;
}

/// Bit numbers count from 1; the shift wraps at 32.
inline int GetBit(int mask, int bitNumber) {
    return static_cast<int>((static_cast<std::uint32_t>(mask) >> ((bitNumber - 1) & 31)) & 1u);
}

/// Sets the bit for a bit value of 1 and clears it for 0.
inline int SetBit(int mask, int bitValue, int bitNumber) {
    const std::uint32_t bit = 1u << ((bitNumber - 1) & 31);
    const std::uint32_t bits = static_cast<std::uint32_t>(mask);
    if (bitValue == 1) return static_cast<int>(bits | bit);
    if (bitValue == 0) return static_cast<int>(bits & ~bit);
    return mask;
}

}  // namespace CodeBase::FlagsExtensions
