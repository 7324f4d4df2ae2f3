// Scrolling a 1,000-entry grid list: one whole frame (scroll rect update, the list's redraw
// of the rows that came into view, the canvas pass) per step, at a slow and a fast scroll
// speed. The cells are an image with a label that the renderer fills, like the shop cells.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/GLContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "bench/UiBenchWorld.h"
#include "tests/support/HeadlessApp.h"
#include "ui/IUListItemView.h"
#include "ui/UGridListView.h"

namespace {

using namespace engine;

using World = bench_support::UiBenchWorld;

RectTransform& Place(GameObject& object, Vector2 size) {
    RectTransform& rect = EnsureRectTransform(object);
    rect.set_sizeDelta(size);
    return rect;
}

void BM_Grid1000Scrolling(benchmark::State& state) {
    // Static, so the runs at both speeds share one world; the canvas is built and destroyed per
    // run instead.
    static World world;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();

    GameObject* cell = GameObject::Create("Cell", &canvas->transform());
    Place(*cell, {220, 260});
    cell->AddComponent<QX::UListItemView>();
    cell->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", &cell->transform());
    Place(*label, {200, 60});
    label->AddComponent<Text>()->set_fontSize(28);
    // The cell is only the template handed to the list as itemPrefab, so it is switched off to
    // keep it from showing as an extra cell.
    cell->SetActive(false);

    GameObject* listObject = GameObject::Create("List", &canvas->transform());
    Place(*listObject, {680, 1100});
    listObject->AddComponent<Image>();
    auto* scroll = listObject->AddComponent<ScrollRect>();
    scroll->movementType = MovementType::Clamped;
    // Without inertia the content does not glide on between steps, so the loop below alone sets
    // the speed.
    scroll->inertia = false;
    auto* grid = listObject->AddComponent<QX::UGridListView>();
    grid->itemPrefab = cell;
    grid->spacing = {10, 10};
    // The unary plus turns the lambda into a plain function pointer, so it cannot capture
    // anything. It finds the text by the object name Label, which must match the name given above.
    grid->SetCellRenderer(+[](RectTransform* root, int index) {
        root->transform().Find("Label")->gameObject().GetComponent<Text>()->set_text("Item " + std::to_string(index));
    });
    grid->SetDataCount(1000);
    world.app.RunFrames(1);

    const float step = static_cast<float>(state.range(0));
    // The furthest offset is the content height less the list's own 1100. It is read after the
    // frame above, once the list has had a chance to size its content.
    const float end = scroll->content->rect().height - 1100;
    float along = 0;
    for (auto _ : state) {
        // Starts again at the top when the next step would pass the end: with an end of 1000 and a
        // step of 90, 990 is followed by 0, not 1080.
        along = along + step > end ? 0 : along + step;
        scroll->content->set_anchoredPosition({0, along});
        world.app.RunFrames(1);
    }
    state.SetLabel(std::to_string(static_cast<int>(step)) + " px per frame, " + std::to_string(grid->cells().size()) +
                   " cells; " + world.label());
    Object::DestroyImmediate(canvas);
}
BENCHMARK(BM_Grid1000Scrolling)->Arg(8)->Arg(90)->Unit(benchmark::kMicrosecond);

} // namespace
