#pragma once
// The immediate-mode GUI that OnGUI draws with: labels, buttons and textures in rectangles
// given in screen pixels from the top left, drawn at once over everything else.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class VertexHelper;

class GUI {
public:
    // Tint and text size of everything drawn after they are set, kept by the running engine
    // (white and 16 in each engine).
    static Color color();
    static void set_color(Color color);
    static int fontSize();
    static void set_fontSize(int size);

    static void Label(Rect position, std::string_view text);
    // True in the frame the pointer is released over the button it was pressed on.
    static bool Button(Rect position, std::string_view text);
    static void DrawTexture(Rect position, std::shared_ptr<Texture> texture);

    // Starts a frame's drawing (the UI system calls this before OnGUI).
    static void BeginFrame();

private:
    static Rect ToScreen(Rect position);
    static void AddText(VertexHelper& vh, Rect screen, std::string_view text, bool centred);
    static void Draw(const VertexHelper& vh, std::shared_ptr<Texture> texture);
};

// A mesh and material of one immediate-mode draw, reused from frame to frame.
struct GuiDrawSlot {
    Mesh mesh;
    Material material{shaders::kUIDefault};
};

} // namespace engine
