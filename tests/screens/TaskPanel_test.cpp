/*
 * Follows tasks from their slots in the player's record to the cells of the task screen, and from
 * a claim to gold, a new task and a mark towards the box. A claim changes the record at once,
 * while the cell slides out and the slot's new task is shown later, so the checks come both before
 * and after time runs. The box becomes ready at the seventh claim, stays ready until opened and
 * pays through a pop-up. Several tests write the record directly and must do so before opening the
 * screen, which shows the state it finds.
 */
#include "screens/TaskPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/GetPanel.h"
#include "screens/HomePanel.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::Count;
using test::SentEvents;

class TaskPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // The home screen's task button, then the screen's opening.
    TaskPanel* OpenFromHome() {
        // The tap is checked with EXPECT because the function returns a value; the caller has to
        // test the result for null.
        EXPECT_TRUE(Tap(Find(UIID::HomePanel), "BeforTouch/TaskButton"));
        m_App.RunFor(0.5);
        return FindAs<TaskPanel>(UIID::TaskPanel);
    }
    // The reference must not be used after this call, since the screen it names has been closed.
    // To go on, a test opens the screen again and takes the new pointer.
    void Close(TaskPanel& tasks) {
        ASSERT_TRUE(Tap(&tasks, "Card/CloseButton"));
        m_App.RunFor(0.6);
        ASSERT_EQ(Find(UIID::TaskPanel), nullptr);
    }
    // The shown cell of a task, none when no shown cell holds it.
    static TaskButton* CellOf(TaskPanel& tasks, int task) {
        engine::Transform* content = tasks.transform().Find("Card/Tasks/TaskListView/content");
        // Without the content node the loop does not run and the result is null, the same as for a
        // task that is not shown.
        for (int i = 0; content && i < content->childCount(); ++i) {
            auto* cell = content->GetChild(i)->gameObject().GetComponent<TaskButton>();
            // Hidden cells are passed over, as they may still hold an earlier task. The handler is
            // tested before its task is read.
            if (cell && cell->gameObject().activeSelf() && cell->handler() &&
                cell->handler()->info()->GetIndex() == task)
                return cell;
        }
        return nullptr;
    }
    static std::string SpriteName(const engine::Ref<engine::Image>& image) {
        // A missing image or sprite gives an empty name, so the comparison fails with a message
        // instead of stopping the run.
        return image && image->sprite() ? image->sprite()->name : std::string();
    }
    static int ShownMarks(const TaskPanel& tasks) {
        int shown = 0;
        for (const auto& mark : tasks.m_JDImage) shown += mark->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // Returns a reference to the record's own entry, not a copy. The index must belong to an
    // existing task, since the handler is used without a test.
    static const TaskInfo& Task(int index) {
        return *Player().GetTaskInfoHelper()->GetTaskHandlerByIndex(index)->info();
    }
};

TEST_F(TaskPanelTest, ANewRecordShowsTheFirstThreeTasksUnfinished) {
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(Player().m_CurrentTaskList, (std::vector<int>{0, 1, 2}));
    // This is the highest task handed out so far. The slots hold 0, 1 and 2, so the next free slot
    // receives task 3.
    EXPECT_EQ(Player().GetTaskIndex(), 2);
    for (int task = 0; task < 3; ++task) {
        TaskButton* cell = CellOf(*tasks, task);
        ASSERT_NE(cell, nullptr) << task;
        EXPECT_EQ(cell->m_ActionButtonText->text(), Task(task).GetDescription());
        EXPECT_FALSE(cell->m_ActionButton->interactable()) << "nothing done yet";
        EXPECT_FLOAT_EQ(cell->m_BarImage->fillAmount(), 0);
        EXPECT_EQ(SpriteName(cell->m_ButtonBg), "unuse_TaskPanel");
        const int reward = Task(task).GetReward();
        // The first picture holds the tens as one number and the second the last digit: a reward
        // of 100 gives "10_an" and "0_an". The ending "_an" belongs to a task that cannot be
        // claimed yet; a finished one uses the plain names "10" and "0".
        EXPECT_EQ(SpriteName(cell->m_NumImage[0]), std::to_string(reward / 10) + "_an");
        EXPECT_EQ(SpriteName(cell->m_NumImage[1]), std::to_string(reward % 10) + "_an");
    }
    EXPECT_EQ(ShownMarks(*tasks), 0);
    EXPECT_EQ(SpriteName(tasks->m_BoxImg), "Close_TaskPanel");
    EXPECT_FALSE(tasks->m_BoxEffect->activeSelf());

    const int gold = Player().GetGoldCount();
    // Nothing has been claimed in this record, so the closed box must ignore the tap.
    ASSERT_TRUE(Tap(tasks, "Card/Box/BoxButton"));
    m_App.RunFor(0.5);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "no box before seven claims";
    EXPECT_EQ(Player().GetGoldCount(), gold);

    // Closing and opening again keeps the slots.
    Close(*tasks);
    tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(Player().m_CurrentTaskList, (std::vector<int>{0, 1, 2}));
}

