/*
 * Supplies the engine's version text as a string literal with static lifetime.
 */
#include "Version.h"

namespace sendrovi {

const char* engineVersion() { return "0.1.0"; }

} // namespace sendrovi
