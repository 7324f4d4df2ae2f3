/*
 * Times a binary search tree that holds plain pointers to scored elements. The elements are made
 * once, before timing, and stay owned by a vector that outlives each iteration's tree.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "framework/extras/SCBinarySearchTree.h"

namespace {

struct Element : QX::IBinarySearchTreeElement {
    explicit Element(float sortScore) : score(sortScore) {}
    float SortScore() const override { return score; }
    float score;
};

std::vector<std::unique_ptr<Element>> RandomElements(int count) {
    // The fixed seed gives the same scores, and so the same insertion order, on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> score(0, 1);
    std::vector<std::unique_ptr<Element>> elements;
    for (int i = 0; i < count; ++i) elements.push_back(std::make_unique<Element>(score(random)));
    return elements;
}

// Building a tree of random scores, walking it in order and tearing it down.
void BM_TreeInsertVisit(benchmark::State& state) {
    const auto elements = RandomElements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Declared inside the loop so that its destruction is timed as well.
        QX::SCBinarySearchTree<Element*> tree;
        for (const auto& element : elements) tree.Insert(element.get());
        float sum = 0;
        tree.Accept([&sum](Element* const& element) { sum += element->score; });
        // Using the sum keeps the compiler from dropping the walk.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TreeInsertVisit)->Arg(1000)->Arg(100'000);

} // namespace
