/*
 * Keeps one ClassInfo per registered type and uses it to create objects, copy fields to and from
 * JSON, and call methods by name. Registration goes through Add, which files the entry under its
 * short name and its type. Instance operations start from the object's dynamic type, walk the
 * chain of base classes to find a member, and shift the object pointer to the class that declared
 * it before using it. Failed lookups and conversions are logged and reported through the return
 * value.
 */
#include "engine/types/TypeRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The vector owns the entries and the maps borrow them. Each entry is allocated on its own, so its
// address holds while the vector grows, and callers can keep ClassInfo pointers and references.
struct Registry {
    std::vector<std::unique_ptr<ClassInfo>> classes;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ClassInfo*, std::less<>> byName;
    std::map<std::type_index, ClassInfo*> byType;
};

Registry& Classes();

void RegisterEngineClasses() {
    // The void base is never registered, so base() gives null here and walks up the chain end.
    TypeRegistry::Register<Object, void>("Object");
    TypeRegistry::Register<Component, Object>("Component");
    TypeRegistry::Register<Behaviour, Component>("Behaviour", [](ClassBuilder<Behaviour>& c) {
        c.Property("enabled", &Behaviour::enabled, &Behaviour::set_enabled);
    });
    TypeRegistry::Register<MonoBehaviour, Behaviour>("MonoBehaviour");
    TypeRegistry::Register<Transform, Component>("Transform", [](ClassBuilder<Transform>& c) {
        c.Property("localPosition", &Transform::localPosition, &Transform::set_localPosition);
        c.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::set_localEulerAngles);
        c.Property("localScale", &Transform::localScale, &Transform::set_localScale);
    });
}

// Function-local statics, because classes register from static initialisers in other source files,
// whose order is not fixed; whichever comes first creates the registry and seeds it.
Registry& Classes() {
    static Registry registry;
    static bool seeded = false;
    if (!seeded) {
        // Set before seeding: each Register call comes back here through Add, and would otherwise
        // start the seeding again without end.
        seeded = true;
        RegisterEngineClasses();
    }
    return registry;
}

} // namespace

// Looked up by type at call time rather than stored as a pointer, so a class may register before
// its base does.
const ClassInfo* ClassInfo::base() const { return TypeRegistry::Find(baseType_); }

bool ClassInfo::IsA(const ClassInfo& other) const {
    // Comparing addresses is enough, as a type has just one ClassInfo. A class counts as being
    // itself.
    for (const ClassInfo* c = this; c; c = c->base())
        if (c == &other) return true;
    return false;
}

bool ClassInfo::IsA(std::string_view className) const {
    const ClassInfo* other = TypeRegistry::Find(className);
    return other && IsA(*other);
}

