#pragma once
// Opens scenes from scene documents: {"objects": [ ...template nodes... ]}, each object a root
// of the scene keeping its own name. Built-in scenes are the documents "Resources/Scenes/<name>";
// bundle scenes are text assets of a loaded bundle. Replacing the open scene goes through the
// engine's scene load, whose builder this installs: it builds the document being opened, and
// any other name from the built-in documents.
#include <string>

#include <nlohmann/json.hpp>

namespace QX {

class AssetBundle;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneOpener {
public:
    // Each answers an empty text on success, else why the scene did not open.
    static std::string OpenBuiltIn(const std::string& sceneName, LoadSceneMode mode);
    static std::string OpenFromBundle(const AssetBundle& bundle, const std::string& sceneName, LoadSceneMode mode);

private:
    static std::string Open(const std::string& sceneName, const nlohmann::json& document, const std::string& source,
                            LoadSceneMode mode);
    // Instantiates every object of the document; empty text when all of them were made.
    static std::string Build(const nlohmann::json& document, const std::string& source);
};

} // namespace QX
