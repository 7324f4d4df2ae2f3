/*
 * Keeps an actor's components in step with the actor's own lifecycle. Add puts each one in the
 * component list and, at the same index, its class name in the name list; plain components also
 * enter a sorted update list, while scene components get a back pointer to the actor. Awake and
 * Start walk everything and then set a flag, which tells Add to run the missed hooks for
 * latecomers. Update and LateUpdate walk only the update list. The module manager builds on the
 * add hook to index modules by name.
 */
#include "framework/AbstractActor.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ClassName.h"
#include "framework/Log.h"

namespace QX {

AbstractActor::~AbstractActor() {
    // Scene components can outlive the actor, so their back pointers must not keep its address.
    // After OnDestroy the list is already empty.
    for (const ComHandle& handle : m_ComponentList) Unlist(handle);
}

void AbstractActor::Unlist(const ComHandle& handle) {
    // Cleared only when it points here, since another actor may have listed the component in the
    // meantime.
    if (AbstractMonoCom* scene = handle.scene(); scene && scene->m_ListedBy == this) scene->m_ListedBy = nullptr;
}

void AbstractActor::Forget(const AbstractMonoCom* com) {
    // Walking backwards keeps the indices still to visit valid after an erase. The update list
    // needs no change because scene components never enter it.
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        if (!m_ComponentList[i].Holds(com)) continue;
        m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(i));
        m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AbstractActor::AddCom(std::shared_ptr<AbstractCom> com) {
    if (com) Add(ComHandle(std::move(com)));
}

void AbstractActor::AddCom(AbstractMonoCom* com) {
    if (com) Add(ComHandle(com));
}

void AbstractActor::Add(ComHandle handle) {
    ICom* com = handle.get();
    // Compares exact classes, so a subclass of a listed component is accepted. A refused plain
    // component is released with the handle when this returns.
    if (GetCom(typeid(*com))) {
        Log::w("Already Add Component:" + gameObject().name());
        return;
    }
    m_ComponentList.push_back(handle);
    m_ComsNameList.push_back(ClassName(typeid(*com)));
    if (handle.isScene()) {
        handle.scene()->m_ListedBy = this;
    } else {
        m_UpdateComList.push_back(handle);
        // The stable sort keeps equal orders in order of adding. With A at 0 and B at 5, adding C
        // at 0 gives A, C, B, which the backward walk runs as B, C, A.
        std::stable_sort(m_UpdateComList.begin(), m_UpdateComList.end(), [](const ComHandle& a, const ComHandle& b) {
            return a.get()->comOrder() < b.get()->comOrder();
        });
    }
    // The component is fully listed before any hook runs, so OnAddCom can look it up. The flags
    // then let it catch up: one added after Start gets AwakeCom and OnComStart at once, in that
    // order.
    OnAddCom(com);
    if (m_HasAwake) com->AwakeCom(this);
    if (m_HasStart) com->OnComStart();
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        ICom* com = m_ComponentList[i].get();
        if (com && std::type_index(typeid(*com)) == std::type_index(type)) return com;
    }
    return nullptr;
}

// The result points into the component list, so it must be used or copied before the list changes.
const ComHandle* AbstractActor::FindHandle(const ICom* com) const {
    for (std::size_t i = m_ComponentList.size(); i-- > 0;)
        if (m_ComponentList[i].Holds(com)) return &m_ComponentList[i];
    return nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
    if (!com) return;
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        if (!m_ComponentList[i].Holds(com)) continue;
        // Keeps a plain component alive until its hooks have run.
        const ComHandle removed = m_ComponentList[i];
        m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(i));
        m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(i));
        if (!removed.isScene()) {
            std::erase_if(m_UpdateComList, [com](const ComHandle& h) { return h.Holds(com); });
        }
        // By now the component has left the lists, so neither hook below can find it through
        // GetCom.
        Unlist(removed);
        OnRemoveCom(com);
        com->DestroyCom();
        return;
    }
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom*)>& action) const {
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        // The action may remove several entries: if it removes two of three at index 2, index 1 no
        // longer exists and is skipped, and the walk goes on at 0. The handle is copied so a plain
        // component survives its own removal during the call.
        if (i >= m_ComponentList.size()) continue;
        const ComHandle handle = m_ComponentList[i];
        if (ICom* com = handle.get()) action(com);
    }
}

EventSystem& AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S().Allocate();
    return *m_EventSystem;
}

void AbstractActor::Awake() {
    for (AbstractMonoCom* com : gameObject().GetComponents<AbstractMonoCom>()) AddCom(com);
    // Runs before the walk, so components added by this hook are awakened by the walk. The flag is
    // still false at this point, which keeps Add from awakening them a first time.
    OnActorAwake();
    ProcessAllCom([this](ICom* com) { com->AwakeCom(this); });
    m_HasAwake = true;
}

void AbstractActor::Start() {
    OnActorStart();
    ProcessAllCom([](ICom* com) { com->OnComStart(); });
    m_HasStart = true;
}

void AbstractActor::Update() { ForEachUpdateCom(&ICom::OnComUpdate, engine::Time::deltaTime()); }

void AbstractActor::LateUpdate() { ForEachUpdateCom(&ICom::OnComLateUpdate, engine::Time::deltaTime()); }

void AbstractActor::ForEachUpdateCom(void (ICom::*call)(float), float dt) {
    for (std::size_t i = m_UpdateComList.size(); i-- > 0;) {
        if (i >= m_UpdateComList.size()) continue;
        const ComHandle handle = m_UpdateComList[i];
        (handle.get()->*call)(dt);
    }
}

void AbstractActor::OnDestroy() {
    // Scene components dying with this object are still reached.
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        if (i >= m_ComponentList.size()) continue;
        const ComHandle handle = m_ComponentList[i];
        handle.listed()->DestroyCom();
    }
    for (const ComHandle& handle : m_ComponentList) Unlist(handle);
    // Lists are emptied before the last hook, so OnActorDestroy no longer finds any components.
    m_ComponentList.clear();
    m_ComsNameList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

IModule* AbstractModuleMgr::GetModule(const std::string& name) const {
    auto found = m_ModuleMgrMap.find(name);
    return found == m_ModuleMgrMap.end() ? nullptr : dynamic_cast<IModule*>(found->second.get());
}

void AbstractModuleMgr::OnAddCom(ICom* com) {
    auto* module = dynamic_cast<IModule*>(com);
    if (!module) return;
    const std::string name = ClassName(typeid(*com));
    // Names can collide although Add compares exact classes, for example with two classes of one
    // short name in different namespaces. The second stays on the actor but is not registered, and
    // OnModuleRegister is not called for it.
    if (m_ModuleMgrMap.count(name)) {
        Log::e("ModuleMgr Already Add Module:" + name);
        return;
    }
    // Add lists the component before calling this hook, so the handle is there to be found. The
    // stored copy shares ownership of a plain module.
    m_ModuleMgrMap.emplace(name, *FindHandle(com));
    OnModuleRegister(module);
}

} // namespace QX
