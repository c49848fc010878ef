// Version of a file from its version resource: the version calls of Windows,
// and where they find none, the same block read from the file mapped into memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/qntypes.h"

// The fixed file version of an image in memory; FALSO when it has none.
logico_t dllvers_version_de_bytes(const uint8_t* datos, size_t longitud, uint32_t* version_mayor,
                                  uint32_t* version_menor);
// The same for a file.
logico_t dllvers_version_fichero(const char* ruta_destino, uint32_t* version_mayor, uint32_t* version_menor);
