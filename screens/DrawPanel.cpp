/*
 * Runs the lottery: a light travels round a ring of eight prize cells and pays out the one it
 * stops on. UpdateUI fills the list and the cell renderer collects cells and prizes; after OnOpen
 * a poll calls BuildRing, which puts the cells in ring order. A Go press starts IEDrawAnim, which
 * picks the stop, moves the light, flips the cell and pays. Two kinds of index are in use: list
 * slots for m_DrawButtonList and m_DrawButtonInfoList, ring positions for m_DrawButtonAnimList and
 * m_ChoseList, with kRingSlots leading from ring to slot. EndFreeSpins closes a round of spins and
 * AddDrawCount opens another.
 */
#include "screens/DrawPanel.h"

#include <algorithm>
#include <string>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/ButtonUpdater.h"
#include "screens/PlaySteps.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::DrawButton, QX::ListCell) {
    c.Field("TitleText", &QX::DrawButton::TitleText);
    c.Field("m_ActionButtonText", &QX::DrawButton::m_ActionButtonText);
    c.Field("m_UsingImage", &QX::DrawButton::m_UsingImage);
    c.Field("m_AskImg", &QX::DrawButton::m_AskImg);
}
ENGINE_CLASS(QX::DrawPanel, QX::GameScreen) {
    using D = QX::DrawPanel;
    c.Field("m_CloseButton", &D::m_CloseButton);
    c.Field("m_DrawListView", &D::m_DrawListView);
    c.Field("m_GoButton", &D::m_GoButton);
    c.Field("m_GoldText", &D::m_GoldText);
    c.Field("m_GoldPoint", &D::m_GoldPoint);
    c.Field("m_WatchAdButton", &D::m_WatchAdButton);
    c.Field("m_AnSun", &D::m_AnSun);
    c.Field("m_Sun", &D::m_Sun);
}

namespace QX {

namespace {

constexpr const char* kLight = "GuangImg";
constexpr const char* kCover = "Ask";
constexpr const char* kUsedUp = "CheckImage";
// Slots count from 0, so this is the fifth of the nine cells, the one the ring runs around.
constexpr int kCenterSlot = 4;
constexpr float kPopInDelay = 1, kPopInStep = 0.15f, kPopInStart = 0.47f, kPopInTime = 0.5f;
constexpr float kStarSounds[] = {0.8f, 1.0f, 1.2f};
constexpr float kFlipTime = 0.3f, kFlipOverTime = 0.15f, kFlipBackTime = 0.1f, kFlipOver = 1.2f;
constexpr float kAdButtonDelay = 1, kCloseButtonDelay = 2, kSettleTime = 0.3f, kSettledScale = 0.9f;

PlayerInfo* Player() { return PlayerInfoMgr::data(); }

// Takes a game object, or a component, which is switched through the object it sits on. Unset
// references are skipped.
template <class T>
void Show(const engine::Ref<T>& object, bool shown) {
    if (!object) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) object->SetActive(shown);
    else object->gameObject().SetActive(shown);
}

// The rows the grid may offer: each once, at most one knife, and only knives and items still
// locked (looked up by position, as the rows number their prizes).
class DrawRows : public IListDrawRows {
public:
    explicit DrawRows(PlayerInfo& player) : m_Player(player) {}
    int rowCount() const override { return static_cast<int>(m_Player.m_DrawInfoList->size()); }
    bool Eligible(int row) const override {
        const std::vector<int>& shown = m_Player.m_DrawShowInfoList;
        if (row < 0 || row >= rowCount() || std::ranges::find(shown, row) != shown.end()) return false;
        const DrawInfo& draw = *(*m_Player.m_DrawInfoList)[static_cast<std::size_t>(row)];
        if (draw.GetReward() == "Weapon") {
            // One knife among the rows already accepted rules out all further knives.
            const bool weaponShown = std::ranges::any_of(shown, [this](int other) {
                return (*m_Player.m_DrawInfoList)[static_cast<std::size_t>(other)]->GetReward() == "Weapon";
            });
            return !weaponShown && Locked(*m_Player.m_WeaponInfoList, draw.GetNum());
        }
        if (draw.GetReward() == "Fruit") return Locked(*m_Player.m_FruitInfoList, draw.GetNum());
        // Other rewards, gold among them, have no lock to check; the duplicate test above is their
        // only limit.
        return true;
    }
    // Eligible reads this same list, so a row accepted here counts at once against the next
    // candidates.
    void Accept(int row) override { m_Player.m_DrawShowInfoList.push_back(row); }

private:
    template <class List>
    static bool Locked(const List& list, int position) {
        // A position outside the list counts as not locked, so a row pointing at a missing knife
        // or item is not offered.
        return position >= 0 && position < static_cast<int>(list.size()) &&
               !list[static_cast<std::size_t>(position)]->GetIsUnlock();
    }
    PlayerInfo& m_Player;
};

// The prize pop-up opens after its delay even when the lottery has closed by then: it needs
// only the prize.
void OpenPrizeLater(ObjectArray args) {
    // The callback keeps its own copy of the arguments and no pointer to the panel, which is what
    // lets it outlive the lottery.
    Timer* timer = Timer::S();
    if (!timer) return;
    timer->Post2Really(Run<int>([args](int) {
                           if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GetPanel, args);
                       }),
                       DrawPanel::kPrizeDelay);
}

} // namespace

