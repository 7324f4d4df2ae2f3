#pragma once
// The asset pipeline's packing step, run at build time by tools/bundle_packer: every folder
// Bundles/<bundle>/ becomes a zip bundle (a "bundle.json" manifest and the payload files), the
// bundle index is written in the index file format, and the application package (a zip named
// *.apk) gets "assets/config/*.txt", the index files and the bundles. The streaming folder
// receives "Assets/<bundle>".
#include <filesystem>
#include <string>
#include <vector>

namespace QX {

class BundlePacker {
public:
    struct Options {
        std::filesystem::path bundlesFolder;   // Bundles/: one folder per bundle
        std::filesystem::path configFolder;    // config/: the tables (may be missing)
        std::filesystem::path requiredNames;   // one name per line, "#" starts a comment (may be missing)
        std::filesystem::path packagePath;     // the application package to write
        std::filesystem::path streamingFolder; // receives Assets/<bundle>
    };

    // Entry of the package under which the index files sit (one per package key).
    static constexpr std::string_view kIndexFolder = "assets/index/";

    // Throws std::runtime_error naming the problem: a bundle name that would leave its folder,
    // two assets of one name in a bundle, a required name no bundle holds, a file error.
    static void Pack(const Options& options);

    // The names of a required-names file, comments and blank lines left out.
    static std::vector<std::string> ReadRequiredNames(const std::filesystem::path& path);
};

} // namespace QX
