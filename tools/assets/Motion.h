// The animations of a rig, as its motion files state them. assets/README.md describes the format.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace kobumi::assets {

enum class Channel { Rotate, Move, Scale, Show, Opacity };

// The other channels move the part, and with it all that it carries.
constexpr bool changesPicture(Channel channel) {
  return channel == Channel::Show || channel == Channel::Opacity;
}

// A channel with a single value has it in both x and y.
struct Key {
  double time = 0;
  double x = 0;
  double y = 0;
};

struct Track {
  std::vector<Key> keys;
  bool linear = false;
};

// What a track animates.
struct Target {
  std::string part;
  Channel channel;

  auto operator<=>(const Target&) const = default;
};

struct Animation {
  double length = 0;
  std::map<Target, Track> tracks;
};

using Animations = std::map<std::string, Animation>;

// Adds one motion file. Its lengths and lines replace those that are there already.
void addMotions(const std::string& text, Animations& animations);

}  // namespace kobumi::assets
