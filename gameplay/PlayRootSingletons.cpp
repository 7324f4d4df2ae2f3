// The play-scene singletons are placed by the play root template, so the class registry
// must know them by name.
#include "engine/types/TypeRegistry.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/EffectControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"

ENGINE_CLASS(QX::EffectControl, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::RoadManager, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::KnifeManager, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::LevelManager, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::FruitManager, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::BackGroundManager, engine::MonoBehaviour) {}
