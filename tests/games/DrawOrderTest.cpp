// The order in which the games and the result screen draw from the shared generator. A seed must
// lay the same eggs, send the same insects and place the same sparkles in every build, so a draw
// that moves to another place in a timeline is a fault even when every draw still looks random.
#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <source_location>

#include "engine/Random.h"
#include "harness/CatchingPlayers.h"
#include "harness/MelodyPlayer.h"
#include "runtime/CustomVar.h"
#include "runtime/Vocabulary.h"
#include "support/AppTest.h"

namespace kobumi::harness {
namespace {

using enum CustomVar::GameId;

// "Vec2 kobumi::{anonymous}::drawSparkleOffset()" is "drawSparkleOffset"; a lambda draws for the
// function that it is written in.
std::string functionOf(const std::source_location& where) {
  std::string_view name = where.function_name();
  name = name.substr(0, name.find('('));
  if (const auto scope = name.rfind("::"); scope != name.npos) name.remove_prefix(scope + 2);
  return std::string(name);
}

// The draws of the games and of the saved-data store, a step at a time: "layEgg layEgg ;twinkle ;".
// The screen that the games were opened from draws on its own, and is left out.
class DrawLog {
 public:
  explicit DrawLog(const App& app) {
    engine::watchDraws([this, &app](const std::source_location& where) {
      const std::string_view file = where.file_name();
      const auto from = [file](std::string_view folder) { return file.find(folder) != file.npos; };
      if (!from("src/games/") && !from("src/runtime/RuvoUserData")) return;
      if (app.time() != lastTime_ && !steps_.empty()) steps_ += ';';
      lastTime_ = app.time();
      steps_ += functionOf(where) + ' ';
    });
  }
  DrawLog(const DrawLog&) = delete;
  DrawLog& operator=(const DrawLog&) = delete;
  ~DrawLog() { engine::watchDraws({}); }

  std::string steps() const { return steps_.empty() ? steps_ : steps_ + ';'; }

 private:
  std::string steps_;
  double lastTime_ = -1;
};

// A pattern names the draws of each step and ends a step with ";". Each name is one draw made in
// the function of that name, and takes the quantifiers of a regular expression: "layEgg+;".
std::regex compile(std::string_view pattern) {
  std::string expression;
  for (std::size_t at = 0; at < pattern.size();) {
    if (std::isalpha(static_cast<unsigned char>(pattern[at])) != 0) {
      const std::size_t end = std::min(pattern.find_first_of(" (){}+*?;|", at), pattern.size());
      expression += concat("(?:", pattern.substr(at, end - at), " )");
      at = end;
      continue;
    }
    if (pattern[at] == '(') {
      expression += "(?:";
    } else if (pattern[at] != ' ') {
      expression += pattern[at];
    }
    ++at;
  }
  return std::regex(expression);
}

// Each sparkle: its place, its twinkle, and a new place for as long as it overlaps another.
const std::string kSparkles = "(drawSparkleOffset{2} twinkle{2} (drawSparkleOffset{2})*){6}";

void tapAnimal(App& app, int place) {
  for (const Sight& body : findAll("Utuh")) {
    if (body.tag == place) return app.tap(body.box.centre());
  }
  ADD_FAILURE() << "No animal waits in place " << place;
}

void playToTheFirstStar(App& app) {
  MelodyPlayer player(app);
  const auto praised = [&app] {
    return std::ranges::any_of(app.recorder().events(), [](const Event& event) {
      return event.subject.find("/result/") != std::string::npos;
    });
  };
  for (const double end = app.time() + 40; !praised() && app.time() < end;) player.takeTurn();
}

// Plays through a game's tutorial, and then on for `seconds`.
template <class Player>
std::function<void(App&)> afterTheTutorial(double seconds) {
  return [seconds](App& app) {
    ASSERT_TRUE(Player(app).passTutorial());
    app.wait(seconds);
  };
}

struct Case {
  const char* screen;
  // What was won, for the result screen.
  int game = 0;
  int score = 0;
  std::function<void(App&)> play;
  std::string draws;
};

using DrawOrderTest = AppTest;

TEST_F(DrawOrderTest, EachGameAndTheResultDrawInTheOrderOfTheirTimelines) {
  const Case kCases[]{
      {.screen = "SceneResult",
       .game = EggGame,
       .score = 250,
       .play = [](App& app) { app.wait(7); },
       // The best score is saved a letter a digit before the sparkles are placed; the praise; a
       // star reaches the total three times, and each new total is saved.
       .draws = "drawLetter{3}" + kSparkles + "; sPujian; drawLetter; drawLetter; drawLetter;"},
      {.screen = "SceneResult",
       .game = MelodyGame,
       .play = [](App& app) { app.wait(7); },
       .draws = kSparkles + "; sPujian; drawLetter; drawLetter; drawLetter;"},
      {.screen = "SceneGame2TangkapTelurDrag",
       .play = afterTheTutorial<EggPlayer>(7),
       // When each pigeon begins to idle; the tutorial egg's pigeon; the egg caught, in the basket
       // and then in the air above it; the first egg of play, and 3.75 s later the second, which
       // may find the first egg fallen into the basket that was left in the middle.
       .draws = "addPigeons{5}; layEgg+; placeInBasket{2}; layEgg+; (placeInBasket{2};)? layEgg+;"},
      {.screen = "SceneGame3TangkapCapung",
       .play = afterTheTutorial<DragonflyPlayer>(6),
       // Nothing until play, 4 s after the tutorial; then kind, side, height, drift and jump of an
       // insect every 0.45 s.
       .draws = "(spawnHewan{5};){4}"},
      {.screen = "SceneGame5TangkapIkan",
       .play = afterTheTutorial<FishPlayer>(9),
       // The squid's height and rise; play 4.5 s after the panels come, and an animal every 2 s:
       // its kind (a bad one may be drawn again), side, height and drift.
       .draws = "teachCatching{2}; (drawKind{2,3} spawnIkan{3};){2}"},
      {.screen = "SceneGame1Warna",
       .play =
           [](App& app) {
             app.wait(3.6);
             tapAnimal(app, 1);
             app.wait(1);
             tapAnimal(app, 2);
             app.wait(1.5);
           },
       // Both places filled, the right one unlike the left; the left refilled once its animal has
       // jumped onto the seat; the seated one's way out, and a second refill after the exchange.
       .draws = "bringIn bringIn+; bringIn+; keluarArea; bringIn+;"},
      {.screen = "SceneGame4Musik",
       .play = playToTheFirstStar,
       // The tutorial melody and its first note's dance at once, its second note, the child's two
       // taps; the first scored melody, sung and repeated; the praise of the first star.
       .draws = "mariBernyanyi{2,} sing; sing; sing; sing;"
                "mariBernyanyi{2,}; sing; sing; sing; sing; showParticle;"},
  };
  for (int row = 0; const Case& game : kCases) {
    SCOPED_TRACE(concat(game.screen, " ", game.game));
    options.dataDir = concat(folder.path(), "/", row++);
    launch();
    app->skipSplash();
    CustomVar::idGame = game.game;
    CustomVar::score = game.score;
    CustomVar::highScore.fill(0);
    CustomVar::jumlahBintang = 0;
    const DrawLog log(*app);
    ASSERT_TRUE(app->open(game.screen));
    game.play(*app);
    EXPECT_TRUE(std::regex_match(log.steps(), compile(game.draws))) << log.steps();
  }
}

}  // namespace
}  // namespace kobumi::harness
