#pragma once
// What the UI module keeps for one engine: the enabled canvases and raycasters, the layouts
// waiting for the canvas pass, the pass's batches and lists, the event system in use, and the
// meshes canvases and the immediate-mode GUI draw with (kept from frame to frame), the default
// fonts and material of graphics and the immediate-mode GUI's tint and text size.
// Canvases and raycasters leave their lists when disabled and again when freed, so no list
// keeps a freed one.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/FramePool.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class EventSystem;
class Font;
class GameObject;
class GraphicRaycaster;
class LayoutGroup;
class Mask;
class Mesh;
struct GuiDrawSlot;
class RectMask2D;
class RectTransform;

class UIRegistry : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::UI;
    // The running engine's, or null without one.
    static UIRegistry* Find();
    static UIRegistry& Get();
    UIRegistry();
    ~UIRegistry() override;

    // The pass's lists of one canvas as of its last run, or null.
    struct CanvasLists {
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<Graphic>> raycastTargets;
    };
    static const CanvasLists* ListsOf(const Canvas& canvas);

    // The UI components of one object, as the canvas pass last found them; found again when
    // the object's components change.
    struct ObjectParts {
        std::uint32_t version = ~0u;
        int seenInPass = 0;
        RectTransform* rect = nullptr;
        Mask* mask = nullptr;
        std::vector<Canvas*> canvases;
        std::vector<Graphic*> graphics;
        std::vector<RectMask2D*> rectMasks;
        std::vector<LayoutGroup*> layoutGroups;
    };
    ObjectParts& PartsOf(const GameObject& object);

    // A font texts were laid out in, with the atlas version the pass last saw: a rebuilt
    // atlas moves every glyph, so every canvas is walked again.
    struct FontInUse {
        std::weak_ptr<Font> font;
        const Font* key = nullptr;
        int atlasVersion = 0;
    };
    static void NoteFontInUse(const std::shared_ptr<Font>& font);

    std::vector<Canvas*> canvases;             // enabled, on active objects, in order of enabling
    std::vector<GraphicRaycaster*> raycasters; // the same
    std::vector<Ref<RectTransform>> pendingLayouts;
    std::vector<RootCanvasBatches> roots;            // in drawing order among equal sorting orders
    std::vector<Canvas*> rootCanvases;               // the pass's list while it finds the roots
    std::vector<CanvasBatch*> drawOrder;             // every root's batches by sorting order
    std::uint64_t structureSeen = ~std::uint64_t{0}; // the scene's structure the roots were found in
    std::vector<FontInUse> fontsInUse;
    std::uint64_t drawStamps = 0; // last mark handed to a graphic whose drawing changed
    CanvasPassStats stats;
    std::unordered_map<const Canvas*, CanvasLists> listsByCanvas;
    int canvasPassFrame = -1;
    bool canvasPassRunning = false;
    int passNumber = 0;                                           // walks so far
    std::unordered_map<std::uint64_t, ObjectParts> partsByObject; // by object handle
    Ref<EventSystem> eventSystem;
    VertexHelper batchVertices;         // a batch's mesh while it is merged
    std::vector<DrawItem> overlayItems; // the overlay canvases' draw items, refilled each frame
    FramePool<GuiDrawSlot> guiSlots;    // one per immediate-mode draw of the frame
    Vector2 guiPressPosition;           // where the pointer went down, for GUI buttons
    Color guiColor = Color::white();
    int guiFontSize = 16;
    // Loaded on first use; null when the system has no such font.
    std::optional<std::shared_ptr<Font>> regularFont, boldFont;
    std::shared_ptr<Material> defaultMaterial; // made on first use
};

} // namespace engine
