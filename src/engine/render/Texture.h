// A picture that can be drawn. It knows its size and how to come by its pixels; the window fetches
// them when it first draws the texture, and again if it had to let them go.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Full, half and quarter size: a picture shown small is drawn from a smaller copy, or it would
  // shimmer.
  static constexpr int kLevels = 3;

  using Source = std::function<std::optional<Image>()>;
  // Hands over every band; false when it cannot. It may start again from the top.
  using BandSource = std::function<bool(const BandSink&)>;

  Texture(Size pixelSize, Source source, int levels);
  // The second source, if any, touches nothing but its own file, and so may run on any thread;
  // it may fail where the first would not.
  Texture(Size pixelSize, BandSource source, int levels, BandSource onAnyThread = {});
  // For pictures made at the size at which they are shown.
  static std::shared_ptr<Texture> of(Image image);

  // Never the same for two textures, even where one takes the other's memory.
  std::uint64_t serial() const { return serial_; }
  Size pixelSize() const { return pixelSize_; }
  int levels() const { return levels_; }
  bool read(const BandSink& sink) const { return source_(sink); }
  bool readsOnAnyThread() const { return onAnyThread_ != nullptr; }
  bool readOnAnyThread(const BandSink& sink) const { return onAnyThread_(sink); }

 private:
  Size pixelSize_;
  BandSource source_;
  int levels_;
  BandSource onAnyThread_;
  std::uint64_t serial_;
};

// Shares the textures of picture files. A file that is missing or no picture is logged and gives
// null.
class TextureCache {
 public:
  using UnreadableListener = std::function<void(const std::string& path)>;

  // Decodes the file at once, so the result is known to be good.
  std::shared_ptr<Texture> load(const std::string& path);
  // For large sheets: reads only a plain PNG's header, and leaves decoding until it is drawn.
  std::shared_ptr<Texture> loadLazily(const std::string& path);
  // The next load reads the file afresh.
  void forget(const std::string& path);

  // Told, on the rendering thread, of each time that a file's pixels cannot be had: when it is
  // loaded, or when a lazily loaded one is first drawn.
  void setUnreadableListener(UnreadableListener listener) { onUnreadable_ = std::move(listener); }
  void reportUnreadable(const std::string& path) const;

 private:
  std::shared_ptr<Texture> obtain(const std::string& path, bool lazily);

  std::map<std::string, std::shared_ptr<Texture>> textures_;
  UnreadableListener onUnreadable_;
};

// The running engine's.
TextureCache& textures();

}  // namespace engine
