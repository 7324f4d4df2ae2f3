#pragma once
// The schemes a web exchange may be redirected to: an https address only to https, so that
// a redirect never takes a secure exchange onto plain http; any other only to http or https.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

inline const char* RedirectSchemesFor(std::string_view url) {
    constexpr std::string_view kSecure = "https://";
    const bool secure = url.size() >= kSecure.size() &&
                        std::equal(kSecure.begin(), kSecure.end(), url.begin(), [](char want, char got) {
                            return want == std::tolower(static_cast<unsigned char>(got));
                        });
    return secure ? "https" : "http,https";
}

} // namespace engine
