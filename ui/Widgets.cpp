/*
 * Implements small, independent screen widgets, whose fields are registered here under their
 * member names. Most look up a missing component on their own object in Awake and then bring the
 * display up to date. The time label is driven by a repeating timer and the net image by a
 * resource listener, so both undo their registration in OnDestroy. The progress bar instead
 * redraws when its setters are called.
 */
#include "ui/Widgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VertexHelper.h"
#include "framework/AudioMgr.h"
#include "framework/LayerDefine.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"
#include "resources/Res.h"
#include "resources/ResMgr.h"
#include "tables/DateFormatHelper.h"

ENGINE_ENUM(QX::TimeMode, ENGINE_ENUM_VALUE(QX::TimeMode, Normal), ENGINE_ENUM_VALUE(QX::TimeMode, CoundDown));

ENGINE_CLASS(QX::SoundButton, engine::Button) {
    c.Field("m_IsSoundEnable", &QX::SoundButton::m_IsSoundEnable);
    c.Field("m_ClickSound", &QX::SoundButton::m_ClickSound);
    c.Field("m_UseDefaultSound", &QX::SoundButton::m_UseDefaultSound);
}
ENGINE_CLASS(QX::ToggleExtend, engine::MonoBehaviour) {
    c.Field("m_Toggle", &QX::ToggleExtend::m_Toggle);
    c.Field("m_EnableStateRoot", &QX::ToggleExtend::m_EnableStateRoot);
    c.Field("m_DisableStateRoot", &QX::ToggleExtend::m_DisableStateRoot);
}
ENGINE_CLASS(QX::MultiStepProgressBar, engine::MonoBehaviour) {
    c.Field("m_AutoBiild", &QX::MultiStepProgressBar::m_AutoBiild);
    c.Field("m_TargetImages", &QX::MultiStepProgressBar::m_TargetImages);
    c.Field("m_Progress", &QX::MultiStepProgressBar::m_Progress);
    c.Field("m_Precents", &QX::MultiStepProgressBar::m_Precents);
}
ENGINE_CLASS(QX::TimeLabel, engine::MonoBehaviour) {
    c.Field("m_TimeLabel", &QX::TimeLabel::m_TimeLabel);
    c.Field("m_ZeroPretect", &QX::TimeLabel::m_ZeroPretect);
    c.Field("m_TimeMode", &QX::TimeLabel::m_TimeMode);
}
ENGINE_CLASS(QX::NetImageView, engine::MonoBehaviour) {
    c.Field("m_Image", &QX::NetImageView::m_Image);
    c.Field("m_PrefixKey", &QX::NetImageView::m_PrefixKey);
    c.Field("m_Url", &QX::NetImageView::m_Url);
    c.Field("m_HideWhenLoading", &QX::NetImageView::m_HideWhenLoading);
}
ENGINE_CLASS(QX::RaycastArea, engine::Graphic) {}

namespace QX {

// The base class handles the click first, so muting affects the sound and not the button's action.
// A sound of its own wins over the shared default, and with neither the click is silent.
void SoundButton::OnPointerClick(engine::PointerEventData& data) {
    engine::Button::OnPointerClick(data);
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;
    const std::string& sound = !m_ClickSound.empty() ? m_ClickSound
                               : m_UseDefaultSound   ? s_defaultClickSound
                                                     : m_ClickSound;
    if (sound.empty()) return;
    if (AudioMgr* audio = AudioMgr::S()) audio->PlaySound(sound, false, nullptr, -1);
}

void ToggleExtend::Awake() {
    if (!m_Toggle) m_Toggle = gameObject().GetComponent<engine::Toggle>();
    engine::Toggle* toggle = m_Toggle.get();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) { Apply(on); });
    // The listener hears changes only, so the starting state has to be applied by hand.
    Apply(toggle->isOn());
}

void ToggleExtend::Apply(bool on) {
    if (engine::GameObject* enabled = m_EnableStateRoot.get()) enabled->SetActive(on);
    if (engine::GameObject* disabled = m_DisableStateRoot.get()) disabled->SetActive(!on);
}

void MultiStepProgressBar::Awake() {
    if (m_AutoBiild) BuildShares();
}

void MultiStepProgressBar::set_progress(float progress) {
    m_Progress = std::clamp(progress, 0.f, 1.f);
    Redraw();
}

void MultiStepProgressBar::set_precents(std::vector<float> precents) {
    m_Precents = std::move(precents);
    Redraw();
}

void MultiStepProgressBar::Validate() {
    Redraw();
    // Images are collected only into an empty list, so an assigned order is kept and a second call
    // adds no duplicates.
    if (!m_AutoBiild || !m_TargetImages.empty()) return;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* image = transform().GetChild(i)->gameObject().GetComponent<engine::Image>())
            m_TargetImages.emplace_back(image);
    BuildShares();
}

// A share is an image's width over the bar's own width: 50 in a bar of 200 gives 0.25.
void MultiStepProgressBar::BuildShares() {
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    const float width = own ? own->rect().width : 0;
    m_Precents.clear();
    for (const auto& image : m_TargetImages) {
        auto* rect = image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        // A missing image or a bar without width still gets an entry, 0, because Redraw() pairs
        // images and shares by index.
        m_Precents.push_back(rect && width > 0 ? rect->rect().width / width : 0);
    }
}

