// The layout of every shipped screen and pop-up, alone and stacked as the game opens them,
// in the shipped language, and the assets every template names.
#include "tests/screens/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/SpritesData.h"

namespace QX {
namespace {

const std::filesystem::path kSourceRoot = std::filesystem::path(CHOPROAD_TEST_DATA_DIR) / ".." / "..";

struct Opening {
    UIID id;
    ObjectArray args;
};

// Screens bottom to top above the home screen (which is open under all of them).
struct Stack {
    const char* name;
    std::vector<Opening> screens;
};

std::ostream& operator<<(std::ostream& out, const Stack& s) { return out << s.name; }

const ObjectArray kGoldClaim = {std::string("Coin_GetPanel"), 20};

const Stack kStacks[] = {
    {"Home", {}},
    {"WeaponShop", {{UIID::WeaponPanel, {}}}},
    {"WeaponShopGoldTip", {{UIID::WeaponPanel, {}}, {UIID::GoldTipPanel, {}}}},
    {"ItemShop", {{UIID::FruitPanel, {}}}},
    {"ItemShopGoldTip", {{UIID::FruitPanel, {}}, {UIID::GoldTipPanel, {}}}},
    {"ItemShopNoNetwork", {{UIID::FruitPanel, {}}, {UIID::NoNETPanel, {}}}},
    {"Tasks", {{UIID::TaskPanel, {}}}},
    {"TasksClaim", {{UIID::TaskPanel, {}}, {UIID::GetPanel, kGoldClaim}}},
    {"Lottery", {{UIID::DrawPanel, {}}}},
    {"LotteryClaim", {{UIID::DrawPanel, {}}, {UIID::GetPanel, kGoldClaim}}},
    {"SignIn", {{UIID::SigninPanel, {}}}},
    {"SignInClaim", {{UIID::SigninPanel, {}}, {UIID::GetPanel, kGoldClaim}}},
    {"Settings", {{UIID::SettingPanel, {}}}},
    {"PlayTime", {{UIID::TimePanel, {}}}},
    {"PlayTimeClaim", {{UIID::TimePanel, {}}, {UIID::GetPanel, kGoldClaim}}},
    {"Offer", {{UIID::PopPanel, {}}}},
    {"Mode", {{UIID::ModePanel, {}}}},
    {"ModeTip", {{UIID::ModeTipPanel, {}}}},
    {"LevelTip", {{UIID::RewardTipsPanel, {}}}},
    {"NoNetwork", {{UIID::NoNETPanel, {}}}},
    {"GoldTip", {{UIID::GoldTipPanel, {}}}},
    {"GoldClaim", {{UIID::GetPanel, kGoldClaim}}},
    {"Success", {{UIID::SuccessPanel, {}}}},
    {"SuccessClaim", {{UIID::SuccessPanel, {}}, {UIID::GetPanel, kGoldClaim}}},
    {"Revive", {{UIID::RelifePanel, {}}}},
    {"Failure", {{UIID::FalsePanel, {}}}},
};

class LayoutCheckTest : public test::ScreenTest, public ::testing::WithParamInterface<Stack> {
protected:
    // Today's reward taken, so the Daily button rests: its wobble turns the whole button.
    void SetUp() override {
        BootToHome();
        Player().SetIsGetSigninReward(true);
        UIMgr::S()->ClosePanelAsUIID(UIID::HomePanel);
        m_App.RunFrames(2);
        UIMgr::S()->OpenPanel(UIID::HomePanel);
        m_App.RunFor(0.5);
    }

    static test::OpenScreen Screen(UIID id) {
        AbstractPanel* panel = Find(id);
        if (!panel) return {};
        std::string name = panel->gameObject().name();
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        return {&panel->transform(), kSourceRoot / "Resources" / "UI" / "Panels" / "GamePanel" / (name + ".json")};
    }
};

TEST_P(LayoutCheckTest, EveryTextFitsAndIsSeenAndEveryControlCanBeTapped) {
    std::vector<test::OpenScreen> stack = {Screen(UIID::HomePanel)};
    for (const Opening& open : GetParam().screens) {
        UIMgr::S()->OpenPanel(open.id, open.args);
        m_App.RunFor(0.6);
        stack.push_back(Screen(open.id));
        ASSERT_NE(stack.back().root, nullptr) << static_cast<int>(open.id) << " opens";
    }
    const engine::CameraView view = UIMgr::Existing()->uiRoot()->uiCamera()->View();
    for (const test::LayoutFault& fault : test::LayoutCheck(view).Check(stack)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest, ::testing::ValuesIn(kStacks),
                         [](const auto& info) { return std::string(info.param.name); });

// Every asset a template names by a field, found as the game finds it.
void CheckNamedAssets(const nlohmann::json& node, const std::string& where) {
    if (node.is_array())
        for (const nlohmann::json& item : node) CheckNamedAssets(item, where);
    if (!node.is_object()) return;
    const std::string at = node.contains("name") && node["name"].is_string() ? where + "/" + node["name"].get<std::string>() : where;
    for (const auto& [key, value] : node.items()) {
        if (key == "sprite" && value.is_string())
            EXPECT_NE(engine::AssetLinks<engine::Sprite>::Resolve(value), nullptr) << at << ": no sprite " << value;
        else if (key == "texture" && value.is_string())
            EXPECT_NE(engine::AssetLinks<engine::Texture>::Resolve(value), nullptr) << at << ": no texture " << value;
        else if (key == "m_SpritesData" && value.is_array())
            for (const nlohmann::json& collection : value)
                EXPECT_NE(SpritesData::Load(collection.get<std::string>()), nullptr) << at << ": no sprites " << collection;
        else
            CheckNamedAssets(value, at);
    }
}

class TemplateAssetsTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }
};

TEST_F(TemplateAssetsTest, EverySpriteAndTextureATemplateNamesIsInThePackage) {
    int templates = 0;
    for (const auto& folder : {kSourceRoot / "Resources" / "UI", kSourceRoot / "Bundles" / "ui"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << entry.path();
            CheckNamedAssets(root, entry.path().stem().string());
            ++templates;
        }
    EXPECT_GT(templates, 20) << "the templates were found";
}

} // namespace
} // namespace QX
