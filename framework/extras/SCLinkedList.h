#pragma once
// A singly linked list with only a head pointer: constant-time work at the head, a walk for
// anything at the tail. Its iterator walks the live nodes, so elements linked in behind the
// current position while iterating are reached; removing the node an iterator stands on
// invalidates that iterator.
#include <functional>
#include <memory>
#include <utility>

#include "framework/extras/Iterator.h"

namespace QX {

template <typename T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

template <typename T>
using ListVisitorDelegate = std::function<void(const T&)>;

template <typename T>
class ISCList {
public:
    virtual ~ISCList() = default;
    virtual void Accept(IListVisitor<T>& visitor) const = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

template <typename T>
class ListNode {
public:
    explicit ListNode(T data = T{}, ListNode* next = nullptr) : m_Data(std::move(data)), m_Next(next) {}

    const T& Data() const { return m_Data; }
    void SetData(T data) { m_Data = std::move(data); }
    ListNode* Next() const { return m_Next; }
    void SetNext(ListNode* next) { m_Next = next; }

private:
    T m_Data;
    ListNode* m_Next;
};

// Owns every node reachable from its head.
template <typename T>
class SCLinkedList : public ISCList<T>, public Iteratable<T> {
public:
    class LinkedListIterator : public QX::Iterator<T> {
    public:
        explicit LinkedListIterator(ListNode<T>* head) : m_Placeholder(T{}, head) {
            if (head != nullptr) m_CurrentNode = &m_Placeholder;
        }
        bool HasNext() const override { return m_CurrentNode != nullptr && m_CurrentNode->Next() != nullptr; }
        T Next() override {
            m_CurrentNode = m_CurrentNode->Next();
            return m_CurrentNode->Data();
        }

    private:
        ListNode<T> m_Placeholder;
        ListNode<T>* m_CurrentNode = nullptr;
    };

    SCLinkedList() = default;
    SCLinkedList(const SCLinkedList&) = delete;
    SCLinkedList& operator=(const SCLinkedList&) = delete;
    ~SCLinkedList() override { DeleteNodes(); }

    void InsertHead(T data) { m_HeadNode = new ListNode<T>(std::move(data), m_HeadNode); }

    void InsertTail(T data) {
        auto* node = new ListNode<T>(std::move(data));
        if (ListNode<T>* tail = TailNode()) {
            tail->SetNext(node);
        } else {
            m_HeadNode = node;
        }
    }

    void RemoveHead() {
        if (m_HeadNode == nullptr) return;
        ListNode<T>* old = m_HeadNode;
        m_HeadNode = old->Next();
        delete old;
    }

    // An index of 0 or less removes the head; one at or past the end changes nothing.
    bool RemoveAt(int index) {
        if (m_HeadNode == nullptr) return false;
        if (index <= 0) {
            RemoveHead();
            return true;
        }
        ListNode<T>* before = m_HeadNode;
        for (int i = 1; i < index && before != nullptr; ++i) before = before->Next();
        if (before == nullptr || before->Next() == nullptr) return false;
        UnlinkAfter(before);
        return true;
    }

    // Removes the first element equal to data.
    bool Remove(const T& data) {
        if (m_HeadNode == nullptr) return false;
        if (m_HeadNode->Data() == data) {
            RemoveHead();
            return true;
        }
        for (ListNode<T>* before = m_HeadNode; before->Next() != nullptr; before = before->Next()) {
            if (before->Next()->Data() == data) {
                UnlinkAfter(before);
                return true;
            }
        }
        return false;
    }

    // Position of the first element equal to data, -1 when none.
    int Query(const T& data) const {
        int index = 0;
        for (ListNode<T>* node = m_HeadNode; node != nullptr; node = node->Next(), ++index) {
            if (node->Data() == data) return index;
        }
        return -1;
    }

    T HeadData() const { return m_HeadNode != nullptr ? m_HeadNode->Data() : T{}; }
    T TailData() const {
        ListNode<T>* tail = TailNode();
        return tail != nullptr ? tail->Data() : T{};
    }
    bool IsEmpty() const { return m_HeadNode == nullptr; }

    void Accept(IListVisitor<T>& visitor) const override {
        Accept([&visitor](const T& data) { visitor.Visit(data); });
    }
    void Accept(const ListVisitorDelegate<T>& visitor) const override {
        auto iterator = Iterator();
        while (iterator->HasNext()) visitor(iterator->Next());
    }

    std::unique_ptr<QX::Iterator<T>> Iterator() const override {
        return std::make_unique<LinkedListIterator>(m_HeadNode);
    }

protected:
    ListNode<T>* HeadNode() const { return m_HeadNode; }
    ListNode<T>* TailNode() const {
        ListNode<T>* node = m_HeadNode;
        while (node != nullptr && node->Next() != nullptr) node = node->Next();
        return node;
    }

private:
    void UnlinkAfter(ListNode<T>* before) {
        ListNode<T>* removed = before->Next();
        before->SetNext(removed->Next());
        delete removed;
    }

    // One node at a time: a long list must not recurse.
    void DeleteNodes() {
        while (m_HeadNode != nullptr) RemoveHead();
    }

    ListNode<T>* m_HeadNode = nullptr;
};

} // namespace QX
