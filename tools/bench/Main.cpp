// kobumi-bench: measures the app on a display of its own, and holds each figure against its bar.
// It exits with 1 when a bar is missed. The times are wall-clock times: use a quiet machine.
// `kobumi-bench SceneMenu ...` only visits the screens named, which suits a profiler, and
// `kobumi-bench --cpu` only measures the share of a core that screens take in a real window.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>

#include "Launches.h"
#include "Tour.h"
#include "engine/Log.h"
#include "support/XServer.h"

namespace kobumi::bench {
namespace {

using engine::concat;
using Visits = std::vector<Visit>;

// Steps from one drawn frame to the next: while frames are timed, and while only memory is.
constexpr int kDrawOften = 5;
constexpr int kDrawSeldom = 60;

struct Figure {
  std::string name;
  double value;
  double bar;
  const char* unit;
};

double medianOf(int times, const std::function<double()>& measure) {
  Samples samples(times);
  std::ranges::generate(samples, measure);
  return median(samples);
}

double slowStep(const Visit& visit) { return percentile(visit.steps, 99); }
double usualFrame(const Visit& visit) { return median(visit.frames); }
double drawCalls(const Visit& visit) { return visit.mostDrawCalls; }
double building(const Visit& visit) { return visit.building; }

// The figure of the screen that does worst.
Figure worst(std::string_view name, const Visits& visits, double (*value)(const Visit&), double bar,
             const char* unit) {
  const Visit& visit = *std::ranges::max_element(visits, {}, value);
  return {concat(name, " (", visit.screen, ")"), value(visit), bar, unit};
}

// Each screen's two visits as one, with the later one's building.
Visits pooled(const Visits& first, Visits later) {
  for (std::size_t i = 0; i < first.size(); ++i) {
    std::ranges::copy(first[i].steps, std::back_inserter(later[i].steps));
    std::ranges::copy(first[i].frames, std::back_inserter(later[i].frames));
    later[i].mostDrawCalls = std::max(later[i].mostDrawCalls, first[i].mostDrawCalls);
  }
  return later;
}

void printScreens(const Visits& first, const Visits& both) {
  std::printf("%-28s%12s%12s%12s%14s%15s%12s\n", "screen; times in ms", "first visit",
              "later visit", "step, 99 %", "frame, median", "frame, longest", "draw calls");
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Visit& visit = both[i];
    std::printf("%-28s%12.1f%12.1f%12.3f%14.2f%15.1f%12d\n", visit.screen.c_str(),
                first[i].building, visit.building, slowStep(visit), usualFrame(visit),
                percentile(visit.frames, 100), visit.mostDrawCalls);
  }
  std::printf("\n");
}

// Prints each figure as it comes.
class Report {
 public:
  void add(const Figure& figure) {
    const bool holds = figure.value <= figure.bar;
    allHold_ = allHold_ && holds;
    std::printf("%-80s%8.2f %-3s bar %4g  %s\n", figure.name.c_str(), figure.value, figure.unit,
                figure.bar, holds ? "ok" : "MISSED");
    std::fflush(stdout);
  }
  bool allHold() const { return allHold_; }

