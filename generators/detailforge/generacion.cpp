// The generation framework's questions: which files are sources, generated,
// used, compiled or headers; the jobs of each source; and the source of each
// generated file.
#include <cstring>

#include "detailforge.h"
#include "detailforge_jobs.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

using namespace detailforge;

namespace {

// Passes f on unchecked, so callers test it for null first.
bool ext_es(const NombreFichero_t* f, const char* ext) {
    return nomsfich_misma_extension(nomsfich_extension_fichero(f), ext) != FALSO;
}

// A drawing counts only in the sources directory and under a project of exactly three characters;
// the length is tested, not the letters.
bool es_dibujo_detalle(uint32_t dir, const char* proyecto, const NombreFichero_t* f) {
    return dir == kDirFuentes && proyecto && std::strlen(proyecto) == 3 && f && ext_es(f, "dwg");
}

// Both parts are needed: a "dgz" whose base name lacks the "_plotvar" ending is not taken as
// generated.
bool es_dgz_plotvar(const NombreFichero_t* f) {
    return ext_es(f, "dgz") && bpdwggen_es_nombre_base_plotvar(nomsfich_nombre_fichero(f), "_plotvar");
}
bool es_estdwg(const NombreFichero_t* f) { return ext_es(f, "estdwgc") || ext_es(f, "estdwgh") || ext_es(f, "estdwgtlh"); }
bool es_plotcatalog(const NombreFichero_t* f) {
    return ext_es(f, "plotcatalogc") || ext_es(f, "plotcatalogh") || ext_es(f, "plotcatalogtlh");
}

logico_t b(bool x) { return x ? CIERTO : FALSO; }

// Copies the library's text into a string and frees it, so callers can hand the name to reports
// without owning anything.
std::string nombre_completo(const NombreFichero_t* f) {
    char* n = nomsfich_nombre_completo(f);
    std::string s = n ? n : "";
    quonstr_destruye(&n);
    return s;
}

}  // namespace

// A counts source is tried first and a drawing only when that fails. A null servidor is reported
// but does not change the answer, and *servidor is written only when the answer is CIERTO.
QN_EXPORT logico_t detailforge_es_fichero_para_generacion(uint32_t dir, const char* proyecto,
                                                           const NombreFichero_t* fichero, logico_t* servidor) {
    if (!fichero) return FALSO;
    bool fuente = es_fuente_detalle(dir, proyecto, fichero);
    informa(servidor != nullptr, "(es_generacion_servidor) != NULL", 820);
    bool dibujo = !fuente && es_dibujo_detalle(dir, proyecto, fichero);
    if (!fuente) informa(servidor != nullptr, "(es_generacion_servidor) != NULL", 862);
    if ((fuente || dibujo) && servidor) *servidor = CIERTO;
    return b(fuente || dibujo);
}

QN_EXPORT logico_t detailforge_es_fichero_generado(const NombreFichero_t* f) {
    if (!f) return FALSO;
    return b(es_dgz_plotvar(f) || ext_es(f, "dgzc") || ext_es(f, "dgzh") || es_estdwg(f) || es_plotcatalog(f));
}

QN_EXPORT logico_t detailforge_es_fichero_usado(const NombreFichero_t* f, logico_t* servidor) {
    // Set before the file is looked at, so *servidor becomes CIERTO even when the answer is FALSO,
    // unlike in detailforge_es_fichero_para_generacion.
    if (informa(servidor != nullptr, "(es_generacion_servidor) != NULL", 1090)) *servidor = CIERTO;
    if (!f) return FALSO;
    const char* base = nomsfich_nombre_fichero(f);
    if (ext_es(f, "dwg")) {
        // A "dwg" with the "_plotvar" ending is refused before its code is tested, so it can't
        // pass as a drawing in use.
        if (bpdwggen_es_nombre_base_plotvar(base, "_plotvar")) return FALSO;
        return bpdwggen_es_codigo_partida(base);
    }
    return b(ext_es(f, "jpg") && cad_es_subcadena_final(base, "_imgasoc"));
}

// The generated kinds without the "dgz" data files; headers are included along with the code
// files.
QN_EXPORT logico_t detailforge_es_fichero_fuente(const NombreFichero_t* f) {
    if (!f) return FALSO;
    return b(ext_es(f, "dgzc") || ext_es(f, "dgzh") || es_estdwg(f) || es_plotcatalog(f));
}

QN_EXPORT logico_t detailforge_es_fichero_de_cabecera_externa_generado(const NombreFichero_t* f) {
    return b(f && (ext_es(f, "dgzh") || ext_es(f, "estdwgh") || ext_es(f, "plotcatalogh")));
}

