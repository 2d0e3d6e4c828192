#include <chrono>
#include <filesystem>

#include "engine/io/Files.h"
#include "harness/Promotion.h"
#include "promo/PromoTest.h"

namespace kobumi::harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class CatalogueTest : public PromoTest {
 protected:
  // An empty name gives the directory itself, which is how cachedFiles lists it.
  std::string cached(std::string_view file) const {
    return concat(options.dataDir, "/internal/", file);
  }

  // Bare names in whatever order the file system gives them, so they have to be compared without
  // regard to order.
  std::vector<std::string> cachedFiles() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(cached(""))) {
      names.push_back(file.path().filename());
    }
    return names;
  }
};

TEST_F(CatalogueTest, FetchesTheUnitsAndReportsViewsAndClicks) {
  serveCatalogue(
      {{7, "twice", picture(8, 8)}, {9, "twice", picture(8, 8)}, {3, "wide", picture(40, 20)}});
  launch();
  ASSERT_TRUE(arrives("twice") && arrives("wide"));
  EXPECT_EQ(server.requests().front(), kCatalogue);

  EXPECT_EQ(RuvoCrossAds::getSprite("wide")->contentSize(), (Size{40, 20}));
  // A name that no unit has gives an empty sprite, yet it counts as a view and is reported with id
  // 0.
  EXPECT_EQ(RuvoCrossAds::getSprite("unknown")->contentSize(), Size{});
  // Units 7 and 9 share this name, and the later one in the list answers for it.
  RuvoCrossAds::open("twice");
  EXPECT_THAT(impressions(2), UnorderedElementsAre(viewOf(3), viewOf(0)));
  EXPECT_THAT(openedUrls(), ElementsAre(clickOn(9)));
  // The click leaves the app as an opened URL, so the app must not also request it itself.
  EXPECT_THAT(server.requests("ads_click"), IsEmpty());
}

// A later catalogue of the run adds its units to the earlier ones: a unit that it renumbers is
// reported under its new id, and one that it leaves out under the id that it had.
TEST_F(CatalogueTest, ALaterCatalogueRenumbersItsUnitsAndKeepsTheOthers) {
  serveCatalogue({{5, "moved", picture(8, 8)}, {6, "kept", picture(8, 8)}});
  launch();
  ASSERT_TRUE(arrives("moved") && arrives("kept"));
  serveCatalogue({{8, "moved", picture(8, 8)}});
  RuvoCrossAds::downloadAds();
  // Only the second catalogue names this image, so a request for it shows that the new list has
  // been read.
  ASSERT_TRUE(eventually([&] { return !server.requests("/images/8").empty(); }));

  std::vector<std::string> views;
  std::vector<std::string> clicks;
  for (const auto& [name, id] : {std::pair{"moved", 8}, {"kept", 6}}) {
    RuvoCrossAds::getSprite(name);
    RuvoCrossAds::open(name);
    views.push_back(viewOf(id));
    clicks.push_back(clickOn(id));
  }
  EXPECT_THAT(impressions(views.size()), testing::UnorderedElementsAreArray(views));
  EXPECT_EQ(openedUrls(), clicks);
}

TEST_F(CatalogueTest, ImagesOutliveARestartButTheCatalogueDoesNot) {
  serveCatalogue({{5, "unit", picture(10, 10)}});
  launch();
  ASSERT_TRUE(arrives("unit"));

  // The second launch finds the image on disk but gets no catalogue, so the sprite has its size
  // while its view goes out with id 0.
  server.serve(kCatalogue, {.status = 503});
  launch();
  EXPECT_EQ(RuvoCrossAds::getSprite("unit")->contentSize(), (Size{10, 10}));
  EXPECT_THAT(impressions(1), ElementsAre(viewOf(0)));

  const test::Reply newer = picture(20, 20);
  serveCatalogue({{6, "unit", newer}});
  // The file exists from the first run, so its bytes are compared and not its presence. The retry
  // is called at each poll because the launch's own request failed.
  ASSERT_TRUE(eventually([&] {
    RuvoCrossAds::retryDownload();
    return files().read(cached("unit_unit_ads.png")) == newer.body;
  }));
  EXPECT_EQ(RuvoCrossAds::getSprite("unit")->contentSize(), (Size{20, 20})) << "read afresh";
}

