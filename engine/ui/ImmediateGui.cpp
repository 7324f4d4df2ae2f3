/*
 * Builds the quads of each label, button or texture when it is called and submits them at once as
 * a draw of their own. Tint, text size, the press position and the pool of draw slots sit in the
 * UIRegistry, which the calls of a frame share. BeginFrame has to come before a frame's first
 * control, since it resets the slots and records where a press began, which Button then reads.
 */
#include "engine/ui/ImmediateGui.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GLContext.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

const Color kButtonFace{0.25f, 0.25f, 0.25f, 0.85f};
const Color kButtonPressed{0.4f, 0.4f, 0.4f, 0.9f};

const std::shared_ptr<Font>& GuiFont() { return Text::DefaultFont(FontStyle::Normal); }

std::shared_ptr<Texture> GuiFontTexture() { return GuiFont() ? GuiFont()->texture() : nullptr; }

} // namespace

Color GUI::color() { return UIRegistry::Get().guiColor; }
void GUI::set_color(Color color) { UIRegistry::Get().guiColor = color; }
int GUI::fontSize() { return UIRegistry::Get().guiFontSize; }
void GUI::set_fontSize(int size) { UIRegistry::Get().guiFontSize = size; }

void GUI::BeginFrame() {
    UIRegistry& ui = UIRegistry::Get();
    ui.guiSlots.Reset();
    PointerState pointer = ReadPointer();
    // Stays set after the press frame, so a release many frames later can still be matched to
    // where it began.
    if (pointer.pressedThisFrame) ui.guiPressPosition = pointer.position;
}

// Flips y from top-down to bottom-up: on a screen 600 high, y 10 with height 30 becomes 600 - 10 -
// 30 = 560.
Rect GUI::ToScreen(Rect p) {
    return Rect(p.x, static_cast<float>(Screen::height()) - p.y - p.height, p.width, p.height);
}

void GUI::AddText(VertexHelper& vh, Rect screen, std::string_view text, bool centred) {
    TextGenerationSettings settings;
    settings.font = GuiFont();
    settings.fontSize = fontSize();
    settings.alignment = centred ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.rect = screen;
    TextGenerator generator;
    // When nothing is generated the helper stays empty, and Draw then returns early.
    if (generator.Populate(text, settings)) AddGlyphQuads(generator, vh, color());
}

void GUI::Draw(const VertexHelper& vh, std::shared_ptr<Texture> texture) {
    // Returning here, before Next, means an empty draw uses up no slot.
    if (!GLContext::Current() || vh.currentVertCount() == 0) return;
    GuiDrawSlot& slot = UIRegistry::Get().guiSlots.Next();
    vh.FillMesh(slot.mesh);
    slot.material.set_mainTexture(std::move(texture));
    ViewSetup view;
    // Clearing nothing keeps the picture already rendered beneath the controls.
    view.clearFlags = CameraClearFlags::Nothing;
    view.camera = UISystem::OverlayView();
    std::vector<DrawItem> items = {{&slot.mesh, 0, &slot.material, Matrix4x4::identity(), 0, 0}};
    RenderDrawList(view, items);
}

void GUI::Label(Rect position, std::string_view text) {
    VertexHelper vh;
    AddText(vh, ToScreen(position), text, false);
    Draw(vh, GuiFontTexture());
}

// Needs the press and the release both inside: a press that began elsewhere and slid onto the
// button neither shows as held nor counts as a click, and one dragged off before release returns
// false.
bool GUI::Button(Rect position, std::string_view text) {
    Rect screen = ToScreen(position);
    PointerState pointer = ReadPointer();
    bool over = screen.Contains(pointer.position);
    Vector2 pressPosition = UIRegistry::Get().guiPressPosition;
    bool held = pointer.pressed && over && screen.Contains(pressPosition);
    VertexHelper face;
    face.AddRect(screen, Rect(0, 0, 1, 1), Color32::From((held ? kButtonPressed : kButtonFace) * color()));
    Draw(face, nullptr);
    VertexHelper label;
    AddText(label, screen, text, true);
    Draw(label, GuiFontTexture());
    return pointer.releasedThisFrame && over && screen.Contains(pressPosition);
}

void GUI::DrawTexture(Rect position, std::shared_ptr<Texture> texture) {
    VertexHelper vh;
    vh.AddRect(ToScreen(position), Rect(0, 0, 1, 1), Color32::From(color()));
    Draw(vh, std::move(texture));
}

} // namespace engine
