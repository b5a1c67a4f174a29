#pragma once

#include "engine/scene/Template.h"

namespace CodeBase::TemplatesExtensions {

/// A copy of the template under `parent`, keeping the template's placement relative to it; a root of the active
/// scene for a null parent.
inline Engine::Object& InstantiateTemplateSafe(const Engine::TemplateRef& source, Engine::Object* parent) {
    return Engine::Instantiate(source, {.Parent = parent});
}

/// The same, giving the copy's root component `T`.
template <class T>
T& InstantiateTemplateSafe(const Engine::TemplateRef& source, Engine::Object* parent) {
    return InstantiateTemplateSafe(source, parent).Get<T>();
}

}  // namespace CodeBase::TemplatesExtensions
