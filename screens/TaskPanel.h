#pragma once
// The tasks screen: the three shown tasks, each claimable once its count is reached, and a row
// of seven marks towards the task box, which opens at every seventh claim and is worth 100
// gold through the reward pop-up.
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/ProgressHandlers.h"
#include "screens/GameScreen.h"
#include "screens/GoldCountUp.h"
#include "screens/ShopCells.h"
#include "ui/IUTaskListView.h"

namespace QX {

class PlayerInfo;

// A shown task's cell. Binding it to a task also records the task as shown: in the first
// empty slot, and as the next task index when it is the highest one yet.
class TaskButton : public BoundCell<ListCell, TaskHandler> {
public:
    void SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<TaskHandler> handler);
    // Claimed, and waiting for the list's refresh at the end of its slide.
    bool claimed() const { return m_Claimed; }

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> m_ActionButtonText; // the task's description
    engine::Ref<engine::Image> m_BarImage;
    std::vector<engine::Ref<engine::Image>> m_NumImage; // the reward's tens and units

protected:
    void Draw() override;
    void Unlisten() override;
    // Claims the task of the slot that shows it; a claimed cell ignores further presses until
    // the list shows the slot's next task.
    void OnClickActionButton() override;

private:
    void TakeShownSlot(PlayerInfo& player);

    bool m_Claimed = false;
};

class TaskPanel : public GameScreen {
public:
    static constexpr int kMarks = PlayerInfo::kTasksPerBox;
    static constexpr int kBoxGold = 100;

    // A box is earned at every seventh claim and stays ready, whatever is claimed meanwhile, until it is opened.
    static bool BoxReady(const PlayerInfo& player);

    void OnUIInit() override;
    void OnOpen() override;
    void UpdateUI();
    void OnTaskCellRenderer(engine::RectTransform* root, int dataIndex);
    void CheckTaskJD(std::int32_t key, const ObjectArray& args);
    void RefreshTaskUI(std::int32_t key, const ObjectArray& args);
    void CheckGold(std::int32_t key, const ObjectArray& args);
    void ButtonAnim(engine::Transform& box);
    void OnClickReward();
    void OnCloseClick() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<IUTaskListView> m_TaskListView;
    std::vector<engine::Ref<engine::Image>> m_JDImage; // seven, as the template holds them
    engine::Ref<engine::Text> m_GoldSum;
    engine::Ref<engine::Button> m_GetReward;
    engine::Ref<engine::Image> m_BoxImg;
    engine::Ref<engine::GameObject> m_BoxEffect;
    engine::Ref<engine::Image> m_GetImg;
    engine::Sequence mySequence;

private:
    void ShowMarks(int count);

    GoldCountUp m_CountUp;
};

} // namespace QX
