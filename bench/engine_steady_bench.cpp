// Steady frames of scenes where nothing (or little) changes, with the heap allocations each
// frame makes: a canvas of 200 unchanged graphics (and of 200 with one changing), 1,000 still colliders, 50 moving
// kinematic bodies through 25 triggers; what one physics ray and one UI ray cost against the
// number of things they could hit; and a preference read. No GL context: the work before
// drawing.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Relaxed order is enough for this counter, since only the total is read and no other data is
// handed between threads through it.
std::atomic<long long> allocations{0};

// malloc may answer a size of 0 with null, which would look like a failure here, so 0 asks for one
// byte. Real failure must throw, because plain operator new may not return null.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

} // namespace

// These replace the global operators for the program, so allocations inside the engine count too.
// Memory now comes from malloc, so each delete form must end in free; change them together.
// Over-aligned new has separate operators and is not counted.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace engine;

// 50 frames a second: one fixed step per frame.
testsupport::HeadlessApp& App() {
    static testsupport::HeadlessApp app(testsupport::HeadlessApp::Options{1, 50});
    // Built after app, so it is destroyed before the engine it was given.
    static UISystem ui(app.engine());
    return app;
}

// Frames per iteration, with the average heap allocations per frame as a counter.
void RunFrames(benchmark::State& state) {
    testsupport::HeadlessApp& app = App();
    app.RunFrames(3); // settled
    // Read after the settling frames, so building the scene is left out. Callers must finish
    // building before this and destroy only afterwards; 300 allocations over 200 iterations report
    // 1.5.
    long long before = allocations.load();
    for (auto _ : state) app.RunFrames(1);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

GameObject* MakeCanvas() {
    GameObject* object = GameObject::Create("Canvas");
    object->AddComponent<Canvas>();
    object->AddComponent<CanvasScaler>();
    object->AddComponent<GraphicRaycaster>();
    return object;
}

// Lays the images ten to a row, 64 apart in x and 60 apart in y. Image 123 has column 3 and row
// 12, so it lands at x -300 + 192 = -108 and y -600 + 720 = 120.
void AddImages(GameObject& canvas, int count, float width) {
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Image" + std::to_string(i), &canvas.transform());
        RectTransform& rect = EnsureRectTransform(*object);
        rect.set_sizeDelta({width, 40});
        rect.set_anchoredPosition({-300.f + static_cast<float>(i % 10) * 64, -600.f + static_cast<float>(i / 10) * 60});
        object->AddComponent<Image>();
    }
}

void BM_SteadyFrameCanvasOf200Graphics(benchmark::State& state) {
    App();
    GameObject* canvas = MakeCanvas();
    AddImages(*canvas, 200, 60);
    RunFrames(state);
    // The library may call a benchmark function several times to settle its iteration count, so a
    // canvas left behind would add its graphics to the next run.
    Object::DestroyImmediate(canvas);
}
BENCHMARK(BM_SteadyFrameCanvasOf200Graphics)->Unit(benchmark::kMicrosecond);

// Gives its object's image another shade every frame.
class Shade : public MonoBehaviour {
protected:
    void Update() override {
        // Climbs by 0.01 and drops to 0 once it has reached 1, so no frame repeats the colour of
        // the frame before.
        shade_ = shade_ >= 1 ? 0 : shade_ + 0.01f;
        gameObject().GetComponent<Image>()->set_color(Color(shade_, 0.5f, 0.5f, 1));
    }

private:
    float shade_ = 0;
};

void BM_FrameCanvasOf200GraphicsOneChanging(benchmark::State& state) {
    App();
    GameObject* canvas = MakeCanvas();
    AddImages(*canvas, 200, 60);
    canvas->transform().GetChild(100)->gameObject().AddComponent<Shade>();
    RunFrames(state);
    Object::DestroyImmediate(canvas);
}
BENCHMARK(BM_FrameCanvasOf200GraphicsOneChanging)->Unit(benchmark::kMicrosecond);

// Fills rows of 40 along x, then steps along z: with spacing 3, object 85 has column 5 and row 2
// and stands at (15, 0, 6). The caller must destroy what is returned.
std::vector<GameObject*> StillColliders(int count, float spacing) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Still");
        object->transform().set_position(
            {static_cast<float>(i % 40) * spacing, 0, static_cast<float>(i / 40) * spacing});
        object->AddComponent<BoxCollider>();
        made.push_back(object);
    }
    return made;
}

