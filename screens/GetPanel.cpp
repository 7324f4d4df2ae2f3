/*
 * Shows one prize and, on the claim button, pays or announces it and closes. The form of the
 * opening arguments picks both the picture and a reward kind, kept in m_WeaponOrFruit; the claim
 * later switches on that kind alone, using the row or the amount text stored at opening. Gold is
 * added at the claim, not at the opening, and the RefreshGold event restarts the count-up. Work
 * that must wait for the close animation is passed as the follow-up of CloseLater.
 */
#include "screens/GetPanel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/GoldFly.h"
#include "screens/PlaySteps.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::GetPanel, QX::GameScreen) {
    c.Field("m_ClaimButton", &QX::GetPanel::m_ClaimButton);
    c.Field("m_ItemImage", &QX::GetPanel::m_ItemImage);
    c.Field("m_GoldNum", &QX::GetPanel::m_GoldNum);
    c.Field("m_GoldReward", &QX::GetPanel::m_GoldReward);
    c.Field("m_GoldImage", &QX::GetPanel::m_GoldImage);
}

namespace QX {

namespace {

// At normal time scale the flight ends 0.01 + 0.5 = 0.51 s after the claim, later than the 0.33 s
// close, so the light has to outlive the pop-up.
constexpr float kGoldFlyDelay = 0.01f;
constexpr float kGoldFlyTime = 0.5f;
constexpr float kGoldFlySoundDelay = 0.2f;

// The text form of an argument: texts as they are, numbers in decimal.
std::string TextOf(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return {};
}

// The result refers into the argument array, so a caller that needs the row for longer copies the
// pointer, as OnPanelOpen does.
const RecordPtr<TDWeaponFurit>& RowOf(const std::any& value) {
    // A wrong type ends the opening here with a logged exception, as the guarded hook allows.
    const RecordPtr<TDWeaponFurit>& row = std::any_cast<const RecordPtr<TDWeaponFurit>&>(value);
    if (!row) throw std::invalid_argument("the reward row is missing");
    return row;
}

// The id alone decides: 36 is still a weapon, 37 is already an item.
GetPanelRewardKind RowKind(const TDWeaponFurit& row) {
    return row.iD() <= GetPanelArgs::kLastWeaponId ? GetPanelRewardKind::Weapon : GetPanelRewardKind::Item;
}

bool IsFreeFruitForm(const ObjectArray& args) {
    return args.size() == 2 && TextOf(args[1]) == GetPanelArgs::kFreeFruit;
}

// Reads the leading number: "250" gives 250 and "12x" gives 12. Text that does not start with a
// number, or one too large for int, leaves 0.
int AmountOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<GetPanelRewardKind> GetPanelArgs::KindOf(const ObjectArray& args, GetPanelRewardKind kind) {
    switch (args.size()) {
    case 1: return RowKind(*RowOf(args[0]));
    case 2:
        if (IsFreeFruitForm(args)) {
            // Called only for its check, so that a missing row throws here too.
            RowOf(args[0]);
            return GetPanelRewardKind::FreeItem;
        }
        return GetPanelRewardKind::Gold;
    case 3: return kind;
    case 4:
        switch (std::any_cast<int>(args[3])) {
        case 1: return GetPanelRewardKind::SuccessGold;
        case 2: return GetPanelRewardKind::SuccessGoldStyle2;
        case 3: return GetPanelRewardKind::SuccessLottery;
        default: return GetPanelRewardKind::Gold;
        }
    default: return std::nullopt;
    }
}

void GetPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_ClaimButton.get(), [this] { OnClickClose(); });
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &GetPanel::CheckGold));
}

void GetPanel::OnPanelOpen(const ObjectArray& args) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    m_CountUp.SetShown(player ? player->GetGoldCount() : 0);
    m_CountUp.Start(*this, m_GoldNum.get());
    SoundControl* sound = SoundControl::S();
    // Saved before the branches below overwrite the member, because the three-argument form hands
    // this earlier kind back unchanged. If it is None, the claim only closes the pop-up.
    const auto kind = static_cast<GetPanelRewardKind>(m_WeaponOrFruit);
    if (args.size() < 1 || args.size() > 4) {
        engine::EngineLog::Error("错误的奖励信息！！！");
        return;
    }
    if (sound) sound->PlayGetRewardSound();
    if (args.size() == 1 || IsFreeFruitForm(args)) {
        m_TDWeaponFruit = RowOf(args[0]);
        ShowGetFruit(m_TDWeaponFruit->uiName());
        m_WeaponOrFruit = static_cast<int>(RowKind(*m_TDWeaponFruit));
    } else if (args.size() == 2 || args.size() == 4) {
        m_WeaponOrFruit = static_cast<int>(GetPanelRewardKind::Gold);
        m_RewardName = TextOf(args[0]);
        m_RewardData = TextOf(args[1]);
        ShowGetReward(m_RewardName, m_RewardData);
    } else {
        ShowGetFruit(TextOf(args[0]));
    }
    // Replaces the provisional kind set above: four arguments with style 3 first give Gold, then
    // SuccessLottery here. The dereference relies on the length check, since KindOf is empty only
    // for lengths outside 1 to 4.
    m_WeaponOrFruit = static_cast<int>(*GetPanelArgs::KindOf(args, kind));
}

