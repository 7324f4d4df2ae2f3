#pragma once
// An actor: a scene behaviour that owns an ordered set of components and hands them its
// lifecycle. Per-frame walks go from the last entry to the first, so the highest comOrder
// runs first and, among equal orders, the plain component added last; a component may
// remove itself during its own call. The walks are not guarded: an exception ends them.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/Com.h"
#include "framework/EventSystem.h"

namespace QX {

class AbstractActor : public engine::MonoBehaviour {
public:
    ~AbstractActor() override;

    // Adds a component; a second one of exactly the same class is refused with a warning.
    void AddCom(std::shared_ptr<AbstractCom> com);
    void AddCom(AbstractMonoCom* com);

    // The actor's T: the new one, or the one already there when a duplicate is refused
    // (the refused one is freed at once).
    template <typename T>
    T* AddCom() {
        AddCom(std::shared_ptr<AbstractCom>(std::make_shared<T>()));
        return dynamic_cast<T*>(GetCom(typeid(T)));
    }
    // A new T on the actor's own scene object, added as a component.
    template <typename T>
    T* AddMonoCom() {
        T* com = gameObject().AddComponent<T>();
        AddCom(static_cast<AbstractMonoCom*>(com));
        return com;
    }

    // The last added component whose class is exactly that one.
    ICom* GetCom(const std::type_info& type) const;
    // The last added component that is a T (subclasses count).
    template <typename T>
    T* GetCom() const {
        for (std::size_t i = m_ComponentList.size(); i-- > 0;)
            if (T* com = dynamic_cast<T*>(m_ComponentList[i].get())) return com;
        return nullptr;
    }

    void RemoveCom(ICom* com);
    template <typename T>
    void RemoveCom() {
        RemoveCom(GetCom<T>());
    }

    // Every component, from the last added to the first.
    void ProcessAllCom(const std::function<void(ICom*)>& action) const;

    // A private bus from the pool, taken on first read and kept for the actor's life.
    EventSystem& eventSystem();

    const std::vector<std::string>& comsNameList() const { return m_ComsNameList; }

protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom*) {}
    virtual void OnRemoveCom(ICom*) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // How the actor holds a component of its list.
    const ComHandle* FindHandle(const ICom* com) const;

private:
    friend class AbstractMonoCom;
    void Add(ComHandle handle);
    // Drops a scene component that is being freed from the lists, without hooks.
    void Forget(const AbstractMonoCom* com);
    void Unlist(const ComHandle& handle);
    void ForEachUpdateCom(void (ICom::*call)(float), float dt);

    std::vector<std::string> m_ComsNameList;
    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::vector<ComHandle> m_ComponentList;
    std::vector<ComHandle> m_UpdateComList; // plain components, by ascending comOrder
    std::shared_ptr<EventSystem> m_EventSystem;
};

// An actor whose module components are also registered by their short class name. A module
// stays registered after RemoveCom.
class AbstractModuleMgr : public AbstractActor {
public:
    // The module registered under that name; none when there is none or its scene
    // component has been destroyed.
    IModule* GetModule(const std::string& name) const;

protected:
    virtual void OnModuleRegister(IModule*) {}
    void OnAddCom(ICom* com) override;

private:
    std::unordered_map<std::string, ComHandle> m_ModuleMgrMap;
};

} // namespace QX
