/*
 * Draws the knife, item and task cells of the lists from their handlers. GetUpdater hands out one
 * shared strategy per name, creating it through the table in Creators on the first request. An
 * update call stores the panel before anything else, because PanelSprite looks pictures up through
 * it, and then switches the cell's images and sets their sprites. The small helpers skip unset
 * references, so a cell may lack some of its images.
 */
#include "screens/ButtonUpdater.h"

#include <functional>
#include <utility>

#include "framework/Log.h"
#include "gameplay/PlayerInfo.h"
#include "screens/ShopCells.h"
#include "screens/TaskPanel.h"
#include "ui/AbstractPanel.h"

namespace QX {

namespace {

constexpr const char* kAdIcon = "HomePanelUpgradeButtonADICON";
constexpr const char* kAdBackground = "HomePaneUpgradeButtonYellow";
constexpr const char* kTaskDone = "use_TaskPanel";
constexpr const char* kTaskOpen = "unuse_TaskPanel";
constexpr const char* kDimDigit = "_an";
constexpr const char* kCoin = "Coin";

// The strategies the cells may name; no other name creates anything.
const std::map<std::string, std::function<std::unique_ptr<ButtonUpdater>()>, std::less<>>& Creators() {
    static const std::map<std::string, std::function<std::unique_ptr<ButtonUpdater>()>, std::less<>> creators = {
        {ButtonUpdater_Weapon::kName, [] { return std::make_unique<ButtonUpdater_Weapon>(); }},
        {ButtonUpdater_Fruit::kName, [] { return std::make_unique<ButtonUpdater_Fruit>(); }},
        {ButtonUpdater_Draw::kName, [] { return std::make_unique<ButtonUpdater_Draw>(); }},
        {ButtonUpdater_Task::kName, [] { return std::make_unique<ButtonUpdater_Task>(); }},
    };
    return creators;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Image>& image, bool active) {
    if (image) image->gameObject().SetActive(active);
}

// A sprite that was not found leaves the image's present picture in place. The native size is
// applied after the new sprite is set, since it is taken from that sprite.
void SetSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite, bool nativeSize) {
    if (!image || !sprite) return;
    image->set_sprite(std::move(sprite));
    if (nativeSize) image->SetNativeSize();
}

// The picture of the knife or item a task pays; empty for gold (or a prize the lists lack).
std::string TaskPrizePicture(const TaskInfo& task, const PlayerInfo* player) {
    if (!player) return {};
    // For knives and items the reward number is an index into the handlers, not an amount. A
    // missing helper or handler falls through to the empty result, which the task cell draws as a
    // coin with digits.
    if (task.GetType() == "Weapon" && player->GetWeaponInfoHelper())
        if (auto weapon = player->GetWeaponInfoHelper()->GetWeaponHandlerByIndex(task.GetReward()))
            return weapon->info()->GetUiName();
    if (task.GetType() == "Fruit" && player->GetFruitInfoHelper())
        if (auto item = player->GetFruitInfoHelper()->GetFruitHandlerByIndex(task.GetReward()))
            return item->info()->GetUiName();
    return {};
}

} // namespace

std::map<std::string, std::unique_ptr<ButtonUpdater>>& ButtonUpdater::UpdaterMap() {
    // Owns the strategies for the rest of the program. Entries are added but not removed, so the
    // pointers GetUpdater returns stay valid.
    static std::map<std::string, std::unique_ptr<ButtonUpdater>> updaters;
    return updaters;
}

ButtonUpdater* ButtonUpdater::GetUpdater(const std::string& name) {
    auto& updaters = UpdaterMap();
    auto found = updaters.find(name);
    // A null result is stored too, so an unknown name is logged at its first request and not again
    // at later redraws.
    if (found == updaters.end()) found = updaters.emplace(name, CreateButtonUpdater(name)).first;
    return found->second.get();
}

std::unique_ptr<ButtonUpdater> ButtonUpdater::CreateButtonUpdater(const std::string& className) {
    if (className.empty()) return nullptr;
    auto creator = Creators().find(className);
    if (creator == Creators().end()) {
        Log::e("Not Find ButtonUpdater Class:" + className);
        return nullptr;
    }
    return creator->second();
}

std::shared_ptr<engine::Sprite> ButtonUpdater::PanelSprite(const std::string& name) const {
    return m_Panel ? m_Panel->FindSprite(name, false) : nullptr;
}

