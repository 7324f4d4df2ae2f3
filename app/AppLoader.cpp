/*
 * Awake obtains the application manager and logs its runtime class name; Start then destroys the
 * whole game object, along with whatever else sits on it.
 */
#include "app/AppLoader.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "app/ApplicationMgr.h"
#include "framework/ClassName.h"
#include "framework/Log.h"

ENGINE_CLASS(QX::AppLoader, engine::MonoBehaviour) {}

namespace QX {

void AppLoader::Awake() {
    ApplicationMgr* manager = ApplicationMgr::S();
    if (manager) Log::i("Init[{0}]", ClassName(typeid(*manager)));
}

void AppLoader::Start() { engine::Object::Destroy(&gameObject()); }

} // namespace QX
