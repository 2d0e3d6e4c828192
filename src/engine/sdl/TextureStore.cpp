#include "engine/sdl/TextureStore.h"

#include "engine/render/Texture.h"

namespace engine {

SDL_Texture* TextureStore::use(const Texture& texture, int level) {
  Resident& resident = residents_[&texture];
  if (resident.owner.expired()) resident = upload(texture);
  resident.lastFrame = frame_;
  return level < std::ssize(resident.levels) ? resident.levels[level].get() : nullptr;
}

TextureStore::Resident TextureStore::upload(const Texture& texture) const {
  Resident resident{.owner = texture.weak_from_this()};
  Image image = texture.pixels().value_or(Image());
  for (int level = 0; level < texture.levels() && !image.empty(); ++level) {
    if (level > 0) image = image.halved();
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    resident.levels.emplace_back(copy);
    SDL_UpdateTexture(copy, nullptr, image.data(), image.width() * int{sizeof(Pixel)});
    SDL_SetTextureBlendMode(copy, blend_);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    resident.bytes += sizeof(Pixel) * image.width() * image.height();
  }
  return resident;
}

void TextureStore::endFrame() {
  std::erase_if(residents_, [](const auto& entry) { return entry.second.owner.expired(); });

  std::size_t unused = 0;
  for (const auto& [texture, resident] : residents_) {
    if (resident.lastFrame != frame_) unused += resident.bytes;
  }
  while (unused > kUnusedBudget) {
    const auto oldest = std::ranges::min_element(
        residents_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    unused -= oldest->second.bytes;
    residents_.erase(oldest);
  }
  ++frame_;
}

}  // namespace engine
