/*
 * Holds the parts of the XML mapper that need no template: parsing with errors turned into
 * RecordError, saving as indented UTF-8, and number conversion through charconv, which ignores the
 * locale.
 */
#include "engine/codec/Xml.h"

#include <cstdio>
#include <sstream>

namespace engine {

pugi::xml_document ParseXml(std::string_view text) {
    pugi::xml_document document;
    // load_buffer parses its own copy, so the document does not depend on text staying alive.
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw RecordError(std::string("XML: ") + result.description() + " at offset " + std::to_string(result.offset));
    if (!document.document_element()) throw RecordError("XML: no root element");
    return document;
}

std::string XmlRecord::Serialise(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::string XmlRecord::NumberText(double value) {
    char buffer[64];
    // Gives the shortest text that reads back as the same double, such as 0.1.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

double XmlRecord::ParseReal(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "1.5x" stops at the x and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw RecordError("expected a number");
    return value;
}

} // namespace engine
