/*
 * Carries the values of a builder into the message box panel and routes the panel's buttons back
 * to the caller's callbacks. Showing asks the UI manager for the top panel, and the listener
 * passed along fills the panel once it is handed over. The style is a set of bits that decides
 * which of the panel's objects are active. A click runs the matching callback, if there is one,
 * and then closes the panel.
 */
#include "ui/MsgBox.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

ENGINE_ENUM(QX::MsgBoxUIStyle, ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, NONE),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, ShowTitle), ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, ShowContext),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, ShowOneButton), ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, ShowTwoButton),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, S_Title_Ok), ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, S_Context_OK),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, S_Title_Context_OK),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, S_Title_YesNo), ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, S_Context_YesNo),
            ENGINE_ENUM_VALUE(QX::MsgBoxUIStyle, Default));

ENGINE_CLASS(QX::MsgBoxPanel, QX::AbstractPanel) {
    c.Field("m_Title", &QX::MsgBoxPanel::m_Title);
    c.Field("m_Context", &QX::MsgBoxPanel::m_Context);
    c.Field("m_OkButton", &QX::MsgBoxPanel::m_OkButton);
    c.Field("m_CancelButton", &QX::MsgBoxPanel::m_CancelButton);
    c.Field("m_CenterButton", &QX::MsgBoxPanel::m_CenterButton);
    c.Field("m_OkButtonText", &QX::MsgBoxPanel::m_OkButtonText);
    c.Field("m_CancelButtonText", &QX::MsgBoxPanel::m_CancelButtonText);
    c.Field("m_CenterButtonText", &QX::MsgBoxPanel::m_CenterButtonText);
    c.Field("m_UIStyle", &QX::MsgBoxPanel::m_UIStyle);
}

namespace QX {

namespace {

// The panel's references may be unset, so a template without some part, such as a centre button,
// is simply passed over.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

} // namespace

// Every value of the shared builder is set here, the style included, so nothing from an earlier
// call gets into this box.
void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> okCallback,
                  Run<> cancelCallback, std::string okTitle, std::string cancelTitle) {
    m_TempBuilder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(okCallback))
        .SetCancelListener(std::move(cancelCallback))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

// Without a UI manager nothing is shown and the builder keeps its values, even the shared one.
void MsgBox::MsgBoxBuilder::Show() {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    // The box is filled from a copy: a caller's builder may be gone before the panel is. Only
    // the shared builder, which lives as long as the program, clears itself once used.
    MsgBoxBuilder* toReset = m_AutoReset ? this : nullptr;
    mgr->OpenTopPanel(EngineUI::MsgBoxPanel, PanelListener([values = *this, toReset](AbstractPanel* panel) {
                          if (values.Fill(panel) && toReset) toReset->Reset();
                      }));
}

// Every setting is written on each fill, empty ones too, because the panel may still hold the
// texts, callbacks and mask of the box before. A null panel fails the cast as well, and the shared
// builder is then not reset.
bool MsgBox::MsgBoxBuilder::Fill(AbstractPanel* panel) const {
    auto* box = dynamic_cast<MsgBoxPanel*>(panel);
    if (!box) return false;
    if (box->uiStyle() != m_UIStyle) box->set_uiStyle(m_UIStyle);
    box->set_title(m_Title);
    box->set_context(m_Context);
    box->set_okListener(m_OkListener);
    box->set_cancelListener(m_CancelListener);
    box->set_okButtonTitle(m_OKButtonTitle);
    box->set_cancelButtonTitle(m_CancelButtonTitle);
    box->set_hideMask(m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
    return true;
}

void MsgBox::MsgBoxBuilder::Reset() {
    m_IsModal = false;
    m_Title.clear();
    m_Context.clear();
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
    m_OKButtonTitle.clear();
    m_CancelButtonTitle.clear();
}

// The buttons are bound to the panel's own handlers, which look up the callback at the moment of
// the click. A new box therefore only swaps the callbacks and never touches the buttons. The
// centre button counts as OK.
void MsgBoxPanel::OnUIInit() {
    if (auto* ok = m_OkButton.get()) ok->onClick.AddListener([this] { OnOk(); });
    if (auto* center = m_CenterButton.get()) center->onClick.AddListener([this] { OnOk(); });
    if (auto* cancel = m_CancelButton.get()) cancel->onClick.AddListener([this] { OnCancel(); });
}

// Lets go of whatever the callbacks captured, so a closed panel does not keep it alive.
void MsgBoxPanel::OnClose() {
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
}

// An equal style returns without touching the objects, so m_UIStyle must start out matching what
// the template shows, or the first box of that style appears with the wrong parts.
void MsgBoxPanel::set_uiStyle(MsgBoxUIStyle style) {
    if (style == m_UIStyle) return;
    m_UIStyle = style;
    UpdateStyle();
}

void MsgBoxPanel::set_title(const std::string& title) { SetText(m_Title.get(), title); }
void MsgBoxPanel::set_context(const std::string& context) { SetText(m_Context.get(), context); }

void MsgBoxPanel::set_okButtonTitle(const std::string& title) {
    // Both buttons get the caption, so the text is right whichever of them the style activates.
    const std::string caption = title.empty() ? "OK" : title;
    SetText(m_OkButtonText.get(), caption);
    SetText(m_CenterButtonText.get(), caption);
}

void MsgBoxPanel::set_cancelButtonTitle(const std::string& title) {
    SetText(m_CancelButtonText.get(), title.empty() ? "Cancel" : title);
}

// Two buttons win over one when both bits are set. Default, 11 = 1 + 2 + 8, shows title, body, OK
// and Cancel; S_Title_Ok, 5 = 1 + 4, shows the title and the centre button alone.
void MsgBoxPanel::UpdateStyle() {
    SetActive(m_Title.get(), CheckEnable(MsgBoxUIStyle::ShowTitle));
    SetActive(m_Context.get(), CheckEnable(MsgBoxUIStyle::ShowContext));
    const bool two = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    SetActive(m_OkButton.get(), two);
    SetActive(m_CancelButton.get(), two);
    SetActive(m_CenterButton.get(), !two && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::OnOk() {
    // Called before closing, since OnClose empties the listener.
    if (m_OkListener) m_OkListener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnCancel() {
    if (m_CancelListener) m_CancelListener();
    CloseSelfPanel();
}

} // namespace QX
