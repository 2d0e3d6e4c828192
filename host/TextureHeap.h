// A home of their own for the textures of a graphics driver that draws in software: one mapping cut
// into units of 64 KiB, handed out first fit. Whole sheets fill it from one end and the rest from
// the other, to keep the gaps long, and a block given back is room for the next at once, merged
// with the free room on either side.
#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace kobumi::host {

class TextureHeap {
 public:
  static constexpr std::size_t kUnit = std::size_t{64} << 10;
  // Twice the texture store's budget: there are gaps, and the driver lets go of a texture late.
  static constexpr std::size_t kUnits = (std::size_t{128} << 20) / kUnit;
  static constexpr std::size_t kSheetUnits = (std::size_t{8} << 20) / kUnit;

  // The mapping is made at the first take, and kept for the life of the process: a driver may still
  // touch its textures while the process exits.
  TextureHeap() = default;
  TextureHeap(const TextureHeap&) = delete;
  TextureHeap& operator=(const TextureHeap&) = delete;

  // Null when no gap is large enough.
  void* take(std::size_t bytes) {
    const std::size_t units = (bytes - 1) / kUnit + 1;
    const std::scoped_lock lock(mutex_);
    if (memory_ == nullptr && !map()) return nullptr;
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

}  // namespace kobumi::host
