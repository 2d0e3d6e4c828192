/*
 * A program is started with its output going to a scratch file, waited for, and its output then
 * read back. A file, unlike a pipe, does not fill up and block the child while the parent waits.
 */
#include "assets/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "assets/BuildError.h"

namespace kobumi::assets {
namespace {

pid_t start(std::vector<std::string> command, const fs::path& folder, const fs::path& log) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into `command`, which is a copy because argv takes writable text. It must
  // stay unchanged until the spawn.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The child takes these steps in order, so a relative log path is opened before the change of
  // folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw BuildError("cannot run " + command[0] + ": " + std::generic_category().message(error));
  }
  return child;
}

}  // namespace

std::string runProgram(const std::vector<std::string>& command, const fs::path& folder) {
  const ScratchFolder scratch;
  const fs::path log = scratch.path() / "output";
  const pid_t child = start(command, folder, log);
  int status = 0;
  // A status of 0 means a normal exit with 0; another exit code or a signal gives something else.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = readFile(log);
  if (!succeeded) throw BuildError(command[0] + " failed: " + output);
  return output;
}

}  // namespace kobumi::assets
