// The asset readers a bundle's files go through: a material, a mesh, an image, a sound or a
// text, or none when the bytes do not decode; never an exception. The first byte picks the kind.
#include <array>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "resources/LoadedAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine& engine = (fuzzing::QuietLog(), fuzzing::Engine());
    (void)engine;
    if (size == 0) return 0;
    static const std::array<const char*, 5> files = {"fuzz/Fuzz.mat", "fuzz/Fuzz.mesh", "fuzz/Fuzz.png",
                                                     "fuzz/Fuzz.wav", "fuzz/Fuzz.ogg"};
    const engine::Bytes bytes(data + 1, data + size);
    QX::AssetFromBytes(files[data[0] % files.size()], bytes);
    return 0;
}
