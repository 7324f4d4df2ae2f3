/*
 * Two independent components. The first listens for the begin and end of a share capture and
 * switches its targets off and on again. The second adds to a texture offset each frame and writes
 * it to one material of the renderer on its object.
 */
#include "ui/CaptureHiding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"

ENGINE_CLASS(QX::ShareHideComponment, engine::MonoBehaviour) {
    c.Field("m_Target", &QX::ShareHideComponment::m_Target);
}
ENGINE_CLASS(QX::ScrollingUVs, engine::MonoBehaviour) {
    c.Field("materialIndex", &QX::ScrollingUVs::materialIndex);
    c.Field("uvAnimationRate", &QX::ScrollingUVs::uvAnimationRate);
    c.Field("textureName", &QX::ScrollingUVs::textureName);
}

namespace QX {

void ShareHideComponment::Awake() {
    // Registration lasts from Awake to OnDestroy, not just while the object is active: with no
    // targets the begin event switches off this very object, and the end event must still reach it
    // to switch it on.
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin,
                              OnEvent(this, &ShareHideComponment::OnShareCaptureBegin));
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, OnEvent(this, &ShareHideComponment::OnShareCaptureEnd));
}

void ShareHideComponment::OnDestroy() {
    // The handlers are built anew from the same object and methods, so these pairs must stay in
    // step with those in Awake.
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureBegin,
                                OnEvent(this, &ShareHideComponment::OnShareCaptureBegin));
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureEnd,
                                OnEvent(this, &ShareHideComponment::OnShareCaptureEnd));
}

void ShareHideComponment::OnShareCaptureBegin(std::int32_t, const ObjectArray&) { SetVisibleState(false); }
void ShareHideComponment::OnShareCaptureEnd(std::int32_t, const ObjectArray&) { SetVisibleState(true); }

void ShareHideComponment::SetVisibleState(bool state) {
    if (m_Target.empty()) {
        gameObject().SetActive(state);
        return;
    }
    // References that no longer lead to an object are skipped.
    for (auto it = m_Target.rbegin(); it != m_Target.rend(); ++it)
        if (engine::GameObject* target = it->get()) target->SetActive(state);
}

void ScrollingUVs::LateUpdate() {
    // The offset advances before the checks, so the scroll keeps its pace while the renderer is
    // disabled and resumes where it would have been.
    uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer || !renderer->enabled()) return;
    const auto& materials = renderer->materials();
    // The index is a settable field and may not fit the renderer's list; the slot itself may also
    // be empty.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) ||
        !materials[static_cast<std::size_t>(materialIndex)])
        return;
    materials[static_cast<std::size_t>(materialIndex)]->SetTextureOffset(textureName, uvOffset);
}

} // namespace QX
