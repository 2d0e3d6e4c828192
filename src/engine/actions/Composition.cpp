// Actions that take no time, and actions made of other actions.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Leftover = Action::Leftover;
using Run = Action::Run;

// Uses no time: it hands back all the seconds, so the next step of a sequence starts within the
// same frame.
class Instant : public Cloneable<Instant> {
 public:
  explicit Instant(Callback callback) : callback_(std::move(callback)) {}

  Leftover advance(const Run& run, double seconds) override {
    callback_(run.node);
    return seconds;
  }

 private:
  Callback callback_;
};

class Sequence : public Cloneable<Sequence> {
 public:
  explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

  // Resumes at the step in hand and passes leftover time along: given 0.7 seconds, a first step
  // needing 0.5 leaves 0.2 for the second. An empty sequence hands everything back.
  Leftover advance(const Run& run, double seconds) override {
    for (; current_ < steps_.size(); ++current_) {
      const Leftover left = steps_[current_].advance(run, seconds);
      // A callback may have stopped the action, in which case the later steps must not run.
      if (!left || run.stopped) return std::nullopt;
      seconds = *left;
    }
    current_ = 0;
    return seconds;
  }

 private:
  std::vector<Action> steps_;
  std::size_t current_ = 0;
};

class Spawn : public Cloneable<Spawn> {
 public:
  explicit Spawn(std::vector<Action> actions) {
    for (Action& action : actions) strands_.push_back({std::move(action)});
  }

  // Gives each unfinished strand the full time and returns what the last to end left over: with 1
  // second, strands needing 0.3 and 0.8 leave 0.7 and 0.2, so the result is 0.2.
  Leftover advance(const Run& run, double seconds) override {
    double least = seconds;
    for (Strand& strand : strands_) {
      if (strand.finished) continue;
      const Leftover left = strand.action.advance(run, seconds);
      if (run.stopped) return std::nullopt;
      strand.finished = left.has_value();
      least = std::min(least, left.value_or(0));
    }
    if (!std::ranges::all_of(strands_, &Strand::finished)) return std::nullopt;
    for (Strand& strand : strands_) strand.finished = false;
    return least;
  }

 private:
  struct Strand {
    Action action;
    // Needed because a finished action is ready to begin again and would restart while longer
    // strands go on.
    bool finished = false;
  };

  std::vector<Strand> strands_;
};

class Forever : public Cloneable<Forever> {
 public:
  explicit Forever(Action body) : body_(std::move(body)) {}

  // Fits as many rounds into a step as the time allows: a body of 0.5 seconds given 1.2 ends two
  // rounds and starts a third with 0.2. It never reports an end, so nothing placed after it in a
  // sequence is reached.
  Leftover advance(const Run& run, double seconds) override {
    while (!run.stopped) {
      const bool wholeRound = !midRound_;
      const Leftover left = body_.advance(run, seconds);
      midRound_ = !left;
      // A whole round that used no time would loop here without end. A round begun in an earlier
      // step proves nothing by this, since only its tail ran, so another round is tried.
      if (!left || (wholeRound && *left == seconds)) break;
      seconds = *left;
    }
    return std::nullopt;
  }

 private:
  Action body_;
  bool midRound_ = false;
};

}  // namespace

Action Action::instant(Callback callback) {
  return Action(std::make_unique<Instant>(std::move(callback)));
}

Action place(Vec2 position) {
  return [position](Node& node) { node.setPosition(position); };
}

Action show() {
  return [](Node& node) { node.setVisible(true); };
}

Action hide() {
  return [](Node& node) { node.setVisible(false); };
}

Action removeSelf() {
  return [](Node& node) { node.removeFromParent(); };
}

Action sequence(std::vector<Action> steps) {
  return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> strands) {
  return Action(std::make_unique<Spawn>(std::move(strands)));
}

Action repeat(const Action& body, int times) {
  // Each copy of the body has its own progress. A count below 1 gives an empty sequence that ends
  // at once.
  return sequence(std::vector<Action>(std::max(times, 0), body));
}

Action repeatForever(Action body) { return Action(std::make_unique<Forever>(std::move(body))); }

}  // namespace engine
