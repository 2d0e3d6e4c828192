#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <deque>
#include <functional>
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

// Hands on every band of every level from the first on, halving each band as it comes, and finds
// which of its texels are opaque.
bool readLevels(const Texture& texture, Reader reader, int firstLevel, OpaqueTexels& opaque,
                const std::function<void(int level, const Band& band)>& use) {
  const Size size = texture.pixelSize();
  opaque = OpaqueTexels(static_cast<int>(size.width), static_cast<int>(size.height));
  const bool complete = (texture.*reader)([&](Band band) {
    opaque.add(band);
    Image smaller;
    for (int level = 0; level < texture.levels(); ++level) {
      if (level > 0) {
        smaller = band.pixels->halved();
        band = {&smaller, band.top / 2, (band.pictureHeight + 1) / 2};
      }
      if (level >= firstLevel) use(level, band);
    }
  });
  if (!complete) opaque = {};
  return complete;
}

// The levels of a picture from the first on, to be filled on a reader's thread.
std::vector<Image> levelsOf(const Texture& texture, int firstLevel) {
  std::vector<Image> levels;
  auto width = static_cast<int>(texture.pixelSize().width);
  auto height = static_cast<int>(texture.pixelSize().height);
  for (int level = 0; level < texture.levels(); ++level) {
    if (level > 0) {
      width = (width + 1) / 2;
      height = (height + 1) / 2;
    }
    if (level >= firstLevel) levels.emplace_back(width, height);
  }
  return levels;
}

// False also when a band does not fit, as when the file has changed since it was measured.
bool readInto(const Texture& texture, int firstLevel, std::vector<Image>& levels,
              OpaqueTexels& opaque) {
  bool fits = true;
  const bool complete = readLevels(
      texture, &Texture::readOnAnyThread, firstLevel, opaque, [&](int level, const Band& band) {
        Image& whole = levels.at(level - firstLevel);
        const int rows = std::min(band.pixels->height(), whole.height() - band.top);
        if (band.pixels->width() != whole.width() || band.pictureHeight != whole.height() ||
            band.top < 0 || rows < 0) {
          fits = false;
          return;
        }
        std::copy_n(band.pixels->data(), std::ptrdiff_t{rows} * whole.width(),
                    whole.data() + std::ptrdiff_t{band.top} * whole.width());
      });
  return complete && fits;
}

}  // namespace

void TextureStore::prepare(std::span<const DrawList::Batch> batches,
                           std::span<const DrawList::Paint> held) {
  ++frame_;
  std::erase_if(residents_, [](const auto& entry) { return entry.second.owner.expired(); });
  for (const DrawList::Batch& batch : batches) want(batch);
  for (const DrawList::Paint& paint : held) want(paint);

  keepToBudget();
  uploadMissing();
}

void TextureStore::want(const DrawList::Paint& paint) {
  if (paint.texture == nullptr) return;
  Resident& resident = residents_[paint.texture];
  if (resident.owner.expired() || paint.level < resident.firstLevel) {
    resident = {.owner = paint.texture->weak_from_this(),
                .firstLevel = paint.level,
                .bytes = bytesFrom(paint.level, *paint.texture)};
  }
  resident.lastFrame = frame_;
}

void TextureStore::uploadMissing() {
  // Plain pictures of a moderate size are decoded on the readers' threads while the rest are read
  // here; a large sheet is read band by band, so that it is never held whole twice.
  struct Aside {
    const Texture* texture;
    Resident* resident;
    std::vector<Image> levels;
    OpaqueTexels opaque;
    bool complete = false;
  };
  std::deque<Aside> aside;
  for (auto& [texture, resident] : residents_) {
    if (std::exchange(resident.uploaded, true)) continue;
    const Size size = texture->pixelSize();
    if (texture->readsOnAnyThread() && size.width * size.height <= kReadAsidePixels) {
      Aside& entry =
          aside.emplace_back(texture, &resident, levelsOf(*texture, resident.firstLevel));
      readers_.at(aside.size() % readers_.size()).add([&entry] {
        entry.complete =
            readInto(*entry.texture, entry.resident->firstLevel, entry.levels, entry.opaque);
      });
    } else {
      upload(*texture, resident);
    }
  }
  for (const TaskQueue& reader : readers_) reader.finish();
  for (Aside& entry : aside) {
    // The picture may yet be of a kind that only the rendering thread can read.
    if (!entry.complete) {
      upload(*entry.texture, *entry.resident);
      continue;
    }
    entry.resident->opaque = std::move(entry.opaque);
    int level = entry.resident->firstLevel;
    for (const Image& whole : entry.levels) {
      upload(Band::whole(whole), entry.resident->levels.at(level++));
    }
  }
}

SDL_Texture* TextureStore::find(const DrawList::Batch& batch) const {
  return residents_.at(batch.texture).levels.at(batch.level).get();
}

const OpaqueTexels& TextureStore::opaqueTexels(const DrawList::Batch& batch) const {
  return residents_.at(batch.texture).opaque;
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
      readLevels(texture, &Texture::read, resident.firstLevel, resident.opaque,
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
