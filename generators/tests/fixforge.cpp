// A small generator plug-in for the framework's tests. Sources: files of local
// directory 5 with extension "src". Each gets a text job (the accessor of the
// whole source, in directory 0, project "<project>_fix.dli") and a binary job
// (the source's bytes reversed, in directory 6). A source named "malo" makes
// its writer report a broken rule; "falla" makes its generator return 3; "sin"
// makes the list of jobs carry a record without callback.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/qntypes.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

void escribe_accesor(const char* path_fuente, const char* path_generado, FicheroTexto_t* f) {
    FicheroMemoria_t* fm = fichmem_lee(path_fuente);
    char* base = cdir_nombre_base_fichero(path_generado);
    if (std::string(base) == "malo") error_interno("fixforge: malo", "fixforge (FIXFORGE)", 1);
    fmgenera_escribe_funcion(f, (std::string(base) + "_datos").c_str(), FALSO, fm, 0, 1);
    quonstr_destruye(&base);
    fichmem_destruye(&fm);
}

int32_t genera_invertido(const char* path_fuente, const char* path_generado, const char* path_temporal) {
    char* base = cdir_nombre_base_fichero(path_generado);
    bool falla = std::string(base) == "falla";
    quonstr_destruye(&base);
    if (falla) return 3;
    FicheroMemoria_t* fm = fichmem_lee(path_fuente);
    if (!fm) return 1;
    std::string b(reinterpret_cast<const char*>(fm->bitsArchivo), fm->longitud);
    std::reverse(b.begin(), b.end());
    fichmem_destruye(&fm);
    FILE* t = std::fopen(path_temporal, "wb");
    if (!t) return 1;
    std::fwrite(b.data(), 1, b.size(), t);
    std::fclose(t);
    return 0;
}

}  // namespace

QN_EXPORT logico_t fixforge_es_fichero_para_generacion(uint32_t dir, const char*, const NombreFichero_t* fichero,
                                                       logico_t* servidor) {
    bool es = dir == 5 && nomsfich_misma_extension(nomsfich_extension_fichero(fichero), "src");
    if (es && servidor) *servidor = CIERTO;
    return es ? CIERTO : FALSO;
}

QN_EXPORT ArrPunteroConTipo_t* fixforge_ficheros_generados(uint32_t, const char* proyecto, const NombreFichero_t* fichero,
                                                           uint32_t* transformado) {
    if (transformado) *transformado = 0;
    ArrPunteroConTipo_t* trabajos = arr_CreaPunteroConTipo(0);
    const char* nombre = nomsfich_nombre_fichero(fichero);
    std::string proyecto_c = std::string(proyecto) + "_fix.dli";
    NombreFichero_t* c = nomsfich_crea_por_nombre_base_y_extension(nombre, "fxc");
    NombreFichero_t* bin = nomsfich_crea_por_nombre_base_y_extension(nombre, "bin");
    arr_AppendPunteroConTipo(trabajos, stgenera_crea_con_escritura_sin_usados(0, proyecto_c.c_str(), c, 1,
                                                                             escribe_accesor, nullptr, fichero));
    arr_AppendPunteroConTipo(trabajos, stgenera_crea_con_fichero_temporal(6, proyecto, bin, 1, genera_invertido,
                                                                         nullptr, fichero, nullptr));
    if (std::string(nombre) == "sin") {
        // A record that breaks the framework's check (built by hand: the
        // constructors would report it at once).
        auto* st = static_cast<stgenera_t*>(arr_GetPunteroConTipo(trabajos, 1));
        st->funcGenera_fichero_temporal = nullptr;
    }
    nomsfich_destruye(&c);
    nomsfich_destruye(&bin);
    return trabajos;
}

QN_EXPORT logico_t fixforge_es_fichero_para_lista(uint32_t, const char*, const NombreFichero_t* fichero) {
    return nomsfich_misma_extension(nomsfich_extension_fichero(fichero), "src");
}

QN_EXPORT logico_t fixforge_es_fichero_para_lista_solo_nombre(const NombreFichero_t* fichero) {
    return nomsfich_misma_extension(nomsfich_extension_fichero(fichero), "src");
}
