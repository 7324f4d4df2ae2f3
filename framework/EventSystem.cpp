#include "framework/EventSystem.h"

namespace QX {

// A listener's place in its key's list. While linked, the node owns its successor; once
// unlinked it keeps a weak link to the successor it had, so that a send standing on it
// (the listener removed itself) can go on from there.
struct EventSystem::Node {
    Node(const OnEvent& l, std::uint64_t order) : listener(l), sequence(order) {}

    OnEvent listener;
    std::uint64_t sequence; // increases along the list: listeners are only appended
    bool linked = true;
    Node* prev = nullptr;
    std::shared_ptr<Node> next;
    std::weak_ptr<Node> nextWhenRemoved;
};

struct EventSystem::ListenerWrap {
    ~ListenerWrap() {
        // Unlink one by one: a long chain of owning links must not free itself recursively.
        std::shared_ptr<Node> node = std::move(head);
        while (node) node = std::move(node->next);
    }

    std::shared_ptr<Node> Find(const OnEvent& listener) const {
        for (std::shared_ptr<Node> node = head; node; node = node->next) {
            if (node->listener == listener) return node;
        }
        return nullptr;
    }

    void Append(const OnEvent& listener) {
        auto node = std::make_shared<Node>(listener, nextSequence++);
        node->prev = tail;
        if (tail) {
            tail->next = node;
        } else {
            head = node;
        }
        tail = node.get();
    }

    void Unlink(const std::shared_ptr<Node>& node) {
        if (node->next) {
            node->next->prev = node->prev;
        } else {
            tail = node->prev;
        }
        node->nextWhenRemoved = node->next;
        if (node->prev) {
            node->prev->next = std::move(node->next);
        } else {
            head = std::move(node->next);
        }
        node->next = nullptr;
        node->prev = nullptr;
        node->linked = false;
    }

    // Where a send goes after calling the listener of `node`.
    std::shared_ptr<Node> After(const std::shared_ptr<Node>& node) const {
        if (node->linked) return node->next;
        std::uint64_t passed = node->sequence;
        std::shared_ptr<Node> next = node->nextWhenRemoved.lock();
        while (next && !next->linked) {
            passed = next->sequence;
            next = next->nextWhenRemoved.lock();
        }
        if (next) return next;
        // The trail ends: continue with the first listener registered after the ones passed.
        for (std::shared_ptr<Node> candidate = head; candidate; candidate = candidate->next) {
            if (candidate->sequence > passed) return candidate;
        }
        return nullptr;
    }

    std::shared_ptr<Node> head;
    Node* tail = nullptr;
    std::uint64_t nextSequence = 0;
};

EventSystem::EventSystem() { m_AllListenerMap.reserve(50); }

EventSystem::~EventSystem() = default;

const ObjectArray& EventSystem::EmptyParam() {
    static const ObjectArray s_EmptyParam;
    return s_EmptyParam;
}

bool EventSystem::Add(std::int32_t key, const OnEvent& listener) {
    std::shared_ptr<ListenerWrap>& wrap = m_AllListenerMap[key];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (wrap->Find(listener)) return false;
    wrap->Append(listener);
    return true;
}

void EventSystem::Remove(std::int32_t key, const OnEvent& listener) {
    auto found = m_AllListenerMap.find(key);
    if (found == m_AllListenerMap.end()) return;
    ListenerWrap& wrap = *found->second;
    if (std::shared_ptr<Node> node = wrap.Find(listener)) wrap.Unlink(node);
}

bool EventSystem::SendKey(std::int32_t key, const ObjectArray& param) {
    auto found = m_AllListenerMap.find(key);
    if (found == m_AllListenerMap.end()) return false;
    // Held for the whole walk: a listener may reset the bus meanwhile.
    std::shared_ptr<ListenerWrap> wrap = found->second;
    for (std::shared_ptr<Node> node = wrap->head; node; node = wrap->After(node)) {
        node->listener(key, param);
    }
    return true;
}

void EventSystem::OnCacheReset() { m_AllListenerMap.clear(); }

void EventRegisterHelper::UnRegisterAll() {
    if (m_EventSystem) {
        for (auto unit = m_DataList.rbegin(); unit != m_DataList.rend(); ++unit) {
            m_EventSystem->UnRegister(unit->m_Key, unit->m_Listener);
        }
    }
    m_DataList.clear();
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

} // namespace QX
