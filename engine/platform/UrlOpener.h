#pragma once
// Opens a web address with the desktop's opener ("xdg-open"), started directly with the
// address as its one argument (never through a shell), so no character of the address can
// become a command or a further argument. Only http and https addresses are opened.
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // False (logged) for an address that is not openable or when the opener cannot start.
    // Returns without waiting for the opener.
    static bool Open(const std::string& url);
    // An http or https address with a host and no control characters.
    static bool IsOpenable(std::string_view url);

    static constexpr const char* kOpener = "xdg-open";
};

} // namespace engine
