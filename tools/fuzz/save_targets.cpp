// The fuzzer's entry points for the save files: one program per target, picked by SAVE_FUZZ_TARGET at build time.
#include "tests/data/fuzz/save_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return sevenfold::fuzz::SAVE_FUZZ_TARGET(data, size);
}
