// A frame in which nothing new appears must not allocate.
#include <dlfcn.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "runtime/CustomVar.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace {

thread_local int allocations = 0;

}  // namespace

// Counts, and leaves the work to the usual one, so that a sanitizer still pairs it with its delete.
void* operator new(std::size_t size) {  // NOLINT(misc-new-delete-overloads)
  static const auto usual = reinterpret_cast<void* (*)(std::size_t)>(::dlsym(RTLD_NEXT, "_Znwm"));
  ++allocations;
  return usual(size);
}

namespace kobumi::harness {
namespace {

class SteadyFrameTest : public AppTest {
 protected:
  int countAllocatingFrames(int frames) {
    int allocating = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const int before = allocations;
      app->step();
      director().draw(list_, options.frame);
      if (allocations != before) ++allocating;
    }
    return allocating;
  }

 private:
  engine::DrawList list_;
};

TEST_F(SteadyFrameTest, OnlyAFrameThatBringsSomethingNewAllocates) {
  constexpr int kFrames = 4 * 60;
  struct Case {
    std::string_view screen;
    // At most, in so many frames: leaves, bubbles, notes and the actions that move them.
    int arrivals;
  };
  launch();
  app->skipSplash();
  CustomVar::hewanDone.fill(1);
  CustomVar::score = 999;
  for (const auto& [screen, arrivals] :
       {Case{"SceneMenu", 15}, Case{"SceneHewanLaut", 2}, Case{"SceneConnectingDotDarat", 0},
        Case{"SceneGameMap", 6}, Case{"SceneGame4Musik", 0}, Case{"SceneResult", 0}}) {
    ASSERT_TRUE(app->open(screen));
    EXPECT_GT(countAllocatingFrames(5 * kFrames), 0)
        << "the opening of " << screen << " went uncounted";
    EXPECT_LE(countAllocatingFrames(kFrames), arrivals) << screen;
  }
}

}  // namespace
}  // namespace kobumi::harness
