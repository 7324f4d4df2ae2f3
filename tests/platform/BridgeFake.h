#pragma once
// A phone bridge for tests: its switches are plain fields and it records what it was asked to
// open. Installed for the life of the fixture.
#include <memory>
#include <string>
#include <vector>

#include "platform/PhoneBridgeQv.h"

namespace testing_support {

class RecordingBridge : public PhoneBridgeQv {
public:
    struct Shared {
        bool editorOrTest = false;
        std::string package = "com.example.game";
        GameStateQv state = GameStateQv::MENU;
        std::string privacyUrl = "https://privacy.example/policy";
        std::vector<std::string> storePages;
        std::vector<std::string> urls;
    };

    explicit RecordingBridge(std::shared_ptr<Shared> shared) : m_Shared(std::move(shared)) {}
    bool IsEditorOrTestMode() const override { return m_Shared->editorOrTest; }
    std::string PackageName() const override { return m_Shared->package; }
    GameStateQv GameState() const override { return m_Shared->state; }
    std::string PrivacyPolicyUrl() const override { return m_Shared->privacyUrl; }
    void OpenDownload(const std::string& package) override { m_Shared->storePages.push_back(package); }
    void OpenURL(const std::string& url) override { m_Shared->urls.push_back(url); }

    // Installs a bridge over fresh switches and hands them back.
    static std::shared_ptr<Shared> InstallNew() {
        auto shared = std::make_shared<Shared>();
        PhoneBridgeQv::Install(std::make_unique<RecordingBridge>(shared));
        return shared;
    }

private:
    std::shared_ptr<Shared> m_Shared;
};

} // namespace testing_support
