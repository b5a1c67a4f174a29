/*
 * Sets the shadow distance on the graphics service, sends it to the shaders, and expects the same
 * number among the global shader values.
 */
#include "common/rendering/ExactColorShaderGlobalShadowDistance.h"

#include "support/WorldTest.h"

namespace {

class ShadowDistanceTest : public Testing::WorldTest {};

TEST_F(ShadowDistanceTest, TheShadersAreHandedTheQualityDistance) {
    auto& graphics = Service<Engine::Graphics>();
    graphics.ShadowDistance = 25;
    CodeBase::ExactColorShaderGlobalShadowDistance::SendGlobalShadowDistanceToShaders(graphics);
    EXPECT_EQ(graphics.Globals.FindFloat("_GlobalShadowDistance"), 25);
}

}  // namespace
