/*
 * Streams a rig as skeleton JSON into one buffer, without building a tree first. The nested
 * lambdas mirror the nesting of the output: object and array open a bracket, run the lambda and
 * close it, while key must come directly before its value. Bones are written by walking from the
 * root to the parts it carries, slots and attachments in the rig's own order. For the animations,
 * a track is first stretched over the whole length, then cut into keys with curves, then written
 * key by key.
 */
#include "assets/SkeletonJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>

namespace kobumi::assets {
namespace {

// The control points x1, y1, x2, y2 of the way from a key to the next.
using Curve = std::array<double, 4>;

struct CurvedKey {
  Key key;
  std::optional<Curve> curve;  // a straight line if there is none
};

// Starts and ends at a standstill: 0 gives 0, 0.25 gives 0.15625, 0.5 gives 0.5 and 1 gives 1.
double ease(double share) { return share * share * (3 - 2 * share); }

// The stretch of `ease` between two shares, as a curve of its own.
Curve easeBetween(double from, double to) {
  // The slope of ease is 6 * share * (1 - share). A third of it, rescaled so that the stretch runs
  // from 0 to 1 both ways, is the height of a control point a third of the way in. The curve then
  // follows ease exactly: the whole way gives 1/3, 0, 2/3, 1. The two shares must differ, or this
  // divides by zero.
  const auto lean = [&](double share) {
    return 2 * share * (1 - share) * (to - from) / (ease(to) - ease(from));
  };
  return {1.0 / 3, lean(from), 2.0 / 3, 1 - lean(to)};
}

// A skeleton turns the short way round between two keys, so a somersault needs keys on the way.
int stepsBetween(const Key& from, const Key& to, Channel channel) {
  // A turn of 200 degrees takes 3 steps and one of 360 takes 4, while 170 stays whole. Easing
  // makes the middle steps larger than the average, but by no more than half, so they stay within
  // 135 degrees and still go the intended way.
  const double turn = std::abs(to.x - from.x);
  return channel == Channel::Rotate && turn >= 180 ? static_cast<int>(std::ceil(turn / 90)) : 1;
}

// Each key but the last opens a stretch of one or more steps. The last is added alone and has no
// curve, as nothing follows it. The track must have at least one key. Showing is never eased,
// since a part is either there or not.
std::vector<CurvedKey> curvedKeys(const Track& track, Channel channel) {
  const bool eased = !track.linear && channel != Channel::Show;
  std::vector<CurvedKey> keys;
  for (size_t index = 1; index < track.keys.size(); ++index) {
    const Key& from = track.keys[index - 1];
    const Key& to = track.keys[index];
    // A double, so that the shares below are not cut down to whole numbers.
    const double steps = stepsBetween(from, to, channel);
    for (int step = 0; step < steps; ++step) {
      // An eased turn from 0 to 360 has its second key at share 0.25, a quarter of the time but
      // only 56.25 degrees on. The y is simply carried along, because only turns are split and
      // they use x alone.
      const double share = step / steps;
      const double x = std::lerp(from.x, to.x, eased ? ease(share) : share);
      keys.push_back({{std::lerp(from.time, to.time, share), x, from.y}});
      if (eased) keys.back().curve = easeBetween(share, (step + 1) / steps);
    }
  }
  keys.push_back({track.keys.back()});
  return keys;
}

// The value that leaves a part as the rig has it: 0 for turning and moving, 1 for scale and
// opacity, and for showing whichever fits the part's hidden flag. The part of a Show target must
// be in the rig.
Key restingKey(const Rig& rig, const Target& target) {
  const bool zero = target.channel == Channel::Rotate || target.channel == Channel::Move ||
                    (target.channel == Channel::Show && rig.find(target.part)->hidden);
  return zero ? Key{0, 0, 0} : Key{0, 1, 1};
}

// Runs from time 0 to the animation's very end, also where the animation has no line for it.
Track wholeTrack(const Rig& rig, const Animation& animation, const Target& target) {
  Track track = animation.tracks.contains(target) ? animation.tracks.at(target) : Track{};
  std::vector<Key>& keys = track.keys;
  // Must come before the check of the end, which needs a last key to look at. With a length of 2
  // and a single key at 0.5, the track gets a resting key at 0 and a copy of its own key at 2.
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), restingKey(rig, target));
  if (keys.back().time < animation.length) {
    keys.push_back({animation.length, keys.back().x, keys.back().y});
  }
  return track;
}

// The opacity must lie between 0 and 1, as its two hex digits are looked up by index. 0.5 becomes
// 128, which gives ffffff80.
std::string whiteWithOpacity(double opacity) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const long alpha = std::lround(opacity * 255);
  return std::string("ffffff") + kDigits[alpha / 16] + kDigits[alpha % 16];
}

// Good for one document, since the buffer is not emptied between calls. It refers to the rig
// rather than copying it, so the rig must outlive it.
class SkeletonWriter {
 public:
  explicit SkeletonWriter(const Rig& rig) : rig_(rig) {}

  std::string write(const std::map<std::string, Box>& boxes) {
    object([&] {
      key("skeleton").object([&] { key("spine").text("3.4.02"); });
      key("bones").array([&] {
        object([&] { key("name").text(kRootPart); });
        bonesCarriedBy(kRootPart, rig_.origin);
      });
      key("slots").array([&] {
        for (const Part& part : rig_.parts) slot(part);
      });
      key("skins").object([&] {
        key("default").object([&] {
          // A part without a box throws here, so the caller must supply one for every part, hidden
          // ones too.
          for (const Part& part : rig_.parts) attachment(part, boxes.at(part.name));
        });
      });
      key("animations").object([&] { animations(); });
    });
    return buffer_.GetString();
  }

