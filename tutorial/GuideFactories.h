#pragma once
// The three fixed tables of creators through which table texts make tutorial objects: one
// for commands, one for triggers, one for runtime parameters, each keyed by short class
// name. Only what the guide manager registered can be made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/ClassName.h"
#include "framework/Log.h"
#include "framework/TSingleton.h"
#include "tutorial/GuideParams.h"

namespace QX {

class AbstractGuideCommand;
class ITrigger;

template <typename Product>
class GuideFactory {
public:
    using Creator = std::function<std::shared_ptr<Product>()>;

    // The first creator of a name stays.
    void RegisterCreator(const std::string& name, Creator creator) {
        if (!m_Creators.emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :" + name);
    }
    // A new object of the class registered under the name; none for an unknown name.
    std::shared_ptr<Product> Create(const std::string& name) const {
        auto found = m_Creators.find(name);
        return found == m_Creators.end() ? nullptr : found->second();
    }

    // Registers T under its short class name. A class made without arguments is required;
    // one that is not a Product makes no object.
    template <typename T>
    void Register() {
        if constexpr (std::is_default_constructible_v<T>) {
            RegisterCreator(ClassName(typeid(T)), []() -> std::shared_ptr<Product> {
                if constexpr (std::is_base_of_v<Product, T>) return std::make_shared<T>();
                else return nullptr;
            });
        }
    }

private:
    std::map<std::string, Creator, std::less<>> m_Creators;
};

class GuideCommandFactory : public GuideFactory<AbstractGuideCommand>, public TSingleton<GuideCommandFactory> {};
class GuideTriggerFactory : public GuideFactory<ITrigger>, public TSingleton<GuideTriggerFactory> {};
class RuntimeParamFactory : public GuideFactory<IRuntimeParam>, public TSingleton<RuntimeParamFactory> {};

using GuideCommandCreator = GuideCommandFactory::Creator;
using GuideTriggerCreator = GuideTriggerFactory::Creator;
using RuntimeParamCreator = RuntimeParamFactory::Creator;

} // namespace QX
