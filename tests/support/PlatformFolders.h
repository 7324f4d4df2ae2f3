#pragma once
// Points the platform's folders (persistent data, streaming assets, package) at a test's own
// and makes the file layer forget the folders it computed before.
#include <string>

#include "engine/platform/Paths.h"
#include "resources/FilePath.h"

namespace testing_support {

inline void UsePlatformFolders(const std::string& data, const std::string& streaming, const std::string& package) {
    engine::PathSettings paths;
    paths.applicationId = "choproad";
    paths.dataDir = data;
    paths.streamingAssetsPath = streaming;
    paths.packagePath = package;
    engine::Paths::Configure(paths);
    QX::FilePath::Reset();
}

} // namespace testing_support
