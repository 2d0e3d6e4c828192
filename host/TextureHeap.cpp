// A home of their own for the textures of a graphics driver that draws in software, which asks for
// them with posix_memalign. The C library serves them badly either way: as fresh mappings, whose
// page faults cost more than decoding the sheet, or from its heap, where small blocks settle
// between them until no gap fits the next one. So the programs that open a window put these three
// functions in front of the library's; all but large aligned blocks pass straight through.
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

constexpr std::size_t kUnit = std::size_t{64} << 10;
// Twice the texture store's budget: there are gaps, and the driver lets go of a texture late.
constexpr std::size_t kUnits = (std::size_t{128} << 20) / kUnit;
constexpr std::size_t kSheetUnits = (std::size_t{8} << 20) / kUnit;

class TextureHeap {
 public:
  // Null when no gap is large enough.
  void* take(std::size_t bytes) {
    const std::size_t units = (bytes - 1) / kUnit + 1;
    const std::scoped_lock lock(mutex_);
    if (memory_ == nullptr && !map()) return nullptr;
    // Whole sheets fill it from one end and the rest from the other, to keep the gaps long.
    const bool upwards = units >= kSheetUnits;
    for (std::size_t i = 0, gap = 0; i < kUnits; ++i) {
      const std::size_t unit = upwards ? i : kUnits - 1 - i;
      gap = taken_[unit] ? 0 : gap + 1;
      if (gap == units) return claim(upwards ? unit + 1 - units : unit, units);
    }
    return nullptr;
  }

  bool holds(const void* block) const { return memory_ != nullptr && unitOf(block) < kUnits; }
  std::size_t bytesOf(const void* block) const { return lengths_[unitOf(block)] * kUnit; }

  void release(const void* block) {
    const std::scoped_lock lock(mutex_);
    const std::size_t first = unitOf(block);
    std::fill_n(&taken_[first], lengths_[first], false);
  }

 private:
  bool map() {
    void* memory =
        ::mmap(nullptr, kUnits * kUnit, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    ::madvise(memory, kUnits * kUnit, MADV_HUGEPAGE);
    memory_ = static_cast<char*>(memory);
    return true;
  }

  void* claim(std::size_t first, std::size_t units) {
    std::fill_n(&taken_[first], units, true);
    lengths_[first] = units;
    return memory_ + first * kUnit;
  }

  std::size_t unitOf(const void* block) const {
    return (reinterpret_cast<std::uintptr_t>(block) -
            reinterpret_cast<std::uintptr_t>(memory_.load())) /
           kUnit;
  }

  std::mutex mutex_;
  std::atomic<char*> memory_ = nullptr;
  std::array<bool, kUnits> taken_{};
  // In units, at each block's first.
  std::array<std::size_t, kUnits> lengths_{};
};

constinit TextureHeap textureHeap;

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

[[gnu::visibility("default")]] int posix_memalign(void** result, std::size_t alignment,
                                                  std::size_t bytes) noexcept {
  constexpr std::size_t kPage = 4096;
  if (!std::has_single_bit(alignment) || alignment < sizeof(void*)) return EINVAL;
  void* block = bytes >= 2 * kUnit && alignment <= kPage ? textureHeap.take(bytes) : nullptr;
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
