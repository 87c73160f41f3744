#pragma once

// Replaces an installed bundle so that a crash at any moment leaves either the old or the
// new, checked bundle at the target path: copy into a hidden staging folder beside the target,
// sync, check, swap atomically, check again, and swap back when anything fails.

#include <functional>
#include <string>

namespace halvmark::bundle {

// Throws (any std::exception) when the bundle at the given path must not be installed; the
// exception's text becomes the detail of the failure.
using BundleCheck = std::function<void(const std::string& bundlePath)>;

// Installs a verified copy of `source` at `target` and returns the backup path (the old bundle
// after the swap; nothing is there when the target was empty). On failure nothing unverified
// stays at the target, the old bundle is back in place byte for byte, the staging copy is gone,
// and BundleError (installationFailed) carries the reason.
std::string replaceBundle(const std::string& source, const std::string& target,
                          const BundleCheck& check);

// A new random UUID in upper-case text form.
std::string randomUUID();

} // namespace halvmark::bundle