void DrawButton::SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<DrawHandler> handler) {
    // The same handler again means only a redraw. Going on would run ShowPrize once more, and its
    // scaling multiplies the image's current scale, so the picture would change size at each
    // refresh.
    if (handler == m_Handler) {
        UpdateUI();
        return;
    }
    // Must come before m_Handler is replaced: Unlisten works on the stored handler, and the old
    // one would otherwise go on redrawing this cell.
    Unlisten();
    m_Handler = std::move(handler);
    if (m_Handler) {
        m_Handler->On_ActionStateUpdateEvent += Run<>(this, &DrawButton::Redraw);
        m_Handler->On_PriceUpdateEvent += Run<>(this, &DrawButton::Redraw);
        m_Handler->On_ValueUpdateEvent += Run<>(this, &DrawButton::Redraw);
    }
    Rebind(panel, ButtonUpdater_Draw::kName, m_Handler ? m_Handler->info()->GetData()->uiName() : std::string());
    if (m_Handler) ShowPrize();
    UpdateUI();
}

void DrawButton::ShowPrize() {
    const std::string& picture = m_Handler->info()->GetData()->uiName();
    if (TitleText) TitleText->set_text(std::to_string(m_Handler->info()->GetNum()));
    if (!m_CenterImage) return;
    engine::Transform& image = m_CenterImage->transform();
    if (picture == "Coin") {
        image.set_localScale(image.localScale() * kCoinScale);
        return;
    }
    // Knives and items have no amount to show, so the picture moves to height 0 and the number is
    // hidden at the end.
    const engine::Vector3 at = image.localPosition();
    image.set_localPosition({at.x, 0, at.z});
    if (picture == "Fruit18" || picture == "Fruit19" || picture == "Knife15")
        image.set_localScale(image.localScale() * kLargePictureScale);
    Show(TitleText, false);
}

void DrawButton::Draw() { m_Updeter->UpdateDrawButtonUI(*this, *m_Handler, m_HolderPanel.get()); }

void DrawButton::Unlisten() {
    if (!m_Handler) return;
    // Each removal names the same callback that SetUpgradeHandler added; an event added there
    // needs its counterpart here.
    m_Handler->On_ActionStateUpdateEvent -= Run<>(this, &DrawButton::Redraw);
    m_Handler->On_PriceUpdateEvent -= Run<>(this, &DrawButton::Redraw);
    m_Handler->On_ValueUpdateEvent -= Run<>(this, &DrawButton::Redraw);
}

// The light speeds up over ten steps, runs evenly, then slows over the last five. With max = 30
// the delay is 0.25 s at step 0, 0.07 s at step 9, 0.05 s from 10 to 25 and 0.15 s at 30.
float DrawPanel::StepDelay(int i, int max) {
    if (i < 10) return 0.25f - 0.02f * static_cast<float>(i);
    if (i < max - 5) return 0.05f;
    return 0.05f + 0.02f * static_cast<float>(i - (max - 5));
}

void DrawPanel::OnUIInit() {
    GameScreen::OnUIInit();
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &DrawPanel::CheckGold));
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
    Wire(m_GoButton.get(), [this] { OnGoClick(); });
    Wire(m_WatchAdButton.get(), [this] { OnWatchAdClick(); });
    // Set before UpdateUI gives the list its data count, so that the cells are drawn through this
    // renderer.
    if (m_DrawListView)
        m_DrawListView->SetCellRenderer(
            [this](engine::RectTransform* root, int index) { OnDrawCellRenderer(root, index); });
    UpdateUI();
}

