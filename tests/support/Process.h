// A program that a test runs and listens to. It is killed when the test lets go of it, or dies.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobumi::test {

using Command = std::vector<std::string>;

class Process {
 public:
  // Far beyond what the busiest machine needs: only a hang runs into it.
  static constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(4);

  // The command is a program on the PATH and its arguments.
  explicit Process(Command command, const std::string& folder = ".");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Reads on until `text` appears after what the last call found.
  bool waitFor(std::string_view text, std::chrono::milliseconds patience = kPatience);
  pid_t id() const { return id_; }
  void signal(int number) const;
  // Waits for the end, and gives the exit code, or 128 plus the signal that killed it.
  int finish();

  // Both streams, as far as they have been read.
  const std::string& output() const { return output_; }
  bool hasEnded() const { return silent_; }

 private:
  bool readMore(std::chrono::steady_clock::time_point deadline);

  pid_t id_ = 0;
  int pipe_ = -1;
  std::string output_;
  std::size_t found_ = 0;
  bool silent_ = false;
  std::optional<int> exitCode_;
};

// Runs the command to its end and gives its output. Throws unless it exits with 0.
std::string outputOf(const Command& command, const std::string& folder = ".");

}  // namespace kobumi::test
