#pragma once
// Object templates of the play scene, loaded by name through a resource loader.
#include <any>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "resources/ResLoader.h"

namespace QX {

// The object template a loaded asset holds; none when it is not one (logged by the parser).
std::shared_ptr<const engine::Template> TemplateOf(const std::any& asset, const std::string& name);
// Loads the name through the loader, which keeps it loaded; none when it is no template.
std::shared_ptr<const engine::Template> LoadTemplate(ResLoader& loader, const std::string& name);

// A scene-object pool named after its template, with the idle copies it keeps at most and
// the copies it makes in advance.
struct TemplatePool {
    const char* name;
    int maxIdle;
    int initCount;
};
// Loads the template through the loader and makes its pool.
void AddTemplatePool(ResLoader& loader, const std::string& name, int maxIdle, int initCount);

} // namespace QX
