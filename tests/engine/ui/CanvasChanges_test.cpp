// Canvases keep their batches and meshes until something in them changes: every kind of
// change shows in the next frame's drawing exactly as a drawing built from scratch, and
// frames in which nothing changed rebuild nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

// What one draw item puts on screen.
struct DrawnItem {
    std::vector<Vector3> positions;
    std::vector<Color32> colours;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    std::string material;
    const Texture* texture = nullptr;
    float useClip = 0;
    Vector4 clip;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Compares member by member, with exact floats. Two drawings are equal only if their items
    // also come in the same order.
    bool operator==(const DrawnItem&) const = default;
};

// Copies the contents out of the mesh instead of keeping its pointer, because a kept mesh may be
// rebuilt before two drawings are compared. The texture is held by address alone, so new pixels in
// the same texture would go unnoticed.
DrawnItem Describe(const DrawItem& item) {
    DrawnItem d;
    d.positions = item.mesh->vertices();
    d.colours = item.mesh->colors32();
    d.uvs = item.mesh->uv();
    d.indices = item.mesh->GetTriangles(0);
    // Materials are compared by name and shader name, so two different material objects with the
    // same names count as equal here.
    d.material = item.material->name() + "/" + (item.material->shader() ? item.material->shader()->name() : "");
    d.texture = item.material->mainTexture().get();
    d.useClip = item.material->GetFloat("_UseClipRect");
    // The rectangle is read only where clipping is on. Otherwise it keeps its default, and a
    // rectangle left over in an unclipped material does not count as a difference.
    if (d.useClip != 0) d.clip = item.material->GetVector("_ClipRect");
    d.sortingLayer = item.sortingLayer;
    d.sortingOrder = item.sortingOrder;
    return d;
}

// Three root canvases (one drawn by a camera) holding plain, grouped, clipped, masked,
// laid-out and sorting-override graphics and a text, drawn for three frames.
class CanvasWorld : public UIScene {
public:
    CanvasWorld() { Build(); }
    // Runs again for each case after Clear, so it must set anew whatever a case may have changed.
    void Build() {
        // Some cases resize the window, and that outlives the scene, so the size is put back
        // first.
        Screen::SetWindowSize(720, 1280);
        // The old pointers belong to destroyed objects.
        cells.clear();
        label = nullptr;
        camera = GameObject::Create("UICamera")->AddComponent<Camera>();
        camera->orthographic = true;
        // Half of the window height of 1280.
        camera->orthographicSize = 640;
        // A mask with one bit set: the camera draws layer 5 and no other.
        camera->cullingMask = 1 << 5;
        camera->transform().set_position({0, 0, -10});

        main = MakeCanvas("Main", 0);
        plain = MakeImage(*main, "Plain", {-200, 300}, {100, 80}, Color::red());
        // Parent of two graphics, so that cases can move, resize or hide it without touching the
        // graphics themselves.
        GameObject* group = GameObject::Create("Group", &main->transform());
        Place(*group, {100, -100}, {300, 300});
        inGroup = MakeImage(group->transform(), "InGroup", {20, 30}, {60, 60}, Color::green());
        second = MakeImage(group->transform(), "Second", {-40, -50}, {50, 50}, Color::blue());

        GameObject* clipObject = GameObject::Create("Clip", &main->transform());
        Place(*clipObject, {-150, -300}, {120, 120});
        clip = clipObject->AddComponent<RectMask2D>();
        // Counted from the centre of Clip, the image covers x from -35 to 115 while the clip
        // covers -60 to 60, so the right part is cut off.
        clipped = MakeImage(clipObject->transform(), "Clipped", {40, 0}, {150, 60});

        GameObject* maskObject = GameObject::Create("Masked", &main->transform());
        Place(*maskObject, {200, 400}, {100, 100});
        maskImage = maskObject->AddComponent<Image>();
        mask = maskObject->AddComponent<Mask>();

        GameObject* popupObject = GameObject::Create("Popup", &main->transform());
        Place(*popupObject, {0, 0}, {400, 400});
        popup = popupObject->AddComponent<Canvas>();
        // A canvas nested in Main that sorts by its own order and so gets a batch of its own.
        popup->overrideSorting = true;
        popup->set_sortingOrder(5);
        popupImage = MakeImage(*popup, "PopupImage", {0, 0}, {200, 100}, Color::yellow());

        GameObject* rowObject = GameObject::Create("Row", &main->transform());
        Place(*rowObject, {0, -500}, {600, 100});
        row = rowObject->AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < 3; ++i) {
            // The layout group places the cells, so the position given here is just a start.
            Image* cell = MakeImage(row->transform(), "Cell" + std::to_string(i), {0, 0}, {50, 50});
            cells.push_back(cell->gameObject().AddComponent<LayoutElement>());
        }

