/*
 * Registers the pooled object's component as an engine type under MonoBehaviour.
 */
#include "resources/PoolObjectComponent.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::PoolObjectComponent, engine::MonoBehaviour) {}
