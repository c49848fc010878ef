// A data module of four payloads, reached through one accessor.
#include <cstdint>

#include "common/qntypes.h"

extern "C" {
extern const uint8_t datafx_bytes[];
extern const uint32_t datafx_bytes_longitud;
extern const uint8_t datafx_texto[];
extern const uint32_t datafx_texto_longitud;
extern const uint8_t datafx_tramo[];
extern const uint32_t datafx_tramo_longitud;
extern const uint8_t datafx_generado[];
extern const uint32_t datafx_generado_longitud;
}

// Payload `n` (0 to 3) and its length; null for any other number.
QN_EXPORT const uint8_t* datafx_carga(uint32_t n, uint32_t* longitud) {
    switch (n) {
        case 0: *longitud = datafx_bytes_longitud; return datafx_bytes;
        case 1: *longitud = datafx_texto_longitud; return datafx_texto;
        case 2: *longitud = datafx_tramo_longitud; return datafx_tramo;
        case 3: *longitud = datafx_generado_longitud; return datafx_generado;
        default: *longitud = 0; return nullptr;
    }
}
