/*
 * Reads an ELF file's bytes to find the x86-64 ISA level its GNU property notes ask for, and scans
 * a bundle for programs that ask more than a baseline or record nothing. programIsa checks the ELF
 * header, walks the program headers, hands each note or GNU property segment to neededBits, and
 * ORs the ISA-needed bits from all of them before turning them into a level. Every read is
 * bounds-checked, and malformed data is skipped or ends a walk early rather than throwing.
 */
#include "ProgramIsa.h"

#include "bundle/BundleError.h"
#include "bundle/FileTree.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace halvmark::release {

namespace {

constexpr std::uint16_t machineX8664 = 62;
constexpr std::uint32_t segmentNote = 4;
constexpr std::uint32_t segmentGnuProperty = 0x6474e553;
constexpr std::uint32_t noteGnuProperty = 5;                 // NT_GNU_PROPERTY_TYPE_0
constexpr std::uint32_t propertyIsaNeeded = 0xc0008002;      // GNU_PROPERTY_X86_ISA_1_NEEDED
constexpr std::size_t headerSize = 64, segmentHeaderSize = 56;

// Little-endian reads that tell when they would run past the end.
template <typename Value>
bool read(std::string_view bytes, std::uint64_t offset, Value& value) {
    // Written to avoid overflow: offset + sizeof(Value) could wrap for an offset near 2^64, so the
    // room left after offset is compared instead.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Value)) return false;
    std::memcpy(&value, bytes.data() + offset, sizeof(Value));
    return true;
}

std::uint64_t alignUp(std::uint64_t value, std::uint64_t alignment) {
    // Rounds up to a multiple: alignUp(5, 4) is 8, alignUp(8, 4) stays 8.
    return (value + alignment - 1) / alignment * alignment;
}

// The ISA-needed bits of the property notes in one segment (0 when it holds none).
std::uint32_t neededBits(std::string_view segment, std::uint64_t alignment) {
    std::uint32_t bits = 0;
    std::uint64_t at = 0;
    // Each note starts with three 32-bit fields, name size, description size and type; the name
    // follows, padded to 4 bytes, then the description.
    while (at + 12 <= segment.size()) {
        std::uint32_t nameSize = 0, descriptionSize = 0, type = 0;
        read(segment, at, nameSize);
        read(segment, at + 4, descriptionSize);
        read(segment, at + 8, type);
        const std::uint64_t description = at + 12 + alignUp(nameSize, 4);
        if (description > segment.size() || segment.size() - description < descriptionSize) break;
        // The name "GNU" with its terminating zero is exactly 4 bytes.
        const bool gnu = nameSize == 4 && segment.substr(at + 12, 4) == std::string_view("GNU", 4);
        if (gnu && type == noteGnuProperty) {
            const std::string_view properties = segment.substr(description, descriptionSize);
            std::uint64_t p = 0;
            while (p + 8 <= properties.size()) {
                std::uint32_t propertyType = 0, dataSize = 0;
                read(properties, p, propertyType);
                read(properties, p + 4, dataSize);
                std::uint32_t data = 0;
                if (propertyType == propertyIsaNeeded && dataSize == 4 &&
                    read(properties, p + 8, data))
                    bits |= data;
                // Each property is 8 bytes of type and size followed by its data, padded to 8
                // bytes.
                p += 8 + alignUp(dataSize, 8);
            }
        }
        at = description + alignUp(descriptionSize, alignment);
    }
    return bits;
}

} // namespace

ProgramIsa programIsa(std::string_view bytes) {
    ProgramIsa result;
    if (bytes.size() < headerSize || bytes.substr(0, 4) != std::string_view("\x7f" "ELF", 4))
        return result;
    std::uint16_t machine = 0, segmentSize = 0, segments = 0;
    std::uint64_t segmentTable = 0;
    // 64-bit, little-endian, x86-64: the only programs a bundle carries.
    if (bytes[4] != 2 || bytes[5] != 1 || !read(bytes, 18, machine) || machine != machineX8664)
        return result;
    result.isProgram = true;
    read(bytes, 32, segmentTable);
    read(bytes, 54, segmentSize);
    read(bytes, 56, segments);
    // The last field read sits at offset 48 and is 8 bytes long, so smaller entries cannot hold
    // it.
    if (segmentSize < segmentHeaderSize) return result;

    std::uint32_t bits = 0;
    for (std::uint16_t i = 0; i < segments; ++i) {
        const std::uint64_t header = segmentTable + std::uint64_t{i} * segmentSize;
        std::uint32_t type = 0;
        std::uint64_t offset = 0, size = 0, alignment = 0;
        // An unreadable header stops the walk with isProgram true and no level, which
        // programsAboveBaseline reports as recording no level.
        if (!read(bytes, header, type) || !read(bytes, header + 8, offset) ||
            !read(bytes, header + 32, size) || !read(bytes, header + 48, alignment))
            return result;
        if (type != segmentNote && type != segmentGnuProperty) continue;
        if (offset > bytes.size() || bytes.size() - offset < size) continue;
        // Any alignment other than 8 is treated as 4.
        bits |= neededBits(bytes.substr(offset, size), alignment == 8 ? 8 : 4);
    }
    // The level is the highest set bit among the low four: bits 0b0011 give 2, named x86-64-v2;
    // 0b0101 gives 3.
    if (bits != 0) result.neededLevel = std::bit_width(bits & 0xf);
    return result;
}

std::string isaLevelName(int level) {
    return level <= 1 ? "x86-64" : "x86-64-v" + std::to_string(level);
}

std::vector<std::string> programsAboveBaseline(const std::string& bundlePath, int baselineLevel) {
    namespace fs = std::filesystem;
    std::vector<std::string> refused;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(bundlePath, error), end; !error && entry != end;
         entry.increment(error)) {
        // is_regular_file follows symbolic links, so links to files are skipped only by the
        // separate is_symlink test.
        if (!entry->is_regular_file(error) || entry->is_symlink(error)) continue;
        const std::string path = entry->path().string();
        char magic[4] = {};
        std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
        // Only files starting with the ELF magic are read whole.
        if (std::string_view(magic, 4) != std::string_view("\x7f" "ELF", 4)) continue;
        const ProgramIsa isa = programIsa(bundle::readSmallFile(path, 1ull << 31));
        if (!isa.isProgram) continue;
        const std::string name = fs::relative(entry->path(), bundlePath).string();
        if (!isa.neededLevel)
            refused.push_back(name + " vermerkt keine Prozessorstufe (x86 ISA needed)");
        else if (*isa.neededLevel > baselineLevel)
            refused.push_back(name + " braucht " + isaLevelName(*isa.neededLevel) + ", mehr als " +
                              isaLevelName(baselineLevel));
    }
    if (error) bundle::throwSystemError("Ordner lesen", bundlePath, error.value());
    std::sort(refused.begin(), refused.end());
    return refused;
}

} // namespace halvmark::release
