/*
 * Shows the tasks in a list and the progress towards the box. The list calls OnTaskCellRenderer,
 * which binds each cell to a task handler; the cell then redraws on the handler's events and
 * passes a claim back to it. FinishTask refreshes the list, which frees claimed cells for their
 * next task, and CheckTaskJD updates the marks and the box. The player's record holds the state
 * they share: the slots, the highest task index, the number of claims and whether the box was
 * opened.
 */
#include "screens/TaskPanel.h"

#include <string>

#include "engine/anim/ObjectTweens.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/Attention.h"
#include "screens/ButtonUpdater.h"
#include "gameplay/ShownTasks.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::TaskButton, QX::ListCell) {
    c.Field("TitleText", &QX::TaskButton::TitleText);
    c.Field("m_ActionButtonText", &QX::TaskButton::m_ActionButtonText);
    c.Field("m_BarImage", &QX::TaskButton::m_BarImage);
    c.Field("m_NumImage", &QX::TaskButton::m_NumImage);
}
ENGINE_CLASS(QX::TaskPanel, QX::GameScreen) {
    using T = QX::TaskPanel;
    c.Field("m_CloseButton", &T::m_CloseButton);
    c.Field("m_TaskListView", &T::m_TaskListView);
    c.Field("m_JDImage", &T::m_JDImage);
    c.Field("m_GoldSum", &T::m_GoldSum);
    c.Field("m_GetReward", &T::m_GetReward);
    c.Field("m_BoxImg", &T::m_BoxImg);
    c.Field("m_BoxEffect", &T::m_BoxEffect);
    c.Field("m_GetImg", &T::m_GetImg);
}

namespace QX {

namespace {

constexpr const char* kOpenBox = "Open_TaskPanel";
constexpr const char* kClosedBox = "Close_TaskPanel";
constexpr const char* kBrightLabel = "LiangGet";
constexpr const char* kDimLabel = "AnGet";

PlayerInfo* Player() { return PlayerInfoMgr::data(); }

} // namespace

void TaskButton::SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<TaskHandler> handler) {
    // The list shows the slots again: a claim's wait is over, and the slide of what the cell
    // showed before must not carry the cell away now that it may show another slot.
    if (m_Claimed) {
        engine::KillTweens(transform());
        m_Claimed = false;
    }
    // The same handler again needs only a redraw; subscribing a second time would run Redraw twice
    // for each event.
    if (handler != m_Handler) {
        // Must come before the assignment, since Unlisten works on the handler still stored in
        // m_Handler.
        Unlisten();
        m_Handler = std::move(handler);
        if (m_Handler) {
            m_Handler->On_ActionStateUpdateEvent += Run<>(this, &TaskButton::Redraw);
            m_Handler->On_PriceUpdateEvent += Run<>(this, &TaskButton::Redraw);
            m_Handler->On_ValueUpdateEvent += Run<>(this, &TaskButton::Redraw);
        }
        Rebind(panel, ButtonUpdater_Task::kName, std::string());
        if (PlayerInfo* player = Player(); player && m_Handler) TakeShownSlot(*player);
    }
    UpdateUI();
}

// Raises the task index if this task is higher, then writes the task into the first slot holding
// -1. With slots 0, -1, 2, index 2 and task 3, the slots become 0, 3, 2 and the index 3. When no
// slot is empty, only the index can change.
void TaskButton::TakeShownSlot(PlayerInfo& player) {
    const int task = m_Handler->info()->GetIndex();
    if (task >= player.GetTaskIndex()) player.SetTaskIndex(task);
    for (int slot = 0; slot < ShownTaskSlots(player); ++slot) {
        if (player.GetCurrentTaskId(slot) == -1) {
            player.SetCurrentTaskId(slot, task);
            return;
        }
    }
}

void TaskButton::Draw() { m_Updeter->UpdateTaskButtonUI(*this, *m_Handler, m_HolderPanel.get()); }

// Mirrors the three subscriptions in SetUpgradeHandler. An event added there has to be removed
// here too, or the cell would go on redrawing for a task it no longer shows.
void TaskButton::Unlisten() {
    if (!m_Handler) return;
    m_Handler->On_ActionStateUpdateEvent -= Run<>(this, &TaskButton::Redraw);
    m_Handler->On_PriceUpdateEvent -= Run<>(this, &TaskButton::Redraw);
    m_Handler->On_ValueUpdateEvent -= Run<>(this, &TaskButton::Redraw);
}

void TaskButton::OnClickActionButton() {
    PlayerInfo* player = Player();
    if (m_Claimed || !player) return;
    const int task = m_Handler->info()->GetIndex();
    int slot = 0;
    while (slot < ShownTaskSlots(*player) && player->GetCurrentTaskId(slot) != task) ++slot;
    // A task no slot shows has nothing to claim.
    if (slot == ShownTaskSlots(*player)) return;
    // This is the slot's position, not the task's index: task 12 shown in slot 1 stores 1. It is
    // set before ProcessClickAction, which receives it as its argument.
    player->m_FinishTaskId = slot;
    // Set ahead of the handler call and the slide, so a further press returns at the top until
    // SetUpgradeHandler clears it.
    m_Claimed = true;
    m_Handler->ProcessClickAction(player->m_FinishTaskId, &transform());
    ShowAnim();
}

