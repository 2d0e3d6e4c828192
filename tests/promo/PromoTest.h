// The fixture of the cross-promotion's tests: the app, and a server standing in for the maker's.
#pragma once

#include "BuildSettings.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "promo/RuvoCrossAds.h"
#include "runtime/GlobalVar.h"
#include "support/AppTest.h"
#include "support/TestServer.h"

namespace kobumi::harness {

using test::eventually;
using test::picture;

inline const std::string kPromo = concat("https://", settings::kPromoHost);
inline const std::string kMoreApps = concat("https://", settings::kMoreAppsHost);
inline const std::string kStore = concat("https://", settings::kStoreHost);
inline const std::string kCatalogue = kPromo + "/cross/v2/ads_request/com.ruvokarya.kobumi/android";

inline std::string viewOf(int id) {
  return concat(kPromo, "/cross/v2/ads_view/", id, "/com.ruvokarya.kobumi/android");
}

inline std::string clickOn(int id) {
  return concat(kPromo, "/cross/v2/ads_click/", id, "/com.ruvokarya.kobumi/android");
}

// An element of the catalogue, with the id as it is written.
inline std::string unitJson(const auto& id, std::string_view name, std::string_view url) {
  return concat(R"({"id_unit":)", id, R"(,"name_unit":")", name, R"(","url_image":")", url, "\"}");
}

struct Unit {
  int id;
  std::string name;
  test::Reply image;
};

// Images that are saved but cannot be shown: no picture, one cut short, and one that declares more
// pixels than may be decoded.
inline std::vector<test::Reply> unshowableImages() {
  test::Reply cut = picture(96, 96);
  cut.body.resize(cut.body.size() / 2);
  return {{"<html>"}, cut, test::pictureDeclaring(16000, 16000)};
}

class PromoTest : public AppTest {
 protected:
  void serveCatalogue(const std::vector<Unit>& units) {
    std::string list;
    for (const Unit& unit : units) {
      const std::string url = concat(kPromo, "/images/", unit.id);
      server.serve(url, unit.image);
      list += concat(list.empty() ? "" : ",", unitJson(unit.id, unit.name, url));
    }
    server.serve(kCatalogue, {concat(R"({"ads":[)", list, "]}")});
  }

  static bool arrives(std::string_view unit) {
    return eventually([&] { return RuvoCrossAds::isLoaded(unit); });
  }

  static bool isListed(std::string_view unit) {
    return eventually([&] { return RuvoCrossAds::getAdIdByName(unit) != 0; });
  }

  std::string imageFile(std::string_view unit) const {
    return concat(options.dataDir, "/internal/unit_", unit, "_ads.png");
  }

  // Whatever it holds.
  bool isSaved(std::string_view unit) const {
    return eventually([&] { return engine::files().exists(imageFile(unit)); });
  }

  // Starts the app, lets it fetch these units, and then opens the screen.
  void launchWith(const std::vector<Unit>& units, std::string_view screenName) {
    serveCatalogue(units);
    launch();
    app->skipSplash();
    for (const Unit& unit : units) ASSERT_TRUE(isListed(unit.name) && isSaved(unit.name));
    forgetEvents();
    ASSERT_TRUE(app->open(screenName));
  }

  // Only for a moment, as the app itself never leaves Indonesian.
  static void inEnglish(const std::function<void()>& act) {
    GlobalVar::language = GlobalVar::English;
    act();
    GlobalVar::language = GlobalVar::Indonesian;
  }

  // Sends a request on the round trip, so that those before it have had their turn.
  static void settle() {
    bool answered = false;
    const HttpTransfer probe({.url = kPromo + "/probe"}, [&](const auto&) { answered = true; });
    ASSERT_TRUE(eventually([&] { return answered; }));
  }

  // The impressions so far, of which at least so many are waited for.
  std::vector<std::string> impressions(std::size_t awaited) {
    EXPECT_TRUE(eventually([&] { return server.requests("/ads_view/").size() >= awaited; }));
    settle();
    return server.requests("/ads_view/");
  }

  std::vector<std::string> openedUrls() { return subjects(Event::Kind::Url); }
  std::vector<std::string> screensEntered() { return subjects(Event::Kind::Screen); }

  test::TestServer server{{hostOf(kPromo), hostOf(kMoreApps), hostOf(kStore)}};
};

}  // namespace kobumi::harness
