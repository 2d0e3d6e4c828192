// Which screen each route opens.
#pragma once

#include <span>

#include "runtime/Routes.h"

namespace kobumi {

std::span<const RouteEntry> routeTable();

}  // namespace kobumi