TEST_F(CatalogueTest, RetriesUntilTheCatalogueArrivesAndThenNoMore) {
  // The text alone would be a valid, empty catalogue; it is the broken transfer that makes it
  // count as not arrived. Such a failure is retried without a line in the log.
  server.serve(kCatalogue, {.body = R"({"ads":[]})", .cutOff = true});
  launch();
  int ticks = 0;
  const auto tick = [&ticks] {
    ++ticks;
    RuvoCrossAds::retryDownload();
  };
  RuvoCrossAds::downloadFailScheduler(tick, 2);
  ASSERT_TRUE(eventually([&] { return server.requests(kCatalogue).size() >= 3; }));
  EXPECT_THAT(logs(), IsEmpty());

  serveCatalogue({{1, "broken", {.status = 500}}});
  ASSERT_TRUE(isListed("broken"));
  // Counted once the catalogue has been read, so any later request for it would raise the number.
  const std::size_t attempts = server.requests(kCatalogue).size();
  ticks = 0;
  // The count proves something only if retries had their chance, hence more than ten further
  // ticks.
  ASSERT_TRUE(eventually([&] { return ticks > 10 && !server.requests("/images/").empty(); }));
  settle();
  EXPECT_THAT(server.requests(kCatalogue), SizeIs(attempts));
  EXPECT_THAT(server.requests("/images/"), SizeIs(1)) << "images are not tried again";
}

// The side panel's views are reported to a host that takes them and never answers. The catalogue,
// cut off at start, is asked again at the retry's tick, and its images are fetched, long before a
// stalled report's time-out of 45 s could free a place; nor do the reports hold more than eight
// connections at once, nor keep the app from quitting.
TEST_F(CatalogueTest, ReportsThatAreNeverAnsweredHoldUpNeitherTheCatalogueNorItsImages) {
  constexpr double kRetryTick = 25;
  constexpr std::size_t kMostConnections = 8;
  cachePromotionImages(options.dataDir);
  server.serve(kCatalogue, {.body = R"({"ads":[)", .cutOff = true});
  // Without a catalogue the panel's units have no ids, so their views go to the address of id 0,
  // and holding that one stalls them all.
  server.serve(viewOf(0), {.held = true});
  launch();
  app->skipSplash();
  ASSERT_TRUE(eventually([&] { return !server.requests(kCatalogue).empty(); }));
  settle();

  serveCatalogue({{1, "icon_ads1", picture(8, 8)}, {2, "icon_ads2", picture(8, 8)}});
  for (int visit = 0; visit < 10; ++visit) {
    ASSERT_TRUE(app->open("SceneMenu"));
    app->wait(1);
    ASSERT_TRUE(app->open("ScenePilihHewan"));
    app->wait(0.2);
  }
  ASSERT_TRUE(eventually([&] { return server.requests("/ads_view/").size() >= 4; }));
  // The visits must end before the tick, or the wait below would get a negative time.
  ASSERT_LT(app->time(), kRetryTick);
  app->wait(kRetryTick - app->time());
  // The retry thread's tick, which keeps to real time.
  RuvoCrossAds::retryDownload();
  // Two requests: the one cut off at start and the one from this retry.
  const bool askedAgain = eventually([&] { return server.requests(kCatalogue).size() == 2; });
  EXPECT_TRUE(askedAgain);
  // Without the second catalogue no images can come, so a failure above does not cost another full
  // wait.
  EXPECT_TRUE(askedAgain && eventually([&] { return server.requests("/images/").size() == 2; }));
  EXPECT_THAT(server.requests(viewOf(0)), SizeIs(4)) << "the others wait or are dropped";
  EXPECT_LE(server.mostConnectionsAtOnce(), kMostConnections);

  // Not waiting for the stalled reports to time out.
  const auto quitting = std::chrono::steady_clock::now();
  quit();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(10));
}

