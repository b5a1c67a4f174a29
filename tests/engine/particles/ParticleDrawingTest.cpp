/*
 * Renders particles into a small offscreen picture and compares colours at points given in world
 * space. The test spawns its particles, steps once so that their bursts go off, captures the frame
 * and reads pixels through At.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;

constexpr int Width = 64;
constexpr int Height = 64;

/// Draws offscreen, looking along +z at the origin from 10 away, over black.
class ParticleDrawingTest : public Testing::WorldTest {
protected:
    ParticleDrawingTest() : display(DisplayMode::Offscreen, Width, Height) {
        Screen& screen = world.Services().Resolve<Screen>();
        screen.Width = Width;
        screen.Height = Height;
        Object& eye = NewObject("Camera");
        eye.SetPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
        camera->Clear = CameraClear::SolidColor;
        camera->Background = Color::Black();
    }
    // The GPU objects are let go in the destructor's body, while display, a member destroyed only
    // after it, still exists.
    ~ParticleDrawingTest() override { graphics.ReleaseGpu(); }

    /// One still particle of size 2.
    void Particle(Vec3 at, std::string_view color, std::string_view blend) {
        Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"ParticleSystem": {{"StartSpeed": 0,
            "StartSize": 2, "RateOverTime": 0, "Bursts": [{{"Count": 1}}], "StartColor": "{}",
            "Look": {{"Blend": "{}"}}}}}}}})",
                          at.x, at.y, at.z, color, blend));
    }

    Color At(const Bitmap& picture, Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        // Screen y counts from the bottom and picture rows from the top: with a height of 64, y 0
        // is row 63.
        return picture.At(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y)).ToColor();
    }

    Display display;
    Graphics& graphics = world.Services().Resolve<Graphics>();
    Camera* camera;
};

TEST_F(ParticleDrawingTest, ParticlesBlendOverWhatIsBehindAndAddedOnesBrightenIt) {
    Particle({-1.2f, 0, 0}, "#FF000080", "Alpha");
    Particle({1.2f, 0, 0}, "#4040FF", "Additive");
    Particle({1.2f, 0, 1}, "#404000", "Additive");  // Behind the other: added light shows through.
    Step();
    const Bitmap picture = graphics.Capture();
    const Color half = At(picture, {-1.2f, 0, 0});
    // An alpha of 80 hex is 128/255, about half, so red over black gives 0.5.
    EXPECT_NEAR(half.R, 0.5f, 0.06f);
    EXPECT_LT(half.G, 0.05f);
    const Color sum = At(picture, {1.2f, 0, 0});
    // Each of the two gives 40 hex of red, 64/255; together that is 0.5, while a near one hiding
    // the far one would leave 0.25.
    EXPECT_NEAR(sum.R, 0.5f, 0.06f);
    EXPECT_NEAR(sum.B, 1, 0.06f);
    const Color outside = At(picture, {0, 1.5f, 0});
    EXPECT_LT(outside.R + outside.G + outside.B, 0.05f) << "nothing beyond the quads";
}

}  // namespace
