// The registry of detail models, the listing of generated variants and the
// list of generated drawings.
#include <string>
#include <vector>

#include "busybar/busybar.h"
#include "detaildraw/detaildraw.h"
#include "detailforge.h"
#include "drawread/drawread.h"
#include "quondir/quondir.h"
#include "quondocu/quondocu.h"
#include "quonstr/quonstr.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "treefiles/treefiles.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

using namespace detailforge;

namespace {

// Takes over p: the text is copied before the buffer is freed, and a null pointer gives an empty
// string.
std::string texto_de(char* p) {
    std::string s = p ? p : "";
    quonstr_destruye(&p);
    return s;
}

// Keys are the lower-cased names of the files in the project directories under kDirFuentes. A name
// is kept when its extension reads as counts, so "abc001.2_3" goes in while "abc001.txt" is passed
// over without a report.
extern "C" AcadOrde_t* claves_modelos(void) {
    AcadOrde_t* claves = acadorde_crea(0);
    char* raiz = adpaths_dir_locales(kDirFuentes);
    ArrCADENA_t* proyectos = fichsdir_directorios(raiz);
    quonstr_destruye(&raiz);
    for (uint32_t i = 0, n = arr_NumElemsCADENA(proyectos); i < n; ++i) {
        char* carpeta = adpaths_directorio_proyecto_local(kDirFuentes, arr_GetCADENA(proyectos, i));
        ArrCADENA_t* nombres = fichsdir_nombres_ficheros(carpeta);
        quonstr_destruye(&carpeta);
        for (uint32_t j = 0, m = arr_NumElemsCADENA(nombres); j < m; ++j) {
            std::string nombre = minusculas(arr_GetCADENA(nombres, j));
            NombreFichero_t* f = nomsfich_crea(nombre.c_str());
            std::vector<uint32_t> c;
            if (lee_cuentas(nomsfich_extension_fichero(f), &c, false)) acadorde_inserta(claves, nombre.c_str());
            nomsfich_destruye(&f);
        }
        arr_DestruyeCADENA(&nombres);
    }
    arr_DestruyeCADENA(&proyectos);
    return claves;
}

// The first three characters of a key name its project, so "abc001.2_3" is looked for in "abc".
// lee_modelo builds its path by the same rule, and the two must stay in step.
extern "C" FicSafe_t* fuente_modelo(const char* clave) {
    return ficssafe_crea(kDirFuentes, primeras(clave, 3).c_str(), clave);
}

extern "C" void* lee_modelo(const char* clave) {
    char* path = adpaths_ruta_completa_nombre_fichero_local(kDirFuentes, primeras(clave, 3).c_str(), clave);
    // The error text is freed unread, so the returned pointer is all the caller learns about the
    // read.
    char* error = nullptr;
    ModeloDetalle_t* m = detaildraw_lee_fichero(path, &error);
    quonstr_destruye(&error);
    quonstr_destruye(&path);
    return m;
}

// The code and counts of a key, and its variants.
struct Clave {
    std::string clave, codigo;
    std::vector<uint32_t> cuentas;
    std::vector<std::vector<uint32_t>> variantes;
    // False when the counts are malformed or give too many variants. variantes is then empty, so
    // loops over it do nothing.
    bool ok = false;
    // The name before the extension is the code and the extension holds the counts: "abc001.2_3"
    // gives "abc001", {2, 3} and 6 variants. Enumeration runs only if the counts were read, and
    // both steps report their own errors.
    explicit Clave(const char* c) : clave(c) {
        NombreFichero_t* f = nomsfich_crea(c);
        codigo = nomsfich_nombre_fichero(f);
        ok = lee_cuentas(nomsfich_extension_fichero(f), &cuentas, true) && enumera(cuentas, &variantes);
        nomsfich_destruye(&f);
    }
    // For "abc001", counts {2, 3} and choices {1, 3} the file is "abc001_2_1_3_3_plotvar.dgz", in
    // project "abc".
    std::string path_dgz(const std::vector<uint32_t>& v) const {
        std::string base = nombre_variante(codigo, cuentas, v);
        return texto_de(adpaths_ruta_completa_nombre_fichero_local(kDirDgz, primeras(base, 3).c_str(), (base + ".dgz").c_str()));
    }
};

// Changes the letters a to z only; other bytes pass through as they are.
std::string mayusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    return s;
}

}  // namespace

QN_EXPORT RegistroRecursos_t* detailforge_crea_ficheros_variantes(void) {
    // The registry works through these callbacks: claves_modelos supplies the keys, fuente_modelo
    // the source of a key and lee_modelo its model. detaildraw_destruye is the matching release
    // function for what lee_modelo returns.
    RecSafe_t* creador = recssafe_nousar_crea_un_fichero_no_editable(fuente_modelo, lee_modelo);
    return resindex_nousar_crea_ficheros_no_editables(subred_nombre_unidad(0), claves_modelos, &creador,
                                                      detaildraw_destruye);
}

