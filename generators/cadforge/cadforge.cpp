// The CAD drawing generator plug-in: sources, jobs and trace-back of the 2-D
// and 3-D drawings of local directory 1, their registries of non-editable
// generated files, and the registry generation request of each kind.
#include <string>
#include <vector>

#include "batchgen/batchgen.h"
#include "cadforge_interno.h"
#include "common/stgenera.h"
#include "exitlist/exitlist.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

using namespace cadforge;

namespace {

using gencore::toma;

bool con_extension(const NombreFichero_t* f, const char* ext) {
    return f && ext && nomsfich_misma_extension(nomsfich_extension_fichero(f), ext);
}

logico_t es_fichero_para_generacion(int32_t tipo, uint32_t dir, const NombreFichero_t* f, logico_t* servidor) {
    bool es = dir == 1 && con_extension(f, "dwg") && es_nombre_base(nomsfich_nombre_fichero(f), tipo);
    if (!servidor) error_interno("(es_generacion_servidor) != NULL", kEtiqueta, 739);
    if (es && servidor) *servidor = CIERTO;
    return es ? CIERTO : FALSO;
}

logico_t es_generado(int32_t tipo, const NombreFichero_t* f) {
    return con_extension(f, ext_generado_c(tipo)) || con_extension(f, ext_generado_h(tipo)) ? CIERTO : FALSO;
}

NombreFichero_t* fuente_de_cabecera(int32_t tipo, const NombreFichero_t* cabecera) {
    if (!cabecera) return nullptr;
    const char* ext_h = ext_generado_h(tipo);
    if (!ext_h || !nomsfich_misma_extension(nomsfich_extension_fichero(cabecera), ext_h))
        error_interno("nomsfich_misma_extension( nomsfich_extension_fichero(include), i_ext_dwg_generado_h(tipo)) == CIERTO",
                      kEtiqueta, 869);
    NombreFichero_t* r = nomsfich_copia(cabecera);
    const char* ext_c = ext_generado_c(tipo);
    nomsfich_cambia_extension(r, ext_c ? ext_c : "");
    return r;
}

void escribe_accesor_2d(const char* f, const char* g, FicheroTexto_t* t) { escribe_accesor(f, g, t, TIPO_2D); }
void escribe_accesor_3d(const char* f, const char* g, FicheroTexto_t* t) { escribe_accesor(f, g, t, TIPO_3D); }
void escribe_cabecera_2d(const char*, const char* g, FicheroTexto_t* t) { escribe_cabecera(g, t, TIPO_2D); }
void escribe_cabecera_3d(const char*, const char* g, FicheroTexto_t* t) { escribe_cabecera(g, t, TIPO_3D); }

ArrPunteroConTipo_t* ficheros_generados(int32_t tipo, uint32_t, const char* proyecto, const NombreFichero_t* f,
                                        uint32_t* transformado) {
    if (!transformado) error_interno("(fichero_transformado) != NULL", kEtiqueta, 908);
    else *transformado = 0;
    ArrPunteroConTipo_t* trabajos = arr_CreaPunteroConTipo(0);
    const char* s = sufijo(tipo);
    if (!f || !s) return trabajos;
    // The drawing's name keeps its case: sal_010_enc8060.3D.DWG gives sal_010_enc8060.d3c.
    std::string base = nomsfich_nombre_fichero(f);
    std::string nombre = base.substr(0, base.size() >= std::string(s).size() ? base.size() - std::string(s).size() : 0);
    std::string proyecto_c = proyecto_modulo(proyecto ? proyecto : "", tipo);
    EscribeFichero_t escritores[2][2] = {{escribe_accesor_2d, escribe_cabecera_2d},
                                         {escribe_accesor_3d, escribe_cabecera_3d}};
    const char* exts[2] = {ext_generado_c(tipo), ext_generado_h(tipo)};
    for (int i = 0; i < 2; ++i) {
        NombreFichero_t* g = nomsfich_crea_por_nombre_base_y_extension(nombre.c_str(), exts[i]);
        arr_AppendPunteroConTipo(trabajos, stgenera_crea_con_escritura_sin_usados(0, proyecto_c.c_str(), g, 1,
                                                                                 escritores[tipo][i], nullptr, f));
        nomsfich_destruye(&g);
    }
    return trabajos;
}

void traza_fuente(int32_t tipo, const NombreFichero_t* generado, uint32_t* dir_out, char** proyecto_out,
                             NombreFichero_t** fichero_out) {
    if (!dir_out) error_interno("(dir_fuente_para_generacion) != NULL", kEtiqueta, 1001);
    if (!proyecto_out) error_interno("(proyecto_para_generacion) != NULL", kEtiqueta, 1002);
    if (!fichero_out) error_interno("(fichero_para_generacion) != NULL", kEtiqueta, 1003);
    const char* s = sufijo(tipo);
    if (!generado || !s) return;
    std::string base = nomsfich_nombre_fichero(generado);
    if (dir_out) *dir_out = 1;
    if (proyecto_out) *proyecto_out = cad_copia_cadena(carpeta_proyecto(base).c_str());
    if (fichero_out) *fichero_out = nomsfich_crea_por_nombre_base_y_extension((base + s).c_str(), "dwg");
}

logico_t es_fichero_para_lista(int32_t tipo, const NombreFichero_t* f) {
    return con_extension(f, "dwg") && es_nombre_base(nomsfich_nombre_fichero(f), tipo) ? CIERTO : FALSO;
}

// The registry of the drawings of a kind.
AcadOrde_t* claves(int32_t tipo) {
    AcadOrde_t* r = acadorde_crea(0);
    const char* s = sufijo(tipo);
    char* dir = adpaths_dir_locales(1);
    ArrCADENA_t* carpetas = fichsdir_directorios(dir);
    for (uint32_t i = 0, n = carpetas ? arr_NumElemsCADENA(carpetas) : 0; i < n; ++i) {
        char* carpeta = cdir_concatena_directorios(dir, arr_GetCADENA(carpetas, i));
        ArrCADENA_t* bases = fichsdir_nombres_base_en_minusculas_ficheros_con_extension(carpeta, "dwg");
        for (uint32_t j = 0, m = bases ? arr_NumElemsCADENA(bases) : 0; j < m; ++j)
            if (s && cad_es_subcadena_final(arr_GetCADENA(bases, j), s)) acadorde_inserta(r, arr_GetCADENA(bases, j));
        arr_DestruyeCADENA(&bases);
        quonstr_destruye(&carpeta);
    }
    arr_DestruyeCADENA(&carpetas);
    quonstr_destruye(&dir);
    return r;
}
AcadOrde_t* claves_2d() { return claves(TIPO_2D); }
AcadOrde_t* claves_3d() { return claves(TIPO_3D); }

FicSafe_t* fuente_de_clave(const char* clave, int32_t tipo) {
    if (!es_nombre_base(clave, tipo)) error_interno("i_es_nombre_base_dwg_tipo(codigo, tipo) == CIERTO", kEtiqueta, 360);
    std::string k = clave ? clave : "";
    return ficssafe_crea(1, carpeta_proyecto(k).c_str(), (k + ".dwg").c_str());
}
FicSafe_t* fuente_2d(const char* clave) { return fuente_de_clave(clave, TIPO_2D); }
FicSafe_t* fuente_3d(const char* clave) { return fuente_de_clave(clave, TIPO_3D); }

void* elemento_de_clave(const char* clave, int32_t tipo) {
    if (!es_nombre_base(clave, tipo)) error_interno("i_es_nombre_base_dwg_tipo(codigo, tipo) == CIERTO", kEtiqueta, 404);
    std::string k = clave ? clave : "";
    // The tree's separator is "/" on every platform.
    std::string path = toma(adpaths_dir_locales(1)) + "/" + carpeta_proyecto(k) + "/" + k + ".dwg";
    return fichmem_lee(path.c_str());
}
void* elemento_2d(const char* clave) { return elemento_de_clave(clave, TIPO_2D); }
void* elemento_3d(const char* clave) { return elemento_de_clave(clave, TIPO_3D); }

void destruye_fichmem(void** p) { fichmem_destruye(reinterpret_cast<FicheroMemoria_t**>(p)); }

RegistroRecursos_t* crea_ficheros(int32_t tipo) {
    RecSafe_t* creador = tipo == TIPO_2D ? recssafe_nousar_crea_un_fichero_no_editable(fuente_2d, elemento_2d)
                                         : recssafe_nousar_crea_un_fichero_no_editable(fuente_3d, elemento_3d);
    return resindex_nousar_crea_ficheros_no_editables(subred_nombre_unidad(0), tipo == TIPO_2D ? claves_2d : claves_3d,
                                                      &creador, destruye_fichmem);
}

// The cell that holds a registry until exit is pointer-sized: a 4-byte cell
// would cut a 64-bit address.
void destruye_al_salir(void* celda) {
    auto** c = static_cast<RegistroRecursos_t**>(celda);
    resindex_nousar_destruye(c);
    qn_libera(&c);
}

RegistroRecursos_t* crea_ficheros_const(int32_t tipo) {
    auto** celda = static_cast<RegistroRecursos_t**>(nousar_spy_calloc(sizeof(RegistroRecursos_t*), 1, nullptr, 0));
    *celda = crea_ficheros(tipo);
    nousar_atexit_anade(destruye_al_salir, celda);
    return *celda;
}

std::vector<std::string> lee_y_escribe_nombres(int32_t tipo) { return nombres_lista(tipo); }
void registro_c_2d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_c(t, TIPO_2D, lee_y_escribe_nombres(TIPO_2D)); }
void registro_c_3d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_c(t, TIPO_3D, lee_y_escribe_nombres(TIPO_3D)); }
void registro_h_2d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_h(t, TIPO_2D); }
void registro_h_3d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_h(t, TIPO_3D); }
void registro_t_2d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_t(t, TIPO_2D, lee_y_escribe_nombres(TIPO_2D)); }
void registro_t_3d(const char*, const char*, FicheroTexto_t* t) { escribe_registro_t(t, TIPO_3D, lee_y_escribe_nombres(TIPO_3D)); }

