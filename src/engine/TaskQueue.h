// A thread that does tasks one after the other, and sleeps while there are none.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class TaskQueue {
 public:
  void add(std::function<void()> task);
  // Returns when every task added so far is done.
  void finish() const;

 private:
  void serve(const std::stop_token& stop);

  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  // The first is the one in hand.
  std::deque<std::function<void()>> tasks_;
  std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace engine
