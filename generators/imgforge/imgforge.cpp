// The picture generator plug-in: the kinds, folders and data-module projects
// of the pictures of local directory 1, the registry of the pictures as
// non-editable generated files, the drawn pictures' accessor sources through a
// per-extension request, and the answers to the picture registry's generator.
#include <string>

#include "batchgen/batchgen.h"
#include "cnamekit/cnamekit.h"
#include "common/stgenera.h"
#include "docparts/docparts.h"
#include "exitlist/exitlist.h"
#include "gencore.h"
#include "imgforge_interno.h"
#include "keymap/keymap.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "srcwriter/srcwriter.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

using namespace imgforge;

// The CAD generator's name tests, bound on first use.
extern "C" logico_t cadforge_es_nombre_base_2D(const char* nombre_base);
extern "C" logico_t cadforge_es_nombre_base_3D(const char* nombre_base);

namespace {

using gencore::base_de_path;
using gencore::toma;

// Collects picture names from every subfolder of local directory 1. Each extension is gathered
// over all the folders before it is appended, so the result is grouped as ico, jpg and bwg, not by
// folder. The caller owns the result.
AcadOrde_t* claves() {
    AcadOrde_t* r = acadorde_crea(0);
    char* dir = adpaths_dir_locales(1);
    ArrCADENA_t* carpetas = fichsdir_directorios(dir);
    for (const char* ext : {"ico", "jpg", "bwg"}) {
        AcadOrde_t* de_ext = acadorde_crea(0);
        // A null listing counts as zero folders, and the same holds for the base names below.
        for (uint32_t i = 0, n = carpetas ? arr_NumElemsCADENA(carpetas) : 0; i < n; ++i) {
            char* carpeta = cdir_concatena_directorios(dir, arr_GetCADENA(carpetas, i));
            ArrCADENA_t* bases = fichsdir_nombres_base_en_minusculas_ficheros_con_extension(carpeta, ext);
            for (uint32_t j = 0, m = bases ? arr_NumElemsCADENA(bases) : 0; j < m; ++j)
                acadorde_inserta(de_ext, arr_GetCADENA(bases, j));
            arr_DestruyeCADENA(&bases);
            quonstr_destruye(&carpeta);
        }
        acadorde_concatena(r, de_ext);
        acadorde_destruye(&de_ext);
    }
    arr_DestruyeCADENA(&carpetas);
    quonstr_destruye(&dir);
    return r;
}

// Lists the files a picture is built from, all in the folder that its name determines. An icon or
// JPEG picture has one; a drawn picture has two, its own file and the .dwg with the same base
// name.
ArrPunteroConTipo_t* fuentes(const char* clave) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    std::string n = clave ? clave : "";
    int32_t tipo = tipo_de(n);
    const char* ext = extension(tipo);
    // A null extension marks a name of no known kind. It is reported, and the caller receives an
    // empty array, not null.
    if (!ext) {
        error_interno("", kEtiqueta, 514);
        return r;
    }
    std::string carpeta = carpeta_proyecto(n);
    arr_AppendPunteroConTipo(r, ficssafe_crea(1, carpeta.c_str(), (n + "." + ext).c_str()));
    if (tipo == TIPO_DIBUJADA) arr_AppendPunteroConTipo(r, ficssafe_crea(1, carpeta.c_str(), (n + ".dwg").c_str()));
    return r;
}

void* elemento(const char* clave) { return imagen_de(clave ? clave : "", nullptr); }

void destruye_imagen(void** p) { imagen_destruye(reinterpret_cast<Imagen_t**>(p)); }

// The registry is given callbacks for the keys, the sources and the elements, plus the destroyer
// for what elemento builds.
RegistroRecursos_t* crea_ficheros() {
    RecSafe_t* creador = recssafe_nousar_crea_varios_ficheros_no_editables(fuentes, elemento);
    return resindex_nousar_crea_ficheros_no_editables(subred_nombre_unidad(0), claves, &creador, destruye_imagen);
}

// The cell that holds the registry until exit is pointer-sized.
void destruye_al_salir(void* celda) {
    // The cell holds the only pointer to the registry, so the registry goes first and the cell
    // after it.
    auto** c = static_cast<RegistroRecursos_t**>(celda);
    resindex_nousar_destruye(c);
    qn_libera(&c);
}

