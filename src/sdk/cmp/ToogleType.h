#pragma once

#include "engine/base/Enum.h"

namespace Halvoro {

/// The last consent event that the record saw; its names are the stored texts.
ENGINE_ENUM(EventStatus, tcloaded = 0, cmpuishown = 1, useractioncomplete = 2);

/// What a consent toggle stands for: the two "all" switches, a partner, a purpose, or the partner's legitimate
/// interest. The names of the purposes match the record's legitimate-interest names.
ENGINE_ENUM(ToogleType, Dedault = 0, EnableAllPurposes = 1, EnableAllPartners = 2, Adjust = 3, Firebase = 4,
            GameAnalytics = 5, Applovin = 6, Google = 7, Meta = 8, Mintegral = 9, Amazon = 10, Unity = 11,
            Ironsource = 12, DigitalTurbine = 13, Liftoff = 14, Bidmachine = 15, Chartboost = 16, Pangle = 17,
            Inmobi = 18, Smaato = 19, StartIO = 20, Tappex = 21, Adcolony = 22, Verve = 23,
            StoreAndAccessInformation = 24, UseLimitedDataToSelectAds = 25, CreateProfilesForPersonalizedAds = 26,
            UseProfilesToSelectPersonalizedAds = 27, CreateProfilesToPersonalizeContent = 28,
            UseProfilesToSelectPersonalizedContent = 29, MeasureAdvertisingPerfomance = 30,
            MeasureContentPerfomance = 31, UnderstandAudiencesThroughStatistics = 32, DevelopAndImproveServices = 33,
            UseLimitedDataToSelectContent = 34, VendorLegitimateInterest = 35);

}  // namespace Halvoro
