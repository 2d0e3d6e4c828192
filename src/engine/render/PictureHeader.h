// What a picture file says of its size in its first bytes. Every decoder reads this before any
// pixel, so that a small file that declares a huge picture costs no memory: such a picture is
// refused, and so is a file of a kind whose size cannot be known beforehand.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class PictureKind { Png, Jpeg, Gif, Bmp, Webp };

struct PictureHeader {
  PictureKind kind = PictureKind::Png;
  int width = 0;
  int height = 0;

  // Within Image::kMaxSide a side and Image::kMaxPixels in all.
  bool fitsLimits() const;
};

// Nothing for a file of another kind, or one cut short before its size.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// True, after one log line, when the file declares a picture beyond the limits. `name` says in the
// line which file it was.
bool refusesPicture(std::string_view bytes, std::string_view name);

}  // namespace engine
