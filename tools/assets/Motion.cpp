/*
 * Motion text is read line by line into a map of animations that the caller keeps between files.
 * An `animation` line picks or creates an entry, and the lines after it put tracks into that entry
 * until the next such line. Entries are never cleared, so a later file can change an animation's
 * length or replace one track and leave its other tracks alone.
 */
#include "assets/Motion.h"

#include <sstream>

#include "assets/BuildError.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

using Words = std::vector<std::string>;

Channel channelNamed(const std::string& name) {
  static const std::map<std::string, Channel> kChannels{{"rotate", Channel::Rotate},
                                                        {"move", Channel::Move},
                                                        {"scale", Channel::Scale},
                                                        {"show", Channel::Show},
                                                        {"opacity", Channel::Opacity}};
  if (!kChannels.contains(name)) throw BuildError(inQuotes(name) + " is not a channel");
  return kChannels.at(name);
}

Key readKey(const std::string& word, Channel channel) {
  const Words halves = split(word, ":");
  const Words values = halves.size() == 2 ? split(halves[1], ",") : Words{};
  // Move takes exactly two values, scale one or two, the rest exactly one. A lone value is both
  // front and back, so `0.5:2` for scale gives time 0.5, x 2 and y 2.
  const size_t fewest = channel == Channel::Move ? 2 : 1;
  const size_t most = channel == Channel::Scale ? 2 : fewest;
  if (values.size() < fewest || values.size() > most) {
    throw BuildError(inQuotes(word) + " is not a key of this channel");
  }
  const Key key{toNumber(halves[0]), toNumber(values.front()), toNumber(values.back())};
  if (changesPicture(channel) && (key.x < 0 || key.x > 1)) {
    throw BuildError(inQuotes(word) + " is not between 0 and 1");
  }
  return key;
}

void addLine(Words words, Animation& animation) {
  Track track{.linear = words.back() == "linear"};
  // The word goes before the count, so that it does not pass for a key. Three words left mean at
  // least one key, and `fitToParts` relies on that when it reads the last one.
  if (track.linear) words.pop_back();
  if (words.size() < 3) throw BuildError("a line needs a part, a channel and keys");

  const Channel channel = channelNamed(words[1]);
  for (const std::string& word : Words(words.begin() + 2, words.end())) {
    const Key key = readKey(word, channel);
    // Times start at 0 or later and rise strictly, so 0, 0.5, 0.5 is refused.
    if (track.keys.empty() ? key.time < 0 : key.time <= track.keys.back().time) {
      throw BuildError(inQuotes(word) + " is out of order");
    }
    if (key.time > animation.length) throw BuildError(inQuotes(word) + " lies after the end");
    track.keys.push_back(key);
  }
  animation.tracks[{words[0], channel}] = track;
}

Animation& beginAnimation(const Words& words, Animations& animations) {
  if (words.size() != 3 || toNumber(words[2]) <= 0) {
    throw BuildError("an animation needs a name and a length");
  }
  Animation& animation = animations[words[1]];
  animation.length = toNumber(words[2]);
  return animation;
}

}  // namespace

void addMotions(const std::string& text, Animations& animations) {
  std::istringstream lines(text);
  Animation* current = nullptr;
  std::string line;
  // Blank and comment lines are counted too, so the number is the line's place in the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    const Words words = split(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    blaming("line " + std::to_string(number), [&] {
      if (words[0] == "animation") {
        // The pointer stays valid while other animations are added, because a map does not move
        // its entries.
        current = &beginAnimation(words, animations);
      } else if (current) {
        addLine(words, *current);
      } else {
        throw BuildError("no animation has begun");
      }
    });
  }
}

}  // namespace kobumi::assets
