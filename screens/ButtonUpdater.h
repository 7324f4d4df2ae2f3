#pragma once
// The drawing strategies of the list cells: one shared instance per strategy name, made on
// first request from a fixed table of creators. A strategy keeps only the panel of its last
// refresh (for sprite lookups), so every refresh passes the cell, its handler and the panel.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace QX {

class AbstractPanel;
class WeaponButton;
class FruitButton;
class DrawButton;
class TaskButton;
class WeaponHandler;
class FruitHandler;
class DrawHandler;
class TaskHandler;

class ButtonUpdater {
public:
    virtual ~ButtonUpdater() = default;

    // The instance of the name; a name that yields none once yields none from then on,
    // without a second attempt.
    static ButtonUpdater* GetUpdater(const std::string& name);
    // None for an empty or unknown name (logged).
    static std::unique_ptr<ButtonUpdater> CreateButtonUpdater(const std::string& className);

    virtual void PlayEffectButton(WeaponButton& cell, WeaponHandler& handler) {
        (void)cell;
        (void)handler;
    }
    virtual void UpdateWeaponButtonUI(WeaponButton& cell, WeaponHandler& handler, AbstractPanel* panel) {
        (void)cell;
        (void)handler;
        (void)panel;
    }
    virtual void UpdateFruitButtonUI(FruitButton& cell, FruitHandler& handler, AbstractPanel* panel) {
        (void)cell;
        (void)handler;
        (void)panel;
    }
    virtual void UpdateTaskButtonUI(TaskButton& cell, TaskHandler& handler, AbstractPanel* panel) {
        (void)cell;
        (void)handler;
        (void)panel;
    }
    virtual void UpdateDrawButtonUI(DrawButton& cell, DrawHandler& handler, AbstractPanel* panel) {
        (void)cell;
        (void)handler;
        (void)panel;
    }

protected:
    // The sprite through the panel of the last refresh (its own collections, not a global load).
    std::shared_ptr<engine::Sprite> PanelSprite(const std::string& name) const;

    engine::Ref<AbstractPanel> m_Panel;

private:
    static std::map<std::string, std::unique_ptr<ButtonUpdater>>& UpdaterMap();
};

class ButtonUpdater_Weapon : public ButtonUpdater {
public:
    static constexpr const char* kName = "QX.ButtonUpdater_Weapon";
    void PlayEffectButton(WeaponButton& cell, WeaponHandler& handler) override;
    void UpdateWeaponButtonUI(WeaponButton& cell, WeaponHandler& handler, AbstractPanel* panel) override;
};

class ButtonUpdater_Fruit : public ButtonUpdater {
public:
    static constexpr const char* kName = "QX.ButtonUpdater_Fruit";
    void UpdateFruitButtonUI(FruitButton& cell, FruitHandler& handler, AbstractPanel* panel) override;
};

// A task cell: its description, its progress bar, the reward's tens and units digits, and
// the claim button, which reacts only once the task's count is reached (bright digits and
// background then, dim ones before).
class ButtonUpdater_Task : public ButtonUpdater {
public:
    static constexpr const char* kName = "QX.ButtonUpdater_Task";
    void UpdateTaskButtonUI(TaskButton& cell, TaskHandler& handler, AbstractPanel* panel) override;
};

// The lottery cell draws its prize itself when it is bound.
class ButtonUpdater_Draw : public ButtonUpdater {
public:
    static constexpr const char* kName = "QX.ButtonUpdater_Draw";
    void UpdateDrawButtonUI(DrawButton&, DrawHandler&, AbstractPanel* panel) override { m_Panel = panel; }
};

} // namespace QX
