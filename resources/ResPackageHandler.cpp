/*
 * Drives a package update as a chain of asynchronous steps, each owning m_Loader while it runs, so
 * a set m_Loader also means the handler is busy. CheckUpdateList fills m_NeedUpdateFileList, which
 * StartUpdate needs; StartFetch then runs one pass, OnResUpdateFinish books each bundle and
 * OnPackageUpdateFinish retries or ends the update. A step clears the loader before it calls its
 * listener, so the listener can start the next step. DownloadPackage and UnZipPackage form a
 * separate path that does not use the list.
 */
#include "resources/ResPackageHandler.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/codec/Crypto.h"
#include "framework/Log.h"
#include "resources/AssetBundleIndexFile.h"
#include "resources/AssetDataTable.h"
#include "resources/FilePath.h"
#include "resources/HotUpdateRes.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "resources/SerializeHelper.h"
#include "resources/WWWDownloader.h"
#include "resources/ZipMgr.h"

namespace QX {
namespace fs = std::filesystem;

namespace {

// The largest replies the updater takes. An index lists a few hundred bytes per bundle, so
// 16 MiB is tens of thousands of bundles; a package archive is held whole while it downloads.
constexpr std::int64_t kMaxIndexBytes = std::int64_t{16} << 20;
constexpr std::int64_t kMaxPackageBytes = std::int64_t{256} << 20;

// A remote index is saved only when it reads as an index whose bundle names stay inside the
// bundle folder.
bool IsReadableIndex(const engine::Bytes& bytes) {
    auto stream = std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
    engine::nrbf::ClassPtr graph = SerializeHelper::DeserializeBinary(std::move(stream));
    // Logged as it stands when deserializing gives no graph, since FromGraph is not called then.
    std::string why = "not an index file";
    if (graph && AssetBundleIndexFile::FromGraph(*graph, why)) return true;
    Log::e("Remote abConfig File Refused:" + why);
    return false;
}

// A bundle is saved only when it is the file the index describes.
HotUpdateRes::Checker MatchesIndex(const ABUnit& unit) {
    // The checker runs after the caller's unit may be gone, so it captures copies. The md5 is
    // lowered here and again on the computed side, which makes the comparison ignore case.
    return [name = unit.abName, size = unit.fileSize, md5 = LowerAscii(unit.md5)](const engine::Bytes& bytes) {
        // A size of 0 or less in the index skips this test and leaves the decision to the md5.
        if (size > 0 && bytes.size() != static_cast<std::size_t>(size)) {
            Log::e("Update Res Refused, size {0} instead of {1}:{2}", static_cast<std::int64_t>(bytes.size()), size,
                   name);
            return false;
        }
        // A bundle whose index entry has no md5 is refused, whatever its content.
        if (md5.empty() || LowerAscii(engine::HexEncode(engine::Digest(engine::DigestKind::Md5, bytes))) != md5) {
            Log::e("Update Res Refused, md5 differs:" + name);
            return false;
        }
        return true;
    };
}

// Finds what Add2Load has just registered and does not create anything; null when there is no
// manager, no such entry or one of another kind.
std::shared_ptr<HotUpdateRes> HotUpdateResOf(const std::string& resName) {
    ResMgr* mgr = ResMgr::S();
    return mgr ? mgr->GetRes<HotUpdateRes>(resName) : nullptr;
}

} // namespace

ResPackageHandler::ResPackageHandler(std::shared_ptr<ResPackage> package) : m_Package(std::move(package)) {}

// The loader's callbacks capture this, so the loader is given back before the handler goes away.
ResPackageHandler::~ResPackageHandler() { ClearLoader(); }

bool ResPackageHandler::IsWorking() const {
    if (!m_Loader) return false;
    Log::w("Package Handler is Working.");
    return true;
}

void ResPackageHandler::CallListener(Listener& listener) {
    // Taken out and cleared before the call, because the listener may start a new step that stores
    // its own listener in the same member.
    Listener call = std::move(listener);
    listener = nullptr;
    if (call) call(*this);
}

void ResPackageHandler::ClearLoader() {
    if (!m_Loader) return;
    // m_Loader is emptied before the recycling, so a nested ClearLoader returns at once, while the
    // local pointer keeps the loader alive until Recycle2Cache is done. This matters because the
    // loader's own callbacks end up here.
    std::shared_ptr<ResLoader> loader = std::move(m_Loader);
    m_Loader.reset();
    loader->Recycle2Cache();
}

// Puts the bundles recorded by an earlier, incomplete update into the local table, so the
// comparison with the remote index sees them as present. An earlier record object is closed before
// a new one is made for the same package.
void ResPackageHandler::ApplyUpdateRecord() {
    if (m_Record) m_Record->Close();
    m_Record = std::make_unique<ResUpdateRecord>(*m_Package);
    m_Record->Load();
    m_Record->ModifyAssetDataTable(AssetDataTable::S());
    m_Record->Close();
}

bool ResPackageHandler::CheckUpdateList(Listener listener) {
    if (IsWorking()) return false;
    // Must come before the index comparison in OnRemoteABConfigDownloadFinish, which reads the
    // same local table.
    ApplyUpdateRecord();
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_CheckListener = std::move(listener);
    const std::string config = m_Package->configFile();
    const std::string resName = AssetName2ResName(config);
    const bool added = m_Loader->Add2Load(
        resName, {this, [this](bool ok, AbstractRes& res) { OnRemoteABConfigDownloadFinish(ok, res); }});
    std::shared_ptr<HotUpdateRes> res = added ? HotUpdateResOf(resName) : nullptr;
    // Still returns true, since the listener has been called; false is kept for a busy handler.
    if (!res) {
        Log::e("Download remote abConfig File Failed.");
        ClearLoader();
        CallListener(m_CheckListener);
        return true;
    }
    // The resource gets its target, address and checker before LoadAsync starts the download.
    res->SetUpdateInfo(FilePath::persistentDownloadCachePath() + config, ResPackage::GetAssetUrl(config), 1000,
                       IsReadableIndex, kMaxIndexBytes);
    m_Loader->LoadAsync();
    return true;
}

void ResPackageHandler::OnRemoteABConfigDownloadFinish(bool ok, AbstractRes& res) {
    auto* downloaded = dynamic_cast<HotUpdateRes*>(&res);
    // On failure the list and totals of the previous check stay as they were.
    if (!ok) {
        Log::e("Download remote abConfig File Failed.");
    } else if (downloaded) {
        AssetDataTable remote;
        remote.LoadPackageFromFile(downloaded->localResPath());
        std::vector<ABUnit> list = ABUnitHelper::CalculateLateList(AssetDataTable::S(), remote, true);
        // Blacklisted bundles leave the list before the count and size are taken, so the totals
        // cover just what will be fetched.
        if (const auto& blackList = m_Package->updateBlackList()) {
            std::erase_if(list, [&](const ABUnit& unit) {
                return std::find(blackList->begin(), blackList->end(), unit.abName) != blackList->end();
            });
        }
        m_NeedUpdateFileCount = static_cast<int>(list.size());
        m_NeedUpdateFileSize = 0;
        for (const ABUnit& unit : list) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
        m_NeedUpdateFileList = std::move(list);
    }
    ClearLoader();
    CallListener(m_CheckListener);
}

void ResPackageHandler::StartUpdate(Listener listener) {
    // Returns without calling the listener when no check has found anything to fetch or another
    // step is running.
    if (!needUpdate() || IsWorking()) return;
    m_AlreadyUpdateFileSize = 0;
    m_AlreadyUpdateFileCount = 0;
    m_RetryPass = 0;
    m_UpdateFailedList.clear();
    m_UpdateListener = std::move(listener);
    StartFetch(*m_NeedUpdateFileList);
}

void ResPackageHandler::StartFetch(const std::vector<ABUnit>& list) {
    if (list.empty() || IsWorking()) return;
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    // Holds the bundles of the current pass by resource name, so OnResUpdateFinish can get from a
    // finished resource back to its index entry.
    m_UpdateUnitMap.clear();
    for (const ABUnit& unit : list) {
        const std::string resName = AssetName2ResName(unit.abName);
        m_UpdateUnitMap[resName] = unit;
        const bool added =
            m_Loader->Add2Load(resName, {this, [this](bool ok, AbstractRes& res) { OnResUpdateFinish(ok, res); }});
        std::shared_ptr<HotUpdateRes> res = added ? HotUpdateResOf(resName) : nullptr;
        // A bundle that could not be queued counts as failed and joins the next retry pass, while
        // the rest of this pass goes on.
        if (!res) {
            Log::e("Update Res Failed:" + resName);
            m_UpdateFailedList.push_back(unit);
            continue;
        }
        const std::string relative = m_Package->GetABLocalRelativePath(unit.abName);
        // A bundle is as large as its index says.
        const std::int64_t cap = unit.fileSize > 0 ? unit.fileSize : engine::WebRequest::kDefaultMaxBodyBytes;
        res->SetUpdateInfo(FilePath::persistentDataPath4Res() + relative, ResPackage::GetAssetUrl(relative),
                           unit.fileSize, MatchesIndex(unit), cap);
    }
    m_Loader->LoadAsync([this] { OnPackageUpdateFinish(); });
}

void ResPackageHandler::OnResUpdateFinish(bool ok, AbstractRes& res) {
    auto found = m_UpdateUnitMap.find(res.name());
    if (found == m_UpdateUnitMap.end()) return;
    const ABUnit& unit = found->second;
    if (!ok) {
        Log::e("Update Res Failed:" + res.name());
        m_UpdateFailedList.push_back(unit);
        return;
    }
    // The totals run on across retry passes, as StartUpdate alone resets them; a failed bundle
    // returns above and is not counted until it succeeds.
    m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
    ++m_AlreadyUpdateFileCount;
    if (!m_Record) m_Record = std::make_unique<ResUpdateRecord>(*m_Package);
    m_Record->AddRecord(unit.abName, unit.md5, unit.fileSize, unit.buildTime);
}

void ResPackageHandler::OnPackageUpdateFinish() {
    // With kMaxRetryPasses at 3, m_RetryPass goes 0, 1, 2, 3 and the fourth failing pass ends the
    // update, so a bundle is tried at most four times.
    if (!m_UpdateFailedList.empty() && m_RetryPass < kMaxRetryPasses) {
        // StartFetch does nothing while a loader is set, so the old one must go first.
        ClearLoader();
        Log::w("## Try Start Update Failed Res.");
        ++m_RetryPass;
        // Moved to a local list because StartFetch appends to m_UpdateFailedList while it walks
        // the list it was given.
        std::vector<ABUnit> retry = std::move(m_UpdateFailedList);
        m_UpdateFailedList.clear();
        StartFetch(retry);
        return;
    }
    // Asks the loader for its result, so it has to run before ClearLoader.
    m_UpdateResult = m_UpdateFailedList.empty() && m_Loader && m_Loader->IsAllResLoadSuccess();
    ClearLoader();
    if (m_UpdateResult) {
        // needUpdate() is false from here on, so another StartUpdate needs a new check first.
        m_NeedUpdateFileList.reset();
        m_UpdateUnitMap.clear();
        // Only a complete set of bundles may go with the new index.
        MoveABConfig2Use();
        if (m_Record) m_Record->Delete();
    } else {
        for (const ABUnit& unit : m_UpdateFailedList) Log::e("Update Res Given Up:" + unit.abName);
        // The record stays, so the next check does not list the fetched bundles again.
        if (m_Record) m_Record->Close();
    }
    CallListener(m_UpdateListener);
}

void ResPackageHandler::MoveABConfig2Use() {
    const std::string config = m_Package->configFile();
    const fs::path target = FilePath::persistentDataPath4Res() + config;
    const fs::path downloaded = FilePath::persistentDownloadCachePath() + config;
    std::error_code error;
    fs::remove(target, error);
    // The rename needs an existing parent folder. Each call overwrites error, so the test below
    // reports the rename's outcome alone.
    fs::create_directories(target.parent_path(), error);
    fs::rename(downloaded, target, error);
    if (error) Log::e("Failed to move the downloaded abConfig into use:" + target.string());
}

void ResPackageHandler::DownloadPackage(Listener listener) {
    if (IsWorking()) return;
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_DownloadListener = std::move(listener);
    const std::string resName = AssetName2ResName(m_Package->packageName());
    // Success and failure take the same way out; the listener is called in both cases and is not
    // told which it was.
    const bool added = m_Loader->Add2Load(resName, {this, [this](bool, AbstractRes&) {
                                                        ClearLoader();
                                                        CallListener(m_DownloadListener);
                                                    }});
    std::shared_ptr<HotUpdateRes> res = added ? HotUpdateResOf(resName) : nullptr;
    if (!res) {
        ClearLoader();
        CallListener(m_DownloadListener);
        return;
    }
    res->SetUpdateInfo(
        FilePath::persistentDownloadCachePath() + m_Package->relativeLocalParentFolder() + m_Package->zipFileName(),
        m_Package->zipUrl(), 10000, ZipMgr::IsZipData, kMaxPackageBytes);
    m_Loader->LoadAsync();
}

void ResPackageHandler::UnZipPackage() {
    ZipMgr* zip = ZipMgr::S();
    if (!zip) return;
    // Both paths must match those of DownloadPackage. For package "a/b" with relative path "r/",
    // the archive is "r/a/a_b.zip" below the download cache and is extracted to "r/a/" below the
    // resource folder.
    zip->AddWorker(std::make_unique<ZipWorker>(
        FilePath::persistentDownloadCachePath() + m_Package->relativeLocalParentFolder() + m_Package->zipFileName(),
        FilePath::persistentDataPath4Res() + m_Package->relativeLocalParentFolder()));
}

void ResPackageHandler::Dump() const {
    // There is no list before the first successful check, nor after a complete update.
    if (!m_NeedUpdateFileList) {
        Log::i("Not Need 2 Update");
        return;
    }
    std::string text = "#Package:" + m_Package->packageName() + "\n";
    for (const ABUnit& unit : *m_NeedUpdateFileList) text += "    :" + unit.ToString() + "\n";
    Log::i(text);
}

std::vector<ABUnit> ResPackageHandler::CalculateDeleteList(const AssetDataTable* oldTable,
                                                           const AssetDataTable* newTable) {
    std::vector<ABUnit> deleted;
    // With either table missing the result is empty, so nothing is listed for deletion by mistake
    // of a null table.
    if (!oldTable || !newTable) return deleted;
    std::vector<ABUnit> units = oldTable->GetAllABUnit();
    // Walks from the last to the first: old bundles A, B, C against a new table with just B give
    // C, A.
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (!newTable->GetABUnit(it->abName)) deleted.push_back(*it);
    return deleted;
}

std::string ResPackageHandler::currentUpdateFile() const {
    // Reports the shared downloader's target, which need not belong to this package; empty when
    // there is no downloader.
    WWWDownloader* downloader = WWWDownloader::S();
    return downloader ? downloader->targetFile() : std::string();
}

} // namespace QX
