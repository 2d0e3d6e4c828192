// What stops the asset build: a reason, led by the source that is to blame.
#pragma once

#include <stdexcept>
#include <string>

namespace kobumi::assets {

class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Does the work, and puts the source's name in front of the reason if it fails.
template <typename Work>
auto blaming(const std::string& source, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw BuildError(source + ": " + error.what());
  }
}

}  // namespace kobumi::assets
