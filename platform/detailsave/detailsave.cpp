// Compressed saving of drawings.
#include <cstdio>
#include <string>

#include "common/sin_excepciones.h"
#include "detailsave/detailsave.h"
#include "drawread/drawread.h"

// The gzip member is built whole in memory before the path is opened, so a drawing that cannot be
// compressed leaves an existing file as it was.
QN_EXPORT logico_t detailsave_graba_variante_dwg_quon_comprimido(const DxfDatos_t* datos, const char* path) try {
    if (!datos || !datos->dibujo || !path) return FALSO;
    std::string miembro, error;
    if (!drawfmt::comprime(drawfmt::codifica(*datos->dibujo), &miembro, &error)) return FALSO;
    FILE* f = std::fopen(path, "wb");
    if (!f) return FALSO;
    bool ok = std::fwrite(miembro.data(), 1, miembro.size(), f) == miembro.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    return ok ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT void detailsave_genera_archivo_de_test(const char* path, const char* nombre_funcion, const char* cabecera,
                                                 const char* llamada, logico_t* hecho) try {
    // Set before the checks, so that every early return reports FALSO.
    if (hecho) *hecho = FALSO;
    if (!path || !nombre_funcion || !llamada) return;
    std::string texto;
    if (cabecera) texto += std::string("#include \"") + cabecera + "\"\n\n";
    // The semicolon is added here, so `llamada` comes without one: name f and call g(1) give a
    // body of "g(1);".
    texto += std::string("void ") + nombre_funcion + "(void)\n{\n    " + llamada + ";\n}\n";
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    bool ok = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    ok = std::fclose(f) == 0 && ok;
    if (hecho) *hecho = ok ? CIERTO : FALSO;
} QN_SIN_MEMORIA(void)
