/*
 * Drives the engine frame by frame from inside Write, so the caller is held until the sheet is
 * done. Write waits for the home screen, prepares the player record, photographs one state after
 * another through RunFor and Photograph, and finally scales the pictures into one grid. The order
 * matters, because the gold, level and score set for one picture are those of the live game and
 * carry over to the pictures after it.
 */
#include "app/ScreensSheet.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kColumns = 5;
// Each picture at half the window's size.
constexpr int kShrink = 2;
// A gold sum with every digit a counter must show.
constexpr int kSheetGold = 50045;

// One entry of the sheet. The label is printed to the console with its cell number, as no text is
// drawn on the sheet, and args go to OpenPanel as they are.
struct SheetScreen {
    const char* label;
    UIID id;
    ObjectArray args;
    bool overPlay = false; // opened while a level is under way, over the HUD
};

// Every screen and pop-up, in the order of the sheet after the home screen and the HUD.
std::vector<SheetScreen> Screens() {
    return {
        {"weapon shop", UIID::WeaponPanel, {}},
        {"item shop", UIID::FruitPanel, {}},
        {"tasks", UIID::TaskPanel, {}},
        {"daily sign-in", UIID::SigninPanel, {}},
        {"play-time gifts", UIID::TimePanel, {}},
        {"settings", UIID::SettingPanel, {}},
        {"lottery", UIID::DrawPanel, {}},
        {"gold tip", UIID::GoldTipPanel, {}},
        {"offer", UIID::PopPanel, {}},
        {"reward: gold", UIID::GetPanel, {std::string("Coin_GetPanel"), 150}},
        {"success", UIID::SuccessPanel, {}},
        {"revive", UIID::RelifePanel, {}, true},
        {"failure", UIID::FalsePanel, {}},
        {"mode choice", UIID::ModePanel, {}},
        {"mode tip", UIID::ModeTipPanel, {}},
        {"reward tip", UIID::RewardTipsPanel, {}},
        {"no network", UIID::NoNETPanel, {}},
    };
}

bool HomeShown() { return UIMgr::Existing() && UIMgr::Existing()->FindPanel(UIID::HomePanel); }

// The HUD of a level under way: past level 1, whose play group stays hidden.
void ShowPlayGroup(bool shown) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    // The flag is set before the event goes out, so that listeners reading it find the new state.
    player->SetIsStartGame(shown);
    EventSystem::S().Send(EventID::CheckAfterOrBefore);
}

std::optional<engine::Texture2D> ReadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D picture(2, 2);
    // A missing or empty file yields no bytes, and one that cannot be decoded fails in LoadImage.
    // Both give nullopt, and the caller leaves the picture out.
    if (bytes.empty() || !picture.LoadImage(bytes)) return std::nullopt;
    return picture;
}

} // namespace

void ScreensSheet::RunFor(double seconds) {
    // Counts nominal frames of 1/60 second and not real time: 0.25 seconds is about 15 frames,
    // however long they take to run. A quit request ends the run early.
    for (double run = 0; run < seconds && !m_Engine.quitRequested(); run += kFrameSeconds) m_Engine.Frame();
}

bool ScreensSheet::Photograph(const std::filesystem::path& file) {
    // This only files the request. The picture is taken during the frame that follows, so the
    // result can be asked for only after it.
    m_Renderer.RequestScreenshot(file.string());
    m_Engine.Frame();
    return m_Renderer.screenshotSaved();
}

