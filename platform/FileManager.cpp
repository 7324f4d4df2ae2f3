/*
 * Checks server-given names, turns them into paths in the promotion folder, and reads, writes and
 * downloads the files there. Only PathForFile checks a name; the other methods use the path as
 * given, so callers get their paths from it and stop on an empty one.
 */
#include "platform/FileManager.h"

#include <filesystem>

#include "engine/net/HttpFetch.h"
#include "engine/platform/Files.h"
#include "framework/Log.h"
#include "platform/AdsWL.h"
#include "resources/FilePath.h"

bool FileManager::IsPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".."; with separators refused below, "icon_1.png"
    // passes while "../a.png" and "a/b.png" do not.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::string FileManager::PathForFile(const std::string& name) {
    if (!IsPlainFileName(name)) {
        QX::Log::w("Refused promotion file name: " + name);
        return "";
    }
    return (std::filesystem::path(QX::FilePath::GetPersistentPath("Promotion")) / name).string();
}

bool FileManager::SaveNativeFile(const std::string& bytes, const std::string& path) {
    return engine::WriteFileAtomically(path, bytes);
}

std::optional<std::string> FileManager::ReadFile(const std::string& path) {
    QX::Log::i("ReadFile");
    return engine::ReadWholeFile(path);
}

// Both strings are taken by value because the coroutine goes on after the caller's own strings may
// be gone.
engine::Routine FileManager::DownloadFile(std::string url, std::string path) {
    engine::HttpFetch::Options options;
    options.maxBytes = kMaxImageBytes;
    std::shared_ptr<engine::HttpFetch> fetch = engine::HttpFetch::Start(url, options);
    // The frame keeps the exchange alive; the wait holds only a plain pointer, since g++ 12
    // destroys captures of a co_await temporary twice.
    engine::HttpFetch* exchange = fetch.get();
    co_await engine::WaitUntil{[exchange] { return exchange->Poll(); }};
    if (!fetch->error().empty()) {
        QX::Log::w("Download failed: " + url + ": " + fetch->error());
        co_return;
    }
    // The flag is raised only after the write succeeds, so readers of it find the new image in
    // place.
    if (SaveNativeFile(fetch->text(), path)) AdsWL::bUpdateImageToBtn = true;
}
