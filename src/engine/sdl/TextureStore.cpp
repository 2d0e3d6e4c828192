#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::size_t bytesFrom(int firstLevel, const Texture& texture) {
  const Size size = texture.pixelSize();
  const auto whole = static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
  std::size_t bytes = 0;
  for (int level = firstLevel; level < texture.levels(); ++level) bytes += whole >> (2 * level);
  return bytes;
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
  for (auto& [texture, resident] : residents_) {
    if (!std::exchange(resident.uploaded, true)) upload(*texture, resident);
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
  const bool complete = texture.read([&](Band band) {
    Image smaller;
    for (int level = 0; level < texture.levels(); ++level) {
      if (level > 0) {
        smaller = band.pixels->halved();
        band = {&smaller, band.top / 2, (band.pictureHeight + 1) / 2};
      }
      if (level >= resident.firstLevel) upload(band, resident.levels.at(level));
    }
  });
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
