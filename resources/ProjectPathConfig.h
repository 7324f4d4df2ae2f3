#pragma once
// The project's relative paths, a settings asset (JSON, a built-in resource) with a default
// for every field.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QX {

class ProjectPathConfig {
public:
    static constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr std::string_view DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";

    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";
    std::string m_ProjectToolsFolder = "/../../../Tools/";
    // The editor's table-export scripts; nothing at run time reads them.
    std::string m_ExportCodeBat = "config/export_code.bat";
    std::string m_ExportCodeShell = "config/export_code.sh";
    std::string m_ExportDataBat = "config/export_data.bat";
    std::string m_ExportDataShell = "config/export_data.sh";
    std::string m_ExportLargeDataBat = "config/export_large_data.bat";
    std::string m_ExportLargeDataShell = "config/export_large_data.sh";

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_AppConfigPath", self.m_AppConfigPath);
        field("m_UIRootPath", self.m_UIRootPath);
        field("m_ABRelativePath", self.m_ABRelativePath);
        field("m_ExportABConfigFile", self.m_ExportABConfigFile);
        field("m_TableFolder", self.m_TableFolder);
        field("m_ProjectToolsFolder", self.m_ProjectToolsFolder);
        field("m_ExportCodeBat", self.m_ExportCodeBat);
        field("m_ExportCodeShell", self.m_ExportCodeShell);
        field("m_ExportDataBat", self.m_ExportDataBat);
        field("m_ExportDataShell", self.m_ExportDataShell);
        field("m_ExportLargeDataBat", self.m_ExportLargeDataBat);
        field("m_ExportLargeDataShell", self.m_ExportLargeDataShell);
    }

    // The loaded settings, loaded on first use and after Reset. When neither asset can be
    // read, the defaults serve (after the warning and error lines, written once), so callers
    // never get none. A holder keeps its copy alive across a Reset.
    static std::shared_ptr<const ProjectPathConfig> S();
    static std::shared_ptr<const ProjectPathConfig> LoadInstance();
    static void Reset();

    const std::string& appConfigPath() const { return m_AppConfigPath; }
    const std::string& uiRootPath() const { return m_UIRootPath; }
    const std::string& tableFolder() const { return m_TableFolder; }
    const std::string& abRelativePath() const { return m_ABRelativePath; }
    const std::string& abConfigfileName() const { return m_ExportABConfigFile; }
    std::string exportRootFolder() const { return "StreamingAssets/" + m_ABRelativePath; }
    std::string absExportRootFolder() const;
    std::string projectToolsFolder() const;

    static std::string ResourcesPath2Path(std::string_view path);
    static std::string AssetBundleName2Url(std::string_view name);
    static std::string AssetBundleName2ExterUrl(std::string_view name);
    static std::string AssetBundleUrl2Name(std::string_view url);
};

} // namespace QX