TEST_F(CatalogueTest, ABadCatalogueIsLoggedAndAddsNothing) {
  // Valid by itself, so it is what surrounds the unit that makes a catalogue bad.
  const std::string unit = R"({"id_unit":1,"name_unit":"unit"})";
  // The last two nest 1,000,000 and 500,000 brackets deep, which would exhaust the stack of a
  // parser that recurses without a limit.
  const std::string kBad[] = {
      "",
      "<html>",
      concat(R"({"ads":[)", unit),
      concat(R"({"ads":[)", unit, "]} trailing"),
      concat("[", unit, "]"),
      concat(R"({"units":[)", unit, "]}"),
      concat(R"({"ads":)", unit, "}"),
      std::string(1'000'000, '['),
      concat(std::string(500'000, '['), std::string(500'000, ']')),
  };
  for (const std::string& text : kBad) {
    // Cut to 60 characters, as the longest texts would fill the output with a million brackets.
    SCOPED_TRACE(text.substr(0, 60));
    server.serve(kCatalogue, {text});
    launch();
    ASSERT_TRUE(eventually([&] { return !logs().empty(); }));
    // The transfer itself succeeded, so this retry must do nothing: nine bad texts give nine
    // requests in all.
    RuvoCrossAds::retryDownload();
    settle();
    EXPECT_THAT(logs(), SizeIs(1));
    EXPECT_EQ(RuvoCrossAds::getAdIdByName("unit"), 0);
  }
  EXPECT_THAT(server.requests(kCatalogue), SizeIs(std::size(kBad))) << "none is tried again";
}

TEST_F(CatalogueTest, OddUnitsDoNotSpoilTheOthers) {
  const std::string image = kPromo + "/image";
  server.serve(image, picture(4, 4));
  server.serve(kPromo + "/empty", {});
  server.serve(kPromo + "/text", {"no picture"});
  // Four elements that are no objects, and a unit whose image address is a number. The unit keeps
  // its name and id but has nothing to fetch.
  std::string list = R"(null, 4, "text", [], {"id_unit":1,"name_unit":"bare","url_image":7})";
  for (const std::string& element :
       {unitJson(2, "../../escape", image), unitJson(3, R"(back\\slash)", image),
        unitJson(4, R"(cut\u0000)", image), unitJson(5, "local", "file:///etc/passwd"),
        unitJson(6, "empty", kPromo + "/empty"), unitJson(7, "text", kPromo + "/text"),
        unitJson("\"8\"", "quoted", image), unitJson("4294967297", "big", image),
        concat(R"({"id_unit":9,"name_unit":5,"url_image":")", image, "\"}")}) {
    list += concat(",", element);
  }
  server.serve(kCatalogue, {concat(R"({"version":2,"ads":[)", list, "]}")});
  launch();
  // The empty name belongs to unit 9, whose name is the number 5 and not a string.
  ASSERT_TRUE(arrives("quoted") && arrives("big") && arrives(""));
  // These replies are no pictures but are saved all the same, so it is the files that are waited
  // for.
  ASSERT_TRUE(isSaved("empty") && isSaved("text"));

  EXPECT_THAT(cachedFiles(),
              UnorderedElementsAre("RUVAds.json", "unit_empty_ads.png", "unit_text_ads.png",
                                   "unit_quoted_ads.png", "unit_big_ads.png", "unit__ads.png"));
  // Fetched for "quoted", "big" and the empty name. The path, the backslash and the zero character
  // in the names of units 2 to 4 keep their images from being fetched.
  EXPECT_THAT(server.requests("/image"), SizeIs(3));
  EXPECT_THAT(logs(), SizeIs(4)) << "one line for each refused image";
  // An id that is a string or does not fit counts as 0, though the unit's image still loads:
  // 4294967297 is 2^32 + 1 and must not wrap round to 1.
  for (const auto& [name, id] : {std::pair{"bare", 1},
                                 {"../../escape", 2},
                                 {"local", 5},
                                 {"quoted", 0},
                                 {"big", 0},
                                 {"", 9}}) {
    EXPECT_EQ(RuvoCrossAds::getAdIdByName(name), id) << name;
  }
  EXPECT_FALSE(RuvoCrossAds::isLoaded("empty"));
  expectsMissingAssets = true;
  EXPECT_EQ(RuvoCrossAds::getSprite("text")->contentSize(), Size{});
  // Failing to show the saved file deletes it.
  EXPECT_FALSE(files().exists(cached("unit_text_ads.png"))) << "to be fetched again";
}

