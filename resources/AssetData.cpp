/*
 * Fills a bundle record and turns it into one line of text, as the package dump prints it.
 */
#include "resources/AssetData.h"

#include "framework/Format.h"

namespace QX {

ABUnit::ABUnit(std::string name, std::vector<std::string> depends, std::string md5Text, std::int64_t time,
               std::int32_t size)
    : abName(std::move(name)), md5(std::move(md5Text)), buildTime(time), fileSize(size) {
    if (!depends.empty()) abDepends = std::move(depends);
}

std::string ABUnit::ToString() const {
    std::string text = Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    // A bundle without a dependency list ends after the size.
    if (abDepends)
        for (const auto& depend : *abDepends) text += Format(" #:{0}", depend);
    return text;
}

} // namespace QX
