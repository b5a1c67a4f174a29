#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Codecs.h"
#include "engine/scene/Object.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields("Material", &Renderer::_material)("Properties", &Renderer::_properties)(
        "CastsShadows", &Renderer::CastsShadows)("ReceivesShadows", &Renderer::ReceivesShadows)(
        "IsStatic", &Renderer::IsStatic)("SortingOrder", &Renderer::SortingOrder);
}

const Material& Renderer::DefaultMaterial() const {
    static const Material lit;
    return lit;
}

Material& Renderer::OwnMaterial() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

}  // namespace Engine