// Each image covers the stretch of progress from the sum of the shares before it to that sum plus
// its own. With shares 0.25 and 0.75 and progress 0.5, the first fills to 1 (2 clamped) and the
// second to 0.25 / 0.75, about 0.33. A share of 0 is skipped, which also avoids dividing by it.
void MultiStepProgressBar::Redraw() {
    float start = 0;
    const std::size_t steps = std::min(m_TargetImages.size(), m_Precents.size());
    for (std::size_t i = 0; i < steps; ++i) {
        const float share = m_Precents[i];
        if (engine::Image* image = m_TargetImages[i].get(); image && share > 0)
            image->set_fillAmount(std::clamp((m_Progress - start) / share, 0.f, 1.f));
        start += share;
    }
}

void TimeLabel::Awake() {
    if (!m_TimeLabel) m_TimeLabel = gameObject().GetComponent<engine::Text>();
    if (Timer* timer = Timer::S()) m_TickTimer = timer->Post2Scale(Run<int>(this, &TimeLabel::Tick), 1, -1);
    Tick();
}

// The timer's callback is bound to this label, so it must not outlive it.
void TimeLabel::OnDestroy() { Timer::Cancel(m_TickTimer); }

// A different time arms OnTimeReach again; the current one does not. The call ticks at once, so a
// running countdown set to 3 shows 2 straight away. While paused, the time is stored but the text
// stays as it was.
void TimeLabel::SetTime(int time) {
    if (time != m_Time) m_HasTimeReach = false;
    m_Time = time;
    Tick();
}

void TimeLabel::Tick(int) {
    engine::Text* label = m_TimeLabel.get();
    if (!m_IsRunning || !label) return;
    m_Time += m_TimeMode == TimeMode::CoundDown ? -1 : 1;
    // m_ZeroPretect changes only the number shown; m_Time itself goes on below zero.
    const int shown = m_Time < 0 && m_ZeroPretect ? 0 : m_Time;
    label->set_text(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // Fires once per armed time, on the first tick that leaves m_Time negative: a countdown fires
    // at -1, not at 0. The flag starts out true, so a label that was never given a time stays
    // quiet.
    if (m_Time < 0 && !m_HasTimeReach && OnTimeReach) {
        // Set before the call, because the callback may use SetTime() to start a new countdown,
        // and setting it afterwards would disarm that one.
        m_HasTimeReach = true;
        OnTimeReach();
    }
}

void NetImageView::Awake() {
    if (!m_Image) m_Image = gameObject().GetComponent<engine::RawImage>();
    Request();
}

void NetImageView::OnDestroy() {
    Release(m_Res);
    Release(m_PreRes);
}

// The same URL is ignored, so setting it again does not repeat a request. A new prefix alone loads
// nothing; it is used by the next request.
void NetImageView::set_imageUrl(const std::string& url) {
    if (url == m_Url) return;
    m_Url = url;
    Request();
}

// Gives back what Request() took: the listener and one reference. The pointer is cleared, so a
// second call does nothing.
void NetImageView::Release(std::shared_ptr<AbstractRes>& res) {
    if (!res) return;
    res->UnRegisteResListener(this);
    res->SubRef();
    res.reset();
}

// Starts loading the current URL. Unless m_HideWhenLoading is set, the present resource moves to
// m_PreRes and stays on screen until the new one reports; otherwise it is released and the image
// is switched off. At most one previous resource is held, since the older one is released first.
void NetImageView::Request() {
    Release(m_PreRes);
    if (m_Res) {
        if (!m_HideWhenLoading) m_PreRes = std::move(m_Res);
        else Release(m_Res);
    }
    engine::RawImage* image = m_Image.get();
    if (!m_PreRes && image) image->set_enabled(false);
    if (m_Url.empty()) return;
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<AbstractRes> res = mgr ? mgr->GetRes(m_PrefixKey + m_Url, true) : nullptr;
    if (!res) return;
    res->AddRef();
    m_Res = res;
    // Registered before LoadAsync(), so a result delivered during that call is heard too. The
    // lambda holds a Ref and checks it, in case the view is gone by then.
    res->RegisteResListener({this, [ref = engine::Ref<NetImageView>(this)](bool ok, AbstractRes& loaded) {
                                 if (NetImageView* self = ref.get()) self->OnLoaded(ok, loaded);
                             }});
    res->LoadAsync();
}

void NetImageView::OnLoaded(bool ok, AbstractRes& res) {
    // The texture on screen is shared by the image, so the picture it shows stays valid
    // whatever happens to the resource it came from.
    Release(m_PreRes);
    engine::RawImage* image = m_Image.get();
    // A failed load leaves the image as Request() left it, hidden or with the old texture, and the
    // show callback is not called.
    if (!ok || !image) return;
    image->set_enabled(true);
    const auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&res.asset());
    // An asset that is not a Texture2D clears the texture.
    image->set_texture(texture ? *texture : nullptr);
    if (m_ShowCallback) m_ShowCallback();
}

// With the vertices cleared there is nothing to draw, and each mesh build puts the object on
// LAYER_HIDE_UI.
void RaycastArea::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    gameObject().set_layer(LayerDefine::LAYER_HIDE_UI);
}

} // namespace QX
