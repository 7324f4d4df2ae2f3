/*
 * Draws the promotion entries that AdsWL holds, as icons or full-screen pictures. Start sets the
 * scale, loads the images of a cached list, starts fetching the list and prepares fallback
 * pictures. A new list comes back through AdsWL::onNewList, which finds the live component in
 * qvAds and starts the image downloads; OnGUI loads the textures again once
 * AdsWL::bUpdateImageToBtn is set. Each GUI pass then walks the list from a fresh startx, which
 * ShowAdsBtn moves on, so the icons stand in list order.
 */
#include "platform/QvAds.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/Log.h"
#include "platform/FileManager.h"
#include "platform/PhoneBridgeQv.h"
#include "platform/PromoArt.h"

using QX::Log;

ENGINE_CLASS(QvAds, engine::MonoBehaviour) {}

namespace {

// Images larger than this are refused before they are decoded.
constexpr int kMaxImageSide = 2048;

// A copy of the texture scaled to whole pixels.
std::shared_ptr<engine::Texture2D> ScaledCopy(const engine::Texture2D& source, float width, float height) {
    // The pixels are copied first because Resize changes the texture it is called on, and the
    // source must keep its own size. Sizes are cut to whole pixels, with 1 as the least, so a
    // width of 0.6 gives 1 and not 0.
    auto copy = std::make_shared<engine::Texture2D>(source.width(), source.height());
    copy->SetPixels32(source.GetPixels32());
    copy->Resize(std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height)));
    copy->Apply();
    return copy;
}

// The position is in list units, before scaling. The lambdas capture nothing, so a plain function
// pointer can hold them.
struct Placement {
    engine::Vector2 position;
    bool (*shown)(const GameWL&);
};

// The three play states share one position and flag. NONE and MORE leave the switch and get the
// store's.
Placement PlacementFor(GameStateQv state, const GameWLManager& list) {
    switch (state) {
    case GameStateQv::MENU: return {list.menuShowPos, [](const GameWL& e) { return e.bMenuShow; }};
    case GameStateQv::EXIT: return {list.exitShowPos, [](const GameWL& e) { return e.bExitShow; }};
    case GameStateQv::PAUSE:
    case GameStateQv::GAMEPLAY:
    case GameStateQv::GAMEOVER: return {list.playShowPos, [](const GameWL& e) { return e.bPlayShow; }};
    case GameStateQv::NONE:
    case GameStateQv::MORE: break;
    }
    return {list.storeShowPos, [](const GameWL& e) { return e.bStoreShow; }};
}

} // namespace

// The old texture goes first, so an entry whose image fails is left with none: its icon falls back
// to gameImgTmp and its full-screen ad is passed over. One failure does not stop the rest of the
// list.
void GameWLManager::loadTextures(float xScale, float yScale) {
    for (const std::shared_ptr<GameWL>& entry : gameWLS) {
        entry->texture.reset();
        const std::string path = FileManager::PathForFile(entry->filename);
        std::optional<std::string> bytes = path.empty() ? std::nullopt : FileManager::ReadFile(path);
        if (!bytes) {
            Log::w("No image for " + entry->name + ": cannot read " + entry->filename);
            continue;
        }
        int width = 0, height = 0, channels = 0;
        const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
        // This reads the size from the image's header without decoding pixels, so a huge picture
        // costs no pixel memory. A side of 2048 passes and 2049 is refused.
        if (!stbi_info_from_memory(data, static_cast<int>(bytes->size()), &width, &height, &channels) ||
            width > kMaxImageSide || height > kMaxImageSide) {
            Log::w("No image for " + entry->name + ": " + entry->filename +
                   " is no image of at most 2048 x 2048 pixels");
            continue;
        }
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        if (!texture->LoadImage(std::vector<std::uint8_t>(bytes->begin(), bytes->end()))) {
            Log::w("No image for " + entry->name + ": " + entry->filename + " does not decode");
            continue;
        }
        // Scales the size found after decoding: at xScale 1.5 a picture 128 pixels wide becomes
        // 192.
        texture->Resize(std::max(1, static_cast<int>(texture->width() * xScale)),
                        std::max(1, static_cast<int>(texture->height() * yScale)));
        texture->Apply();
        Log::i("gameWl.texture" + std::to_string(texture->width()) + ", " + std::to_string(texture->height()));
        entry->texture = std::move(texture);
    }
}

void QvAds::Start() {
    xScale = static_cast<float>(engine::Screen::width()) / 800;
    yScale = static_cast<float>(engine::Screen::height()) / 480;
    // One factor for both axes keeps pictures in proportion: a screen of 1200 x 600 gives 1.5 for
    // each.
    yScale = xScale;
    qvAds = this;
    // The callback goes through the static pointer and captures no component, so a list that
    // arrives after OnDestroy starts no download.
    AdsWL::onNewList = [] {
        if (qvAds) qvAds->DownloadImg();
    };
    if (std::optional<std::string> cached = FileManager::ReadFile(FileManager::PathForFile(AdsWL::kCacheFile))) {
        if (AdsWL::ParseWeaponsXml(*cached)) AdsWL::gameWLManager().loadTextures(xScale, yScale);
    } else {
        Log::i("No cached promotion list yet.");
    }
    engine::StartCoroutine(*this, AdsWL::getAds());
    // Pictures set beforehand are kept. The scaled copies are what gets drawn: at scale 1.5 the
    // icon is 90 x 90 and the cross 67 x 69, cut down from 67.5 x 69.
    if (!gameImg) gameImg = PaintPromoPlaceholder();
    if (!gameClose) gameClose = PaintPromoClose();
    gameImgTmp = ScaledCopy(*gameImg, xScale * 60, yScale * 60);
    gameCloseTmp = ScaledCopy(*gameClose, xScale * 45, yScale * 46);
}

