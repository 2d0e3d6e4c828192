// The textures that are on the graphics card. One is uploaded when it is first drawn, and those
// that a frame does not draw stay only as long as all of them together fit a budget.
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <span>

#include "engine/Handle.h"
#include "engine/TaskQueue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Opacity.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureStore {
 public:
  static constexpr std::size_t kBudget = std::size_t{64} << 20;
  // Plain pictures up to this size are decoded on the readers' threads.
  static constexpr int kReadAsidePixels = 1 << 20;

  TextureStore(SDL_Renderer* renderer, SDL_BlendMode blend) : renderer_(renderer), blend_(blend) {}

  // Makes room for what a frame draws, and then uploads what is missing of it. A texture that the
  // frame holds without drawing it is uploaded and kept too, so that it is ready when it fades in.
  void prepare(std::span<const DrawList::Batch> batches,
               std::span<const DrawList::Paint> held = {});
  // For a batch that was prepared. Null when the texture's pixels cannot be had.
  SDL_Texture* find(const DrawList::Batch& batch) const;
  // Of the texture of a batch that was prepared: none where its pixels cannot be had.
  const OpaqueTexels& opaqueTexels(const DrawList::Batch& batch) const;

 private:
  struct Resident {
    std::weak_ptr<const Texture> owner;
    // Levels that are larger than any that was drawn are left out.
    int firstLevel = 0;
    bool uploaded = false;
    std::uint64_t lastFrame = 0;
    std::size_t bytes = 0;
    std::array<Handle<SDL_Texture, SDL_DestroyTexture>, Texture::kLevels> levels;
    OpaqueTexels opaque;
  };

  void want(const DrawList::Paint& paint);
  void keepToBudget();
  void uploadMissing();
  void upload(const Texture& texture, Resident& resident) const;
  void upload(const Band& band, Handle<SDL_Texture, SDL_DestroyTexture>& copy) const;

  SDL_Renderer* renderer_;
  SDL_BlendMode blend_;
  std::map<const Texture*, Resident> residents_;
  std::uint64_t frame_ = 0;
  // Threads that last, so that the memory that they decode in is used again.
  std::array<TaskQueue, 2> readers_;
};

}  // namespace engine
