/*
 * Keeps a key and its format values, and turns them into the text of the Text component on the
 * same object. The setters store first and translate at once; the static call repeats the
 * translation for the whole UI with whatever each component has stored.
 */
#include "ui/AutoTranslation.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "tables/TDLanguageTable.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

ENGINE_CLASS(QX::AutoTranslation, engine::MonoBehaviour) { c.Field("m_Key", &QX::AutoTranslation::m_Key); }

namespace QX {

void AutoTranslation::Translate() {
    // Looked up at first use and then kept; while none is found, each call searches again and
    // logs.
    if (!m_Text) m_Text = gameObject().GetComponent<engine::Text>();
    if (!m_Text) {
        Log::e("Not Find Text Componment On:" + gameObject().name());
        return;
    }
    m_Text->set_text(m_Value.empty() ? TDLanguageTable::Get(m_Key) : TDLanguageTable::GetFormat(m_Key, m_Value));
}

void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, FormatArgs value) {
    m_Key = std::move(key);
    m_Value = std::move(value);
    Translate();
}

void AutoTranslation::ReTranslationAll() {
    UIMgr* mgr = UIMgr::Existing();
    // Without a UI manager or root there is nothing to walk.
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    if (!root) return;
    for (AutoTranslation* translation : root->gameObject().GetComponentsInChildren<AutoTranslation>(false))
        translation->Translate();
}

} // namespace QX
