/*
 * Defines the two noreturn throw helpers as cold calls that are never inlined.
 */
#include "wage/extended.h"

#include "wage/errors.h"

namespace wage {

[[gnu::cold, gnu::noinline]] void ThrowOverflow() { throw EOverflow(); }
[[gnu::cold, gnu::noinline]] void ThrowInvalidOp() { throw EInvalidOp(); }

}  // namespace wage
