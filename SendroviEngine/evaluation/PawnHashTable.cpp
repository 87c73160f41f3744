/*
 * Allocates 2^n value-initialised slots once; mask_ (2^n - 1) keeps every index inside them.
 */
#include "evaluation/PawnHashTable.h"

#include <cassert>

namespace sendrovi {

PawnHashTable::PawnHashTable(int sizePowerOfTwo)
    : mask_((std::size_t{1} << sizePowerOfTwo) - 1), entries_(new Entry[mask_ + 1]()) {
    assert(sizePowerOfTwo >= 0 && sizePowerOfTwo <= 30);
}

} // namespace sendrovi
