#include "engine/net/HostQueue.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

struct Transfer {
  std::string name;
  std::string site;
  std::shared_ptr<const bool> abandoned = std::make_shared<bool>(false);
  bool awaited = true;

  const std::string& host() const { return site; }
  bool isAbandoned() const { return *abandoned; }
  bool isAwaited() const { return awaited; }
};

// Two awaited transfers at a time go to each host, and one that nobody waits for, of which two may
// wait.
class HostQueueTest : public testing::Test {
 protected:
  void add(const std::string& name, const std::string& host,
           std::shared_ptr<const bool> gone = std::make_shared<bool>(false)) {
    queue.add(std::make_unique<Transfer>(name, host, std::move(gone)));
  }

  void addForgotten(const std::string& name, const std::string& host) {
    queue.add(std::make_unique<Transfer>(name, host, std::make_shared<bool>(false), false));
  }

  void end(const std::string& name) {
    queue.endIf([&name](const Transfer& transfer) { return transfer.name == name; });
  }

  std::vector<std::string> started;
  std::vector<std::string> stopped;
  HostQueue<Transfer> queue{{.perHost = 2},
                            {.perHost = 1, .waiting = 2},
                            [this](const Transfer& transfer) { started.push_back(transfer.name); },
                            [this](const Transfer& transfer) { stopped.push_back(transfer.name); }};
};

// The place that one leaves goes to the next that waits for its host before the queue returns, and
// never to one that was abandoned while it waited.
TEST_F(HostQueueTest, APlaceThatATransferLeavesGoesAtOnceToTheNextThatIsStillWanted) {
  const auto abandoned = std::make_shared<bool>(false);
  add("a1", "a");
  add("a2", "a");
  add("a3", "a", abandoned);
  add("a4", "a");
  add("b1", "b");
  EXPECT_THAT(started, ElementsAre("a1", "a2", "b1"));

  *abandoned = true;
  end("a1");
  EXPECT_THAT(stopped, ElementsAre("a1"));
  EXPECT_THAT(started, ElementsAre("a1", "a2", "b1", "a4"));
  end("b1");
  end("a2");
  add("a5", "a");
  EXPECT_THAT(stopped, ElementsAre("a1", "b1", "a2"));
  EXPECT_THAT(started, ElementsAre("a1", "a2", "b1", "a4", "a5"));
}

// Those that nobody waits for neither take the others' places nor leave theirs to them, and of
// those that wait for their place only the latest two are kept. The awaited ones are never dropped.
TEST_F(HostQueueTest, TransfersThatNobodyWaitsForHaveTheirOwnPlacesAndAShortLine) {
  for (const char* name : {"f1", "f2", "f3", "f4"}) addForgotten(name, "a");
  addForgotten("g1", "b");
  for (const char* name : {"a1", "a2", "a3", "a4", "a5"}) add(name, "a");
  EXPECT_THAT(started, ElementsAre("f1", "g1", "a1", "a2"));

  end("a1");
  end("a2");
  EXPECT_THAT(started, ElementsAre("f1", "g1", "a1", "a2", "a3", "a4")) << "not f3";
  end("f1");
  end("f3");
  end("f4");
  end("a3");
  EXPECT_THAT(started, ElementsAre("f1", "g1", "a1", "a2", "a3", "a4", "f3", "f4", "a5"));
}

}  // namespace
}  // namespace engine
