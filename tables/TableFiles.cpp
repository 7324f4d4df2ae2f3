#include "tables/TableFiles.h"

#include <atomic>

#include "resources/FileMgr.h"

namespace QX {

namespace {

class FileServiceSource final : public ITableFileSource {
public:
    void InitStreamingAssetPath() override { FileMgr::S().InitStreamingAssetPath(); }
    std::optional<TableBytes> ReadSync(const std::string& name) override { return FileMgr::S().ReadSync(name); }
    // The file service's own existence test ignores letter case inside the package while
    // its read does not; a language file chosen by a case-blind test would then fail to read
    // and leave the language table empty. Here a package entry counts only in exact case.
    bool FileExists(const std::string& name) override {
        FileMgr& files = FileMgr::S();
        if (files.FindResInAppInternal(name)) return true;
        return files.FileExists(name) && !files.FindFilePath(name).empty();
    }
};

std::atomic<ITableFileSource*> s_Source{nullptr};

} // namespace

ITableFileSource& TableFiles::Source() {
    static FileServiceSource fileService;
    ITableFileSource* source = s_Source.load(std::memory_order_acquire);
    return source ? *source : fileService;
}

void TableFiles::SetSource(ITableFileSource* source) { s_Source.store(source, std::memory_order_release); }

} // namespace QX
