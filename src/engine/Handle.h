// Owns a pointer of a C library: `using Font = Handle<TTF_Font, TTF_CloseFont>`.
#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    Release(pointer);
  }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