TEST_F(TaskPanelTest, ATaskDoneByPlayIsPaidOnceEvenWhenPressedAgainDuringItsSlide) {
    // The shown slots are taken when the screen first shows them.
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    Close(*tasks);
    PlayerInfo& player = Player();
    // Writes the target straight into the task's entry, so that the short hold on the road is
    // enough to finish it.
    player.GetTaskInfoHelper()->GetTaskHandlerByIndex(0)->info()->m_Count = 3; // "cut 3 items"
    HoldOnRoad(1.5);
    Lift();
    ASSERT_GE(player.GetTaskCount(0), 3) << "the chops count for the shown task";
    // The next set-up brings the menu back.
    EventSystem::S().Send(EventID::InitEvery);
    m_App.RunFor(0.5);

    tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    TaskButton* cell = CellOf(*tasks, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->m_ActionButton->interactable());
    EXPECT_EQ(SpriteName(cell->m_ButtonBg), "use_TaskPanel");
    EXPECT_EQ(SpriteName(cell->m_NumImage[0]), "10");
    EXPECT_EQ(SpriteName(cell->m_NumImage[1]), "0");
    // The same chops count towards the knife's task, which is not done yet.
    TaskButton* knifeTask = CellOf(*tasks, 2);
    ASSERT_NE(knifeTask, nullptr);
    // The progress has to lie strictly between nothing and the target, or an empty or full bar
    // could pass the check of the fraction below.
    ASSERT_GT(player.GetTaskCount(2), 0);
    ASSERT_LT(player.GetTaskCount(2), Task(2).GetCount());
    EXPECT_FLOAT_EQ(knifeTask->m_BarImage->fillAmount(),
                    static_cast<float>(player.GetTaskCount(2)) / static_cast<float>(Task(2).GetCount()));
    EXPECT_FALSE(knifeTask->m_ActionButton->interactable());

    // Recording begins after the screen is open, so events sent by the play or the opening are not
    // counted.
    SentEvents sent({EventID::CheckTaskJD, EventID::TaskPointClose, EventID::FinishTask});
    const int gold = player.GetGoldCount();
    engine::Transform* claim = cell->transform().Find("GetButton");
    ASSERT_TRUE(Tap(claim));
    EXPECT_EQ(player.GetGoldCount(), gold + 100);
    EXPECT_TRUE(cell->claimed());
    // The gold light starts on the claim button and flies to the screen's coin.
    engine::Transform* light = claim->Find("GoldlightGolw");
    ASSERT_NE(light, nullptr);
    const engine::Vector3 coin = tasks->transform().Find("GoldSum/GoldImg")->position();
    // The starting distance is taken before any time runs; the later check compares the light's
    // flight with it.
    const float away = (light->position() - coin).Magnitude();
    ASSERT_TRUE(TapQuietly(claim)) << "the cell is still there, sliding out";
    EXPECT_EQ(player.GetGoldCount(), gold + 100) << "paid once";
    EXPECT_EQ(player.GetFinishTaskNum(), 1);
    // Task 3 replaces task 0 in the same position and the other two slots stay as they were. A
    // second payment would have put task 4 there and raised the index to 4.
    EXPECT_EQ(player.m_CurrentTaskList, (std::vector<int>{3, 1, 2})) << "the slot takes the next task, none skipped";
    EXPECT_EQ(player.GetTaskIndex(), 3);
    EXPECT_EQ(Count(sent, EventID::FinishTask), 0) << "not before the slide ends";
    m_App.RunFor(0.3);
    // The light must have covered more than a fifth of the way after 0.3 seconds, which shows that
    // it moves towards the coin and not just anywhere.
    EXPECT_LT((light->position() - coin).Magnitude(), away * 0.8f);

    // Two seconds after the claim the slide is over and its closing events have been sent, once
    // each in spite of the second tap.
    m_App.RunFor(1.7);
    EXPECT_EQ(Count(sent, EventID::CheckTaskJD), 1);
    EXPECT_EQ(Count(sent, EventID::TaskPointClose), 1);
    EXPECT_EQ(Count(sent, EventID::FinishTask), 1);
    EXPECT_EQ(ShownMarks(*tasks), 1) << "one claim towards the box";
    EXPECT_EQ(tasks->m_GoldSum->text(), std::to_string(player.GetGoldCount())) << "the counter climbs to the gold";
    // The cell is looked up by its new task, so this finds whichever cell now serves the slot.
    TaskButton* next = CellOf(*tasks, 3);
    ASSERT_NE(next, nullptr) << "the slot's cell shows the next task";
    EXPECT_EQ(next->m_ActionButtonText->text(), Task(3).GetDescription());
    EXPECT_FALSE(next->claimed());
    EXPECT_FALSE(next->m_ActionButton->interactable());
    EXPECT_EQ(CellOf(*tasks, 0), nullptr);
    // Placed back in its slot, above the cells of tasks 1 and 2.
    EXPECT_GT(PointOf(&next->transform())->y, PointOf(&CellOf(*tasks, 1)->transform())->y);
    EXPECT_NEAR(PointOf(&next->transform())->x, PointOf(&CellOf(*tasks, 1)->transform())->x, 1);

    ASSERT_TRUE(Tap(next->transform().Find("GetButton")));
    EXPECT_EQ(player.GetGoldCount(), gold + 100) << "an unfinished task's button does not react";
}

