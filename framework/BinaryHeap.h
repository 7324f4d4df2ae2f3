#pragma once
// An array-backed binary heap of non-owning element pointers, used from index 1. Elements
// carry their own score and are told their index, so one can be re-placed after its score
// changed. Equal scores never move past each other, which fixes the order of ties.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QX {

template <typename T>
concept IBinaryHeapElement = requires(T& element, const T& constElement, int index) {
    { constElement.sortScore() } -> std::convertible_to<float>;
    { constElement.heapIndex() } -> std::convertible_to<int>;
    element.SetHeapIndex(index);
};

enum class eBinaryHeapSortMode : std::int32_t { kMin = 0, kMax = 1 };
enum class eBinaryHeapBuildMode : std::int32_t { kNLog = 1, kN = 2 };

template <IBinaryHeapElement T>
class BinaryHeap {
public:
    // Far beyond any real use: a heap this large comes from a runaway loop.
    static constexpr std::int64_t kMaxLength = std::int64_t{1} << 30;

    explicit BinaryHeap(int minSize, eBinaryHeapSortMode sortMode = eBinaryHeapSortMode::kMin)
        : m_Array(static_cast<std::size_t>(std::max(minSize, 0)), nullptr), m_SortMode(sortMode) {}

    BinaryHeap(std::span<T* const> dataArray, eBinaryHeapSortMode sortMode)
        : m_Array(dataArray.size() + 1, nullptr), m_SortMode(sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    void Clear() {
        m_Array.assign(10, nullptr);
        m_LastChildIndex = 0;
    }

    void Insert(T* element) {
        if (element == nullptr) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
        ++m_LastChildIndex;
        if (static_cast<std::size_t>(m_LastChildIndex) >= m_Array.size()) Grow();
        m_Array[static_cast<std::size_t>(m_LastChildIndex)] = element;
        SiftUp(m_LastChildIndex);
    }

    void Insert(std::span<T* const> dataArray, eBinaryHeapBuildMode buildMode) {
        for (T* element : dataArray)
            if (element == nullptr) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
        const std::size_t needed = static_cast<std::size_t>(m_LastChildIndex) + dataArray.size() + 1;
        if (needed >= m_Array.size()) Resize(needed);
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (T* element : dataArray) Insert(element);
            return;
        }
        for (T* element : dataArray) {
            ++m_LastChildIndex;
            m_Array[static_cast<std::size_t>(m_LastChildIndex)] = element;
            element->SetHeapIndex(m_LastChildIndex);
        }
        SortAsCurrentMode();
    }

    T* Pop() {
        if (m_LastChildIndex == 0) return nullptr;
        T* top = m_Array[1];
        T* last = m_Array[static_cast<std::size_t>(m_LastChildIndex)];
        m_Array[static_cast<std::size_t>(m_LastChildIndex)] = nullptr;
        --m_LastChildIndex;
        if (m_LastChildIndex > 0) {
            m_Array[1] = last;
            SiftDown(1);
        }
        return top;
    }

    T* Top() const { return m_LastChildIndex == 0 ? nullptr : m_Array[1]; }
    bool HasValue() const { return m_LastChildIndex > 0; }
    int Count() const { return m_LastChildIndex; }
    std::size_t Capacity() const { return m_Array.size(); }
    eBinaryHeapSortMode SortMode() const { return m_SortMode; }

    T* GetElement(int index) const {
        if (index < 1 || index > m_LastChildIndex) return nullptr;
        return m_Array[static_cast<std::size_t>(index)];
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        for (int index = m_LastChildIndex / 2; index >= 1; --index) SiftDown(index);
    }

    void RebuildAtIndex(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index > 1 && IsBetter(At(index), At(index / 2))) SiftUp(index);
        else SiftDown(index);
    }

    void RemoveAt(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index == m_LastChildIndex) {
            m_Array[static_cast<std::size_t>(index)] = nullptr;
            --m_LastChildIndex;
            return;
        }
        T* last = At(m_LastChildIndex);
        m_Array[static_cast<std::size_t>(m_LastChildIndex)] = nullptr;
        --m_LastChildIndex;
        m_Array[static_cast<std::size_t>(index)] = last;
        last->SetHeapIndex(index);
        RebuildAtIndex(index);
    }

private:
    T* At(int index) const { return m_Array[static_cast<std::size_t>(index)]; }

    bool IsBetter(const T* a, const T* b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : a->sortScore() > b->sortScore();
    }

    void SiftUp(int index) {
        T* element = At(index);
        while (index > 1) {
            T* parent = At(index / 2);
            if (!IsBetter(element, parent)) break;
            m_Array[static_cast<std::size_t>(index)] = parent;
            parent->SetHeapIndex(index);
            index /= 2;
        }
        m_Array[static_cast<std::size_t>(index)] = element;
        element->SetHeapIndex(index);
    }

    void SiftDown(int index) {
        T* element = At(index);
        while (2 * index <= m_LastChildIndex) {
            int child = 2 * index;
            if (child + 1 <= m_LastChildIndex && IsBetter(At(child + 1), At(child))) ++child;
            if (!IsBetter(At(child), element)) break;
            m_Array[static_cast<std::size_t>(index)] = At(child);
            At(child)->SetHeapIndex(index);
            index = child;
        }
        m_Array[static_cast<std::size_t>(index)] = element;
        element->SetHeapIndex(index);
    }

    void Grow() {
        const std::size_t length = m_Array.size();
        // Rounded to the nearest integer, halves to even (the default rounding mode).
        const auto scaled = static_cast<std::size_t>(std::nearbyint(static_cast<float>(length) * kGrowthFactor));
        Resize(std::max(length + 4, scaled));
    }

    void Resize(std::size_t length) {
        if (static_cast<std::int64_t>(length) > kMaxLength)
            throw std::length_error("BinaryHeap is really large: such a size likely comes from a runaway loop");
        m_Array.resize(length, nullptr);
    }

    static constexpr float kGrowthFactor = 1.6f;

    std::vector<T*> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

} // namespace QX
