#pragma once
// Objects handed out during one frame's drawing and reused in the next (meshes whose GPU
// buffers stay allocated from frame to frame).
#include <memory>
#include <vector>

namespace engine {

template <class T>
class FramePool {
public:
    T& Next() {
        if (used_ == items_.size()) items_.push_back(std::make_unique<T>());
        return *items_[used_++];
    }
    void Reset() { used_ = 0; }

private:
    std::vector<std::unique_ptr<T>> items_;
    std::size_t used_ = 0;
};

} // namespace engine
