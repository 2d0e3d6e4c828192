// Something to call for a node: the item that was tapped, or the node that runs the action. It is
// made from any function that takes the node, or nothing. Calling an empty one does nothing.
#pragma once

#include <concepts>
#include <functional>

namespace engine {

class Node;

class Callback {
 public:
  Callback() = default;

  template <class Function>
  requires(!std::same_as<Function, Callback>) && std::invocable<Function, Node&> Callback(
                                                     Function function)
      : call_(std::move(function)) {}

  template <std::invocable<> Function>
  Callback(Function function)
      : call_([function = std::move(function)](Node&) mutable { function(); }) {}

  void operator()(Node& sender) const {
    if (call_) call_(sender);
  }

 private:
  std::function<void(Node&)> call_;
};

}  // namespace engine
