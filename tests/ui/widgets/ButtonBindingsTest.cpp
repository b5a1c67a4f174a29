/*
 * Checks widgets that tie themselves to an AdvancedButton: a pulse that plays while its button is
 * interactive, and an updater that sets interactivity from a price and the gems held.
 */
#include "ui/buttons/AdvancedButton.h"
#include "ui/widgets/UIButtonInteractivityUpdater.h"
#include "ui/widgets/WidgetsTest.h"
#include "ui/widgets/attention/AttractAttentionAnimation.h"

namespace {

using namespace CodeBase;
using Engine::Object;

/// A price tag, as a shop cell would be.
class PriceTag final : public Component, public IUIButtonGoldInfoHolder {
public:
    // Makes the price settable from JSON under the name "Price", as the cell below does.
    static void Describe(Fields<PriceTag>& fields) { fields("Price", &PriceTag::Price); }
    int GoldPrice() const override { return Price; }

    int Price = 0;
};

class ButtonBindingsTest : public Testing::WidgetsTest {
protected:
    // The type has to be registered before a canvas that names PriceTag is spawned.
    ButtonBindingsTest() { world.Types().Add<PriceTag>(); }
};

TEST_F(ButtonBindingsTest, ABoundPulseWaitsForTheButtonToBecomeInteractive) {
    Object& root = SpawnCanvas(R"({"name": "Offer", "active": false, "components": {"Image": {},
        "AdvancedButton": {"_isInteractive": false},
        "AttractAttentionAnimation": {"_playOnEnable": true, "_boundToAdvancedButtonIntractability": true,
                                      "_duration": 0.4}}})");
    Object& offer = *root.FindObject("Offer");
    auto& button = offer.Get<AdvancedButton>();
    // Enabling triggers _playOnEnable while the button is still not interactive, so the pulse has
    // to hold back here and begin later, when interactivity changes.
    offer.SetActive(true);
    Wait(0.3f);
    EXPECT_EQ(offer.LocalScale(), Vec3(1)) << "a button that cannot be pressed does not call for attention";

    button.interactable(true);
    Wait(0.2f);
    EXPECT_GT(offer.LocalScale().x, 1.05f);
    button.interactable(false);
    // Slightly longer than the 0.4 second duration, which leaves time for the scale to return to
    // 1.
    Wait(0.45f);
    EXPECT_NEAR(offer.LocalScale().x, 1, 1e-5f);
}

TEST_F(ButtonBindingsTest, APriceKeepsTheButtonPressableOnlyWhileTheGemsPayIt) {
    Object& root = SpawnCanvas(R"({"name": "Cell", "components": {"CanvasRect": {}, "PriceTag": {"Price": 100}},
        "children": [{"name": "Buy", "components": {"Image": {}, "AdvancedButton": {},
                                                     "UIButtonInteractivityUpdater": {}}}]})");
    auto& buy = root.FindObject("Buy")->Get<AdvancedButton>();
    // The same button goes through all four amounts in turn, so it has to switch both ways. 99
    // falls one short of the price of 100, and exactly 100 pays it.
    for (const auto [gems, pressable] : {std::pair{99, false}, {100, true}, {5000, true}, {0, false}}) {
        Progress().GetCurrencyData(eCurrency::Gems).SetValue(gems);
        Step();
        EXPECT_EQ(buy.interactable(), pressable) << gems;
    }
}

}  // namespace
