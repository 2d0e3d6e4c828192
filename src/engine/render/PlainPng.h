// A short cut through the one kind of PNG file that large sheets are saved as: 8-bit RGBA, neither
// interlaced nor filtered. Such a file is unpacked band by band, so that tens of megabytes pass
// through the processor's cache and never need memory of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

inline constexpr std::size_t kPngHeaderBytes = 29;

// The size of a plain PNG by the start of its file; nothing for any other file.
std::optional<Size> measurePlainPng(std::string_view bytes);

// False, perhaps after some bands, when the file turns out to be damaged or of another kind.
bool decodePlainPng(std::string_view bytes, const BandSink& sink);

}  // namespace engine
