/*
 * Checks the holder that keeps common resources and shaders for the whole run. A test resource
 * kind, registered under its own name prefix, loads shaders one frame later, so synchronous and
 * asynchronous loading can be told apart. The headless app supplies the frames, and the resource
 * manager shows the state and reference count of what the holder keeps.
 */
#include "resources/ResHolder.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"
#include "framework/AbstractActor.h"
#include "resources/CommonResModule.h"
#include "resources/ResFactory.h"
#include "resources/LoadedAsset.h"
#include "resources/ResKinds.h"
#include "resources/ResMgr.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::TempFolder;

std::shared_ptr<engine::Shader> MakeShader(const std::string& name) {
    engine::ShaderDefinition definition;
    definition.name = name;
    return std::make_shared<engine::Shader>(definition);
}

// Resources named "TestShader:<name>" load in the next frame as a shader of that name;
// "TestShader:" alone fails.
class TestShaderRes : public AbstractRes {
public:
    void LoadAsync() override {
        if (!CheckLoadAble()) return;
        // The state changes before the resource is queued, so it already counts as loading while
        // it waits for its task.
        SetResState(eResState::kLoading);
        PostToQueue();
    }
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override {
        return Load(std::static_pointer_cast<TestShaderRes>(shared_from_this()), std::move(finish));
    }
    void Recycle2Cache() override {}

private:
    // A coroutine's parameters live in its frame, so taking self and finish by value keeps the
    // resource and the callback alive across the wait for the next frame.
    static engine::Routine Load(std::shared_ptr<TestShaderRes> self, std::function<void()> finish) {
        co_await engine::NextFrame{};
        // TestShader:Custom/A gives Custom/A. The bare prefix gives an empty name, which the next
        // step turns into a failed load.
        const std::string shaderName = self->name().substr(std::string_view("TestShader:").size());
        if (shaderName.empty()) {
            self->OnResLoadFaild();
        } else {
            // The asset is set before the state becomes ready, so code acting on that state finds
            // the shader.
            self->SetAsset(MakeShader(shaderName));
            self->SetResState(eResState::kReady);
        }
        // Called after success and failure alike, so that a failed resource also reports its task
        // as finished.
        finish();
    }
};

class ResHolderTest : public ::testing::Test {
protected:
    ResHolderTest() {
        m_Root.Write("Resources/Config/Common.txt", "common text");
        engine::Resources::SetRoot(m_Root / "Resources");
        // The full name including the prefix is stored, since Load cuts the prefix off again.
        ResFactory::RegisterResCreate("TestShader:", [](std::string_view name) -> std::shared_ptr<AbstractRes> {
            auto res = std::make_shared<TestShaderRes>();
            res->SetName(std::string(name));
            return res;
        });
    }

    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

class RootActor : public AbstractModuleMgr {};

TEST_F(ResHolderTest, TheModuleLoadsTheHeldResourcesWhenAddedAndTheyStayForTheRun) {
    ResHolder& holder = ResHolder::S();
    EXPECT_EQ(holder.loader().loaderName(), "ResHolder");
    ASSERT_TRUE(holder.AddRes("Resources/Config/Common"));
    // No registered kind accepts this name, so nothing is added and the call returns false.
    EXPECT_FALSE(holder.AddRes("NoKindTakesThis"));
    std::shared_ptr<AbstractRes> res = ResMgr::S()->GetRes("Resources/Config/Common", false);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->resState(), eResState::kWaiting) << "nothing loads before the module is added";

    RootActor* root = engine::GameObject::Create("Root")->AddComponent<RootActor>();
    // Adding the module starts the load and completes it within the call; no frame has to run
    // before the next check.
    root->AddCom<CommonResModule>();
    EXPECT_EQ(res->resState(), eResState::kReady) << "loaded synchronously when added";
    EXPECT_EQ(ResMgr::S()->GetAsset<TextAsset>("Resources/Config/Common")->text, "common text");

    // Marking the map dirty asks the manager to look for unused resources in the coming frames.
    // The holder's one reference has to keep this resource in place.
    ResMgr::S()->SetResMapDirty();
    m_App.RunFrames(3);
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Config/Common", false), res);
    EXPECT_EQ(res->refCount(), 1);
}

TEST_F(ResHolderTest, ShadersAreFoundInTheHolderFirstAndAFirstOneOfANameIsKept) {
    ResHolder& holder = ResHolder::S();
    const std::string builtin = engine::BuiltinShaderDefinitions().front().name;
    EXPECT_EQ(holder.FindShader(builtin), engine::Shader::Find(builtin))
        << "the engine's lookup when the holder has none";
    // Neither the holder nor the engine knows this name, so the result is null.
    EXPECT_EQ(holder.FindShader("Custom/Held"), nullptr);

    std::shared_ptr<engine::Shader> first = MakeShader("Custom/Held");
    holder.AddShader(first);
    // The second shader has the same name, so it is reported and dropped and the first stays.
    holder.AddShader(MakeShader("Custom/Held"));
    EXPECT_TRUE(m_Log.Has("Already all Shader:Custom/Held"));
    EXPECT_EQ(holder.FindShader("Custom/Held"), first);
    std::shared_ptr<engine::Shader> own = MakeShader(builtin);
    holder.AddShader(own);
    EXPECT_EQ(holder.FindShader(builtin), own) << "the holder's map wins over the engine's";
}

TEST_F(ResHolderTest, LoadAllShaderAddsTheShadersThatLoad) {
    ResHolder& holder = ResHolder::S();
    // An empty list must not leave the loader waiting.
    holder.LoadAllShader({});
    EXPECT_EQ(holder.loader().loadingCount(), 0);
    // Two names give shaders, the bare prefix fails, and the third is a text. The failure and the
    // text must not keep the other two from being added.
    holder.LoadAllShader({"TestShader:Custom/A", "TestShader:", "Resources/Config/Common", "TestShader:Custom/B"});
    EXPECT_EQ(holder.FindShader("Custom/A"), nullptr) << "asynchronous";
    // The shaders are made one frame after their tasks start, so the app has to run before they
    // can be found.
    m_App.RunFrames(3);
    ASSERT_TRUE(holder.FindShader("Custom/A"));
    ASSERT_TRUE(holder.FindShader("Custom/B"));
    EXPECT_EQ(holder.FindShader("Custom/B")->name(), "Custom/B");
    EXPECT_EQ(holder.loader().loadingCount(), 0);
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Config/Common", false)->resState(), eResState::kReady)
        << "a held resource that is not a shader loads but is not added";
}

} // namespace
} // namespace QX
