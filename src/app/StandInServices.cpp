/*
 * Lets ad calls end at once without an ad: an interstitial reports that it finished, with a task
 * already completed as true, and a reward video reports failure.
 */
#include "app/StandInServices.h"

#include "engine/base/Error.h"

namespace CodeBase::StandIns {

void AdsService::ShowInterstitial(Callback, Callback onFinished, Callback) {
    if (onFinished) onFinished();
}

Engine::Task<bool> AdsService::ShowInterstitialAsync(Callback, Callback onFinished, Callback) {
    if (onFinished) onFinished();
    Engine::Completion<bool> done;
    done.Complete(true);
    return done.AsTask();
}

void AdsService::ShowRewardVideo(eRV, Callback, Callback, Callback, Callback onFailed) {
    if (onFailed) onFailed();
}

}  // namespace CodeBase::StandIns