 private:
  // Writes a bone before those it carries, because the format looks up a parent among the bones
  // already read. Each call searches all parts, so the rig may list them in any order.
  void bonesCarriedBy(const std::string& parent, Point parentPivot) {
    for (const Part& part : rig_.parts) {
      if (part.parent != parent) continue;
      object([&] {
        key("name").text(part.name);
        key("parent").text(parent);
        offset(parentPivot, part.pivot);
      });
      bonesCarriedBy(part.name, part.pivot);
    }
  }

  void slot(const Part& part) {
    object([&] {
      key("name").text(part.name);
      key("bone").text(part.name);
      // A hidden part still gets its slot, so that an animation can show it later.
      if (!part.hidden) key("attachment").text(part.name);
    });
  }

  void attachment(const Part& part, const Box& box) {
    // The outer key names the slot, the inner one the attachment within it.
    key(part.name).object([&] {
      key(part.name).object([&] {
        // The format places a picture by its centre, relative to the bone. A box with left 10 and
        // width 20 has its centre at 20, which lies 6 to the right of a pivot at 14, before
        // scaling.
        offset(part.pivot, {box.left + box.width / 2.0, box.top + box.height / 2.0});
        key("width").number(box.width / rig_.scale);
        key("height").number(box.height / rig_.scale);
      });
    });
  }

  // Turns drawing pixels into skeleton units. The y is subtracted the other way round because it
  // grows downwards in a drawing and upwards in a skeleton: from 10, 50 to 30, 20 at a scale of 2
  // gives x 10 and y 15.
  void offset(Point from, Point to) {
    key("x").number((to.x - from.x) / rig_.scale);
    key("y").number((from.y - to.y) / rig_.scale);
  }

  // Every animation sets all that any of them changes. One that cuts another short then leaves no
  // eye shut and no leg in the air.
  void animations() {
    // Gathers the channels of all animations before any is written, with those that change the
    // picture apart, since the format keeps them under slots.
    std::map<std::string, std::set<Channel>> bones;
    std::map<std::string, std::set<Channel>> slots;
    for (const auto& [name, animation] : rig_.animations) {
      for (const auto& [target, track] : animation.tracks) {
        (changesPicture(target.channel) ? slots : bones)[target.part].insert(target.channel);
      }
    }
    for (const auto& entry : rig_.animations) {
      key(rig_.prefix + entry.first).object([&] {
        key("slots").object([&] { timelines(entry.second, slots); });
        key("bones").object([&] { timelines(entry.second, bones); });
      });
    }
  }

  void timelines(const Animation& animation,
                 const std::map<std::string, std::set<Channel>>& channelsByPart) {
    for (const auto& entry : channelsByPart) {
      key(entry.first).object([&] {
        for (const Channel channel : entry.second) timeline(animation, {entry.first, channel});
      });
    }
  }

  void timeline(const Animation& animation, const Target& target) {
    static const std::map<Channel, std::string> kNames{{Channel::Rotate, "rotate"},
                                                       {Channel::Move, "translate"},
                                                       {Channel::Scale, "scale"},
                                                       {Channel::Show, "attachment"},
                                                       {Channel::Opacity, "color"}};
    const auto keys = curvedKeys(wholeTrack(rig_, animation, target), target.channel);
    key(kNames.at(target.channel)).array([&] {
      for (const CurvedKey& curved : keys) object([&] { keyFrame(target, curved); });
    });
  }

  void keyFrame(const Target& target, const CurvedKey& curved) {
    const auto [time, x, y] = curved.key;
    // For a rig that faces left, turns and sideways moves are reversed; scale, showing and opacity
    // are not.
    const double mirror = rig_.facesLeft ? -1 : 1;
    key("time").number(time);
    switch (target.channel) {
      case Channel::Rotate:
        key("angle").number(-x * mirror);  // The format counts anticlockwise.
        break;
      case Channel::Move:
        // The y is negated here and once more by offset, so a positive y moves the part up: 6 at a
        // scale of 2 is written as 3.
        offset({}, {x * mirror, -y});
        break;
      case Channel::Scale:
        key("x").number(x);
        key("y").number(y);
        break;
      case Channel::Show:
        // A null name empties the slot, which hides the part.
        x > 0 ? key("name").text(target.part) : key("name").null();
        break;
      case Channel::Opacity:
        key("color").text(whiteWithOpacity(x));
        break;
    }
    if (!curved.curve) return;
    key("curve").array([&] {
      for (const double value : *curved.curve) number(value);
    });
  }

  SkeletonWriter& key(const std::string& name) {
    json_.Key(name.c_str());
    return *this;
  }

  void text(const std::string& value) { json_.String(value.c_str()); }
  // Four decimals keep the file short: a third is written as 0.3333.
  void number(double value) { json_.Double(std::round(value * 1e4) / 1e4); }
  void null() { json_.Null(); }

  void object(const std::function<void()>& writeMembers) {
    json_.StartObject();
    writeMembers();
    json_.EndObject();
  }

  void array(const std::function<void()>& writeElements) {
    json_.StartArray();
    writeElements();
    json_.EndArray();
  }

  const Rig& rig_;
  rapidjson::StringBuffer buffer_;
  // Must stay below buffer_, since members are initialised in the order of their declaration and
  // this one takes the buffer.
  rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

}  // namespace

std::string skeletonJson(const Rig& rig, const std::map<std::string, Box>& boxes) {
  return SkeletonWriter(rig).write(boxes);
}

}  // namespace kobumi::assets
