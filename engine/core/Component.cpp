/*
 * Answers a component's questions about its object by asking that object, and turns a behaviour's
 * switch into engine activation.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    transform().NoteStructureChange();
    // On an inactive or dying object just the flag changes, as the switch makes no difference to
    // whether the behaviour is active there.
    if (isDying() || !gameObject().activeInHierarchy()) return;
    if (enabled) Engine::Current().Activate(*this);
    else Engine::Current().Deactivate(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !isDying() && gameObject().activeInHierarchy(); }

} // namespace engine
