/*
 * Runs an HTTPS server on loopback that answers with what a test has laid down. The listener
 * thread hands each connection to a pool that counts it, the GET handler rebuilds the full
 * address, Inside::answer logs it and finds the Reply, and fill turns that into a response. Tests
 * change replies while pool threads read them, so one mutex guards replies, requests and releases,
 * and another the counts. The engine's connections are diverted only once the server runs.
 */
#include "support/TestServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace kobumi::test {
namespace {

using engine::concat;
using engine::Handle;
using namespace std::chrono_literals;

// A key and a certificate that signs itself, the certificate in a file too.
class Identity {
 public:
  // The order matters: the issuer is copied from the subject once its entry is in, which makes the
  // two names equal, and the signature comes last because it covers the fields set before it. The
  // certificate holds from an hour before now to an hour after.
  explicit Identity(const std::vector<std::string>& hosts) {
    X509_set_version(certificate(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate()), 3600);
    X509_set_pubkey(certificate(), key());
    X509_NAME* name = X509_get_subject_name(certificate());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Kobumi tests"), -1, -1, 0);
    X509_set_issuer_name(certificate(), name);
    addHosts(hosts);
    X509_sign(certificate(), key(), EVP_sha256());
    // The handle closes the file when the constructor ends, so the certificate is fully written
    // before beTrusted can name it.
    const Handle<BIO, BIO_free> out(BIO_new_file(file_.c_str(), "w"));
    PEM_write_bio_X509(out.get(), certificate());
  }

  EVP_PKEY* key() const { return key_.get(); }
  X509* certificate() const { return certificate_.get(); }
  // OpenSSL reads this variable when a context loads its default certificate paths, so a change
  // reaches contexts that load them afterwards, not those that already have.
  void beTrusted() const { ::setenv("SSL_CERT_FILE", file_.c_str(), 1); }

 private:
  void addHosts(const std::vector<std::string>& hosts) {
    std::string names;
    // Hosts "a.test" and "b.test" become "DNS:a.test,DNS:b.test", the form that the extension's
    // parser takes.
    for (const std::string& host : hosts) names += concat(names.empty() ? "" : ",", "DNS:", host);
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()));
    X509_add_ext(certificate(), extension.get(), -1);
  }

  Handle<EVP_PKEY, EVP_PKEY_free> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
  Handle<X509, X509_free> certificate_{X509_new()};
  TempFolder folder_;
  // Built from folder_, so it has to be declared after it. The file goes when the Identity does.
  std::string file_ = folder_.path() + "/certificate.pem";
};

void fill(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  if (!reply.cutOff) return response.set_content(reply.body, reply.type);
  // One byte more is promised than will come: a body of 5 bytes announces 6. Returning false then
  // ends the transfer early. The body is captured by value because the provider runs after fill
  // has returned, when the Reply may be gone.
  response.set_content_provider(
      reply.body.size() + 1, reply.type,
      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        return false;
      });
}

// The connections taken, and of them those still open: each becomes one task, which closes it at
// its end.
struct Connections {
  std::mutex mutex;
  std::size_t taken = 0;
  std::size_t open = 0;
  std::size_t mostOpen = 0;
};

class CountingPool : public httplib::ThreadPool {
 public:
  explicit CountingPool(Connections& connections)
      : ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT), connections_(connections) {}

  // Counts at the moment of queueing, so a connection that still waits for a free thread is
  // already open. The count falls only after the task has returned.
  void enqueue(std::function<void()> task) override {
    {
      const std::scoped_lock lock(connections_.mutex);
      ++connections_.taken;
      connections_.mostOpen = std::max(connections_.mostOpen, ++connections_.open);
    }
    ThreadPool::enqueue([this, task = std::move(task)] {
      task();
      const std::scoped_lock lock(connections_.mutex);
      --connections_.open;
    });
  }

 private:
  Connections& connections_;
};

}  // namespace

Reply picture(int width, int height, engine::Rgb color) {
  // The picture takes a way through a file, and the folder is removed on return, after the bytes
  // have been read.
  const TempFolder folder;
  const engine::Files files(folder.path(), folder.path());
  engine::Image(width, height, engine::Pixel::of(engine::Tint::of(color)))
      .savePng(files.fullPath("picture.png"));
  return {.body = files.read("picture.png").value(), .type = "image/png"};
}

