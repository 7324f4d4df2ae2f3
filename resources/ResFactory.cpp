/*
 * Chooses the kind of a new resource and takes it from that kind's Allocate. Create by name asks
 * AssetDataTable first and falls back to the prefix list; Create by type goes straight to the
 * kind. Both go through CreatorList, whose first call also sets the pool limits, and the two
 * register methods append to that same list.
 */
#include "resources/ResFactory.h"

#include "framework/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/HotUpdateRes.h"
#include "resources/ResKinds.h"
#include "resources/WebRes.h"

namespace QX {

// The list is a function-local static, so the lambda runs once, on the first call from a create or
// a register method. Built-in creators therefore come before registered ones in the list.
std::vector<ResFactory::CreatorWrap>& ResFactory::CreatorList() {
    static std::vector<CreatorWrap> list = [] {
        std::vector<CreatorWrap> made;
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S().SetMaxCacheCount(20);
        ObjectPool<AssetRes>::S().SetMaxCacheCount(40);
        ObjectPool<InternalRes>::S().SetMaxCacheCount(40);
        ObjectPool<NetImageRes>::S().SetMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S().SetMaxCacheCount(5);
        made.emplace_back(
            std::string(InternalRes::PREFIX_KEY),
            [](std::string_view name) -> std::shared_ptr<AbstractRes> { return InternalRes::Allocate(name); });
        made.emplace_back(
            std::string(NetImageRes::PREFIX_KEY),
            [](std::string_view name) -> std::shared_ptr<AbstractRes> { return NetImageRes::Allocate(name); });
        made.emplace_back(
            std::string(NetTextRes::PREFIX_KEY),
            [](std::string_view name) -> std::shared_ptr<AbstractRes> { return NetTextRes::Allocate(name); });
        made.emplace_back(
            std::string(HotUpdateRes::PREFIX_KEY),
            [](std::string_view name) -> std::shared_ptr<AbstractRes> { return HotUpdateRes::Allocate(name); });
        made.emplace_back(
            std::string(LocalAudioRes::PREFIX_KEY),
            [](std::string_view name) -> std::shared_ptr<AbstractRes> { return LocalAudioRes::Allocate(name); });
        return made;
    }();
    return list;
}

std::shared_ptr<AbstractRes> ResFactory::Create(std::string_view name) {
    // Fetched before the index lookup so that the pool limits are set even when the name turns out
    // to be an indexed asset and no prefix is tried.
    const std::vector<CreatorWrap>& creators = CreatorList();
    if (const AssetData* data = AssetDataTable::S().GetAssetData(name)) {
        switch (static_cast<eResType>(data->m_AssetType)) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        // A name the index knows under another type ends here with null; the prefixes are not
        // tried for it.
        default: return nullptr;
        }
    }
    // Walks from the newest entry to the oldest, so a later registration wins. With
    // "Resources/UI/" registered after the built-in "Resources/", the name "Resources/UI/a" goes
    // to the new creator and "Resources/b" still goes to the built-in one.
    for (auto it = creators.rbegin(); it != creators.rend(); ++it) {
        if (name.starts_with(it->first)) return it->second(name);
    }
    Log::e("Not Find ResCreate For Res:" + std::string(name));
    return nullptr;
}

std::shared_ptr<AbstractRes> ResFactory::Create(std::string_view name, eResType assetType) {
    // Called only for its first-use setup; the list itself is not needed here.
    CreatorList();
    switch (assetType) {
    case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
    case eResType::kABAsset: return AssetRes::Allocate(name);
    case eResType::kABScene: return SceneRes::Allocate(name);
    case eResType::kInternal: return InternalRes::Allocate(name);
    case eResType::kNetImageRes: return NetImageRes::Allocate(name);
    case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
    default: Log::e("Invalid assetType :" + std::to_string(static_cast<int>(assetType))); return nullptr;
    }
}

void ResFactory::RegisterResCreate(std::string key, Creator creator) {
    // An empty key is refused because each name starts with it: tried first as the newest entry,
    // it would hide the older creators.
    if (!creator || key.empty()) {
        Log::e("Register InValid Creator.");
        return;
    }
    CreatorList().emplace_back(std::move(key), std::move(creator));
}

void ResFactory::RegisterResCreateWarp(CreatorWrap wrap) {
    if (!wrap.second) {
        Log::e("Register InValid Wrap.");
        return;
    }
    CreatorList().push_back(std::move(wrap));
}

} // namespace QX
