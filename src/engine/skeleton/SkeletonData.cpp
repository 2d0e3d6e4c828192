/*
 * Reads a skeleton's JSON and atlas into SkeletonData and shares the result among its users.
 * SkeletonData::read() loads both texts and asks Shared for live data made from the same ones;
 * failing that, parse() runs a Reader over the document and the result is kept. Reader goes
 * through bones, slots, attachments, setup poses and animations in that order, since each stage
 * looks up names or takes pointers from those before it. Unknown names throw Malformed, which
 * parse() turns into a log line and null, while unsupported features are only collected and
 * logged.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Atlas.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Data = SkeletonData;

// Thrown from any depth of the reading and caught in parse(), which puts the message after the
// file's path.
struct Malformed : std::runtime_error {
  using runtime_error::runtime_error;
};

// A member that is absent, or not of the type asked for, takes its default.

const Json& member(const Json& object, const char* name) {
  // A shared null value, so lookups can be nested without checks: a member of an absent member is
  // absent too.
  static const Json kAbsent;
  if (!object.IsObject()) return kAbsent;
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? kAbsent : found->value;
}

float number(const Json& value, float fallback) {
  constexpr double kSane = 1e6;
  // Clamped while still a double, so that 1e300 becomes 1e6 and not something a float cannot hold.
  return value.IsNumber() ? static_cast<float>(std::clamp(value.GetDouble(), -kSane, kSane))
                          : fallback;
}

Vec2 pair(const Json& object, const char* x, const char* y, float fallback) {
  return {number(member(object, x), fallback), number(member(object, y), fallback)};
}

// The view points into the document or the fallback, so whatever must outlive the parsing is
// copied into a std::string.
std::string_view text(const Json& value, std::string_view fallback = {}) {
  return value.IsString() ? value.GetString() : fallback;
}

// Anything but an array counts as an empty one, so callers can loop without checking.
Json::ConstArray elements(const Json& value) {
  static const Json kNone(rapidjson::kArrayType);
  return (value.IsArray() ? value : kNone).GetArray();
}

Json::ConstObject members(const Json& value) {
  static const Json kNone(rapidjson::kObjectType);
  return (value.IsObject() ? value : kNone).GetObject();
}

// "rrggbbaa"
Tint colorOf(const Json& object) {
  const std::string_view hex = text(member(object, "color"), "ffffffff");
  std::uint32_t value = 0xffffffff;
  // On failure from_chars leaves the value as it was, so text that is no hex number gives opaque
  // white. "ff800040" gives red 255, green 128, blue 0 and alpha 64.
  std::from_chars(hex.begin(), hex.end(), value, 16);
  const auto byte = [value](int index) { return static_cast<std::uint8_t>(value >> (8 * index)); };
  return Tint::of({byte(3), byte(2), byte(1)}, byte(0));
}

// A curve comes as the word "stepped", as four members of the key, or as an array of four numbers;
// anything else is linear. In the second form a curve of 0.25 with a c3 of 0.75 gives the controls
// (0.25, 0) and (0.75, 1), as c2 and c4 take their defaults.
Curve curveOf(const Json& key) {
  const Json& curve = member(key, "curve");
  if (text(curve) == "stepped") return {.kind = Curve::Kind::Stepped};
  if (curve.IsNumber()) {
    return {Curve::Kind::Bezier, pair(key, "curve", "c2", 0), pair(key, "c3", "c4", 1)};
  }
  if (elements(curve).Size() != 4) return {};
  return {Curve::Kind::Bezier,
          {number(curve[0], 0), number(curve[1], 0)},
          {number(curve[2], 1), number(curve[3], 1)}};
}

// Finds the first entry of that name among those read so far, and throws if there is none, so an
// index it returns is always valid for the list.
template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw Malformed(concat("nothing is named \"", name, "\""));
  return static_cast<int>(found - list.begin());
}

// The pointer leads into the slot's map, whose nodes stay put as others are added. An unknown name
// gives null, which shows no picture.
const Data::Attachment* attachmentOf(const Data::Slot& slot, const Json& name) {
  const auto found = slot.attachments.find(text(name));
  return found == slot.attachments.end() ? nullptr : &found->second;
}

class Reader {
 public:
  Reader(Data& data, const Atlas& atlas, float scale) : data_(data), atlas_(atlas), scale_(scale) {}

  void read(const Json& root) {
    skipAllBut(root, {"skeleton", "bones", "slots", "skins", "animations"});
    for (const Json& bone : elements(member(root, "bones"))) readBone(bone);
    if (data_.bones.empty()) throw Malformed("it has no bones");

    const auto slots = elements(member(root, "slots"));
    for (const Json& slot : slots) readSlot(slot);
    // Only the default skin is read. A slot named there must exist, or indexOf() refuses the file.
    for (const auto& slot : members(defaultSkin(member(root, "skins")))) {
      readAttachments(data_.slots[indexOf(data_.slots, text(slot.name))], slot.value);
    }
    // A separate pass, because a setup pose points at an attachment and those have only now been
    // read. Each element of the JSON list made one slot, so the indices agree.
    for (rapidjson::SizeType index = 0; index < slots.Size(); ++index) {
      Data::Slot& slot = data_.slots[index];
      slot.setup = {attachmentOf(slot, member(slots[index], "attachment")), colorOf(slots[index])};
    }

    for (const auto& animation : members(member(root, "animations"))) {
      readAnimation(text(animation.name), animation.value);
    }
    for (const std::string& feature : skipped_) {
      logOnce("Skipping \"", feature, "\" in ", data_.path);
    }
  }

 private:
  // Notes the members that are not in the known list. They are gathered in a set, so a feature
  // used by a hundred bones gives one log line.
  void skipAllBut(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& entry : members(object)) {
      if (std::ranges::count(known, text(entry.name)) == 0) skipped_.emplace(text(entry.name));
    }
  }

  // Skins are an object by name, or in the format's last versions a list.
  static const Json& defaultSkin(const Json& skins) {
    for (const Json& skin : elements(skins)) {
      if (text(member(skin, "name")) == "default") return member(skin, "attachments");
    }
    // For a list without a default skin this finds nothing either, as a list has no members.
    return member(skins, "default");
  }

  Data::BonePose poseOf(const Json& object) const {
    // Only the position is a length, so only it takes the file's scale.
    return {pair(object, "x", "y", 0) * scale_, number(member(object, "rotation"), 0),
            pair(object, "scaleX", "scaleY", 1)};
  }

  void readBone(const Json& bone) {
    // The length and color of a bone are listed only to keep them out of the log; nothing here
    // uses them.
    skipAllBut(bone,
               {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length", "color"});
    const Json& parent = member(bone, "parent");
    data_.bones.push_back(
        {.name = std::string(text(member(bone, "name"))),
         .parent = parent.IsString() ? indexOf(data_.bones, text(parent)) : Data::Bone::kNoParent,
         .setup = poseOf(bone)});
  }

  void readSlot(const Json& slot) {
    skipAllBut(slot, {"name", "bone", "attachment", "color"});
    data_.slots.push_back({.name = std::string(text(member(slot, "name"))),
                           .bone = indexOf(data_.bones, text(member(slot, "bone")))});
  }

  void readAttachments(Data::Slot& slot, const Json& attachments) {
    for (const auto& [name, value] : members(attachments)) {
      const std::string_view type = text(member(value, "type"), "region");
      if (type == "region") {
        // The atlas name is the path if there is one, else the name, else the key. The map is
        // keyed by the key in any case, since that is what slots and animations refer to.
        const auto picture = text(member(value, "path"), text(member(value, "name"), text(name)));
        slot.attachments.emplace(text(name), regionOf(value, picture));
      } else {
        skipped_.emplace(type);
      }
    }
  }

  Data::Attachment regionOf(const Json& object, std::string_view picture) const {
    const auto found = atlas_.find(picture);
    if (found == atlas_.end()) throw Malformed(concat("its atlas lacks \"", picture, "\""));
    const AtlasRegion& region = found->second;

    const Vec2 size = pair(object, "width", "height", 0) * scale_;
    // The right-hand transform takes the unit square to the picture's size, centred on its origin;
    // the left-hand one then places it on the bone. A picture of 100 by 40 reaches from (-50, -20)
    // to (50, 20), and if trimming kept the middle half of its width, from -25 to 25.
    const Transform toBone = poseOf(object).transform() * Transform::of(-size / 2, 0, size);
    Corners corners = toBone(region.kept.corners());
    // Moves the last corner to the front, so that each corner of the turned texels meets the
    // corner of the picture it shows.
    if (region.rotated) std::ranges::rotate(corners, corners.end() - 1);
    return {region.page, region.texels, corners, colorOf(object)};
  }

  void readAnimation(std::string_view name, const Json& object) {
    skipAllBut(object, {"bones", "slots"});
    // Added before its motions are read, because they and timeline() write to the last animation
    // in the list.
    data_.animations.push_back({.name = std::string(name)});
    for (const auto& bone : members(member(object, "bones"))) {
      readBoneMotion(indexOf(data_.bones, text(bone.name)), bone.value);
    }
    for (const auto& slot : members(member(object, "slots"))) {
      readSlotMotion(indexOf(data_.slots, text(slot.name)), slot.value);
    }
  }

  void readBoneMotion(int bone, const Json& lines) {
    skipAllBut(lines, {"rotate", "translate", "scale"});
    // Between two keys a bone turns the short way round.
    float angle = 0;
    // Keeps a running angle, so it relies on timeline() calling it once for each key, in order. In
    // degrees, keys of 170 and -170 are stored as 170 and 190, and mixing them passes through 20
    // degrees instead of 340.
    const auto turn = [&angle](const Json& key) {
      return angle += shortestTurn(angle, number(member(key, "angle"), 0));
    };
    const auto move = [this](const Json& key) { return pair(key, "x", "y", 0) * scale_; };
    const auto grow = [](const Json& key) { return pair(key, "x", "y", 1); };
    data_.animations.back().bones.push_back({bone, timeline<float>(lines, "rotate", turn),
                                             timeline<Vec2>(lines, "translate", move),
                                             timeline<Vec2>(lines, "scale", grow)});
  }

  void readSlotMotion(int slot, const Json& lines) {
    skipAllBut(lines, {"color", "attachment"});
    const auto picture = [&](const Json& key) {
      // A key without a known name stores null, which hides the slot's picture from that time on.
      return attachmentOf(data_.slots[slot], member(key, "name"));
    };
    data_.animations.back().slots.push_back(
        {slot, timeline<Tint>(lines, "color", colorOf),
         timeline<const Data::Attachment*>(lines, "attachment", picture)});
  }

  // Also stretches the animation being read to the timeline's last key.
  template <class Value, class ValueOf>
  Timeline<Value> timeline(const Json& lines, const char* name, ValueOf valueOf) {
    Timeline<Value> line;
    float& duration = data_.animations.back().duration;
    for (const Json& key : elements(member(lines, name))) {
      const float time = number(member(key, "time"), 0);
      // Timeline::at() searches by halves and needs the keys sorted. Equal times are allowed: the
      // later key wins, and the two are never divided by their zero distance.
      if (!line.keys.empty() && time < line.keys.back().time) throw Malformed("keys run backwards");
      line.keys.push_back({time, valueOf(key), curveOf(key)});
      duration = std::max(duration, time);
    }
    return line;
  }

  Data& data_;
  const Atlas& atlas_;
  float scale_;
  std::set<std::string> skipped_;
};

// Skeletons that are alive share their data, so that a game spawning the same animal again and
// again parses its files once. What was read is compared, so an edited file is read anew.
class Shared {
 public:
  // All that the result depends on, file contents included. Comparison goes in the order of the
  // fields, so the long texts are compared only when paths and scale agree.
  struct Sources {
    std::string jsonPath;
    std::string atlasPath;
    float scale = 1;
    std::string json;
    std::string atlas;
    bool operator==(const Sources&) const = default;
  };

  // Null both when nothing matches and when the last user of the matching data is gone.
  std::shared_ptr<const SkeletonData> find(const Sources& sources) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(entries_, sources, &Entry::sources);
    return found == entries_.end() ? nullptr : found->data.lock();
  }

  void keep(Sources sources, const std::shared_ptr<const SkeletonData>& data) {
    const std::lock_guard lock(mutex_);
    // Drops dead entries and the one this data supersedes. Skeletons that use the superseded data
    // still own it and are not disturbed.
    std::erase_if(entries_, [&](const Entry& entry) {
      return entry.data.expired() ||
             (entry.sources.jsonPath == sources.jsonPath &&
              entry.sources.atlasPath == sources.atlasPath && entry.sources.scale == sources.scale);
    });
    entries_.push_back({std::move(sources), data});
  }

 private:
  struct Entry {
    Sources sources;
    // Weak, so that the list does not keep data alive that no skeleton uses.
    std::weak_ptr<const SkeletonData> data;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

Shared& shared() {
  static Shared instance;
  return instance;
}

std::shared_ptr<const SkeletonData> parse(const Shared::Sources& sources) {
  try {
    // Parsing in place writes into its buffer, so it gets a copy; the sources must stay intact for
    // later comparison. The document's strings point into this copy, which is declared first so
    // that it outlives them.
    std::string json = sources.json;
    rapidjson::Document document;
    // The iterative parser keeps its stack on the heap, so deep nesting in the file cannot exhaust
    // the call stack.
    if (document.ParseInsitu<rapidjson::kParseIterativeFlag>(json.data()).HasParseError()) {
      throw Malformed("it is missing or no JSON");
    }
    const std::optional<Atlas> atlas = readAtlas(sources.atlasPath);
    // readAtlas() has already logged the reason.
    if (!atlas) return nullptr;

    auto data = std::make_shared<SkeletonData>();
    data->path = sources.jsonPath;
    Reader(*data, *atlas, sources.scale).read(document);
    return data;
  } catch (const Malformed& fault) {
    logOnce("Cannot read the skeleton ", sources.jsonPath, ": ", fault.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::read(const std::string& jsonPath,
                                                       const std::string& atlasPath, float scale) {
  Shared::Sources sources{.jsonPath = jsonPath,
                          .atlasPath = atlasPath,
                          .scale = scale,
                          .json = files().read(jsonPath).value_or(""),
                          .atlas = files().read(atlasPath).value_or("")};
  // Both files are read on every call, since their contents decide whether the shared data still
  // fits.
  if (auto data = shared().find(sources)) return data;
  auto data = parse(sources);
  // A failure is not kept, so the next call tries again.
  if (data) shared().keep(std::move(sources), data);
  return data;
}

}  // namespace engine
