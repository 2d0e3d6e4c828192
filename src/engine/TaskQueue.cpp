/*
 * Runs queued tasks on one thread, with a single condition variable signalling both new work and
 * finished work.
 */
#include "engine/TaskQueue.h"

#include <pthread.h>

namespace engine {

void TaskQueue::add(std::function<void()> task) {
  const std::scoped_lock lock(mutex_);
  tasks_.push_back(std::move(task));
  changed_.notify_all();
}

// Must not be called from a task, which would wait for its own removal.
void TaskQueue::finish() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.empty(); });
}

void TaskQueue::serve(const std::stop_token& stop) {
  // Such a thread does not push aside the one that wakes it.
  const sched_param usual{};
  ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &usual);

  std::unique_lock lock(mutex_);
  // A stop request ends the loop only once the queue is empty, so tasks already added still run.
  while (changed_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
    const std::function<void()> task = std::move(tasks_.front());
    lock.unlock();
    // Runs unlocked so that tasks can be added meanwhile; its emptied entry stays in front until
    // it is done, which keeps finish() waiting.
    task();
    lock.lock();
    tasks_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace engine