TEST_F(TaskPanelTest, TwoTasksClaimedOneAfterTheOtherArePaidEachAndTheirSlotsShowTheNextTasksInPlace) {
    PlayerInfo& player = Player();
    // Both counts are set to their targets before the screen opens, so the two cells can be
    // claimed from the start.
    player.SetTaskCount(0, Task(0).GetCount());
    player.SetTaskCount(1, Task(1).GetCount());
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    // The positions are copied before the first claim, because the cells move afterwards.
    const engine::Vector2 slot0 = *PointOf(&CellOf(*tasks, 0)->transform());
    const engine::Vector2 slot1 = *PointOf(&CellOf(*tasks, 1)->transform());
    const int gold = player.GetGoldCount();
    ASSERT_TRUE(Tap(CellOf(*tasks, 0)->transform().Find("GetButton")));
    // The pause is shorter than the slide, so the second claim is made while the first cell is
    // still on its way out.
    m_App.RunFor(0.4);
    ASSERT_TRUE(Tap(CellOf(*tasks, 1)->transform().Find("GetButton")));
    EXPECT_EQ(player.GetGoldCount(), gold + Task(0).GetReward() + Task(1).GetReward());
    // Each claim fills its own slot with the next task in turn: 3 goes where 0 was, then 4 where 1
    // was. Slot three is untouched.
    EXPECT_EQ(player.m_CurrentTaskList, (std::vector<int>{3, 4, 2}));
    // The first slide's end shows both slots anew; the second cell does not slide on.
    m_App.RunFor(0.7);
    for (const auto& [task, at] : {std::pair{3, slot0}, std::pair{4, slot1}}) {
        TaskButton* cell = CellOf(*tasks, task);
        ASSERT_NE(cell, nullptr) << task;
        EXPECT_NEAR(PointOf(&cell->transform())->x, at.x, 1) << task;
        EXPECT_NEAR(PointOf(&cell->transform())->y, at.y, 1) << task;
    }
    // Runs past the time the second slide would have ended, to show that it does not push the new
    // cell aside later.
    m_App.RunFor(1);
    EXPECT_NEAR(PointOf(&CellOf(*tasks, 4)->transform())->x, slot1.x, 1);
    EXPECT_EQ(player.GetFinishTaskNum(), 2);
}

