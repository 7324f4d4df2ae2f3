#pragma once
// The ad ids the in-engine ad units use. Each starts as a placeholder; when the units start
// on a phone, each is replaced by the Android id class's field of the same name.
#include <array>
#include <string>
#include <utility>

class AdsId {
public:
    static inline std::string appId = "1";
    static inline std::string admobBannerHId = "2";
    static inline std::string admobBannerMId = "3";
    static inline std::string admobBannerLId = "4";
    static inline std::string admobFullHId = "5";
    static inline std::string admobFullMId = "6";
    static inline std::string admobFullLId = "7";
    static inline std::string admobRewardHId = "8";
    static inline std::string admobRewardMId = "9";
    static inline std::string admobRewardLId = "10";
    static inline std::string mopubUnitId = "1111";

    // Every id with the name of its field, in the order above.
    static std::array<std::pair<const char*, std::string*>, 11> Fields();
};
