#pragma once
// Small demonstration components: a button holder with no behaviour, a push on start, and a
// mover that stops for good at its first contact.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"

class test : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> m_aa;
};

// Pushes its object's body with (-100, 0, 0) at the world origin when it starts.
class testforce : public engine::MonoBehaviour {
protected:
    void Start() override;
};

// Moves along its own forward axis by speed x 0.02 each frame (a fixed step, whatever the
// frame time) until it first touches a collider.
class ObjectMove : public engine::MonoBehaviour, public engine::ICollisionListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    float speed = 0;

protected:
    void Update() override;
};
