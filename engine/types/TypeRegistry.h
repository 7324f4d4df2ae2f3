#pragma once
// The class registry: class name -> factory, base class, serialised fields (read and written
// as JSON), methods callable by name on an instance, and public static methods callable by
// "Class" + name. Register a class once, in its .cpp, at namespace scope:
//
//   ENGINE_CLASS(QX::LogoPanel, engine::MonoBehaviour) {
//       c.Field("m_ShowTime", &QX::LogoPanel::m_ShowTime);
//       c.Method("OnClick", &QX::LogoPanel::OnClick);
//   }
//
// Classes are known by their short name (without namespaces).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/types/FieldCodec.h"

namespace engine {

class Transform;

struct FieldInfo {
    std::string name;
    std::function<Json(const void* self, const ReferenceContext&)> get;
    std::function<bool(void* self, const Json&, const ReferenceContext&, std::string& error)> set;
};

struct MethodInfo {
    std::string name;
    // Methods take no argument or one; a method without one ignores the JSON value.
    std::function<bool(void* self, const Json& argument, std::string& error)> call;
};

struct StaticMethodInfo {
    std::string name;
    std::function<bool(const Json& argument, std::string& error)> call;
};

class ClassInfo {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    const ClassInfo* base() const;
    bool IsA(const ClassInfo& other) const;
    bool IsA(std::string_view className) const;
    bool creatable() const { return static_cast<bool>(create_); }

    // Fields of this class only; FindField also looks in the bases.
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name, const ClassInfo** declaring = nullptr) const;
    const MethodInfo* FindMethod(std::string_view name, const ClassInfo** declaring = nullptr) const;
    const StaticMethodInfo* FindStatic(std::string_view name) const;

    // A pointer to an instance of this class, seen as one of its base classes.
    void* CastTo(void* self, const ClassInfo& target) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class ClassBuilder;
    ClassInfo(std::string name, std::type_index type, std::type_index baseType)
        : name_(std::move(name)), type_(type), baseType_(baseType) {}

    std::string name_;
    std::type_index type_;
    std::type_index baseType_; // typeid(void) for a root
    std::function<void*()> create_;
    std::function<void*(void*)> toBase_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<StaticMethodInfo> statics_;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class V>
    ClassBuilder& Field(std::string name, V T::*member) {
        info_.fields_.push_back({std::move(name),
                                 [member](const void* self, const ReferenceContext& c) {
                                     return FieldCodec<V>::ToJson(static_cast<const T*>(self)->*member, c);
                                 },
                                 [member](void* self, const Json& j, const ReferenceContext& c, std::string& error) {
                                     return FieldCodec<V>::FromJson(j, static_cast<T*>(self)->*member, c, error);
                                 }});
        return *this;
    }

    // A value reached through a getter and a setter.
    template <class Get, class V>
    ClassBuilder& Property(std::string name, Get (T::*getter)() const, void (T::*setter)(V)) {
        using Value = std::decay_t<V>;
        info_.fields_.push_back({std::move(name),
                                 [getter](const void* self, const ReferenceContext& c) {
                                     return FieldCodec<Value>::ToJson((static_cast<const T*>(self)->*getter)(), c);
                                 },
                                 [setter](void* self, const Json& j, const ReferenceContext& c, std::string& error) {
                                     Value value{};
                                     if (!FieldCodec<Value>::FromJson(j, value, c, error)) return false;
                                     (static_cast<T*>(self)->*setter)(std::move(value));
                                     return true;
                                 }});
        return *this;
    }

    template <class R>
    ClassBuilder& Method(std::string name, R (T::*method)()) {
        info_.methods_.push_back({std::move(name), [method](void* self, const Json&, std::string&) {
                                      (static_cast<T*>(self)->*method)();
                                      return true;
                                  }});
        return *this;
    }

    template <class R, class A>
    ClassBuilder& Method(std::string name, R (T::*method)(A)) {
        info_.methods_.push_back({std::move(name), [method](void* self, const Json& j, std::string& error) {
                                      std::decay_t<A> value{};
                                      if (!FieldCodec<std::decay_t<A>>::FromJson(j, value, ReferenceContext(), error))
                                          return false;
                                      (static_cast<T*>(self)->*method)(std::move(value));
                                      return true;
                                  }});
        return *this;
    }

