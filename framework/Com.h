#pragma once
// Components of an actor. Plain components (AbstractCom) are owned by their actor and get
// their per-frame calls from it; scene components (AbstractMonoCom) live on the actor's
// scene object and take the engine's own per-frame callbacks. Modules are components that
// a module manager also registers by their short class name.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace QX {

class AbstractActor;

struct ComOrderDefine {
    static constexpr std::int32_t FIRST = 0;
    static constexpr std::int32_t DEFAULT = 100;
    static constexpr std::int32_t LAST = 9999;
};

class ICom {
public:
    virtual ~ICom() = default;
    virtual AbstractActor* actor() const = 0;
    virtual std::int32_t comOrder() const = 0;
    virtual void AwakeCom(AbstractActor* actor) = 0;
    virtual void OnComStart() = 0;
    virtual void OnComEnable() = 0;
    virtual void OnComUpdate(float dt) = 0;
    virtual void OnComLateUpdate(float dt) = 0;
    virtual void OnComDisable() = 0;
    virtual void DestroyCom() = 0;
};

// Marks a component as a module.
class IModule {
public:
    virtual ~IModule() = default;
};

class AbstractCom : public ICom {
public:
    AbstractActor* actor() const final { return m_Actor; }
    std::int32_t comOrder() const override { return ComOrderDefine::DEFAULT; }
    void AwakeCom(AbstractActor* actor) final;
    void OnComStart() override {}
    void OnComEnable() final {}
    void OnComUpdate(float) override {}
    void OnComLateUpdate(float) override {}
    void OnComDisable() final {}
    void DestroyCom() final;

protected:
    virtual void OnActorBind(AbstractActor*) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    AbstractActor* m_Actor = nullptr;
};

class AbstractMonoCom : public engine::MonoBehaviour, public ICom {
public:
    ~AbstractMonoCom() override;

    AbstractActor* actor() const final { return m_AbstractActor; }
    std::int32_t comOrder() const override { return ComOrderDefine::DEFAULT; }
    void AwakeCom(AbstractActor* actor) final;
    void OnComStart() override {}
    void OnComEnable() final {}
    // A scene component takes the engine's per-frame callbacks instead.
    void OnComUpdate(float) final;
    void OnComLateUpdate(float) final;
    void OnComDisable() final {}
    // Also destroys this scene component (the engine removes it at the end of the frame).
    void DestroyCom() final;

protected:
    virtual void OnActorBind(AbstractActor*) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    friend class AbstractActor;
    AbstractActor* m_AbstractActor = nullptr;
    // The actor whose lists hold this component. Whichever of the two is freed first
    // unlinks itself from the other, so the actor never holds a freed component.
    AbstractActor* m_ListedBy = nullptr;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

// How an actor holds a component: plain ones it keeps alive, scene ones it only watches.
class ComHandle {
public:
    explicit ComHandle(std::shared_ptr<AbstractCom> plain) : m_Plain(std::move(plain)) {}
    explicit ComHandle(AbstractMonoCom* scene) : m_Scene(scene), m_SceneCom(scene) {}

    // None once a scene component has been destroyed.
    ICom* get() const { return m_Plain ? static_cast<ICom*>(m_Plain.get()) : static_cast<ICom*>(m_Scene.get()); }
    // The scene component also while it is being destroyed; only for entries of an actor's
    // lists, which never hold a freed component.
    AbstractMonoCom* scene() const { return m_SceneCom; }
    ICom* listed() const { return m_Plain ? static_cast<ICom*>(m_Plain.get()) : m_SceneCom; }
    bool isScene() const { return !m_Plain; }
    bool Holds(const ICom* com) const { return com && listed() == com; }

private:
    std::shared_ptr<AbstractCom> m_Plain;
    engine::Ref<AbstractMonoCom> m_Scene;
    AbstractMonoCom* m_SceneCom = nullptr;
};

} // namespace QX
