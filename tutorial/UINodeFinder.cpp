/*
 * Resolves the UI nodes that tutorial steps act on. A path lookup goes from a panel's short name
 * to the open panel and down to a node; a method call uses such a lookup to reach an object, then
 * runs a registered method of one of its components to get the final node. Both keep the latest
 * answer in m_Result, overwritten by each FindNode. A class and method must be registered before a
 * call can name them.
 */
#include "tutorial/UINodeFinder.h"

#include "engine/ui/RectTransform.h"
#include "framework/Log.h"
#include "ui/AbstractPanel.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"

namespace QX {

// ---- UINodeFinder ----

void UINodeFinder::SetParam(const ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("UINodeFinder Init With Invalid Param.");
        return;
    }
    m_TargetPanel = GuideParams::Text(pv, 0).value_or("");
    // With a single item the path keeps its earlier value; while that is empty, the panel's root
    // is the target.
    if (pv.size() > 1) m_TargetUINode = GuideParams::Text(pv, 1).value_or("");
}

engine::Transform* UINodeFinder::FindNode(bool) {
    engine::RectTransform* found = FindTransformInPanel(m_TargetPanel, m_TargetUINode);
    m_Result = found ? &found->transform() : nullptr;
    return m_Result.get();
}

engine::RectTransform* UINodeFinder::FindTransformInPanel(const std::string& targetPanelName,
                                                          const std::string& targetUINodePath) {
    UIData* data = UIDataTable::Get(std::string_view(targetPanelName));
    UIMgr* mgr = UIMgr::Existing();
    if (!data || !mgr) return nullptr;
    AbstractPanel* panel = mgr->FindPanel(data->uiID());
    if (!panel) return nullptr;
    // The root is returned without the active check made for nodes below it.
    if (targetUINodePath.empty()) return panel->gameObject().GetComponent<engine::RectTransform>();
    engine::Transform* node = panel->transform().Find(targetUINodePath);
    // Only the node's own flag is tested, so an active node under an inactive parent is still
    // found.
    if (!node || !node->gameObject().activeSelf()) return nullptr;
    return node->gameObject().GetComponent<engine::RectTransform>();
}

std::string UINodeFinder::ToString() const { return "Panel:" + m_TargetPanel + ",UI:" + m_TargetUINode; }

// ---- GuideMethodTable ----

std::map<std::string, GuideMethodTable::ClassEntry, std::less<>>& GuideMethodTable::Classes() {
    // Built on first use, so registrations made during static initialisation work whatever the
    // order of the source files.
    static std::map<std::string, ClassEntry, std::less<>> classes;
    return classes;
}

const GuideMethodTable::ClassEntry* GuideMethodTable::FindClass(std::string_view fullClassName) {
    auto found = Classes().find(fullClassName);
    return found == Classes().end() ? nullptr : &found->second;
}

engine::Transform* GuideMethodTable::ComponentTransform(engine::Component* component) {
    // The cast gives null for a null component too, so a method that returned nothing ends as no
    // node.
    return dynamic_cast<engine::RectTransform*>(component) ? &component->transform() : nullptr;
}

// ---- MonoFuncCall ----

void MonoFuncCall::SetParam(const ObjectArray& param) {
    if (param.size() < 3) return;
    m_Finder = GuideParams::Object<UINodeFinder>(param, 0);
    m_TypeName = GuideParams::Text(param, 1).value_or("");
    m_FuncName = GuideParams::Text(param, 2).value_or("");
    if (param.size() == 3) return;
    m_FuncParam.emplace();
    // An item without text is still pushed, which keeps count and positions: five items give two
    // arguments, from indexes 3 and 4.
    for (std::size_t i = 3; i < param.size(); ++i) m_FuncParam->push_back(GuideParams::Text(param, i));
}

engine::Transform* MonoFuncCall::FindNode(bool) {
    m_Result = Call();
    return m_Result.get();
}

engine::Transform* MonoFuncCall::Call() {
    // Without a finder there is no node to ask.
    engine::Transform* node = m_Finder ? m_Finder->FindNode(true) : nullptr;
    if (!node) return nullptr;
    const GuideMethodTable::ClassEntry* entry = GuideMethodTable::FindClass(m_TypeName);
    if (!entry) {
        Log::e("Not Find Type Class:" + m_TypeName);
        return nullptr;
    }
    engine::Component* component = entry->find(node->gameObject());
    if (!component) {
        Log::e("Not Find Componment:" + m_TypeName);
        return nullptr;
    }
    auto method = entry->methods.find(m_FuncName);
    if (method == entry->methods.end()) {
        Log::e("Not Find Method Info:" + m_FuncName);
        return nullptr;
    }
    // The registered call throws on a wrong argument count or a parameter that isn't a string;
    // here that becomes a log line and no node.
    try {
        return method->second(*component, m_FuncParam.value_or(GuideMethodTable::Arguments{}));
    } catch (const std::exception& error) {
        Log::e(error);
        return nullptr;
    }
}

} // namespace QX
