/*
 * Keeps a stack of opened panels of which the top one is meant to be seen. Opening hides every
 * entry below and pushes a new one; closing the top shows the entry beneath it again. An entry
 * asks the UI manager for its panel when shown and learns of the panel through a callback.
 */
#include "ui/PanelChain.h"

#include "ui/AbstractPanel.h"
#include "ui/UIMgr.h"

namespace QX {

PanelChain::OpenAction::OpenAction(std::int32_t uiID, AbstractPanel* masterPanel)
    : m_MasterPanel(masterPanel), m_UIID(uiID) {}

void PanelChain::OpenAction::Show() {
    if (!m_HasPanel) {
        UIMgr* mgr = UIMgr::S();
        if (mgr) {
            // The weak pointer lets a report that comes after the entry is gone fall away. It
            // needs the entry to be owned by a shared pointer, as OpenById arranges.
            const PanelListener record([weak = weak_from_this()](AbstractPanel* panel) {
                if (auto self = weak.lock()) self->OnPanelOpen(panel);
            });
            if (AbstractPanel* master = m_MasterPanel.get())
                mgr->OpenDependPanel(master->panelID(), m_UIID, record, m_Args);
            else mgr->OpenPanel(m_UIID, record, m_Args);
        }
    }
    m_VisibleFlag = true;
    if (AbstractPanel* panel = m_Panel.get()) panel->set_customVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
    m_VisibleFlag = false;
    if (AbstractPanel* panel = m_Panel.get()) panel->set_customVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    AbstractPanel* panel = m_Panel.get();
    UIMgr* mgr = UIMgr::Existing();
    if (!panel || !mgr) return;
    // The same choice as in Show: with a living master the panel is closed as its dependant.
    if (AbstractPanel* master = m_MasterPanel.get()) mgr->CloseDependPanel(master->panelID(), m_UIID);
    else mgr->ClosePanel(panel);
}

void PanelChain::OpenAction::OnPanelOpen(AbstractPanel* panel) {
    m_Panel = panel;
    m_HasPanel = true;
    // The panel manager calls back at its next sort, so an entry hidden in the meantime
    // (a chain opened several deep in one go) hides its panel now.
    if (panel && !m_VisibleFlag) panel->set_customVisibleFlag(false);
}

void PanelChain::OpenById(std::int32_t uiID, AbstractPanel* masterPanel, const ObjectArray& args) {
    if (!m_Stack) m_Stack = std::make_unique<std::vector<std::shared_ptr<OpenAction>>>();
    auto action = std::make_shared<OpenAction>(uiID, masterPanel);
    action->SetParam(args);
    // Done before the push, so the new entry is not hidden too. With A, B and C opened in turn,
    // only C is visible; closing C shows B, while A stays hidden.
    for (const auto& below : *m_Stack) below->Hide();
    m_Stack->push_back(action);
    action->Show();
}

void PanelChain::CloseTopPanel() {
    if (!m_Stack || m_Stack->empty()) return;
    std::shared_ptr<OpenAction> top = std::move(m_Stack->back());
    m_Stack->pop_back();
    top->Close();
    if (!m_Stack->empty()) m_Stack->back()->Show();
}

void PanelChain::CloseRootPanel() {
    UIMgr* mgr = UIMgr::Existing();
    if (AbstractPanel* root = m_RootPanel.get(); root && mgr) mgr->ClosePanel(root);
}

} // namespace QX