void DestroyAll(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) Object::DestroyImmediate(object);
}

void BM_SteadyFrame1000StillColliders(benchmark::State& state) {
    App();
    std::vector<GameObject*> still = StillColliders(1000, 3);
    RunFrames(state);
    DestroyAll(still);
}
BENCHMARK(BM_SteadyFrame1000StillColliders)->Unit(benchmark::kMicrosecond);

// Moves its object along x, back and forth, every fixed step.
class Shuttle : public MonoBehaviour {
public:
    float phase = 0;

protected:
    void FixedUpdate() override {
        phase += 0.02f;
        // Only x is replaced; y and z are read back so that the mover keeps its lane. The sine
        // holds x within 2 of zero, and a full swing takes about 314 steps.
        Vector3 p = transform().localPosition();
        transform().set_localPosition({std::sin(phase) * 2, p.y, p.z});
    }
};

void BM_Frame50KinematicBodiesThrough25Triggers(benchmark::State& state) {
    App();
    std::vector<GameObject*> made;
    for (int i = 0; i < 25; ++i) {
        GameObject* trigger = GameObject::Create("Trigger");
        trigger->transform().set_position({0, 0, static_cast<float>(i) * 2});
        auto* box = trigger->AddComponent<BoxCollider>();
        box->set_size({6, 1, 1});
        box->set_isTrigger(true);
        made.push_back(trigger);
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* mover = GameObject::Create("Mover");
        // Integer division puts two movers in each trigger's lane: movers 6 and 7 both get z 6,
        // where trigger 3 stands. Swinging 2 to each side with radius 0.4, they stay inside its
        // width of 6, so the overlaps last.
        mover->transform().set_position({0, 0, static_cast<float>(i / 2) * 2});
        mover->AddComponent<SphereCollider>()->set_radius(0.4f);
        mover->AddComponent<Rigidbody>()->set_isKinematic(true);
        mover->AddComponent<Shuttle>()->phase = static_cast<float>(i);
        made.push_back(mover);
    }
    RunFrames(state);
    DestroyAll(made);
}
BENCHMARK(BM_Frame50KinematicBodiesThrough25Triggers)->Unit(benchmark::kMicrosecond);

void BM_RaycastPastFarColliders(benchmark::State& state) {
    App();
    std::vector<GameObject*> far = StillColliders(static_cast<int>(state.range(0)), 3);
    // Moves the crowd 1000 along z, away from the ray, which falls through the origin where the
    // target stands. Args 0 and 1000 thus differ only in colliders the ray cannot hit.
    for (GameObject* object : far) object->transform().Translate({0, 0, 1000});
    GameObject* target = GameObject::Create("Target");
    target->AddComponent<BoxCollider>();
    App().RunFrames(2);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    far.push_back(target);
    DestroyAll(far);
}
BENCHMARK(BM_RaycastPastFarColliders)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One UI ray among `targets` graphics, in a scene with `others` plain objects besides.
void BM_UiRaycast(benchmark::State& state) {
    App();
    GameObject* canvas = MakeCanvas();
    AddImages(*canvas, static_cast<int>(state.range(0)), 30);
    std::vector<GameObject*> others;
    for (int i = 0; i < state.range(1); ++i) others.push_back(GameObject::Create("Other"));
    App().RunFrames(2);
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::RaycastAll({360, 640}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    others.push_back(canvas);
    DestroyAll(others);
}
// The first two runs vary the graphics, 50 against 200; the last keeps 50 and adds 5000 plain
// objects, which shows whether unrelated objects cost a ray anything.
BENCHMARK(BM_UiRaycast)->Args({50, 0})->Args({200, 0})->Args({50, 5000})->Unit(benchmark::kMicrosecond);

void BM_PreferenceRead(benchmark::State& state) {
    App();
    // Stores the key first, so the loop measures finding a value and not a missing key.
    Preferences::SetInt("Launch", 1);
    for (auto _ : state) benchmark::DoNotOptimize(Preferences::GetInt("Launch"));
}
BENCHMARK(BM_PreferenceRead);

} // namespace
