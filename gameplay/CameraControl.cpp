#include "gameplay/CameraControl.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::CameraControl, QX::ISimulateControl) {}
