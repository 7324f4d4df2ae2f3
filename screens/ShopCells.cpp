/*
 * Binds list cells to shared handlers and keeps them drawn. SetUpgradeHandler() moves the event
 * subscriptions from the old handler to the new one, Rebind() picks the drawing strategy and
 * picture, and UpdateUI() draws through the subclass's Draw(). After that a cell redraws on a
 * handler event or when Update() sees the handler's ability to act change. A click goes to the
 * handler through OnClickActionButton().
 */
#include "screens/ShopCells.h"

#include "engine/types/TypeRegistry.h"
#include "gameplay/KnifeManager.h"
#include "screens/ButtonUpdater.h"

ENGINE_CLASS(QX::ListCell, QX::IUListItemView) {
    c.Field("m_CenterImage", &QX::ListCell::m_CenterImage);
    c.Field("m_ActionButton", &QX::ListCell::m_ActionButton);
    c.Field("m_ButtonBg", &QX::ListCell::m_ButtonBg);
    c.Field("m_ButtonIcon", &QX::ListCell::m_ButtonIcon);
}
ENGINE_CLASS(QX::ShopCell, QX::ListCell) { c.Field("m_LockedImage", &QX::ShopCell::m_LockedImage); }
ENGINE_CLASS(QX::WeaponButton, QX::ShopCell) {
    c.Field("m_EffectObj", &QX::WeaponButton::m_EffectObj);
    c.Field("m_UsingImage", &QX::WeaponButton::m_UsingImage);
}
ENGINE_CLASS(QX::FruitButton, QX::ShopCell) {}

namespace QX {

void ListCell::Awake() {
    IUListItemView::Awake();
    if (m_ActionButton) {
        // Cleared first so that the button carries just this one listener and a click acts once.
        m_ActionButton->onClick.RemoveAllListeners();
        m_ActionButton->onClick.AddListener([this] {
            // OnClickActionButton() uses the handler without a null test, so an unbound cell must
            // stop here.
            if (HasHandler()) OnClickActionButton();
        });
    }
}

void ListCell::UpdateUI(int, const ObjectArray&) {
    if (!m_Updeter || !HasHandler()) return;
    Draw();
    // Remembered after the draw as the state now on screen; Update() compares with it, so a cell
    // is redrawn on the frame the answer flips and not on each frame.
    m_IsActionAble = HandlerActionAble();
}

void ListCell::Update() {
    if (!m_Updeter || !HasHandler()) return;
    if (HandlerActionAble() != m_IsActionAble) UpdateUI();
}

void ListCell::OnDestroy() {
    // The handler is shared and may outlive the cell, so its events must let go of the cell first.
    Unlisten();
    m_BgScaleSequence.Kill();
    IUListItemView::OnDestroy();
}

void ListCell::Rebind(AbstractPanel* panel, const std::string& strategyName, const std::string& uiName) {
    m_HolderPanel = panel;
    m_ButtonUpdaterClassName = strategyName;
    m_Updeter = ButtonUpdater::GetUpdater(m_ButtonUpdaterClassName);
    if (m_CenterImage && m_HolderPanel) {
        if (auto sprite = m_HolderPanel->FindSprite(uiName, false)) {
            m_CenterImage->set_sprite(std::move(sprite));
            m_CenterImage->SetNativeSize();
        }
    }
}

void ListCell::ShowAnim() {
    m_BgScaleSequence.Kill();
    m_BgScaleSequence = engine::Tweens::NewSequence();
}

void WeaponButton::SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<WeaponHandler> handler) {
    // Binding the same handler again only redraws; subscribing twice would draw twice for one
    // event.
    if (handler != m_Handler) {
        // Must come before the assignment, because Unlisten() removes the subscriptions from
        // whatever m_Handler holds.
        Unlisten();
        m_Handler = std::move(handler);
        if (m_Handler) {
            m_Handler->On_ActionStateUpdateEvent += Run<>(this, &WeaponButton::Redraw);
            m_Handler->On_PriceUpdateEvent += Run<>(this, &WeaponButton::Redraw);
            m_Handler->EfeectEvent += Run<>(this, &WeaponButton::PlayEffect);
        }
        Rebind(panel, ButtonUpdater_Weapon::kName, m_Handler ? m_Handler->info()->GetUiName() : std::string());
    }
    UpdateUI();
}

void WeaponButton::Draw() { m_Updeter->UpdateWeaponButtonUI(*this, *m_Handler, m_HolderPanel.get()); }

void WeaponButton::PlayEffect() {
    if (m_Updeter && m_Handler) m_Updeter->PlayEffectButton(*this, *m_Handler);
}

void WeaponButton::Unlisten() {
    if (!m_Handler) return;
    // Each removal has to name the same method as its += in SetUpgradeHandler(); an event added
    // there needs its line here.
    m_Handler->On_ActionStateUpdateEvent -= Run<>(this, &WeaponButton::Redraw);
    m_Handler->On_PriceUpdateEvent -= Run<>(this, &WeaponButton::Redraw);
    m_Handler->EfeectEvent -= Run<>(this, &WeaponButton::PlayEffect);
}

void WeaponButton::OnClickActionButton() {
    // A locked weapon ignores the click, so the knife is respawned only after the handler has
    // dealt with an unlocked one.
    if (!m_Handler->isUnlock()) return;
    m_Handler->ProcessClickAction();
    if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
    ShowAnim();
}

void FruitButton::SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<FruitHandler> handler) {
    if (handler != m_Handler) {
        Unlisten();
        m_Handler = std::move(handler);
        if (m_Handler) {
            m_Handler->On_ActionStateUpdateEvent += Run<>(this, &FruitButton::Redraw);
            m_Handler->On_PriceUpdateEvent += Run<>(this, &FruitButton::Redraw);
            // Items also follow the value event, which the weapon cell does not; it has the effect
            // event instead.
            m_Handler->On_ValueUpdateEvent += Run<>(this, &FruitButton::Redraw);
        }
        Rebind(panel, ButtonUpdater_Fruit::kName, m_Handler ? m_Handler->info()->GetUiName() : std::string());
    }
    UpdateUI();
}

void FruitButton::Draw() { m_Updeter->UpdateFruitButtonUI(*this, *m_Handler, m_HolderPanel.get()); }

void FruitButton::Unlisten() {
    if (!m_Handler) return;
    m_Handler->On_ActionStateUpdateEvent -= Run<>(this, &FruitButton::Redraw);
    m_Handler->On_PriceUpdateEvent -= Run<>(this, &FruitButton::Redraw);
    m_Handler->On_ValueUpdateEvent -= Run<>(this, &FruitButton::Redraw);
}

void FruitButton::OnClickActionButton() {
    m_Handler->ProcessClickAction();
    ShowAnim();
}

} // namespace QX
