// Which transfers run: a few to each host at a time, while the others wait in the order in which
// they were asked for, so that their time-outs count from their start. The queue owns them all.
//
// Transfers whose answer somebody waits for, and those whose answer nobody waits for (reports
// sent and forgotten), have places of their own at each host and wait in lines of their own. A
// host that takes reports and never answers them then holds up no other transfer, and holds no
// more connections than the two kinds' places together. The line of the forgotten ones is short:
// when it is full, the one that has waited longest is dropped, as nobody would learn of its answer
// and a host that lets so many wait is not taking them. Their time-out stays what it is, so that
// a host that is slow but does answer still receives them.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How many transfers of one kind run to each host at once, and how many of them may wait.
struct Places {
  int perHost;
  std::size_t waiting = std::numeric_limits<std::size_t>::max();
};

// A Transfer tells its host(), whether isAbandoned(), and whether isAwaited(): somebody waits for
// its answer. `start` hands one to whatever drives it, and `stop` takes it back before the queue
// lets it go.
template <class Transfer>
class HostQueue {
 public:
  using Handover = std::function<void(Transfer&)>;

  HostQueue(Places awaited, Places forgotten, Handover start, Handover stop)
      : lanes_{Lane{forgotten}, Lane{awaited}}, start_(std::move(start)), stop_(std::move(stop)) {}

  // Starts it at once where its host has room. A forgotten one that finds its line full pushes out
  // the one at its head.
  void add(std::unique_ptr<Transfer> transfer) {
    Lane& lane = laneOf(*transfer);
    lane.waiting.push_back(std::move(transfer));
    startWaiting(lane);
    while (lane.waiting.size() > lane.places.waiting) lane.waiting.pop_front();
  }

  // Ends the running transfers for which `isOver` holds, and gives the places that they leave to
  // those that wait, at once rather than at the driver's next wake.
  void endIf(const std::function<bool(Transfer&)>& isOver) {
    std::erase_if(running_, [&](const std::unique_ptr<Transfer>& transfer) {
      if (!isOver(*transfer)) return false;
      stop_(*transfer);
      --laneOf(*transfer).runningByHost[transfer->host()];
      return true;
    });
    for (Lane& lane : lanes_) startWaiting(lane);
  }

  // Stops every running transfer, and lets go of them all.
  void clear() {
    for (const auto& transfer : running_) stop_(*transfer);
    running_.clear();
    for (Lane& lane : lanes_) {
      lane.waiting.clear();
      lane.runningByHost.clear();
    }
  }

 private:
  struct Lane {
    Places places;
    std::deque<std::unique_ptr<Transfer>> waiting;
    std::map<std::string, int> runningByHost;
  };

  Lane& laneOf(const Transfer& transfer) { return lanes_[transfer.isAwaited() ? 1 : 0]; }

  // In order, as far as their hosts have room. One that was abandoned while it waited is never
  // started.
  void startWaiting(Lane& lane) {
    std::erase_if(lane.waiting, [&](std::unique_ptr<Transfer>& transfer) {
      if (transfer->isAbandoned()) return true;
      int& running = lane.runningByHost[transfer->host()];
      if (running == lane.places.perHost) return false;
      ++running;
      start_(*transfer);
      running_.push_back(std::move(transfer));
      return true;
    });
  }

  std::array<Lane, 2> lanes_;
  Handover start_;
  Handover stop_;
  std::vector<std::unique_ptr<Transfer>> running_;
};

}  // namespace engine
