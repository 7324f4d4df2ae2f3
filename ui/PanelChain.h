#pragma once
// Panels opened one after another, such as the pages of a settings dialog: opening one hides
// those below it, closing the top one shows the one under it again.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ObjectArray.h"
#include "ui/AbstractPanel.h"
#include "ui/UIDefine.h"

namespace QX {

class PanelChain {
public:
    class OpenAction : public std::enable_shared_from_this<OpenAction> {
    public:
        OpenAction(std::int32_t uiID, AbstractPanel* masterPanel);
        void SetParam(ObjectArray args) { m_Args = std::move(args); }
        void Show();
        void Hide();
        void Close();
        // The open callback: records the panel.
        void OnPanelOpen(AbstractPanel* panel);

        AbstractPanel* panel() const { return m_Panel.get(); }
        bool visibleFlag() const { return m_VisibleFlag; }

    private:
        engine::Ref<AbstractPanel> m_Panel;
        engine::Ref<AbstractPanel> m_MasterPanel;
        // Once recorded, an entry never opens its panel again, also after the panel is gone.
        bool m_HasPanel = false;
        std::int32_t m_UIID;
        bool m_VisibleFlag = true;
        ObjectArray m_Args;
    };

    template <UIIdKey T>
    void Open(T uiID, AbstractPanel* masterPanel = nullptr, const ObjectArray& args = {}) {
        OpenById(ToUIID(uiID), masterPanel, args);
    }
    void CloseTopPanel();
    void CloseRootPanel();

    AbstractPanel* rootPanel() const { return m_RootPanel.get(); }
    void set_rootPanel(AbstractPanel* panel) { m_RootPanel = panel; }
    int panelCount() const { return m_Stack ? static_cast<int>(m_Stack->size()) : 0; }

private:
    void OpenById(std::int32_t uiID, AbstractPanel* masterPanel, const ObjectArray& args);

    // Shared, so an open callback that comes after its entry was dropped finds nothing.
    std::unique_ptr<std::vector<std::shared_ptr<OpenAction>>> m_Stack;
    engine::Ref<AbstractPanel> m_RootPanel;
};

} // namespace QX
