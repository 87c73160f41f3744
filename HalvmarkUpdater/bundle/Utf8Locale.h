#pragma once

// libarchive converts entry names between UTF-8 and the locale of the calling thread. In the C
// locale (the installer tool, or a user without a UTF-8 locale) a name such as "Übersicht.txt"
// cannot be converted and a correctly signed update would be refused. While an instance lives,
// the calling thread uses C.UTF-8 for character conversion, whatever the process's locale.

#include <locale.h>

namespace halvmark::bundle {

class ScopedUtf8Locale {
public:
    ScopedUtf8Locale() noexcept;
    ~ScopedUtf8Locale();
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

private:
    locale_t utf8_ = static_cast<locale_t>(0);
    locale_t previous_ = static_cast<locale_t>(0);
};

} // namespace halvmark::bundle
