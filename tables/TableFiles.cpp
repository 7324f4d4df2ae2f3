#include "tables/TableFiles.h"

#include <atomic>

#include "framework/Log.h"

namespace QX {

namespace {

// Until the file service is linked in, the game has no table files.
class NoFileService final : public ITableFileSource {
public:
    void InitStreamingAssetPath() override {}
    std::optional<TableBytes> ReadSync(const std::string& name) override {
        Log::e("Can't Find File {0}", name);
        return std::nullopt;
    }
    bool FileExists(const std::string&) override { return false; }
};

std::atomic<ITableFileSource*> s_Source{nullptr};

} // namespace

ITableFileSource& TableFiles::Source() {
    static NoFileService fileService;
    ITableFileSource* source = s_Source.load(std::memory_order_acquire);
    return source ? *source : fileService;
}

void TableFiles::SetSource(ITableFileSource* source) { s_Source.store(source, std::memory_order_release); }

} // namespace QX