// The name functions return temporary strings that end with the expression, so the callbacks hand
// out allocated copies.
char* proyecto_de_path(const char* path) { return cad_copia_cadena(proyecto_modulo(base_de_path(path)).c_str()); }
char* carpeta_de_path(const char* path) { return cad_copia_cadena(carpeta_proyecto(base_de_path(path)).c_str()); }

// Item codes and the CAD generator's 2D and 3D names get an empty list; any other name depends on
// its .dwg. For example "abc123" matches the item code pattern and adds nothing. The null test
// comes first, so the name tests see a real text.
ArrPunteroConTipo_t* usados_de(const char* nombre) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    if (!nombre || bpdwggen_es_codigo_partida(nombre) || cadforge_es_nombre_base_2D(nombre) ||
        cadforge_es_nombre_base_3D(nombre))
        return r;
    arr_AppendPunteroConTipo(r, nomsfich_crea_por_nombre_base_y_extension(nombre, "dwg"));
    return r;
}

// These two adapters match the writer signature of the request and drop its second argument.
void escribe_bwc(const char* path_fuente, const char*, FicheroTexto_t* f) { escribe_fuente(path_fuente, f); }
void escribe_bwh(const char* path_fuente, const char*, FicheroTexto_t* f) { escribe_cabecera(path_fuente, f); }

}  // namespace

// The caller owns this registry and has to destroy it, unlike the one from
// imgforge_crea_ficheros_const.
QN_EXPORT RegistroRecursos_t* imgforge_crea_ficheros(void) { return crea_ficheros(); }

// The registry returned here is destroyed at exit, so callers must not free it. The exit callback
// takes a single pointer, hence the small allocated cell that carries the registry to it. Each
// call builds a new registry with its own cell.
QN_EXPORT RegistroRecursos_t* imgforge_crea_ficheros_const(void) {
    auto** celda = static_cast<RegistroRecursos_t**>(nousar_spy_calloc(sizeof(RegistroRecursos_t*), 1, nullptr, 0));
    *celda = crea_ficheros();
    // Registered after the cell is filled, so the callback finds a registry in it.
    nousar_atexit_anade(destruye_al_salir, celda);
    return *celda;
}

QN_EXPORT uint16_t imgforge_version_c(void) { return 7; }
QN_EXPORT uint16_t imgforge_version_h(void) { return 1; }
QN_EXPORT uint16_t imgforge_version_tlh(void) { return 2; }
QN_EXPORT const char* imgforge_nombre_include_auxiliar(void) { return "crgebmap.inl"; }

// A null name is treated as an empty one, as in the other answers that take a name.
QN_EXPORT const char* imgforge_extension_include_por_clave(const char* nombre) {
    return extension_include(tipo_de(nombre ? nombre : ""));
}

QN_EXPORT const char* imgforge_codigo_crea_recurso(void) { return "crgebmap_crea_generado()"; }

// Builds the C expression that creates one picture, around the name of its embedded data: with
// data name x an icon gives "crgebmap_crea_icono(x)". The result is an allocated text in every
// branch, and the caller frees it.
QN_EXPORT char* imgforge_codigo_crea_recurso_clave(const char* nombre) {
    std::string n = nombre ? nombre : "";
    int32_t tipo = tipo_de(n);
    std::string datos = nombre_datos(n);
    switch (tipo) {
    case TIPO_ICONO: return cad_copia_cadena(("crgebmap_crea_icono(" + datos + ")").c_str());
    case TIPO_JPEG: return cad_copia_cadena(("crgebmap_crea_jpeg(" + datos + ")").c_str());
    case TIPO_DIBUJADA: {
        // Only drawn pictures need this read: whether they have a background is recorded in the
        // .bwg file, not in the name. The expression therefore depends on that file's content at
        // generation time.
        Informacion info = lee_informacion(toma(adpaths_dir_locales(1)) + "/" + carpeta_proyecto(n) + "/" + n + ".bwg");
        // The generated call takes the opposite flag, so a picture with a background passes FALSO.
        logico_t sin_fondo = info.con_fondo ? FALSO : CIERTO;
        return cad_copia_cadena(
            ("crgebmap_crea_bmp(" + datos + ", " + utilagco_representacion_cadena_bool(sin_fondo) + ")").c_str());
    }
    // An unknown kind is reported and answered with a copied empty text, so the caller can free
    // the result as usual.
    default: error_interno("", kEtiqueta, 636); return cad_copia_cadena("");
    }
}

