// The layout of every shipped screen and pop-up, alone and stacked as the game opens them,
// in the shipped language, and the assets every template names.
#include "tests/screens/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SpritesData.h"

namespace QX {
namespace {

// Templates are read from the source tree, two folders above the test data, while the screens
// themselves come from the running app.
const std::filesystem::path kSourceRoot = std::filesystem::path(CHOPROAD_TEST_DATA_DIR) / ".." / "..";

// A row can name a game screen or a framework panel: both enums are reduced to the plain int that
// OpenPanel and FindPanel are given here.
struct Opening {
    int id;
    ObjectArray args;
    Opening(UIID screen, ObjectArray arguments) : id(static_cast<int>(screen)), args(std::move(arguments)) {}
    Opening(EngineUI panel, ObjectArray arguments) : id(static_cast<int>(panel)), args(std::move(arguments)) {}
};

// Screens bottom to top above the home screen (which is open under all of them).
struct Stack {
    // Also the ending of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, or GoogleTest rejects the suite.
    const char* name;
    std::vector<Opening> screens;
};

std::ostream& operator<<(std::ostream& out, const Stack& s) { return out << s.name; }

// Must stay defined above kStacks: objects in one source file are initialised in order, and the
// rows copy this list while the table is being built.
const ObjectArray kGoldClaim = {std::string("Coin_GetPanel"), 20};

// Home has no entries because the test puts the home screen into each stack itself. Controls are
// checked on the top screen only, so a shop needs a row of its own besides the one with a tip over
// it: "WeaponShop" checks the shop's buttons, "WeaponShopGoldTip" the tip's buttons and the texts
// of all three screens.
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
    {"Rate", {{EngineUI::RatePanel, {}}}},
};

class LayoutCheckTest : public test::ScreenTest, public ::testing::WithParamInterface<Stack> {
protected:
    // Today's reward taken, so the Daily button rests: its wobble turns the whole button.
    void SetUp() override {
        BootToHome();
        Player().SetIsGetSigninReward(true);
        // The boot has already opened the home screen, so it is closed and opened again with the
        // reward flag set; the two frames let the close finish before the new open.
        UIMgr::S()->ClosePanelAsUIID(UIID::HomePanel);
        m_App.RunFrames(2);
        UIMgr::S()->OpenPanel(UIID::HomePanel);
        m_App.RunFor(0.5);
    }

