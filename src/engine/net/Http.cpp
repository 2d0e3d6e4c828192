#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/io/Files.h"
#include "engine/net/HostQueue.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
// Transfers beyond these wait in our own queue, so that their time-outs count from their start.
// Requests whose answer nobody waits for have places of their own, and a short line.
constexpr Places kAwaitedPlaces{.perHost = 4};
constexpr Places kForgottenPlaces{.perHost = 4, .waiting = 16};
// libcurl shortens the wait when a transfer needs attention, and a new request ends it.
constexpr int kLongestWaitMs = 60'000;

std::string divertedTo;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Setting this list replaces the environment's, so that one is carried over.
std::string hostsWithoutProxy() {
  std::string listed = environment("no_proxy");
  if (listed.empty()) listed = environment("NO_PROXY");
  if (listed == "*") return listed;
  return concat("localhost,127.0.0.1,::1,", listed);
}

// A complete body, saved beside the file that it is for. The rendering thread moves it into place
// only while somebody waits for it, so that an abandoned download leaves the file as it was; in
// any other case it is deleted.
class SavedAside {
 public:
  // Empty when it cannot be written.
  static std::shared_ptr<SavedAside> save(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> count;
    auto aside = std::make_shared<SavedAside>(concat(path, '.', ++count, ".tmp"));
    const bool saved = files().createFolders(std::filesystem::path(path).parent_path().string()) &&
                       files().write(aside->path_, bytes);
    return saved ? aside : nullptr;
  }

  explicit SavedAside(std::string path) : path_(std::move(path)) {}
  SavedAside(const SavedAside&) = delete;
  SavedAside& operator=(const SavedAside&) = delete;
  // Not through the engine's files, which may be gone by now.
  ~SavedAside() { std::filesystem::remove(path_, ignored_); }

  bool moveTo(const std::string& path) {
    std::filesystem::rename(path_, path, ignored_);
    return !ignored_;
  }

 private:
  std::string path_;
  std::error_code ignored_;
};

// One request as libcurl sees it. It is set up on the rendering thread and then belongs to the
// worker.
class Job {
 public:
  // Has expired once the transfer is abandoned; absent when nobody ever waited for the answer.
  using Listener = std::optional<std::weak_ptr<HttpTransfer::Callback>>;

  Job(HttpRequest request, Listener listener)
      : request_(std::move(request)), listener_(std::move(listener)) {
    setUpRequest();
    setUpConnection();
  }

  CURL* handle() const { return easy_.get(); }
  bool isAbandoned() const { return listener_ && listener_->expired(); }
  bool isAwaited() const { return listener_.has_value(); }
  const std::string& host() const { return host_; }

  void finish(CURLcode result) {
    if (!listener_ || isAbandoned()) return;
    response_.contentType = infoText(CURLINFO_CONTENT_TYPE);
    if (result == CURLE_OK) response_.redirect = infoText(CURLINFO_REDIRECT_URL);
    response_.error = errorOf(result);
    std::shared_ptr<SavedAside> saved;
    if (response_.ok() && !request_.saveAs.empty()) {
      saved = SavedAside::save(request_.saveAs, std::exchange(response_.body, {}));
      if (!saved) response_.error = cannotWrite();
    }
    post([listener = *listener_, response = std::move(response_), saved = std::move(saved),
          path = request_.saveAs, error = cannotWrite()]() mutable {
      const auto onDone = listener.lock();
      if (!onDone) return;
      if (saved && !saved->moveTo(path)) response.error = error;
      (*onDone)(response);
    });
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  void setUpRequest() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, &Job::receive);
    set(CURLOPT_WRITEDATA, this);
  }

  void setUpConnection() {
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up a request waits for its name look-up to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    if (const std::string roots = environment("SSL_CERT_FILE"); !roots.empty()) {
      set(CURLOPT_CAINFO, roots.c_str());
      set(CURLOPT_CAPATH, nullptr);
    }
    if (!divertedTo.empty()) {
      diversion_.reset(curl_slist_append(nullptr, concat("::", divertedTo).c_str()));
      set(CURLOPT_CONNECT_TO, diversion_.get());
    }
  }

  // Taking less than was offered ends the transfer with a write error.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    if (job.response_.body.size() + count > job.request_.maxBytes) return 0;
    job.response_.body.append(bytes, count);
    return count;
  }

  std::string infoText(CURLINFO which) const {
    const char* text = nullptr;
    curl_easy_getinfo(handle(), which, &text);
    return text != nullptr ? text : "";
  }

  std::string cannotWrite() const { return concat("Cannot write ", request_.saveAs); }

  std::string errorOf(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return concat("More than ", request_.maxBytes, " bytes");
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : concat("Status ", status);
  }

  HttpRequest request_;
  std::string host_ = hostOf(request_.url);
  Listener listener_;
  HttpResponse response_;
  Handle<curl_slist, curl_slist_free_all> diversion_;
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

// The worker that drives every job.
class Client {
 public:
  // The worker owns the client, so it goes when the engine stops its workers and the next request
  // starts another.
  static std::shared_ptr<Client> running() {
    static std::weak_ptr<Client> current;
    std::shared_ptr<Client> client = current.lock();
    if (!client) {
      current = client = std::make_shared<Client>();
      startWorker([client](const std::stop_token& stop) { client->run(stop); });
    }
    return client;
  }

  Client() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
  }

  void submit(HttpRequest request, Job::Listener listener) {
    auto job = std::make_unique<Job>(std::move(request), std::move(listener));
    // libcurl would guess a scheme for an address without one.
    if (job->host().empty()) return job->finish(CURLE_UNSUPPORTED_PROTOCOL);
    const std::scoped_lock lock(submittedMutex_);
    submitted_.push_back(std::move(job));
    wake();
  }

 private:
  void wake() { curl_multi_wakeup(multi_.get()); }

  void run(const std::stop_token& stop) {
    const std::stop_callback onStop(stop, [this] { wake(); });
    while (!stop.stop_requested()) {
      takeSubmitted();
      queue_.endIf([](const Job& job) { return job.isAbandoned(); });
      int unfinished = 0;
      do {
        curl_multi_perform(multi_.get(), &unfinished);
      } while (finishCompleted());
      curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
    queue_.clear();
  }

  void takeSubmitted() {
    const std::scoped_lock lock(submittedMutex_);
    for (auto& job : submitted_) queue_.add(std::move(job));
    submitted_.clear();
  }

  // Whether any transfer ended, and so may have given its place to a waiting one.
  bool finishCompleted() {
    bool any = false;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      any = true;
      queue_.endIf([done = *message](Job& job) {
        if (job.handle() != done.easy_handle) return false;
        job.finish(done.data.result);
        return true;
      });
    }
    return any;
  }

  Handle<CURLM, curl_multi_cleanup> multi_;
  std::mutex submittedMutex_;
  std::vector<std::unique_ptr<Job>> submitted_;
  HostQueue<Job> queue_{kAwaitedPlaces, kForgottenPlaces,
                        [this](Job& job) { curl_multi_add_handle(multi_.get(), job.handle()); },
                        [this](Job& job) { curl_multi_remove_handle(multi_.get(), job.handle()); }};
};

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Callback onDone)
    : onDone_(std::make_shared<Callback>(std::move(onDone))) {
  Client::running()->submit(std::move(request), onDone_);
}

void httpGet(const std::string& url) { Client::running()->submit({.url = url}, std::nullopt); }

void divertConnections(std::string hostAndPort) { divertedTo = std::move(hostAndPort); }

}  // namespace engine
