#pragma once
// The open parameters of a panel change that runs through the transition panel: the panel
// to leave, the panel to open next with its arguments, whether to close the first, and the
// covering effect.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "framework/ObjectArray.h"
#include "ui/AbstractPanel.h"
#include "ui/UIDefine.h"

namespace QX {

class ITransitionHandler;

// A covering effect between two panels. Each stage reports its end to the handler.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;
    virtual ITransitionHandler* transitionHandler() const = 0;
    virtual void set_transitionHandler(ITransitionHandler* handler) = 0;
    // Covering and uncovering run together with the next panel's opening.
    virtual bool transitionSameTime() const = 0;
    virtual void PrepareTransition() = 0;
    virtual void TransitionIn(AbstractPanel* panel) = 0;
    virtual void TransitionOut(AbstractPanel* panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

class TransitionHelper {
public:
    class OpenParam : public std::enable_shared_from_this<OpenParam> {
    public:
        template <UIIdKey T>
        OpenParam& SetNextPanelUIID(T uiid) {
            m_NextPanelUIID = ToUIID(uiid);
            return *this;
        }
        OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
            m_Action = std::move(action);
            return *this;
        }
        OpenParam& SetNeedClosePrePanel(bool needClose) {
            m_NeedClosePrePanel = needClose;
            return *this;
        }
        OpenParam& SetPrePanel(AbstractPanel* panel) {
            m_PrePanel = panel;
            return *this;
        }
        OpenParam& SetOpenParam(ObjectArray args) {
            m_Args = std::move(args);
            return *this;
        }

        std::int32_t nextPanelUIID() const { return m_NextPanelUIID; }
        const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
        bool needClosePrePanel() const { return m_NeedClosePrePanel; }
        AbstractPanel* prePanel() const { return m_PrePanel.get(); }
        const ObjectArray& args() const { return m_Args; }

        // Opens the transition panel as a top panel with these parameters as its argument.
        void Open();

    private:
        engine::Ref<AbstractPanel> m_PrePanel;
        std::int32_t m_NextPanelUIID = -1;
        bool m_NeedClosePrePanel = false;
        ObjectArray m_Args;
        std::shared_ptr<ITransitionAction> m_Action;
    };

    static std::shared_ptr<OpenParam> CreateBuilder() { return std::make_shared<OpenParam>(); }
};

} // namespace QX
