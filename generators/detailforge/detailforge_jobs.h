// The jobs of a detail source and of a detail drawing.
#pragma once

struct ArrPunteroConTipo_t;
struct NombreFichero_t;

namespace detailforge {
// New array of jobs; null after a report when the source's name or counts are
// broken.
ArrPunteroConTipo_t* trabajos_fuente(const char* proyecto, const NombreFichero_t* fuente);
ArrPunteroConTipo_t* trabajos_dibujo(const NombreFichero_t* dibujo);
}  // namespace detailforge
