// A data module of two payloads, reached through one accessor.
#include <cstdint>

#include "common/qntypes.h"

extern "C" {
extern const uint8_t datafx_bytes[];
extern const uint32_t datafx_bytes_longitud;
extern const uint8_t datafx_texto[];
extern const uint32_t datafx_texto_longitud;
}

// Payload `n` (0 or 1) and its length; null for any other number.
QN_EXPORT const uint8_t* datafx_carga(uint32_t n, uint32_t* longitud) {
    switch (n) {
        case 0: *longitud = datafx_bytes_longitud; return datafx_bytes;
        case 1: *longitud = datafx_texto_longitud; return datafx_texto;
        default: *longitud = 0; return nullptr;
    }
}
