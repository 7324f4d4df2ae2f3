#pragma once
// Checks the layout of the screens open at once, as a player sees them, and lists what is
// wrong with the template, the element and the rule broken:
// - a text fits its rectangle at its size (no line cut off, no line wider than the rectangle);
// - a text is not partly over or under an opaque image of its own screen (one behind it holds
//   all of it, as a button's face does), nor covered by another text drawn above it (on any
//   screen of the stack) where no opaque image between them hides it;
// - a button or toggle of the top screen is not covered at its centre by an element drawn
//   above it that shows or takes the pointer.
// An element meant to overlap is marked "overlaps": true in its template and left out.
// Sizes are the screen's pixels; a pixel's overlap is allowed for antialiased edges.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace QX::test {

struct LayoutFault {
    std::string screen;  // the template
    std::string element; // its path under the template's root
    std::string rule;
    std::string detail;
};

inline std::ostream& operator<<(std::ostream& out, const LayoutFault& f) {
    return out << f.screen << ": " << f.element << ": " << f.rule << " (" << f.detail << ")";
}

// One open screen: its root and the template it was made from.
struct OpenScreen {
    engine::Transform* root = nullptr;
    std::filesystem::path templateFile;
};

class LayoutCheck {
public:
    explicit LayoutCheck(const engine::CameraView& view) : view_(view) {}

    // The screens bottom to top, as the game stacks them.
    std::vector<LayoutFault> Check(const std::vector<OpenScreen>& stack) {
        engine::Canvas::ForceUpdateCanvases();
        elements_.clear();
        for (std::size_t i = 0; i < stack.size(); ++i) Collect(stack[i], static_cast<int>(i));
        std::sort(elements_.begin(), elements_.end(),
                  [](const Element& a, const Element& b) { return a.depth < b.depth; });
        std::vector<LayoutFault> faults;
        for (const Element& e : elements_)
            if (e.text && e.shown) CheckText(e, faults);
        if (!stack.empty()) CheckControls(stack.back(), static_cast<int>(stack.size()) - 1, faults);
        return faults;
    }

    // Paths marked in a template as meant to overlap.
    static std::set<std::string> MarkedPaths(const std::filesystem::path& templateFile) {
        std::set<std::string> marked;
        std::ifstream in(templateFile);
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        if (root.is_object())
            for (const nlohmann::json& child : root.value("children", nlohmann::json::array())) Mark(child, "", marked);
        return marked;
    }

private:
    struct Element {
        engine::Graphic* graphic = nullptr;
        int screen = 0;
        std::string screenName, path;
        int depth = 0;
        engine::Rect box; // on the screen, clipped by masks above: the rectangle, or a text's glyphs
        bool text = false, shown = false, opaque = false, pointer = false, marked = false;
    };

