// Any bytes in a dialog's field: a number that is read is finite and whole.
#include "core/number_entry.h"

#include <cassert>
#include <cmath>

using namespace gravelop;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const std::optional<double> number = readWholeNumber({data, size}))
        assert(std::isfinite(*number) && *number == std::trunc(*number));
    return 0;
}