// Knows the same three extensions as detailforge_es_fichero_de_cabecera_externa_generado, so a new
// header kind must be added to both. The "tlh" kinds have no entry and end in a report and null.
QN_EXPORT NombreFichero_t* detailforge_dame_nombre_del_fuente_dado_fichero_de_cabecera(const NombreFichero_t* f) {
    const char* nueva = nullptr;
    if (f && ext_es(f, "dgzh")) nueva = "dgzc";
    else if (f && ext_es(f, "estdwgh")) nueva = "estdwgc";
    else if (f && ext_es(f, "plotcatalogh")) nueva = "plotcatalogc";
    if (!nueva) {
        informa(false, "", 1213);
        return nullptr;
    }
    // The change is made on a copy that passes to the caller; f keeps its extension.
    NombreFichero_t* r = nomsfich_copia(f);
    nomsfich_cambia_extension(r, nueva);
    return r;
}

QN_EXPORT ArrPunteroConTipo_t* detailforge_ficheros_generados(uint32_t dir, const char* proyecto,
                                                              const NombreFichero_t* fichero, uint32_t* transformado) {
    // A null transformado is reported, but the jobs are still built. The array may also be null
    // here, when the source's name or counts are broken.
    if (fichero && es_fuente_detalle(dir, proyecto, fichero)) {
        if (informa(transformado != nullptr, "(fichero_transformado) != NULL", 2304)) *transformado = 0;
        return trabajos_fuente(proyecto, fichero);
    }
    if (fichero && es_dibujo_detalle(dir, proyecto, fichero)) {
        if (informa(transformado != nullptr, "(fichero_transformado) != NULL", 2392)) *transformado = 0;
        return trabajos_dibujo(fichero);
    }
    // A counts extension that breaks the grammar says why it is none.
    if (fichero && dir == kDirFuentes && proyecto && std::strlen(proyecto) == 3) {
        std::vector<uint32_t> c;
        // Called for its reports alone; the counts are thrown away, and the general report below
        // follows in any case.
        lee_cuentas(nomsfich_extension_fichero(fichero), &c, true);
    }
    informa(false, "", 2442);
    return nullptr;
}

QN_EXPORT logico_t detailforge_es_fichero_para_lista_detalles(uint32_t dir, const char* proyecto,
                                                              const NombreFichero_t* fichero) {
    return b(es_fuente_detalle(dir, proyecto, fichero));
}

