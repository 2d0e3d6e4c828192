#include "launcher/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

#include "engine/Handle.h"

namespace kobumi::host {

void tuneHeapForTextures() {
  ::mallopt(M_MMAP_MAX, 0);
  ::mallopt(M_TRIM_THRESHOLD, -1);

  // The advice outlives the block, and the room costs nothing until it is used.
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  constexpr std::size_t kRoom = 96 * kHugePage;
  const engine::Handle<void, std::free> room(std::aligned_alloc(kHugePage, kRoom));
  if (room) ::madvise(room.get(), kRoom, MADV_HUGEPAGE);
}

}  // namespace kobumi::host
