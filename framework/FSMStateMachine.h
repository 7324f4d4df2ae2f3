#pragma once
// A finite state machine for one owner: a current state with the one it replaced, and a
// global state that runs beside it. The owner drives it with UpdateState from its own
// per-frame code. Single-threaded.
#include <memory>
#include <utility>

#include "framework/FSMState.h"
#include "framework/FSMStateFactory.h"
#include "framework/Log.h"

namespace QX {

template <typename T>
class FSMStateMachine {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using Factory = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
    virtual ~FSMStateMachine() = default;

    const State& currentState() const { return m_CurrentState; }
    const State& globalState() const { return m_GlobalState; }
    const State& previousState() const { return m_PreviousState; }
    const Factory& stateFactory() const { return m_StateFactory; }
    void setStateFactory(Factory factory) { m_StateFactory = std::move(factory); }
    bool isRunning() const { return m_IsRunning; }
    // False pauses UpdateState only; state changes still call Exit and Enter.
    void setIsRunning(bool running) { m_IsRunning = running; }

    // Drops all three states without calling their Exit.
    void ResetStateMachine(T entity, Factory factory) {
        m_Entity = std::move(entity);
        m_StateFactory = std::move(factory);
        m_CurrentState = nullptr;
        m_PreviousState = nullptr;
        m_GlobalState = nullptr;
    }

    void SetCurrentState(State state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        if (m_CurrentState) {
            State leaving = m_CurrentState;
            leaving->Exit(m_Entity);
            m_PreviousState = std::move(leaving);
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    // No same-state check: setting the global state to itself exits and enters it again.
    void SetGlobalState(State state) {
        if (State leaving = m_GlobalState) leaving->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    // The state left becomes the previous one, so two reverts return to the start.
    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    template <StateKey K>
    void SetCurrentStateByID(K key, bool forceCreate = false) {
        if (State state = GetStateFromFactory(key, forceCreate)) {
            SetCurrentState(std::move(state));
        } else {
            Log::w("Not Find State By ID:" + StateKeyText(key));
        }
    }

    template <StateKey K>
    void SetGlobalStateByID(K key, bool forceCreate = false) {
        if (State state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        // Held locally: a state may change the machine while it runs.
        if (State global = m_GlobalState) global->Execute(m_Entity, dt);
        if (State current = m_CurrentState) current->Execute(m_Entity, dt);
    }

    // How messages reach the states is the subclass's choice.
    virtual void SendMsg(int, const ObjectArray&) {}

protected:
    const T& entity() const { return m_Entity; }
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

private:
    template <StateKey K>
    State GetStateFromFactory(K key, bool forceCreate) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    T m_Entity;
    State m_CurrentState;
    State m_PreviousState;
    State m_GlobalState;
    Factory m_StateFactory;
    bool m_IsRunning = true;
};

} // namespace QX