TEST_F(TaskPanelTest, TheSeventhClaimOpensTheBoxWhichPaysAHundredGoldOnceThroughTheRewardPopUp) {
    PlayerInfo& player = Player();
    // Six claims are on record and task 1 is finished, so the one claim below is the seventh.
    player.m_FinishTask = 6;
    player.SetTaskCount(1, Task(1).GetCount());
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(ShownMarks(*tasks), 6);
    TaskButton* cell = CellOf(*tasks, 1);
    ASSERT_NE(cell, nullptr);
    const int gold = player.GetGoldCount();
    ASSERT_TRUE(Tap(cell->transform().Find("GetButton")));
    EXPECT_EQ(player.GetGoldCount(), gold + Task(1).GetReward());
    // The marks and the box follow the claim at once; no time has run since the tap.
    EXPECT_EQ(ShownMarks(*tasks), 7);
    EXPECT_EQ(SpriteName(tasks->m_BoxImg), "Open_TaskPanel");
    EXPECT_EQ(SpriteName(tasks->m_GetImg), "LiangGet");
    EXPECT_TRUE(tasks->m_BoxEffect->activeSelf());
    EXPECT_TRUE(tasks->mySequence.IsActive()) << "the box wiggles";
    m_App.RunFor(1.5);

    // The gold is read again because the task's own reward has been added; from here on just the
    // box may change it.
    const int beforeBox = player.GetGoldCount();
    SentEvents sent({EventID::TaskPointClose});
    ASSERT_TRUE(Tap(tasks, "Card/Box/BoxButton"));
    auto* reward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(player.GetGoldCount(), beforeBox) << "the gold comes with the pop-up's claim";
    // This flag says that the box has been opened. With seven claims on record it is what turns
    // seven marks into none.
    EXPECT_TRUE(player.GetIsTaskReward());
    EXPECT_EQ(Count(sent, EventID::TaskPointClose), 1);
    EXPECT_EQ(ShownMarks(*tasks), 0);
    EXPECT_EQ(SpriteName(tasks->m_BoxImg), "Close_TaskPanel");
    EXPECT_EQ(SpriteName(tasks->m_GetImg), "AnGet");
    EXPECT_FALSE(tasks->m_BoxEffect->activeSelf());
    // The wiggle turns the box, so stopping it has to bring the angle back to zero as well.
    EXPECT_FLOAT_EQ(tasks->m_BoxImg->transform().localEulerAngles().z, 0);
    ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
    m_App.RunFor(1.5);
    EXPECT_EQ(player.GetGoldCount(), beforeBox + TaskPanel::kBoxGold);
    ASSERT_EQ(Find(UIID::GetPanel), nullptr);

    // The claim count is still seven here, so it is the flag alone that keeps the box from paying
    // again.
    ASSERT_TRUE(Tap(tasks, "Card/Box/BoxButton"));
    m_App.RunFor(0.5);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "a claimed box opens nothing";
    EXPECT_EQ(player.GetGoldCount(), beforeBox + TaskPanel::kBoxGold);
}

TEST_F(TaskPanelTest, ATaskShowsItsPrizeAKnifeOrAnItemAsItsPictureWithoutDigits) {
    // The slots are set before the opening to one task with an item, one with a knife and one with
    // gold.
    Player().m_CurrentTaskList = {5, 10, 0};
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    struct Case {
        int task;
        std::string picture;
        bool digits;
    };
    // For a knife or an item the reward is not an amount but an index into the weapon or fruit
    // table. That is why such a task shows a picture and no digits.
    const std::string knife =
        Player().GetWeaponInfoHelper()->GetWeaponHandlerByIndex(Task(10).GetReward())->info()->GetUiName();
    const std::string item =
        Player().GetFruitInfoHelper()->GetFruitHandlerByIndex(Task(5).GetReward())->info()->GetUiName();
    for (const Case& c : {Case{5, item, false}, Case{10, knife, false}, Case{0, "Coin", true}}) {
        SCOPED_TRACE(c.task);
        TaskButton* cell = CellOf(*tasks, c.task);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(SpriteName(cell->m_ButtonIcon), c.picture);
        for (const auto& digit : cell->m_NumImage) EXPECT_EQ(digit->gameObject().activeInHierarchy(), c.digits);
    }
}