// Walks the variants of each key and adds either the drawing or an error text for each one, so a
// missing or unreadable file does not stop the listing.
QN_EXPORT void detailforge_append_listado_variantes_generadas(RegistroRecursos_t* registro, Documento_t* documento,
                                                              Progreso_t** progreso, logico_t* interrumpido) {
    informa(progreso != nullptr, "(progreso) != NULL", 2802);
    informa(interrumpido != nullptr, "(interrumpido) != NULL", 2803);
    docuobj_nueva_seccion_con_margenes(documento, 10, 10, 10, 10);
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(registro, "");
    // The break below leaves only the loop over variants; parar ends the loop over keys as well,
    // and control still reaches the release of claves.
    bool primera = true, parar = false;
    for (uint32_t i = 0, n = acadorde_numelems(claves); i < n && !parar; ++i) {
        Clave k(acadorde_get(claves, i));
        auto* modelo = static_cast<const ModeloDetalle_t*>(resindex_nousar_get(registro, k.clave.c_str()));
        uint32_t nv = static_cast<uint32_t>(k.variantes.size());
        for (uint32_t v = 0; v < nv; ++v) {
            // Cancelling is tested before a variant is started, so the document never ends with a
            // half-written entry.
            if (progreso && prgs_usuario_cierra_progreso(*progreso)) {
                if (interrumpido) *interrumpido = CIERTO;
                parar = true;
                break;
            }
            if (progreso)
                prgs_printf_temporal(*progreso, "Procesando variante n\272 %d (de %d) del fichero '%s'",
                                     static_cast<int>(v + 1), static_cast<int>(nv), k.clave.c_str());
            std::string path = k.path_dgz(k.variantes[v]);
            std::string error;
            // From here to the checks below, dgz is null exactly when error has text. The two
            // branches that follow rely on this.
            DxfDatos_t* dgz = nullptr;
            if (!cdir_existe_fichero(path.c_str())) {
                error = "No existe el fichero '" + path + "'";
            } else {
                char* e = nullptr;
                dgz = dxfdatos_lee_formato_autocad_basico(path.c_str(), &e);
                if (!dgz)
                    error = e ? "Error al leer el fichero '" + path + "': " + e : "Error al leer el fichero '" + path + "'";
                // The reader's message has already been copied into error, so it can be freed here
                // whether or not the read succeeded.
                quonstr_destruye(&e);
            }
            bool en_error = dgz == nullptr;
            // The first entry needs no separator. After it a drawing starts a new page, while an
            // error goes on a new line below the previous entry: drawing, error, drawing takes a
            // line break and then a page break.
            if (!primera) {
                if (en_error)
                    docuobj_anadeSaltoLinea(documento);
                else
                    docuobj_anadeSaltoPagina(documento);
            }
            primera = false;
            ObjetoTexto_t* texto = docuobj_anadeObjetoTexto(documento, mayusculas(k.codigo).c_str());
            // The choices run parallel to k.cuentas, so np is the length of both arrays passed
            // below.
            const std::vector<uint32_t>& e = k.variantes[v];
            uint32_t np = static_cast<uint32_t>(k.cuentas.size());
            if (en_error) {
                informa(dgz == nullptr, "dgz_generado == NULL", 2745);
                informa(!error.empty(), "(error) != NULL", 2746);
                detaildraw_append_listado_variante_generada_erronea(modelo, np, k.cuentas.data(), e.data(),
                                                                    error.c_str(), texto);
            } else {
                informa(dgz != nullptr, "(dgz_generado) != NULL", 2759);
                informa(error.empty(), "error == NULL", 2760);
                detaildraw_append_listado_variante_generada(modelo, np, k.cuentas.data(), e.data(), dgz, 0.18, 0.18,
                                                            texto);
            }
            // A drawing is held for one variant only and is released after the document has taken
            // its entry.
            dxfdatos_destruye(&dgz);
        }
    }
    acadorde_destruye(&claves);
}

QN_EXPORT ArrCADENA_t* detalforge_path_detalles_generados(RegistroRecursos_t* registro, ArrCADENA_t** claves_variantes,
                                                          ArrCADENA_t** llamadas) {
    // The optional arrays get one element per variant and match each other by position. paths also
    // gets two shared entries after the variants of a key: 6 variants give 8 paths but 6 keys and
    // 6 calls.
    ArrCADENA_t* paths = arr_CreaCADENA(0);
    if (claves_variantes) *claves_variantes = arr_CreaCADENA(0);
    if (llamadas) *llamadas = arr_CreaCADENA(0);
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(registro, "");
    for (uint32_t i = 0, n = acadorde_numelems(claves); i < n; ++i) {
        Clave k(acadorde_get(claves, i));
        auto* modelo = static_cast<const ModeloDetalle_t*>(resindex_nousar_get(registro, k.clave.c_str()));
        uint32_t np = static_cast<uint32_t>(k.cuentas.size());
        for (const auto& v : k.variantes) {
            arr_AppendCADENA(paths, k.path_dgz(v).c_str());
            if (claves_variantes) {
                std::string base = nombre_variante(k.codigo, k.cuentas, v);
                // The suffix has 8 characters, so "abc001_2_1_3_3_plotvar" becomes
                // "abc001_2_1_3_3".
                base.resize(base.size() - 8);  // "_plotvar"
                // Only the first six characters go to upper case, which gives "ABC001_2_1_3_3";
                // letters after them in a longer code stay lower case. The drawing registry builds
                // its keys in the same form.
                std::string clave = mayusculas(primeras(base, 6)) + base.substr(std::min<size_t>(6, base.size()));
                arr_AppendCADENA(*claves_variantes, clave.c_str());
            }
            if (llamadas)
                arr_AppendCADENAOriginal(*llamadas, detaildraw_llamada_detalle_constructivo(
                                                        modelo, k.codigo.c_str(), np, k.cuentas.data(), v.data()));
        }
        // A key whose counts could not be used has no variants, and without this test it would
        // still add its two shared names.
        if (k.ok) {
            arr_AppendCADENA(paths, nombre_compartido(k.codigo, k.cuentas, "_sl").c_str());
            arr_AppendCADENA(paths, nombre_compartido(k.codigo, k.cuentas, "_sln").c_str());
        }
    }
    acadorde_destruye(&claves);
    return paths;
}