 private:
  bool allHold_ = true;
};

void measureScreens(Tour& tour, Report& report) {
  const Visits first = tour.visitEveryScreen(kDrawOften);
  const Visits both = pooled(first, tour.visitEveryScreen(kDrawOften));
  printScreens(first, both);
  report.add(worst("one step and its draw list, 99th percentile", both, slowStep, 0.5, "ms"));
  report.add(worst("a whole drawn frame, median", both, usualFrame, 6, "ms"));
  report.add(worst("draw calls a frame", both, drawCalls, 40, ""));
  report.add(worst("building a screen, first visit", first, building, 250, "ms"));
  report.add(worst("building a screen, later visit", both, building, 50, "ms"));
  report.add({"building the solved land world, first visit",
              std::ranges::find(first, "SceneHewanDarat", &Visit::screen)->building, 250, "ms"});
  report.add(
      {"peak resident memory after visiting every screen", peakResidentMegabytes(), 320, "MB"});
}

// Each screen's longest frame after its first second in every run, a run being one visit.
void printSettledFrames(const std::vector<Visits>& runs) {
  std::printf("%-28s%s\n", "screen", "longest frame after the first second, ms, by run");
  for (std::size_t i = 0; i < runs.front().size(); ++i) {
    std::printf("%-28s", runs.front()[i].screen.c_str());
    for (const Visits& run : runs) std::printf("%8.1f", run[i].longestSettledFrame);
    std::printf("\n");
  }
  std::printf("\n");
}

// A frame of more than two refreshes is a stall that a child sees. Each screen's figure is the
// median of its runs.
void measureStalls(Tour& tour, Report& report) {
  constexpr int kRuns = 3;
  std::vector<Visits> runs(kRuns);
  for (Visits& run : runs) run = tour.visitEveryScreen(kDrawOften);
  printSettledFrames(runs);

  Visits medians = runs.front();
  for (std::size_t i = 0; i < medians.size(); ++i) {
    Samples longest;
    for (const Visits& run : runs) longest.push_back(run[i].longestSettledFrame);
    medians[i].longestSettledFrame = median(longest);
  }
  report.add(worst(
      "the longest frame after a screen's first second", medians,
      [](const Visit& visit) { return visit.longestSettledFrame; }, 33, "ms"));
}

// Both readings are taken at the same point of a round.
void measureAnHour(Tour& tour, Report& report) {
  const double before = residentMegabytes();
  for (const double end = tour.simulatedSeconds() + 3600; tour.simulatedSeconds() < end;) {
    tour.visitEveryScreen(kDrawSeldom);
  }
  report.add({"memory growth over a further simulated hour",
              100 * (residentMegabytes() - before) / before, 2, "%"});
}

void measureFromWithin(Report& report) {
  Tour tour;
  measureScreens(tour, report);
  measureStalls(tour, report);
  measureAnHour(tour, report);

  const auto returnFromPuzzle = [&tour] {
    tour.visit("SceneConnectingDotDarat", kDrawSeldom);
    return tour.visit("SceneHewanDarat", kDrawSeldom).building;
  };
  report.add({"building the solved land world, back from a puzzle", medianOf(5, returnFromPuzzle),
              50, "ms"});
  report.add({"spawning an insect or a fish, 99th percentile", percentile(tour.timeSpawning(), 99),
              1, "ms"});
  report.add({"extracting the archive", medianOf(3, Tour::timeExtraction), 1000, "ms"});
}

// The process's share of a core in a real window, on a screen that is still and on two that move.
void measureScreensCpu(Report& report) {
  constexpr Click kParents{1165, 732, "SceneForParents"};
  constexpr std::array kToFish{Click{683, 533, "ScenePilihHewan"}, Click{683, 568, "SceneGameMap"},
                               Click{807, 198, "SceneGame5TangkapIkan"}};
  const auto cpuOn = [](std::span<const Click> way) {
    return medianOf(3, [way] { return measureCpuOn(way); });
  };
  report.add({"CPU on a still screen (SceneForParents)", cpuOn({&kParents, 1}), 3, "%"});
  // The title drifts by less than a pixel each step, and every outline of it with it, so about
  // half the menu's pixels change each frame: software drawing cannot shade so many on less.
  report.add({"CPU on the main menu", cpuOn({}), 130, "%"});
  report.add({"CPU in the fish game", cpuOn(kToFish), 30, "%"});
}

void measureOnly(std::span<char*> screens) {
  Tour tour;
  // The first start unpacks the assets and loads the packs that the other screens draw from.
  tour.visit("SceneSplash", kDrawSeldom);
  std::array<Visits, 2> rounds;
  for (Visits& round : rounds) {
    for (const char* screen : screens) round.push_back(tour.visit(screen, kDrawOften));
  }
  printScreens(rounds[0], pooled(rounds[0], rounds[1]));
  printSettledFrames({rounds.begin(), rounds.end()});
}

bool measure(std::span<char*> screens) {
  const test::XServer server(concat(kWidth, "x", kHeight));
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  // The mixer works as it does for a sound card, and nothing is heard.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!screens.empty() && screens[0] == std::string_view("--cpu")) {
    Report report;
    measureScreensCpu(report);
    return report.allHold();
  }
  if (!screens.empty()) {
    measureOnly(screens);
    return true;
  }

  const double launch = medianOf(5, timeLaunch);
  const double backgroundCpu = measureBackgroundCpu();
  Report report;
  measureFromWithin(report);
  report.add({"launch to the first frame", launch, 600, "ms"});
  report.add({"CPU in the background", backgroundCpu, 1, "%"});
  measureScreensCpu(report);
  return report.allHold();
}

}  // namespace
}  // namespace kobumi::bench

int main(int argc, char** argv) {
  try {
    // The Java part's log would drown the figures.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) throw std::runtime_error("no /dev/null");
    return kobumi::bench::measure({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::printf("kobumi-bench: %s\n", error.what());
    return 2;
  }
}
