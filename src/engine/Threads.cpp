/*
 * Keeps the worker threads and a locked queue that carries tasks from any thread to the loop
 * calling servePosted().
 */
#include "engine/Threads.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

std::mutex queueMutex;
Tasks posted;
std::function<void()> wakeLoop;
std::vector<std::jthread> workers;

Tasks takePosted() {
  const std::scoped_lock lock(queueMutex);
  return std::move(posted);
}

}  // namespace

void startWorker(std::function<void(std::stop_token)> work) {
  workers.emplace_back(std::move(work));
}

void post(std::function<void()> task) {
  const std::scoped_lock lock(queueMutex);
  posted.push_back(std::move(task));
  // Called with the mutex held, so the wake function must not post or it would deadlock.
  if (wakeLoop) wakeLoop();
}

void servePosted() {
  // The batch is taken out first and runs unlocked; a task posted by one of these waits for the
  // next call.
  for (const auto& task : takePosted()) task();
}

void wakeOnPost(std::function<void()> wake) {
  const std::scoped_lock lock(queueMutex);
  wakeLoop = std::move(wake);
}

void stopWorkers() {
  // All are signalled before clear() joins them one by one, so they wind down together.
  for (std::jthread& worker : workers) worker.request_stop();
  workers.clear();
  takePosted();
}

}  // namespace engine
