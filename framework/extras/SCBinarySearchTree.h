#pragma once
// An unbalanced binary search tree ordered by the score its elements give. Equal scores go
// right, so elements of equal score come out in insertion order. Elements are pointers (or
// smart pointers) to objects with SortScore(); the tree never owns what they point to.
// Sorted input makes the tree as deep as it is long, so nothing here recurses.
#include <concepts>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/extras/Iterator.h"
#include "framework/extras/SCStack.h"

namespace QX {

class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;
    virtual float SortScore() const = 0;
};

template <typename T>
concept BinarySearchTreeElement = std::default_initializable<T> && requires(const T& element) {
    { element == nullptr } -> std::convertible_to<bool>;
    { element->SortScore() } -> std::convertible_to<float>;
};

template <BinarySearchTreeElement T>
class SCBinarySearchTree : public Iteratable<T> {
public:
    enum class eNodeType { kLeft = 0, kRight = 1, kRoot = 2 };

    class Node {
    public:
        explicit Node(T data) : m_Data(std::move(data)) {}

        bool IsLeaf() const { return LeftChild == nullptr && RightChild == nullptr; }
        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        const T& Data() const { return m_Data; }
        // Read anew on each use: an element may change its score.
        float SortScore() const { return m_Data->SortScore(); }
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        Node* LeftChild = nullptr;
        Node* RightChild = nullptr;

    private:
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
        T m_Data;
    };

    using DataVisitor = std::function<void(const T&)>;

    class BinarySearchTreeIterator : public QX::Iterator<T> {
    public:
        explicit BinarySearchTreeIterator(Node* head) : m_Current(head) {}

        bool HasNext() const override { return m_Current != nullptr || !m_Stack.IsEmpty(); }
        T Next() override {
            for (; m_Current != nullptr; m_Current = m_Current->LeftChild) m_Stack.Push(m_Current);
            if (m_Stack.IsEmpty()) return T{};
            Node* node = m_Stack.Pop();
            m_Current = node->RightChild;
            return node->Data();
        }

    private:
        Node* m_Current;
        SCStack<Node*> m_Stack;
    };

    SCBinarySearchTree() = default;
    SCBinarySearchTree(const SCBinarySearchTree&) = delete;
    SCBinarySearchTree& operator=(const SCBinarySearchTree&) = delete;
    ~SCBinarySearchTree() override { DeleteNodes(); }

    // Inserts in order; a null element stops the insert with std::invalid_argument and the
    // elements before it stay.
    void Insert(std::span<const T> dataArray) {
        for (const T& data : dataArray) Insert(data);
    }

    void Insert(T data) {
        if (data == nullptr) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        auto* node = new Node(std::move(data));
        if (m_HeadNode == nullptr) {
            m_HeadNode = node;
            node->SetParent(nullptr, eNodeType::kRoot);
            return;
        }
        const float score = node->SortScore();
        Node* parent = m_HeadNode;
        while (true) {
            Node*& child = score < parent->SortScore() ? parent->LeftChild : parent->RightChild;
            if (child == nullptr) {
                child = node;
                node->SetParent(parent, &child == &parent->LeftChild ? eNodeType::kLeft : eNodeType::kRight);
                return;
            }
            parent = child;
        }
    }

    // The node's place goes to its right child, or to its left child when it has no right
    // one; a left subtree displaced that way hangs under the smallest node of the right one.
    void Remove(const T& data) {
        if (data == nullptr) return;
        Node* node = Find(m_HeadNode, data);
        if (node == nullptr) {
            std::cout << "Not Find DeleteNode" << std::endl;
            return;
        }
        Node* left = node->LeftChild;
        Node* right = node->RightChild;
        Node* replacement = right != nullptr ? right : left;
        if (right != nullptr && left != nullptr) {
            Node* smallest = GetMinNode(right);
            smallest->LeftChild = left;
            left->SetParent(smallest, eNodeType::kLeft);
        }
        Node* parent = node->Parent();
        switch (node->NodeType()) {
        case eNodeType::kRoot: m_HeadNode = replacement; break;
        case eNodeType::kLeft: parent->LeftChild = replacement; break;
        case eNodeType::kRight: parent->RightChild = replacement; break;
        }
        if (replacement != nullptr) replacement->SetParent(parent, node->NodeType());
        delete node;
    }

    // Every element in ascending score order.
    void Accept(const DataVisitor& visitor) const {
        SCStack<Node*> stack;
        Node* current = m_HeadNode;
        while (current != nullptr || !stack.IsEmpty()) {
            for (; current != nullptr; current = current->LeftChild) stack.Push(current);
            Node* node = stack.Pop();
            visitor(node->Data());
            current = node->RightChild;
        }
    }

    std::unique_ptr<QX::Iterator<T>> Iterator() const override {
        return std::make_unique<BinarySearchTreeIterator>(m_HeadNode);
    }

protected:
    Node* HeadNode() const { return m_HeadNode; }

    Node* Find(Node* head, const T& data) const {
        if (data == nullptr) return nullptr;
        const float score = data->SortScore();
        Node* node = head;
        while (node != nullptr && !(node->Data() == data)) {
            node = score < node->SortScore() ? node->LeftChild : node->RightChild;
        }
        return node;
    }

    static Node* GetMinNode(Node* head) {
        while (head != nullptr && head->LeftChild != nullptr) head = head->LeftChild;
        return head;
    }

private:
    // Rotates left children up until the root has none, then frees the root: no recursion
    // and no extra memory, whatever the shape.
    void DeleteNodes() {
        while (m_HeadNode != nullptr) {
            Node* node = m_HeadNode;
            if (node->LeftChild != nullptr) {
                m_HeadNode = node->LeftChild;
                node->LeftChild = m_HeadNode->RightChild;
                m_HeadNode->RightChild = node;
            } else {
                m_HeadNode = node->RightChild;
                delete node;
            }
        }
    }

    Node* m_HeadNode = nullptr;
};

} // namespace QX
