#pragma once
// A stack on the framework's linked list: the top is the list's head.
#include <memory>
#include <utility>

#include "framework/extras/SCLinkedList.h"

namespace QX {

template <typename T>
class SCStack {
public:
    void Push(T data) {
        if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
        m_List->InsertHead(std::move(data));
    }

    // The top element, or the default value when the stack is empty.
    T Pop() {
        if (!m_List) return T{};
        T data = m_List->HeadData();
        m_List->RemoveHead();
        return data;
    }

    T Top() const { return m_List ? m_List->HeadData() : T{}; }
    bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

private:
    std::unique_ptr<SCLinkedList<T>> m_List;
};

} // namespace QX
