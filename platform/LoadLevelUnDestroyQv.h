#pragma once
// Keeps the first object that carries it across scene loads; later copies remove their own
// object, so one lives on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LoadLevelUnDestroyQv : public engine::MonoBehaviour {
public:
    static inline engine::Ref<engine::GameObject> Instance;

protected:
    void Awake() override;
};
