// kobumi-drive: plays the app by text commands, one a line, and answers in JSON. tools/README.md
// has the protocol.
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "drive/Replies.h"
#include "engine/Log.h"
#include "harness/App.h"

namespace kobumi::harness {
namespace {

using engine::concat;

constexpr std::string_view kUsage =
    "usage: kobumi-drive --data-dir DIR [--assets DIR] [--frame WxH] [--seed N] [--low-end] "
    "[--tablet] [--interstitial-ready]";

// Inside a command the throw becomes an error reply in obey(); while the options are read it ends
// the program through main().
void require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(std::string(complaint));
}

// The words of a command or an option. Each getter throws when the next word does not fit.
class Words {
 public:
  explicit Words(const std::string& text) : stream_(text) {}

  // Skips blanks first, so trailing spaces do not count as a further word.
  bool atEnd() { return (stream_ >> std::ws).eof(); }
  void end() { require(atEnd(), "too many words"); }

  // Reads only as many characters as fit the type, not up to the next blank. From "12abc" an int
  // takes 12 and leaves "abc", which end() then refuses.
  template <class Value>
  Value next(std::string_view what) {
    Value value{};
    require(static_cast<bool>(stream_ >> value), concat("expected ", what));
    return value;
  }

  double lastSeconds() {
    const auto seconds = next<double>("seconds");
    // The upper bound also keeps the step count within range: 1e9 s at 60 steps a second is 6e10,
    // which fits 64 bits.
    require(seconds >= 0 && seconds < 1e9, "the seconds are out of range");
    end();
    return seconds;
  }

  engine::Vec2 lastPoint() {
    // Braces evaluate from left to right, so X is read before Y. Parentheses would not promise
    // that order.
    const engine::Vec2 point{next<float>("X Y"), next<float>("X Y")};
    require(point.length() < 1e5f, "the point is out of range");
    end();
    return point;
  }

  // Takes the remainder of the line as it stands, so a file name may hold spaces. atEnd() has
  // already skipped the leading blanks; the trailing ones go here, with the "\r" of a CRLF line.
  std::string rest(std::string_view what) {
    require(!atEnd(), concat("expected ", what));
    std::string text;
    std::getline(stream_, text);
    return text.erase(text.find_last_not_of(" \t\r") + 1);
  }

 private:
  std::istringstream stream_;
};

// For "1024x768" the first int stops at the x, the char takes the x and the second int takes 768.
// Anything after that is refused by end().
engine::Size frameOf(Words words) {
  const auto width = words.next<int>("WxH");
  require(words.next<char>("WxH") == 'x', "expected WxH");
  const auto height = words.next<int>("WxH");
  words.end();
  require(std::min(width, height) > 0 && std::max(width, height) <= 8192,
          "the frame is out of range");
  return {static_cast<float>(width), static_cast<float>(height)};
}

Options optionsOf(std::span<char*> arguments) {
  Options options;
  // The map points into `options`, so setting a flag through it changes the result directly. These
  // options take no value; the others below take the next argument.
  const std::map<std::string_view, bool*> flags{
      {"--low-end", &options.device.lowEnd},
      {"--tablet", &options.device.tablet},
      {"--interstitial-ready", &options.device.interstitialReady}};
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    if (flags.contains(option)) {
      *flags.at(option) = true;
      continue;
    }
    // An unknown option in last place also ends up here, since it has no value either.
    require(next != arguments.end(), kUsage);
    const std::string value = *next++;
    if (option == "--data-dir") {
      options.dataDir = value;
    } else if (option == "--assets") {
      options.assets = value;
    } else if (option == "--frame") {
      options.frame = frameOf(Words(value));
    } else {
      require(option == "--seed", kUsage);
      options.seed = Words(value).next<std::uint32_t>("a seed");
    }
  }
  // The one option without a usable default. The assets, the frame and the seed keep the defaults
  // of Options.
  require(!options.dataDir.empty(), kUsage);
  return options;
}

void until(App& app, Words& words) {
  const auto screen = words.next<std::string>("a screen");
  // The limit is in simulated seconds and may be left out: "until SceneMenu" waits up to 60,
  // "until SceneMenu 5" up to 5.
  require(app.until(screen, words.atEnd() ? 60 : words.lastSeconds()),
          concat(screen, " did not come"));
}

void open(App& app, Words& words) {
  const std::string screen = words.rest("a screen");
  // The splash unpacks the assets on a first start and loads their pictures on every start: a
  // screen that comes before it is over draws black.
  require(App::screen() != "SceneSplash",
          "the assets are not unpacked and loaded yet: wait until SceneMenu first");
  require(app.open(screen), concat("there is no screen ", screen));
}

void shot(App& app, Words& words) {
  const std::string file = words.rest("a file");
  require(app.capture().savePng(file), concat("cannot write ", file));
}

// Runs one line and turns a std::runtime_error into an error reply, so a mistyped command does not
// end the session. Steps taken before the error stay taken.
Reply obey(App& app, const std::string& line) {
  static const std::map<std::string_view, void (*)(App&, Words&)> kCommands{
      {"wait", [](App& a, Words& words) { a.wait(words.lastSeconds()); }},
      {"sleep", [](App& a, Words& words) { a.sleep(words.lastSeconds()); }},
      {"until", until},
      {"down", [](App& a, Words& words) { a.down(words.lastPoint()); }},
      {"move", [](App& a, Words& words) { a.move(words.lastPoint()); }},
      {"up", [](App& a, Words& words) { a.up(words.lastPoint()); }},
      {"tap", [](App& a, Words& words) { a.tap(words.lastPoint()); }},
      {"back", [](App& a, Words&) { a.back(); }},
      {"background", [](App& a, Words&) { a.background(); }},
      {"foreground", [](App& a, Words&) { a.foreground(); }},
      {"open", open},
      {"shot", shot},
  };
  try {
    Words words(line);
    const auto command = words.next<std::string>("a command");
    // Answered apart from the table, whose functions return nothing, because this reply carries
    // nodes.
    if (command == "tree") return {.nodes = lookAtScene()};
    require(kCommands.contains(command), concat("there is no command ", command));
    kCommands.at(command)(app, words);
    return {};
  } catch (const std::runtime_error& error) {
    return {.error = error.what()};
  }
}

void drive(const Options& options) {
  App app(options);
  // hasEnded() is tested before getline, so once the app has quit the driver stops without waiting
  // for another line.
  for (std::string line; !App::hasEnded() && std::getline(std::cin, line);) {
    const Reply reply = obey(app, line);
    // Events go out before the reply, so whoever reads up to the reply has all that the command
    // caused. The first command also brings the events of the launch.
    for (const Event& event : app.recorder().takeEvents()) std::cout << toJson(event) << '\n';
    // Flushed for each command, or a program at the other end of a pipe could wait for a reply
    // that still sits in the buffer.
    std::cout << toJson(reply, app.time(), App::screen()) << '\n' << std::flush;
  }
}

}  // namespace
}  // namespace kobumi::harness

int main(int argc, char** argv) {
  try {
    kobumi::harness::drive(kobumi::harness::optionsOf({argv + 1, argv + argc}));
    return 0;
  } catch (const std::runtime_error& error) {
    // Goes to stderr so that stdout carries nothing but JSON lines.
    std::cerr << "kobumi-drive: " << error.what() << '\n';
    return 2;
  }
}