TEST_F(CatalogueTest, ControlCharactersFromTheServerAreEscapedInTheLog) {
  // In a raw string the escapes reach the JSON as written, and reading it turns them into an
  // escape character, a line break and a single backslash.
  const std::string unit = unitJson(1, R"(red\u001b[31m)", R"(ftp://x/\r\nFAKE \\ LINE)");
  server.serve(kCatalogue, {concat(R"({"ads":[)", unit, "]}")});
  launch();
  ASSERT_TRUE(isListed("red\x1b[31m"));
  // The backslash is logged doubled, so that text from the server cannot be mistaken for an escape
  // made by the log.
  EXPECT_THAT(logs(), ElementsAre(R"(Not fetching the image of promotion unit "red\x1b[31m" from )"
                                  R"(ftp://x/\x0d\x0aFAKE \\ LINE)"));
}

TEST_F(CatalogueTest, UnitsBeyondTheTwentyFiveSlotsPushEachOtherOutOfTheFirst) {
  test::Reply image = picture(4, 4);
  // No image arrives before all 28 units are listed, so the slots have changed hands by the time
  // the first picture comes.
  image.held = true;
  std::vector<Unit> units;
  for (int id = 1; id <= 28; ++id) units.push_back({id, concat("unit", id), image});
  serveCatalogue(units);
  launch();
  ASSERT_TRUE(isListed("unit28"));
  server.release();

  // Units 1 to 25 fill the slots. Unit 26 takes the first from 1, 27 takes it from 26, and 28
  // takes it from 27 and keeps it.
  const auto isPushedOut = [](const Unit& unit) {
    return unit.id == 1 || unit.id == 26 || unit.id == 27;
  };
  for (const Unit& unit : units) ASSERT_TRUE(isPushedOut(unit) || arrives(unit.name)) << unit.name;
  settle();
  for (const Unit& unit : units) EXPECT_NE(RuvoCrossAds::isLoaded(unit.name), isPushedOut(unit));
}

TEST_F(CatalogueTest, AHugeCatalogueIsReadWhileTheFramesGoOnAndKeepsEveryUnit) {
  constexpr int kUnits = 100'000;
  const auto nameOf = [](int id) { return concat("unit", id); };
  const auto imageOf = [](int id) { return concat(kPromo, "/images/", id); };
  std::string list;
  for (int id = 1; id <= kUnits; ++id) {
    list += concat(id == 1 ? "" : ",", unitJson(id, nameOf(id), imageOf(id)));
  }
  // Of a type that the server does not compress, which would take it longer than the rest.
  server.serve(kCatalogue,
               {.body = concat(R"({"ads":[)", list, "]}"), .type = "application/octet-stream"});
  // Slot 0 passes from unit to unit beyond the 25th, and only the last keeps it.
  std::vector<int> kept{kUnits};
  // The braces above make a list of one id, not a size, so with 2 to 25 there are 25 kept units,
  // one for each slot.
  for (int id = 2; id <= 25; ++id) kept.push_back(id);
  const std::vector<int> pushedOut{1, 26, kUnits - 1};
  for (const int id : kept) server.serve(imageOf(id), picture(4, 4));
  // Served as well, so that a missing reply cannot be the reason why these do not load.
  for (const int id : pushedOut) server.serve(imageOf(id), picture(4, 4));
  launch();

  // Polling steps the app itself. It stops at the step after which the file is there, and no
  // further step may come before the next check, which wants the units still unread.
  ASSERT_TRUE(eventually([&] {
    app->step();
    return files().exists(cached("RUVAds.json"));
  }));
  EXPECT_EQ(RuvoCrossAds::getAdIdByName(nameOf(1)), 0) << "read beside the step that fetched it";
  ASSERT_TRUE(eventually([&] {
    app->step();
    return RuvoCrossAds::getAdIdByName(nameOf(kUnits)) != 0;
  }));

  for (const int id : {1, 2, kUnits / 2, kUnits}) {
    EXPECT_EQ(RuvoCrossAds::getAdIdByName(nameOf(id)), id);
  }
  for (const int id : kept) ASSERT_TRUE(arrives(nameOf(id))) << id;
  settle();
  for (const int id : pushedOut) EXPECT_FALSE(RuvoCrossAds::isLoaded(nameOf(id))) << id;
  EXPECT_THAT(server.requests("/images/"), SizeIs(kept.size())) << "nor are they asked for";
}

}  // namespace
}  // namespace kobumi::harness
