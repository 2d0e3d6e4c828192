// Reports screen views and button actions to the Java part's analytics service. Nothing comes back,
// and a report that fails is dropped.
#pragma once

#include <string>

#include "runtime/Bridge.h"

namespace kobumi {

class RuvoAnalytics {
 public:
  static void logScreen(const std::string& name) { bridge::logScreen(name.c_str()); }

  static void logAction(const std::string& category, const std::string& action) {
    bridge::logAction(category.c_str(), action.c_str());
  }
};

}  // namespace kobumi
