#pragma once

// halvmark-release: makes release keys, signs a copy of a built bundle into an update archive
// with its appcast.json, and verifies signed bundles.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace halvmark::release {

struct BundleOptions {
    std::string appPath;       // the built Halvmark.app
    std::string privateKeyPem; // the release key
    std::string team;          // the key's team as written in the keyring
    std::string outFolder;     // receives the archive and appcast.json
    std::string urlBase;       // the address the archive will be published under, ending in "/"
    std::optional<std::string> releaseNotes;
};

struct ReleaseOutput {
    std::string archivePath;
    std::string appcastPath;
    long long size = 0;
    std::string sha256;
};

// Signs a copy of the bundle, writes it as .tar.xz (entries "Halvmark.app/…") and appcast.json
// beside it. Throws BundleError.
ReleaseOutput makeRelease(const BundleOptions& options);

// Writes the bundle folder as an xz-compressed tar whose entries start with `rootName`.
void writeArchive(const std::string& bundlePath, const std::string& archivePath,
                  const std::string& rootName = "Halvmark.app");

// The command line: keygen, bundle, verify. Returns the exit status.
int releaseMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace halvmark::release