void QvAds::OnDestroy() {
    // Cleared only by its current owner, so destroying an older component does not unhook a newer
    // one.
    if (qvAds == this) qvAds = nullptr;
}

void QvAds::DownloadImg() {
    for (const std::shared_ptr<GameWL>& entry : AdsWL::gameWLManager().gameWLS) DownloadImg(*entry);
}

void QvAds::DownloadImg(const GameWL& entry) {
    const std::string path = FileManager::PathForFile(entry.filename);
    if (!path.empty()) engine::StartCoroutine(*this, FileManager::DownloadFile(entry.img, path));
}

void QvAds::OnGUI() {
    GameWLManager& list = AdsWL::gameWLManager();
    if (AdsWL::bUpdateImageToBtn) {
        // Loading before the walk lets this same pass draw the new textures.
        list.loadTextures(xScale, yScale);
        AdsWL::bUpdateImageToBtn = false;
    }
    const GameStateQv state = PhoneBridgeQv::Current().GameState();
    const Placement placement = PlacementFor(state, list);
    startx = placement.position.x * xScale;
    starty = placement.position.y * yScale;
    space = xScale * 5;
    // Copied, since a touch may open a page and the list may change under the walk.
    const std::vector<std::shared_ptr<GameWL>> entries = list.gameWLS;
    for (const std::shared_ptr<GameWL>& entry : entries) {
        if (entry->adtype == 1) {
            if (state == GameStateQv::GAMEPLAY || !entry->texture) continue;
            const float now = engine::Time::time();
            // A full-screen ad opens when none is open, the interval has passed and the entry has
            // showings left. The first needs no wait, as preShowTime is still 0. With an interval
            // of 30, an ad closed at time 100 lets the next open after 130.
            if (bSwitchPage && (preShowTime == 0 || now - preShowTime > static_cast<float>(entry->showinterval)) &&
                entry->hasShowCount < entry->showcount) {
                bShowFullAds = true;
                bSwitchPage = false;
                preShowTime = now;
                ++entry->hasShowCount;
            }
            if (bShowFullAds) ShowAdsFullads(*entry);
        } else if (entry->adtype == 0) {
            if (placement.shown(*entry)) ShowAdsBtn(*entry);
        }
    }
}

void QvAds::ShowAdsBtn(const GameWL& entry) {
    const std::shared_ptr<engine::Texture2D>& image = entry.texture ? entry.texture : gameImgTmp;
    const engine::Rect rect(startx, starty, static_cast<float>(image->width()), static_cast<float>(image->height()));
    // The button takes the touch and the picture is drawn over it, so both must use the same
    // rectangle.
    if (engine::GUI::Button(rect, "")) OpenApp(entry);
    engine::GUI::DrawTexture(rect, image);
    startx += rect.width + space;
}

void QvAds::ShowAdsFullads(GameWL& entry) {
    const std::shared_ptr<engine::Texture2D>& image = entry.texture ? entry.texture : gameImgTmp;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
    const float closeWidth = static_cast<float>(gameCloseTmp->width());
    // The cross sits in the top right corner of the centred picture. On a screen of 800 x 480 a
    // picture of 400 x 300 starts at (200, 90), and a cross 45 wide starts at (555, 90).
    const engine::Rect closeRect((screenWidth - w) * 0.5f + w - closeWidth, (screenHeight - h) * 0.5f, closeWidth,
                                 static_cast<float>(gameCloseTmp->height()));
    const engine::Rect imageRect((screenWidth - w) * 0.5f, (screenHeight - h) * 0.5f, w, h);
    // The cross lies on top of the picture, so it is asked first; a touch on it then closes the ad
    // without also opening the app. Closing restarts the interval.
    if (engine::GUI::Button(closeRect, "")) {
        preShowTime = engine::Time::time();
        bShowFullAds = false;
        bSwitchPage = true;
    } else if (engine::GUI::Button(imageRect, "")) {
        OpenApp(entry);
    }
    engine::GUI::DrawTexture(imageRect, image);
    engine::GUI::DrawTexture(closeRect, gameCloseTmp);
}

void QvAds::OpenApp(const GameWL& entry) {
    // A checked web address rather than any text that begins with "http".
    if (AdsWL::IsWebAddress(entry.package)) {
        PhoneBridgeQv::Current().OpenURL(entry.package);
    } else {
        PhoneBridgeQv::Current().OpenDownload(entry.package);
    }
}
