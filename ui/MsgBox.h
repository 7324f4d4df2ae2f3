#pragma once
// The framework's message box: a title, a body and either one centre button or OK and Cancel,
// each with an optional callback. Callers describe a box with a builder and show it; the box
// is the top panel MsgBoxPanel, one instance reused for every box.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/Run.h"
#include "framework/TSingleton.h"
#include "ui/AbstractPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace QX {

enum class MsgBoxUIStyle : std::int32_t {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = 5,
    S_Context_OK = 6,
    S_Title_Context_OK = 7,
    S_Title_YesNo = 9,
    S_Context_YesNo = 10,
    Default = 11,
};

class MsgBox : public TSingleton<MsgBox> {
public:
    class MsgBoxBuilder {
    public:
        explicit MsgBoxBuilder(bool autoReset = false) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::string title) {
            m_Title = std::move(title);
            return *this;
        }
        MsgBoxBuilder& SetContext(std::string context) {
            m_Context = std::move(context);
            return *this;
        }
        MsgBoxBuilder& SetModal(bool modal) {
            m_IsModal = modal;
            return *this;
        }
        MsgBoxBuilder& SetOkListener(Run<> listener) {
            m_OkListener = std::move(listener);
            return *this;
        }
        MsgBoxBuilder& SetCancelListener(Run<> listener) {
            m_CancelListener = std::move(listener);
            return *this;
        }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) {
            m_UIStyle = style;
            return *this;
        }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) {
            m_OKButtonTitle = std::move(title);
            return *this;
        }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) {
            m_CancelButtonTitle = std::move(title);
            return *this;
        }

        // Opens the box as a top panel and fills it once it is there.
        void Show();
        // Clears everything but the style.
        void Reset();

        const std::string& title() const { return m_Title; }
        const std::string& context() const { return m_Context; }
        bool isModal() const { return m_IsModal; }
        MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
        const std::string& okButtonTitle() const { return m_OKButtonTitle; }
        const std::string& cancelButtonTitle() const { return m_CancelButtonTitle; }
        bool hasOkListener() const { return static_cast<bool>(m_OkListener); }
        bool hasCancelListener() const { return static_cast<bool>(m_CancelListener); }

    private:
        // False when the panel is not a message box.
        bool Fill(AbstractPanel* panel) const;

        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Run<> m_OkListener;
        Run<> m_CancelListener;
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
        bool m_AutoReset = false;
    };

    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Run<> okCallback,
              Run<> cancelCallback, std::string okTitle, std::string cancelTitle);
    // A builder of its own, which keeps its values after showing.
    static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(false); }
    const MsgBoxBuilder& tempBuilder() const { return m_TempBuilder; }

private:
    MsgBoxBuilder m_TempBuilder{true};
};

class MsgBoxPanel : public AbstractPanel {
public:
    void OnUIInit() override;
    void OnOpen() override {}
    void OnClose() override;

    MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
    void set_uiStyle(MsgBoxUIStyle style);
    void set_title(const std::string& title);
    void set_context(const std::string& context);
    void set_okListener(Run<> listener) { m_OkListener = std::move(listener); }
    void set_cancelListener(Run<> listener) { m_CancelListener = std::move(listener); }
    // Into the OK and the centre button; empty becomes "OK".
    void set_okButtonTitle(const std::string& title);
    // Empty becomes "Cancel".
    void set_cancelButtonTitle(const std::string& title);

    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }
    static bool CheckBit(MsgBoxUIStyle target, MsgBoxUIStyle mask) {
        return CheckBit(static_cast<std::int32_t>(target), static_cast<std::int32_t>(mask));
    }
    static bool CheckBit(std::int32_t target, std::int32_t mask) { return (target & mask) == mask; }

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Context;
    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<engine::Button> m_CenterButton;
    engine::Ref<engine::Text> m_OkButtonText;
    engine::Ref<engine::Text> m_CancelButtonText;
    engine::Ref<engine::Text> m_CenterButtonText;
    // The style the template's objects show.
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;

private:
    void UpdateStyle();
    void OnOk();
    void OnCancel();

    Run<> m_OkListener;
    Run<> m_CancelListener;
};

} // namespace QX
