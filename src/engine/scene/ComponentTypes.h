#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The components that content may name. Each folder adds its own in one `Register...Components` function.
class ComponentTypes {
public:
    struct Type {
        std::unique_ptr<Component> (*Create)();
        void (*Read)(Component&, const JsonReader&);
        void (*Validate)(const Component&, const JsonReader&);
        void (*Inject)(Component&, Container&);
    };

    /// Under their class names, without namespaces.
    template <class... Ts>
    void Add() {
        (AddAs<Ts>(TypeKey::Of<Ts>().Name()), ...);
    }

    /// For a class whose short name is taken: `AddAs<Stairs::Generator>("Stairs.Generator")`.
    template <class T>
    void AddAs(std::string_view name) {
        Insert(
            name,
            {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
             [](Component& it, const JsonReader& source) { Fields<T>::Table().Read(source, static_cast<T*>(&it)); },
             [](const Component& it, const JsonReader& source) { ValidateFields(static_cast<const T&>(it), source); },
             [](Component& it, Container& services) { services.Inject(static_cast<T&>(it)); }});
    }

    const Type* Find(std::string_view name) const;

private:
    void Insert(std::string_view name, Type type);

    std::map<std::string, Type, std::less<>> _types;
};

}  // namespace Engine
