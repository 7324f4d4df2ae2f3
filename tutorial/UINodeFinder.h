#pragma once
// How tutorial steps find the UI nodes they act on: by panel name and path below the panel
// (UINodeFinder), or by asking a method of a component for the node (MonoFuncCall). Table
// texts write them as runtime parameters in a row's common parameters.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tutorial/AbstractGuideCommand.h"
#include "tutorial/GuideParams.h"

namespace engine {
class RectTransform;
}

namespace QX {

class IUINodeFinder {
public:
    virtual ~IUINodeFinder() = default;
    // The node's transform, or none. The finders look anew at every call.
    virtual engine::Transform* FindNode(bool search) = 0;
};

class UINodeFinder : public IUINodeFinder, public IRuntimeParam {
public:
    // 0: the panel's short name; 1 (optional): the path of the node below the panel's root.
    void SetParam(const ObjectArray& pv) override;
    engine::Transform* FindNode(bool search) override;

    // The open panel's root (empty path) or the active rectangle node at the path below it.
    static engine::RectTransform* FindTransformInPanel(const std::string& targetPanelName,
                                                       const std::string& targetUINodePath);
    // "Panel:{0},UI:{1}".
    std::string ToString() const;

    std::string m_TargetPanel;
    std::string m_TargetUINode;
    engine::Ref<engine::Transform> m_Result;
};

// The components and methods a table text may call, by the component's full class name
// ("QX.HomePanel") and the method's name. A method takes texts and gives a node: a method
// that returns a transform gives it, any other result gives none. Nothing else is callable.
class GuideMethodTable {
public:
    using Arguments = std::vector<std::optional<std::string>>;
    using Call = std::function<engine::Transform*(engine::Component& component, const Arguments& arguments)>;

    struct ClassEntry {
        std::function<engine::Component*(engine::GameObject&)> find;
        std::map<std::string, Call, std::less<>> methods;
    };

    // Registers a public method of component class T under the class's full name.
    template <typename T, typename R, typename... A>
    static void Register(const std::string& fullClassName, const std::string& methodName, R (T::*method)(A...)) {
        ClassEntry& entry = Classes()[fullClassName];
        entry.find = [](engine::GameObject& object) -> engine::Component* { return object.GetComponent<T>(); };
        entry.methods[methodName] = [method](engine::Component& component, const Arguments& arguments) {
            if (arguments.size() != sizeof...(A)) throw std::invalid_argument("Parameter count mismatch.");
            return Result(Invoke(static_cast<T&>(component), method, arguments, std::index_sequence_for<A...>{}));
        };
    }

    static const ClassEntry* FindClass(std::string_view fullClassName);

private:
    static std::map<std::string, ClassEntry, std::less<>>& Classes();

    template <typename T, typename R, typename... A, std::size_t... I>
    static auto Invoke(T& self, R (T::*method)(A...), const Arguments& arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self.*method)(Argument<A>(arguments[I])...);
            return nullptr;
        } else {
            return (self.*method)(Argument<A>(arguments[I])...);
        }
    }
    // The arguments are texts: a parameter of another type cannot take one.
    template <typename A>
    static std::decay_t<A> Argument(const std::optional<std::string>& text) {
        if constexpr (std::is_same_v<std::decay_t<A>, std::string>) return text.value_or("");
        else
            throw std::invalid_argument(std::string("A text cannot be converted to the parameter type ") +
                                        typeid(A).name());
    }
    template <typename R>
    static engine::Transform* Result(R value) {
        if constexpr (std::is_convertible_v<R, engine::Transform*>) return value;
        else if constexpr (std::is_convertible_v<R, engine::Component*>) return ComponentTransform(value);
        else return nullptr;
    }
    // A rectangle transform's own transform; other components are no node.
    static engine::Transform* ComponentTransform(engine::Component* component);
};

// A node finder that calls a component's method for the node, and a command that calls it.
class MonoFuncCall : public AbstractGuideCommand, public IRuntimeParam, public IUINodeFinder {
public:
    // 0: a UINodeFinder for the component's node; 1: the component's full class name; 2: the
    // method's name; the rest: its arguments. Fewer than three items set nothing.
    void SetParam(const ObjectArray& param) override;
    engine::Transform* FindNode(bool search) override;

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::optional<GuideMethodTable::Arguments> m_FuncParam;
    engine::Ref<engine::Transform> m_Result;

protected:
    void OnStart() override { Call(); }

private:
    engine::Transform* Call();
};

} // namespace QX
