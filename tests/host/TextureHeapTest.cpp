#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/Handle.h"

namespace {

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

}  // namespace
