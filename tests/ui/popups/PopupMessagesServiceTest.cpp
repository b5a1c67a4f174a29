/*
 * Plays popup messages through the service and checks their text, movement, fading and removal.
 * `Play` hands back a task, so a test runs a frame before it takes the popup from the result, and
 * `Count` tells how many popups are alive. A fake mediator turns level points into UI points by
 * simple arithmetic, which lets positions be compared exactly. The fixture writes its own presets;
 * the last test plays those of the game with the same mediator.
 */
#include "ui/popups/PopupMessagesService.h"

#include "../UIFakes.h"
#include "core/ReadRecord.h"
#include "core/assets/AssetsProvider.h"
#include "core/configs/ConfigsService.h"
#include "core/configs/PresentationConfigs.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/WorldText.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "support/WorldTest.h"
#include "ui/IUIMediator.h"
#include "ui/popups/PopupMessage.h"

namespace CodeBase {
namespace {

using Engine::Vec3;

/// Puts a level point on the UI plane as if a camera at `cameraX` looked at it: 100 units to a world unit.
class FakeMediator final : public IUIMediator {
public:
    explicit FakeMediator(Engine::Object& container) : _container(container) {}

    // With `CameraX` at 0, the point (2, 1, 5) lands on (200, 100, 0); at 1 it lands on (100, 100,
    // 0). Depth is dropped.
    Vec3 ScenePointToUIPoint(Vec3 point) override { return {(point.x - CameraX) * 100, point.y * 100, 0}; }
    Engine::Object& WindowsContainer() override { return _container; }

    // The members from here on throw, so a popup that began to rely on one of them would fail its
    // test instead of working with a made-up answer.
    Engine::Task<> Construct() override { throw Unused(); }
    void SetSceneCamera(Engine::Camera&) override { throw Unused(); }
    void OpenWindow(eUIWindows, bool, bool, OnOpenCallback) override { throw Unused(); }
    Engine::Task<Engine::Ref<UIWindow>> OpenWindowAsync(eUIWindows, bool, bool) override { throw Unused(); }
    Engine::Ref<UIWindow> OpenWindowSync(eUIWindows, bool, bool) override { throw Unused(); }
    void CloseCurrentMenu(bool) override { throw Unused(); }
    void CloseAll(eUIWindows, bool) override { throw Unused(); }
    Vec3 UIPointToScenePoint(Vec3) override { throw Unused(); }
    Engine::Task<Engine::Ref<Engine::Object>> CreateTutorialFinger() override { throw Unused(); }
    UIFlyingItems& FlyingItems() override { throw Unused(); }
    Vec3 ViewportPointToUIPoint(Engine::Vec2) override { throw Unused(); }
    bool IsOpen(eUIWindows) override { throw Unused(); }
    Engine::Ref<UIWindow> GetWindow(eUIWindows) override { throw Unused(); }

    // Changed by a test to move the camera sideways while popups are showing.
    float CameraX = 0;

private:
    // Returns the error for the caller to throw, so the members above need no return value
    // whatever their type.
    static Engine::Error Unused() { return Engine::Error("not part of this fake"); }

    Engine::Object& _container;
};

/// A world popup with a 3D text, a UI popup that follows its level point and one that does not, with the
/// default timing: gone after 1 s.
class PopupMessagesServiceTest : public Testing::WorldTest {
protected:
    PopupMessagesServiceTest() {
        AddAsset("popups/TestWorldPopup.json", R"({"components": {"WorldText": {"Text": "as made"}}})");
        AddAsset("popups/TestUIPopup.json", R"({"components": {"Label": {"Text": "as made"}}})");
        // The presets differ in what the tests compare: a format with a place for the value, one
        // without, none at all, and an offset. `popups` is built before this body runs, so the
        // service must look presets up when it plays, not when it is made.
        configs.Records = {Testing::ReadRecord<PopupMessagesConfig>(R"({"UILayer": ["UI"], "_allConfigs": [
            {"ID": "Earned", "Template": "TestWorldPopup", "TextFormat": "+{0}"},
            {"ID": "Hit", "Template": "TestWorldPopup", "TextFormat": "OUCH", "RotateTowardsCamera": false},
            {"ID": "EarnedMultiplier", "Template": "TestUIPopup", "IsUI": true, "KeepUpdatingPosition": true},
            {"ID": "NearMiss", "Template": "TestUIPopup", "IsUI": true, "Offset": [0, 10, 0]}]})")};
    }

    // The frame lets the task finish. The reference is good only while the popup lives, about 1 s
    // by default.
    PopupMessage& Play(ePopupMessages id, Vec3 at, std::string value = "", Vec3 up = Vec3(0)) {
        Engine::Task<Engine::Ref<PopupMessage>> task = popups.Play(id, at, std::move(value), up);
        Step();
        return *task.Result();
    }

