/*
 * Finds files under one root folder by short name and loads them as text, JSON or templates.
 * Locate picks the file, LoadText reads it, and LoadJson or LoadTemplate parses the text. A
 * missing file or invalid JSON is logged and comes back as an empty result, which callers must
 * test. Parsed templates are shared through the running engine's cache, while scene files are read
 * and parsed anew on each build.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The folder is one per process, set before the engine exists; parsed templates belong to
// the engine that loaded them.
std::filesystem::path& Root() {
    static std::filesystem::path root = "Resources";
    return root;
}

class TemplateCache : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Assets;
    // The running engine's; null without one, when templates are parsed on every load.
    static TemplateCache* Find() {
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->findSubsystem<TemplateCache>() : nullptr;
    }
    std::map<std::string, std::shared_ptr<const Template>> templates;
};

const SubsystemRegistration registration(SubsystemSlot::Assets, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<TemplateCache>();
});

std::string Relative(const std::string& name) {
    constexpr std::string_view prefix = "Resources/";
    // "Resources/UI/Menu" and "UI/Menu" give the same file and the same cache key.
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
    // Cache keys are relative to the root, so templates from the old folder would otherwise answer
    // for names in the new one.
    ClearCache();
}

const std::filesystem::path& Resources::root() { return Root(); }

std::optional<std::filesystem::path> Resources::Locate(const std::string& name) {
    std::string relative = Relative(name);
    // A leading slash is refused because the path's / operator would drop Root() before an
    // absolute name. Two dots are refused anywhere, even inside a name such as "a..b".
    if (relative.empty() || relative.find("..") != std::string::npos || relative.front() == '/') return std::nullopt;
    // The name as given wins, then .json, then .txt, so "items" finds items.json before items.txt.
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path path = Root() / (relative + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    std::optional<std::filesystem::path> path = Locate(name);
    if (!path) {
        EngineLog::Error("Resource " + name + " not found under " + Root().string());
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is no error and gives an empty string. A file that did not open has failbit
    // set without eofbit, and ends here.
    if (!in.good() && !in.eof()) {
        EngineLog::Error("Resource " + path->string() + " cannot be read");
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
    std::optional<std::string> text = LoadText(name);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad input comes back as a discarded value.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        EngineLog::Error("Resource " + Locate(name)->string() + ": not valid JSON");
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& name) {
    TemplateCache* cache = TemplateCache::Find();
    std::string key = Relative(name);
    if (cache)
        if (auto it = cache->templates.find(key); it != cache->templates.end()) return it->second;
    std::optional<std::string> text = LoadText(name);
    if (!text) return nullptr;
    std::shared_ptr<const Template> parsed = Template::Parse(*text, Locate(name)->string());
    // A failed parse is not kept, so the next call reads the file again.
    if (parsed && cache) cache->templates[key] = parsed;
    return parsed;
}

GameObject* Resources::Instantiate(const std::string& name, Transform* parent) {
    std::shared_ptr<const Template> found = LoadTemplate(name);
    return found ? found->Instantiate(parent) : nullptr;
}

void Resources::ClearCache() {
    if (TemplateCache* cache = TemplateCache::Find()) cache->templates.clear();
}

void UseSceneTemplates() {
    SceneManager::SetSceneBuilder([](const std::string& scene) {
        std::string name = "Scenes/" + scene;
        std::optional<nlohmann::json> file = Resources::LoadJson(name);
        if (!file) return false;
        // The contains test must come before the index, which on a mutable object would add a null
        // "objects".
        if (!file->is_object() || !file->contains("objects") || !(*file)["objects"].is_array()) {
            EngineLog::Error("Scene " + Resources::Locate(name)->string() + ": needs an \"objects\" array");
            return false;
        }
        bool complete = true;
        for (const nlohmann::json& node : (*file)["objects"]) {
            std::shared_ptr<const Template> object = Template::Parse(node.dump(), Resources::Locate(name)->string());
            // One bad object does not stop the loop: the others are still built, and the builder
            // returns false at the end.
            if (object) object->Instantiate(nullptr, true);
            else complete = false;
        }
        return complete;
    });
}

} // namespace engine
