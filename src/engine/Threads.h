// Work beside the rendering thread, and the one queue by which its results come back.
#pragma once

#include <functional>
#include <stop_token>

namespace engine {

// Runs `work` on a thread of its own. When the engine shuts down it signals the token and waits,
// so the work must heed the token promptly.
void startWorker(std::function<void(std::stop_token)> work);

// Has the rendering thread run `task`, in the order of posting, also while the frame loop is
// stopped. Any thread may call this at any time.
void post(std::function<void()> task);

// For the loop that drives the engine: runs what has been posted so far.
void servePosted();

// For a loop that sleeps: `wake` is called on the posting thread after each post.
void wakeOnPost(std::function<void()> wake);

// Stops the workers and forgets the tasks that are still waiting.
void stopWorkers();

}  // namespace engine
