#pragma once
// Layout requests: a changed element marks the outermost layout controller above it, and
// the canvas pass lays out the marked roots (or a caller forces one at once).
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Lays out every marked root (the canvas pass calls this).
    static void RebuildPending();
};

} // namespace engine
