/*
 * Looks up a route in the app's table and fades to its screen.
 */
#include "runtime/Routes.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace kobumi {
namespace {

// A view, not a copy: the table must outlive it.
std::span<const RouteEntry> routes;

}  // namespace

void setRoutes(std::span<const RouteEntry> table) { routes = table; }

void goTo(Route route, float fadeSeconds) {
  const auto entry = std::ranges::find(routes, route, &RouteEntry::route);
  // The current screen then stays.
  if (entry == routes.end()) return log("Route ", static_cast<int>(route), " has no screen");
  director().replaceScene(entry->scene(), Transition::fade(fadeSeconds));
}

}  // namespace kobumi
