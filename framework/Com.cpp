#include "framework/Com.h"

#include <stdexcept>

#include "framework/AbstractActor.h"

namespace QX {

void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

AbstractMonoCom::~AbstractMonoCom() {
    if (m_ListedBy) m_ListedBy->Forget(this);
}

void AbstractMonoCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractMonoCom::OnComUpdate(float) { throw std::logic_error("AbstractMonoCom OnComUpdate is not supported"); }

void AbstractMonoCom::OnComLateUpdate(float) {
    throw std::logic_error("AbstractMonoCom OnComLateUpdate is not supported");
}

void AbstractMonoCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    engine::Object::Destroy(this);
}

} // namespace QX
