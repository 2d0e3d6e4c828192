// A real HTTPS server on loopback, with a certificate made on the spot. While it exists it stands
// in for every host: the engine's connections are diverted to its port, which the system picks so
// that tests can run side by side, and SSL_CERT_FILE names its certificate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace kobumi::test {

struct Reply {
  std::string body;
  std::string type = "text/html";
  int status = 200;
  std::string location;
  // The connection breaks before the promised length has been sent.
  bool cutOff = false;
  // The answer waits for release().
  bool held = false;
};

inline Reply redirectTo(std::string url) { return {.status = 302, .location = std::move(url)}; }
// A PNG of one colour.
Reply picture(int width, int height, engine::Rgb color = {200, 0, 0});
// A PNG of one pixel whose header claims another size, with a checksum that fits the claim.
Reply pictureDeclaring(std::uint32_t width, std::uint32_t height);

class TestServer {
 public:
  // The certificate is good for these host names only.
  explicit TestServer(const std::vector<std::string>& hosts);
  ~TestServer();

  // Addresses are whole, as "https://host:port/path?query". Any other is answered with 404.
  void serve(const std::string& url, Reply reply);
  // The held answers to the addresses that contain `piece` go out, and so do those asked for later.
  void release(std::string_view piece = "");
  // From now on the client trusts another certificate than the server's.
  void loseTrust();

  // The addresses asked for so far that contain `piece`, in order.
  std::vector<std::string> requests(std::string_view piece = "") const;
  // The connections taken so far, whether or not a request came on them.
  std::size_t connections() const;
  // The most that were open at one time so far.
  std::size_t mostConnectionsAtOnce() const;

 private:
  struct Inside;
  std::unique_ptr<Inside> inside_;
};

// Serves the rendering thread's queue until the condition holds. False
// when it does not within a time that only a fault can use up.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace kobumi::test
