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

  const std::string& host() const { return site; }
  bool isAbandoned() const { return *abandoned; }
};

// Two at a time go to each host. The place that one leaves goes to the next that waits for its host
// before the queue returns, and never to one that was abandoned while it waited.
TEST(HostQueue, APlaceThatATransferLeavesGoesAtOnceToTheNextThatIsStillWanted) {
  std::vector<std::string> started;
  std::vector<std::string> stopped;
  HostQueue<Transfer> queue(
      2, [&started](const Transfer& transfer) { started.push_back(transfer.name); },
      [&stopped](const Transfer& transfer) { stopped.push_back(transfer.name); });
  const auto abandoned = std::make_shared<bool>(false);
  const auto add = [&queue](const std::string& name, const std::string& host,
                            std::shared_ptr<const bool> gone = std::make_shared<bool>(false)) {
    queue.add(std::make_unique<Transfer>(name, host, std::move(gone)));
  };
  const auto end = [&queue](const std::string& name) {
    queue.endIf([&name](const Transfer& transfer) { return transfer.name == name; });
  };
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

}  // namespace
}  // namespace engine
