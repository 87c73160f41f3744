/*
 * Reads and writes a narrow XML property list form: one root dictionary whose entries are all key
 * and string pairs. Reader is a cursor over the text, and parseInfoPlist drives it through an
 * optional prolog, the plist and dict tags, the pairs and the closing tags, then copies the
 * required keys into ApplicationMetadata. makeInfoPlist emits exactly that shape.
 * applicationMetadata loads a bundle's file and throws on any failure; bundleProgram and
 * findApplication build on it and swallow its BundleError.
 */
#include "InfoPlist.h"

#include "BundleError.h"
#include "FileTree.h"

#include <algorithm>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <vector>

namespace halvmark::bundle {

namespace {

// A forward-only cursor: pos_ never exceeds text_.size(), because each advance happens only after
// a match or a bounds check, so substr(pos_) cannot throw. A failed take leaves pos_ after the
// whitespace it skipped.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    bool startsWith(std::string_view prefix) const {
        return text_.substr(pos_).substr(0, prefix.size()) == prefix;
    }
    bool take(std::string_view token) {
        skipSpace();
        if (!startsWith(token)) return false;
        pos_ += token.size();
        return true;
    }
    // Skips a construct that starts with `open` up to and including `close`.
    bool skipConstruct(std::string_view open, std::string_view close) {
        skipSpace();
        // An absent opening makes the construct optional. With an empty `open` it always matches,
        // so the text is skipped to the next `close`; after "<plist", ` version="1.0">` is
        // consumed this way.
        if (!startsWith(open)) return true;
        // The search starts at the opening itself, and an unterminated construct fails the whole
        // parse.
        const size_t end = text_.find(close, pos_);
        if (end == std::string_view::npos) return false;
        pos_ = end + close.size();
        return true;
    }
    // Character data up to the next '<', with the five predefined entities decoded.
    std::optional<std::string> characters() {
        std::string out;
        // No whitespace is skipped here, so leading and trailing spaces in a value are kept.
        while (pos_ < text_.size() && text_[pos_] != '<') {
            const char c = text_[pos_];
            if (c != '&') {
                out.push_back(c);
                ++pos_;
                continue;
            }
            static constexpr std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (const auto& [name, value] : entities)
                if (startsWith(name)) {
                    out.push_back(value);
                    pos_ += name.size();
                    known = true;
                    break;
                }
            // Any other reference, numeric ones included, makes the text unreadable.
            if (!known) return std::nullopt;
        }
        return out;
    }
    // Only a bare tag matches, with no attributes. `<string></string>` gives an empty value;
    // `<string/>` fails.
    std::optional<std::string> element(std::string_view name) {
        std::string open(1, '<');
        open.append(name).push_back('>');
        std::string close("</");
        close.append(name).push_back('>');
        if (!take(open)) return std::nullopt;
        auto value = characters();
        if (!value || !take(close)) return std::nullopt;
        return value;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Escapes the three characters that would end or confuse character data, so characters() reads the
// value back unchanged.
std::string escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::optional<ApplicationMetadata> parseInfoPlist(std::string_view text) {
    Reader reader(text);
    // A prolog or DOCTYPE may be missing, but one that is never closed rejects the text.
    if (!reader.skipConstruct("<?xml", "?>") || !reader.skipConstruct("<!DOCTYPE", ">"))
        return std::nullopt;
    reader.skipSpace();
    if (!reader.take("<plist")) return std::nullopt;
    if (!reader.skipConstruct("", ">")) return std::nullopt; // the attributes
    if (!reader.take("<dict>")) return std::nullopt;
    std::map<std::string, std::string> values;
    // Each entry must be a key followed by a string. Any other value type, or a key seen twice
    // (emplace fails), rejects the whole list.
    while (!reader.take("</dict>")) {
        auto key = reader.element("key");
        if (!key) return std::nullopt;
        auto value = reader.element("string");
        if (!value || !values.emplace(*key, *value).second) return std::nullopt;
    }
    if (!reader.take("</plist>")) return std::nullopt;
    reader.skipSpace();
    // Anything but whitespace after "</plist>" rejects the text.
    if (!reader.atEnd()) return std::nullopt;
    ApplicationMetadata metadata;
    // The three required keys are checked in turn, and a missing one gives nothing. Unknown keys
    // are ignored.
    for (auto [key, field] : {std::pair{"CFBundleIdentifier", &metadata.identifier},
                              std::pair{"CFBundleShortVersionString", &metadata.version},
                              std::pair{"CFBundleVersion", &metadata.build}}) {
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        *field = found->second;
    }
    if (const auto found = values.find("CFBundleExecutable"); found != values.end())
        metadata.executable = found->second;
    return metadata;
}

// Values go through escaped(), and an empty executable is left out, so parseInfoPlist on the
// result yields equal metadata.
std::string makeInfoPlist(const ApplicationMetadata& metadata) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n<dict>\n";
    auto pair = [&](const char* key, const std::string& value) {
        text += "    <key>" + std::string(key) + "</key>\n    <string>" + escaped(value) +
                "</string>\n";
    };
    pair("CFBundleIdentifier", metadata.identifier);
    pair("CFBundleShortVersionString", metadata.version);
    pair("CFBundleVersion", metadata.build);
    if (!metadata.executable.empty()) pair("CFBundleExecutable", metadata.executable);
    text += "</dict>\n</plist>\n";
    return text;
}

ApplicationMetadata applicationMetadata(const std::string& bundlePath) {
    // Passes a 64 KiB bound to readSmallFile; read errors propagate from there.
    const std::string text = readSmallFile(bundlePath + "/Contents/Info.plist", 64 * 1024);
    auto metadata = parseInfoPlist(text);
    if (!metadata)
        throw BundleError(BundleError::Kind::invalidApplication,
                          "In der Info.plist fehlen erforderliche Angaben.");
    return *metadata;
}


// Falls back to the fixed name when the plist is unreadable or incomplete, or when
// CFBundleExecutable is not a plain name. Rejecting '/', "." and ".." keeps the path directly
// inside Contents/bin: "tool" gives <bundle>/Contents/bin/tool, while "../x" falls back.
std::string bundleProgram(const std::string& bundlePath) {
    std::string executable = "Sendrovi";
    try {
        const auto metadata = applicationMetadata(bundlePath);
        if (!metadata.executable.empty() && metadata.executable.find('/') == std::string::npos &&
            metadata.executable != "." && metadata.executable != "..")
            executable = metadata.executable;
    } catch (const BundleError&) {
    }
    return bundlePath + "/Contents/bin/" + executable;
}

std::optional<std::string> findApplication(const std::string& folder, const std::string& bundleIdentifier) {
    // Any bundle whose metadata cannot be read simply does not match.
    auto matches = [&](const std::string& path) {
        try {
            return applicationMetadata(path).identifier == bundleIdentifier;
        } catch (const BundleError&) {
            return false;
        }
    };
    if (matches(folder + "/Halvmark.app")) return folder + "/Halvmark.app";
    // A breadth-first queue that grows while it is walked. Indexing is used because push_back
    // would invalidate iterators.
    std::vector<std::string> folders{folder};
    for (size_t i = 0; i < folders.size(); ++i) {
        DIR* dir = ::opendir(folders[i].c_str());
        if (!dir) continue;
        std::vector<std::string> names;
        // Skipping every name that starts with '.' also drops "." and "..".
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
        ::closedir(dir);
        // Sorting fixes the visiting order, so with two matches the first by name wins at each
        // depth.
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            const std::string path = folders[i] + "/" + name;
            struct stat info {};
            // lstat reports a symlink as itself rather than its target, so links to folders are
            // neither checked nor entered.
            if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
            std::string extension = name.size() > 4 ? name.substr(name.size() - 4) : std::string();
            // The ASCII-lowercased last four characters must equal ".app", so "X.APP" counts.
            // Names of four characters or fewer never do.
            for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            // A bundle folder is checked but never descended into, even when it does not match.
            if (extension == ".app") {
                if (matches(path)) return path;
            } else {
                folders.push_back(path);
            }
        }
    }
    return std::nullopt;
}

} // namespace halvmark::bundle
