/*
 * Opens the two web screens, SceneMore and SceneTokoRuvo, on pages that the test serves, and
 * checks which links stay inside, which are handed out as opened URLs and how the screen returns
 * to the menu. Pages are built from rows of fixed height, so that a tap can be aimed at a link by
 * its row number. The loader picture serves as the sign that a page is still on its way. Most
 * checks read recorded events, which is why they are cleared just before the action under test.
 */
#include "engine/scene/Director.h"
#include "promo/PromoTest.h"

namespace kobumi::harness {
namespace {

using test::redirectTo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kAppsPage = kMoreApps + "/brand/dozezidavuvazuvi?lang=id";
const std::string kStorePage = kStore + "/com.ruvokarya.kobumi/android";

class WebScreensTest : public PromoTest {
 protected:
  static constexpr float kRowHeight = 80;

  // A page whose rows are these links.
  void serveLinks(const std::string& url, const std::vector<std::string>& links) {
    std::string html =
        concat("<style>body{margin:0} a{display:block;height:", static_cast<int>(kRowHeight),
               "px}</style>");
    for (const std::string& link : links) html += concat("<a href='", link, "'>Lihat</a>");
    server.serve(url, {html});
  }

  void tapLink(std::size_t row) {
    // The store page begins lower, under its header. Heights count upwards, so row 0 of SceneMore
    // is tapped at 768 - 40 = 728 and row 1 of the store at 643 - 120 = 523.
    const float top = App::screen() == "SceneMore" ? 768 : 643;
    app->tap({500, top - kRowHeight * (static_cast<float>(row) + 0.5f)});
  }

  static bool isLoading() { return find("internal/Loader.png").has_value(); }
  static bool pageAppears() {
    return eventually([] { return !isLoading(); });
  }
  bool hasFailed() {
    return eventually([&] { return !events(Event::Kind::Message).empty(); });
  }

