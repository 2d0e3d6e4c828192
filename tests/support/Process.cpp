/*
 * Runs a child program with both its output streams in one pipe, which is read only while a caller
 * waits in waitFor() or finish(). The end of the pipe sets silent_, and finish() then collects the
 * child and keeps its exit code.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace kobumi::test {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void become(char* const* arguments, const char* folder, int output) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A shell that runs the tests in the background would hand down an ignored SIGINT.
  std::signal(SIGINT, SIG_DFL);
  ::dup2(output, STDOUT_FILENO);
  ::dup2(output, STDERR_FILENO);
  // Exit code 127, as in a shell, stands for a missing folder or program.
  if (::chdir(folder) == 0) ::execvp(arguments[0], arguments);
  ::_exit(127);
}

}  // namespace

Process::Process(Command command, const std::string& folder) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = ::fork()) < 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  // The child never returns from here. The parent must close its own writing end, or the pipe
  // would never end.
  if (id_ == 0) become(arguments.data(), folder.c_str(), ends[1]);
  ::close(ends[1]);
  pipe_ = ends[0];
}

Process::~Process() {
  signal(SIGKILL);
  finish();
  ::close(pipe_);
}

bool Process::waitFor(std::string_view text, std::chrono::milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  while (output_.find(text, found_) == std::string::npos) {
    if (!readMore(deadline)) return false;
  }
  found_ = output_.find(text, found_) + text.size();
  return true;
}

void Process::signal(int number) const {
  // Once the child is collected, its number may belong to another process.
  if (!exitCode_) ::kill(id_, number);
}

int Process::finish() {
  if (exitCode_) return *exitCode_;
  const auto deadline = Clock::now() + kPatience;
  while (readMore(deadline)) {
  }
  // Still not silent means out of patience; without the kill, waitpid() could hang.
  if (!silent_) signal(SIGKILL);
  int status = 0;
  ::waitpid(id_, &status, 0);
  return *(exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

bool Process::readMore(Clock::time_point deadline) {
  // Rounded up, so that 0.4 ms left still waits 1 ms instead of giving up.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd request{.fd = pipe_, .events = POLLIN};
  if (left <= 0 || ::poll(&request, 1, static_cast<int>(left)) <= 0) return false;
  std::array<char, 4096> bytes{};
  const ssize_t count = ::read(pipe_, bytes.data(), bytes.size());
  silent_ = count <= 0;
  if (!silent_) output_.append(bytes.data(), static_cast<std::size_t>(count));
  return !silent_;
}

std::string outputOf(const Command& command, const std::string& folder) {
  Process process(command, folder);
  if (process.finish() != 0) {
    throw std::runtime_error(command.front() + " failed: " + process.output());
  }
  return process.output();
}

}  // namespace kobumi::test
