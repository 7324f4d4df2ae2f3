/*
 * Turns scene documents into objects, from built-in JSON or from text assets of a bundle. Additive
 * opens build straight away; single opens park the document in Pending and let the engine's scene
 * load call back into the installed builder. The builder leaves its result in LastBuildError,
 * which Open returns. Both are unlocked statics shared by all opens, so opens must not run at the
 * same time.
 */
#include "resources/SceneOpener.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "resources/AssetBundle.h"
#include "resources/LoadedAsset.h"

namespace QX {

namespace {

// Holds its own copy of the document, because the builder that reads it is a lambda without
// captures.
struct PendingScene {
    std::string name;
    nlohmann::json document;
    std::string source;
};

// The document the engine's scene load is building, and how that went.
std::optional<PendingScene>& Pending() {
    static std::optional<PendingScene> pending;
    return pending;
}
std::string& LastBuildError() {
    static std::string error;
    return error;
}

// Sets the error text only when it returns none: one text for a missing document, another for one
// that cannot be parsed.
std::optional<nlohmann::json> BuiltInDocument(const std::string& sceneName, std::string& error) {
    const std::string name = "Scenes/" + sceneName;
    if (!engine::Resources::Locate(name)) {
        error = "no built-in scene " + sceneName;
        return std::nullopt;
    }
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(name);
    if (!document) error = "built-in scene " + sceneName + " is not valid JSON";
    return document;
}

} // namespace

// An invalid object does not stop the build. If the second of three is bad, the first and third
// are still made and the error is returned; with several bad ones the text of the last remains.
std::string SceneOpener::Build(const nlohmann::json& document, const std::string& source) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        return "scene " + source + " needs an \"objects\" array";
    std::string error;
    for (const nlohmann::json& node : document["objects"]) {
        std::shared_ptr<const engine::Template> object = engine::Template::Parse(node.dump(), source);
        if (object) object->Instantiate(nullptr, true);
        else error = "scene " + source + " holds an object that is not a valid template";
    }
    return error;
}

std::string SceneOpener::Open(const std::string& sceneName, const nlohmann::json& document, const std::string& source,
                              LoadSceneMode mode) {
    // Goes past the engine's scene load, so what is already open is not replaced.
    if (mode == LoadSceneMode::Additive) return Build(document, source);
    Pending() = PendingScene{sceneName, document, source};
    LastBuildError().clear();
    // The builder stays installed after this call and also serves later scene loads by name.
    engine::SceneManager::SetSceneBuilder([](const std::string& name) {
        // Taken out and cleared before building, so a parked document is used at most once. A
        // later load of the same name reads the built-in document instead.
        std::optional<PendingScene> pending = std::move(Pending());
        Pending().reset();
        std::string& error = LastBuildError();
        if (pending && pending->name == name) {
            error = Build(pending->document, pending->source);
        } else if (std::optional<nlohmann::json> builtIn = BuiltInDocument(name, error)) {
            error = Build(*builtIn, "Resources/Scenes/" + name);
        }
        return error.empty();
    });
    engine::SceneManager::LoadScene(sceneName);
    // Read right after LoadScene, so it reports what the builder wrote during that call.
    return LastBuildError();
}

std::string SceneOpener::OpenBuiltIn(const std::string& sceneName, LoadSceneMode mode) {
    std::string error;
    std::optional<nlohmann::json> document = BuiltInDocument(sceneName, error);
    if (!document) return error;
    return Open(sceneName, *document, "Resources/Scenes/" + sceneName, mode);
}

std::string SceneOpener::OpenFromBundle(const AssetBundle& bundle, const std::string& sceneName, LoadSceneMode mode) {
    std::any asset = bundle.LoadAsset(sceneName);
    // The pointer form of any_cast gives null for another asset type instead of throwing; the
    // pointer inside may be null as well, hence the two tests.
    const auto* text = std::any_cast<std::shared_ptr<TextAsset>>(&asset);
    if (!text || !*text) return "no scene " + sceneName + " in bundle " + bundle.path();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    nlohmann::json document = nlohmann::json::parse((*text)->text, nullptr, false);
    if (document.is_discarded()) return "scene " + sceneName + " in bundle " + bundle.path() + " is not valid JSON";
    return Open(sceneName, document, bundle.path() + ":" + sceneName, mode);
}

} // namespace QX
