// An X display of one's own, with a black screen that nobody sees.
#pragma once

#include <csignal>
#include <stdexcept>
#include <string>

#include "support/Process.h"

namespace kobumi::test {

class XServer {
 public:
  // `size` is "WxH". The server picks a free display and prints its number.
  explicit XServer(const std::string& size)
      : server_({"sh", "-c",
                 "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " + size +
                     "x24 2>/dev/null"}) {
    if (!server_.waitFor("\n")) throw std::runtime_error("Xvfb did not start");
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  // Asked kindly, the server removes its socket.
  ~XServer() {
    server_.signal(SIGTERM);
    server_.finish();
  }

  // The value for DISPLAY.
  std::string display() const { return ":" + std::to_string(std::stoi(server_.output())); }

 private:
  Process server_;
};

}  // namespace kobumi::test
