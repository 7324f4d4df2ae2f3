/*
 * Runs the show and hide hooks of animated panels. All four hooks go through RunHook, which logs
 * the panel's name with a suffix and fires the stored listener once. HideSelfWithAnim either
 * starts the animator's hide clip or calls the two hide hooks itself.
 */
#include "ui/AbstractAnimPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "framework/ERunner.h"
#include "framework/Log.h"

// Registered by name so that animation clips can call the hooks.
ENGINE_CLASS(QX::AbstractAnimPanel, QX::AbstractPanel) {
    c.Method("OnPanelShowBegin", &QX::AbstractAnimPanel::OnPanelShowBegin);
    c.Method("OnPanelShowComplete", &QX::AbstractAnimPanel::OnPanelShowComplete);
    c.Method("OnPanelHideBegin", &QX::AbstractAnimPanel::OnPanelHideBegin);
    c.Method("OnPanelHideComplete", &QX::AbstractAnimPanel::OnPanelHideComplete);
}

namespace QX {

namespace {
constexpr const char* kHideTrigger = "Hide";
} // namespace

void AbstractAnimPanel::RunHook(const char* suffix, AnimListener& listener) {
    Log::i(uiName() + suffix);
    // Taken out of its slot before it runs, so a listener can set a new one for the same hook
    // without losing it.
    AnimListener once = std::move(listener);
    listener = nullptr;
    if (once) ERunner::Run(once);
}

void AbstractAnimPanel::HideSelfWithAnim() {
    engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
    const engine::AnimatorParameter* hide = animator ? animator->controller().FindParameter(kHideTrigger) : nullptr;
    // A parameter of that name but another type doesn't count, and the panel takes the path
    // without animation.
    if (hide && hide->type == engine::AnimatorParameter::Type::Trigger) {
        animator->SetTrigger(kHideTrigger);
        return;
    }
    OnPanelHideBegin();
    OnPanelHideComplete();
}

void AbstractAnimPanel::OnPanelShowBegin() { RunHook(" show in", m_OnShowBeginListener); }
void AbstractAnimPanel::OnPanelShowComplete() { RunHook(" end in", m_OnShowCompletedListener); }
void AbstractAnimPanel::OnPanelHideBegin() { RunHook(" show out", m_OnHideBeginListener); }
void AbstractAnimPanel::OnPanelHideComplete() { RunHook(" end out", m_OnHideCompletedListener); }

} // namespace QX
