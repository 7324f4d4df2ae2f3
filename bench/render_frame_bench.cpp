// Cost of one frame of a play-like scene drawn offscreen: the road, ten items of eight
// pieces, the knife and 200 particles, under fog, at the window's default size.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessApp.h"

namespace {

using namespace engine;

// Every call makes a new material, so a caller that wants several meshes to share one must keep
// the returned pointer, as the item loop does for its eight pieces.
std::shared_ptr<Material> Lit(Color c) {
    auto m = std::make_shared<Material>(shaders::kLit);
    m->set_color(c);
    return m;
}

// The position is local to the parent, or to the scene when the parent is null. Mesh and material
// come as shared pointers, so passing the same pointer again gives several objects one mesh, as
// the road does.
void AddMesh(const char* name, Transform* parent, Vector3 at, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().set_localPosition(at);
    object->AddComponent<MeshFilter>()->set_sharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->set_sharedMaterial(std::move(m));
}

// The app is declared before the renderer because the renderer is started from its engine; members
// are destroyed in reverse, so the renderer also goes first.
struct PlayScene {
    testsupport::HeadlessApp app;
    std::unique_ptr<RenderSystem> renderer;

    PlayScene() {
        EngineLog::SetEcho(false);
        renderer = RenderSystem::Start(app.engine(), nullptr, 540, 960);
        // Without a renderer the scene stays empty, and the null pointer is what the benchmarks
        // test before they run.
        if (!renderer) return;
        RenderSettings& settings = RenderSettings::Scene();
        settings.fog = true;
        settings.fogColor = Color(227 / 255.f, 174 / 255.f, 1, 1);
        settings.fogStartDistance = 0;
        settings.fogEndDistance = 9.5f;

        GameObject* camera = GameObject::Create("Main Camera");
        camera->set_tag("MainCamera");
        camera->transform().set_position({-0.8f, 2.2f, 2.5f});
        camera->transform().set_rotation(Quaternion::Euler(25, 180, 0));
        Camera* view = camera->AddComponent<Camera>();
        view->clearFlags = CameraClearFlags::SolidColor;
        // Clearing to the fog colour lets fully fogged geometry merge with the background. The
        // farthest item stands at z = -1 - 0.55 * 9 = -5.95, about 8.7 units from the camera, so
        // the whole row lies short of the fog's end at 9.5.
        view->backgroundColor = settings.fogColor;

        auto road = std::make_shared<Mesh>(
            MeshBuilder::RoadStrip(2, 22, 0.15f, 0.2f, {90, 90, 100, 255}, {230, 230, 235, 255}));
        // The three strips have their origins at z = 7, -15 and -37. They share one mesh, but each
        // gets a material of its own.
        for (int i = 0; i < 3; ++i) AddMesh("Road", nullptr, {0, 0, 7.f - 22.f * i}, road, Lit(Color::white()));

        GameObject* row = GameObject::Create("Row");
        for (int item = 0; item < 10; ++item) {
            ItemShape shape = ItemShape::Rounded(0.5f, 0.18f);
            GameObject* root = GameObject::Create("Item", &row->transform());
            root->transform().set_localPosition({0, 0.2f, -1.f - 0.55f * item});
            // Green rises from 0.3 on the first item to 0.75 on the tenth, so items differ in
            // material while the pieces within one item share it.
            auto material = Lit(Color(0.9f, 0.3f + 0.05f * item, 0.2f, 1));
            // The loop takes each piece by non-const reference so that its mesh can be moved out
            // instead of copied.
            for (ItemPiece& piece : MeshBuilder::SlicedItem(shape, 8)) {
                AddMesh("Piece", &root->transform(), piece.centre, std::make_shared<Mesh>(std::move(piece.mesh)),
                        material);
            }
        }

        KnifeParts knife = MeshBuilder::Knife(KnifeShape{});
        GameObject* arm = GameObject::Create("Knife");
        arm->transform().set_position({-1, 0.2f, -1});
        arm->transform().set_rotation(Quaternion::Euler(0, 180, -50));
        AddMesh("Blade", &arm->transform(), {}, std::make_shared<Mesh>(std::move(knife.blade)), Lit(Color::white()));
        AddMesh("Handle", &arm->transform(), {}, std::make_shared<Mesh>(std::move(knife.handle)), Lit(Color::white()));

        GameObject* splash = GameObject::Create("Juice");
        splash->transform().set_position({0, 0.3f, -1});
        ParticleSystem* particles = splash->AddComponent<ParticleSystem>();
        particles->main().startLifetime = 100;
        // The cap equals the burst, so the count cannot pass 200, and the long lifetime with a
        // zero rate leaves that burst as the only source.
        particles->main().maxParticles = 200;
        particles->main().startSpeed = MinMaxCurve(0.1f, 0.5f);
        particles->main().startSize = MinMaxCurve(0.05f, 0.12f);
        particles->emission().rateOverTime = 0;
        particles->emission().bursts = {{0, 200}};
        splash->AddComponent<ParticleSystemRenderer>()->set_sharedMaterial(
            std::make_shared<Material>(shaders::kParticlesAlpha));
        // These frames keep first-frame work out of the measured loops.
        app.RunFrames(2);
    }
};

// Built on the first call and kept until the program ends, so both benchmarks use the same scene
// and the second finds it as the first left it.
PlayScene& Scene() {
    static PlayScene scene;
    return scene;
}

void BM_PlaySceneFrame(benchmark::State& state) {
    PlayScene& scene = Scene();
    if (!scene.renderer) {
        state.SkipWithError("no GL context");
        // SkipWithError only marks the run as failed and does not leave the function; without the
        // return, the label below would dereference a null renderer.
        return;
    }
    for (auto _ : state) {
        scene.app.RunFrames(1);
        glFinish(); // count the driver's work too: llvmpipe draws on the CPU
    }
    state.SetLabel(scene.renderer->context().renderer());
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMillisecond);

// Runs no frames, so every iteration gathers the same scene: 3 road strips, 80 pieces, 2 knife
// parts and the particles.
void BM_PlaySceneCollectAndSort(benchmark::State& state) {
    PlayScene& scene = Scene();
    if (!scene.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    Camera* camera = Camera::main();
    for (auto _ : state) {
        // Sorting works in place, so the list is collected afresh each time; a kept list would
        // already be in order on the second pass.
        std::vector<DrawItem> items = RenderPipeline::Collect(*camera);
        SortDrawItems(camera->View(), items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_PlaySceneCollectAndSort)->Unit(benchmark::kMicrosecond);

} // namespace
