#pragma once
// The lottery after the sixth star: nine prize cells, eight of them in a ring. Each Go press
// spins a light round the ring that slows down and stops on a cell not won yet; the cell
// flips and its prize (gold, a knife or an item) comes through the reward pop-up. Three free
// spins per opening, three more per watched advertisement; closing sets up the next level.
#include <array>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/ProgressHandlers.h"
#include "screens/GameScreen.h"
#include "screens/GoldCountUp.h"
#include "screens/ShopCells.h"
#include "ui/UTaskListView.h"

namespace QX {

class DrawButton : public BoundCell<ListCell, DrawHandler> {
public:
    static constexpr float kCoinScale = 1.5f;
    static constexpr float kLargePictureScale = 0.6f;

    void SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<DrawHandler> handler);

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> m_ActionButtonText;
    engine::Ref<engine::GameObject> m_UsingImage;
    engine::Ref<engine::GameObject> m_AskImg;

protected:
    void Draw() override;
    void Unlisten() override;
    // Prizes come only from the spin.
    void OnClickActionButton() override {}

private:
    void ShowPrize();
};

class DrawPanel : public GameScreen {
public:
    static constexpr int kRing = 8;
    static constexpr int kFreeSpins = 3;
    static constexpr int kMinStop = 30;
    static constexpr int kMaxStop = 60;
    static constexpr float kPollSeconds = 0.02f;
    static constexpr float kPrizeDelay = 0.7f;
    static constexpr const char* kAdPlacement = "SigninPanel";
    // Grid slot of each ring position, clockwise from the top left.
    static constexpr std::array<int, kRing> kRingSlots = {0, 1, 2, 5, 8, 7, 6, 3};

    // The wait after lighting step i of a spin that stops at step max.
    static float StepDelay(int i, int max);

    void OnUIInit() override;
    void OnOpen() override;
    void UpdateUI();
    void OnDrawCellRenderer(engine::RectTransform* root, int dataIndex);
    void CheckGold(std::int32_t key, const ObjectArray& args);
    void OnGoClick();
    void OnWatchAdClick() {
        RequestRewardedAd([this] { AddDrawCount(); }, kAdPlacement);
    }
    void OnCloseClick();

    // The stop count of the next spin; tests fix it.
    std::function<int()> m_StopCount;

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<UTaskListView> m_DrawListView;
    engine::Ref<engine::Button> m_GoButton;
    engine::Ref<engine::Text> m_GoldText;
    engine::Ref<engine::Transform> m_GoldPoint;
    std::vector<int> m_ChoseList;
    engine::Ref<engine::Button> m_WatchAdButton;
    std::vector<engine::Ref<engine::GameObject>> m_AnSun; // three, as the template holds them
    std::vector<engine::Ref<engine::GameObject>> m_Sun;
    int m_TimeId = -1;

    // The cells in fill order (grid slots 0 to 8) and the ring cells by ring position; kept
    // here, out of the saved record.
    std::vector<engine::Ref<engine::GameObject>> m_DrawButtonList;
    std::vector<engine::Ref<engine::GameObject>> m_DrawButtonAnimList;

private:
    void CheckButton();
    void BuildRing();
    void OpenAnim();
    void PlaySound();
    void AddDrawCount();
    void EndFreeSpins();
    engine::Routine IEDrawAnim();
    int ChooseStop() const;
    void Flip(int ring);
    void PayPrize(const DrawInfo& prize);
    bool Chosen(int ring) const;
    void SetChild(int ring, const char* child, bool shown);

    GoldCountUp m_CountUp;
};

} // namespace QX
