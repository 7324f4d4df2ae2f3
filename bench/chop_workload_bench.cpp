// A fixed chopping workload to set against other engines, physics and game logic only: a row
// of 10, 100, 300 or 1,000 items of 10 held pieces rides +z at 3.5 m/s; every 0.02 s four
// rays look straight down at the knife line; a hit frees that item's pieces with a force at a
// point; freed pieces fall and are put back 2 s later; items past the exit go to the back of
// the row. 3,600 frames at 60 frames a second: CPU per frame and per item, and heap
// allocations per steady frame, the physics library's own among them (none expected at any
// size).
#include "bench/PlayBench.h"

#include <array>
#include <cstdlib>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/BareEngine.h"

namespace {

// The physics library's own heap blocks count as allocations too.
void* CountedPhysicsAlloc(std::size_t size) {
    playbench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void PhysicsFree(void* block) { std::free(block); }
[[maybe_unused]] const bool physicsAllocationsCounted = [] {
    btAlignedAllocSetCustom(CountedPhysicsAlloc, PhysicsFree);
    return true;
}();

constexpr int kPieces = 10;
constexpr float kSpeed = 3.5f;
constexpr float kItemLength = 1.0f;
constexpr float kGap = 0.2f;
constexpr float kKnifeZ = -1;
constexpr float kExitZ = 1.5f;
constexpr float kFreeFor = 2;
constexpr std::array<float, 4> kRayX{-0.3f, -0.1f, 0.1f, 0.3f};

struct Item {
    engine::GameObject* root = nullptr;
    std::array<engine::Rigidbody*, kPieces> pieces{};
    float freedAt = -1;
};

class ChopWorkload : public engine::MonoBehaviour {
public:
    void Build(int items) {
        m_Items.resize(static_cast<std::size_t>(items));
        for (int i = 0; i < items; ++i) {
            Item& item = m_Items[static_cast<std::size_t>(i)];
            item.root = engine::GameObject::Create("Item");
            auto* box = item.root->AddComponent<engine::BoxCollider>();
            box->set_isTrigger(true);
            box->set_size({0.6f, 0.6f, kItemLength});
            item.root->transform().set_position({0, 0.3f, kKnifeZ - 1 - i * (kItemLength + kGap)});
            for (int p = 0; p < kPieces; ++p) {
                engine::GameObject* piece = engine::GameObject::Create("Piece", &item.root->transform());
                piece->set_layer(engine::Physics::kIgnoreRaycastLayer);
                piece->AddComponent<engine::BoxCollider>()->set_size({0.5f, 0.5f, kItemLength / kPieces * 0.9f});
                item.pieces[p] = piece->AddComponent<engine::Rigidbody>();
                item.pieces[p]->set_isKinematic(true);
            }
            Rest(item);
        }
    }

    void FixedUpdate() override {
        m_Time += engine::Time::fixedDeltaTime();
        const float step = kSpeed * engine::Time::fixedDeltaTime();
        const float rowLength = static_cast<float>(m_Items.size()) * (kItemLength + kGap);
        for (Item& item : m_Items) {
            item.root->transform().Translate({0, 0, step});
            if (item.freedAt >= 0 && m_Time - item.freedAt >= kFreeFor) Rest(item);
            if (item.root->transform().position().z >= kExitZ + kItemLength / 2) {
                Rest(item);
                item.root->transform().Translate({0, 0, -rowLength});
            }
        }
        for (float x : kRayX) {
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast({x, 3, kKnifeZ}, {0, -1, 0}, hit)) continue;
            for (Item& item : m_Items)
                if (hit.gameObject() == item.root && item.freedAt < 0) Free(item);
        }
    }

private:
    void Rest(Item& item) {
        for (int p = 0; p < kPieces; ++p) {
            item.pieces[p]->set_isKinematic(true);
            item.pieces[p]->transform().set_localPosition({0, 0, kItemLength / 2 - (p + 0.5f) * kItemLength / kPieces});
            item.pieces[p]->transform().set_localEulerAngles({0, 0, 0});
        }
        item.freedAt = -1;
    }
    void Free(Item& item) {
        for (int p = 0; p < kPieces; ++p) {
            item.pieces[p]->set_isKinematic(false);
            item.pieces[p]->AddForceAtPosition({p % 2 ? 15.f : -15.f, 40, 60}, {0, 4, kKnifeZ});
        }
        item.freedAt = m_Time;
        ++m_Hits;
    }

    std::vector<Item> m_Items;
    float m_Time = 0;

public:
    int m_Hits = 0;
};

void ChopWorkload3600Frames(benchmark::State& state) {
    testsupport::BareEngine app;
    const int items = static_cast<int>(state.range(0));
    auto* workload = engine::GameObject::Create("Workload")->AddComponent<ChopWorkload>();
    workload->Build(items);
    constexpr int kFrames = 3600;
    constexpr int kWarmUp = 60;
    playbench::Measured measured;
    for (auto _ : state) measured = playbench::RunMeasured(app, kFrames, kWarmUp, [] {});
    playbench::ReportFrames(state, measured.frames);
    state.counters["allocations_per_frame"] =
        static_cast<double>(measured.allocations) / static_cast<double>(measured.frames.size());
    std::sort(measured.frames.begin(), measured.frames.end());
    state.counters["cpu_per_item_median_us"] = measured.frames[measured.frames.size() / 2] * 1e6 / items;
    state.counters["hits"] = workload->m_Hits;
}
// One engine after the other in the same process, one per size.
BENCHMARK(ChopWorkload3600Frames)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
