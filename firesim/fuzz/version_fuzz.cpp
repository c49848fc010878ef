// Fuzz target of the version reader of installed files: the input is the image.
#include <cstdint>
#include <cstddef>

#include "dllvers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t ms = 0, ls = 0;
    dllvers_version_de_bytes(data, size, &ms, &ls);
    return 0;
}