// Traces a generated file back to its source along three routes: variant data and code rebuild the
// counts from the name, "estdwg" files search the source folder, and catalogs point to a drawing.
// When the name can't be resolved, *fichero_para stays null although the directory and project are
// already filled in.
QN_EXPORT void detailforge_fichero_para_generacion(uint32_t dir, const char* proyecto, const NombreFichero_t* fichero,
                                                   uint32_t* dir_para, char** proyecto_para,
                                                   NombreFichero_t** fichero_para) {
    bool ok = informa(dir_para != nullptr, "(dir_fuente_para_generacion) != NULL", 2524);
    // informa stands before "&& ok" so that it runs even after an earlier failure and each missing
    // pointer gets its own report.
    ok = informa(proyecto_para != nullptr, "(proyecto_para_generacion) != NULL", 2525) && ok;
    ok = informa(fichero_para != nullptr, "(fichero_para_generacion) != NULL", 2526) && ok;
    if (!ok || !fichero) return;
    *fichero_para = nullptr;
    *proyecto_para = nullptr;
    std::string nombre = nombre_completo(fichero);
    std::string base = nomsfich_nombre_fichero(fichero);
    std::string proy = proyecto ? proyecto : "";
    // A "_plotvar" data file is accepted from any directory here and merely reported below if the
    // directory is unexpected; "dgzc" and "dgzh" must be in the code directory.
    if (es_dgz_plotvar(fichero) || ((ext_es(fichero, "dgzc") || ext_es(fichero, "dgzh")) && dir == kDirCodigo)) {
        informa(!es_estdwg(fichero), "i_es_fichero_generado_estdwg(fichero_generado) == FALSO", 2540, &nombre);
        informa(!es_plotcatalog(fichero), "i_es_fichero_generado_plotcatalog(fichero_generado) == FALSO", 2541, &nombre);
        informa(dir == kDirDgz || dir == kDirCodigo,
                "dir_fuente_generado == dir_fuente_dgz_generado || dir_fuente_generado == dir_fuente_codigo", 2546,
                &nombre);
        *dir_para = kDirFuentes;
        *proyecto_para = cad_copia_cadena(primeras(proy, 3).c_str());
        std::string codigo;
        std::vector<uint32_t> numeros, cuentas;
        bool partes;
        std::string resto = base;
        // A "_sl" in the name marks a shared part, whose numbers are the counts themselves; the
        // names in the other branch hold pairs instead.
        if (minusculas(base).find("_sl") != std::string::npos) {
            if (!informa(cad_es_subcadena_final_may_o_min(resto.c_str(), "_plotvar") != FALSO,
                         "cad_es_subcadena_final_may_o_min( codigo_generado, sufijo_nombre_base_dgz_generado) == CIERTO",
                         755, &resto))
                return;
            // 8, 3 and 4 are the lengths of "_plotvar", "_sl" and "_sln": "x_sln_plotvar" shrinks
            // to "x_sln" and then "x". Each cut relies on the ending having been tested just
            // before.
            resto.resize(resto.size() - 8);
            if (cad_es_subcadena_final_may_o_min(resto.c_str(), "_sl")) resto.resize(resto.size() - 3);
            else if (cad_es_subcadena_final_may_o_min(resto.c_str(), "_sln")) resto.resize(resto.size() - 4);
            partes = parte_nombre(resto, &codigo, &cuentas);
        } else {
            // The ending is optional in this branch, while a shared part without it is reported
            // and given up.
            if (cad_es_subcadena_final_may_o_min(resto.c_str(), "_plotvar")) resto.resize(resto.size() - 8);
            partes = parte_nombre(resto, &codigo, &numeros);
            // This text serves only the report about an odd number of values.
            std::string texto;
            for (uint32_t x : numeros) texto += (texto.empty() ? "" : " ") + std::to_string(x);
            // Numbers come as count and choice, and only the counts are kept: 3, 1, 2, 2 gives 3
            // and 2. A name that did not parse skips this check, and an odd quantity makes the
            // name fail.
            if (partes && informa(numeros.size() % 2 == 0, "num_valores % 2 == 0", 622, &texto))
                for (size_t i = 0; i < numeros.size(); i += 2) cuentas.push_back(numeros[i]);
            else
                partes = false;
        }
        if (!partes) return;
        if (!informa(!codigo.empty(), "codigo != NULL || max_variantes != NULL || variante_actual != NULL", 673))
            return;
        std::string ext;
        // Rejoins the counts in the form lee_cuentas reads: 3 and 2 become "3_2", and no counts
        // give an empty extension.
        for (uint32_t c : cuentas) ext += (ext.empty() ? "" : "_") + std::to_string(c);
        *fichero_para = nomsfich_crea_por_nombre_base_y_extension(codigo.c_str(), ext.c_str());
        return;
    }
    informa(dir == kDirCodigo, "dir_fuente_generado == dir_fuente_codigo_generado", 2580, &nombre);
    *dir_para = kDirFuentes;
    // From here the project comes from the first three characters of the file's own name, not from
    // the proyecto argument.
    std::string capitulo = primeras(base, 3);
    *proyecto_para = cad_copia_cadena(capitulo.c_str());
    if (es_estdwg(fichero)) {
        informa(!es_plotcatalog(fichero), "i_es_fichero_generado_plotcatalog(fichero_generado) == FALSO", 2592, &nombre);
        char* carpeta = adpaths_directorio_proyecto_local(kDirFuentes, capitulo.c_str());
        ArrCADENA_t* nombres = fichsdir_nombres_ficheros(carpeta);
        quonstr_destruye(&carpeta);
        // The name of an "estdwg" file carries no counts, so they are found by looking for a
        // source with the same base name. The first match ends the loop and goes to the caller;
        // files that don't match are destroyed. Counts are read without reports because the folder
        // may hold other files.
        for (uint32_t i = 0, n = arr_NumElemsCADENA(nombres); i < n && !*fichero_para; ++i) {
            NombreFichero_t* f = nomsfich_crea(arr_GetCADENA(nombres, i));
            std::vector<uint32_t> c;
            if (cad_cadenas_iguales_may_o_min(nomsfich_nombre_fichero(f), base.c_str()) &&
                lee_cuentas(nomsfich_extension_fichero(f), &c, false))
                *fichero_para = f;
            else
                nomsfich_destruye(&f);
        }
        arr_DestruyeCADENA(&nombres);
        // "no_existe" is an extension lee_cuentas accepts, so the caller still gets a well-formed
        // source name when the folder has no match.
        if (!*fichero_para) *fichero_para = nomsfich_crea_por_nombre_base_y_extension(base.c_str(), "no_existe");
        return;
    }
    // The source of a catalog is the drawing of the same base name; for another kind of file the
    // report is made and *fichero_para stays null.
    if (informa(es_plotcatalog(fichero), "i_es_fichero_generado_plotcatalog(fichero_generado) == CIERTO", 2605, &nombre))
        *fichero_para = nomsfich_crea_por_nombre_base_y_extension(base.c_str(), "dwg");
}
