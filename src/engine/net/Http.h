// The HTTP client. Requests start on the rendering thread, run side by side on one worker, and
// report back on the rendering thread. Only http and https are spoken, in redirects too, and
// certificates are verified against the system's roots or the file that SSL_CERT_FILE names.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  // When off, a redirect ends the request and the response says where it leads.
  bool followRedirects = true;
  // A longer body is an error.
  std::size_t maxBytes = 16 << 20;
  std::chrono::milliseconds timeout = std::chrono::seconds(45);
  // When set, a complete body replaces this file, unless the transfer is abandoned first, and the
  // response comes without it.
  std::string saveAs;
};

struct HttpResponse {
  // Why the request failed. Empty for a complete body with a status of 2xx.
  std::string error;
  std::string body;
  std::string contentType;
  // The absolute address of a redirect that was not followed.
  std::string redirect;

  bool ok() const { return error.empty(); }
};

// One GET under way. Destroying or replacing it abandons the request, which then never calls back;
// its own callback may do that too.
class [[nodiscard]] HttpTransfer {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpTransfer() = default;
  HttpTransfer(HttpRequest request, Callback onDone);
  HttpTransfer(HttpTransfer&&) = default;
  HttpTransfer& operator=(HttpTransfer&&) = default;

 private:
  std::shared_ptr<Callback> onDone_;
};

// Sends a GET whose answer nobody waits for. Such requests never take the places of those that are
// waited for, and when a host lets many of them wait, the oldest are dropped unsent.
void httpGet(const std::string& url);

// Makes every later request connect to this "host:port", whatever its address says; names and
// certificates are checked as ever. This is how a local server stands in for the real ones. An
// empty text undoes it.
void divertConnections(std::string hostAndPort);

}  // namespace engine