void GetPanel::CheckGold(std::int32_t, const ObjectArray&) { m_CountUp.Start(*this, m_GoldNum.get()); }

void GetPanel::ShowGetFruit(const std::string& spriteName) {
    if (!m_ItemImage) return;
    m_ItemImage->set_sprite(FindSprite(spriteName, false));
    m_ItemImage->SetNativeSize();
}

void GetPanel::ShowGetReward(const std::string& spriteName, const std::string& amount) {
    ShowGetFruit(spriteName);
    if (m_ItemImage) {
        engine::Transform& transform = m_ItemImage->transform();
        transform.set_localScale(transform.localScale() * 2.f);
    }
    if (m_GoldReward) m_GoldReward->set_text(amount);
}

void GetPanel::OnClickClose() {
    // ClaimGold runs before CloseWithAnim raises the closing flag, so the button is disabled as
    // well; together they keep a second tap from paying twice.
    if (closing()) return;
    if (m_ClaimButton) m_ClaimButton->set_interactable(false);
    EventSystem& events = EventSystem::S();
    switch (static_cast<GetPanelRewardKind>(m_WeaponOrFruit)) {
    case GetPanelRewardKind::Weapon:
        events.Send(EventID::ShowWeaponPoint);
        CloseLater(nullptr);
        if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
        events.Send(EventID::WeaponUnlockAnim, ClaimedPrize());
        break;
    case GetPanelRewardKind::Item:
        events.Send(EventID::ShowFruitPoint);
        CloseLater(nullptr);
        events.Send(EventID::FruitUnlockAnim, ClaimedPrize());
        break;
    case GetPanelRewardKind::Gold:
        ClaimGold();
        CloseLater(nullptr);
        break;
    case GetPanelRewardKind::SuccessGold:
    case GetPanelRewardKind::SuccessGoldStyle2:
    case GetPanelRewardKind::SuccessLottery: {
        const bool lottery = m_WeaponOrFruit == static_cast<int>(GetPanelRewardKind::SuccessLottery);
        ClaimGold();
        // Moving on waits for the close animation: this runs 0.33 s later, just before the pop-up
        // goes, and takes the success screen down too.
        CloseLater([lottery] {
            NextLevelOrLottery(lottery);
            if (!lottery) EventSystem::S().Send(EventID::FreeFruit);
            if (UIMgr* ui = UIMgr::S()) ui->ClosePanelAsUIID(UIID::SuccessPanel);
            HideCompleteEffect();
        });
        break;
    }
    case GetPanelRewardKind::FreeItem:
        events.Send(EventID::ShowFruitPoint);
        CloseLater(nullptr);
        // Unlike the gold cases, this does not wait for the animation: the success screen is
        // opened while the pop-up is still closing.
        if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::SuccessPanel);
        break;
    default: CloseLater(nullptr); break;
    }
}

ObjectArray GetPanel::ClaimedPrize() const {
    return m_TDWeaponFruit ? ObjectArray{m_TDWeaponFruit->index()} : ObjectArray{};
}

void GetPanel::CloseLater(std::function<void()> followUp) { CloseWithAnim(std::move(followUp)); }

void GetPanel::ClaimGold() {
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->AddGoldCount(AmountOf(m_RewardData));
    if (m_ItemImage) {
        const engine::Transform* to = m_GoldImage ? &m_GoldImage->transform() : nullptr;
        FlyGoldLight(transform(), m_ItemImage->transform(), to, kGoldFlyDelay, kGoldFlyTime, true);
    }
    // The sound belongs to the flight, not to the pop-up, which may be gone by then.
    if (Timer* timer = Timer::S())
        timer->Post2Scale(Run<int>([](int) {
                              if (SoundControl* sound = SoundControl::S()) sound->PlayGoldFlySound();
                          }),
                          kGoldFlyDelay + kGoldFlySoundDelay);
}

} // namespace QX
