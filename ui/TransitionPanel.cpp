/*
 * Runs a change from one panel to the next as a chain of stages, each started by the end report of
 * the one before. The panel acts as handler and drives an action, either the one in the open
 * parameters or itself, through prepare, cover, load, open and uncover. When transitionSameTime is
 * true, loading comes first and covering and uncovering start together once the next panel is
 * open. ColorFadeTransition fades an image of its own, while FadeInOutAction loads an effect and
 * places it under the panel. An action has to report the end of every stage, or the chain stops
 * there.
 */
#include "ui/TransitionPanel.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ObjectTweens.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "framework/Log.h"
#include "resources/ResLoader.h"
#include "ui/ShaderEffects.h"
#include "ui/UIHelper.h"
#include "ui/UITemplateAsset.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::TransitionPanel, QX::AbstractPanel) {}
ENGINE_CLASS(QX::ColorFadeTransition, QX::TransitionPanel) {
    c.Field("m_FadeImage", &QX::ColorFadeTransition::m_FadeImage);
    c.Field("m_FadeInDuration", &QX::ColorFadeTransition::m_FadeInDuration);
    c.Field("m_FadeOutDelayTime", &QX::ColorFadeTransition::m_FadeOutDelayTime);
    c.Field("m_FadeOutDuration", &QX::ColorFadeTransition::m_FadeOutDuration);
}

