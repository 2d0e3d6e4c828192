// The short way to put things on a screen. Each function adds a node to a parent, which owns it,
// and returns it; where a picture or skeleton is missing, an empty node takes its place.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "runtime/Vocabulary.h"

namespace kobumi {

inline constexpr Size kDesignArea{1024, 768};
inline constexpr Vec2 kScreenCentre = kDesignArea.centre();

// The one font that is there before the asset tree is.
inline constexpr const char* kPackagedFont = "splash/fonts/glenbold.ttf";

// A place in the design area, moved out to keep its distance from the real left or right edge.
Vec2 atLeftEdge(Vec2 place);
Vec2 atRightEdge(Vec2 place);

// Not yet added to anything.
std::shared_ptr<Sprite> makeSprite(std::string_view frame);
std::shared_ptr<Sprite> makeFileSprite(std::string_view file);

Sprite& addSprite(Node& parent, std::string_view frame, Vec2 position, int zOrder = 0);
Sprite& addFileSprite(Node& parent, std::string_view file, Vec2 position, int zOrder = 0);

// Covers the whole visible area of a shifted screen.
ColorLayer& addWash(Node& screen, Rgb color, std::uint8_t opacity = kOpaque);

Menu& addMenu(Node& parent, int zOrder = 1);
Button& addButton(Menu& menu, std::string_view frame, Vec2 position, Callback callback);

// In the top left and the top right corner.
Button& addHomeButton(Menu& menu, Callback callback);
Button& addCloseButton(Menu& menu, Callback callback);

// Text centred in a box; a side of 0 follows the text.
Label& addLabel(Node& parent, std::string_view text, std::string_view font, float size, Size box,
                Vec2 position, int zOrder = 0);

// `loadScale` sizes the skeleton's data; the node's own scale stays 1.
Skeleton& addSkeleton(Node& parent, std::string_view name, float loadScale, Vec2 position,
                      int zOrder = 0);
// Starts afresh with `reaction`, played once, and then loops `idle`.
void playOnceThenLoop(Skeleton& skeleton, std::string_view reaction, std::string_view idle);

// For sprites: flips through the frames for ever, 0.2 s each.
Action loopFrames(const std::vector<std::string>& names);

// Makes the node transparent, and fades it in over two seconds after a wait.
void fadeInAfter(Node& node, float seconds);

// A whole number of points, both bounds included.
float randomPoints(int low, int high, std::source_location where = std::source_location::current());
// Every second, a new random way to the left or right of at most `reach` points.
Action wander(int seconds, int reach);

// Lets one leaf fall over the design area. Screens do so every kLeafInterval seconds.
void dropLeaf(Node& screen);
inline constexpr float kLeafInterval = 0.8f;

// The star with the saved total on it, in the top right corner.
struct StarTotal {
  Sprite* spriteBintang = nullptr;
  Label* labelBintang = nullptr;

  // Loads the total and shows it.
  static StarTotal addTo(Node& screen);
  // Counts one more star, saves the total and shows it.
  void addOne() const;
};

}  // namespace kobumi