void DrawPanel::UpdateUI() {
    PlayerInfo* player = Player();
    if (!player || !m_DrawListView) return;
    // The cell and prize lists are emptied together because they are refilled side by side and
    // share their index. The list of shown rows is emptied too, otherwise the rows of the last
    // filling would not be eligible again.
    m_DrawButtonList.clear();
    player->m_DrawShowInfoList.clear();
    player->m_DrawButtonInfoList->clear();
    m_DrawListView->SetDrawRows(std::make_shared<DrawRows>(*player));
    m_DrawListView->SetDataCount(static_cast<int>(player->m_DrawInfoList->size()), true);
}

void DrawPanel::OnDrawCellRenderer(engine::RectTransform* root, int dataIndex) {
    PlayerInfo* player = Player();
    auto* cell = root ? root->gameObject().GetComponent<DrawButton>() : nullptr;
    if (!player || !cell) return;
    std::shared_ptr<DrawHandler> handler = player->GetDrawInfoHelper()->GetDrawHandlerByIndex(dataIndex);
    // A cell without a handler enters neither list, which keeps cells and prizes in step;
    // BuildRing then notices the short count.
    if (!handler) return;
    cell->SetUpgradeHandler(this, handler);
    m_DrawButtonList.emplace_back(&cell->gameObject());
    player->m_DrawButtonInfoList->push_back(handler->info());
}

void DrawPanel::OnOpen() {
    GameScreen::OnOpen();
    // A count left by a lottery that was never closed would leave no spin and no way out.
    if (PlayerInfo* player = Player()) player->m_DrawCount = 0;
    CheckButton();
    Show(m_CloseButton, false);
    m_ChoseList.clear();
    // Sets the counter to the present gold before CheckGold starts it, so it does not run up from
    // an older amount.
    m_CountUp.SetShown(Player() ? Player()->GetGoldCount() : 0);
    CheckGold(0, {});
    OpenAnim();
    PlaySound();
}

void DrawPanel::CheckGold(std::int32_t, const ObjectArray&) { m_CountUp.Start(*this, m_GoldText.get()); }

void DrawPanel::CheckButton() {
    // A value other than -1 means a poll is already waiting, and a second one would build the ring
    // twice.
    if (m_TimeId != -1) return;
    m_TimeId = Every(kPollSeconds, -1, [this](int) { BuildRing(); });
}

void DrawPanel::BuildRing() {
    // The poll repeats without end, so its first tick cancels it, whether the ring can be built or
    // not.
    CancelTimer(m_TimeId);
    if (m_DrawButtonList.size() != kRingSlots.size() + 1) {
        // Too few prizes for a ring: nothing to spin, and the way out at once.
        engine::EngineLog::Error("The lottery found " + std::to_string(m_DrawButtonList.size()) +
                                 " prizes for its nine cells");
        Show(m_GoButton, false);
        Show(m_CloseButton, true);
        return;
    }
    Show(m_DrawButtonList[kCenterSlot], false);
    m_DrawButtonAnimList.clear();
    for (int slot : kRingSlots) {
        m_DrawButtonAnimList.push_back(m_DrawButtonList[static_cast<std::size_t>(slot)]);
        // Hidden here so that OpenAnim can bring the cells in one at a time; it takes the number
        // of active cells as its position.
        m_DrawButtonAnimList.back()->SetActive(false);
    }
}

void DrawPanel::OpenAnim() {
    After(kPopInDelay, [this] {
        Every(kPopInStep, kRing, [this](int) {
            // Cells appear in ring order, so the number already active is the index of the next:
            // with three showing, n is 3, the fourth cell. An empty ring gives 0 >= 0 and the tick
            // does nothing.
            const std::size_t n = std::ranges::count_if(m_DrawButtonAnimList,
                                                        [](const auto& cell) { return cell && cell->activeSelf(); });
            if (n >= m_DrawButtonAnimList.size()) return;
            engine::GameObject& cell = *m_DrawButtonAnimList[n];
            cell.SetActive(true);
            engine::Transform& transform = cell.transform();
            // The cell's own scale is read first and serves as the target, so the bounce from 0.47
            // of it ends at the size the cell had.
            const engine::Vector3 scale = transform.localScale();
            transform.set_localScale(scale * kPopInStart);
            engine::TweenScale(transform, scale, kPopInTime).SetEase(engine::Ease::OutBounce);
        });
    });
}

