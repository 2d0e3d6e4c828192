/*
 * Finds images by short name and builds sprites, buttons and labels from them. A name becomes
 * either a path in the asset tree or a lookup among the loaded pack frames, depending on `isFile`
 * and the static `mode`; packs therefore have to be loaded before their frames are asked for.
 * Buttons are put together from three sprites, which initButton then tints, shrinks and places. A
 * file found missing on the checked paths is logged and clears a saved flag, so that the tree is
 * extracted again.
 */
#include "runtime/RuvoRes.h"

#include <array>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Texture.h"
#include "engine/scene/Particles.h"
#include "engine/scene/View.h"
#include "runtime/GlobalVar.h"

namespace kobumi {
namespace {

// Used both to shrink the image and, in getButtonPosition, to work out the margin this leaves; the
// two have to agree.
constexpr float kPressedScale = 0.9f;
constexpr Rgb kPressedGrey{166, 166, 166};

std::string inResolutionFolder(std::string_view name) {
  if (!RuvoRes::USING_DOUBLE_RESOURCES) return concat(RuvoRes::respath, name);
  return concat(RuvoRes::respath, RuvoRes::usesLowResolution() ? "sd_res/" : "hd_res/", name);
}

// With double resources on a stronger device, "menu" gives "hd_res/tpack/menu" under respath; the
// callers add the extension.
std::string packBase(std::string_view name) { return inResolutionFolder(concat("tpack/", name)); }

void markForExtraction() { store().setBool(kAssetLoadedKey, false); }

// "HILANG" is "missing".
void reportMissing(const std::string& path) {
  log("HILANG ", path);
  markForExtraction();
}

// Nothing when the name is not that of a file.
std::optional<std::string> imagePath(std::string_view name, bool isFile) {
  // `isFile` wins over the mode, so a file can be named even while packs are in use.
  if (isFile) return inResolutionFolder(name);
  if (RuvoRes::mode == RuvoRes::LooseFiles) return inResolutionFolder(concat("gfx/", name));
  return std::nullopt;
}

FramePtr packedFrame(std::string_view name) {
  // In the other modes the answer is null, even if a frame of that name is still loaded.
  return RuvoRes::mode == RuvoRes::Packs ? frames().find(name) : nullptr;
}

// Does not test whether the file exists, so unlike checkedFrameOf it neither logs a missing one
// nor marks the tree.
FramePtr frameOf(std::string_view name, bool isFile) {
  const std::optional<std::string> path = imagePath(name, isFile);
  return path ? SpriteFrame::fromFile(*path) : packedFrame(name);
}

FramePtr checkedFrameOf(std::string_view name, bool isFile) {
  const std::optional<std::string> path = imagePath(name, isFile);
  // A frame missing from the packs is not reported here; loadTexturePack reports the pack as a
  // whole.
  if (!path) return packedFrame(name);
  if (files().exists(*path)) return SpriteFrame::fromFile(*path);
  reportMissing(*path);
  return nullptr;
}

Button::Images plainImages(std::string_view normal, std::string_view pressed,
                           std::string_view disabled, bool isFile) {
  // Looked up once and shared by the names equal to it, so a missing file is reported once and not
  // three times.
  const FramePtr first = checkedFrameOf(normal, isFile);
  const auto image = [&](std::string_view name) {
    // Each state gets a sprite of its own, even without a frame. initButton relies on both: it
    // dereferences the sprites unchecked, and tinting one must not change the others.
    return std::make_shared<Sprite>(name == normal ? first : checkedFrameOf(name, isFile));
  };
  return {image(normal), image(pressed), image(disabled)};
}

}  // namespace

void RuvoRes::reset() {
  RuvoArchive::reset();
  mode = Packs;
  USING_DOUBLE_RESOURCES = true;
  // Empties the pool only; data that someone else still holds live on.
  unloadAllSkeletonData();
}

bool RuvoRes::usesLowResolution() { return GlobalVar::isLowEndDevice() && USING_DOUBLE_RESOURCES; }

std::shared_ptr<Sprite> RuvoRes::createSprite(std::string_view name, bool isFile) {
  const FramePtr frame = checkedFrameOf(name, isFile);
  return frame ? std::make_shared<Sprite>(frame) : nullptr;
}

void RuvoRes::initSprite(Sprite& sprite, std::string_view name, bool isFile) {
  // Without a frame the sprite keeps the one it has.
  if (const FramePtr frame = frameOf(name, isFile)) sprite.setFrame(frame);
}

// Cuts a part out of an image. `rect` counts from the image's own corner and is scaled to texels:
// at content scale 2, a rect at (10, 5) of size 20 by 20 in a frame that starts at (100, 200)
// gives 40 by 40 texels at (120, 210). The result is not held to the frame's bounds. Loose files
// are taken straight from respath, without a resolution folder or "gfx/".
FramePtr RuvoRes::getSpriteFrameWithAdditionalRect(std::string_view name, const Rect& rect) {
  const FramePtr whole =
      mode == LooseFiles ? SpriteFrame::fromFile(concat(respath, name)) : packedFrame(name);
  if (!whole) return nullptr;
  const float scale = view().contentScale();
  return SpriteFrame::of(
      whole->name, whole->texture,
      Rect::at(whole->texels.origin() + rect.origin() * scale, rect.size() * scale));
}

void RuvoRes::setParticleTexture(Particles& particles, std::string_view name, bool isFile) {
  if (const FramePtr frame = frameOf(name, isFile)) particles.setFrame(frame);
}

void RuvoRes::loadTexturePack(std::string_view name) {
  if (mode != Packs) return;
  const std::string base = packBase(name);
  const std::string list = base + ".plist";
  if (files().exists(list)) frames().addFrames(list, base + ".png");
  // A pack that is there but cannot be read needs extracting again just as much.
  if (!frames().isLoaded(list)) reportMissing(base);
}

void RuvoRes::unloadTexturePack(std::string_view name) {
  // The frames are removed under the list path they were added by, so the resolution choice has to
  // be the same as at loading.
  if (mode == Packs) frames().removeFrames(packBase(name) + ".plist");
}

void RuvoRes::reportUnreadable(const std::string& path) {
  // The splash's own pictures and those of the catalogue lie elsewhere.
  if (!respath.empty() && path.starts_with(respath)) markForExtraction();
}

std::shared_ptr<Button> RuvoRes::createButton(std::string_view name, Callback callback, int anchor,
                                              bool isFile) {
  return createButton(name, name, std::move(callback), anchor, isFile, false);
}

std::shared_ptr<Button> RuvoRes::createButton(std::string_view name, int anchor, bool isFile) {
  return createButton(name, Callback(), anchor, isFile);
}

std::shared_ptr<Button> RuvoRes::createButton(std::string_view name, std::string_view disabledName,
                                              Callback callback, int anchor, bool isFile,
                                              bool greyNormal) {
  // Starts with no images; initButton supplies them before the button is returned.
  auto button = std::make_shared<Button>(Button::Images{});
  initButton(*button, name, disabledName, std::move(callback), anchor, isFile, greyNormal);
  return button;
}

std::shared_ptr<Button> RuvoRes::createButton(std::string_view name, std::string_view pressedName,
                                              std::string_view disabledName, Callback callback,
                                              int /*anchor*/, bool isFile) {
  // The images stay as they are, with no tint or shrinking, so the anchor has nothing to place.
  return std::make_shared<Button>(plainImages(name, pressedName, disabledName, isFile),
                                  std::move(callback));
}

void RuvoRes::initButton(Button& button, std::string_view name, Callback callback, int anchor,
                         bool isFile) {
  initButton(button, name, name, std::move(callback), anchor, isFile, false);
  // Has to come after the long form, which has just tinted the disabled image grey.
  button.images().disabled->setColor(kWhite);
}

void RuvoRes::initButton(Button& button, std::string_view name, std::string_view disabledName,
                         Callback callback, int anchor, bool isFile, bool greyNormal) {
  const Button::Images images = plainImages(name, name, disabledName, isFile);
  // The one image that is drawn smaller: the pressed one, or with `greyNormal` the one at rest. In
  // that second case the pressed and disabled images stay plain.
  Sprite& sunken = greyNormal ? *images.normal : *images.pressed;
  sunken.setColor(kPressedGrey);
  sunken.setScale(kPressedScale);
  sunken.setPosition(getButtonPosition(sunken, anchor));
  if (!greyNormal) images.disabled->setColor(kPressedGrey);
  button.setImages(images);
  button.setCallback(std::move(callback));
}

// Gives the offset that keeps the anchor point still while the image shrinks: the margin left by
// the scale, times the anchor's share of it. A 200 by 100 image leaves 20 by 10, so Centre moves
// it by (10, 5), TopRight by (20, 10) and BottomLeft not at all.
Vec2 RuvoRes::getButtonPosition(const Sprite& image, int anchor) {
  // In the order of ButtonAnchor.
  constexpr std::array<Vec2, TopLeft + 1> kFixedPoints{
      {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {0, 1}}};
  const Vec2 size = image.contentSize().corner();
  // An anchor outside the enum counts as TopLeft, so the index stays within the table.
  return (size - size * kPressedScale) *
         kFixedPoints[anchor >= 0 && anchor < TopLeft ? anchor : TopLeft];
}

std::shared_ptr<Label> RuvoRes::createLabelTTF(std::string_view text, std::string_view font,
                                               float size, Size box, HAlign horizontal,
                                               VAlign vertical) {
  return std::make_shared<Label>(std::string(text),
                                 TextStyle{concat(respath, font), size, box, horizontal, vertical});
}

std::shared_ptr<Label> RuvoRes::createLabelTTF(TextStyle style, std::string_view text,
                                               HAlign horizontal, int maxLineWidth) {
  // The style was passed by value, so the caller's font name stays relative and can be used again.
  // The box keeps its height; its width alone is replaced.
  style.font = respath + style.font;
  style.horizontal = horizontal;
  style.box.width = static_cast<float>(maxLineWidth);
  return std::make_shared<Label>(std::string(text), std::move(style));
}

std::shared_ptr<Label> RuvoRes::createLabelSystemFont(std::string_view text, std::string_view font,
                                                      float size, Size box, HAlign horizontal,
                                                      VAlign vertical) {
  // The engine knows fonts only by their files.
  return createLabelTTF(text, font, size, box, horizontal, vertical);
}

}  // namespace kobumi
