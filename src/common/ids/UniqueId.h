#pragma once

#include <string>

#include "common/Basics.h"

namespace CodeBase {

/// A fixed text id given to an object while authoring its scene.
class UniqueId final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UniqueId>& fields) { fields("_id", &UniqueId::_id); }

    const std::string& ID() const { return _id; }
    /// The scene's name, "_" and a new random GUID.
    void GenerateId();

private:
    std::string _id;
};

/// A 36-character random GUID, such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();

/// An id that stays unique among the live components: a copied component takes a new one, and one loaded after
/// the holder of its id was destroyed takes the id over. All worlds of the process share the registry.
class UUID final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UUID>& fields) { fields("m_UUID", &UUID::m_UUID); }

    ~UUID() override;

    const std::string& ID() const { return m_UUID; }

    /// Runs after the component's data is read.
    void Construct() {
        if (m_UUID.empty() || m_UUID != m_IDBackup) RegisterUUID(*this);
    }

    static void RegisterUUID(UUID& aID);
    /// Missing entries are ignored.
    static void UnregisterUUID(UUID& aID);

private:
    static void GiveNewId(UUID& aID);

    std::string m_UUID;      ///< Empty for none.
    std::string m_IDBackup;  ///< The id as last registered; not stored.
};

void RegisterIdComponents(Engine::ComponentTypes& types);

}  // namespace CodeBase