        other = MakeCanvas("Other", 2);
        otherImage = MakeImage(*other, "OtherImage", {0, 200}, {80, 80}, Color::white());

        inCamera = MakeCanvas("InCamera", 1);
        inCamera->renderMode = RenderMode::ScreenSpaceCamera;
        inCamera->worldCamera = camera;
        inCamera->planeDistance = 5;
        cameraImage = MakeImage(*inCamera, "CameraImage", {0, 0}, {100, 100});

        // Where there is no default font, label stays null. The text cases must check for that.
        if (Text::DefaultFont(FontStyle::Normal)) {
            font = Font::Default(false);
            label = GameObject::Create("Label", &main->transform())->AddComponent<Text>();
            Place(label->gameObject(), {0, 500}, {400, 80});
            label->set_font(font);
            label->set_fontSize(30);
            label->set_text("Score 12");
        }
        texture = std::make_shared<Texture2D>(64, 64);
        sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        // A 32 by 32 part of the 64 by 64 texture. With 8 on each side as border, 16 by 16 is left
        // as the middle that slicing stretches.
        sprite->rect = Rect(0, 0, 32, 32);
        sprite->border = {8, 8, 8, 8};
        // Lets layout and batches settle, so that what a test sees afterwards comes from its own
        // change.
        app.RunFrames(3);
    }

    // Destroys the whole scene, for the next Build.
    void Clear() {
        // Goes by the scene's roots rather than by the known canvases, so a graphic that a case
        // moved out of its canvas is removed too.
        for (GameObject* root : app.engine().activeScene().GetRootGameObjects()) Object::DestroyImmediate(root);
        app.RunFrames(1);
    }

    // What the next frame draws, as built from the kept batches.
    std::vector<DrawnItem> Drawing() {
        std::vector<DrawItem> items;
        // Canvases without a camera are collected first, then those drawn by the camera. A canvas
        // that changes its render mode moves from one pass to the other and still appears.
        UISystem::CollectCanvasItems(nullptr, items);
        UISystem::CollectCanvasItems(camera, items);
        std::vector<DrawnItem> drawn;
        for (const DrawItem& item : items) drawn.push_back(Describe(item));
        return drawn;
    }

    // The same drawing built from scratch: every object and graphic marked as changed.
    std::vector<DrawnItem> FreshDrawing() {
        VisitActiveObjects([](GameObject& object) {
            object.transform().MarkSubtreeChanged();
            object.ForEachComponent<Graphic>([](Graphic& graphic) { graphic.SetAllDirty(); });
            return true;
        });
        // The marks and this note must come before ForceUpdateCanvases, which does the rebuilding
        // they ask for.
        app.engine().NoteStructureChanged();
        Canvas::ForceUpdateCanvases();
        return Drawing();
    }

    // Build fills these pointers and the scene owns the objects behind them; font, texture and
    // sprite are shared.
    Camera* camera;
    Canvas* main;
    Image* plain;
    Image* inGroup;
    Image* second;
    RectMask2D* clip;
    Image* clipped;
    Image* maskImage;
    Mask* mask;
    Canvas* popup;
    Image* popupImage;
    HorizontalLayoutGroup* row;
    std::vector<LayoutElement*> cells;
    Canvas* other;
    Image* otherImage;
    Canvas* inCamera;
    Image* cameraImage;
    std::shared_ptr<Font> font;
    Text* label = nullptr;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Sprite> sprite;
};

using CanvasCache = CanvasWorld;