QN_EXPORT char* imgforge_codigo_crea_macro_recurso_clave(const char* nombre) {
    return cad_copia_cadena(macro_referencia(nombre ? nombre : "").c_str());
}

// Accepts a single file, the one with base name "_documentos" and extension "var"; a null file
// gives FALSO.
QN_EXPORT logico_t imgforge_es_fichero_usado_tlh(const NombreFichero_t* fichero) {
    return fichero && nomsfich_mismo_nombre_base(fichero, "_documentos") &&
                   nomsfich_misma_extension(nomsfich_extension_fichero(fichero), "var")
               ? CIERTO
               : FALSO;
}

// Works in two passes: it first collects the keys of the documents that refer to at least one
// picture, then writes one macro definition per collected key. valor1 and valor2 are just passed
// on to the search for pictures.
QN_EXPORT void imgforge_codigo_escribe_codigo_extra_tlh(Keymap_t* documentos, uintptr_t valor1, uintptr_t valor2,
                                                        FicheroTexto_t* fichero) {
    AcadOrde_t* conservadas = acadorde_crea(0);
    ArrCADENA_t* claves_doc = keymap_nousar_claves_existentes(documentos);
    for (uint32_t i = 0, n = claves_doc ? arr_NumElemsCADENA(claves_doc) : 0; i < n; ++i) {
        const char* clave = arr_GetCADENA(claves_doc, i);
        auto* doc = static_cast<const DocPartes_t*>(keymap_nousar_get(documentos, clave));
        ArrCADENA_t* imagenes = docparts_imagenes_referenciadas(doc, valor1, valor2);
        // Either a null or an empty result leaves the document out.
        if (imagenes && arr_NumElemsCADENA(imagenes) > 0) acadorde_inserta(conservadas, clave);
        arr_DestruyeCADENA(&imagenes);
    }
    arr_DestruyeCADENA(&claves_doc);
    // Written even when no document was kept.
    utilgen_escribe_separacion_funciones(fichero);
    for (uint32_t i = 0, n = acadorde_numelems(conservadas); i < n; ++i) {
        const char* clave = acadorde_get(conservadas, i);
        std::string m = macro_referencia(clave);
        // A key that yields no macro text is skipped, since a definition needs a name.
        if (!m.empty()) utilgen_escribe_define_macro_mayusculas(fichero, m.c_str(), clave);
    }
    acadorde_destruye(&conservadas);
}

// A file belongs in the list when it comes from source directory 1, has one of the three picture
// extensions and lies in the project that its own name calls for.
QN_EXPORT logico_t imgforge_es_fichero_para_lista_bitmaps(uint32_t dir_fuente, const char* proyecto,
                                                          const NombreFichero_t* fichero) {
    if (dir_fuente != 1 || !proyecto || !fichero) return FALSO;
    // The folder is worked out from the base name and compared with the given project without
    // regard to case, so a picture placed under another project is refused.
    std::string carpeta = carpeta_proyecto(nomsfich_nombre_fichero(fichero));
    if (!cad_cadenas_iguales_may_o_min(proyecto, carpeta.c_str())) return FALSO;
    const char* ext = nomsfich_extension_fichero(fichero);
    return nomsfich_misma_extension(ext, "ico") || nomsfich_misma_extension(ext, "jpg") ||
                   nomsfich_misma_extension(ext, "bwg")
               ? CIERTO
               : FALSO;
}

// Describes one request for the "bwg" files with two outputs: "bwc", written by escribe_bwc, and
// "bwh", written by escribe_bwh. Both take project and folder from the same two path callbacks, so
// the pair ends up together. usados_de is passed with the first output. The arguments are
// positional, so a new one has to keep the order of both groups.
QN_EXPORT int32_t imgforge_generacion_imagenes_dwg(void) {
    return geporext_crea_en_servidor(1, "bwg", 0, proyecto_de_path, 0, carpeta_de_path, 0, "bwc", 7, escribe_bwc,
                                     usados_de, 0, proyecto_de_path, 0, carpeta_de_path, 0, "bwh", 2, escribe_bwh,
                                     21, 0, 0, 0, 0, 0, 65535, 0, 0, 0,
                                     21, 0, 0, 0, 0, 0, 65535, 0, 0,
                                     21, 0, 0, 0, 0, 0, 65535, 0, 0, 0, 0);
}
