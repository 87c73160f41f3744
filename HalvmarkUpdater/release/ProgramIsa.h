#pragma once

// The x86-64 level a program was compiled for. GCC's -mneeded records it in the program's GNU
// property note ("x86 ISA needed"), the linker joins the levels of every object, and glibc's
// loader refuses to start the program on a processor below it. A release must not ask more
// than the baseline every supported machine has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvmark::release {

// 1 is the x86-64 baseline, 2 to 4 are x86-64-v2 to v4.
struct ProgramIsa {
    bool isProgram = false;          // an x86-64 ELF file
    std::optional<int> neededLevel;  // absent: the file records no level
};

// Reads the ELF header, its program headers and the property notes they point at.
ProgramIsa programIsa(std::string_view bytes);

// "x86-64" for level 1, "x86-64-v2" … for the others.
std::string isaLevelName(int level);

// The programs of the bundle (paths relative to it) that record no level or one above
// `baselineLevel`, each with a German reason. Throws BundleError when a file cannot be read.
std::vector<std::string> programsAboveBaseline(const std::string& bundlePath, int baselineLevel);

} // namespace halvmark::release
