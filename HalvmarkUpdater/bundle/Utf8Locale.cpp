/*
 * Switches the calling thread to C.UTF-8 character conversion until destruction, then restores its
 * previous locale; without C.UTF-8 nothing changes.
 */
#include "Utf8Locale.h"

namespace halvmark::bundle {

ScopedUtf8Locale::ScopedUtf8Locale() noexcept {
    utf8_ = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (utf8_) previous_ = ::uselocale(utf8_);
}

ScopedUtf8Locale::~ScopedUtf8Locale() {
    if (!utf8_) return;
    ::uselocale(previous_);
    ::freelocale(utf8_);
}

} // namespace halvmark::bundle
