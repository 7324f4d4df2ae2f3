/*
 * Pairs each id's name with a pointer to its static string, so writing through a pair changes the
 * id itself.
 */
#include "platform/AdsId.h"

std::array<std::pair<const char*, std::string*>, 11> AdsId::Fields() {
    // An array size above the number of entries would leave null pairs at the end.
    return {{{"appId", &appId},
             {"admobBannerHId", &admobBannerHId},
             {"admobBannerMId", &admobBannerMId},
             {"admobBannerLId", &admobBannerLId},
             {"admobFullHId", &admobFullHId},
             {"admobFullMId", &admobFullMId},
             {"admobFullLId", &admobFullLId},
             {"admobRewardHId", &admobRewardHId},
             {"admobRewardMId", &admobRewardMId},
             {"admobRewardLId", &admobRewardLId},
             {"mopubUnitId", &mopubUnitId}}};
}
