#pragma once
// Built-in resources: files under one root folder, loaded by "Resources/..." names (the
// prefix may be left out). "Resources/UI/Panel" finds <root>/UI/Panel.json. The root is the
// process's; templates are parsed once and kept by the running engine (without one, parsed
// on every load).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The file a name stands for (the name itself, then with ".json", then ".txt").
    static std::optional<std::filesystem::path> Locate(const std::string& name);
    // Null / empty with an error line naming the file when missing or unreadable.
    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<nlohmann::json> LoadJson(const std::string& name);
    static std::shared_ptr<const Template> LoadTemplate(const std::string& name);
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // Forgets the running engine's parsed templates (after the files changed).
    static void ClearCache();
};

// Scenes come from templates "Resources/Scenes/<name>": {"objects": [ ...nodes... ]}, each
// object a root of the scene, keeping its own name. Makes SceneManager use them.
void UseSceneTemplates();

} // namespace engine