    // The order matters: the mediator takes the container, and the service takes the configs, the
    // assets and the mediator.
    Testing::FakeConfigs configs;
    AssetsProvider assets;
    Engine::Object& container = NewObject("Windows");
    FakeMediator mediator{container};
    PopupMessagesService popups{configs, assets, mediator};
};

TEST_F(PopupMessagesServiceTest, AWorldPopupShowsItsValueRisesFadesAndGoes) {
    struct Case {
        ePopupMessages Id;
        std::string Value, Shown;
    };
    // "+{0}" turns "7" into "+7". An empty value leaves the text of the template, and "OUCH" has
    // no place for a value, so the "7" is not shown.
    for (const Case& c : {Case{ePopupMessages::Earned, "7", "+7"}, Case{ePopupMessages::Earned, "", "as made"},
                          Case{ePopupMessages::Hit, "7", "OUCH"}}) {
        PopupMessage& popup = Play(c.Id, {3, 1, 0}, c.Value, {0, 0, 1});
        Engine::Object& object = popup.Self();
        auto& text = object.Get<Engine::WorldText>();
        EXPECT_EQ(text.Text(), c.Shown);
        EXPECT_EQ(popups.Count(), 1u);
        // The waits add up along a life of 1 s: settled at half scale by 0.5 s, nearly faded at
        // 0.9 s, gone by 1.1 s. `object` and `text` must not be used after the last wait.
        Wait(0.5f);
        EXPECT_NEAR(object.LocalScale().x, 0.5f, 0.05f) << "popped and back";
        Wait(0.4f);
        EXPECT_LT(text.Tint.A, 0.3f);
        Wait(0.2f);
        EXPECT_EQ(popups.Count(), 0u);
    }
    // Without a camera to turn to, it rises along the direction it was given.
    Engine::Ref<Engine::Object> popup = Play(ePopupMessages::Hit, {3, 1, 0}, "", {0, 0, 1}).Self();
    // Just before the end, so the climb is almost complete: about 2 units along z, with the height
    // still 1.
    Wait(0.95f);
    EXPECT_NEAR(popup->Position().z, 2, 0.2f);
    EXPECT_NEAR(popup->Position().y, 1, 0.01f);
}

TEST_F(PopupMessagesServiceTest, AUIPopupStandsOverItsLevelPointOnlyWhenItKeepsUpdating) {
    PopupMessage& follows = Play(ePopupMessages::EarnedMultiplier, {2, 1, 5}, "<size=85%>x2</size>\n14");
    PopupMessage& stays = Play(ePopupMessages::NearMiss, {2, 1, 5});
    for (PopupMessage* popup : {&follows, &stays}) {
        EXPECT_EQ(popup->Self().Parent(), &container);
        EXPECT_EQ(popup->Self().Layer(), Engine::LayerNamed("UI"));
    }
    // Without a format the value is shown as it is, markup and line break included.
    EXPECT_EQ(follows.Self().Get<Engine::Label>().Text(), "<size=85%>x2</size>\n14");
    EXPECT_EQ(follows.Self().Position(), Vec3(200, 100, 0));
    EXPECT_EQ(stays.Self().Position(), Vec3(200, 110, 0)) << "with its offset";

    // Moves the camera by one world unit, so the popup that follows goes from 200 to 100 while the
    // other stays at 200.
    mediator.CameraX = 1;
    Wait(0.2f);
    EXPECT_EQ(follows.Self().Position(), Vec3(100, 100, 0));
    EXPECT_EQ(stays.Self().Position(), Vec3(200, 110, 0));
    // At 0.2 s the popup had not begun to rise; by 0.7 s it has, and only upwards, so its x is
    // still exactly 100.
    Wait(0.5f);
    EXPECT_GT(follows.Self().Position().y, 100) << "rising in the level";
    EXPECT_EQ(follows.Self().Position().x, 100);
}

TEST_F(PopupMessagesServiceTest, ClearAllRemovesEveryPopupAtOnceAndAMissingPresetCreatesNothing) {
    // These references turn false when their objects go, which lets the test look at popups that
    // have been removed.
    std::vector<Engine::Ref<Engine::Object>> made;
    for (const ePopupMessages id : {ePopupMessages::Earned, ePopupMessages::EarnedMultiplier, ePopupMessages::Hit}) {
        made.emplace_back(Play(id, {0, 0, 0}, "1").Self());
    }
    // Stops in the middle of the animation, so a scale that kept changing would show up in the
    // comparison.
    Wait(0.1f);
    const Vec3 scale = made[0]->LocalScale();
    popups.ClearAll();
    EXPECT_EQ(popups.Count(), 0u);
    EXPECT_EQ(made[0]->LocalScale(), scale) << "its animation stopped";
    // The count drops at once, but the objects can still be read until this frame removes them.
    Step();
    for (const auto& popup : made) EXPECT_FALSE(popup);

    // No preset has this ID. The call itself does not throw; the error comes out of the task's
    // result.
    Engine::Task<Engine::Ref<PopupMessage>> missing = popups.Play(ePopupMessages::TutorialPraise, {}, "1", {});
    Step();
    EXPECT_THROW(missing.Result(), Engine::Error);
    EXPECT_EQ(popups.Count(), 0u);
    // Any number of errors will do, as long as each names the ID.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("TutorialPraise")));
}

TEST_F(PopupMessagesServiceTest, EveryPopupOfTheGamePlaysAndEnds) {
    ConfigsService game(assets);
    PopupMessagesService gamePopups(game, assets, mediator);
    for (const ePopupMessages id : Engine::AllValues<ePopupMessages>()) {
        if (id == ePopupMessages::None) continue;
        Engine::Task<Engine::Ref<PopupMessage>> task = gamePopups.Play(id, {1, 2, 0}, "12345", {});
        Step();
        EXPECT_TRUE(task.Result()) << Engine::NameOf(id);
    }
    // The popups are started a frame apart, so all five kinds are still showing together.
    EXPECT_EQ(gamePopups.Count(), 5u);
    Wait(1.5f);
    EXPECT_EQ(gamePopups.Count(), 0u);
}

}  // namespace
}  // namespace CodeBase