TEST_F(TaskPanelTest, AReadyBoxStaysReadyThroughTheNextClaimUntilOpened) {
    // Seven claims with the box not yet opened make it ready from the start, and the finished task
    // 0 supplies the eighth claim.
    Player().m_FinishTask = 7;
    Player().SetIsTaskReward(false);
    Player().m_TaskCount[0] = Task(0).GetCount();
    TaskPanel* tasks = OpenFromHome();
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(SpriteName(tasks->m_BoxImg), "Open_TaskPanel");
    ASSERT_TRUE(Tap(CellOf(*tasks, 0)->transform().Find("GetButton")));
    m_App.RunFor(1.5);
    ASSERT_EQ(Player().GetFinishTaskNum(), 8);
    EXPECT_EQ(SpriteName(tasks->m_BoxImg), "Open_TaskPanel") << "still ready";
    // Eight claims are one full seven and one more, so a single mark is shown although the box is
    // still waiting.
    EXPECT_EQ(ShownMarks(*tasks), 1) << "the marks count the next seven";
    ASSERT_TRUE(Tap(tasks, "Card/Box/BoxButton"));
    m_App.RunFor(0.5);
    EXPECT_NE(Find(UIID::GetPanel), nullptr) << "the box earned at seven opens after the eighth claim";
    EXPECT_TRUE(Player().GetIsTaskReward());
    EXPECT_EQ(SpriteName(tasks->m_BoxImg), "Close_TaskPanel");
    // Opening the box takes nothing from the count; the eighth claim keeps its mark towards the
    // next box.
    EXPECT_EQ(ShownMarks(*tasks), 1);
}

TEST_F(TaskPanelTest, TheMarksAndTheBoxFollowTheClaimedCountAtEveryOpening) {
    struct Case {
        // The last field equals the second in each row: opening the screen must not change whether
        // the box counts as opened.
        int claimed;
        bool boxClaimed;
        int marks;
        bool open;
        bool boxClaimedAfter;
    };
    // A box earned stays ready through later claims until it is opened; an opened one stays
    // opened until the next seven.
    for (const Case c :
         {Case{0, false, 0, false, false}, Case{6, false, 6, false, false}, Case{7, false, 7, true, false},
          Case{7, true, 0, false, true}, Case{8, true, 1, false, true}, Case{8, false, 1, true, false},
          Case{13, false, 6, true, false}, Case{14, false, 7, true, false}}) {
        SCOPED_TRACE(c.claimed);
        Player().m_FinishTask = c.claimed;
        Player().SetIsTaskReward(c.boxClaimed);
        auto* tasks = Open<TaskPanel>(UIID::TaskPanel);
        ASSERT_NE(tasks, nullptr);
        EXPECT_EQ(ShownMarks(*tasks), c.marks);
        EXPECT_EQ(SpriteName(tasks->m_BoxImg), c.open ? "Open_TaskPanel" : "Close_TaskPanel");
        EXPECT_EQ(tasks->m_BoxEffect->activeSelf(), c.open);
        EXPECT_EQ(Player().GetIsTaskReward(), c.boxClaimedAfter);
        // Closing after each row makes the next one a new opening, which is when the screen reads
        // the changed record.
        Close(*tasks);
    }
}

TEST_F(TaskPanelTest, TheScreenShowsTheBoxTheMarksAndThreeTaskCells) {
    // The task button after the logo.
    const engine::Texture2D screen = Screenshot(6, std::string(kCloseOffer) + "4.5 down 624 1010\n4.6 up\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    // The white of the box's label is all the pure white there is.
    EXPECT_LT(PixelsIn(screen, 40, 180, 680, 1180, MissingSprite), 1000) << "every part has its sprite";
    const auto wood = [](engine::Color32 c) { return c.r > 150 && c.g > 80 && c.g < 140 && c.b < 80; };
    EXPECT_GT(PixelsIn(screen, 110, 340, 250, 470, wood), 2000) << "the closed box";
    // Grey claim buttons, dimmed further while they cannot be pressed.
    const auto dimButton = [](engine::Color32 c) {
        return c.r > 185 && c.r < 220 && c.g > 170 && c.g < 205 && c.r - c.b > 15 && c.r - c.b < 45;
    };
    // The three tops are 190 apart, one for each task cell, and each strip is 80 high. Every cell
    // has to show its button, so a missing or shifted cell fails by itself.
    for (const float top : {600.f, 790.f, 980.f})
        EXPECT_GT(PixelsIn(screen, 430, top, 640, top + 80, dimButton), 3000) << top;
    const auto brownText = [](engine::Color32 c) { return c.r < 130 && c.g < 100 && c.b < 80; };
    // The text is found by its dark pixels inside the first cell; this shows that a description is
    // drawn, not what it says.
    EXPECT_GT(PixelsIn(screen, 175, 590, 420, 640, brownText), 300) << "the first task's description";
}

} // namespace
} // namespace QX
