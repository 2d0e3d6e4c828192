/*
 * Advances the actions of all given scenes in one common order, by kind and then by order number,
 * and afterwards animates the nodes.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::step(std::initializer_list<Scene*> scenes, double seconds) {
  const auto forEachNode = [scenes](const auto& visit) {
    for (Scene* scene : scenes) {
      if (scene != nullptr) scene->forEachInOrder(visit);
    }
  };

  forEachNode([this](Node& node) {
    // Collected before any action runs, so actions may add or remove jobs and nodes; the shared
    // pointer keeps a removed node alive for its turn.
    for (const auto& job : node.jobs_) turns_.push_back({node.shared_from_this(), job});
  });
  std::ranges::sort(turns_, {},
                    [](const Turn& turn) { return std::pair(turn.job->kind, turn.job->order); });
  for (const auto& [node, job] : turns_) {
    // An earlier turn in this step may have stopped the job.
    if (!job->stopped && job->action.advance({*node, job->stopped}, seconds)) {
      std::erase(node->jobs_, job);
    }
  }
  turns_.clear();

  forEachNode([seconds](Node& node) { node.animate(static_cast<float>(seconds)); });
}

}  // namespace engine
