// Something that a node does over time, as a value: it can be copied, kept and run on any node.
// Actions.h has the functions that make them, and any function is an action that takes no time.
#pragma once

#include <concepts>
#include <memory>
#include <optional>

#include "engine/scene/Callback.h"

namespace engine {

class Action {
 public:
  // The node being acted on. A callback may stop the action from within, which ends it at once.
  struct Run {
    Node& node;
    const bool& stopped;
  };

  // The seconds that a finished action did not need; nothing while it goes on.
  using Leftover = std::optional<double>;

  class Behaviour {
   public:
    virtual ~Behaviour() = default;
    virtual std::unique_ptr<Behaviour> clone() const = 0;
    // After finishing it is ready to begin again.
    virtual Leftover advance(const Run& run, double seconds) = 0;
  };

  explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}

  template <class Function>
  requires std::invocable<Function> || std::invocable<Function, Node&> Action(Function function)
      : Action(instant(std::move(function))) {}

  Action(const Action& other) : behaviour_(other.behaviour_->clone()) {}
  Action(Action&&) = default;
  Action& operator=(Action other) noexcept {
    behaviour_ = std::move(other.behaviour_);
    return *this;
  }
  ~Action() = default;

  Leftover advance(const Run& run, double seconds) { return behaviour_->advance(run, seconds); }

 private:
  static Action instant(Callback callback);

  std::unique_ptr<Behaviour> behaviour_;
};

// Gives a behaviour its clone().
template <class Derived>
class Cloneable : public Action::Behaviour {
 public:
  std::unique_ptr<Action::Behaviour> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 private:
  friend Derived;
  Cloneable() = default;
};

}  // namespace engine
