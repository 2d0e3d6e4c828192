// The small "Iklan" (advertisement) marks on the controls that lead out of the app.
#pragma once

#include "runtime/Vocabulary.h"

namespace kobumi {

// For the promotion views, and for plain links.
inline constexpr std::string_view kColourBadge = "internal/AdColor.png";
inline constexpr std::string_view kClearBadge = "internal/AdTrans.png";

// `offset` counts from the control's centre.
Sprite& addBadge(Node& control, std::string_view badge, Vec2 offset);

// Flush in the top corner on that side.
enum class BadgeSide { Left, Right };
void addCornerBadge(Node& control, std::string_view badge, BadgeSide side = BadgeSide::Right);

}  // namespace kobumi
