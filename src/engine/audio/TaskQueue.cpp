/*
 * Runs queued tasks one after another on the thread that calls serve(), while other threads add()
 * them or wait in finish().
 */
#include "engine/audio/TaskQueue.h"

namespace engine {

void TaskQueue::add(std::function<void()> task) {
  const std::scoped_lock lock(mutex_);
  tasks_.push_back(std::move(task));
  changed_.notify_all();
}

void TaskQueue::finish() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.empty(); });
}

void TaskQueue::serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
    const std::function<void()> task = std::move(tasks_.front());
    lock.unlock();
    task();
    lock.lock();
    // Removed only after it has run, so that finish() also waits for the task in progress.
    tasks_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace engine
