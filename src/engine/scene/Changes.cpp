#include "engine/scene/Changes.h"

#include <atomic>

namespace engine {
namespace {

// Only the rendering thread changes nodes, but a test may draw from another.
std::atomic<bool> pending{true};

}  // namespace

void noteChange() { pending.store(true, std::memory_order_relaxed); }

bool takeChanges() { return pending.exchange(false, std::memory_order_relaxed); }

}  // namespace engine
