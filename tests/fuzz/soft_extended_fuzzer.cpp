// libFuzzer entry point; the property lives in soft_extended_checks.cpp.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/soft_extended_checks.h"
#include "wage/wage_calculator.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    wage::SetExtendedPrecision();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::RunCheck(fuzz::CheckSoftExtended, data, size);
}
