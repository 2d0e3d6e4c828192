#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/Handle.h"
#include "engine/Log.h"

namespace engine {
namespace {

class ParsedUrl {
 public:
  // A relative address counts from the one that was set before.
  bool set(const std::string& url) {
    return url.find('\0') == std::string::npos &&
           curl_url_set(handle_.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  }

  std::string part(CURLUPart which) const {
    char* text = nullptr;
    curl_url_get(handle_.get(), which, &text, 0);
    const Handle<char, curl_free> owned(text);
    return owned ? owned.get() : "";
  }

 private:
  Handle<CURLU, curl_url_cleanup> handle_{curl_url()};
};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lower;
}

bool hasScheme(std::string_view link) {
  const std::size_t end = link.find_first_of(":/?#");
  return end != std::string_view::npos && link[end] == ':';
}

// Pages leave blanks around their links and inside them; an address holds none.
std::string withoutBlanks(std::string_view link) {
  constexpr std::string_view kBlanks = " \t\r\n";
  link.remove_prefix(std::min(link.find_first_not_of(kBlanks), link.size()));
  std::string tidy;
  for (const char letter : link.substr(0, link.find_last_not_of(kBlanks) + 1)) {
    if (letter == ' ') tidy += "%20";
    if (kBlanks.find(letter) == std::string_view::npos) tidy += letter;
  }
  return tidy;
}

}  // namespace

std::string hostOf(const std::string& url) {
  ParsedUrl parsed;
  if (!parsed.set(url)) return {};
  const std::string scheme = parsed.part(CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https" ? lowerCase(parsed.part(CURLUPART_HOST)) : "";
}

bool isOnDomain(const std::string& url, std::string_view domain) {
  const std::string host = hostOf(url);
  return !host.empty() && concat('.', host).ends_with(concat('.', lowerCase(domain)));
}

std::string resolveUrl(const std::string& base, const std::string& link) {
  std::string tidy = withoutBlanks(link);
  if (hasScheme(tidy)) return tidy;
  if (tidy.empty() || tidy.starts_with('#')) return withoutFragment(base) + tidy;
  ParsedUrl parsed;
  return parsed.set(withoutFragment(base)) && parsed.set(tidy) ? parsed.part(CURLUPART_URL) : tidy;
}

std::string withoutFragment(const std::string& url) { return url.substr(0, url.find('#')); }

}  // namespace engine