  // Whatever is pressed during the fade, the screen leaves once.
  void expectToLeaveForTheMenu() {
    // Callers have already started the leave, so both presses here fall into the fade and must add
    // neither a second scene change nor a second touch sound.
    app->back();
    app->tap({44, 726});
    EXPECT_TRUE(app->until("SceneMenu", 0.3));
    EXPECT_THAT(screensEntered(), ElementsAre("SceneMenu"));
    EXPECT_THAT(effects(), Contains("sfx/touch").Times(1));
  }
};

TEST_F(WebScreensTest, MoreAppsKeepsRedirectsInsideAndSendsLinksToTheBrowser) {
  server.serve(kAppsPage, redirectTo("/catalogue"));
  serveLinks(kMoreApps + "/catalogue", {"/kobumi"});
  launchInto("SceneMore");
  ASSERT_TRUE(pageAppears());
  EXPECT_THAT(javaCalls(), Contains(HasSubstr("hideBanner")));
  EXPECT_THAT(findAll("internal/"), IsEmpty()) << "no header and no buttons";
  EXPECT_THAT(openedUrls(), IsEmpty());

  // Holding the reply keeps the reload unfinished, so the loader can be observed below. The tap
  // sends the link out and enters SceneMore anew, which asks for the start page a second time.
  server.serve(kAppsPage, {.held = true});
  forgetEvents();
  tapLink(0);
  EXPECT_THAT(openedUrls(), ElementsAre(kMoreApps + "/kobumi"));
  EXPECT_THAT(screensEntered(), ElementsAre("SceneMore"));
  EXPECT_FALSE(director().isChangingScene());
  EXPECT_TRUE(isLoading());
  ASSERT_TRUE(eventually([&] { return server.requests(kAppsPage).size() == 2; }));
  EXPECT_THAT(server.requests("/kobumi"), IsEmpty());

  forgetEvents();
  app->back();
  expectToLeaveForTheMenu();
}

TEST_F(WebScreensTest, MoreAppsClosesAtThePagesRequest) {
  // The added query shows that the close request is recognised without being an exact match. It is
  // neither fetched nor opened outside.
  const std::string closeRequest = concat(settings::kCloseRequestUrl, "?from=page");
  serveLinks(kMoreApps + "/brand/dozezidavuvazuvi?lang=en", {closeRequest});
  launchInto("SceneMenu");
  // The screen is opened from the menu while English is set, which is why the page is served under
  // lang=en.
  inEnglish([&] { app->open("SceneMore"); });
  ASSERT_TRUE(pageAppears());
  forgetEvents();
  tapLink(0);
  expectToLeaveForTheMenu();
  EXPECT_THAT(openedUrls(), IsEmpty());
  EXPECT_THAT(server.requests(closeRequest), IsEmpty());
}

TEST_F(WebScreensTest, AnUntrustedServerGivesOneMessageAndTheBackKeyLeaves) {
  serveLinks(kAppsPage, {});
  serveLinks(kStorePage, {});
  // Both pages exist, so the failure comes from the connection alone, and the last check shows
  // that no request got through.
  server.loseTrust();
  for (const char* screen : {"SceneMore", "SceneTokoRuvo"}) {
    launchInto(screen);
    ASSERT_TRUE(hasFailed());
    // Leaves time for a second message, which the size check would then catch.
    app->wait(1);
    const std::vector<Event> messages = events(Event::Kind::Message);
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_EQ(messages[0].subject, "Connection Failed");
    EXPECT_EQ(messages[0].detail, "Could not connect to server.\nCheck your internet connection");
    EXPECT_EQ(see("Loader").node->rotation(), screen == std::string("SceneMore") ? 390 : 30);

    forgetEvents();
    app->back();
    expectToLeaveForTheMenu();
  }
  EXPECT_THAT(server.requests(), IsEmpty()) << "nor is the catalogue asked for";
}

TEST_F(WebScreensTest, TheStoreSendsEveryOtherHostToTheBrowserAndKeepsItsPage) {
  const std::string domain(settings::kMakerDomain);
  // The maker's domain stands in the path, the query, the user part, the front of a longer host,
  // the end of another host and a mail address. Only a comparison of the host itself sends all of
  // them out.
  const std::vector<std::string> outside{
      concat("https://pay.example/", domain),      concat("https://pay.example/?back=", kStore),
      concat("https://", domain, "@pay.example/"), concat("https://", domain, ".example/"),
      concat("https://not", domain, "/"),          concat("mailto:halo@", domain)};
  std::vector<std::string> links = outside;
  links.push_back("/checkout");
  serveLinks(kStorePage, links);
  server.serve(kStore + "/checkout", redirectTo("https://pay.example/cart"));
  launchInto("SceneTokoRuvo");
  ASSERT_TRUE(pageAppears());

  for (std::size_t row = 0; row < outside.size(); ++row) tapLink(row);
  EXPECT_EQ(openedUrls(), outside);
  EXPECT_FALSE(isLoading());

  forgetEvents();
  // The checkout link follows the six outside ones, so its row is 6, tapped at 643 - 520 = 123. It
  // starts on the store's own host and leaves only through the redirect.
  tapLink(outside.size());
  ASSERT_TRUE(eventually([&] { return !openedUrls().empty(); }));
  EXPECT_THAT(openedUrls(), ElementsAre("https://pay.example/cart"));
  EXPECT_FALSE(isLoading()) << "the page is back after a redirect to another host";
}

TEST_F(WebScreensTest, TheStoresBackKeyWalksTheHistoryAndThenCloses) {
  serveLinks(kStorePage, {kMoreApps + "/books"});
  // This other host is accepted inside the store. Its reply is held so that the loader is certain
  // to be seen before the release.
  server.serve(kMoreApps + "/books", {.held = true});
  launchInto("SceneTokoRuvo");
  ASSERT_TRUE(pageAppears());
  tapLink(0);
  EXPECT_TRUE(isLoading());
  server.release();
  ASSERT_TRUE(pageAppears());
  EXPECT_THAT(openedUrls(), IsEmpty());

  forgetEvents();
  app->back();
  // Going back in the history fetches the store page again; only the next back press, with no
  // history left, closes the screen.
  ASSERT_TRUE(eventually([&] { return server.requests(kStorePage).size() == 2; }));
  EXPECT_THAT(screensEntered(), IsEmpty());
  app->back();
  expectToLeaveForTheMenu();
}

TEST_F(WebScreensTest, TheStoreReloadsAfterAFailureAndClosesByItsButton) {
  options.frame = {1366, 768};
  launchInto("SceneTokoRuvo");
  ASSERT_TRUE(hasFailed());
  // On a frame 1366 wide the header is centred at 683 and the reload button keeps 44 from the
  // right edge: 1366 - 44 = 1322.
  EXPECT_THAT(see("ID_HeaderStore").position, IsAt(683, 698));
  EXPECT_THAT(see("ButtonReload").box.centre(), IsAt(1322, 726));

  serveLinks(kStorePage, {});
  forgetEvents();
  // Reloading enters the scene again, so it also picks up the language set meanwhile and shows the
  // English header.
  inEnglish([&] { tapOn("ButtonReload"); });
  EXPECT_THAT(screensEntered(), ElementsAre("SceneTokoRuvo"));
  EXPECT_THAT(effects(), ElementsAre("sfx/touch"));
  ASSERT_TRUE(pageAppears());
  EXPECT_TRUE(find("EN_HeaderStore"));

  forgetEvents();
  tapOn("ButtonClose");
  expectToLeaveForTheMenu();
}

}  // namespace
}  // namespace kobumi::harness