    template <class R>
    ClassBuilder& StaticMethod(std::string name, R (*function)()) {
        info_.statics_.push_back({std::move(name), [function](const Json&, std::string&) {
                                      function();
                                      return true;
                                  }});
        return *this;
    }

    template <class R, class A>
    ClassBuilder& StaticMethod(std::string name, R (*function)(A)) {
        info_.statics_.push_back({std::move(name), [function](const Json& j, std::string& error) {
                                      std::decay_t<A> value{};
                                      if (!FieldCodec<std::decay_t<A>>::FromJson(j, value, ReferenceContext(), error))
                                          return false;
                                      function(std::move(value));
                                      return true;
                                  }});
        return *this;
    }

private:
    ClassInfo& info_;
};

class TypeRegistry {
public:
    // Registers T (with its base class B, or void for a root). Creatable when T is concrete
    // and default-constructible.
    template <class T, class B>
    static ClassInfo& Register(std::string_view qualifiedName, void (*describe)(ClassBuilder<T>&) = nullptr) {
        ClassInfo& info = Add(ShortName(qualifiedName), typeid(T), typeid(B));
        // A game object's Transform comes with the object; it is never made by name.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && !std::is_same_v<T, Transform>) {
            info.create_ = [] {
                T* made = new T();
                if constexpr (std::is_base_of_v<MonoBehaviour, T>) made->frameHooks_ = MonoBehaviour::FrameHooksOf<T>();
                return static_cast<void*>(made);
            };
        }
        if constexpr (!std::is_void_v<B>) {
            static_assert(std::is_base_of_v<B, T>, "the base must be a base class");
            info.toBase_ = [](void* p) { return static_cast<void*>(static_cast<B*>(static_cast<T*>(p))); };
        }
        if (describe) {
            ClassBuilder<T> builder(info);
            describe(builder);
        }
        return info;
    }

    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    template <class T>
    static const ClassInfo* Of() {
        return Find(typeid(T));
    }
    // The registered class of an instance's dynamic type (null if it is not registered).
    template <class T>
    static const ClassInfo* Of(const T& instance) {
        return Find(typeid(instance));
    }

    // A new instance of a registered class, as Base; null (with an error line) when the name
    // is unknown, not creatable or not a Base.
    template <class Base>
    static std::unique_ptr<Base> Create(std::string_view name) {
        const ClassInfo* base = Of<Base>();
        void* created = CreateAs(name, base);
        return std::unique_ptr<Base>(static_cast<Base*>(created));
    }

    // Every field of an instance (bases first) as one JSON object.
    static Json ReadFields(const Object& instance, const ReferenceContext& context);
    // Sets the named fields; unknown names or unfitting values are logged with where, and
    // skipped. Returns false if any was skipped.
    static bool WriteFields(Object& instance, const Json& fields, const ReferenceContext& context,
                            std::string_view where);

    // Calls a method by name on an instance (looked up from its class down to the root).
    static bool Invoke(Object& instance, std::string_view method, const Json& argument = nullptr);
    static bool InvokeStatic(std::string_view className, std::string_view method, const Json& argument = nullptr);

    static std::string ShortName(std::string_view qualifiedName);

private:
    static ClassInfo& Add(std::string name, std::type_index type, std::type_index baseType);
    static void* CreateAs(std::string_view name, const ClassInfo* base);
};

} // namespace engine

#define ENGINE_CLASS_CONCAT_(a, b) a##b
#define ENGINE_CLASS_CONCAT(a, b) ENGINE_CLASS_CONCAT_(a, b)
#define ENGINE_CLASS_IMPL_(Type, Base, id)                                                              \
    static void ENGINE_CLASS_CONCAT(engineDescribe_, id)(::engine::ClassBuilder<Type> & c);             \
    [[maybe_unused]] static const ::engine::ClassInfo& ENGINE_CLASS_CONCAT(engineClass_, id) =          \
        ::engine::TypeRegistry::Register<Type, Base>(#Type, &ENGINE_CLASS_CONCAT(engineDescribe_, id)); \
    static void ENGINE_CLASS_CONCAT(engineDescribe_, id)([[maybe_unused]] ::engine::ClassBuilder<Type> & c)
#define ENGINE_CLASS(Type, Base) ENGINE_CLASS_IMPL_(Type, Base, __COUNTER__)
