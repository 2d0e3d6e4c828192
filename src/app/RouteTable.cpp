#include "app/RouteTable.h"

#include <array>

#include "shell/SceneSplash.h"

namespace kobumi {
namespace {

constexpr auto kRoutes = std::to_array<RouteEntry>({
    // The shell
    {Route::Splash, "SceneSplash", SceneSplash::scene},

    // The web pages

    // The worlds and their puzzles

    // The catching games

    // The map, the other games and the result
});

}  // namespace

std::span<const RouteEntry> routeTable() { return kRoutes; }

}  // namespace kobumi
