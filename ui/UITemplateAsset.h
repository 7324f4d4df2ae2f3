#pragma once
// A loaded asset as a UI template: a parsed template, or the JSON text of one.
#include <any>
#include <memory>
#include <string>

#include "engine/assets/Template.h"

namespace QX {

// None when the asset is neither (the caller reports it).
std::shared_ptr<const engine::Template> TemplateFromAsset(const std::any& asset, const std::string& source);

} // namespace QX
