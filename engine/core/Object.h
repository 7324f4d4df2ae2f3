#pragma once
// Every scene thing (game objects, components) is an Object: it has an instance id and a
// slot in the handle table, so that Ref<T> handles can tell when it is gone.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>

namespace engine {

struct Handle {
    std::uint32_t index = 0; // 0 is the empty handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    Handle handle() const { return handle_; }
    // True from Destroy() on: the object is on its way out and every lookup skips it.
    bool isDying() const { return dying_; }

    // The live object behind a handle, or null once it was destroyed.
    static Object* FromHandle(Handle handle);

    // Destroys a game object (with its children) or a component at the end of the frame;
    // until then it is inactive and invisible to every lookup.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    // Called once by Destroy/DestroyImmediate; releases the handle so Refs read as empty.
    void MarkDying();

private:
    int instanceId_;
    Handle handle_;
    bool dying_ = false;
};

// A weak handle: reads as empty once its object is destroyed (or marked for destruction).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : Handle{}) {}
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    // clang-format on

    T* get() const { return static_cast<T*>(Object::FromHandle(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

} // namespace engine
