#pragma once
// What the game cannot start without: its application package and the start-up tables.
// The runner asks before the first scene, so a missing build step stops the game with one
// line saying what is missing, instead of a blank scene.
#include <optional>
#include <string>

namespace QX {

class StartUpFiles {
public:
    // The error line naming what is missing and where it was looked for; none when the
    // package opens and every start-up table is found where the table loader will read it.
    static std::optional<std::string> FindMissing();
};

} // namespace QX
