/*
 * Hands out random text ids and keeps a two-way registry of components and their ids, so that a
 * component registering an id held by another live one gets a fresh id instead. Both maps have to
 * change together, and the destructor takes the component out of them.
 */
#include "common/ids/UniqueId.h"

#include <random>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/platform/Application.h"

namespace CodeBase {

namespace {

std::unordered_map<const UUID*, std::string> ObjToUUID;
std::unordered_map<std::string, Engine::Ref<UUID>> UUIDtoObj;

const Engine::StaticReset reset{[] {
    ObjToUUID.clear();
    UUIDtoObj.clear();
}};

}  // namespace

std::string NewGuid() {
    // Ids must differ between runs, so they come from the system, not from the world's seeded generator.
    static std::random_device device;
    std::uniform_int_distribution<std::uint32_t> bits;
    const std::uint32_t a = bits(device);
    const std::uint32_t b = bits(device);
    const std::uint32_t c = bits(device);
    const std::uint32_t d = bits(device);
    // The fixed 4 and the top bits set by 0x8000 mark a random GUID in the standard layout: a
    // 16-bit part of FFFF becomes BFFF.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF, (c >> 16 & 0x3FFF) | 0x8000,
                       c & 0xFFFF, d);
}

void UniqueId::GenerateId() { _id = Self().OwningScene().Name() + "_" + NewGuid(); }

UUID::~UUID() {
    // Must come before the clear, because the entry is looked up by m_UUID.
    UnregisterUUID(*this);
    m_UUID.clear();
}

void UUID::GiveNewId(UUID& aID) {
    std::string id = NewGuid();
    while (UUIDtoObj.contains(id)) id = NewGuid();
    aID.m_UUID = id;
    aID.m_IDBackup = id;
    UUIDtoObj[id] = Engine::Ref<UUID>(aID);
    ObjToUUID[&aID] = id;
}

void UUID::RegisterUUID(UUID& aID) {
    // A component already registered gets its recorded id back, whatever its field holds now.
    if (const auto known = ObjToUUID.find(&aID); known != ObjToUUID.end()) {
        aID.m_UUID = known->second;
        aID.m_IDBackup = known->second;
        UUIDtoObj.try_emplace(known->second, Engine::Ref<UUID>(aID));
        return;
    }
    if (aID.m_UUID.empty()) return GiveNewId(aID);
    const auto holder = UUIDtoObj.find(aID.m_UUID);
    if (holder == UUIDtoObj.end()) {
        UUIDtoObj.emplace(aID.m_UUID, Engine::Ref<UUID>(aID));
        ObjToUUID[&aID] = aID.m_UUID;
    } else if (holder->second.Get() == &aID) {
        ObjToUUID[&aID] = aID.m_UUID;
    } else if (!holder->second) {
        // The former holder is gone, so its id passes to this component.
        holder->second = Engine::Ref<UUID>(aID);
        ObjToUUID[&aID] = aID.m_UUID;
    } else {
        return GiveNewId(aID);  // a copy of a live component
    }
    aID.m_IDBackup = aID.m_UUID;
}

void UUID::UnregisterUUID(UUID& aID) {
    // The entry goes only if it is dead or this component's own; a copy that carries another's id
    // must not remove that one's entry.
    if (const auto holder = UUIDtoObj.find(aID.m_UUID);
        holder != UUIDtoObj.end() && (!holder->second || holder->second.Get() == &aID))
        UUIDtoObj.erase(holder);
    ObjToUUID.erase(&aID);
}

void RegisterIdComponents(Engine::ComponentTypes& types) { types.Add<UniqueId, UUID>(); }

}  // namespace CodeBase
