#include "TextureHeap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <vector>

#include "engine/Handle.h"

namespace {

using kobumi::host::TextureHeap;

struct Block {
  engine::Handle<char, std::free> bytes;
  std::size_t size = 0;
  char mark = 0;

  bool isIntact() const {
    return std::count(bytes.get(), bytes.get() + size, mark) == static_cast<std::ptrdiff_t>(size);
  }
};

// Together the blocks are more than the heap holds, so some come from the C library.
TEST(TextureHeap, BlocksKeepTheirBytesAsOthersComeGoAndMove) {
  std::mt19937 random(1);
  std::vector<Block> blocks(16);
  for (char mark = 1; mark < 64; ++mark) {
    Block& block = blocks[mark % blocks.size()];
    ASSERT_TRUE(block.isIntact());
    block = {.size = 1 + random() % (mark % 3 == 0 ? 300'000 : 32'000'000), .mark = mark};
    void* bytes = nullptr;
    ASSERT_EQ(::posix_memalign(&bytes, 64, block.size), 0);
    std::fill_n(static_cast<char*>(bytes), block.size, mark);
    if (mark % 7 == 0) bytes = std::realloc(bytes, 2 * block.size);
    block.bytes.reset(static_cast<char*>(bytes));
  }
  EXPECT_TRUE(std::ranges::all_of(blocks, &Block::isIntact));
}

constexpr std::size_t bytes(std::size_t units) { return units * TextureHeap::kUnit; }

struct Refill {
  const char* name;
  // The heap is filled with blocks of this many units ...
  std::size_t units;
  // ... these are given back, by the order in which they were taken ...
  std::vector<std::size_t> freed;
  // ... and then a block of this many units has nowhere else to go.
  std::size_t refill;
};

const Refill kRefills[]{
    {"a sheet takes a sheet's room", TextureHeap::kSheetUnits, {5}, TextureHeap::kSheetUnits},
    {"a small block takes a small block's room", 2, {300}, 2},
    {"a sheet takes two neighbours' room",
     TextureHeap::kSheetUnits,
     {6, 5},
     2 * TextureHeap::kSheetUnits},
    {"a small block takes two neighbours' room", 2, {300, 301}, 4},
    {"one given back between two others joins them", 2, {300, 302, 301}, 6},
};

TEST(TextureHeap, RoomGivenBackIsTakenAgainAlsoWhereNeighboursJoin) {
  for (const Refill& refill : kRefills) {
    SCOPED_TRACE(refill.name);
    TextureHeap heap;
    std::vector<void*> blocks;
    for (void* block = nullptr; (block = heap.take(bytes(refill.units))) != nullptr;) {
      blocks.push_back(block);
    }
    ASSERT_EQ(blocks.size(), TextureHeap::kUnits / refill.units);
    void* lowest = blocks.at(refill.freed.front());
    for (const std::size_t taken : refill.freed) {
      heap.release(blocks.at(taken));
      lowest = std::min(lowest, blocks.at(taken));
    }
    EXPECT_EQ(heap.take(bytes(refill.refill)), lowest);
    EXPECT_EQ(heap.take(bytes(1)), nullptr);
  }
}

// A long session's textures, from small glyph pages to several sheets, come and go in no particular
// order. However long it plays, half the heap is enough for them.
TEST(TextureHeap, ALongSessionNeverOutgrowsTheRoomThatItGivesBack) {
  constexpr std::array kSizes{2, 3, 4, 16, 64, 128, 200};
  constexpr std::size_t kLive = TextureHeap::kUnits / 2;
  TextureHeap heap;
  std::mt19937 random(7);
  std::vector<std::pair<void*, std::size_t>> live;
  std::size_t liveUnits = 0;
  for (int round = 0; round < 20'000; ++round) {
    const std::size_t units = kSizes.at(random() % kSizes.size());
    while (liveUnits + units > kLive) {
      const auto gone = live.begin() + static_cast<std::ptrdiff_t>(random() % live.size());
      heap.release(gone->first);
      liveUnits -= gone->second;
      live.erase(gone);
    }
    void* block = heap.take(bytes(units));
    ASSERT_NE(block, nullptr) << "round " << round << ", " << units << " units, " << liveUnits
                              << " taken";
    live.emplace_back(block, units);
    liveUnits += units;
  }
}

}  // namespace
