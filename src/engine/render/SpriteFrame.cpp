/*
 * Reads frame lists, which are XML property lists, into named frames and serves them by name. A
 * list is parsed completely before the cache changes, so an unreadable entry rejects the whole
 * list and leaves the cache as it was. Frames of one list share one lazily loaded texture. One map
 * finds frames by name, and the other remembers which frames each list brought, so that they can
 * be removed together. Sizes are turned from pixels into points while reading, but texture
 * rectangles stay in pixels.
 */
#include "engine/render/SpriteFrame.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

// A property list's dictionary alternates <key> elements with their values.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
  for (const pugi::xml_node entry : dictionary.children("key")) {
    if (entry.text().get() == key) return entry.next_sibling();
  }
  // A missing key gives a null node, whose text pugixml reads as empty. numbersOf then returns no
  // numbers, and the count check in readFrame rejects the entry.
  return {};
}

// The whole numbers of a text such as "{{2,4},{60,30}}".
std::vector<float> numbersOf(pugi::xml_node value) {
  const std::string_view text = value.text().get();
  std::vector<float> numbers;
  // Braces, commas and spaces are all mere separators, so the nesting is lost: "{{2,4},{60,30}}"
  // gives 2, 4, 60, 30.
  for (std::size_t at = 0; (at = text.find_first_not_of("{}, ", at)) != std::string_view::npos;) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    // A fraction fails too: "1.5" yields 1, then parsing stops at the dot and the whole result is
    // dropped.
    if (error != std::errc()) return {};
    numbers.push_back(static_cast<float>(number));
    at = static_cast<std::size_t>(end - text.data());
  }
  return numbers;
}

std::optional<SpriteFrame> readFrame(pugi::xml_node key) {
  const pugi::xml_node entry = key.next_sibling();
  const std::vector<float> texels = numbersOf(valueOf(entry, "frame"));
  const std::vector<float> kept = numbersOf(valueOf(entry, "sourceColorRect"));
  const std::vector<float> whole = numbersOf(valueOf(entry, "sourceSize"));
  if (texels.size() != 4 || kept.size() != 4 || whole.size() != 2) return std::nullopt;

  const float scale = view().contentScale();
  // Turns the distance from the top into one from the bottom: with a whole height of 40, a kept
  // part 30 high and 4 from the top starts at 40 - 4 - 30 = 6.
  const Vec2 keptOrigin{kept[0], whole[1] - kept[1] - kept[3]};
  // The texture stays null here; addFrames fills it in.
  return SpriteFrame{.name = key.text().get(),
                     .texels = {texels[0], texels[1], texels[2], texels[3]},
                     .size = Size{whole[0], whole[1]} / scale,
                     .shown = Rect::at(keptOrigin / scale, Size{kept[2], kept[3]} / scale)};
}

std::optional<std::vector<SpriteFrame>> readList(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(files().fullPath(path).c_str())) return std::nullopt;
  const pugi::xml_node entries = valueOf(document.child("plist").child("dict"), "frames");
  if (!entries) return std::nullopt;

  std::vector<SpriteFrame> list;
  for (const pugi::xml_node key : entries.children("key")) {
    std::optional<SpriteFrame> frame = readFrame(key);
    if (!frame) return std::nullopt;
    list.push_back(std::move(*frame));
  }
  return list;
}

}  // namespace

FramePtr SpriteFrame::of(std::string name, std::shared_ptr<Texture> texture, const Rect& texels) {
  const Size size = texels.size() / view().contentScale();
  return std::make_shared<SpriteFrame>(
      SpriteFrame{std::move(name), std::move(texture), texels, size, Rect::at({}, size)});
}

FramePtr SpriteFrame::fromFile(const std::string& path) {
  const std::shared_ptr<Texture> texture = textures().load(path);
  return texture ? of(path, texture, Rect::at({}, texture->pixelSize())) : nullptr;
}

void FrameCache::addFrames(const std::string& listPath, const std::string& texturePath) {
  if (isLoaded(listPath)) return;
  std::optional<std::vector<SpriteFrame>> list = readList(listPath);
  if (!list) {
    logOnce("Cannot read the frame list ", listPath);
    return;
  }
  const std::shared_ptr<Texture> texture = textures().loadLazily(texturePath);
  // Returning before lists_ is touched leaves the list unloaded, so a later call can try again.
  if (!texture) return;

  for (SpriteFrame& frame : *list) {
    frame.texture = texture;
    // A name that is already present now means the new frame; whoever holds the old pointer keeps
    // the old frame.
    frames_[frame.name] = std::make_shared<SpriteFrame>(frame);
  }
  lists_[listPath] = std::move(*list);
}

void FrameCache::removeFrames(const std::string& listPath) {
  // For an unknown path the lookup makes an empty entry, which the next line erases again.
  for (const SpriteFrame& frame : lists_[listPath]) frames_.erase(frame.name);
  lists_.erase(listPath);
}

FramePtr FrameCache::find(std::string_view name) const {
  if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
  logOnce("Cannot find the frame ", name);
  return nullptr;
}

}  // namespace engine
