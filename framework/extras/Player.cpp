/*
 * Each frame first walks the player from the input axes, then moves the camera rig. Both steps
 * share the pivot: its yaw, turned by the mouse, sets the directions for walking, and the camera
 * hangs under it at a fixed distance. The accessors create or find what they return on first use.
 */
#include "framework/extras/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(Player, engine::MonoBehaviour) {
    c.Field("speed", &Player::speed);
    c.Field("gravity", &Player::gravity);
    c.Field("cameraDistance", &Player::cameraDistance);
}

using engine::Vector3;

namespace {

void LookAt(engine::Transform& trans, Vector3 target) {
    const Vector3 direction = target - trans.position();
    // A direction of almost no length gives no usable rotation, so the present one stays.
    if (direction.SqrMagnitude() < engine::kEpsilon * engine::kEpsilon) return;
    trans.set_rotation(engine::Quaternion::LookRotation(direction));
}

} // namespace

engine::CharacterController* Player::characterController() {
    if (!_characterController) _characterController = gameObject().AddComponent<engine::CharacterController>();
    return _characterController.get();
}

engine::Rigidbody* Player::myrigidbody() {
    if (!_myrigidbody) _myrigidbody = gameObject().AddComponent<engine::Rigidbody>();
    return _myrigidbody.get();
}

engine::Camera* Player::myCamera() {
    if (!_myCamera) _myCamera = engine::Camera::main();
    return _myCamera.get();
}

engine::Transform* Player::cameraParent() {
    if (!_cameraParent) {
        engine::GameObject* pivot = engine::GameObject::Create("MyCamera");
        pivot->transform().set_position(Vector3::zero());
        if (engine::Camera* camera = myCamera()) camera->transform().SetParent(&pivot->transform(), true);
        _cameraParent = &pivot->transform();
    }
    return _cameraParent.get();
}

// The accessor adds the body here if it is not there yet.
void Player::Start() { myrigidbody()->set_isKinematic(false); }

void Player::Update() {
    Move();
    MoveCamera();
}

void Player::Move() {
    engine::Transform& pivot = *cameraParent();
    const float h = engine::Input::GetAxis("Horizontal");
    const float v = engine::Input::GetAxis("Vertical");
    const float dt = engine::Time::deltaTime();
    // The camera sits on the pivot's positive z side and looks back, so its forward and right are
    // the pivot's negated. Full forward input at speed 5 and a 0.02 s frame gives a step of 0.1.
    const Vector3 m = (pivot.right() * -h + pivot.forward() * -v) * (dt * speed);
    if (m.SqrMagnitude() > 0) LookAt(transform(), transform().position() + m);
    // Gravity joins after the turn, so falling never tilts the player. It is a constant fall
    // speed: 10 gives 0.2 per 0.02 s frame.
    characterController()->Move(Vector3(m.x, m.y - gravity * dt, m.z));
}

void Player::MoveCamera() {
    engine::Transform& pivot = *cameraParent();
    engine::Camera* camera = myCamera();
    // Without a main camera the pivot stays put, yet Move can still use its axes.
    if (!camera) return;
    engine::Transform& eye = camera->transform();
    const float half = cameraDistance / 2;
    if (engine::Input::GetMouseButton(1)) {
        pivot.set_eulerAngles(pivot.eulerAngles() + Vector3(0, 2 * engine::Input::GetAxis("Mouse X"), 0));
        Vector3 local = eye.localPosition();
        local.y -= engine::Input::GetAxis("Mouse Y") / 2;
        eye.set_localPosition(local);
        // Height is held within half the distance either way: at distance 10, 5.3 becomes 5.
        if (local.y > half) eye.set_localPosition(Vector3(0, half, cameraDistance));
        else if (local.y < -half) eye.set_localPosition(Vector3(0, -half, cameraDistance));
    }
    pivot.set_position(Vector3::Lerp(pivot.position(), transform().position(), 1.f / 20));
    LookAt(eye, transform().position());
    // Keeps the height but restores the sideways and depth offsets, whatever they were before.
    eye.set_localPosition(Vector3(0, eye.localPosition().y, cameraDistance));
}
