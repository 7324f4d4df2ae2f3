#pragma once
// A third-person player: the "Horizontal" and "Vertical" axes walk it through a character
// controller, relative to an orbiting camera. Holding the secondary mouse button turns the
// camera around the player ("Mouse X") and raises or lowers it ("Mouse Y"); the camera's
// pivot follows the player a twentieth of the way each frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

class Player : public engine::MonoBehaviour {
public:
    // Each is made on first use: the controller and the body are added to this object, the
    // camera is the main one, and its pivot a new object "MyCamera" at the origin that the
    // camera is put under.
    engine::CharacterController* characterController();
    engine::Rigidbody* myrigidbody();
    engine::Camera* myCamera();
    engine::Transform* cameraParent();

    float speed = 5;
    float gravity = 10;
    float cameraDistance = 10;

protected:
    void Start() override;
    void Update() override;

private:
    void Move();
    void MoveCamera();

    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::Rigidbody> _myrigidbody;
    engine::Ref<engine::Camera> _myCamera;
    engine::Ref<engine::Transform> _cameraParent;
};
