// A home of their own for the textures of a graphics driver that draws in software, which asks for
// them with posix_memalign. The C library serves them badly either way: as fresh mappings, whose
// page faults cost more than decoding the sheet, or from its heap, where small blocks settle
// between them until no gap fits the next one. So the programs that open a window put these three
// functions in front of the library's; all but large aligned blocks pass straight through.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "TextureHeap.h"

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

using kobumi::host::TextureHeap;

constinit TextureHeap textureHeap;

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

[[gnu::visibility("default")]] int posix_memalign(void** result, std::size_t alignment,
                                                  std::size_t bytes) noexcept {
  constexpr std::size_t kPage = 4096;
  if (!std::has_single_bit(alignment) || alignment < sizeof(void*)) return EINVAL;
  void* block =
      bytes >= 2 * TextureHeap::kUnit && alignment <= kPage ? textureHeap.take(bytes) : nullptr;
  if (block == nullptr) block = __libc_memalign(alignment, bytes);
  if (block == nullptr) return ENOMEM;
  *result = block;
  return 0;
}

[[gnu::visibility("default")]] void free(void* block) noexcept {
  textureHeap.holds(block) ? textureHeap.release(block) : __libc_free(block);
}

[[gnu::visibility("default")]] void* realloc(void* block, std::size_t bytes) noexcept {
  if (!textureHeap.holds(block)) return __libc_realloc(block, bytes);
  void* moved = __libc_realloc(nullptr, bytes);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, block, std::min(bytes, textureHeap.bytesOf(block)));
  textureHeap.release(block);
  return moved;
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
