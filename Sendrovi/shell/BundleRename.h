#pragma once

// Older releases were installed as "Sendrovi.app" or "Trevolin.app". A copy started under such
// a name moves itself to "Halvmark.app" in the same folder and starts again from there.

#include <QString>
#include <QStringList>

#include <optional>

namespace sendrovi::shell::bundleRename {

inline constexpr const char* kTargetName = "Halvmark.app";

bool isLegacyName(const QString& fileName); // exact, case-sensitive

// Moves a legacy bundle to "Halvmark.app" beside it and gives the new path; none when the name
// is not a legacy one, the bundle runs from removable media, the target name is taken (also by
// a dangling link; nothing is replaced) or the move fails (logged).
std::optional<QString> renameLegacyBundle(const QString& bundlePath);

// The bundle of the running program (two levels above its executable), renamed if needed and
// started anew with the same arguments. True when the new process started and this one has to
// end with status 0 before showing anything.
bool migrateAndRelaunchIfNeeded();

} // namespace sendrovi::shell::bundleRename
