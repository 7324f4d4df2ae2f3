/*
 * Shows a short text as a toast, on a toast panel that is already open or by opening one and
 * handing it the text afterwards. The panel sets itself up once, takes copies of a template from a
 * pool, moves and fades them, and gives them back when the text's fade ends. Texts that arrive
 * within the spacing wait in a list that Update empties one at a time. A count of toasts in
 * flight, raised on showing and lowered at the end, decides together with that list when the panel
 * closes itself.
 */
#include "ui/FloatMessage.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/Singleton.h"
#include "resources/GameObjectPool.h"
#include "resources/GameObjectPoolMgr.h"
#include "resources/GameObjectPoolStrategy.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

ENGINE_CLASS(QX::FloatMessageItem, engine::MonoBehaviour) { c.Field("m_Text", &QX::FloatMessageItem::m_Text); }
ENGINE_CLASS(QX::FloatMessagePanel, QX::AbstractPanel) {
    c.Field("m_Prefab", &QX::FloatMessagePanel::m_Prefab);
    c.Field("m_Root", &QX::FloatMessagePanel::m_Root);
    c.Field("m_StartPos", &QX::FloatMessagePanel::m_StartPos);
    c.Field("m_EndPos", &QX::FloatMessagePanel::m_EndPos);
    c.Field("m_AnimTime", &QX::FloatMessagePanel::m_AnimTime);
    c.Field("m_SendOffsetTime", &QX::FloatMessagePanel::m_SendOffsetTime);
}

namespace QX {

namespace {

constexpr const char* kPoolName = "FloatMessagePool";

// A null panel or one of another type fails the cast, and the text is dropped.
void PlayOn(AbstractPanel* panel, const std::string& msg) {
    if (auto* toasts = dynamic_cast<FloatMessagePanel*>(panel)) toasts->ShowMsg(msg);
}

void ShowThrough(std::int32_t uiID, const std::string& msg) {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    if (auto* open = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(uiID))) {
        open->ShowMsg(msg);
        return;
    }
    // The listener holds its own copy of the text, so the caller's string may be gone by the time
    // the panel opens.
    mgr->OpenPanel(uiID, PanelListener([msg](AbstractPanel* panel) { PlayOn(panel, msg); }), ObjectArray{});
}

} // namespace

void FloatMessage::ShowMsg(const std::string& msg) { ShowThrough(ToUIID(EngineUI::FloatMessagePanel), msg); }

void FloatMessage::ShowLightMsg(const std::string& msg) { ShowThrough(ToUIID(EngineUI::LightMessagePanel), msg); }

void FloatMessageItem::SetFloatMsg(const FloatMsg& msg) {
    if (m_Text) m_Text->set_text(msg.message());
}

std::int32_t FloatMessagePanel::sortIndex() const { return UIRoot::FLOAT_PANEL_INDEX; }

void FloatMessagePanel::OnUIInit() {
    // A toast played before the panel first woke has set up already; doing it again would
    // drop the texts it left waiting.
    if (!m_IsInit) InitFloatMessage();
}

void FloatMessagePanel::InitFloatMessage() {
    m_MsgList.clear();
    // Set before the checks below, so a refused template is not examined again for each text;
    // ShowMsg then finds no pool and drops the text.
    m_IsInit = true;
    engine::GameObject* prefab = m_Prefab.get();
    // Every copy of such a prefab would set up a pool of copies of its own.
    if (prefab && prefab->GetComponentInChildren<FloatMessagePanel>(true)) {
        Log::e("FloatMessagePanel: the toast prefab " + prefab->name() + " holds a toast panel; toasts stay off");
        return;
    }
    if (prefab) {
        // Asleep before the pool copies it, so that no copy wakes while being made.
        prefab->SetActive(false);
        // The fade leaves a copy transparent, so ShowMsg needs the template's colours to restore
        // it on reuse.
        if (auto* text = prefab->GetComponentInChildren<engine::Text>(true)) m_InitColor = text->color();
        if (auto* image = prefab->GetComponent<engine::Image>()) m_InitImageColor = image->color();
    }
    if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S())
        m_GameObjectPool = pools->CreatePool(kPoolName, PoolPrefab(prefab), -1, 5, &UIPoolStrategy::S());
}

void FloatMessagePanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    // m_IsInit stays set, so a text sent after this finds no pool instead of building a new one,
    // and a fade that ends later skips the recycling.
    if (m_GameObjectPool) m_GameObjectPool->RemoveAllObject(true, false);
    m_GameObjectPool.reset();
}

void FloatMessagePanel::OnPanelOpen(const ObjectArray& args) {
    if (args.empty()) return;
    // Only a std::string counts: the cast gives null for other types, a const char* among them.
    if (const auto* text = std::any_cast<std::string>(&args[0])) PlayFloatMessage(*text);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    ShowMsg(FloatMsg{msg}, true);
}

bool FloatMessagePanel::CheckIsShowAble() const {
    // With a spacing of 0.1 s and the last toast at 5.0, a text at 5.05 waits and one at 5.2
    // shows.
    return engine::Time::realtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime;
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msg, bool check) {
    if (!m_IsInit) InitFloatMessage();
    // Update passes false for check, having tested the spacing itself.
    if (check && !CheckIsShowAble()) {
        m_MsgList.push_back(msg);
        return;
    }
    engine::GameObject* item = m_GameObjectPool ? m_GameObjectPool->Allocate() : nullptr;
    if (!item) return;
    item->SetActive(true);
    ++m_AnimItemCount;
    if (auto* view = item->GetComponentInChildren<FloatMessageItem>(true)) view->SetFloatMsg(msg);
    item->transform().SetParent(m_Root.get(), true);
    item->transform().set_localPosition(m_StartPos);

    engine::Color faded = m_InitColor;
    faded.a = 0;
    engine::Ref<FloatMessagePanel> self(this);
    engine::Ref<engine::GameObject> flying(item);
    auto* text = item->GetComponentInChildren<engine::Text>(true);
    auto* image = item->GetComponent<engine::Image>();
    if (image) {
        // The backing keeps its authored tint under the text's colour: it is a plain tinted
        // rectangle, so the text's colour alone would hide the text on it.
        const engine::Color backing = m_InitImageColor * m_InitColor;
        engine::Color backingFaded = backing;
        backingFaded.a = 0;
        image->set_color(backing);
        engine::TweenColor(*image, backingFaded, m_AnimTime);
    }
    engine::TweenLocalMove(item->transform(), m_EndPos, m_AnimTime).SetEase(engine::Ease::Linear);
    if (text) {
        text->set_color(m_InitColor);
        // The panel and the toast may be gone by the end; the fade only counts what is left.
        engine::TweenColor(*text, faded, m_AnimTime).OnComplete([self, flying] {
            if (self) self->OnItemFaded(flying.get());
        });
    } else {
        // With no text there is no fade to report the end, so the toast is counted off at once;
        // otherwise the count would stay above zero and keep the panel open.
        OnItemFaded(item);
    }
    m_LastSendTime = engine::Time::realtimeSinceStartup();
}

void FloatMessagePanel::OnItemFaded(engine::GameObject* item) {
    // The count drops even when the toast object is already gone, or the panel could not close
    // itself.
    --m_AnimItemCount;
    if (item && m_GameObjectPool) m_GameObjectPool->Recycle(item);
}

void FloatMessagePanel::Update() {
    if (!m_IsOpen) return;
    // At most one waiting text goes out per frame, from the back of the list: with A, B and C
    // waiting, C is shown first.
    if (!m_MsgList.empty()) {
        if (!CheckIsShowAble()) return;
        FloatMsg newest = std::move(m_MsgList.back());
        m_MsgList.pop_back();
        ShowMsg(newest, false);
        return;
    }
    if (m_AnimItemCount <= 0) CloseSelfPanel();
}

} // namespace QX
