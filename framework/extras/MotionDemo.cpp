/*
 * Registers the components with the engine, exposing the button and the speed as fields, and
 * implements the push and the movement.
 */
#include "framework/extras/MotionDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(test, engine::MonoBehaviour) { c.Field("m_aa", &test::m_aa); }
ENGINE_CLASS(testforce, engine::MonoBehaviour) {}
ENGINE_CLASS(ObjectMove, engine::MonoBehaviour) { c.Field("speed", &ObjectMove::speed); }

void testforce::Start() {
    engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
    // The body is optional: without one the component warns and does nothing.
    if (!body) {
        engine::EngineLog::Warning("testforce: '" + gameObject().name() + "' has no rigid body to push");
        return;
    }
    body->AddForceAtPosition(engine::Vector3(-100, 0, 0), engine::Vector3(0, 0, 0));
}

void ObjectMove::Update() {
    engine::Transform& own = transform();
    // At speed 5 each frame adds 0.1 along the forward axis.
    own.set_position(own.position() + own.forward() * (speed * 0.02f));
}

// Update keeps running, but now adds a zero step.
void ObjectMove::OnCollisionEnter(const engine::Collision&) { speed = 0; }
