// The advertisement that some screens show as they close.
#pragma once

#include <functional>

namespace kobumi {

// Hides the banner and shows an interstitial. The network's comes first and does not hold the
// screen up; without one ready, a cached cross-promotion is shown and `afterClosing` waits until it
// is closed. The caller freezes its screen beforehand.
void closeThroughInterstitial(std::function<void()> afterClosing);

}  // namespace kobumi