    // The game's screens are built-in resources; the framework's panels come from the "ui" bundle.
    static test::OpenScreen Screen(int id) {
        AbstractPanel* panel = UIMgr::Existing() ? UIMgr::Existing()->FindPanel(id) : nullptr;
        // A panel that is not open gives a null root, which the test asserts on for each screen it
        // opens.
        if (!panel) return {};
        std::string name = panel->gameObject().name();
        // An instantiated panel may carry a suffix its file does not: "GetPanel(Clone)" is cut to
        // "GetPanel", which leads to GetPanel.json.
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        const auto file = kSourceRoot / "Resources" / "UI" / "Panels" / "GamePanel" / (name + ".json");
        // The bundle path is returned without a look at the disk. The test asserts that the file
        // exists, because MarkedPaths reads a missing file as one without marks and would then
        // report overlaps that are meant.
        return {&panel->transform(),
                std::filesystem::exists(file) ? file : kSourceRoot / "Bundles" / "ui" / (name + ".json")};
    }
};

TEST_P(LayoutCheckTest, EveryTextFitsAndIsSeenAndEveryControlCanBeTapped) {
    std::vector<test::OpenScreen> stack = {Screen(static_cast<int>(UIID::HomePanel))};
    for (const Opening& open : GetParam().screens) {
        UIMgr::S()->OpenPanel(open.id, open.args);
        // Each screen gets 0.6 s before the next one opens, so positions are measured after that
        // time and not on the opening frame.
        m_App.RunFor(0.6);
        stack.push_back(Screen(open.id));
        // An assertion and not an expectation: Check follows the root pointer without testing it.
        ASSERT_NE(stack.back().root, nullptr) << open.id << " opens";
        ASSERT_TRUE(std::filesystem::exists(stack.back().templateFile)) << stack.back().templateFile;
    }
    // Taken after the last frame has run, since LayoutCheck keeps its own copy of the view and
    // projects every box through it. Each fault is a separate failure, so one run lists all of a
    // stack's faults.
    const engine::CameraView view = UIMgr::Existing()->uiRoot()->uiCamera()->View();
    for (const test::LayoutFault& fault : test::LayoutCheck(view).Check(stack)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest, ::testing::ValuesIn(kStacks),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The rules on small screens of their own, each with the fault it must find (or none).
class LayoutRulesTest : public test::ScreenTest {
protected:
    // The boot supplies the canvas and camera. The home screen stays open underneath but adds no
    // faults, as Check collects only the screens handed to it.
    void SetUp() override { BootToHome(); }

    // A screen made from its children's JSON over everything open, its template kept in the
    // data folder for the marks.
    test::OpenScreen Make(const std::string& name, const std::string& children) {
        // The pieces are pasted in unescaped, so name and children must already be valid inside
        // JSON. Anchors from 0 to 1 with no size delta stretch the root over its parent, which
        // puts a child's [0, 0] at the middle of the screen.
        const std::string text = R"({"name": ")" + name + R"(", "layer": 5,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas"}], "children": [)" +
                                 children + "]}";
        const std::filesystem::path file = m_App.dataDir() / (name + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // MarkedPaths opens it. Two screens alive together need different names, or the second
        // overwrites the first one's marks.
        std::ofstream(file) << text;
        auto made = engine::Template::Parse(text, name);
        // ASSERT cannot be used in a function that returns a value; a failed parse goes back as a
        // null root, and the tests stop on that.
        EXPECT_NE(made, nullptr) << text;
        engine::GameObject* root =
            made ? made->Instantiate(&UIMgr::Existing()->uiRoot()->rootCanvas()->transform(), true) : nullptr;
        m_App.RunFrames(2);
        return {root ? &root->transform() : nullptr, file};
    }
    std::vector<std::string> Rules(const std::vector<test::OpenScreen>& stack) {
        std::vector<std::string> rules;
        const engine::CameraView view = UIMgr::Existing()->uiRoot()->uiCamera()->View();
        // The detail with its measured sizes is dropped. The order is kept: text faults from the
        // lowest text up, then control faults. Callers compare the whole list, so an extra fault
        // fails as surely as a missing one.
        for (const test::LayoutFault& fault : test::LayoutCheck(view).Check(stack))
            rules.push_back(fault.element + ": " + fault.rule);
        return rules;
    }
    // A node at the centre with its size and components.
    static std::string Node(const std::string& name, const std::string& pos, const std::string& size,
                            const std::string& components, const std::string& extra = "") {
        // pos and size are JSON arrays written as text. extra lands right after the components
        // array, so it must start with its own comma.
        return R"({"name": ")" + name +
               R"(", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": )" + pos +
               R"(, "size": )" + size + R"(}, "components": [)" + components + "]" + extra + "}";
    }
    // With "Wrap" a long text breaks into more lines and can fail on their number; with "Overflow"
    // it stays on its line and can fail on its width.
    static std::string Words(const std::string& words, const std::string& overflow = "Wrap") {
        return R"({"type": "Text", "fields": {"text": ")" + words + R"(", "fontSize": 40, "horizontalOverflow": ")" +
               overflow + R"(", "alignment": "MiddleCenter", "raycastTarget": false}})";
    }
    // Alpha picks how Collect classes the plate: from 0.99 it is opaque and can hide things, above
    // 0.02 it is shown but hides nothing, and at 0.02 or less it matters only if it takes the
    // pointer.
    static std::string Plate(double alpha = 1, bool pointer = false) {
        return R"({"type": "Image", "fields": {"color": [0.3, 0.3, 0.3, )" + std::to_string(alpha) +
               R"(], "raycastTarget": )" + (pointer ? "true" : "false") + "}}";
    }
};

