// The bundle index reader: any bytes give a graph or NrbfError, within the graph-size cap.
#include "engine/codec/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::nrbf::Read(engine::ByteView(data, size));
    } catch (const engine::nrbf::NrbfError&) {
    }
    return 0;
}
