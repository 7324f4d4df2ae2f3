#pragma once
// The one behaviour of the first scene: it brings up the application manager and then
// removes itself. Known to the class registry as "AppLoader", so a scene template can hold it.
#include "engine/core/Component.h"

namespace QX {

class AppLoader : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void Start() override;
};

} // namespace QX
