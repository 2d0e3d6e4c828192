#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, OnlyTheDomainAndItsSubdomainsAreOnIt) {
  for (const char* url : {"https://maker.id", "http://toko.maker.id:8443/a?b#c",
                          "HTTPS://A.B.Maker.ID/", "https://other.id@maker.id/"}) {
    EXPECT_TRUE(isOnDomain(url, "maker.id")) << url;
  }
  for (const char* url :
       {"https://other.id/maker.id", "https://other.id/?from=toko.maker.id",
        "https://other.id#.maker.id", "https://other.id?.maker.id", "https://maker.id@other.id/",
        "https://toko.maker.id:8443@other.id/", "https://notmaker.id/",
        "https://maker.id.other.id/", "ftp://maker.id/", "mailto:halo@toko.maker.id",
        "file://maker.id/etc/passwd", "maker.id", ""}) {
    EXPECT_FALSE(isOnDomain(url, "maker.id")) << url;
  }
}

TEST(Url, LinksCountFromTheirPage) {
  constexpr std::pair<const char*, const char*> kLinks[] = {
      {"b.html", "https://a.id:8443/shop/b.html"},
      {"../img/my cat.png", "https://a.id:8443/img/my%20cat.png"},
      {" /close\n", "https://a.id:8443/close"},
      {"?page=2", "https://a.id:8443/shop/list?page=2"},
      {"#end", "https://a.id:8443/shop/list?page=1#end"},
      {"", "https://a.id:8443/shop/list?page=1"},
      {"//b.id/x", "https://b.id/x"},
      {"http://b.id/x?y", "http://b.id/x?y"},
      {"mailto:halo@a.id", "mailto:halo@a.id"},
  };
  for (const auto& [link, expected] : kLinks) {
    EXPECT_EQ(resolveUrl("https://a.id:8443/shop/list?page=1#top", link), expected);
  }
}

}  // namespace
}  // namespace engine