Reply pictureDeclaring(std::uint32_t width, std::uint32_t height) {
  const auto bigEndian = [](std::uint32_t number) {
    std::string bytes;
    // The highest byte goes first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
    return bytes;
  };
  Reply png = picture(1, 1);
  // In a PNG the header's type stands at byte 12, its width and height at 16 to 23 and its
  // checksum at 29. The checksum covers the type and 13 bytes of data, hence 17 bytes from 12.
  // Both replacements keep the length, so the offsets stay right.
  png.body.replace(16, 8, bigEndian(width) + bigEndian(height));
  const auto* header = reinterpret_cast<const unsigned char*>(png.body.data() + 12);
  png.body.replace(29, 4, bigEndian(crc32(0, header, 17)));
  return png;
}

struct TestServer::Inside {
  explicit Inside(const std::vector<std::string>& hosts) : identity(hosts), stranger(hosts) {}

  Reply answer(const std::string& url) {
    std::unique_lock lock(mutex);
    // Logged before any wait, so a test can see that a held request has arrived.
    requests.push_back(url);
    const auto found = replies.find(url);
    // A copy, because the wait below gives up the mutex and serve may replace the entry meanwhile.
    const Reply reply =
        found != replies.end() ? found->second : Reply{.body = "Not here", .status = 404};
    if (reply.held) releasing.wait(lock, [&] { return isReleased(url); });
    return reply;
  }

  bool isReleased(std::string_view url) const {
    // Pieces are never taken out of the list, which is why a release also counts for addresses
    // asked for later.
    return std::ranges::any_of(
        released, [url](const auto& piece) { return url.find(piece) != std::string_view::npos; });
  }

  Identity identity;
  // Made for the same hosts but with a key of its own, so that after loseTrust the server's
  // certificate fails for its signer and not for its host name.
  Identity stranger;
  httplib::SSLServer server{identity.certificate(), identity.key()};
  // Binding in the initializer needs the server declared above it, and fixes the port before the
  // listener thread starts.
  int port = server.bind_to_any_port("127.0.0.1");

  std::mutex mutex;
  std::condition_variable releasing;
  std::vector<std::string> released;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  Connections connections;

  // Declared last, so it is destroyed first, while the members that its thread uses still exist.
  std::jthread listener;
};

TestServer::TestServer(const std::vector<std::string>& hosts)
    : inside_(std::make_unique<Inside>(hosts)) {
  httplib::Server& server = inside_->server;
  // A connection that is kept open would hold one of the server's few threads.
  server.set_keep_alive_max_count(1);
  server.new_task_queue = [this] { return new CountingPool(inside_->connections); };
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    fill(response,
         inside_->answer(concat("https://", request.get_header_value("Host"), request.target)));
  });
  inside_->listener = std::jthread([&server] { server.listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!server.is_running()) std::this_thread::sleep_for(1ms);

  inside_->identity.beTrusted();
  engine::divertConnections(concat("127.0.0.1:", inside_->port));
}

TestServer::~TestServer() {
  engine::divertConnections("");
  // An answer still held would block its pool thread, and the join below would wait for it, so the
  // release comes before the stop.
  release();
  inside_->server.stop();
  inside_->listener.join();
}

void TestServer::serve(const std::string& url, Reply reply) {
  const std::scoped_lock lock(inside_->mutex);
  inside_->replies[url] = std::move(reply);
}

void TestServer::release(std::string_view piece) {
  const std::scoped_lock lock(inside_->mutex);
  inside_->released.emplace_back(piece);
  inside_->releasing.notify_all();
}

void TestServer::loseTrust() { inside_->stranger.beTrusted(); }

std::vector<std::string> TestServer::requests(std::string_view piece) const {
  const std::scoped_lock lock(inside_->mutex);
  std::vector<std::string> found = inside_->requests;
  std::erase_if(found, [piece](const auto& url) { return url.find(piece) == std::string::npos; });
  return found;
}

std::size_t TestServer::connections() const {
  const std::scoped_lock lock(inside_->connections.mutex);
  return inside_->connections.taken;
}

std::size_t TestServer::mostConnectionsAtOnce() const {
  const std::scoped_lock lock(inside_->connections.mutex);
  return inside_->connections.mostOpen;
}

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The queue is served before each check, so work posted by other threads can fulfil the
  // condition. The condition is tested ahead of the deadline, and so still counts if it comes true
  // during the last sleep.
  for (engine::servePosted(); !condition(); engine::servePosted()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace kobumi::test

// The server's library is not instrumented, so the thread sanitizer misses the guards of its
// function-local statics and takes their first use for a race. None of the app runs below it.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
  return "race:libcpp-httplib.so\n";
}
