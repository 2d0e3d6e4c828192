// Web addresses, read by the same parser that fetches them, so that the host that is checked is
// the host that is contacted.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// In lower case. Empty for anything but a well-formed http or https address.
std::string hostOf(const std::string& url);

// Whether the address is http or https and its host is the domain or a subdomain of it.
bool isOnDomain(const std::string& url, std::string_view domain);

// The address that a link on the page at `base` leads to. A link with a scheme of its own
// ("mailto:") stays as it is.
std::string resolveUrl(const std::string& base, const std::string& link);

// "https://a/b" of "https://a/b#c".
std::string withoutFragment(const std::string& url);

}  // namespace engine
