// bundle_packer: packs Bundles/<bundle>/ folders into zip bundles, writes the bundle index and
// builds the application package and the streaming-assets folder. Run by the build.
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "resources/BundlePacker.h"

int main(int argc, char** argv) {
    QX::BundlePacker::Options options;
    std::filesystem::path resources;
    CLI::App app("Packs the asset bundles and the application package");
    app.add_option("--resources", resources, "the built-in resources folder (for the project's path settings)")
        ->required();
    app.add_option("--bundles", options.bundlesFolder, "folder with one sub-folder per bundle")->required();
    app.add_option("--config", options.configFolder, "folder of the configuration tables (*.txt)");
    app.add_option("--required", options.requiredNames, "file of names every build must resolve through the index");
    app.add_option("--package", options.packagePath, "application package to write (*.apk)")->required();
    app.add_option("--streaming", options.streamingFolder, "streaming-assets folder to fill")->required();
    CLI11_PARSE(app, argc, argv);

    // The project's path settings, as the game reads them.
    engine::Resources::SetRoot(resources);
    engine::EngineLog::SetEcho(false);
    try {
        QX::BundlePacker::Pack(options);
    } catch (const std::exception& error) {
        std::cerr << "bundle_packer: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
