/*
 * Decides from the text alone, without touching the disk, whether a relative path stays inside the
 * folder it is joined to. The looser check walks the path segment by segment; the stricter one
 * first limits the characters, then hands over to it.
 */
#include "engine/codec/SafePath.h"

namespace engine {

bool IsContainedPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        // For "a/b/" the second pass finds end = 3, and 3 + 1 is the size, so "b" counts as last
        // and the path passes. "a//b" meets an empty segment before its last one and is refused.
        std::size_t end = path.find('/', start);
        std::string_view segment =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A trailing "/" (a folder entry) leaves one empty segment at the end, which is fine.
        bool last = end == std::string_view::npos || end + 1 == path.size();
        if (segment.empty() || segment == "." || segment == "..") return false;
        // A drive letter can stand only at the very start, so later segments may hold a colon.
        if (start == 0 && segment.find(':') != std::string_view::npos) return false;
        if (last) return true;
        start = end + 1;
    }
}

bool IsPlainContainedPath(std::string_view path) {
    for (char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '.' || c == '-' || c == '/';
        if (!plain) return false;
    }
    // An empty path passes the loop untouched and is refused here.
    return IsContainedPath(path);
}

} // namespace engine
