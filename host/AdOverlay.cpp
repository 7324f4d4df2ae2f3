/*
 * Builds the ad screen, the notice and the banner strips as UI objects under one persistent root,
 * then only shows, hides and relabels them. Ensure makes the tree once, with the notice and the ad
 * screen inactive; banner strips are added per position when first asked for. Button listeners are
 * attached once and read the stored callbacks at the moment of a tap, so each show only has to
 * replace those callbacks. Time comes from Pump alone, which remembers the clock and takes an
 * outdated notice down.
 */
#include "host/AdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace host {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Splits 0xRRGGBB into channels from 0 to 1. For example 0xF67508 has red 0xF6 = 246, which gives
// 246 / 255, about 0.965.
constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

constexpr Color kCard = Hex(0xFFF7EC);
constexpr Color kOrange = Hex(0xF67508);
constexpr Color kBlue = Hex(0x3BA7F5);
constexpr Color kGreen = Hex(0x3CC46E);
constexpr Color kInk = Hex(0x37474F);
constexpr Color kBackdrop = Hex(0x17212B);
constexpr int kUiLayer = 5;

// A child placed by anchors, pivot, position and size (reference units of 720 x 1280).
GameObject* Child(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                  Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->set_layer(kUiLayer);
    engine::RectTransform& rect = engine::EnsureRectTransform(*object);
    rect.set_anchorMin(anchorMin);
    rect.set_anchorMax(anchorMax);
    rect.set_pivot(pivot);
    // The size is added to the span between the anchors. With equal anchors it is the plain size;
    // with anchors {0, 0} and {1, 1} a size of {0, 0} fills the parent.
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(position);
    return object;
}

GameObject* Centred(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::Image* Fill(GameObject& object, Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->set_color(color);
    return image;
}

engine::Text* Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, const std::string& text,
                    int fontSize, Color color, engine::FontStyle style = engine::FontStyle::Normal) {
    GameObject* object = Centred(parent, name, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->set_text(text);
    label->set_fontSize(fontSize);
    label->set_fontStyle(style);
    label->set_color(color);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    // Labels let taps through, so the button beneath a caption, such as the close button under its
    // cross, still receives them.
    label->set_raycastTarget(false);
    return label;
}

} // namespace

AdOverlay::~AdOverlay() {
    // The objects can only be destroyed while an engine runs. Everything else hangs under the root
    // and goes with it.
    if (engine::Engine::TryCurrent() && root_) engine::Object::Destroy(root_.get());
}

// Makes the objects on the first call that finds an engine running and returns true at once
// afterwards. Without an engine it changes nothing and returns false, so a later call can still
// succeed. The methods that show something call it first, because the other references are empty
// until it has run.
bool AdOverlay::Ensure() {
    if (root_) return true;
    if (!engine::Engine::TryCurrent()) return false;
    GameObject* root = GameObject::Create(kRootName);
    root->set_layer(kUiLayer);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(kSortingOrder);
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    engine::DontDestroyOnLoad(root);
    root_ = root;
    // Seven empty slots, one for each position BannerStrip places; it uses the position's integer
    // value as the index.
    strips_.assign(7, {});

    GameObject* notice = Child(*root, "Notice", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 220}, {640, 96});
    Fill(*notice, Hex(0x000000, 0.6f))->set_raycastTarget(false);
    noticeText_ = Label(*notice, "Text", {0, 0}, {600, 80}, "", 32, Color::white());
    notice->SetActive(false);
    notice_ = notice;

    GameObject* full = Child(*root, "FullScreen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fill(*full, kBackdrop); // takes every tap: nothing under the ad is reached
    GameObject* badge = Child(*full, "Badge", {0, 1}, {0, 1}, {0, 1}, {32, -32}, {112, 56});
    Fill(*badge, kOrange)->set_raycastTarget(false);
    Label(*badge, "Text", {0, 0}, {112, 56}, "Ad", 34, Color::white(), engine::FontStyle::Bold);
    GameObject* card = Centred(*full, "Card", {0, 0}, {600, 680});
    Fill(*card, kCard)->set_raycastTarget(false);
    Label(*card, "Title", {0, 250}, {560, 90}, "Advertisement", 60, kOrange, engine::FontStyle::Bold);
    GameObject* picture = Centred(*card, "Picture", {0, 40}, {460, 260});
    Fill(*picture, kBlue);
    // The listener looks at click_ when the tap comes, not now, so it follows whichever ad is
    // shown and does nothing once HideFullScreen has cleared the callback.
    picture->AddComponent<engine::Button>()->onClick.AddListener([this] {
        if (click_) click_();
    });
    Label(*picture, "Play", {0, 0}, {460, 260}, "\u25B6", 150, Color::white());
    unitText_ = Label(*card, "Unit", {0, -160}, {560, 50}, "", 30, kInk);
    countdownText_ = Label(*card, "Countdown", {0, -240}, {560, 70}, "", 42, kGreen, engine::FontStyle::Bold);
    GameObject* close = Child(*full, "Close", {1, 1}, {1, 1}, {1, 1}, {-32, -32}, {96, 96});
    Fill(*close, Hex(0xFFFFFF, 0.92f));
    Label(*close, "X", {0, 0}, {96, 96}, "\u2715", 54, kInk, engine::FontStyle::Bold);
    close->AddComponent<engine::Button>()->onClick.AddListener([this] {
        if (close_) close_();
    });
    // Stays hidden until SetCountdown reports that no seconds are left.
    close->SetActive(false);
    closeButton_ = close;
    full->SetActive(false);
    fullScreen_ = full;
    return true;
}

