#pragma once
// The texts of the guide tables. A trigger or command list is entries separated by ";",
// each "ClassName" or "ClassName:param,param,..."; a common-parameter list is items
// separated by ";", each a text or "ClassName:params" for a runtime parameter. A parameter
// "#n" stands for item n of the row's common parameters. Nothing is trimmed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ObjectArray.h"
#include "tutorial/GuideFactories.h"

namespace QX {

// The error lines of one kind of list being built.
struct GuideListMessages {
    std::string_view createFailed;      // an entry's class is unknown
    std::string_view paramCreateFailed; // a runtime parameter's class is unknown
};

inline constexpr GuideListMessages kTriggerListMessages{"Create Trigger Failed:", "Create Runtime Param Failed:"};
inline constexpr GuideListMessages kCommandListMessages{"Create Command Failed:", "Create RuntimeParam Failed:"};

class GuideConfigParamProcess {
public:
    // The array a parameter text stands for; none for an empty text. Without common
    // parameters "#n" items stay texts.
    static std::optional<ObjectArray> ProcessParam(std::string_view paramMsg, const ObjectArray* commonParams);

    // A row's common parameters, built afresh for each list; none for an empty text.
    static std::optional<ObjectArray> BuildCommonParams(std::string_view text, std::string_view createFailed);

    // The objects of an entry list, in entry order; empty when no entry made one.
    template <typename Product>
    static std::vector<std::shared_ptr<Product>> LoadList(std::string_view entries, std::string_view common,
                                                          const GuideFactory<Product>& factory,
                                                          const GuideListMessages& messages) {
        std::vector<std::shared_ptr<Product>> list;
        if (entries.empty()) return list;
        const std::optional<ObjectArray> commonParams = BuildCommonParams(common, messages.paramCreateFailed);
        ForEachEntry(entries, [&](const std::string& name, const std::optional<std::string>& param) {
            std::shared_ptr<Product> made = factory.Create(name);
            if (!made) {
                Log::e(std::string(messages.createFailed) + name);
                return;
            }
            if (param)
                made->SetParam(ProcessParam(*param, commonParams ? &*commonParams : nullptr).value_or(ObjectArray{}));
            list.push_back(std::move(made));
        });
        return list;
    }

private:
    // Calls visit(class name, parameter text or none) for each non-empty entry.
    template <typename Visit>
    static void ForEachEntry(std::string_view entries, Visit&& visit) {
        for (const std::string& entry : SplitKeepingEmpty(entries, ';')) {
            if (entry.empty()) continue;
            std::optional<std::string> param;
            std::string name = SplitAtColon(entry, param);
            visit(name, param);
        }
    }
    // The text before the first ":", with the part after it (up to a further ":") in param.
    static std::string SplitAtColon(const std::string& entry, std::optional<std::string>& param);
    static std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator);
};

} // namespace QX
