// What the cross-promotion views have in common: the exit unit, its artwork and a few motions.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Vocabulary.h"

namespace kobumi {

inline constexpr std::string_view kPromoCloseImage = "internal/ButtonClose.png";

// The unit of the exit dialog and the interstitial, in the content language.
std::string_view exitAdUnit();

// "internal/ExitDialog/ID_ButtonExit.png" of "ExitDialog" and "ButtonExit", or its "EN_" twin.
std::string localisedImage(std::string_view folder, std::string_view name);

// Units come in one resolution, so where a pixel is two points they are shown at half scale.
float unitImageScale();

// The scale that stretches `actual` to `wanted`; 1 for an image without a size.
float scaleToSpan(float wanted, float actual);

Button& addFileButton(Menu& menu, std::string_view file, Vec2 position, Callback callback);

// Hides the node at scale 0, then grows it with a bounce.
void popIn(Node& node, float wait, float seconds, float scale);

// Shrinks to 0.8 and grows back, for ever.
Action pulse();

}  // namespace kobumi