bool ScreensSheet::Write(const std::filesystem::path& sheet) {
    // The start gets at most 1800 frames, which is 30 seconds at 60 a second. A quit request also
    // ends the wait, and a home screen still missing then is a failure.
    for (int frame = 0; frame < 60 * 30 && !HomeShown() && !m_Engine.quitRequested(); ++frame) m_Engine.Frame();
    if (!HomeShown()) {
        engine::EngineLog::Error("The screens sheet found no home screen to start from");
        return false;
    }
    RunFor(1.5);
    // Adds the difference to reach the wanted sum: a player with 45 gold gets 50000 more, and a
    // richer one gets a negative amount.
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->AddGoldCount(kSheetGold - player->GetGoldCount());

    // Each picture is read back at once, so one file beside the sheet serves them all.
    const std::filesystem::path part = sheet.string() + ".part.png";
    std::vector<engine::Texture2D> pictures;
    std::vector<std::string> labels;
    // A shot that fails or cannot be read back is left out together with its label. That keeps
    // both lists at the same indices, which the cell listing at the end relies on.
    auto photograph = [&](const std::string& label) {
        if (!Photograph(part)) return;
        if (std::optional<engine::Texture2D> picture = ReadPicture(part)) {
            pictures.push_back(std::move(*picture));
            labels.push_back(label);
        }
    };

    photograph("home");
    // Only level 1 is raised, since its play group would stay hidden; a higher level is left
    // alone.
    if (PlayerInfo* player = PlayerInfoMgr::data(); player && player->GetCurrentLevel() == 1)
        player->SetCurrentLevel(2);
    if (LevelManager* level = LevelManager::S()) level->m_CurrentScore = 300;
    ShowPlayGroup(true);
    RunFor(0.3);
    photograph("HUD in play");

    // The level-complete display, half-way through the camera's pan and once it holds. The
    // win closes the home screen's groups as the camera leaves the road, and the set-up of
    // the next level brings its menu back once the camera is home again.
    if (CameraControl* camera = CameraControl::S()) {
        EventSystem::S().Send(EventID::ClosePanel);
        camera->MoveCamera(true);
        RunFor(0.25);
        photograph("level complete, panning");
        RunFor(1.5);
        photograph("level complete");
        camera->MoveCamera(false);
        // The level-complete display is switched off directly, so that it does not stay over the
        // screens photographed next. If the effects, their parent object or the named child is
        // missing, this step does nothing.
        EffectControl* effects = EffectControl::S();
        if (engine::GameObject* displays = effects ? effects->m_CompleteEffect.get() : nullptr)
            if (engine::Transform* shown = displays->transform().Find(effects->m_EffectName))
                shown->gameObject().SetActive(false);
    }
    ShowPlayGroup(false);
    RunFor(0.3);

    for (const SheetScreen& screen : Screens()) {
        if (screen.overPlay) ShowPlayGroup(true);
        UIMgr::S()->OpenPanel(screen.id, screen.args);
        RunFor(1.2);
        photograph(screen.label);
        if (screen.overPlay) ShowPlayGroup(false);
        // The filter spares the home screen, the world UI panel and ids from EngineUI::Engine
        // upwards. Other panels go, including one that the opened screen brought up itself, so
        // that each entry starts from the home screen again.
        UIMgr::S()->DestroyAllPanel([](std::int32_t, std::int32_t uiID) {
            return uiID != ToUIID(UIID::HomePanel) && uiID != ToUIID(UIID::WorldUIPanel) &&
                   uiID < ToUIID(EngineUI::Engine);
        });
        RunFor(0.5);
    }

    std::filesystem::remove(part);
    if (pictures.empty()) {
        engine::EngineLog::Error("The screens sheet took no pictures: nothing is drawn without a GL context");
        return false;
    }
    // The first picture sets the cell size for all of them. One of another size is stretched to
    // fit its cell, because the sampling below works in fractions of the picture.
    const int cellWidth = pictures.front().width() / kShrink, cellHeight = pictures.front().height() / kShrink;
    // Rounds up: with all 21 pictures in 5 columns, (21 + 4) / 5 gives 5 rows, and the last 4
    // cells keep the fill colour.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    engine::Texture2D out(cellWidth * kColumns, cellHeight * rows);
    out.Fill({40, 40, 40, 255});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Rows are counted from the top; pixel rows from the bottom.
        const int left = static_cast<int>(i % kColumns) * cellWidth;
        // With 5 rows, the first picture gets a bottom of 4 cell heights and so lands in the top
        // row, while the last row gets 0.
        const int bottom = (rows - 1 - static_cast<int>(i / kColumns)) * cellHeight;
        // The added half samples at the middle of each output pixel: in a cell 4 pixels wide, x =
        // 0 reads the picture at 0.125 of its width.
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x)
                out.SetPixel(left + x, bottom + y,
                             pictures[i].GetPixelBilinear((x + 0.5f) / static_cast<float>(cellWidth),
                                                          (y + 0.5f) / static_cast<float>(cellHeight)));
        std::cout << "screens sheet cell " << i + 1 << ": " << labels[i] << "\n";
    }
    const std::vector<std::uint8_t> png = out.EncodeToPNG();
    std::ofstream file(sheet, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A stream that failed to open also fails the write, so this one test covers both.
    if (!file) {
        engine::EngineLog::Error("The screens sheet could not be written to " + sheet.string());
        return false;
    }
    std::cout << "screens sheet written to " << sheet.string() << "\n";
    return true;
}

} // namespace QX
