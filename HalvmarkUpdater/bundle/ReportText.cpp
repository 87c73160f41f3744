/*
 * Turns a report sentence into German text by filling each "%@" with its part in order, and into
 * the JSON form the application reads; a data text yields its own string in both.
 */
#include "ReportText.h"

#include <nlohmann/json.hpp>

namespace halvmark::bundle {

ReportText ReportText::data(std::string value) {
    ReportText text;
    text.format = std::move(value);
    text.isData = true;
    return text;
}

std::string ReportText::german() const {
    if (isData) return format;
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%@") != 0) {
            result += format[i];
            continue;
        }
        // Markers beyond the parts stay empty and surplus parts are dropped: "a %@ b" with no
        // parts gives "a  b".
        if (next < parts.size()) result += parts[next].german();
        ++next;
        ++i;
    }
    return result;
}

nlohmann::json ReportText::toJSON() const {
    if (isData) return format;
    nlohmann::json json{{"format", format}};
    if (!parts.empty()) {
        json["parts"] = nlohmann::json::array();
        for (const auto& part : parts)
            json["parts"].push_back(part.toJSON());
    }
    return json;
}

} // namespace halvmark::bundle
