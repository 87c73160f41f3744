#pragma once

// Failures of the bundle layer. The kind tells the caller which of its own error cases to
// raise; the text is a finished German detail sentence.

#include <stdexcept>
#include <string>

namespace halvmark::bundle {

class BundleError : public std::runtime_error {
public:
    enum class Kind {
        io,                 // a file operation failed; the text carries the system's reason
        invalidDiskImage,   // the update archive is refused
        invalidApplication, // the bundle's metadata or signature is refused
        installationFailed, // replacing the installed bundle failed
    };

    BundleError(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// An io error for `what` ("Datei lesen") on `path` with errno's text.
[[noreturn]] void throwSystemError(const std::string& what, const std::string& path, int error);

} // namespace halvmark::bundle