void DrawPanel::PlaySound() {
    for (float at : kStarSounds)
        After(at, [] {
            if (SoundControl* sound = SoundControl::S()) sound->PlayStarSound();
        });
}

bool DrawPanel::Chosen(int ring) const { return std::ranges::find(m_ChoseList, ring) != m_ChoseList.end(); }

void DrawPanel::SetChild(int ring, const char* child, bool shown) {
    // An out-of-range ring position, an empty cell or a missing child is passed over, so callers
    // need not check first.
    if (ring < 0 || ring >= static_cast<int>(m_DrawButtonAnimList.size())) return;
    const auto& cell = m_DrawButtonAnimList[static_cast<std::size_t>(ring)];
    if (engine::Transform* part = cell ? cell->transform().Find(child) : nullptr) part->gameObject().SetActive(shown);
}

void DrawPanel::OnGoClick() {
    PlayClickSound();
    // Off from the press until IEDrawAnim has stopped, so two spins cannot overlap.
    if (m_GoButton) m_GoButton->set_interactable(false);
    // The previous winner keeps its light until this press, then trades it for the used-up mark.
    if (!m_ChoseList.empty()) {
        SetChild(m_ChoseList.back(), kUsedUp, true);
        SetChild(m_ChoseList.back(), kLight, false);
    }
    PlayerInfo* player = Player();
    if (!player || player->m_DrawCount >= kFreeSpins || m_DrawButtonAnimList.size() != kRing) return;
    ++player->m_DrawCount;
    // Markers are spent from the end: with three free spins, the first takes index 2, then 1, then
    // 0.
    const auto marker = static_cast<std::size_t>(kFreeSpins - player->m_DrawCount);
    if (marker < m_Sun.size()) Show(m_Sun[marker], false);
    if (marker < m_AnSun.size()) Show(m_AnSun[marker], true);
    engine::StartCoroutine(*this, IEDrawAnim());
}

int DrawPanel::ChooseStop() const {
    int stop = m_StopCount ? m_StopCount() : engine::Random::Range(kMinStop, kMaxStop);
    // Draws again while the stop lands on a position already won. The size test ends the search
    // once the whole ring is won; before that, m_StopCount, if set, has to come up with a free
    // position for the loop to end. The result counts steps of the light, not a position: 29 on a
    // ring of eight stops at 29 % 8 = 5.
    while (m_ChoseList.size() < kRing && Chosen(stop % kRing))
        stop = m_StopCount ? m_StopCount() : engine::Random::Range(kMinStop, kMaxStop);
    return stop;
}

engine::Routine DrawPanel::IEDrawAnim() {
    const int max = ChooseStop();
    for (int i = 0; i <= max; ++i) {
        const int ring = i % kRing;
        // Positions already won are passed without light, sound or wait. The last step is not
        // skipped, as ChooseStop picked a position still free.
        if (Chosen(ring)) continue;
        SetChild(ring, kLight, true);
        if (SoundControl* sound = SoundControl::S()) sound->PlayDrawin();
        co_await engine::WaitForSeconds{StepDelay(i, max)};
        // The light stays on at the stop, marking the winner until the next Go press or the end of
        // the round.
        if (i != max) SetChild(ring, kLight, false);
    }
    const int stop = max % kRing;
    // Recorded before the checks below, so they count this win: after the last position of the
    // ring, Go stays off and no advertisement is offered.
    m_ChoseList.push_back(stop);
    Flip(stop);
    if (m_ChoseList.size() < kRing && m_GoButton) m_GoButton->set_interactable(true);
    const PlayerInfo* player = Player();
    const auto& prizes = *player->m_DrawButtonInfoList;
    // Prizes lie in list order, so the ring position is turned into its slot before the lookup.
    const auto slot = static_cast<std::size_t>(kRingSlots[static_cast<std::size_t>(stop)]);
    if (slot < prizes.size()) PayPrize(*prizes[slot]);
    if (player->m_DrawCount == kFreeSpins && m_ChoseList.size() < kRing)
        After(kAdButtonDelay, [this] { EndFreeSpins(); });
}

