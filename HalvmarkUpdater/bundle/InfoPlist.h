#pragma once

// The bundle's Contents/Info.plist: an XML property list whose root dictionary holds string
// pairs only. One strict reader for the app, the installer tool and the release tool.

#include <optional>
#include <string>
#include <string_view>

namespace halvmark::bundle {

struct ApplicationMetadata {
    std::string identifier; // CFBundleIdentifier
    std::string version;    // CFBundleShortVersionString
    std::string build;      // CFBundleVersion
    std::string executable; // CFBundleExecutable, empty when absent
    bool operator==(const ApplicationMetadata&) const = default;
};

// Reads the property list text; nothing when it is not exactly the supported form or one
// of identifier, version and build is missing.
std::optional<ApplicationMetadata> parseInfoPlist(std::string_view text);

// The property list text for the given values (the form parseInfoPlist reads).
std::string makeInfoPlist(const ApplicationMetadata& metadata);

// Reads "Contents/Info.plist" of the bundle. Throws BundleError: io when the file cannot be
// read, invalidApplication "In der Info.plist fehlen erforderliche Angaben." otherwise.
ApplicationMetadata applicationMetadata(const std::string& bundlePath);

// The program a bundle starts: Contents/bin/ and its CFBundleExecutable when that is a plain
// name, otherwise "Sendrovi".
std::string bundleProgram(const std::string& bundlePath);

// The application with the identifier inside an unpacked update: "Halvmark.app" at the top
// first, then breadth-first in name order, skipping hidden entries and not entering bundles.
std::optional<std::string> findApplication(const std::string& folder, const std::string& bundleIdentifier);

} // namespace halvmark::bundle
