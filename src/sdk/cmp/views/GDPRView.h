#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/CanvasRect.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"

namespace CodeBase {
class AdvancedButton;
}

namespace Halvoro {

class LearnMorePageController;
class ToogleController;

/// The consent dialogue: seven pages that slide in and out, the purposes' and the partners' switches, and the
/// buttons that accept everything or confirm the choices made. Either ends the dialogue and destroys it.
class GDPRView final : public Engine::Component {
public:
    static constexpr int PageCount = 7;
    /// Canvas units that a page slides, and the seconds it takes, in real time.
    static constexpr float SlideDistance = 1500;
    static constexpr float SlideDuration = 0.25f;

    static void Describe(Engine::Fields<GDPRView>& fields);

    /// Slides one page out and another in, forward to the left or back to the right.
    void EnablePage(int pageToDisableIndex, int pageToEnableIndex, bool isMoveForward);
    /// Shows one page alone, at once.
    void SetStartPage(int index);
    /// Stores every switch as on.
    void EnableAllVendorsAndPurposes();
    /// Follows a link of the dialogue's texts: a policy page, another page, or a purpose explained.
    void CheckTextLink(const std::string& text, const std::string& id);

    int CurrentPageIndex() const { return currentPageIndex; }
    int PreviousPageIndex() const { return _previousPageIndex; }
    const std::vector<Engine::Ref<ToogleController>>& PurposesToogles() const { return purposesToogles; }
    const std::vector<Engine::Ref<ToogleController>>& PartnersToogles() const { return partnersToogles; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void Accept();
    void Confirm();
    Engine::Task<> Slide(int page, float fromX, float toX, bool deactivateAtEnd);

    std::vector<Engine::Ref<Engine::CanvasRect>> pages;
    std::vector<Engine::Ref<ToogleController>> purposesToogles;
    std::vector<Engine::Ref<ToogleController>> partnersToogles;
    Engine::Ref<CodeBase::AdvancedButton> backButton;
    Engine::Ref<CodeBase::AdvancedButton> advertisingAndContentMeasurementSeeMoreBackButton;
    Engine::Ref<CodeBase::AdvancedButton> closeAdvertisingPreferencesButton;
    Engine::Ref<CodeBase::AdvancedButton> closePartnersButton;
    Engine::Ref<CodeBase::AdvancedButton> openPartnersButton;
    Engine::Ref<CodeBase::AdvancedButton> acceptWelcomePageButton;
    Engine::Ref<CodeBase::AdvancedButton> acceptPersonalizeYourExperiencePageButton;
    Engine::Ref<CodeBase::AdvancedButton> acceptPartnersPageButton;
    Engine::Ref<CodeBase::AdvancedButton> acceptPurposesPageButton;
    Engine::Ref<CodeBase::AdvancedButton> confirmChoisesPartnersPageButton;
    Engine::Ref<CodeBase::AdvancedButton> confirmChoisesPurposesPageButton;
    Engine::Ref<LearnMorePageController> learnMorePage;
    int currentPageIndex = 2;
    int _previousPageIndex = 2;
    std::array<Engine::Task<>, PageCount> _slides;
    bool _isClosing = false;
};

}  // namespace Halvoro
