// The driver's output: events and replies, each one JSON object on one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/Recorder.h"
#include "harness/Sight.h"

namespace kobumi::harness {

struct Reply {
  std::string error;
  std::optional<std::vector<Sight>> nodes;
};

std::string toJson(const Event& event);
std::string toJson(const Reply& reply, double time, const std::string& screen);

}  // namespace kobumi::harness
