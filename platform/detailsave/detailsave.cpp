// Compressed saving of drawings.
#include <cstdio>
#include <string>

#include "detailsave/detailsave.h"
#include "drawread/drawread.h"

QN_EXPORT logico_t detailsave_graba_variante_dwg_quon_comprimido(const DxfDatos_t* datos, const char* path) {
    if (!datos || !datos->dibujo || !path) return FALSO;
    std::string miembro, error;
    if (!drawfmt::comprime(drawfmt::codifica(*datos->dibujo), &miembro, &error)) return FALSO;
    FILE* f = std::fopen(path, "wb");
    if (!f) return FALSO;
    bool ok = std::fwrite(miembro.data(), 1, miembro.size(), f) == miembro.size();
    ok = std::fclose(f) == 0 && ok;
    return ok ? CIERTO : FALSO;
}