void AdOverlay::ShowFullScreen(AdKind kind, const std::string& unitId, std::function<void()> close,
                               std::function<void()> click) {
    // Without an engine the show is dropped together with its callbacks.
    if (!Ensure()) return;
    close_ = std::move(close);
    click_ = std::move(click);
    bool rewarded = kind == AdKind::Rewarded;
    unitText_->set_text(std::string(rewarded ? "Rewarded video" : "Interstitial") + " \u00B7 unit " + unitId);
    // The previous ad may have left the button visible, so each ad starts with it hidden again.
    closeButton_->SetActive(false);
    fullScreen_->SetActive(true);
}

// Sets text and button together: 3 seconds left on a rewarded ad reads "Reward in 3" with no close
// button, while 0 swaps the text and brings the button up. It does nothing before the ad screen
// has been built.
void AdOverlay::SetCountdown(int secondsLeft, bool rewarded) {
    if (!fullScreen_) return;
    if (secondsLeft > 0) {
        countdownText_->set_text((rewarded ? "Reward in " : "Close in ") + std::to_string(secondsLeft));
    } else {
        countdownText_->set_text("You may close the ad now");
    }
    closeButton_->SetActive(secondsLeft <= 0);
}

void AdOverlay::HideFullScreen() {
    // Dropping the callbacks also releases whatever they captured, and leaves the buttons without
    // effect until the next show.
    close_ = nullptr;
    click_ = nullptr;
    if (fullScreen_) fullScreen_->SetActive(false);
}

// Returns the strip of a position, building it on first use and reusing it afterwards. It needs
// Ensure to have succeeded, since it relies on the slots and the root. The position can be
// captured in the tap listener because a strip never moves to another slot.
GameObject* AdOverlay::BannerStrip(AdPosition position) {
    auto& slot = strips_[static_cast<std::size_t>(position)];
    if (slot) return slot.get();
    // Full width at the top and bottom edges, a standard strip in the corners and centre.
    Vector2 min, max, pivot, offset, size{640, 100};
    switch (position) {
    // Anchors from 0 to 1 across with a width of 0 stretch the strip over the whole width; only
    // the height of 100 is fixed.
    case AdPosition::Top: min = {0, 1}, max = {1, 1}, pivot = {0.5f, 1}, size = {0, 100}; break;
    case AdPosition::Bottom: min = {0, 0}, max = {1, 0}, pivot = {0.5f, 0}, size = {0, 100}; break;
    case AdPosition::TopLeft: min = max = pivot = {0, 1}; break;
    // One point serves as both anchors and pivot, so {1, 1} puts the strip's top right corner on
    // the screen's.
    case AdPosition::TopRight: min = max = pivot = {1, 1}; break;
    case AdPosition::BottomLeft: min = max = pivot = {0, 0}; break;
    case AdPosition::BottomRight: min = max = pivot = {1, 0}; break;
    case AdPosition::Center: min = max = pivot = {0.5f, 0.5f}; break;
    }
    GameObject* strip = Child(*root_, "Banner", min, max, pivot, offset, size);
    strip->transform().SetSiblingIndex(0); // under the full-screen ad
    Fill(*strip, kBlue);
    GameObject* badge = Child(*strip, "Badge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 44});
    Fill(*badge, kOrange)->set_raycastTarget(false);
    Label(*badge, "Text", {0, 0}, {72, 44}, "Ad", 26, Color::white(), engine::FontStyle::Bold);
    // The name matters: ShowBanners finds this label by "Text" to write the unit into it.
    Label(*strip, "Text", {36, 0}, {520, 90}, "", 30, Color::white(), engine::FontStyle::Bold);
    strip->AddComponent<engine::Button>()->onClick.AddListener([this, position] {
        if (tapBanner_) tapBanner_(position);
    });
    slot = strip;
    return strip;
}

// The list is the complete wanted state, not an addition: all existing strips are hidden first,
// then the listed ones are labelled and shown. An empty list therefore clears the banners.
void AdOverlay::ShowBanners(const std::vector<Strip>& strips, std::function<void(AdPosition)> tap) {
    if (!Ensure()) return;
    tapBanner_ = std::move(tap);
    for (auto& slot : strips_) {
        if (slot) slot->SetActive(false);
    }
    for (const Strip& strip : strips) {
        GameObject* object = BannerStrip(strip.position);
        object->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->set_text(
            "Sponsored \u00B7 banner unit " + strip.unitId);
        object->SetActive(true);
    }
}

void AdOverlay::ShowNotice(const std::string& text) {
    if (!Ensure()) return;
    noticeText_->set_text(text);
    notice_->SetActive(true);
    // Counted from the clock of the last Pump: a notice shown at 10.0 goes at the first Pump from
    // 12.5 on. A second notice replaces the text and starts the time again.
    noticeUntil_ = now_ + kNoticeSeconds;
}

void AdOverlay::Pump(double now) {
    now_ = now;
    // A negative time means that no notice is waiting to be taken down.
    if (noticeUntil_ >= 0 && now >= noticeUntil_) {
        noticeUntil_ = -1;
        if (notice_) notice_->SetActive(false);
    }
}

} // namespace host
