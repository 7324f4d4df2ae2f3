/*
 * Splits guide table texts into class names and parameter arrays. A row's common parameters are
 * built first, and entry parameters then pick from them through "#n" references. Positions matter
 * throughout: blank or failed items still occupy their slot, so indexes in the table stay correct.
 */
#include "tutorial/GuideTableText.h"

#include "framework/NumberParse.h"

namespace QX {

namespace {

// The index of a "#n" reference; none when the rest is not a plain decimal number.
std::optional<int> ReferenceIndex(std::string_view item) {
    // The caller has already checked that the item begins with "#"; substr would throw on an empty
    // item.
    std::string_view rest = item.substr(1);
    if (rest.empty() || rest != TrimBlanks(rest)) return std::nullopt;
    return TryParseInt32(rest);
}

} // namespace

// There is always at least one part: "a,,b" gives "a", "" and "b", and an empty text gives one
// empty part. SplitAtColon relies on this when it reads the first part.
std::vector<std::string> GuideConfigParamProcess::SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// "Foo:1,2" gives "Foo" with param "1,2". "Foo:" sets param to an empty text, while "Foo" leaves
// it unset, so LoadList calls SetParam only for the former.
std::string GuideConfigParamProcess::SplitAtColon(const std::string& entry, std::optional<std::string>& param) {
    std::vector<std::string> parts = SplitKeepingEmpty(entry, ':');
    if (parts.size() > 1) param = parts[1];
    return parts[0];
}

std::optional<ObjectArray> GuideConfigParamProcess::ProcessParam(std::string_view paramMsg,
                                                                 const ObjectArray* commonParams) {
    if (paramMsg.empty()) return std::nullopt;
    std::vector<std::string> items = SplitKeepingEmpty(paramMsg, ',');
    ObjectArray result;
    result.reserve(items.size());
    for (std::string& item : items) {
        if (!commonParams || item.empty() || item[0] != '#') {
            result.emplace_back(std::move(item));
            continue;
        }
        std::optional<int> index = ReferenceIndex(item);
        if (!index || *index < 0 || *index >= static_cast<int>(commonParams->size())) {
            Log::w("Invalid Param For Process:" + std::string(paramMsg));
            // An empty item holds the place, so the parameters after a bad reference keep their
            // positions.
            result.emplace_back();
            continue;
        }
        // Copying the item copies only the shared pointer of a runtime parameter, so entries
        // naming the same "#n" share one object.
        result.push_back((*commonParams)[static_cast<std::size_t>(*index)]);
    }
    return result;
}

std::optional<ObjectArray> GuideConfigParamProcess::BuildCommonParams(std::string_view text,
                                                                      std::string_view createFailed) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> items = SplitKeepingEmpty(text, ';');
    // Every item keeps its place, so later items are still empty while one is built.
    ObjectArray common(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].find(':') == std::string::npos) {
            common[i] = items[i];
            continue;
        }
        std::optional<std::string> param;
        std::string name = SplitAtColon(items[i], param);
        std::shared_ptr<IRuntimeParam> made = RuntimeParamFactory::S().Create(name);
        if (!made) {
            Log::e(std::string(createFailed) + name);
            continue;
        }
        // Passing the list under construction lets an item refer to earlier ones: in "a;Foo:#0",
        // Foo receives "a". A reference to itself or to a later item yields an empty value.
        made->SetParam(ProcessParam(param.value_or(""), &common).value_or(ObjectArray{}));
        // Stored as a pointer to IRuntimeParam, the exact type GuideParams::Object casts to; a
        // pointer to the derived class would not be recognised there.
        common[i] = made;
    }
    return common;
}

} // namespace QX
