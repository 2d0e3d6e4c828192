// The textures that are on the graphics card. One is uploaded when it is first drawn, and those
// that were not drawn in the last frame stay only as long as they fit a budget.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class Texture;

class TextureStore {
 public:
  static constexpr std::size_t kUnusedBudget = std::size_t{48} << 20;

  TextureStore(SDL_Renderer* renderer, SDL_BlendMode blend) : renderer_(renderer), blend_(blend) {}

  // Null when the texture's pixels cannot be had.
  SDL_Texture* use(const Texture& texture, int level);
  void endFrame();

 private:
  struct Resident {
    std::weak_ptr<const Texture> owner;
    std::vector<Handle<SDL_Texture, SDL_DestroyTexture>> levels;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };

  Resident upload(const Texture& texture) const;

  SDL_Renderer* renderer_;
  SDL_BlendMode blend_;
  std::map<const Texture*, Resident> residents_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
