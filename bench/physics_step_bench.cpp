// CPU per fixed step of a play-like physics scene: 10 items of 10 kinematic pieces riding a
// row moved every step, 4 rays cast down per step, 50 free pieces falling onto the road.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/HeadlessApp.h"

namespace {

using namespace engine;

class RowMover : public MonoBehaviour {
protected:
    void FixedUpdate() override {
        transform().set_localPosition(transform().localPosition() + Vector3{0, 0, 0.02f});
        for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) benchmark::DoNotOptimize(Physics::Raycast({x, 5, -1}, {0, -1, 0}));
    }
};

void BuildScene() {
    GameObject* road = GameObject::Create("road");
    road->AddComponent<BoxCollider>()->set_size({4, 0.2f, 200});
    road->transform().set_position({0, -0.1f, 0});
    GameObject* row = GameObject::Create("row");
    row->AddComponent<RowMover>();
    for (int item = 0; item < 10; ++item) {
        GameObject* root = GameObject::Create("item", &row->transform());
        root->transform().set_localPosition({0, 0.3f, -2.f * item});
        for (int piece = 0; piece < 10; ++piece) {
            GameObject* slice = GameObject::Create("piece", &root->transform());
            slice->transform().set_localPosition({0, 0, 0.1f * piece});
            slice->AddComponent<BoxCollider>()->set_size({0.5f, 0.5f, 0.09f});
            slice->AddComponent<Rigidbody>()->set_isKinematic(true);
        }
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* piece = GameObject::Create("free");
        piece->transform().set_position({(i % 5) * 0.3f - 0.6f, 1.f + i * 0.05f, -(i / 5) * 0.5f});
        piece->AddComponent<BoxCollider>()->set_size({0.3f, 0.3f, 0.1f});
        piece->AddComponent<Rigidbody>();
    }
}

void BM_PhysicsFixedStep(benchmark::State& state) {
    // One engine per process: benchmark runs of this function share it.
    static testsupport::HeadlessApp app(testsupport::HeadlessApp::Options{1, 50});
    static bool built = (BuildScene(), app.RunFrames(1), true);
    benchmark::DoNotOptimize(built);
    for (auto _ : state) app.RunFrames(1); // 50 frames per second: one fixed step per frame
    state.SetLabel("10x10 kinematic pieces, 4 rays, 50 free pieces");
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

} // namespace
