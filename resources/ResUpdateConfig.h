#pragma once
// The updater's server addresses: prefixes to which relative file names are appended as they
// are. Both empty: nothing is fetched until a caller sets them.
#include <string>

namespace QX {

struct ResUpdateConfig {
    // Single bundle files and remote index files.
    static inline std::string RES_WEB_URL;
    // Package archives.
    static inline std::string ZIP_WEB_URL;
};

} // namespace QX
