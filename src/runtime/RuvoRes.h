// Turns the short names that screens use into sprites, buttons, labels and skeletons. An image
// name is a frame of a loaded texture pack, or with `isFile` a file in the resolution's folder of
// the asset tree. A missing file marks the tree for extraction at the next start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/RuvoArchive.h"
#include "runtime/Vocabulary.h"

namespace kobumi {

// As an atlas name, "the same as the JSON": the atlas is named like its skeleton.
inline constexpr std::string_view kSameAsJson = "samadenganjson";

class RuvoRes : public RuvoArchive {
 public:
  // The values of `mode`. With any other, only files are made.
  enum Mode : int { LooseFiles, Packs };

  // The point of a button toward which its pressed image shrinks.
  enum ButtonAnchor : int {
    Centre,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
    TopLeft
  };

  struct preloadedSkeletonData {
    std::string name;
    std::shared_ptr<const SkeletonData> data;
  };

  // Restores the values at load.
  static void reset();

  // Whether pictures come at half size, as on a low-end device.
  static bool usesLowResolution();

  // Null when the image cannot be made.
  static std::shared_ptr<Sprite> createSprite(std::string_view name, bool isFile);
  static void initSprite(Sprite& sprite, std::string_view name, bool isFile);
  static FramePtr getSpriteFrameWithAdditionalRect(std::string_view name, const Rect& rect);
  static void setParticleTexture(Particles& particles, std::string_view name, bool isFile);

  static void loadTexturePack(std::string_view name);
  static void unloadTexturePack(std::string_view name);
  // A picture of the tree whose pixels cannot be decoded needs extracting as much as a missing one.
  static void reportUnreadable(const std::string& path);

  // A button of one image: grey and smaller while pressed, grey while disabled.
  static std::shared_ptr<Button> createButton(std::string_view name, Callback callback, int anchor,
                                              bool isFile);
  static std::shared_ptr<Button> createButton(std::string_view name, int anchor, bool isFile);
  // With `greyNormal` it is the other way round: grey and smaller at rest.
  static std::shared_ptr<Button> createButton(std::string_view name, std::string_view disabledName,
                                              Callback callback, int anchor, bool isFile,
                                              bool greyNormal);
  // Three plain images.
  static std::shared_ptr<Button> createButton(std::string_view name, std::string_view pressedName,
                                              std::string_view disabledName, Callback callback,
                                              int anchor, bool isFile);
  // The short form leaves the disabled image plain.
  static void initButton(Button& button, std::string_view name, Callback callback, int anchor,
                         bool isFile);
  static void initButton(Button& button, std::string_view name, std::string_view disabledName,
                         Callback callback, int anchor, bool isFile, bool greyNormal);
  static Vec2 getButtonPosition(const Sprite& image, int anchor);

  static std::shared_ptr<Label> createLabelTTF(std::string_view text, std::string_view font,
                                               float size, Size box, HAlign horizontal,
                                               VAlign vertical);
  static std::shared_ptr<Label> createLabelTTF(TextStyle style, std::string_view text,
                                               HAlign horizontal, int maxLineWidth);
  static std::shared_ptr<Label> createLabelSystemFont(std::string_view text, std::string_view font,
                                                      float size, Size box, HAlign horizontal,
                                                      VAlign vertical);

  // A skeleton that cannot be read shows nothing. Preloaded data keep the scale they were read at.
  static std::shared_ptr<Skeleton> createSkeletonByDataName(std::string_view name, float scale,
                                                            std::string_view atlas);
  static void initSkeletonByDataName(Skeleton& skeleton, std::string_view name, float scale,
                                     std::string_view atlas);
  static std::shared_ptr<const SkeletonData> preloadSkeletonData(std::string_view name,
                                                                 std::string_view atlas,
                                                                 float scale);
  static std::shared_ptr<const SkeletonData> preloadSkeletonData(std::string_view name,
                                                                 float scale);
  static std::shared_ptr<const SkeletonData> getPreloadedSkeletonDataByName(std::string_view name);
  static void unloadSkeletonData(const std::shared_ptr<const SkeletonData>& data);
  static void unloadSkeletonDataByName(std::string_view name);
  static void unloadAllSkeletonData() { preloadPool.clear(); }
  static std::string _setSpineDirIfNotExist(std::string_view name);
  static std::string _removeSpExtensionIfExist(std::string_view name);

  static inline int mode = Packs;
  static inline bool USING_DOUBLE_RESOURCES = true;
  static inline std::vector<preloadedSkeletonData> preloadPool;
};

}  // namespace kobumi
