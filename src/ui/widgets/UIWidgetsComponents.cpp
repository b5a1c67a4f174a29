/*
 * Adds the widget types to the engine's registry in three groups: attention animations, progress
 * bars and the remaining widgets.
 */
#include "ui/widgets/UIWidgetsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/widgets/Dimmers.h"
#include "ui/widgets/Fingers.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/UIButtonInteractivityUpdater.h"
#include "ui/widgets/UICurrencyUpdater.h"
#include "ui/widgets/UIShowHide.h"
#include "ui/widgets/WEBLinkHandler.h"
#include "ui/widgets/attention/AttractAttentionAnimation.h"
#include "ui/widgets/attention/IconAnimations.h"
#include "ui/widgets/progress/AdvancedProgressBar.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/progress/ProgressBarElements.h"

namespace CodeBase {

void RegisterUIWidgetsComponents(Engine::ComponentTypes& types) {
    // `AttractAttentionAnimationBase` is not listed because it is abstract; its fields still reach
    // content, since each variant's `Describe` includes the base's. A new component class needs
    // its own entry in one of these lists before content can name it.
    types.Add<AttractAttentionAnimation, AttractAttentionAnimationJumps, UIIconShaker, UIAnimateCoinIcon>();
    types.Add<AdvancedProgressBar, ProgressBar, ProgressBarElement, ProgressBarElements, UIWidthConstrain>();
    types.Add<UIShowHide, UICurrencyUpdater, UILevelUpdater, TextDotsAnimation, UIImageDesaturator,
              ScrollRectVerticalDimmerActivator, UIDimmer, UIFingerTap, TutorialFinger, WEBLinkHandler,
              UIButtonInteractivityUpdater>();
}

}  // namespace CodeBase