void DrawPanel::Flip(int ring) {
    engine::GameObject& cell = *m_DrawButtonAnimList[static_cast<std::size_t>(ring)];
    // The tween finishes later, when the cell may be gone, so the callback tests this reference
    // before touching it.
    engine::Ref<engine::GameObject> held(&cell);
    engine::TweenScaleX(cell.transform(), 0, kFlipTime).OnComplete([this, held, ring] {
        if (!held) return;
        // The cover goes while the cell has no width, so the change is not seen; the cell then
        // opens to 1.2 and settles at 1, after 0.55 s in all.
        SetChild(ring, kCover, false);
        engine::Sequence over = engine::Tweens::NewSequence();
        over.Append(engine::TweenScaleX(held->transform(), kFlipOver, kFlipOverTime));
        over.Append(engine::TweenScaleX(held->transform(), 1, kFlipBackTime));
    });
}

void DrawPanel::PayPrize(const DrawInfo& prize) {
    SoundControl* sound = SoundControl::S();
    PlayerInfo* player = Player();
    const std::string& kind = prize.GetReward();
    if (kind == "Gold") {
        if (sound) sound->PlayDrawWinSound();
        // Nothing is added to the player's gold here; the amount only travels to the pop-up.
        OpenPrizeLater({std::string("Coin_GetPanel"), prize.GetNum()});
    } else if (kind == "Weapon") {
        if (sound) sound->PlayDrawWinSound();
        auto weapon = player->GetWeaponInfoHelper()->GetWeaponHandlerByIndex(prize.GetNum());
        if (!weapon) return;
        // The knife is unlocked and chosen before Respawn, so that the respawn finds the new
        // choice in place.
        weapon->info()->m_IsUnlock = true;
        player->SetUseWeaponId(prize.GetNum());
        if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
        OpenPrizeLater({weapon->info()->GetUiName(), 0, 0});
    } else if (kind == "Fruit") {
        if (sound) sound->PlayDrawWinSound();
        auto item = player->GetFruitInfoHelper()->GetFruitHandlerByIndex(prize.GetNum());
        if (!item) return;
        item->info()->Unlock(false);
        OpenPrizeLater({item->info()->GetUiName(), 0, 0});
    }
}

void DrawPanel::EndFreeSpins() {
    Show(m_WatchAdButton, true);
    Show(m_GoButton, false);
    if (m_WatchAdButton) m_WatchAdButton->transform().set_localScale(engine::Vector3::one());
    // The way out appears 2 s after the advertisement button, about 3 s after the light has
    // stopped.
    After(kCloseButtonDelay, [this] {
        Show(m_CloseButton, true);
        for (int ring = 0; ring < static_cast<int>(m_DrawButtonAnimList.size()); ++ring) {
            engine::TweenScale(m_DrawButtonAnimList[static_cast<std::size_t>(ring)]->transform(), kSettledScale,
                               kSettleTime)
                .SetEase(engine::Ease::OutBounce);
            // Marks the whole ring as used up, won or not; AddDrawCount takes the mark off the
            // positions not won.
            SetChild(ring, kUsedUp, true);
        }
        if (!m_ChoseList.empty()) SetChild(m_ChoseList.back(), kLight, false);
    });
}

void DrawPanel::AddDrawCount() {
    // OnGoClick refuses a spin once the count reaches kFreeSpins, so this reset is what lets Go
    // work again.
    if (PlayerInfo* player = Player()) player->m_DrawCount = 0;
    for (const auto& sun : m_Sun) Show(sun, true);
    Show(m_WatchAdButton, false);
    Show(m_GoButton, true);
    // A Go press in the second before the advertisement button left it disabled.
    if (m_GoButton) m_GoButton->set_interactable(m_ChoseList.size() < kRing);
    // Reverses the settling of EndFreeSpins: cells grow back to full size, and positions already
    // won keep their mark, since they cannot be drawn again.
    for (int ring = 0; ring < static_cast<int>(m_DrawButtonAnimList.size()); ++ring) {
        engine::TweenScale(m_DrawButtonAnimList[static_cast<std::size_t>(ring)]->transform(), 1, kSettleTime)
            .SetEase(engine::Ease::OutBounce);
        if (!Chosen(ring)) SetChild(ring, kUsedUp, false);
    }
}

void DrawPanel::OnCloseClick() {
    if (SoundControl* sound = SoundControl::S()) sound->PlayClosePanelClickSound();
    // With the lists empty, a pop-in tick or settling step still waiting finds no cells to
    // animate.
    m_DrawButtonList.clear();
    m_DrawButtonAnimList.clear();
    if (PlayerInfo* player = Player()) player->m_DrawCount = 0;
    // The level flow's own set-up of the next level: camera, pillow, InitEvery, TouchPillow.
    NextLevelOrLottery(false);
    CloseSelfPanel();
}

} // namespace QX
