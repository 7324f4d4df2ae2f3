#pragma once
// Checks for relative paths that come from files (archive entries, bundle names in an index):
// joined under a folder, they must stay inside it.
#include <string_view>

namespace engine {

// Relative, "/"-separated, no empty, "." or ".." segment, no backslash, no NUL, no drive
// letter. Such a path cannot leave the folder it is joined to.
bool IsContainedPath(std::string_view path);

// A contained path made only of letters, digits and "_", ".", "-", "/".
bool IsPlainContainedPath(std::string_view path);

} // namespace engine
