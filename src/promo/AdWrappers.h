// The paths of the Java classes that wrap the ad networks.
#pragma once

#include <string_view>

namespace kobumi::java {

inline constexpr std::string_view kAdMobBanner = "com/ruvokarya/library/AdMobBannerWrapper";
inline constexpr std::string_view kAdMobInterstitial =
    "com/ruvokarya/library/AdMobInterstitialAdsWrapper";
inline constexpr std::string_view kAdMobRewardedVideo =
    "com/ruvokarya/library/AdMobRewardedVideoWrapper";
inline constexpr std::string_view kAdMobTriggered =
    "com/ruvokarya/library/AdMobTriggeredAdsWrapper";
inline constexpr std::string_view kChartboost = "com/ruvokarya/library/ChartboostWrapper";
inline constexpr std::string_view kKidozBanner = "com/ruvokarya/library/KidozBannerWrapper";
inline constexpr std::string_view kKidozInterstitial =
    "com/ruvokarya/library/KidozInterstitialAdsWrapper";
inline constexpr std::string_view kVmaxBanner = "com/ruvokarya/library/VmaxBannerWrapperNoAPI";
inline constexpr std::string_view kVmaxInterstitial =
    "com/ruvokarya/library/VmaxInterstitialWrapper";
inline constexpr std::string_view kVmaxVideo = "com/ruvokarya/library/VmaxInterstitialVideoWrapper";

}  // namespace kobumi::java
