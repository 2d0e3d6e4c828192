// The paths of the Java part's classes that the runtime services call.
#pragma once

#include <string_view>

namespace kobumi::java {

// Device queries and system actions.
inline constexpr std::string_view kDevice = "com/ruvokarya/wrapper/RavorodoVarivov";
inline constexpr std::string_view kPlayGames = "com/ruvokarya/wrapper/CreativePlayGames";
inline constexpr std::string_view kFirebase = "com/ruvokarya/library/FirebaseWrapper";
inline constexpr std::string_view kAnalytics = "com/ruvokarya/library/AnalyticsWrapper";
inline constexpr std::string_view kFacebook = "com/ruvokarya/library/FacebookWrapper";
inline constexpr std::string_view kNotifyingActivity = "com/ruvokarya/rumahceria/AppActivity";
inline constexpr std::string_view kSharingActivity = "com/kebunkode/rumahdadu/AppActivity";

}  // namespace kobumi::java
