// The play-scene singletons are placed by the play root template, so the class registry
// must know them by name.
#include "engine/types/TypeRegistry.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/KnifeManager.h"

ENGINE_CLASS(QX::KnifeManager, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::BackGroundManager, engine::MonoBehaviour) {}
