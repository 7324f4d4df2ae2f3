/*
 * Turns a loaded asset, held as std::any, into a template: a ready template is passed on, text is
 * parsed, and anything else gives null.
 */
#include "ui/UITemplateAsset.h"

#include "resources/LoadedAsset.h"

namespace QX {

std::shared_ptr<const engine::Template> TemplateFromAsset(const std::any& asset, const std::string& source) {
    // any_cast matches the exact type, so const and non-const pointers are tried separately.
    if (const auto* parsed = std::any_cast<std::shared_ptr<const engine::Template>>(&asset)) return *parsed;
    if (const auto* parsed = std::any_cast<std::shared_ptr<engine::Template>>(&asset)) return *parsed;
    if (const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset)) {
        if (*text) return engine::Template::Parse((*text)->text, source);
    }
    return nullptr;
}

} // namespace QX
