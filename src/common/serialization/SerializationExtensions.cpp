/*
 * Wraps JSON text in a small binary record and unwraps it again: four tag bytes, four size bytes,
 * then the text unchanged. Both directions share the tag and header size, so a change to either
 * makes records already stored unreadable.
 */
#include "common/serialization/SerializationExtensions.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace CodeBase::SerializationExtensions {
namespace {

constexpr std::uint8_t Tag[] = {'L', 'S', 'J', '1'};
constexpr std::size_t HeaderSize = sizeof Tag + 4;

}  // namespace

std::vector<std::uint8_t> ToBytes(std::string_view json) {
    if (json.size() > UINT32_MAX) throw Engine::Error("A record of {} bytes is too large to store", json.size());
    std::vector<std::uint8_t> bytes(std::begin(Tag), std::end(Tag));
    const auto size = static_cast<std::uint32_t>(json.size());
    // The lowest byte goes first whatever the machine's byte order: a size of 300 is stored as 44,
    // 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(size >> shift));
    bytes.insert(bytes.end(), json.begin(), json.end());
    return bytes;
}

std::string JsonOfBytes(const std::vector<std::uint8_t>& bytes) {
    // The length test must come first, since `std::equal` reads four bytes without checking that
    // they exist.
    if (bytes.size() < HeaderSize || !std::equal(std::begin(Tag), std::end(Tag), bytes.begin())) {
        throw Engine::DataError("The stored bytes are not a record");
    }
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(bytes[sizeof Tag + i]) << (8 * i);
    // An exact match refuses both a record cut short and one with extra bytes after the text.
    if (size != bytes.size() - HeaderSize) {
        throw Engine::DataError("The stored record says it has {} bytes but has {}", size, bytes.size() - HeaderSize);
    }
    return std::string(bytes.begin() + HeaderSize, bytes.end());
}

}  // namespace CodeBase::SerializationExtensions
