/*
 * Runs transfers and downloads against a local test server and checks their results, the files
 * they leave and the requests the server saw. Work goes on in the background, and results come
 * back through the queue of posted work, so callbacks run when the test thread serves it.
 * Destroying a transfer or downloader abandons it, so each must be kept until its answer is wanted
 * no more. Held replies stay open until the server releases them, which lets a test act while a
 * request is under way.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/net/Downloader.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace engine {
namespace {

using kobumi::test::eventually;
using kobumi::test::redirectTo;
namespace test = kobumi::test;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests append paths to this, so it ends without a slash.
const std::string kSite = "https://site.localhost:8443";

class HttpTest : public EngineTest {
 protected:
  // The transfer is declared after the answer it writes to, so it is destroyed first and cannot
  // call back into a dead variable. If no answer comes in time, value() throws and ends the test.
  static HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    const HttpTransfer transfer(std::move(request), [&](const auto& given) { answer = given; });
    EXPECT_TRUE(eventually([&] { return answer.has_value(); }));
    return answer.value();
  }

  // Works like fetch(), but the body goes to the fixture's file and the result is whether that
  // succeeded.
  bool download(const std::string& url) {
    std::optional<bool> result;
    const Downloader downloader(url, file, [&](bool succeeded) { result = succeeded; });
    EXPECT_TRUE(eventually([&] { return result.has_value(); }));
    return result.value();
  }

  // Tests call this before they destroy or stop something, to be sure that the request has really
  // reached the server.
  bool isAskedFor(std::string_view piece) {
    return eventually([&] { return !server.requests(piece).empty(); });
  }

  // The one name that its certificate is good for; other.localhost is refused below.
  kobumi::test::TestServer server{{"site.localhost"}};
  std::string file = files().writablePath() + "cache/file";
};

TEST_F(HttpTest, FollowsRedirectsOrSaysWhereTheyLead) {
  // The target is relative, so it has to be resolved against /old. With redirects off, the
  // response carries the resolved address in full.
  server.serve(kSite + "/old", redirectTo("new?a=1"));
  server.serve(kSite + "/new?a=1", {.body = "halo", .type = "text/plain"});

  const HttpResponse followed = fetch({.url = kSite + "/old"});
  EXPECT_EQ(followed.error, "");
  EXPECT_EQ(followed.body, "halo");
  EXPECT_EQ(followed.contentType, "text/plain");
  EXPECT_EQ(fetch({.url = kSite + "/old", .followRedirects = false}).redirect, kSite + "/new?a=1");
}

// The earlier content must survive every kind of failure, so each address in the list is tried
// against the same file, which must still read "first".
TEST_F(HttpTest, AFailedDownloadLeavesTheEarlierFile) {
  server.serve(kSite + "/first", {.body = "first"});
  ASSERT_TRUE(download(kSite + "/first"));

  // Readable content at a local address, so that a download that accepted file: addresses,
  // directly or by a redirect, would succeed and be noticed.
  ASSERT_TRUE(files().write("secret", "secret"));
  const std::string localFile = "file://" + files().fullPath("secret");
  server.serve(kSite + "/error", {.body = "sorry", .status = 500});
  server.serve(kSite + "/unchanged", {.status = 304});
  server.serve(kSite + "/cut", {.body = "half", .cutOff = true});
  // One byte more than a request accepts by default.
  server.serve(kSite + "/huge", {.body = std::string(HttpRequest().maxBytes + 1, 'x')});
  server.serve(kSite + "/to-file", redirectTo(localFile));
  server.serve(kSite + "/loop", redirectTo("/loop"));
  for (const std::string& url :
       {kSite + "/missing", kSite + "/error", kSite + "/unchanged", kSite + "/cut", kSite + "/huge",
        kSite + "/to-file", kSite + "/loop", localFile, std::string("site.localhost/first")}) {
    EXPECT_FALSE(download(url)) << url;
    EXPECT_EQ(files().read(file), "first") << url;
  }

  server.serve(kSite + "/second", {.body = "second"});
  EXPECT_TRUE(download(kSite + "/second"));
  EXPECT_EQ(files().read(file), "second");
  EXPECT_FALSE(files().exists(file + ".tmp"));
}

TEST_F(HttpTest, RefusesACertificateOfAnotherHostOrAnUnknownSigner) {
  EXPECT_THAT(fetch({.url = "https://other.localhost/"}).error, HasSubstr("certificate"));
  server.loseTrust();
  EXPECT_THAT(fetch({.url = kSite}).error, HasSubstr("certificate"));
  // The connection fails during the handshake, so not even the path of a request gets to the
  // server.
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpTest, GivesUpOnASilentServer) {
  server.serve(kSite + "/silent", {.held = true});
  EXPECT_THAT(fetch({.url = kSite + "/silent", .timeout = std::chrono::milliseconds(50)}).error,
              HasSubstr("Timeout"));
}

// Four at a time go to one host. The others wait, and their time-outs count from their start.
TEST_F(HttpTest, ATransferThatWaitsForItsHostKeepsItsWholeTimeOut) {
  constexpr std::size_t kPerHost = 4;
  // Declared before the transfers, whose callbacks refer to it, so that it outlives them.
  std::vector<std::string> errors;
  std::vector<HttpTransfer> transfers;
  const auto ask = [&](const std::string& path, test::Reply reply,
                       std::chrono::milliseconds limit) {
    server.serve(kSite + path, std::move(reply));
    transfers.emplace_back(
        HttpRequest{.url = kSite + path, .timeout = limit},
        [&errors](const HttpResponse& response) { errors.push_back(response.error); });
  };
  // These fill the places of the host; their limit of an hour keeps them from timing out during
  // the test.
  for (std::size_t i = 0; i < kPerHost; ++i) {
    ask(concat("/held/", i), {.held = true}, std::chrono::hours(1));
  }
  for (std::size_t i = 0; i < kPerHost; ++i) {
    ask(concat("/quick/", i), {}, std::chrono::seconds(1));
  }
  ASSERT_TRUE(eventually([&] { return server.requests("/held/").size() == kPerHost; }));
  // Longer than the time-out of those that wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  // Had a waiting transfer timed out, its error would be in the queue by now. Serving it makes the
  // check below see it.
  servePosted();
  EXPECT_THAT(server.requests("/quick/"), IsEmpty());
  EXPECT_THAT(errors, IsEmpty());

  server.release();
  // Eight answers: the four held ones and the four that could start once those had left.
  ASSERT_TRUE(eventually([&] { return errors.size() == 2 * kPerHost; }));
  EXPECT_THAT(errors, Each(IsEmpty()));
}

// The place that a transfer leaves goes to the next one that waits for the host while the others
// are still held. One that was abandoned while it waited is never sent, nor even connected.
TEST_F(HttpTest, TheNextWaitingTransferTakesThePlaceThatOneLeavesUnlessItWasAbandoned) {
  constexpr std::size_t kPerHost = 4;
  std::vector<std::string> answered;
  std::vector<HttpTransfer> transfers;
  const auto ask = [&](const std::string& path, bool held) {
    server.serve(kSite + path, {.held = held});
    // The callback copies the path, because it runs long after this call has returned.
    transfers.emplace_back(HttpRequest{.url = kSite + path, .timeout = std::chrono::hours(1)},
                           [&answered, path](const HttpResponse&) { answered.push_back(path); });
  };
  for (std::size_t i = 0; i < kPerHost; ++i) ask(concat("/held/", i), true);
  ASSERT_TRUE(eventually([&] { return server.requests("/held/").size() == kPerHost; }));
  ask("/abandoned", false);
  ask("/next", false);
  // Index 4 is /abandoned, the first one after the four held. Assigning an empty transfer gives up
  // the one that was there.
  transfers[kPerHost] = HttpTransfer();

  server.release("/held/0");
  ASSERT_TRUE(eventually([&] { return answered.size() == 2; }));
  EXPECT_THAT(answered, ElementsAre("/held/0", "/next"));
  EXPECT_THAT(server.requests("/abandoned"), IsEmpty());
  // Four connections for the held ones and one for /next make five.
  EXPECT_EQ(server.connections(), kPerHost + 1) << "none for the abandoned one";
}

// The proxy set here is a local port that would not give the body "direct", so a request sent
// through it would fail the test. The variable is removed at the end, as it holds for the whole
// process.
TEST_F(HttpTest, NeverSendsLoopbackNamesToAProxy) {
  server.serve(kSite + "/", {.body = "direct"});
  ::setenv("https_proxy", "http://127.0.0.1:1", 1);
  EXPECT_EQ(fetch({.url = kSite + "/"}).body, "direct");
  ::unsetenv("https_proxy");
}

TEST_F(HttpTest, ADestroyedDownloaderNeitherWritesNorCallsBack) {
  server.serve(kSite + "/slow", {.body = "late", .held = true});
  std::optional<Downloader> downloader;
  downloader.emplace(kSite + "/slow", file, [](bool) { ADD_FAILURE() << "called back"; });
  ASSERT_TRUE(isAskedFor("/slow"));
  downloader.reset();
  server.release();
  // A later request for the same address, waited for to its end, gives the abandoned one time to
  // show itself and serves the queue.
  fetch({.url = kSite + "/slow"});
  EXPECT_FALSE(files().exists(file));

  // Not even when it has finished and its result is waiting in the queue.
  server.serve(kSite + "/quick", {.body = "quick"});
  // Atomic because the hook runs on the thread that posts.
  std::atomic<bool> finished = false;
  wakeOnPost([&finished] { finished = true; });
  downloader.emplace(kSite + "/quick", file, [](bool) { ADD_FAILURE() << "called back"; });
  // Waits up to ten seconds without eventually(), which lets callbacks run: the result has to stay
  // in the queue until the downloader is gone.
  for (int wait = 0; wait < 10'000 && !finished; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Removes the hook, which refers to a local variable.
  wakeOnPost({});
  ASSERT_TRUE(finished);
  downloader.reset();
  servePosted();
  EXPECT_FALSE(files().exists(file));
  EXPECT_TRUE(std::filesystem::is_empty(files().writablePath() + "cache")) << "nothing left aside";
}

// Stopping must not wait for the held reply or its limit of an hour. The next request starts the
// work again, and the list of exactly two requests shows that the interrupted one is not sent
// anew.
TEST_F(HttpTest, StopsInTheMiddleOfARequestAndStartsAgain) {
  server.serve(kSite + "/silent", {.held = true});
  const HttpTransfer transfer({.url = kSite + "/silent", .timeout = std::chrono::hours(1)},
                              [](const HttpResponse&) { ADD_FAILURE() << "called back"; });
  ASSERT_TRUE(isAskedFor("/silent"));
  stopWorkers();

  httpGet(kSite + "/count");
  ASSERT_TRUE(isAskedFor("/count"));
  EXPECT_THAT(server.requests(), ElementsAre(kSite + "/silent", kSite + "/count"));
}

}  // namespace
}  // namespace engine
