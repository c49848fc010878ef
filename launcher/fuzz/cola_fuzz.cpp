// The command-line tail reader over any UTF-16LE command line: the tail is a
// suffix of the line, never past its end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "arranque.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char16_t> linea(size / 2 + 1, u'\0');
    if (size >= 2) std::memcpy(linea.data(), data, size / 2 * 2);
    size_t largo = 0;
    while (linea[largo]) ++largo;
    const char16_t* cola = cola_linea_comandos(linea.data());
    if (cola < linea.data() || cola > linea.data() + largo) std::abort();
    return 0;
}
