#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::size_t bytesFrom(int firstLevel, const Texture& texture) {
  const Size size = texture.pixelSize();
  const auto whole = static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
  std::size_t bytes = 0;
  for (int level = firstLevel; level < texture.levels(); ++level) bytes += whole >> (2 * level);
  return bytes;
}

using Reader = bool (Texture::*)(const BandSink& sink) const;

// Hands on every band of every level from the first on, halving each band as it comes.
bool readLevels(const Texture& texture, Reader reader, int firstLevel,
                const std::function<void(int level, const Band& band)>& use) {
  return (texture.*reader)([&](Band band) {
    Image smaller;
    for (int level = 0; level < texture.levels(); ++level) {
      if (level > 0) {
        smaller = band.pixels->halved();
        band = {&smaller, band.top / 2, (band.pictureHeight + 1) / 2};
      }
      if (level >= firstLevel) use(level, band);
    }
  });
}

// A band read away from the rendering thread, kept until it can be uploaded.
struct KeptBand {
  int level;
  Image pixels;
  int top;
  int pictureHeight;
};

std::optional<std::vector<KeptBand>> readAside(const Texture& texture, int firstLevel) {
  std::vector<KeptBand> bands;
  const bool complete = readLevels(
      texture, &Texture::readOnAnyThread, firstLevel, [&bands](int level, const Band& band) {
        bands.push_back({level, *band.pixels, band.top, band.pictureHeight});
      });
  return complete ? std::optional(std::move(bands)) : std::nullopt;
}

}  // namespace

void TextureStore::prepare(std::span<const DrawList::Batch> batches) {
  ++frame_;
  std::erase_if(residents_, [](const auto& entry) { return entry.second.owner.expired(); });
  for (const DrawList::Batch& batch : batches) {
    if (batch.texture == nullptr) continue;
    Resident& resident = residents_[batch.texture];
    if (resident.owner.expired() || batch.level < resident.firstLevel) {
      resident = {.owner = batch.texture->weak_from_this(),
                  .firstLevel = batch.level,
                  .bytes = bytesFrom(batch.level, *batch.texture)};
    }
    resident.lastFrame = frame_;
  }

  keepToBudget();
  // Plain pictures of a moderate size are decoded side by side on worker threads while the rest
  // are read here; a large sheet is read band by band, so that it is never held whole twice.
  struct Aside {
    const Texture* texture;
    Resident* resident;
    std::future<std::optional<std::vector<KeptBand>>> bands;
  };
  std::vector<Aside> aside;
  for (auto& [texture, resident] : residents_) {
    if (std::exchange(resident.uploaded, true)) continue;
    const Size size = texture->pixelSize();
    if (texture->readsOnAnyThread() && size.width * size.height <= kReadAsidePixels) {
      aside.push_back(
          {texture, &resident,
           std::async(std::launch::async, readAside, std::cref(*texture), resident.firstLevel)});
    } else {
      upload(*texture, resident);
    }
  }
  for (auto& [texture, resident, bands] : aside) {
    const std::optional<std::vector<KeptBand>> read = bands.get();
    // The picture may yet be of a kind that only the rendering thread can read.
    if (!read) {
      upload(*texture, *resident);
      continue;
    }
    for (const KeptBand& band : *read) {
      upload({&band.pixels, band.top, band.pictureHeight}, resident->levels.at(band.level));
    }
  }
}

SDL_Texture* TextureStore::find(const DrawList::Batch& batch) const {
  return residents_.at(batch.texture).levels.at(batch.level).get();
}

void TextureStore::keepToBudget() {
  std::size_t bytes = 0;
  for (const auto& [texture, resident] : residents_) bytes += resident.bytes;
  while (bytes > kBudget) {
    const auto oldest = std::ranges::min_element(
        residents_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame_) return;
    bytes -= oldest->second.bytes;
    residents_.erase(oldest);
  }
}

void TextureStore::upload(const Texture& texture, Resident& resident) const {
  const bool complete =
      readLevels(texture, &Texture::read, resident.firstLevel,
                 [&](int level, const Band& band) { upload(band, resident.levels.at(level)); });
  // There is no point in trying again, at any level.
  if (!complete) resident = {.owner = resident.owner, .uploaded = true, .lastFrame = frame_};
}

void TextureStore::upload(const Band& band, Handle<SDL_Texture, SDL_DestroyTexture>& copy) const {
  const SDL_Rect place{0, band.top, band.pixels->width(), band.pixels->height()};
  if (band.top == 0) {
    copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 place.w, band.pictureHeight));
    SDL_SetTextureBlendMode(copy.get(), blend_);
  }
  SDL_UpdateTexture(copy.get(), &place, band.pixels->data(), place.w * int{sizeof(Pixel)});
}

}  // namespace engine