int32_t crea_generacion_lista(int32_t tipo) {
    const char* lista = adnomlis_nombre_lista(static_cast<uint32_t>(indice_lista(tipo)));
    FicherosUsadosGen_t* usados = fichusge_crea_sin_ficheros_usados();
    bool d2 = tipo == TIPO_2D;
    return geunfich_crea_en_servidor(0, "recursos", lista, &usados,
                                     0, "cadlist.dlx", fichero_registro_c(tipo), 1, d2 ? registro_c_2d : registro_c_3d,
                                     0, "cadlist.dlx", fichero_registro_h(tipo), 1, d2 ? registro_h_2d : registro_h_3d,
                                     21, 0, 0, 65535, 0, 0, 0,
                                     0, "cadlist.dlx", fichero_registro_t(tipo), 1, d2 ? registro_t_2d : registro_t_3d,
                                     21, 0, 0, 65535, 0, 0, 0);
}

}  // namespace

#define QN_CADFORGE_TIPO(K, k, T)                                                                                      \
    QN_EXPORT logico_t cadforge_es_nombre_base_##K(const char* nombre_base) {                                          \
        return es_nombre_base(nombre_base, T) ? CIERTO : FALSO;                                                        \
    }                                                                                                                  \
    QN_EXPORT RegistroRecursos_t* cadforge_crea_ficheros_##K(void) { return crea_ficheros(T); }                        \
    QN_EXPORT RegistroRecursos_t* cadforge_crea_ficheros_##K##_const(void) { return crea_ficheros_const(T); }          \
    QN_EXPORT logico_t cadforge_es_fichero_para_generacion_dwg_##K(uint32_t dir_fuente, const char*,                   \
                                                                   const NombreFichero_t* fichero,                     \
                                                                   logico_t* es_generacion_servidor) {                 \
        return es_fichero_para_generacion(T, dir_fuente, fichero, es_generacion_servidor);                             \
    }                                                                                                                  \
    QN_EXPORT logico_t cadforge_es_fichero_generado_dwg_##K(const NombreFichero_t* fichero) {                          \
        return es_generado(T, fichero);                                                                                \
    }                                                                                                                  \
    QN_EXPORT logico_t cadforge_es_fichero_fuente_dwg_##K(const NombreFichero_t* fichero) {                            \
        return es_generado(T, fichero);                                                                                \
    }                                                                                                                  \
    QN_EXPORT logico_t cadforge_dwg_##K##_es_fichero_de_cabecera_externa_generado(const NombreFichero_t* fichero) {    \
        return con_extension(fichero, ext_generado_h(T)) ? CIERTO : FALSO;                                             \
    }                                                                                                                  \
    QN_EXPORT NombreFichero_t* cadforge_dwg_##K##_dame_nombre_del_fuente_dado_fichero_de_cabecera(                     \
        const NombreFichero_t* fichero) {                                                                              \
        return fuente_de_cabecera(T, fichero);                                                                         \
    }                                                                                                                  \
    QN_EXPORT ArrPunteroConTipo_t* cadforge_ficheros_generados_##K(uint32_t dir_fuente, const char* proyecto,          \
                                                                   const NombreFichero_t* fichero,                     \
                                                                   uint32_t* fichero_transformado) {                   \
        return ficheros_generados(T, dir_fuente, proyecto, fichero, fichero_transformado);                             \
    }                                                                                                                  \
    QN_EXPORT void cadforge_fichero_para_generacion_##K(uint32_t, const char*, const NombreFichero_t* fichero,         \
                                                        uint32_t* dir_fuente_para_generacion,                          \
                                                        char** proyecto_para_generacion,                               \
                                                        NombreFichero_t** fichero_para_generacion) {                   \
        traza_fuente(T, fichero, dir_fuente_para_generacion, proyecto_para_generacion,                      \
                                fichero_para_generacion);                                                              \
    }                                                                                                                  \
    QN_EXPORT logico_t cadforge_es_fichero_para_lista_##k(const NombreFichero_t* fichero) {                            \
        return es_fichero_para_lista(T, fichero);                                                                      \
    }                                                                                                                  \
    QN_EXPORT int32_t cadforge_crea_generacion_lista_##K(void) { return crea_generacion_lista(T); }

QN_CADFORGE_TIPO(2D, cad2d, TIPO_2D)
QN_CADFORGE_TIPO(3D, cad3d, TIPO_3D)

QN_EXPORT logico_t cadforge_es_fichero_usado_dwg_2D_3D(const NombreFichero_t*, logico_t*) { return FALSO; }