void ButtonUpdater_Weapon::PlayEffectButton(WeaponButton& cell, WeaponHandler&) { SetActive(cell.m_EffectObj, true); }

void ButtonUpdater_Weapon::UpdateWeaponButtonUI(WeaponButton& cell, WeaponHandler& handler, AbstractPanel* panel) {
    m_Panel = panel;
    // Both branches set the locked, center and in-use images, so nothing of these remains from the
    // cell's former state.
    if (handler.isUnlock()) {
        SetActive(cell.m_CenterImage, true);
        SetActive(cell.m_LockedImage, false);
        SetSprite(cell.m_CenterImage, PanelSprite(handler.info()->GetUiName()), false);
        SetActive(cell.m_UsingImage, handler.isUsed());
        return;
    }
    SetActive(cell.m_LockedImage, true);
    SetActive(cell.m_CenterImage, false);
    SetActive(cell.m_UsingImage, false);
    // A knife sold for gold is finished here; the others get the advertisement icon and background
    // on their button.
    if (handler.info()->GetIsNeedGold()) return;
    SetSprite(cell.m_ButtonIcon, PanelSprite(kAdIcon), true);
    SetSprite(cell.m_ButtonBg, PanelSprite(kAdBackground), false);
    SetActive(cell.m_ButtonIcon, true);
}

void ButtonUpdater_Fruit::UpdateFruitButtonUI(FruitButton& cell, FruitHandler& handler, AbstractPanel* panel) {
    m_Panel = panel;
    // The same split as for knives, but without an in-use mark.
    if (handler.isUnlock()) {
        SetActive(cell.m_LockedImage, false);
        SetActive(cell.m_CenterImage, true);
        SetSprite(cell.m_CenterImage, PanelSprite(handler.info()->GetUiName()), false);
        return;
    }
    SetActive(cell.m_LockedImage, true);
    SetActive(cell.m_CenterImage, false);
    if (handler.info()->GetIsNeedGold()) return;
    SetSprite(cell.m_ButtonIcon, PanelSprite(kAdIcon), true);
    SetSprite(cell.m_ButtonBg, PanelSprite(kAdBackground), false);
    SetActive(cell.m_ButtonIcon, true);
}

void ButtonUpdater_Task::UpdateTaskButtonUI(TaskButton& cell, TaskHandler& handler, AbstractPanel* panel) {
    m_Panel = panel;
    const TaskInfo& task = *handler.info();
    if (cell.m_ActionButtonText) cell.m_ActionButtonText->set_text(task.GetDescription());
    const PlayerInfo* player = PlayerInfoMgr::data();
    // Without player data the task counts as not begun.
    const int done = player ? player->GetTaskCount(task.GetIndex()) : 0;
    const int needed = task.GetCount();
    // With 4 of 10 done the bar stands at 0.4. A needed count of 0 gives a full bar instead of a
    // division by zero, which agrees with the finished test below, as 0 done already reaches 0.
    if (cell.m_BarImage)
        cell.m_BarImage->set_fillAmount(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1.f);
    const bool finished = done >= needed;
    const std::string suffix = finished ? "" : kDimDigit;
    // A knife or an item shows as its own picture, without the digits of a gold amount; cells
    // are reused, so both sides are set each time.
    const std::string prize = TaskPrizePicture(task, player);
    SetSprite(cell.m_ButtonIcon, PanelSprite(prize.empty() ? kCoin : prize), false);
    const int reward = task.GetReward();
    // Builds sprite names: an unfinished task paying 25 asks for "2_an" and "5_an", a finished one
    // for "2" and "5". A reward of 5 shows as 0 and 5. Only rewards from 0 to 99 split into two
    // single digits.
    const std::string digits[] = {std::to_string(reward / 10) + suffix, std::to_string(reward % 10) + suffix};
    // Bounded by both the images the cell has and the two digits, so a cell with fewer or more
    // images stays within range.
    for (std::size_t i = 0; i < cell.m_NumImage.size() && i < std::size(digits); ++i) {
        SetActive(cell.m_NumImage[i], prize.empty());
        if (prize.empty()) SetSprite(cell.m_NumImage[i], PanelSprite(digits[i]), true);
    }
    SetSprite(cell.m_ButtonBg, PanelSprite(finished ? kTaskDone : kTaskOpen), true);
    if (cell.m_ActionButton) cell.m_ActionButton->set_interactable(finished);
}

} // namespace QX
