#include "resources/SerializeHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace QX {
namespace fs = std::filesystem;
namespace {

// The library our index records are written with; readers do not depend on it.
constexpr std::string_view kLibraryName = "choproad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::mutex& HookLock() {
    static std::mutex lock;
    return lock;
}
std::function<void(const std::string&)>& Hook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::runtime_error FileError(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Fd; }
    int Release() { return std::exchange(m_Fd, -1); }

private:
    int m_Fd;
};

void WriteAll(int fd, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw FileError("cannot write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The rename itself is made durable by syncing the folder that holds both names.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

} // namespace

bool SerializeHelper::ReplaceFile(const std::string& path, std::string_view content) {
    fs::path target(path);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) throw FileError("cannot create a temporary file for", path);
    try {
        WriteAll(fd.Get(), content, temp);
        if (::fsync(fd.Get()) != 0) throw FileError("cannot flush", temp);
        if (::close(fd.Release()) != 0) throw FileError("cannot close", temp);
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> guard(HookLock());
            hook = Hook();
        }
        if (hook) hook(temp);
        if (::rename(temp.c_str(), path.c_str()) != 0) throw FileError("cannot rename over", path);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    SyncFolder(target.parent_path());
    return true;
}

void SerializeHelper::SetBeforeRenameHook(std::function<void(const std::string&)> hook) {
    std::lock_guard<std::mutex> guard(HookLock());
    Hook() = std::move(hook);
}

std::optional<std::string> SerializeHelper::ReadExistingFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError("cannot open", path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string_view SerializeHelper::RootName(std::string_view typeName) {
    auto dot = typeName.rfind('.');
    return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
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
        engine::Bytes bytes = engine::nrbf::Write(*obj, kLibraryName);
        std::ofstream file(std::string(path), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) throw FileError("cannot write", std::string(path));
        return true;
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
    if (!graph) Log::w("DeserializeBinary Failed:{0}", path);
    return graph;
}

} // namespace QX
