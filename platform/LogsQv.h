#pragma once
// A screen-sized text label of the bridge, drawn on every immediate-mode pass; the traces
// handed to it are dropped, so it stays empty.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LogsQv : public engine::MonoBehaviour {
public:
    static inline std::string logstr;

    static void Log(std::string_view str) { (void)str; }

protected:
    void OnGUI() override;

private:
    // The whole screen, taken when first drawn.
    static engine::Rect& rect();
};
