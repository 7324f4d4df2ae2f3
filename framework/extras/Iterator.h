#pragma once
// The iteration interfaces of the framework's own containers.
#include <memory>

namespace QX {

template <typename T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool HasNext() const = 0;
    // Moves on and returns the element; call it only after HasNext() returned true.
    virtual T Next() = 0;
};

template <typename T>
class Iteratable {
public:
    virtual ~Iteratable() = default;
    // Qualified: inside the class the member's name hides the class template.
    virtual std::unique_ptr<QX::Iterator<T>> Iterator() const = 0;
};

} // namespace QX
