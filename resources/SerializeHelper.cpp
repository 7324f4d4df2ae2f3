/*
 * Holds the parts of the serializer that need no template: the file read and root name used by the
 * JSON and XML templates, and the binary graph operations. The binary path overload checks the
 * file and passes a stream to the stream overload, which does the parsing. Null or empty arguments
 * are logged and answered with false or null.
 */
#include "resources/SerializeHelper.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace QX {
namespace fs = std::filesystem;
namespace {

// The library our index records are written with; readers do not depend on it.
constexpr std::string_view kLibraryName = "choproad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

} // namespace

// Absent and unreadable differ: no regular file at the path, or a failed query, gives none, while
// a file that exists but cannot be read throws.
std::optional<std::string> SerializeHelper::ReadExistingFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::optional<std::string> content = engine::ReadWholeFile(path);
    if (!content) throw std::runtime_error("cannot read " + path);
    return content;
}

// For "QX.PlayerInfo" the dot is at 2, so the result starts at 3: "PlayerInfo". The view points
// into the argument and needs it to stay alive.
std::string_view SerializeHelper::RootName(std::string_view typeName) {
    auto dot = typeName.rfind('.');
    return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
}

void SerializeHelper::WarnFieldKept(const std::string& field, const std::string& why) {
    Log::w("Saved field {0} cannot be read ({1}), its default is kept", field, why);
}

bool SerializeHelper::SerializeBinary(std::string_view path, const engine::nrbf::ClassObject* obj) {
    if (path.empty()) {
        Log::w("SerializeBinary Without Valid Path.");
        return false;
    }
    if (!obj) {
        Log::w("SerializeBinary obj is Null.");
        return false;
    }
    try {
        // The whole graph is turned into bytes before the file is touched, so a record that cannot
        // be written leaves an existing file as it was.
        engine::Bytes bytes = engine::nrbf::Write(*obj, kLibraryName);
        return engine::WriteFileAtomically(std::string(path), engine::ToText(bytes));
    } catch (const std::exception& error) {
        Log::e(error);
        return false;
    }
}

engine::nrbf::ClassPtr SerializeHelper::DeserializeBinary(std::unique_ptr<std::istream> stream) {
    if (!stream) {
        Log::w("DeserializeBinary Failed!");
        return nullptr;
    }
    std::string bytes(std::istreambuf_iterator<char>(*stream), {});
    // Closes the source before parsing, so the file is not held open meanwhile.
    stream.reset();
    try {
        return engine::nrbf::Read(engine::AsBytes(bytes));
    } catch (const engine::nrbf::NrbfError& error) {
        Log::w("Not a readable object graph: {0}", error.what());
        Log::w("DeserializeBinary Failed!");
        return nullptr;
    }
}

engine::nrbf::ClassPtr SerializeHelper::DeserializeBinary(std::string_view path) {
    if (path.empty()) {
        Log::w("DeserializeBinary Without Valid Path.");
        return nullptr;
    }
    std::string file(path);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        Log::w("DeserializeBinary File Not Exit.");
        return nullptr;
    }
    auto graph = DeserializeBinary(std::make_unique<std::ifstream>(file, std::ios::binary));
    // Adds the path to the log, which the stream overload does not know.
    if (!graph) Log::w("DeserializeBinary Failed:{0}", path);
    return graph;
}

} // namespace QX
