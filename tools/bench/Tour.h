// Plays the app in this process, which then holds all that build/kobumi holds: the Java virtual
// machine with the Java part, a window on the display of DISPLAY, and the mixer. Only the clock
// differs, so that an hour of play takes less.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Measures.h"
#include "engine/java/JniJavaPart.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/Window.h"
#include "harness/App.h"
#include "launcher/JavaMachine.h"
#include "support/TempFolder.h"

namespace kobumi::bench {

// One stay on one screen. Times are milliseconds.
struct Visit {
  std::string screen;
  // From the request to the end of its first drawn frame.
  double building = 0;
  // A step and its draw list.
  Samples steps;
  // A step, its draw list, and drawing that into the window.
  Samples frames;
  int mostDrawCalls = 0;
  // The app's time when the first frame was drawn, in seconds.
  double arrival = 0;
  // The longest step, with its drawing when it was drawn, after the screen's first second.
  double longestSettledFrame = 0;
};

class Tour {
 public:
  // Starts the app on an empty data folder.
  Tour();

  // Visits every screen of the route table. Every step is timed, and one in `drawEvery` is drawn.
  std::vector<Visit> visitEveryScreen(int drawEvery);
  Visit visit(std::string_view screen, int drawEvery);

  // The times that spawning takes in the two games that load a skeleton for it.
  Samples timeSpawning();
  // Milliseconds to unpack the archive again.
  static double timeExtraction();

  double simulatedSeconds() const { return app_.time(); }

 private:
  void measureStep(Visit& visit, int drawEvery);
  template <class Game>
  void timeSpawning(std::string_view screen, void (Game::*spawn)(), Samples& samples);

  test::TempFolder data_;
  host::JavaMachine machine_;
  engine::JniJavaPart java_;
  engine::Window window_;
  std::unique_ptr<engine::Speaker> speaker_;
  harness::App app_;
  engine::DrawList list_;
  int round_ = 0;
};

}  // namespace kobumi::bench
