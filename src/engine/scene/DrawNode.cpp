#include "engine/scene/DrawNode.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A line is a ring of spokes: a half turn of them about each end. The space between two spokes is
// solid out to the line's edge, and fades away over the last pixel.
void drawCapsule(DrawList& list, const Transform& toScreen, const DrawNode::Line& line,
                 const Tint& solid) {
  struct Spoke {
    Vec2 hub;
    Vec2 inner;
    Vec2 outer;
  };
  constexpr int kSpokesPerEnd = 7;
  const float feather = 0.5f / list.pixelsPerPoint();
  const Vec2 along = line.to - line.from;
  const Vec2 left = along == Vec2{} ? Vec2{0, 1} : Vec2{-along.y, along.x} / along.length();

  const auto spoke = [&](int index) {
    const bool atStart = index / kSpokesPerEnd == 1;
    const float turn = 180.0f * static_cast<float>(index % kSpokesPerEnd) / (kSpokesPerEnd - 1);
    const Vec2 hub = atStart ? line.from : line.to;
    const Vec2 out = Transform::of({}, turn)(atStart ? -left : left);
    return Spoke{toScreen(hub), toScreen(hub + out * (line.width / 2 - feather)),
                 toScreen(hub + out * (line.width / 2 + feather))};
  };

  const Tint clear = solid * Tint{1, 1, 1, 0};
  for (int index = 0; index < 2 * kSpokesPerEnd; ++index) {
    const Spoke a = spoke(index);
    const Spoke b = spoke(index + 1);
    list.add({a.hub, a.inner, b.inner, b.hub}, {solid, solid, solid, solid});
    list.add({a.inner, a.outer, b.outer, b.inner}, {solid, clear, clear, solid});
  }
}

}  // namespace

void DrawNode::draw(DrawList& list, const Transform& toScreen, const Tint& tint) {
  for (const Line& line : lines_) drawCapsule(list, toScreen, line, Tint::of(line.color) * tint);
}

}  // namespace engine
