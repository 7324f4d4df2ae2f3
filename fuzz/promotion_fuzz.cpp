// The promotion list a server or the cache gives: read into the list, its hostile entries
// refused, or refused as a whole; never a crash, whatever the length of its addresses.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/AdsWL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    AdsWL::gameWLManager() = GameWLManager();
    AdsWL::ParseWeaponsXml(std::string(fuzzing::Text(data, size)));
    return 0;
}