const FieldInfo* ClassInfo::FindField(std::string_view name, const ClassInfo** declaring) const {
    // The most derived class comes first, so its field hides one of the same name in a base. The
    // declaring class goes back to the caller, who needs it for CastTo; it is left untouched when
    // nothing is found.
    for (const ClassInfo* c = this; c; c = c->base()) {
        for (const FieldInfo& field : c->fields_) {
            if (field.name == name) {
                if (declaring) *declaring = c;
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name, const ClassInfo** declaring) const {
    // Same order as FindField: a method registered on a derived class hides its base's.
    for (const ClassInfo* c = this; c; c = c->base()) {
        for (const MethodInfo& method : c->methods_) {
            if (method.name == name) {
                if (declaring) *declaring = c;
                return &method;
            }
        }
    }
    return nullptr;
}

const StaticMethodInfo* ClassInfo::FindStatic(std::string_view name) const {
    // Static methods are not searched in the bases.
    for (const StaticMethodInfo& method : statics_)
        if (method.name == name) return &method;
    return nullptr;
}

// self must point to an object of exactly this class, as a void pointer carries no type to correct
// it by.
void* ClassInfo::CastTo(void* self, const ClassInfo& target) const {
    for (const ClassInfo* c = this; c; c = c->base()) {
        if (c == &target) return self;
        if (!c->toBase_) return nullptr;
        // A base part may lie at an offset inside the object, so each step applies the real cast:
        // with the base 16 bytes in, 0x1000 becomes 0x1010.
        self = c->toBase_(self);
    }
    return nullptr;
}

std::string TypeRegistry::ShortName(std::string_view qualifiedName) {
    // "QX::LogoPanel" gives "LogoPanel"; for "QX :: LogoPanel" the cut leaves a leading space,
    // which the trimming below removes.
    std::size_t colon = qualifiedName.rfind("::");
    std::string_view name = colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 2);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

ClassInfo& TypeRegistry::Add(std::string name, std::type_index type, std::type_index baseType) {
    Registry& registry = Classes();
    // Registering a type again returns its first entry, under the name it had then.
    if (auto it = registry.byType.find(type); it != registry.byType.end()) return *it->second;
    if (registry.byName.count(name))
        EngineLog::Error("Two classes are registered as '" + name + "'; the later one wins lookups by name");
    // Plain new, since the constructor is private and make_unique could not reach it.
    registry.classes.push_back(std::unique_ptr<ClassInfo>(new ClassInfo(name, type, baseType)));
    ClassInfo* info = registry.classes.back().get();
    // Replaces an earlier class of the same name here; that one can still be found by type.
    registry.byName[name] = info;
    registry.byType.emplace(type, info);
    return *info;
}

const ClassInfo* TypeRegistry::Find(std::string_view name) {
    Registry& registry = Classes();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const ClassInfo* TypeRegistry::Find(std::type_index type) {
    Registry& registry = Classes();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

void* TypeRegistry::CreateAs(std::string_view name, const ClassInfo* base) {
    const ClassInfo* info = Find(name);
    if (!info) {
        EngineLog::Error("No class is registered as '" + std::string(name) + "'");
        return nullptr;
    }
    if (!info->create_) {
        EngineLog::Error("Class '" + info->name() + "' cannot be created by name");
        return nullptr;
    }
    // base is null when the requested base type itself is not registered. The checks precede
    // create_, so a refusal leaves no object to free.
    if (!base || !info->IsA(*base)) {
        EngineLog::Error("Class '" + info->name() + "' is not a " +
                         (base ? base->name() : std::string("registered base")));
        return nullptr;
    }
    void* created = info->create_();
    // The pointer is already shifted to the base, which Create relies on when it casts the void
    // pointer straight to Base and takes ownership.
    return info->CastTo(created, *base);
}

Json TypeRegistry::ReadFields(const Object& instance, const ReferenceContext& context) {
    Json fields = Json::object();
    const ClassInfo* info = Of(instance);
    if (!info) return fields;
    // Casting to void yields the start of the complete object, which is the address that the
    // ClassInfo of its dynamic type expects. The const is dropped just for CastTo; getters take a
    // const pointer.
    void* self = const_cast<void*>(dynamic_cast<const void*>(&instance));
    for (const ClassInfo* c = info; c; c = c->base()) {
        void* at = info->CastTo(self, *c);
        for (const FieldInfo& field : c->fields_) fields[field.name] = field.get(at, context);
    }
    return fields;
}

bool TypeRegistry::WriteFields(Object& instance, const Json& fields, const ReferenceContext& context,
                               std::string_view where) {
    // The match is on the exact dynamic type: an unregistered subclass of a registered class is
    // refused as well.
    const ClassInfo* info = Of(instance);
    if (!info) {
        EngineLog::Error(std::string(where) + ": the object's class is not registered");
        return false;
    }
    if (!fields.is_object()) {
        EngineLog::Error(std::string(where) + ": fields must be an object");
        return false;
    }
    void* self = dynamic_cast<void*>(&instance);
    bool all = true;
    // Each entry stands alone: a bad one is logged and skipped, those already set stay set, and
    // fields not named keep their values.
    for (auto& [name, value] : fields.items()) {
        const ClassInfo* declaring = nullptr;
        const FieldInfo* field = info->FindField(name, &declaring);
        if (!field) {
            EngineLog::Warning(std::string(where) + ": " + info->name() + " has no field '" + name + "'");
            all = false;
            continue;
        }
        std::string error;
        bool set = false;
        try {
            // The setter casts back to the class that declared the field, so it must get that
            // class's address, not the object's own.
            set = field->set(info->CastTo(self, *declaring), value, context, error);
        } catch (const std::exception& thrown) {
            // A field's reader that throws costs only that field.
            error = thrown.what();
        }
        if (!set) {
            EngineLog::Warning(std::string(where) + ": " + info->name() + "." + name + ": " + error);
            all = false;
        }
    }
    return all;
}

bool TypeRegistry::Invoke(Object& instance, std::string_view method, const Json& argument) {
    const ClassInfo* info = Of(instance);
    const ClassInfo* declaring = nullptr;
    const MethodInfo* found = info ? info->FindMethod(method, &declaring) : nullptr;
    if (!found) {
        EngineLog::Error("No method '" + std::string(method) + "' on " +
                         (info ? info->name() : "an unregistered class"));
        return false;
    }
    std::string error;
    // False means the argument did not convert and the method was not run. An exception from the
    // method itself passes through to the caller, which is why SendMessage wraps this in
    // CallGuarded.
    if (!found->call(info->CastTo(dynamic_cast<void*>(&instance), *declaring), argument, error)) {
        EngineLog::Error(info->name() + "." + std::string(method) + ": " + error);
        return false;
    }
    return true;
}

bool TypeRegistry::InvokeStatic(std::string_view className, std::string_view method, const Json& argument) {
    const ClassInfo* info = Find(className);
    // An unknown class and an unknown method end in the same error line.
    const StaticMethodInfo* found = info ? info->FindStatic(method) : nullptr;
    if (!found) {
        EngineLog::Error("No static method '" + std::string(method) + "' on '" + std::string(className) + "'");
        return false;
    }
    std::string error;
    if (!found->call(argument, error)) {
        EngineLog::Error(info->name() + "." + std::string(method) + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
