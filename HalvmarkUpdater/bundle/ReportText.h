#pragma once

// A sentence of the installer tool's report with its inserted parts kept apart, so that the
// application shows it in its interface language: the German format is the key of the
// application's translation table. In last-install.json it is {"format": …, "parts": […]},
// a part being such an object or a string of data (a version, a path, a system's detail)
// that is shown as it is.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// Marks a German text of the installer's report for the translation tables; the text stays
// what it is.
#define REPORT_TEXT(text) text

namespace halvmark::bundle {

struct ReportText {
    std::string format; // German, "%@" for each part; for data, the data itself
    std::vector<ReportText> parts;
    bool isData = false;

    ReportText() = default;
    ReportText(const char* format_, std::vector<ReportText> parts_ = {})
        : format(format_), parts(std::move(parts_)) {}
    static ReportText data(std::string value);

    // The German sentence with its parts filled in.
    std::string german() const;
    nlohmann::json toJSON() const;

    bool operator==(const ReportText&) const = default;
};

} // namespace halvmark::bundle
