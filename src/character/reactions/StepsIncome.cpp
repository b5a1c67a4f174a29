/*
 * Turns forward progress into gold, one step at a time. The start handler records where the front
 * foot stands, and the finish handler measures the landing point against it, converts the
 * distance, applies the section and upgrade multipliers, adds the result to the player's gold and
 * shows it in a popup. The popup method also reports the step to the multiplier strip, so it has
 * an effect beyond display and must run after the pay is worked out.
 */
#include "character/reactions/StepsIncome.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "character/collisions/CharacterCollisionsDetector.h"
#include "character/collisions/LevelContacts.h"
#include "character/movement/IStiltsTargetsCoreMovement.h"
#include "character/stepping/StiltsTargetsMover.h"
#include "common/geometry/Mathd.h"
#include "core/configs/IConfigsService.h"
#include "core/configs/UpgradeConfig.h"
#include "core/progress/Sanitize.h"
#include "core/save/PersistentProgressService.h"
#include "ui/popups/IPopupMessagesService.h"

namespace CodeBase {

namespace {

/// Toward zero, saturating; NaN gives 0.
int Truncate(float value) {
    // Clamping lets NaN through, and casting NaN or an out-of-range float to int is undefined, so
    // both are dealt with before the cast. 7.9 gives 7 and -7.9 gives -7.
    if (std::isnan(value)) return 0;
    constexpr float Highest = 2147483520.0f;  // The largest float below 2^31.
    return static_cast<int>(std::clamp(value, -Highest, Highest));
}

}  // namespace

void StepsIncome::Construct(IPersistentProgressService& persistentProgressService,
                            IPopupMessagesService& popupMessagesService, IConfigsService& configsService) {
    _persistentProgressService = &persistentProgressService;
    _popupMessagesService = &popupMessagesService;
    _configsService = &configsService;
}

void StepsIncome::WhenCreated() {
    _stiltsTargetsMover = &Get<StiltsTargetsMover>();
    _stiltsTargetsCoreMovement = &Get<IStiltsTargetsCoreMovement>();
    _collisionsDetector = &Get<CharacterCollisionsDetector>();
}

void StepsIncome::WhenEnabled() {
    _stiltsTargetsMover->OnStarted.Add(this, &StepsIncome::StiltsTargetsMover_OnStarted);
    _stiltsTargetsMover->OnFinished.Add(this, &StepsIncome::StiltsTargetsMover_OnFinished);
}

void StepsIncome::WhenDisabled() {
    _stiltsTargetsMover->OnStarted.Remove(this, &StepsIncome::StiltsTargetsMover_OnStarted);
    _stiltsTargetsMover->OnFinished.Remove(this, &StepsIncome::StiltsTargetsMover_OnFinished);
}

// Must be read before the swing: by the landing the moving foot may itself be the furthest, and
// the distance would then come out as zero.
void StepsIncome::StiltsTargetsMover_OnStarted(eSide) { _stepStartPosition = GetFurthestTargetPosition(); }

void StepsIncome::StiltsTargetsMover_OnFinished(eSide, Vec3 position, bool, Engine::Collider*) {
    _stepFinishedPosition = position;
    const float dx = position.x - _stepStartPosition.x;
    // Written as a negation so that NaN is turned away along with zero and backward distances. A
    // rear foot that lands level with or behind the front foot's old place earns nothing.
    if (!(dx > 0)) return;
    // From x 10 to 13.6 the distance is 3.6, which rounds to 4; a section worth 2 makes it 8, and
    // an upgrade of 1.2 gives 9.6, paid as 9.
    const int earned = ApplyMultiplier(position, ConvertDistanceToMoney(dx));
    const int paid = Truncate(GetCurrentUpgradeMultiplier() * static_cast<float>(earned));
    ReactiveInt& gems = _persistentProgressService->PlayerProgress().Gold;
    gems.SetValue(SaturatingAdd(gems.Value(), paid));
    PlayPopupMessage(paid, position);
}

Vec3 StepsIncome::GetFurthestTargetPosition() const {
    return _stiltsTargetsCoreMovement->GetTargetPosition(_stiltsTargetsCoreMovement->GetFurthestTarget());
}

int StepsIncome::ConvertDistanceToMoney(float stepDistance) {
    // This also keeps a tiny advance from rounding to 0: 0.3 pays 1. Above it 1.5 and 2.5 both
    // give 2.
    if (stepDistance < 1) return 1;
    return Mathd::RoundToInt(stepDistance);
}

int StepsIncome::ApplyMultiplier(Vec3 position, int earned) const {
    IStepsMultipliers* strip = _collisionsDetector->DetectedStepsMultiplier();
    IStepsMultiplierSection* section = nullptr;
    // No strip, no section at this point or a null section leaves the amount unchanged. This
    // method only reads; the step is reported to the strip in PlayPopupMessage.
    if (!strip || !strip->TryGetSection(position, section) || !section) return earned;
    return Mathd::RoundToInt(section->MultiplierValue() * static_cast<float>(earned));
}

float StepsIncome::GetCurrentUpgradeMultiplier() const {
    const auto config = _configsService->GetConfig<UpgradeConfig>(eUpgrades::Income);
    // Without the record every step pays its plain amount.
    if (!config) return 1;
    // The level is read at each payment, so a newly bought upgrade counts from the next finished
    // step.
    return config->GetValue(_persistentProgressService->PlayerProgress().Upgrades.IncomeLevel.Value());
}

void StepsIncome::PlayPopupMessage(int earned, Vec3 position) {
    const Vec3 at = position + Vec3(0, 0.5f, 0);
    IStepsMultipliers* strip = _collisionsDetector->DetectedStepsMultiplier();
    IStepsMultiplierSection* section = nullptr;
    if (strip && strip->TryGetSection(position, section) && section) {
        _popupMessagesService->Play(ePopupMessages::EarnedMultiplier, at,
                                    fmt::format("<size=85%>x{}</size>\n{}", section->MultiplierValue(), earned),
                                    Vec3(0));
        // Comes last because both the pay and the text above depend on finding the section by the
        // same lookup; reporting the step earlier could change what that lookup returns.
        strip->ApplyStep(*section);
        return;
    }
    _popupMessagesService->Play(ePopupMessages::Earned, at, std::to_string(earned), Vec3(0));
}

}  // namespace CodeBase