namespace QX {

void TransitionPanel::OnPanelOpen(const ObjectArray& args) {
    const auto* param = args.empty() ? nullptr : std::any_cast<std::shared_ptr<TransitionHelper::OpenParam>>(&args[0]);
    if (!param || !*param) {
        CloseSelfPanel();
        return;
    }
    // m_Action is a raw pointer into what m_OpenParam owns, or this panel itself, so the
    // parameters must be kept as long as the action is in use.
    m_OpenParam = *param;
    m_Action = m_OpenParam->action() ? m_OpenParam->action().get() : this;
    m_Action->set_transitionHandler(this);
    m_Action->PrepareTransition();
}

void TransitionPanel::OnTransitionPrepareFinish() {
    if (!m_Action) return;
    if (m_Action->transitionSameTime()) LoadNextPanelRes();
    else m_Action->TransitionIn(prePanel());
}

void TransitionPanel::OnTransitionInFinish() {
    if (!m_Action) return;
    // The next panel is loaded only now that the old one is covered; in the same-time case it has
    // already been loaded and opened.
    if (!m_Action->transitionSameTime()) LoadNextPanelRes();
    // The previous panel is closed after the covering has ended, so its disappearance is not seen
    // before that.
    if (m_OpenParam && m_OpenParam->needClosePrePanel())
        if (AbstractPanel* pre = prePanel())
            if (UIMgr* mgr = UIMgr::Existing()) mgr->ClosePanel(pre);
}

void TransitionPanel::LoadNextPanelRes() {
    if (m_NextPanelResLoader) m_NextPanelResLoader->ReleaseAllRes();
    else m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    const std::int32_t next = m_OpenParam ? m_OpenParam->nextPanelUIID() : -1;
    // A negative id means there is no next panel: the chain goes on without loading and uncovers
    // with a null panel.
    if (next < 0) {
        OnNextPanelResLoadFinish();
        return;
    }
    const UIData* data = UIDataTable::Get(next);
    if (!data) return;
    UIMgr::CollectDynamicResource(data, *m_NextPanelResLoader, m_OpenParam->args());
    m_NextPanelResLoader->Add2Load(data->fullPath());
    // The load may end after this panel is destroyed, so the callback goes through a Ref.
    m_NextPanelResLoader->LoadAsync([ref = engine::Ref<TransitionPanel>(this)] {
        if (TransitionPanel* self = ref.get()) self->OnNextPanelResLoadFinish();
    });
}

void TransitionPanel::OnNextPanelResLoadFinish() {
    if (!m_OpenParam || !m_Action) return;
    const std::int32_t next = m_OpenParam->nextPanelUIID();
    if (next < 0) {
        OnNextPanelOpen(nullptr);
    } else if (UIMgr* mgr = UIMgr::S()) {
        mgr->OpenPanel(next, PanelListener([ref = engine::Ref<TransitionPanel>(this)](AbstractPanel* panel) {
                           if (TransitionPanel* self = ref.get()) self->OnNextPanelOpen(panel);
                       }),
                       m_OpenParam->args());
    }
    // Checked again because the calls above can run the remaining stages at once and close this
    // panel, which clears m_Action.
    if (m_Action) m_Action->OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
    if (!m_Action) return;
    // The loader is held until the next panel has opened, so the preloaded resources stay claimed
    // while it is being created.
    ReleaseLoader();
    m_NextPanel = panel;
    if (m_Action->transitionSameTime()) m_Action->TransitionIn(prePanel());
    m_Action->TransitionOut(panel);
}

void TransitionPanel::OnTransitionOutFinish() {
    // The next panel is told before this one closes, since OnClose drops the reference to it.
    if (AbstractPanel* next = m_NextPanel.get()) next->OnTransitionFinish(1);
    CloseSelfPanel();
}

void TransitionPanel::OnClose() {
    // The action is told first: resetting m_OpenParam may free it. Clearing m_Action also makes
    // stage reports that arrive later return without effect.
    if (m_Action) m_Action->OnTransitionDestroy();
    m_OpenParam.reset();
    m_Action = nullptr;
    m_NextPanel.reset();
    ReleaseLoader();
}

void TransitionPanel::BeforDestroy() {
    // Covers a panel destroyed without having been closed; after OnClose this does nothing.
    ReleaseLoader();
    AbstractPanel::BeforDestroy();
}

void TransitionPanel::ReleaseLoader() {
    if (!m_NextPanelResLoader) return;
    m_NextPanelResLoader->Recycle2Cache();
    m_NextPanelResLoader.reset();
}

void ColorFadeTransition::TransitionIn(AbstractPanel*) {
    engine::RawImage* image = m_FadeImage.get();
    if (!image) {
        // Without an image the stage ends at once, so the chain still reaches the next panel.
        OnTransitionInFinish();
        return;
    }
    engine::Color color = image->color();
    // Starts from transparent whatever alpha the template or an earlier run left; the colour
    // itself is kept.
    color.a = 0;
    image->set_color(color);
    engine::TweenFade(*image, 1, m_FadeInDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([ref = engine::Ref<ColorFadeTransition>(this)] {
            if (ColorFadeTransition* self = ref.get()) self->OnTransitionInFinish();
        });
}

void ColorFadeTransition::TransitionOut(AbstractPanel*) {
    engine::RawImage* image = m_FadeImage.get();
    if (!image) {
        OnTransitionOutFinish();
        return;
    }
    // Shared by both branches below, so the end is reported once, after any delay and the fade: a
    // delay of 0.2 and a fade of 0.3 seconds report after 0.5.
    auto done = [ref = engine::Ref<ColorFadeTransition>(this)] {
        if (ColorFadeTransition* self = ref.get()) self->OnTransitionOutFinish();
    };
    engine::Tween fade = engine::TweenFade(*image, 0, m_FadeOutDuration).SetEase(engine::Ease::Linear);
    if (m_FadeOutDelayTime > 0) {
        engine::Tweens::NewSequence().AppendInterval(m_FadeOutDelayTime).Append(fade).OnComplete(done);
    } else {
        fade.OnComplete(done);
    }
}

// Covers an action dropped without OnTransitionDestroy.
FadeInOutAction::~FadeInOutAction() { ReleaseLoader(); }

void FadeInOutAction::ReleaseLoader() {
    if (!m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    m_ResLoader.reset();
}

void FadeInOutAction::PrepareTransition() {
    // An action used again keeps its loader and only releases what it had loaded before.
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    else m_ResLoader = ResLoader::Allocate("FadeInOutAnim");
    m_ResLoader->Add2Load(kEffectAsset,
                          ResListener{this, [this](bool ok, AbstractRes& res) { OnEffectLoaded(ok, res); }});
    m_ResLoader->LoadAsync();
}

void FadeInOutAction::OnEffectLoaded(bool ok, AbstractRes& res) {
    AbstractPanel* panel = m_Handler ? m_Handler->transitionPanel() : nullptr;
    std::shared_ptr<const engine::Template> effect = ok ? TemplateFromAsset(res.asset(), kEffectAsset) : nullptr;
    // A clone is made only if the asset loaded and the handler still has a panel to hold it.
    engine::GameObject* clone = effect && panel ? effect->Instantiate() : nullptr;
    if (clone) {
        UIHelper::AttachUI(clone, &panel->transform());
        m_Effect = clone->GetComponent<SwitchAnimShaderEffect>();
    }
    // Without its effect the transition still runs, uncovered, rather than stalling.
    if (!m_Effect) Log::e(std::string("Not Find Effect:") + kEffectAsset);
    // Reported on success and failure alike, because the panel waits for this call before it goes
    // on.
    if (m_Handler) m_Handler->OnTransitionPrepareFinish();
}

void FadeInOutAction::TransitionIn(AbstractPanel*) {
    ITransitionHandler* handler = m_Handler;
    if (SwitchAnimShaderEffect* effect = m_Effect.get()) {
        effect->FadeIn([handler] { handler->OnTransitionInFinish(); });
        return;
    }
    // With no effect to wait for, the stage is reported as finished immediately.
    if (handler) handler->OnTransitionInFinish();
}

void FadeInOutAction::TransitionOut(AbstractPanel*) {
    ITransitionHandler* handler = m_Handler;
    if (SwitchAnimShaderEffect* effect = m_Effect.get()) {
        effect->FadeOut([handler] { handler->OnTransitionOutFinish(); });
        return;
    }
    if (handler) handler->OnTransitionOutFinish();
}

void FadeInOutAction::OnTransitionDestroy() {
    // The effect's clone goes with its transition: a reused transition panel starts bare.
    if (SwitchAnimShaderEffect* effect = m_Effect.get()) engine::Object::Destroy(&effect->gameObject());
    // Cleared so that a later preparation whose load fails does not find the old effect.
    m_Effect.reset();
    ReleaseLoader();
}

} // namespace QX
