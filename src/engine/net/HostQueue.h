// Which transfers run: a few to each host at a time, while the others wait in the order in which
// they were asked for, so that their time-outs count from their start. The queue owns them all.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A Transfer tells its host() and whether isAbandoned(). `start` hands one to whatever drives it,
// and `stop` takes it back before the queue lets it go.
template <class Transfer>
class HostQueue {
 public:
  using Handover = std::function<void(Transfer&)>;

  HostQueue(int perHost, Handover start, Handover stop)
      : perHost_(perHost), start_(std::move(start)), stop_(std::move(stop)) {}

  // Starts it at once where its host has room.
  void add(std::unique_ptr<Transfer> transfer) {
    waiting_.push_back(std::move(transfer));
    startWaiting();
  }

  // Ends the running transfers for which `isOver` holds, and gives the places that they leave to
  // those that wait, at once rather than at the driver's next wake.
  void endIf(const std::function<bool(Transfer&)>& isOver) {
    std::erase_if(running_, [&](const std::unique_ptr<Transfer>& transfer) {
      if (!isOver(*transfer)) return false;
      stop_(*transfer);
      --runningByHost_[transfer->host()];
      return true;
    });
    startWaiting();
  }

  // Stops every running transfer, and lets go of them all.
  void clear() {
    for (const auto& transfer : running_) stop_(*transfer);
    running_.clear();
    waiting_.clear();
    runningByHost_.clear();
  }

 private:
  // In order, as far as their hosts have room. One that was abandoned while it waited is never
  // started.
  void startWaiting() {
    std::erase_if(waiting_, [this](std::unique_ptr<Transfer>& transfer) {
      if (transfer->isAbandoned()) return true;
      int& running = runningByHost_[transfer->host()];
      if (running == perHost_) return false;
      ++running;
      start_(*transfer);
      running_.push_back(std::move(transfer));
      return true;
    });
  }

  int perHost_;
  Handover start_;
  Handover stop_;
  std::deque<std::unique_ptr<Transfer>> waiting_;
  std::vector<std::unique_ptr<Transfer>> running_;
  std::map<std::string, int> runningByHost_;
};

}  // namespace engine