// With seven marks, 6 claims give no box, while 7 or 9 claims do as long as the reward flag is
// off. Once the flag is on, the count alone cannot make the box ready again.
bool TaskPanel::BoxReady(const PlayerInfo& player) {
    // A box earned stays ready through later claims until it is opened.
    return player.GetFinishTaskNum() >= kMarks && !player.GetIsTaskReward();
}

void TaskPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
    if (m_GetReward) m_GetReward->onClick.AddListener([this] { OnClickReward(); });
    RegisterEvent(EventID::CheckTaskJD, OnEvent(this, &TaskPanel::CheckTaskJD));
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &TaskPanel::CheckGold));
    if (m_TaskListView)
        m_TaskListView->SetCellRenderer(
            [this](engine::RectTransform* root, int index) { OnTaskCellRenderer(root, index); });
    UpdateUI();
    // Through the page, so that a slide ending after the close reaches no screen.
    RegisterEvent(EventID::FinishTask, OnEvent(this, &TaskPanel::RefreshTaskUI));
}

void TaskPanel::UpdateUI() {
    if (PlayerInfo* player = Player(); player && m_TaskListView)
        m_TaskListView->SetDataCount(player->m_TaskShowNum, false);
}

void TaskPanel::OnOpen() {
    GameScreen::OnOpen();
    EventSystem::S().Send(EventID::CheckTaskJD);
    CheckTaskJD(0, {});
    m_CountUp.SetShown(Player() ? Player()->GetGoldCount() : 0);
    CheckGold(0, {});
}

void TaskPanel::OnTaskCellRenderer(engine::RectTransform* root, int dataIndex) {
    PlayerInfo* player = Player();
    auto* cell = root ? root->gameObject().GetComponent<TaskButton>() : nullptr;
    const TaskInfoHelper* tasks = player ? player->GetTaskInfoHelper() : nullptr;
    if (!cell || !tasks) return;
    cell->SetUpgradeHandler(this, tasks->GetTaskHandlerByIndex(dataIndex));
}

// With 7 claims and the box ready all seven marks show; with 9 and the box still unopened, two
// show beside an open box; with 7 and the box opened, none. Zero claims also divide evenly, but
// BoxReady is false then, so no mark shows.
void TaskPanel::CheckTaskJD(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = Player();
    if (!player) return;
    const int claimed = player->GetFinishTaskNum();
    // A seven just completed shows all its marks while its box is ready; later claims count the next seven.
    ShowMarks(claimed % kMarks == 0 && BoxReady(*player) ? kMarks : claimed % kMarks);
    // The closed look is not restored here; OnClickReward does that when the box is taken.
    if (!BoxReady(*player)) return;
    if (m_BoxImg) ButtonAnim(m_BoxImg->transform());
    SetSprite(m_BoxImg.get(), kOpenBox);
    SetSprite(m_GetImg.get(), kBrightLabel);
    if (m_BoxEffect) m_BoxEffect->SetActive(true);
    if (SoundControl* sounds = SoundControl::S()) sounds->PlayTaskFinishSound();
}

void TaskPanel::RefreshTaskUI(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = Player();
    if (!player || !m_TaskListView) return;
    // Task indexes start at 0, so a highest index of 4 needs five entries.
    m_TaskListView->SetDataCount(player->GetTaskIndex() + 1, false);
    m_TaskListView->ForceUpdateList(true);
}

void TaskPanel::CheckGold(std::int32_t, const ObjectArray&) { m_CountUp.Start(*this, m_GoldSum.get()); }

void TaskPanel::ButtonAnim(engine::Transform& box) {
    // CheckTaskJD can run again while the box is ready; a wiggle still under way is kept instead
    // of starting a second on the same box.
    if (mySequence.IsActive()) return;
    mySequence = Wiggle(box);
}

void TaskPanel::OnClickReward() {
    PlayClickSound();
    PlayerInfo* player = Player();
    if (!player || !BoxReady(*player)) return;
    // The wiggle has to end before the rotation is reset below, or it would go on turning the box.
    // Clearing the sequence lets ButtonAnim start a new one for the next box.
    mySequence.Kill();
    mySequence = {};
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GetPanel, ObjectArray{std::string("Coin_GetPanel"), kBoxGold});
    // From here BoxReady is false, so another press stops at the check above and one box pays
    // once.
    player->SetIsTaskReward(true);
    SetSprite(m_BoxImg.get(), kClosedBox);
    SetSprite(m_GetImg.get(), kDimLabel);
    if (m_BoxImg) m_BoxImg->transform().set_localEulerAngles({0, 0, 0});
    // Claims made while the box waited count towards the next one: 9 claims leave two marks, 7
    // leave none.
    ShowMarks(player->GetFinishTaskNum() % kMarks);
    if (m_BoxEffect) m_BoxEffect->SetActive(false);
    EventSystem::S().Send(EventID::TaskPointClose);
}

// Shows the first count marks and hides the rest, so 0 clears the row; a count beyond the list's
// length just shows them all.
void TaskPanel::ShowMarks(int count) {
    for (std::size_t i = 0; i < m_JDImage.size(); ++i)
        if (m_JDImage[i]) m_JDImage[i]->gameObject().SetActive(static_cast<int>(i) < count);
}

} // namespace QX
