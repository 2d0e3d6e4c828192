/*
 * SVG text is parsed by librsvg, drawn by cairo onto a surface, and copied into an `Image` with
 * straight alpha. The size is the drawing's own width and height times the scale, rounded to whole
 * pixels and checked before the surface is made. The libraries' objects are held by owners that
 * release them also when an error is thrown.
 */
#include "assets/Render.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/BuildError.h"

namespace kobumi::assets {
namespace {

template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;

// Takes over the error. The exception is made from the message before `owned` frees it.
[[noreturn]] void fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw BuildError(error->message);
}

// Text keeps the same shapes and widths at every scale, whatever the desktop's font settings are.
void turnHintingOff(cairo_t* canvas) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(canvas, options.get());
}

Pixel withStraightAlpha(uint32_t premultiplied) {
  const uint8_t alpha = premultiplied >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) -> uint8_t {
    // Undoes the premultiplication and rounds: with alpha 128, a stored 64 becomes (64 * 255 + 64)
    // / 128 = 128. Alpha 0 has returned above, since it would divide by zero.
    return std::min(255u, ((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

Image imageOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Rows are stepped by the stride, because cairo may pad them.
  for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < image.width(); ++x) {
      image.at(x, y) = withStraightAlpha(reinterpret_cast<const uint32_t*>(row)[x]);
    }
  }
  return image;
}

int pixelsFor(double points, double scale) {
  if (points <= 0 || points * scale > kLongestSide) {
    throw BuildError("width and height must lie between 1 and " + std::to_string(kLongestSide));
  }
  // A tiny side still gets a pixel: 0.3 points at scale 1 round to 0 and become 1.
  return std::max(1, static_cast<int>(std::lround(points * scale)));
}

}  // namespace

Image render(const std::string& svg, double scale, int margin) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!drawing) fail(error);
  RsvgRectangle points{};
  if (rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &points.width, &points.height) ==
      FALSE) {
    throw BuildError("the drawing has no width and height");
  }

  const int width = pixelsFor(points.width, scale);
  const int height = pixelsFor(points.height, scale);
  // The product is taken as a long, so that two large sides do not overflow an int before the
  // check.
  if (long{width} * height > kMostPixels) {
    throw BuildError("a picture holds at most " + std::to_string(kMostPixels) + " pixels");
  }
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * margin, height + 2 * margin));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  turnHintingOff(canvas.get());
  cairo_translate(canvas.get(), margin, margin);
  // The factor comes from the rounded size, so that the drawing fills its pixels: 101 points at
  // scale 0.5 give 51 pixels and a factor of 51 / 101. Translating first keeps the margin in
  // pixels.
  cairo_scale(canvas.get(), width / points.width, height / points.height);
  if (rsvg_handle_render_document(drawing.get(), canvas.get(), &points, &error) == FALSE) {
    fail(error);
  }
  return imageOf(surface.get());
}

}  // namespace kobumi::assets