// Each case starts from a new world, makes one change and compares the kept drawing with a fresh
// one. A new way to change a canvas belongs in this table.
TEST_F(CanvasCache, EveryKindOfChangeShowsInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(CanvasWorld&)> change;
    } cases[] = {
        {"colour", [](CanvasWorld& t) { t.plain->set_color(Color(1, 0, 1, 1)); }},
        {"transition tint", [](CanvasWorld& t) { t.plain->CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"sprite", [](CanvasWorld& t) { t.plain->set_sprite(t.sprite); }},
        {"image type and fill",
         [](CanvasWorld& t) {
             t.plain->set_type(ImageType::Filled);
             t.plain->set_fillAmount(0.3f);
         }},
        {"radial fill origin",
         [](CanvasWorld& t) {
             t.second->set_type(ImageType::Filled);
             t.second->set_fillMethod(FillMethod::Radial360);
             t.second->set_fillOrigin(2);
         }},
        {"sliced sprite",
         [](CanvasWorld& t) {
             // The sprite's border is what gives slicing its nine parts.
             t.plain->set_sprite(t.sprite);
             t.plain->set_type(ImageType::Sliced);
         }},
        {"material",
         [](CanvasWorld& t) {
             auto material = std::make_shared<Material>("UI/Default");
             // The shader name is given explicitly, so the new material name is what lets Describe
             // tell the change.
             material->set_name("Other material");
             t.inGroup->set_material(material);
         }},
        {"local position of a graphic",
         [](CanvasWorld& t) {
             t.plain->transform().set_localPosition({1, 2, 0});
         }},
        {"parent moved",
         [](CanvasWorld& t) {
             // The graphic is not touched; the change has to reach it from its parent.
             t.inGroup->transform().parent()->Translate({30, -20, 0});
         }},
        {"rotation",
         [](CanvasWorld& t) {
             t.second->transform().set_localEulerAngles({0, 0, 30});
         }},
        {"scale",
         [](CanvasWorld& t) {
             t.second->transform().set_localScale({2, 0.5f, 1});
         }},
        {"anchored position",
         [](CanvasWorld& t) {
             t.plain->rectTransform().set_anchoredPosition({-10, -10});
         }},
        {"size",
         [](CanvasWorld& t) {
             t.plain->rectTransform().set_sizeDelta({10, 300});
         }},
        {"anchors",
         [](CanvasWorld& t) {
             t.inGroup->rectTransform().set_anchorMax({1, 1});
         }},
        {"pivot",
         [](CanvasWorld& t) {
             t.inGroup->rectTransform().set_pivot({0, 0});
         }},
        {"offsets",
         [](CanvasWorld& t) {
             t.second->rectTransform().set_offsetMax({90, 90});
         }},
        {"parent's size stretches a child",
         [](CanvasWorld& t) {
             t.inGroup->rectTransform().set_anchorMin({0, 0});
             t.inGroup->rectTransform().set_anchorMax({1, 1});
             // The stretched anchors settle first, so that the resize below is the one change
             // still pending.
             t.app.RunFrames(2);
             // The parent goes from 300 by 300 to 500 by 120. With anchors at its corners, the
             // child grows by 200 in width and shrinks by 180 in height.
             RectOf(t.inGroup->transform().parent()->gameObject())->set_sizeDelta({500, 120});
         }},
        {"moved to another parent", [](CanvasWorld& t) { t.plain->transform().SetParent(&t.popup->transform()); }},
        {"moved to another canvas", [](CanvasWorld& t) { t.plain->transform().SetParent(&t.other->transform()); }},
        {"taken out of every canvas", [](CanvasWorld& t) { t.plain->transform().SetParent(nullptr); }},
        {"sibling order", [](CanvasWorld& t) { t.inGroup->transform().SetAsLastSibling(); }},
        {"deactivated", [](CanvasWorld& t) { t.inGroup->gameObject().SetActive(false); }},
        {"parent deactivated", [](CanvasWorld& t) { t.inGroup->transform().parent()->gameObject().SetActive(false); }},
        {"reactivated",
         [](CanvasWorld& t) {
             t.inGroup->gameObject().SetActive(false);
             t.app.RunFrames(1);
             // The colour changes while the object is inactive. A mesh kept from before would come
             // back green instead of black.
             t.inGroup->set_color(Color::black());
             t.inGroup->gameObject().SetActive(true);
         }},
        {"graphic switched off", [](CanvasWorld& t) { t.second->set_enabled(false); }},
        {"graphic added",
         [](CanvasWorld& t) {
             UIScene::MakeImage(*t.main, "Added", {250, -250}, {40, 40});
         }},
        {"graphic added to a new object under an inactive one, then shown",
         [](CanvasWorld& t) {
             GameObject* hidden = GameObject::Create("Hidden", &t.main->transform());
             hidden->SetActive(false);
             UIScene::MakeImage(hidden->transform(), "Late", {0, 0}, {30, 30});
             // A frame passes while the new graphic is hidden, so showing it must be noticed as a
             // change of its own.
             t.app.RunFrames(1);
             hidden->SetActive(true);
         }},
        {"object destroyed", [](CanvasWorld& t) { Object::Destroy(&t.second->gameObject()); }},
        {"component destroyed", [](CanvasWorld& t) { Object::Destroy(t.second); }},
        {"object destroyed at once", [](CanvasWorld& t) { Object::DestroyImmediate(&t.plain->gameObject()); }},
        {"sorting order of an override canvas", [](CanvasWorld& t) { t.popup->set_sortingOrder(-3); }},
        {"override sorting switched off", [](CanvasWorld& t) { t.popup->overrideSorting = false; }},
        {"nested canvas switched off", [](CanvasWorld& t) { t.popup->set_enabled(false); }},
        {"root canvas sorting order", [](CanvasWorld& t) { t.other->set_sortingOrder(-1); }},
        {"root canvas switched off", [](CanvasWorld& t) { t.main->set_enabled(false); }},
        {"canvas added above a graphic",
         [](CanvasWorld& t) {
             auto* canvas = t.inGroup->gameObject().AddComponent<Canvas>();
             canvas->overrideSorting = true;
             // Takes InGroup out of Main's order and into a canvas of its own.
             canvas->set_sortingOrder(9);
         }},
        {"scaler reference resolution",
         [](CanvasWorld& t) {
             // Assigned directly, without a set_ method, as are renderMode, planeDistance and the
             // camera's values in other cases. Such changes have to be noticed without a call that
             // reports them.
             t.main->gameObject().GetComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
         }},
        {"scaler removed",
         [](CanvasWorld& t) {
             Screen::SetWindowSize(1080, 1920);
             // The scaler first adapts to a window 1.5 times as large, so that its removal is what
             // the following frames have to pick up.
             t.app.RunFrames(2);
             Object::Destroy(t.main->gameObject().GetComponent<CanvasScaler>());
         }},
        {"screen size",
         [](CanvasWorld& t) {
             (void)t;
             Screen::SetWindowSize(1080, 1920);
         }},
        {"render mode",
         [](CanvasWorld& t) {
             // Other leaves the pass without a camera and joins the camera's pass.
             t.other->renderMode = RenderMode::ScreenSpaceCamera;
             t.other->worldCamera = t.camera;
         }},
        {"plane distance", [](CanvasWorld& t) { t.inCamera->planeDistance = 50; }},
        {"camera moved",
         [](CanvasWorld& t) {
             // Nothing in the canvas itself changes; its place follows from the camera.
             t.camera->transform().Translate({5, 3, 0});
         }},
        {"camera zoomed", [](CanvasWorld& t) { t.camera->orthographicSize = 300; }},
        {"camera's culling mask", [](CanvasWorld& t) { t.camera->cullingMask = 1 << 3; }},
        {"camera destroyed", [](CanvasWorld& t) { Object::Destroy(&t.camera->gameObject()); }},
        {"canvas parked on a layer its camera does not draw",
         [](CanvasWorld& t) { t.inCamera->gameObject().set_layer(10); }},
        {"rect mask moved",
         [](CanvasWorld& t) {
             // The clipped image is a child, so both its vertices and the clip rectangle move.
             t.clip->transform().Translate({15, 0, 0});
         }},
        {"rect mask resized",
         [](CanvasWorld& t) {
             // The image keeps its size here; the change shows in the clip rectangle.
             RectOf(t.clip->gameObject())->set_sizeDelta({40, 200});
         }},
        {"rect mask switched off", [](CanvasWorld& t) { t.clip->set_enabled(false); }},
        {"mask hides its graphic", [](CanvasWorld& t) { t.mask->set_showMaskGraphic(false); }},
        {"layout element's size, laid out again",
         [](CanvasWorld& t) {
             t.cells[0]->preferredWidth = 200;
             // The preferred width was assigned directly, so the new layout is asked for
             // explicitly.
             LayoutRebuilder::MarkLayoutForRebuild(*RectOf(t.cells[0]->gameObject()));
         }},
        {"cell added to a layout group",
         [](CanvasWorld& t) {
             // The new cell takes part in the layout, so its neighbours may move as well.
             UIScene::MakeImage(t.row->transform(), "Cell3", {0, 0}, {50, 50});
         }},
        {"cell of a layout group hidden", [](CanvasWorld& t) { t.cells[1]->gameObject().SetActive(false); }},
        {"text",
         [](CanvasWorld& t) {
             if (t.label) t.label->set_text("Score 13");
         }},
        {"font size",
         [](CanvasWorld& t) {
             if (t.label) t.label->set_fontSize(44);
         }},
        {"text alignment",
         [](CanvasWorld& t) {
             if (t.label) t.label->set_alignment(TextAnchor::LowerRight);
         }},
        {"font atlas grown by another canvas's text",
         [](CanvasWorld& t) {
             // Without a font there is no atlas to grow.
             if (!t.label) return;
             Text* big = t.other->gameObject().AddComponent<Text>();
             // Shares the font with the label in Main. When the atlas grows, the label's texture
             // coordinates can change although nobody touched Main.
             big->set_font(t.font);
             big->set_fontSize(200);
             // Overflow in both directions keeps glyphs from being left out for lack of room.
             big->set_horizontalOverflow(HorizontalWrapMode::Overflow);
             big->set_verticalOverflow(VerticalWrapMode::Overflow);
             // 62 different characters at size 200 need far more atlas space than the label's few
             // glyphs at size 30.
             big->set_text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasWorld& t = *this;
        // The constructor has already built a world, and earlier cases leave theirs changed, so
        // each case clears first.
        Clear();
        Build();
        std::vector<DrawnItem> before = t.Drawing();
        c.change(t);
        // Gives delayed work, such as Object::Destroy and layout, time to finish.
        t.app.RunFrames(2);
        // Must come before FreshDrawing, which would repair a stale batch and hide the fault this
        // test looks for.
        std::vector<DrawnItem> kept = t.Drawing();
        std::vector<DrawnItem> fresh = t.FreshDrawing();
        EXPECT_TRUE(kept == fresh) << "the kept batches are stale";
        // Finds the cases that need the label by the words "text" or "font" in their name. A new
        // label case needs one of these words, or it fails where no font is available.
        bool labelCase = std::string(c.what).find("text") != std::string::npos ||
                         std::string(c.what).find("font") != std::string::npos;
        if (!labelCase || t.label) {
            // Guards against a case that proves nothing: if the change had no effect, the kept and
            // the fresh drawing would agree anyway.
            EXPECT_FALSE(fresh == before) << "the change does not show at all";
        }
    }
}

TEST_F(CanvasCache, HitTargetsFollowTheirChanges) {
    Vector2 point = ScreenOf({-200, 300});
    EXPECT_EQ(UIScene::HitAt(point), "Plain");
    plain->set_raycastTarget(false);
    app.RunFrames(1);
    // An empty name means that nothing was hit, so no other graphic lies behind Plain at this
    // point.
    EXPECT_EQ(UIScene::HitAt(point), "");
    plain->set_raycastTarget(true);
    app.RunFrames(1);
    EXPECT_EQ(UIScene::HitAt(point), "Plain");
    plain->rectTransform().set_anchoredPosition({-200, 100});
    app.RunFrames(1);
    // Plain is 80 high and now spans y from 60 to 140, so the old point at 300 misses it.
    EXPECT_EQ(UIScene::HitAt(point), "");
    EXPECT_EQ(UIScene::HitAt(ScreenOf({-200, 100})), "Plain");
    MakeImage(*main, "Cover", {-200, 100}, {50, 50});
    app.RunFrames(1);
    // Cover is a later sibling at the same place, so it lies on top and takes the hit.
    EXPECT_EQ(UIScene::HitAt(ScreenOf({-200, 100})), "Cover");
}

TEST_F(CanvasCache, UnchangedFramesRebuildNothing) {
    // Brings the kept batches up to date, so that work still pending from Build is not counted
    // below.
    Drawing();
    std::vector<DrawItem> first;
    UISystem::CollectCanvasItems(nullptr, first);
    // With nothing drawn, the checks below would pass without showing anything.
    ASSERT_GE(first.size(), 3u) << "the canvases draw";
    // The counters keep adding up, so the test compares two readings instead of expecting zero.
    CanvasPassStats before = CanvasPass::stats();
    // Things outside every canvas may move and come and go meanwhile.
    GameObject* world = GameObject::Create("World");
    for (int frame = 0; frame < 5; ++frame) {
        world->transform().Translate({1, 0, 0});
        // Active in frames 0, 2 and 4 and inactive in 1 and 3, so objects outside the canvases
        // also change their active state.
        world->SetActive(frame % 2 == 0);
        app.RunFrames(1);
        // Collecting in each frame also counts work that is put off until the batches are asked
        // for.
        Drawing();
    }
    CanvasPassStats after = CanvasPass::stats();
    EXPECT_EQ(after.rootWalks, before.rootWalks);
    EXPECT_EQ(after.rootCollects, before.rootCollects);
    EXPECT_EQ(after.graphicRebuilds, before.graphicRebuilds);
    EXPECT_EQ(after.batchMeshBuilds, before.batchMeshBuilds);
    std::vector<DrawItem> later;
    UISystem::CollectCanvasItems(nullptr, later);
    // Has to stop the test on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(later.size(), first.size());
    // Compares mesh pointers, not contents: the very same meshes must still be in use.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(later[i].mesh, first[i].mesh) << "mesh " << i;
}

TEST_F(CanvasCache, OneChangeRebuildsOnlyItsCanvasAndBatch) {
    // Settles the batches first, so that the differences below come from the one colour change.
    Drawing();
    CanvasPassStats before = CanvasPass::stats();
    otherImage->set_color(Color(0, 1, 1, 1));
    app.RunFrames(1);
    Drawing();
    CanvasPassStats after = CanvasPass::stats();
    // There are three root canvases, and just Other holds the changed image.
    EXPECT_EQ(after.rootWalks - before.rootWalks, 1u) << "only the changed root canvas is walked";
    EXPECT_EQ(after.graphicRebuilds - before.graphicRebuilds, 1u);
    EXPECT_EQ(after.batchMeshBuilds - before.batchMeshBuilds, 1u);

    // Within one root, the batch of an unchanged sorting-override canvas keeps its meshes.
    before = after;
    // Plain sits directly in Main, which also holds the nested popup canvas.
    plain->set_color(Color::black());
    app.RunFrames(1);
    Drawing();
    after = CanvasPass::stats();
    // Main is walked as a whole, yet a walk does not mean that its meshes are rebuilt.
    EXPECT_EQ(after.rootWalks - before.rootWalks, 1u);
    EXPECT_EQ(after.batchMeshBuilds - before.batchMeshBuilds, 1u) << "the popup's batch is kept";

    // The frame after settles: nothing left to do.
    before = after;
    // Frames without a further change must leave the counters alone; a mark that was not cleared
    // after the rebuild would show up here.
    app.RunFrames(2);
    Drawing();
    after = CanvasPass::stats();
    EXPECT_EQ(after.rootWalks, before.rootWalks);
    EXPECT_EQ(after.batchMeshBuilds, before.batchMeshBuilds);
}

} // namespace
} // namespace engine::testing
