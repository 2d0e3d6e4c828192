// Advances scenes by one step: the actions in the order in which they were started, then the
// schedules likewise, then the nodes that move by themselves.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
 public:
  // A null scene is passed over.
  void step(std::initializer_list<Scene*> scenes, double seconds);

 private:
  // Holding both lets a callback remove either while it runs.
  struct Turn {
    std::shared_ptr<Node> node;
    std::shared_ptr<Node::Job> job;
  };

  std::vector<Turn> turns_;
};

}  // namespace engine
