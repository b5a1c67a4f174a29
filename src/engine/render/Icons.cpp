/*
 * Poses a fresh copy of a template far from the scene, measures it, and aims a temporary camera at
 * it that sees only the preview layer. The picture comes from `Graphics::RenderToTexture`, after
 * which both camera and model are destroyed.
 */
#include "engine/render/Icons.h"

#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Far below any course, so that no other camera sees the model while it poses.
const Vec3 Studio{0, -10000, 0};

}  // namespace

std::shared_ptr<Texture> RenderIcon(std::string_view address, int width, int height, Vec3 view, std::string_view part) {
    const int preview = LayerNamed("Preview");
    Object& model = Instantiate(address, {.Position = Studio});
    model.Walk(Inactive::Include, [preview](Object& object) { object.SetLayer(preview); });
    Object* framed = part.empty() ? &model : model.FindObject(part);
    if (!framed) {
        // The copy is already in the scene, so it has to go before the throw.
        model.Destroy();
        throw Error("{} holds no object \"{}\" to frame its icon around", address, part);
    }
    std::optional<Bounds> bounds;
    for (Renderer* renderer : framed->FindAllInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(box);
        } else {
            bounds = box;
        }
    }
    // With no renderer to measure, a one-unit box still gives the camera something to frame.
    if (!bounds) bounds = Bounds{Studio, Vec3(0.5f)};

    Object& stand = model.OwningScene().CreateObject("IconCamera");
    Camera& camera = stand.Add<Camera>();
    camera.CullingMask = LayerMask::Of(preview);
    camera.Clear = CameraClear::SolidColor;
    camera.Background = Color::Clear();
    camera.FieldOfView = 30;
    const float reach = std::max(glm::length(bounds->Extents), 0.01f);
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The narrower side decides: at aspect 0.5 the half angle drops from 15 to about 7.6 degrees.
    // Dividing by its sine fits the whole sphere around the box, plus 5% margin; a reach of 1 in a
    // square icon gives a distance of about 4.06.
    const float halfAngle = std::atan(std::tan(camera.FieldOfView * 0.5f * Deg2Rad) * std::min(aspect, 1.0f));
    const float distance = reach / std::sin(halfAngle) * 1.05f;
    const Vec3 direction = Normalized(view) == Vec3(0) ? Axis::Forward : Normalized(view);
    stand.SetPosition(bounds->Center - direction * distance);
    stand.SetRotation(LookRotation(direction));
    // Near and far close in around that sphere: about 2.56 to 5.56 in the same example.
    camera.Near = std::max(0.01f, distance - reach * 1.5f);
    camera.Far = distance + reach * 1.5f;

    std::shared_ptr<Texture> icon =
        World::Current().Services().Resolve<Graphics>().RenderToTexture(camera, width, height);
    // `Graphics::Cameras` takes only enabled cameras, so this one drops out at once.
    camera.SetEnabled(false);
    stand.Destroy();
    model.Destroy();
    return icon;
}

}  // namespace Engine
