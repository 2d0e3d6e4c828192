// kobumi-monkey: lets a seeded monkey loose on the app, and fails on a crash, a hang, a leak, a
// missing asset, a scene that keeps growing or a screen that cannot be left. Each spell runs in a
// process of its own, so that whatever goes wrong, the command that repeats it can be printed.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>

#include "app/RouteTable.h"
#include "monkey/Spell.h"

namespace kobumi::harness {
namespace {

constexpr const char* kUsage =
    "usage: kobumi-monkey [--seed N] [--spells N] [--seconds S] [--screen NAME] "
    "[--without-assets]\n"
    "Each spell lasts S simulated seconds (default 60) and takes the next seed and, unless one is\n"
    "named, the next screen. By default there is one spell for each screen.";

struct Plan {
  Spell first{.seconds = 60};
  // Zero stands for not given; planOf replaces it with the default.
  std::size_t spells = 0;
};

template <class Number>
void read(std::string_view text, Number& number) {
  // The whole text must be the number: 60s stops at the s, an empty text fails at once, and a seed
  // of 4294967296 does not fit its 32 bits. A signed type would accept -5, so the sign is refused
  // separately.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || text.starts_with('-')) {
    throw std::invalid_argument(kUsage);
  }
}

Plan planOf(std::span<char*> arguments) {
  Plan plan;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    if (option == "--without-assets") {
      plan.first.withoutAssets = true;
      continue;
    }
    // A missing value becomes empty, which read() and the --screen branch both turn into the usage
    // message.
    const std::string_view value = next != arguments.end() ? *next++ : "";
    if (option == "--seed") {
      read(value, plan.first.seed);
    } else if (option == "--spells") {
      read(value, plan.spells);
    } else if (option == "--seconds") {
      read(value, plan.first.seconds);
    } else if (option == "--screen" && !value.empty()) {
      plan.first.screen = value;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  if (plan.spells == 0) plan.spells = plan.first.screen.empty() ? routeTable().size() : 1;
  return plan;
}

// Names the screen even when carryOut chose it: planOf then defaults to a single spell, so the
// command repeats just this one.
std::string optionsOf(const Spell& spell) {
  return concat("--seed ", spell.seed, " --screen ", spell.screen, " --seconds ", spell.seconds,
                spell.withoutAssets ? " --without-assets" : "");
}

int playAndReport(const Spell& spell, const std::string& dataDir) {
  try {
    const std::string outcome = play(spell, dataDir);
    std::cout << optionsOf(spell) << ": " << outcome << '\n' << std::flush;
    return 0;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
  }
}

bool survives(const Spell& spell) {
  // The name is settled before the fork so that both processes use one folder; the parent deletes
  // it, since a killed child cannot.
  const auto dataDir =
      std::filesystem::temp_directory_path() / concat("kobumi-monkey-", ::getpid());
  std::filesystem::remove_all(dataDir);
  // The child inherits a copy of any unflushed output and would print it again on exit, so the
  // parent writes to std::cout only after the last spell.
  const pid_t child = ::fork();
  // By exit(), so that the leak check runs.
  if (child == 0) std::exit(playAndReport(spell, dataDir));

  int status = 0;
  // A failed fork gives -1, which waitpid would take to mean any child. The status then stays 0,
  // so `ran` has to be checked along with it.
  const bool ran = child > 0 && ::waitpid(child, &status, 0) == child;
  std::filesystem::remove_all(dataDir);
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    std::cerr << (signal == SIGALRM ? "The app hangs" : ::strsignal(signal)) << '\n';
  }
  return ran && status == 0;
}

int carryOut(const Plan& plan, std::string_view program) {
  int failures = 0;
  Spell spell = plan.first;
  // The seed advances in the loop header so that continue does not skip it. From seed 5, three
  // spells use 5, 6 and 7; with 10 screens, index 12 comes round to the third.
  for (std::size_t index = 0; index < plan.spells; ++index, ++spell.seed) {
    if (plan.first.screen.empty()) {
      spell.screen = routeTable()[index % routeTable().size()].className;
    }
    if (survives(spell)) continue;
    ++failures;
    std::cerr << "FAILED; to repeat it: " << program << ' ' << optionsOf(spell) << '\n';
  }
  std::cout << plan.spells << " spells, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kobumi::harness

int main(int argc, char** argv) {
  try {
    return kobumi::harness::carryOut(kobumi::harness::planOf({argv + 1, argv + argc}), argv[0]);
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n';
    // Sets a bad command line apart from the 1 of a failed spell.
    return 2;
  }
}
