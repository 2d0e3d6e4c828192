// Downloads one file, making its folder if need be. The body is written beside it, under a name
// that ends in ".tmp", and takes the file's name only when complete, so any error leaves an earlier
// file as it was. A destroyed downloader neither calls back nor touches the file, and its own
// callback may destroy it.
#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"

namespace engine {

class Downloader {
 public:
  // `onDone` runs later, on the rendering thread.
  Downloader(std::string url, std::string path, std::function<void(bool succeeded)> onDone)
      : transfer_(
            {.url = std::move(url), .saveAs = std::move(path)},
            [onDone = std::move(onDone)](const HttpResponse& response) { onDone(response.ok()); }) {
  }

 private:
  HttpTransfer transfer_;
};

}  // namespace engine
