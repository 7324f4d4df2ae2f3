#pragma once
// The shop cells: a weapon or item cell bound to its record's view model, drawn by the
// strategy it looks up by name. A cell follows its handler's events and, each frame, whether
// the handler can act (so it follows the player's gold without an event).
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/ProgressHandlers.h"
#include "ui/AbstractPanel.h"
#include "ui/IUListItemView.h"

namespace QX {

class ButtonUpdater;

// What the cells of the progress lists hold and how they bind; the handler type is the
// subclass's.
class ListCell : public IUListItemView {
public:
    // Redraws through the strategy; the arguments are ignored so it can serve as an event handler.
    void UpdateUI(int key = 0, const ObjectArray& args = {});
    void OnPriceValueUpdate() { UpdateUI(); }
    AbstractPanel* holderPanel() const { return m_HolderPanel.get(); }
    bool isActionAble() const { return m_IsActionAble; }

    engine::Ref<engine::Image> m_CenterImage;
    engine::Ref<engine::Button> m_ActionButton;
    engine::Ref<engine::Image> m_ButtonBg;
    engine::Ref<engine::Image> m_ButtonIcon;
    ButtonUpdater* m_Updeter = nullptr;
    std::string m_ButtonUpdaterClassName;
    engine::Ref<AbstractPanel> m_HolderPanel;
    bool m_IsActionAble = false;
    engine::Sequence m_BgScaleSequence;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // After a change of handler: the strategy of the cell's kind and the record's picture.
    void Rebind(AbstractPanel* panel, const std::string& strategyName, const std::string& uiName);
    void ShowAnim();
    void Redraw() { UpdateUI(); }

    virtual bool HasHandler() const = 0;
    virtual bool HandlerActionAble() const = 0;
    virtual void Draw() = 0;
    virtual void Unlisten() = 0;
    virtual void OnClickActionButton() = 0;
};

// The shop cells add the lock overlay.
class ShopCell : public ListCell {
public:
    engine::Ref<engine::GameObject> m_LockedImage;
};

// A cell's bound handler, none at creation.
template <class Base, class Handler>
class BoundCell : public Base {
public:
    Handler* handler() const { return m_Handler.get(); }

protected:
    bool HasHandler() const override { return m_Handler != nullptr; }
    bool HandlerActionAble() const override { return m_Handler->isActionAble(); }

    std::shared_ptr<Handler> m_Handler;
};

class WeaponButton : public BoundCell<ShopCell, WeaponHandler> {
public:
    void SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<WeaponHandler> handler);

    engine::Ref<engine::GameObject> m_EffectObj;
    engine::Ref<engine::GameObject> m_UsingImage;

protected:
    void Draw() override;
    void Unlisten() override;
    void OnClickActionButton() override;

private:
    void PlayEffect();
};

class FruitButton : public BoundCell<ShopCell, FruitHandler> {
public:
    void SetUpgradeHandler(AbstractPanel* panel, std::shared_ptr<FruitHandler> handler);

protected:
    void Draw() override;
    void Unlisten() override;
    void OnClickActionButton() override;
};

} // namespace QX
