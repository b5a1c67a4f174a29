/*
 * Drives the consent dialogue: button presses and clicked text links become page slides, and
 * accepting or confirming ends it. Page changes requested by a button or link pass through
 * EnablePage, which starts one coroutine for the leaving page and one for the arriving page and
 * records both indices for later back steps. Accept reaches the switches indirectly, through an
 * event of CMP that the view itself subscribes to once started. Two constant tables turn link
 * texts into web pages and link ids into explanations shown on the learn-more page.
 */
#include "sdk/cmp/views/GDPRView.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/platform/Links.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "sdk/cmp/CMP.h"
#include "sdk/cmp/views/LearnMorePageController.h"
#include "sdk/cmp/views/LinkHandlerForRichText.h"
#include "sdk/cmp/views/ToogleController.h"
#include "ui/buttons/AdvancedButton.h"

namespace Halvoro {
namespace {

// Indices into `pages`, so they hold only while that list keeps its order. LearnMorePageController
// slides itself out by the literal 6, which must stay equal to LearnMorePage.
constexpr int PurposesPage = 3, PartnersPage = 4, LearnMorePage = 6;
constexpr std::string_view PublisherVendor = "Halvoro";

struct PolicyLink {
    std::string_view Text;
    std::string_view Address;
};

// The whole text of the link must match, case included, so "Privacy Policy" never picks one of the
// longer entries that begin with the same words.
constexpr PolicyLink PolicyLinks[] = {
    {"Terms", "https://longshanks.example/terms"},
    {"Privacy Policy", "https://longshanks.example/privacy"},
    {"Privacy Policy | Adjust", "https://www.adjust.com/terms/privacy-policy/"},
    {"Privacy Policy | Firebase", "https://firebase.google.com/support/privacy"},
    {"Privacy Policy | GameAnalytics", "https://gameanalytics.com/privacy/"},
    {"Privacy Policy | AppLovin", "https://www.applovin.com/privacy/"},
    {"Privacy Policy | Google", "https://policies.google.com/privacy"},
    {"Privacy Policy | Meta", "https://www.facebook.com/privacy/policy/"},
    {"Privacy Policy | Mintegral", "https://www.mintegral.com/en/privacy"},
    {"Privacy Policy | Amazon", "https://advertising.amazon.com/legal/privacy-notice"},
    {"Privacy Policy | Unity", "https://unity.com/legal/privacy-policy"},
    {"Privacy Policy | IronSource",
     "https://developers.is.com/ironsource-mobile/air/ironsource-mobile-privacy-policy/"},
    {"Privacy Policy | Digital Turbine", "https://www.digitalturbine.com/privacy-policy"},
    {"Privacy Policy | Liftoff", "https://liftoff.io/privacy-policy/"},
    {"Privacy Policy | BidMachine", "https://bidmachine.io/privacy-policy/"},
    {"Privacy Policy | Chartboost", "https://answers.chartboost.com/en-us/articles/200780269"},
    {"Privacy Policy | Pangle", "https://www.pangleglobal.com/privacy"},
    {"Privacy Policy | Inmobi", "https://www.inmobi.com/privacy-policy"},
    {"Privacy Policy | Smaato", "https://www.smaato.com/privacy/"},
    {"Privacy Policy | AdColony", "https://www.adcolony.com/privacy-policy/"},
    {"Privacy Policy | Verve", "https://verve.com/privacy-policy/"},
};

struct LearnMoreLink {
    std::string_view Id;
    LearnMoreText Text;
    ToogleType Type;
    // Reaches SetView as isLegitimateInterest, where it shows or hides the object that holds the
    // switch. The rows of type Dedault have no purpose to switch and therefore keep this false.
    bool IsToogleShown;
};

// The store-and-access purpose has no stored interest, so its page shows no switch that would store nothing.
constexpr LearnMoreLink LearnMoreLinks[] = {
    {"LM_StoreAccess", LearnMoreText::StoreAccess, ToogleType::StoreAndAccessInformation, false},
    {"LM_UseLimitedData", LearnMoreText::UseLimitedData, ToogleType::UseLimitedDataToSelectAds, true},
    {"LM_CreateProfiles", LearnMoreText::CreateProfiles, ToogleType::CreateProfilesForPersonalizedAds, false},
    {"LM_UseProfiles", LearnMoreText::UseProfiles, ToogleType::UseProfilesToSelectPersonalizedAds, false},
    {"LM_CreateProfilesContent", LearnMoreText::CreateProfilesContent, ToogleType::CreateProfilesToPersonalizeContent,
     true},
    {"LM_UseProfilesContent", LearnMoreText::UseProfilesContent, ToogleType::UseProfilesToSelectPersonalizedContent,
     true},
    {"LM_MeasureAdvertising", LearnMoreText::MeasureAdvertising, ToogleType::MeasureAdvertisingPerfomance, true},
    {"LM_MeasureContent", LearnMoreText::MeasureContent, ToogleType::MeasureContentPerfomance, true},
    {"LM_UnderstandAudiences", LearnMoreText::UnderstandAudiences, ToogleType::UnderstandAudiencesThroughStatistics,
     true},
    {"LM_DevelopAndImproveServices", LearnMoreText::DevelopAndImproveServices, ToogleType::DevelopAndImproveServices,
     true},
    {"LM_EnsureSecurity", LearnMoreText::EnsureSecurity, ToogleType::UseLimitedDataToSelectContent, false},
    {"LM_DeliverAds", LearnMoreText::DeliverAds, ToogleType::Dedault, false},
    {"LM_MatchAndCombineData", LearnMoreText::MatchAndCombineData, ToogleType::Dedault, false},
    {"LM_LinkDifferentDevices", LearnMoreText::LinkDifferentDevices, ToogleType::Dedault, false},
    {"LM_IdentifyDevices", LearnMoreText::IdentifyDevices, ToogleType::Dedault, false},
    {"LM_UsePreciseGeolocationData", LearnMoreText::UsePreciseGeolocationData, ToogleType::Dedault, false},
    {"LM_ActivelyScanDeviceCharacteristicsForIdentification", LearnMoreText::ActivelyScanDevice, ToogleType::Dedault,
     false},
};

}  // namespace

// The strings are registered keys, separate from the member names, and their odd spellings are
// part of them. The previous page, the running slides and the closing flag are left out, so they
// start from their initializers.
void GDPRView::Describe(Engine::Fields<GDPRView>& fields) {
    fields("pages", &GDPRView::pages)("purposesToogles", &GDPRView::purposesToogles)(
        "partnersToogles", &GDPRView::partnersToogles)("backButton", &GDPRView::backButton)(
        "advertisingAndContentMeasurementSeeMoreBackButton",
        &GDPRView::advertisingAndContentMeasurementSeeMoreBackButton)("closeAdvertisingPreferencesButton",
                                                                      &GDPRView::closeAdvertisingPreferencesButton)(
        "closePartnersButton", &GDPRView::closePartnersButton)("openPartnersButton", &GDPRView::openPartnersButton)(
        "acceptWelcomePageButton", &GDPRView::acceptWelcomePageButton)(
        "acceptPersonalizeYourExperiencePageButton", &GDPRView::acceptPersonalizeYourExperiencePageButton)(
        "acceptPartnersPageButton", &GDPRView::acceptPartnersPageButton)(
        "acceptPurposesPageButton", &GDPRView::acceptPurposesPageButton)("confirmChoisesPartnersPageButton",
                                                                         &GDPRView::confirmChoisesPartnersPageButton)(
        "confirmChoisesPurposesPageButton", &GDPRView::confirmChoisesPurposesPageButton)(
        "learnMorePage", &GDPRView::learnMorePage)("currentPageIndex", &GDPRView::currentPageIndex);
}

void GDPRView::WhenStarted() {
    _previousPageIndex = 2;
    // Lets a layout omit a button: an unassigned reference is skipped, and the remaining buttons
    // still get their handlers.
    const auto connect = [this](const Engine::Ref<CodeBase::AdvancedButton>& button, auto action) {
        if (button) button->OnUp.Add(this, action);
    };
    connect(backButton, [this] { EnablePage(1, 0, false); });
    connect(advertisingAndContentMeasurementSeeMoreBackButton, [this] { EnablePage(5, PurposesPage, false); });
    connect(openPartnersButton, [this] { EnablePage(PurposesPage, PartnersPage, true); });
    connect(closeAdvertisingPreferencesButton, [this] { EnablePage(PurposesPage, 2, false); });
    // The partners page opens from page 2 by a link or from page 3 by a button, so its way back is
    // read when the button is pressed. The index is passed by value, so EnablePage can overwrite
    // the member without changing its own target.
    connect(closePartnersButton, [this] { EnablePage(PartnersPage, _previousPageIndex, false); });
    for (const auto* accept : {&acceptWelcomePageButton, &acceptPersonalizeYourExperiencePageButton,
                               &acceptPartnersPageButton, &acceptPurposesPageButton}) {
        connect(*accept, [this] { Accept(); });
    }
    connect(confirmChoisesPartnersPageButton, [this] { Confirm(); });
    connect(confirmChoisesPurposesPageButton, [this] { Confirm(); });
    // Accept depends on this subscription, because it raises the event and does not call the
    // method directly. It lasts until destruction, so disabling the view does not remove it.
    CMP::acceptAllEventHandler.Add(this, &GDPRView::EnableAllVendorsAndPurposes);
}

// The click event is shared by the whole class of link handlers, not owned by this view. Pairing
// the subscription with enabling and disabling keeps a disabled dialogue from following links.
void GDPRView::WhenEnabled() { LinkHandlerForRichText::OnClickedOnLinkEvent.Add(this, &GDPRView::CheckTextLink); }

void GDPRView::WhenDisabled() { LinkHandlerForRichText::OnClickedOnLinkEvent.Remove(this, &GDPRView::CheckTextLink); }

void GDPRView::WhenDestroyed() { CMP::acceptAllEventHandler.Remove(this, &GDPRView::EnableAllVendorsAndPurposes); }

void GDPRView::Accept() {
    // Accept and Confirm share this flag: whichever runs first wins, and a second press of either
    // button returns before CMP_Completed could run again.
    if (std::exchange(_isClosing, true)) return;
    // Raised before CMP_Completed so that the switches are already stored as on when completion
    // runs.
    CMP::acceptAllEventHandler();
    CMP::CMP_Completed();
    Self().Destroy();
}

// Unlike Accept, changes neither consentAll nor a switch, so the choices stand as the player left
// them.
void GDPRView::Confirm() {
    if (std::exchange(_isClosing, true)) return;
    CMP::CMP_Completed();
    Self().Destroy();
}

void GDPRView::EnableAllVendorsAndPurposes() {
    CMP::TCData.consentAll = true;
    // Accepting everything stores every switch as on, whatever they showed before.
    for (const auto* toogles : {&purposesToogles, &partnersToogles}) {
        for (const Engine::Ref<ToogleController>& toogle : *toogles) {
            if (!toogle) continue;
            // The switch is turned on first because SetCurrentConsent is given no value of its
            // own.
            toogle->EnableToogle(true);
            toogle->SetCurrentConsent();
        }
    }
}

void GDPRView::SetStartPage(int index) {
    for (const Engine::Ref<Engine::CanvasRect>& page : pages) {
        if (page) page->Self().SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(pages.size()) && pages[index]) {
        // A page that slid out rests 1500 units to one side, so x returns to 0 while the layout's
        // y is kept.
        pages[index]->SetAnchoredPosition({0, pages[index]->AnchoredPosition().y});
        pages[index]->Self().SetActive(true);
    }
    // Recorded even when the index names no page, in which case every page is left hidden.
    currentPageIndex = index;
}

void GDPRView::EnablePage(int pageToDisableIndex, int pageToEnableIndex, bool isMoveForward) {
    // Forward, the old page goes from 0 to -1500 and the new one from 1500 to 0. Backward, the old
    // page goes from 0 to 1500 and the new one from -1500 to 0.
    const float side = isMoveForward ? SlideDistance : -SlideDistance;
    // Both pages' earlier slides end first. Otherwise a page reopened while sliding out would be
    // moved by two coroutines and then deactivated by the older one. An index outside 0 to 6 makes
    // at() throw.
    _slides.at(pageToDisableIndex).Stop();
    _slides.at(pageToEnableIndex).Stop();
    _slides.at(pageToDisableIndex) = Slide(pageToDisableIndex, 0, -side, true);
    _slides.at(pageToEnableIndex) = Slide(pageToEnableIndex, side, 0, false);
    currentPageIndex = pageToEnableIndex;
    _previousPageIndex = pageToDisableIndex;
}

Engine::Task<> GDPRView::Slide(int index, float fromX, float toX, bool deactivateAtEnd) {
    // `pages` may be shorter than the slide array or have gaps; such a page is skipped while its
    // partner still slides. Negative indices have already thrown in EnablePage.
    if (index >= static_cast<int>(pages.size()) || !pages[index]) co_return;
    Engine::CanvasRect& page = *pages[index];
    const float y = page.AnchoredPosition().y;
    page.SetAnchoredPosition({fromX, y});
    page.Self().SetActive(true);
    for (float elapsed = 0; elapsed < SlideDuration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time().UnscaledDelta();
        // The clamp stops a long frame from overshooting. With frames of 0.1 s, a page arriving
        // from 1500 is placed at 900, then 300, and at 0.3 s the ratio 1.2 becomes 1 and gives 0.
        page.SetAnchoredPosition({std::lerp(fromX, toX, std::min(elapsed / SlideDuration, 1.0f)), y});
    }
    page.SetAnchoredPosition({toX, y});
    // The loop waits a frame before testing its condition again, so a leaving page is deactivated
    // one frame after reaching its end position.
    if (deactivateAtEnd) page.Self().SetActive(false);
}

// Policy texts are tried before ids, so a matching text opens its web page whatever id came with
// it. An id found nowhere does nothing.
void GDPRView::CheckTextLink(const std::string& text, const std::string& id) {
    for (const PolicyLink& link : PolicyLinks) {
        if (text == link.Text) {
            Engine::World::Current().Services().Resolve<Engine::Links>().Open(link.Address);
            return;
        }
    }
    if (id == "ourPartners") {
        EnablePage(2, PartnersPage, true);
    } else if (id == "customizeOptions") {
        EnablePage(2, PurposesPage, true);
    } else {
        for (const LearnMoreLink& link : LearnMoreLinks) {
            if (id != link.Id) continue;
            if (learnMorePage) {
                // The page is filled before it slides in, so it does not arrive with the previous
                // purpose's text. Without a controller the slide still takes place.
                learnMorePage->SetView(learnMorePage->TextOf(link.Text), link.Type, std::string(PublisherVendor),
                                       link.IsToogleShown);
            }
            EnablePage(PurposesPage, LearnMorePage, true);
            return;
        }
    }
}

}  // namespace Halvoro
