// UI costs per frame: rebuilding and drawing a screen of 200 graphics (all, one or none changed), a scrolled list of
// 100 cells laid out again each frame, and hit-testing among 500 graphics. Drawing happens on an offscreen GL context
// when the machine has one (its renderer is in the label).
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/GLContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "bench/UiBenchWorld.h"
#include "tests/support/HeadlessApp.h"

namespace {

using namespace engine;

using World = bench_support::UiBenchWorld;

// Created on the first call and shared by all the benchmarks here, which each add their own canvas
// and remove it afterwards.
World& TheWorld() {
    static World world;
    return world;
}

Canvas* MakeCanvas() {
    GameObject* object = GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<Canvas>();
    object->AddComponent<CanvasScaler>();
    object->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = EnsureRectTransform(object);
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(position);
    return rect;
}

// The index picks the kind: a remainder of 3 after division by 4 gives a text, anything else an
// image. Callers use this on purpose: 200 consecutive indices give 50 texts, a constant 3 gives
// only texts, and multiples of 4 give only images.
Graphic* AddGraphic(Transform& parent, int index, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create("G" + std::to_string(index), &parent);
    Place(*object, position, size);
    if (index % 4 == 3) {
        auto* text = object->AddComponent<Text>();
        text->set_fontSize(28);
        text->set_text("Gold " + std::to_string(index * 37));
        return text;
    }
    auto* image = object->AddComponent<Image>();
    image->set_color(Color(0.2f + 0.001f * static_cast<float>(index), 0.6f, 0.9f, 1));
    return image;
}

// The canvas pass goes first so that the overlays are drawn from this frame's layout and meshes.
void Frame() {
    CanvasPass::Run();
    UISystem::DrawOverlays();
}

void BM_Screen200RebuildAndDraw(benchmark::State& state) {
    World& world = TheWorld();
    Canvas* canvas = MakeCanvas();
    std::vector<Graphic*> graphics;
    // A grid of 10 columns and 20 rows: i = 57 falls in column 7, row 5, at x = 148, y = -300.
    for (int i = 0; i < 200; ++i)
        graphics.push_back(
            AddGraphic(canvas->transform(), i,
                       {-300.f + static_cast<float>(i % 10) * 64, -600.f + static_cast<float>(i / 10) * 60}, {60, 50}));
    // The first build of all the meshes happens here, untimed; otherwise the run where nothing
    // changes would include it.
    Frame();
    // 0: nothing changes; 1: every mesh is rebuilt; 2: one image changes colour.
    const long mode = state.range(0);
    float shade = 0;
    for (auto _ : state) {
        if (mode == 1)
            for (Graphic* g : graphics) g->SetVerticesDirty();
        if (mode == 2) {
            // The shade climbs in steps of 0.01 and then drops to 0, so the colour differs from
            // the previous frame's on every pass.
            shade = shade >= 1 ? 0 : shade + 0.01f;
            // Index 100 is a multiple of 4, so this graphic is an image.
            graphics[100]->set_color(Color(shade, 0.5f, 0.5f, 1));
        }
        Frame();
    }
    // Indexed by the mode, so the order must follow 0, 1, 2, and a new mode needs an entry here.
    const char* what[] = {"meshes kept; ", "every mesh rebuilt; ", "one graphic changed; "};
    state.SetLabel(std::string(what[mode]) + world.label());
    // The library may call this function several times while it settles on an iteration count.
    // Removing the canvas at once, with its children, keeps one call's graphics out of the next.
    Object::DestroyImmediate(&canvas->gameObject());
}
BENCHMARK(BM_Screen200RebuildAndDraw)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_List100ScrollAndRelayout(benchmark::State& state) {
    World& world = TheWorld();
    Canvas* canvas = MakeCanvas();
    GameObject* view = GameObject::Create("View", &canvas->transform());
    Place(*view, {0, 0}, {600, 1000});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    GameObject* contentObject = GameObject::Create("Content", &view->transform());
    RectTransform& content = EnsureRectTransform(*contentObject);
    // Anchors on the view's top edge and a pivot at the top make the content as wide as the view
    // and let it grow downwards.
    content.set_anchorMin({0, 1});
    content.set_anchorMax({1, 1});
    content.set_pivot({0.5f, 1});
    content.set_sizeDelta({0, 0});
    content.set_anchoredPosition({0, 0});
    auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
    // Cells keep their preferred height and do not share out spare space. A hundred cells of 120
    // with 99 gaps of 8 come to 12,792 units, far more than the view's 1000, so there is plenty to
    // scroll.
    column->childForceExpandHeight = false;
    column->spacing = 8;
    contentObject->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 100; ++i) {
        GameObject* cell = GameObject::Create("Cell", &contentObject->transform());
        Place(*cell, {0, 0}, {600, 120});
        cell->AddComponent<Image>();
        cell->AddComponent<LayoutElement>()->preferredHeight = 120;
        // Index 3 makes this a text, "Gold 111", so each cell is an image with one label.
        AddGraphic(cell->transform(), 3, {0, 0}, {500, 80});
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &content;
    scroll->horizontal = false;
    Frame();
    float position = 0;
    for (auto _ : state) {
        position = position >= 1 ? 0 : position + 0.01f;
        scroll->set_verticalNormalizedPosition(position);
        // Moving the content does not by itself promise a new layout, so one is requested on each
        // pass to have it in the measured time.
        LayoutRebuilder::MarkLayoutForRebuild(content);
        Frame();
    }
    state.SetLabel(world.label());
    Object::DestroyImmediate(&canvas->gameObject());
}
BENCHMARK(BM_List100ScrollAndRelayout)->Unit(benchmark::kMicrosecond);

void BM_HitTest500(benchmark::State& state) {
    // Called only for its effect: the world must exist before the canvas is created.
    TheWorld();
    Canvas* canvas = MakeCanvas();
    // 20 columns by 25 rows of images. The steps of 34 and 50 exceed the size of 30 by 45, so the
    // images do not overlap.
    for (int i = 0; i < 500; ++i)
        AddGraphic(canvas->transform(), i * 4,
                   {-340.f + static_cast<float>(i % 20) * 34, -620.f + static_cast<float>(i / 20) * 50}, {30, 45});
    // Brings the layout up to date for the hit tests; nothing is drawn, as no pixels are needed.
    CanvasPass::Run();
    // The fixed seed gives every run the same sequence of points.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 360), y(0, 640);
    // Reused across passes, so the list need not be allocated anew for each test.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::RaycastAll({x(random), y(random)}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    Object::DestroyImmediate(&canvas->gameObject());
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

} // namespace
