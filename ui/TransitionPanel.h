#pragma once
// The transition panel: covers the screen, loads and opens the next panel behind the cover,
// optionally closes the panel left behind, and uncovers. Its only open argument is a
// TransitionHelper::OpenParam. It is its own default action, which finishes every stage at
// once; ColorFadeTransition fades a full-screen image in and out.
#include <memory>

#include "engine/core/Object.h"
#include "ui/AbstractPanel.h"
#include "ui/TransitionHelper.h"

namespace engine {
class RawImage;
}

namespace QX {

class AbstractRes;
class ResLoader;

class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;
    virtual AbstractPanel* transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
public:
    void OnPanelOpen(const ObjectArray& args) override;
    void OnClose() override;

    AbstractPanel* transitionPanel() override { return this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

    ITransitionHandler* transitionHandler() const override { return const_cast<TransitionPanel*>(this); }
    void set_transitionHandler(ITransitionHandler*) override {}
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override { OnTransitionPrepareFinish(); }
    void TransitionIn(AbstractPanel*) override { OnTransitionInFinish(); }
    void TransitionOut(AbstractPanel*) override { OnTransitionOutFinish(); }
    void OnTransitionDestroy() override {}
    void OnNextPanelReady() override {}

protected:
    void BeforDestroy() override;

private:
    void LoadNextPanelRes();
    void OnNextPanelResLoadFinish();
    void OnNextPanelOpen(AbstractPanel* panel);
    void ReleaseLoader();
    AbstractPanel* prePanel() const { return m_OpenParam ? m_OpenParam->prePanel() : nullptr; }

    std::shared_ptr<TransitionHelper::OpenParam> m_OpenParam;
    std::shared_ptr<ResLoader> m_NextPanelResLoader;
    ITransitionAction* m_Action = nullptr;
    engine::Ref<AbstractPanel> m_NextPanel;
};

class ColorFadeTransition : public TransitionPanel {
public:
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;

    engine::Ref<engine::RawImage> m_FadeImage;
    float m_FadeInDuration = 0.5f;
    float m_FadeOutDelayTime = 0;
    float m_FadeOutDuration = 1;
};

class SwitchAnimShaderEffect;

// Covers and uncovers with the shader switch effect of the asset "SwitchAnimShaderAnim",
// cloned into the transition panel.
class FadeInOutAction : public ITransitionAction {
public:
    static constexpr const char* kEffectAsset = "SwitchAnimShaderAnim";

    ~FadeInOutAction() override;
    ITransitionHandler* transitionHandler() const override { return m_Handler; }
    void set_transitionHandler(ITransitionHandler* handler) override { m_Handler = handler; }
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override;
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
    void OnTransitionDestroy() override;
    void OnNextPanelReady() override {}

private:
    void OnEffectLoaded(bool ok, AbstractRes& res);
    void ReleaseLoader();

    ITransitionHandler* m_Handler = nullptr;
    std::shared_ptr<ResLoader> m_ResLoader;
    engine::Ref<SwitchAnimShaderEffect> m_Effect;
};

} // namespace QX
