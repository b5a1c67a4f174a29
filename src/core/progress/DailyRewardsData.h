#pragma once

#include <cstdint>
#include <string>

#include "common/time/DateTime.h"
#include "core/progress/ReactiveProperty.h"

namespace CodeBase {

/// The daily rewards claimed so far.
struct DailyRewardsData {
    static void Describe(Engine::Fields<DailyRewardsData>& fields) {
        fields("LastClaimedNumber", &DailyRewardsData::LastClaimedNumber)("LastClaimedDate",
                                                                          &DailyRewardsData::LastClaimedDate);
    }

    /// In ticks of 100 ns: zero with no claim, else 24 hours less the time since the last claim, which is zero
    /// or negative once the next reward may be claimed.
    std::int64_t GetTimeUntilNewReward(const DateTime& currentDateTime) const;

    /// A negative count becomes 0, and a date that does not read counts as no claim.
    void OnAfterDeserialize();

    /// The next claim takes reward number `LastClaimedNumber` + 1.
    ReactiveInt LastClaimedNumber{0};
    /// The round-trip date text of the last claim; empty when nothing was claimed.
    std::string LastClaimedDate;
};

}  // namespace CodeBase