    static void Mark(const nlohmann::json& node, const std::string& parent, std::set<std::string>& marked) {
        const std::string path = parent + (parent.empty() ? "" : "/") + node.value("name", std::string("GameObject"));
        if (node.value("overlaps", false)) marked.insert(path);
        for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) Mark(child, path, marked);
    }

    static std::string PathUnder(const engine::Transform& root, const engine::Transform* t) {
        std::string path;
        for (; t && t != &root; t = t->parent()) path = t->gameObject().name() + (path.empty() ? "" : "/") + path;
        return path;
    }

    engine::Rect ScreenBox(const engine::Transform& t, engine::Rect local) const {
        const engine::Vector2 a =
            engine::RectTransformUtility::WorldToScreenPoint(&view_, t.TransformPoint({local.xMin(), local.yMin(), 0}));
        const engine::Vector2 b =
            engine::RectTransformUtility::WorldToScreenPoint(&view_, t.TransformPoint({local.xMax(), local.yMax(), 0}));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    static engine::Rect Intersect(engine::Rect a, engine::Rect b) {
        const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return engine::Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    static bool Overlap(engine::Rect a, engine::Rect b) {
        const engine::Rect both = Intersect(a, b);
        return both.width > 1 && both.height > 1;
    }
    static bool Covers(engine::Rect outer, engine::Rect inner) {
        return outer.xMin() <= inner.xMin() + 1 && outer.yMin() <= inner.yMin() + 1 &&
               outer.xMax() >= inner.xMax() - 1 && outer.yMax() >= inner.yMax() - 1;
    }

    // The text's glyphs as laid out in its rectangle, in its local space; empty without any.
    static std::optional<engine::Rect> GlyphBox(const engine::TextGenerator& laid) {
        std::optional<engine::Rect> box;
        const auto& verts = laid.verts();
        for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
            if (verts[i].position == verts[i + 2].position) continue;
            const engine::Rect glyph(verts[i].position.x, verts[i + 2].position.y,
                                     verts[i + 2].position.x - verts[i].position.x,
                                     verts[i].position.y - verts[i + 2].position.y);
            if (!box) {
                box = glyph;
                continue;
            }
            const float x0 = std::min(box->xMin(), glyph.xMin()), y0 = std::min(box->yMin(), glyph.yMin());
            box = engine::Rect(x0, y0, std::max(box->xMax(), glyph.xMax()) - x0,
                               std::max(box->yMax(), glyph.yMax()) - y0);
        }
        return box;
    }

    void Collect(const OpenScreen& screen, int index) {
        const std::set<std::string> marked = MarkedPaths(screen.templateFile);
        const std::string name = screen.templateFile.stem().string();
        for (engine::Graphic* g : screen.root->gameObject().GetComponentsInChildren<engine::Graphic>()) {
            if (!g->enabled() || g->depth() < 0) continue;
            Element e;
            e.graphic = g;
            e.screen = index;
            e.screenName = name;
            e.path = PathUnder(*screen.root, &g->transform());
            e.depth = g->depth();
            e.marked = marked.count(e.path) > 0;
            e.pointer = g->raycastTarget();
            const engine::Rect local = g->rectTransform().rect();
            e.box = ScreenBox(g->transform(), local);
            const float alpha = g->color().a;
            if (const auto* t = dynamic_cast<const engine::Text*>(g)) {
                e.text = true;
                engine::TextGenerator laid;
                laid.Populate(t->text(), t->GetGenerationSettings(local));
                const auto glyphs = GlyphBox(laid);
                e.box = glyphs ? ScreenBox(g->transform(), *glyphs) : engine::Rect();
                e.shown = glyphs && alpha > 0.02f && g->visible();
            } else {
                e.shown = alpha > 0.02f && g->visible();
                e.opaque = e.shown && alpha >= 0.99f && !e.marked;
            }
            for (const engine::Transform* up = &g->transform(); up; up = up->parent())
                if (const auto* mask = up->gameObject().GetComponent<engine::RectMask2D>();
                    mask && mask->enabled() && up != &g->transform())
                    e.box = Intersect(e.box,
                                      ScreenBox(*up, up->gameObject().GetComponent<engine::RectTransform>()->rect()));
            if (e.box.width <= 0 || e.box.height <= 0) e.shown = false;
            elements_.push_back(std::move(e));
        }
    }

    void CheckText(const Element& t, std::vector<LayoutFault>& faults) const {
        const auto& text = static_cast<const engine::Text&>(*t.graphic);
        const engine::Rect local = t.graphic->rectTransform().rect();
        engine::TextGenerator laid;
        laid.Populate(text.text(), text.GetGenerationSettings(local));
        const std::string quoted = "\"" + text.text() + "\"";
        if (laid.visibleLineCount() < laid.lineCount())
            faults.push_back({t.screenName, t.path, "text cut off",
                              quoted + " needs " + std::to_string(laid.lineCount()) + " lines, its rect shows " +
                                  std::to_string(laid.visibleLineCount())});
        if (const auto glyphs = GlyphBox(laid);
            glyphs && (glyphs->xMin() < local.xMin() - 1 || glyphs->xMax() > local.xMax() + 1))
            faults.push_back({t.screenName, t.path, "text wider than its rect",
                              quoted + " is " + std::to_string(static_cast<int>(glyphs->width)) + " wide in " +
                                  std::to_string(static_cast<int>(local.width))});
        const float lines =
            static_cast<float>(text.font()->LineHeight(text.fontSize())) * text.lineSpacing() * laid.lineCount();
        if (text.verticalOverflow() == engine::VerticalWrapMode::Overflow && lines > local.height + 1)
            faults.push_back({t.screenName, t.path, "text spills out of its rect",
                              quoted + " needs " + std::to_string(laid.lineCount()) + " lines"});
        if (t.marked) return;
        // An opaque image behind a text on its screen holds all of it (the face of the text's
        // own button or plate) or none, unless something between them hides that image.
        for (const Element& below : elements_) {
            if (below.depth >= t.depth || !below.opaque || below.screen != t.screen || !Overlap(below.box, t.box))
                continue;
            if (Covers(below.box, t.box) || t.graphic->transform().IsChildOf(below.graphic->transform())) continue;
            const bool hidden = std::any_of(elements_.begin(), elements_.end(), [&](const Element& between) {
                return between.opaque && between.depth > below.depth && between.depth < t.depth &&
                       Covers(between.box, below.box);
            });
            if (!hidden)
                faults.push_back(
                    {t.screenName, t.path, "text partly over an opaque element", quoted + " over " + below.path});
        }
        std::vector<engine::Rect> hiding; // opaque images above the text so far
        for (const Element& above : elements_) {
            if (above.depth <= t.depth || above.marked || !above.shown) continue;
            if (above.graphic->transform().IsChildOf(t.graphic->transform())) continue;
            if (!Overlap(above.box, t.box)) continue;
            if (above.opaque && Covers(above.box, t.box)) return; // hidden wholly: nothing above matters
            const engine::Rect both = Intersect(above.box, t.box);
            if (above.text &&
                std::none_of(hiding.begin(), hiding.end(), [&](engine::Rect h) { return Covers(h, both); }))
                faults.push_back({t.screenName, t.path, "text covered by a text drawn above it",
                                  quoted + " under " + above.screenName + ": " + above.path});
            else if (above.opaque && above.screen == t.screen)
                faults.push_back({t.screenName, t.path, "text partly covered by an opaque element",
                                  quoted + " under " + above.path});
            if (above.opaque) hiding.push_back(above.box);
        }
    }

    void CheckControls(const OpenScreen& screen, int index, std::vector<LayoutFault>& faults) const {
        const std::set<std::string> marked = MarkedPaths(screen.templateFile);
        for (engine::Selectable* control : screen.root->gameObject().GetComponentsInChildren<engine::Selectable>()) {
            if (!control->isActiveAndEnabled()) continue;
            const engine::Transform& own = control->transform();
            const std::string path = PathUnder(*screen.root, &own);
            if (marked.count(path)) continue;
            int depth = -1;
            for (const Element& e : elements_)
                if (e.screen == index && (&e.graphic->transform() == &own || e.graphic->transform().IsChildOf(own)) &&
                    (depth < 0 || e.depth < depth))
                    depth = e.depth;
            if (depth < 0) continue;
            const engine::Rect box = ScreenBox(own, own.gameObject().GetComponent<engine::RectTransform>()->rect());
            const engine::Vector2 centre = box.center();
            for (const Element& above : elements_) {
                if (above.depth <= depth || above.marked || !(above.shown || above.pointer)) continue;
                const engine::Transform& at = above.graphic->transform();
                if (&at == &own || at.IsChildOf(own)) continue;
                const engine::Rect reach =
                    above.text || !above.pointer ? above.box : ScreenBox(at, above.graphic->rectTransform().rect());
                if (!reach.Contains(centre)) continue;
                faults.push_back({screen.templateFile.stem().string(), path, "control covered at its centre",
                                  "by " + above.screenName + ": " + above.path});
                break;
            }
        }
    }

    engine::CameraView view_;
    std::vector<Element> elements_;
};

} // namespace QX::test