TEST_F(LayoutRulesTest, EachRuleFindsItsFaultAndAMarkedOverlapIsLeftOut) {
    struct Case {
        const char* name;
        std::string children;
        std::vector<std::string> rules;
    };
    const std::string title = Node("Title", "[0, 0]", "[400, 60]", Words("Not enough gold"));
    // Close spans 132 to 228 from the centre and Icon mirrors it, so each meets only one end of
    // the title's glyphs. Cover, 500 by 100, holds the whole title, which ends the check without a
    // fault. The mark on MarkedIcon stops it counting as opaque. Catcher's alpha of 0.01 makes it
    // invisible, yet it takes the pointer over the button's centre.
    const std::vector<Case> cases = {
        {"Fits", title, {}},
        {"Cut", Node("Title", "[0, 0]", "[200, 60]", Words("Not enough gold")), {"Title: text cut off"}},
        {"Wide",
         Node("Title", "[0, 0]", "[100, 60]", Words("Unbreakable", "Overflow")),
         {"Title: text wider than its rect"}},
        {"Covered",
         title + "," + Node("Close", "[180, 0]", "[96, 96]", Plate()),
         {"Title: text partly covered by an opaque element"}},
        {"Hidden", title + "," + Node("Cover", "[0, 0]", "[500, 100]", Plate()), {}},
        {"OverIcon",
         Node("Icon", "[-180, 0]", "[96, 96]", Plate()) + "," + title,
         {"Title: text partly over an opaque element"}},
        {"OnItsFace", Node("Face", "[0, 0]", "[460, 100]", Plate(), R"(, "children": [)" + title + "]"), {}},
        {"MarkedIcon", Node("Icon", "[-180, 0]", "[96, 96]", Plate(), R"(, "overlaps": true)") + "," + title, {}},
        {"TextOnText",
         title + "," + Node("Other", "[0, 10]", "[400, 60]", Words("Other words")),
         {"Title: text covered by a text drawn above it"}},
        {"ButtonUnderAPlate",
         Node("Button", "[0, 0]", "[200, 100]", Plate(1, true) + R"(, {"type": "Button"})") + "," +
             Node("Catcher", "[0, 0]", "[50, 50]", Plate(0.01, true)),
         {"Button: control covered at its centre"}},
    };
    for (const Case& c : cases) {
        const test::OpenScreen screen = Make(c.name, c.children);
        ASSERT_NE(screen.root, nullptr) << c.name;
        EXPECT_EQ(Rules({screen}), c.rules) << c.name;
        engine::GameObject::Destroy(&screen.root->gameObject());
        m_App.RunFrames(1);
    }
}

TEST_F(LayoutRulesTest, ACounterOverTheOneBelowNeedsAnOpaquePlate) {
    // Both screens use this same node, so the two numbers lie exactly on each other.
    const std::string counter = Node("Counter", "[200, 500]", "[150, 64]", Words("120"));
    // At 0.72 the plate is shown but not opaque, so the lower number is reported under the upper
    // one. At 1.0 the plate, 260 by 80, holds the 150 by 64 counter; it is drawn before the upper
    // number, so the check of the lower one ends there.
    for (const double alpha : {0.72, 1.0}) {
        const test::OpenScreen below = Make("Below", counter);
        const test::OpenScreen above =
            Make("Above", Node("Plate", "[200, 500]", "[260, 80]", Plate(alpha)) + "," + counter);
        ASSERT_TRUE(below.root && above.root);
        EXPECT_EQ(Rules({below, above}),
                  alpha < 1 ? std::vector<std::string>{"Counter: text covered by a text drawn above it"}
                            : std::vector<std::string>{})
            << alpha;
        engine::GameObject::Destroy(&below.root->gameObject());
        engine::GameObject::Destroy(&above.root->gameObject());
        m_App.RunFrames(1);
    }
}

// Every asset a template names by a field, found as the game finds it.
void CheckNamedAssets(const nlohmann::json& node, const std::string& where) {
    if (node.is_array())
        for (const nlohmann::json& item : node) CheckNamedAssets(item, where);
    if (!node.is_object()) return;
    // Only objects with a name lengthen the path; a component without one reports under its owner.
    // The walk starts from the file's stem, so in Shop.json a root Shop with a child Card gives
    // "Shop/Shop/Card".
    const std::string at =
        node.contains("name") && node["name"].is_string() ? where + "/" + node["name"].get<std::string>() : where;
    // Expectations let the walk go on, so one run lists every missing asset. A sprite or texture
    // that is not a string falls through to the recursion, where null simply ends.
    for (const auto& [key, value] : node.items()) {
        if (key == "sprite" && value.is_string())
            EXPECT_NE(engine::AssetLinks<engine::Sprite>::Resolve(value), nullptr) << at << ": no sprite " << value;
        else if (key == "texture" && value.is_string())
            EXPECT_NE(engine::AssetLinks<engine::Texture>::Resolve(value), nullptr) << at << ": no texture " << value;
        else if (key == "m_SpritesData" && value.is_array())
            for (const nlohmann::json& collection : value)
                EXPECT_NE(SpritesData::Load(collection.get<std::string>()), nullptr)
                    << at << ": no sprites " << collection;
        else CheckNamedAssets(value, at);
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
            // With exceptions off, broken JSON comes back as a discarded value, and the assertion
            // can then name the file.
            const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << entry.path();
            CheckNamedAssets(root, entry.path().stem().string());
            ++templates;
        }
    // Guards against passing on nothing: folders without templates would run no asset check at
    // all.
    EXPECT_GT(templates, 20) << "the templates were found";
}

} // namespace
} // namespace QX
