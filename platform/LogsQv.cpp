/*
 * Draws logstr as a label while it is not empty, in a rectangle measured once, so a later change
 * of screen size leaves it as it was.
 */
#include "platform/LogsQv.h"

#include "engine/platform/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ImmediateGui.h"

ENGINE_CLASS(LogsQv, engine::MonoBehaviour) {}

engine::Rect& LogsQv::rect() {
    static engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
    return screen;
}

void LogsQv::OnGUI() {
    if (!logstr.empty()) engine::GUI::Label(rect(), logstr);
}
