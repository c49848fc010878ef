// The generation jobs and their writers and generators.
#include <string>
#include <vector>

#include "busybar/busybar.h"
#include "cnamekit/cnamekit.h"
#include "detaildraw/detaildraw.h"
#include "detailforge.h"
#include "detailforge_jobs.h"
#include "detailsave/detailsave.h"
#include "drawread/drawread.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "srcwriter/srcwriter.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace detailforge {
namespace {

// An owned text of the base libraries.
struct Texto {
    char* p = nullptr;
    explicit Texto(char* x) : p(x) {}
    ~Texto() { quonstr_destruye(&p); }
    // A copy would hold the same pointer, and both destructors would then release it.
    Texto(const Texto&) = delete;
    Texto& operator=(const Texto&) = delete;
    // The result is a copy, so it stays valid after the Texto has released its own text, and a
    // null pointer reads as an empty string.
    std::string s() const { return p ? p : ""; }
};

enum class Parte { variante, previa, posterior };

// Where the content before and after the variant goes.
struct Colocacion {
    // Each flag says which generated drawing carries a piece of content: the variant's own file,
    // the shared "_sl" file or the shared "_sln" file.
    bool previo_en_variante = false, posterior_en_variante = false, previo_en_sl = false, posterior_en_sln = false;
};

// With all three flags FALSO, the earlier content goes to "_sl" and the later content to "_sln".
// With just f3 set, the earlier content moves into the variant and the later stays in "_sln". With
// f1 or f2 set, both go into the variant, f3 has no effect and neither shared file gets content.
// Each generation job works this out again from the same source, so the separate files agree on
// who draws what without passing anything between them.
Colocacion coloca(logico_t f1, logico_t f2, logico_t f3) {
    Colocacion c;
    if (f1 || f2) {
        c.previo_en_variante = c.posterior_en_variante = true;
    } else {
        c.posterior_en_sln = true;
        if (f3)
            c.previo_en_variante = true;
        else
            c.previo_en_sl = true;
    }
    return c;
}

// The temporary Texto lives until the end of the full expression, so its text is copied before it
// is released.
std::string base_de_path(const char* path) { return Texto(cdir_nombre_base_fichero(path)).s(); }

// Reads the model from path_fuente and the drawing from the same path with the extension dwg,
// fills a new drawing with the content of one part and saves it to path_temporal. path_generado is
// used only for its name, which carries the variant; placing the finished file is left to the
// caller. The result is 0 on success and 1 on a failure that has been reported.
int32_t genera(const char* path_fuente, const char* path_generado, const char* path_temporal, Parte parte) {
    char* error = nullptr;
    ModeloDetalle_t* modelo = detaildraw_lee_fichero(path_fuente, &error);
    // The message is copied before its release because informa shows it afterwards. The same
    // variable then serves the second read.
    std::string e = error ? error : "";
    quonstr_destruye(&error);
    if (!informa(modelo != nullptr, "(detaildraw) != NULL", 1304, &e)) return 1;
    Texto dwg_path(cdir_nombre_fichero_con_ext(path_fuente, "dwg"));
    Progreso_t* progreso = prgs_abre_progreso_nulo();
    DibujoDxf_t* dwg = dxf_lee_formato_autocad_sin_eliminar_capas_vacias(dwg_path.p, progreso, &error);
    prgs_cierra_progreso(&progreso);
    e = error ? error : "";
    quonstr_destruye(&error);
    // detaildraw_destruye takes the address of a void pointer, so the model is released through
    // this copy on the early exit and on the normal one. modelo must not be used after either
    // release.
    void* m = modelo;
    if (!informa(dwg != nullptr, "(dwg_para_generacion) != NULL", 1305, &e)) {
        detaildraw_destruye(&m);
        return 1;
    }
    // The output starts with what this call copies from dwg, and the calls below add the content
    // of the chosen part. If it is null, the branches and the save are skipped, but the releases
    // at the end still run.
    DibujoDxf_t* salida = dxf_copia_tipos_lineas_y_bloques(dwg);
    int32_t resultado = 0;
    if (!informa(salida != nullptr, "(dwg_generado) != NULL", 1306)) resultado = 1;
    logico_t f1 = FALSO, f2 = FALSO, f3 = FALSO;
    detaildraw_dame_info_generacion(modelo, dwg, &f1, &f2, &f3);
    Colocacion c = coloca(f1, f2, f3);
    if (salida && parte == Parte::variante) {
        std::string nombre = base_de_path(path_generado);
        // The suffix "_plotvar" has 8 characters. Without it the name holds just the code and the
        // numbers that parte_nombre splits apart.
        if (cad_es_subcadena_final_may_o_min(nombre.c_str(), "_plotvar")) nombre.resize(nombre.size() - 8);
        std::string codigo, texto;
        std::vector<uint32_t> numeros, cuentas, elegidas;
        bool ok = parte_nombre(nombre, &codigo, &numeros);
        for (uint32_t x : numeros) texto += (texto.empty() ? "" : " ") + std::to_string(x);
        ok = ok && informa(numeros.size() % 2 == 0, "num_valores % 2 == 0", 622, &texto);
        // informa stands on the left of the last && so that it runs even when ok is already false.
        // A name with an odd count of numbers thus meets this check after failing the parity
        // check.
        ok = informa(ok && !codigo.empty(), "codigo != NULL || max_variantes != NULL || variante_actual != NULL", 673) && ok;
        if (ok) {
            // The numbers come in pairs, a count followed by the chosen value. The list 3 1 2 2
            // gives cuentas {3, 2} and elegidas {1, 2}, with k = 2. An empty list passes the
            // parity check and gives k = 0.
            for (size_t i = 0; i < numeros.size(); i += 2) {
                cuentas.push_back(numeros[i]);
                elegidas.push_back(numeros[i + 1]);
            }
            uint32_t k = static_cast<uint32_t>(cuentas.size());
            if (c.previo_en_variante) detaildraw_genera_lineas_y_sombras(dwg, salida);
            detaildraw_genera_solo_variante(modelo, k, cuentas.data(), elegidas.data(), dwg, salida);
            if (c.posterior_en_variante) {
                detaildraw_genera_lineas_sombras_recortes_arriba(dwg, salida);
                detaildraw_genera_notas(dwg, salida);
                detaildraw_genera_solo_variante_notas(modelo, k, cuentas.data(), elegidas.data(), dwg, salida);
            }
        } else {
            resultado = 1;
        }
    } else if (salida && parte == Parte::previa) {
        // When the earlier content went to the variants nothing is added here, yet the file is
        // still saved. The accessor job for this name then has a drawing to embed.
        if (c.previo_en_sl) detaildraw_genera_lineas_y_sombras(dwg, salida);
    } else if (salida && parte == Parte::posterior) {
        // The two calls are the same ones the variant branch makes when the later content belongs
        // to it, so a change to one place has to be matched in the other.
        if (c.posterior_en_sln) {
            detaildraw_genera_lineas_sombras_recortes_arriba(dwg, salida);
            detaildraw_genera_notas(dwg, salida);
        }
    }
    if (salida && resultado == 0) {
        // The call receives the address of salida and can change the variable, so code added below
        // should not read the drawing through it. The saving works on datos from here on.
        DxfDatos_t* datos = dxfdatos_crea_dxf(&salida);
        if (!informa(detailsave_graba_variante_dwg_quon_comprimido(datos, path_temporal) != FALSO,
                     "detailsave_graba_variante_dwg_quon_comprimido(dwg_generado, path_temporal) == CIERTO", 1341))
            resultado = 1;
        dxfdatos_destruye(&datos);
    }
    dxf_destruye(&salida);
    dxf_destruye(&dwg);
    detaildraw_destruye(&m);
    return resultado;
}

// The job callback has just the three path parameters and no room for a Parte, so each part gets
// its own function.
extern "C" int32_t genera_variante(const char* f, const char* g, const char* t) { return genera(f, g, t, Parte::variante); }
extern "C" int32_t genera_previa(const char* f, const char* g, const char* t) { return genera(f, g, t, Parte::previa); }
extern "C" int32_t genera_posterior(const char* f, const char* g, const char* t) { return genera(f, g, t, Parte::posterior); }

// Accessor source: the drawing of directory 20 embedded whole.
extern "C" void escribe_fuente_accesor(const char*, const char* path_generado, FicheroTexto_t* f) {
    // Rebuilds the path of the .dgz from the path of the file being generated; the source path is
    // not used. The project must end in "_plotvar.dli", the form trabajos_fuente gives it.
    char* proyecto = nullptr;
    NombreFichero_t* fichero = nullptr;
    adpaths_split_path(path_generado, nullptr, &proyecto, &fichero);
    std::string proy = proyecto ? proyecto : "";
    quonstr_destruye(&proyecto);
    if (!fichero || !informa(cad_es_subcadena_final(proy.c_str(), "_plotvar.dli") != FALSO,
                             "cad_es_subcadena_final(proyecto_dgzc, \"_plotvar.dli\") == CIERTO", 1962, &proy)) {
        nomsfich_destruye(&fichero);
        return;
    }
    std::string base = nomsfich_nombre_fichero(fichero);
    nomsfich_cambia_extension(fichero, "dgz");
    // The folder is taken from the first three characters of the project, so "abc010_plotvar.dli"
    // leads to "abc". tres_trabajos puts the .dgz under the project of the source, so the two meet
    // only when that project has this same name.
    Texto dgz(adpaths_ruta_completa_fichero_local(kDirDgz, primeras(proy, 3).c_str(), fichero));
    nomsfich_destruye(&fichero);
    utilgen_escribe_include_con_ext(f, base.c_str(), "dgzh");
    utilgen_escribe_include(f, "fichmem.tlh");
    utilgen_escribe_separacion_funciones(f);
    FicheroMemoria_t* fm = fichmem_lee(dgz.p);
    std::string d = dgz.s();
    // A writer returns nothing, so a report is its way to make the job fail. The includes are
    // already written at this point, but forgerun does not put in place the text of a job that
    // made a failing report.
    if (informa(fm != nullptr, "(fichmem) != NULL", 1975, &d)) {
        fmgenera_escribe_funcion(f, nombre_accesor(base).c_str(), FALSO, fm, 0, 1);
        utilgen_escribe_separacion_funciones(f);
    }
    fichmem_destruye(&fm);
}

extern "C" void escribe_cabecera_accesor(const char*, const char* path_generado, FicheroTexto_t* f) {
    utilgen_escribe_macro_dll_de_path_generado(f, path_generado);
    // The name comes from the generated path through nombre_accesor, as in escribe_fuente_accesor.
    // The .dgzc and .dgzh files share a base name, so the declaration and the definition agree.
    fmgenera_escribe_prototipo(f, FALSO, nullptr, nombre_accesor(base_de_path(path_generado)).c_str());
}

// The detail model of a source, read again from directory 19.
ModeloDetalle_t* modelo_de(const char* path_fuente) {
    // Only the file name of path_fuente is used; the folder is rebuilt from its first three
    // characters. The caller owns the model and must release it. A null result has already been
    // reported, so callers just return.
    std::string nombre = Texto(cdir_nombre_de_fichero_suprimiendo_path(path_fuente)).s();
    Texto path(adpaths_ruta_completa_nombre_fichero_local(kDirFuentes, primeras(nombre, 3).c_str(), nombre.c_str()));
    char* error = nullptr;
    ModeloDetalle_t* m = detaildraw_lee_fichero(path.p, &error);
    std::string e = error ? error : "";
    quonstr_destruye(&error);
    informa(m != nullptr, "(detaildraw) != NULL", 1304, &e);
    return m;
}

extern "C" void escribe_estructura_c(const char* path_fuente, const char*, FicheroTexto_t* f) {
    ModeloDetalle_t* m = modelo_de(path_fuente);
    if (!m) return;
    std::string codigo = base_de_path(path_fuente);
    ArrCADENA_t* includes = arr_CreaCADENA(0);
    utilgen_anyade_include(includes, (codigo + ".estdwgh").c_str());
    utilgen_anyade_include(includes, (codigo + ".plotcatalogtlh").c_str());
    detaildraw_anyade_includes(m, includes);
    utilgen_escribe_includes(f, includes);
    arr_DestruyeCADENA(&includes);
    utilgen_escribe_separacion_funciones(f);
    // The generated sources use each other's definitions. This one includes the .plotcatalogtlh
    // and calls with "CAPA" what escribe_contenido_tlh defines, while escribe_contenido_c includes
    // the .estdwgtlh and calls with "ESTRUCTURA" what escribe_estructura_tlh defines. Changing one
    // of these words means changing its partner.
    detaildraw_genera_llamada_defines_desde_datos(f, m, "CAPA");
    utilgen_escribe_separacion_funciones(f);
    detaildraw_genera_c(f, m, funcion_estructura(base_de_path(path_fuente)).c_str());
    utilgen_escribe_separacion_funciones(f);
    void* p = m;
    detaildraw_destruye(&p);
}

extern "C" void escribe_estructura_h(const char* path_fuente, const char*, FicheroTexto_t* f) {
    detaildraw_genera_h(f, funcion_estructura(base_de_path(path_fuente)).c_str());
}

extern "C" void escribe_estructura_tlh(const char* path_fuente, const char*, FicheroTexto_t* f) {
    ModeloDetalle_t* m = modelo_de(path_fuente);
    if (!m) return;
    detaildraw_genera_definicion_defines_desde_datos(f, m, "ESTRUCTURA");
    void* p = m;
    detaildraw_destruye(&p);
}

// The flag picks one of two readers: escribe_contenido_c passes true and escribe_contenido_tlh
// false. The caller owns the drawing; a null one has been reported here.
DibujoDxf_t* lee_dibujo(const char* path, bool elimina_vacias) {
    Progreso_t* progreso = prgs_abre_progreso_nulo();
    char* error = nullptr;
    DibujoDxf_t* d = elimina_vacias ? dxf_lee_formato_autocad(path, progreso, &error)
                                    : dxf_lee_formato_autocad_sin_eliminar_capas_vacias(path, progreso, &error);
    prgs_cierra_progreso(&progreso);
    std::string e = error ? error : "";
    quonstr_destruye(&error);
    informa(d != nullptr, "(dwg_para_generacion) != NULL", 1305, &e);
    return d;
}

extern "C" void escribe_contenido_c(const char* path_fuente, const char*, FicheroTexto_t* f) {
    DibujoDxf_t* d = lee_dibujo(path_fuente, true);
    if (!d) return;
    utilgen_escribe_include_con_ext(f, base_de_path(path_fuente).c_str(), "estdwgtlh");
    utilgen_escribe_separacion_funciones(f);
    detaildraw_genera_llamada_defines_desde_dwg(f, d, "ESTRUCTURA");
    utilgen_escribe_separacion_funciones(f);
    dxf_destruye(&d);
}

// The caller opens the file before this call and closes it afterwards, so the job still leaves a
// file in place, though an empty one.
extern "C" void escribe_nada(const char*, const char*, FicheroTexto_t*) {}

extern "C" void escribe_contenido_tlh(const char* path_fuente, const char*, FicheroTexto_t* f) {
    DibujoDxf_t* d = lee_dibujo(path_fuente, false);
    if (!d) return;
    detaildraw_genera_definicion_defines_desde_dwg(f, d, "CAPA");
    dxf_destruye(&d);
}

NombreFichero_t* nombre(const std::string& base, const char* ext) {
    return nomsfich_crea_por_nombre_base_y_extension(base.c_str(), ext);
}

void destruye_nombre(void** p) { nomsfich_destruye(reinterpret_cast<NombreFichero_t**>(p)); }

void anyade(ArrPunteroConTipo_t* arr, stgenera_t* st) { arr_AppendPunteroConTipo(arr, st); }

// The three jobs of one drawing (variant or shared part).
void tres_trabajos(ArrPunteroConTipo_t* arr, const std::string& base, const std::string& capitulo,
                   const std::string& proyecto_dli, GeneraFicheroTemporal_t generador, const NombreFichero_t* fuente,
                   const ArrPunteroConTipo_t* usados) {
    if (!informa(generador != nullptr, "(fncptr_genera_fichero_temporal) != NULL", 2132)) return;
    NombreFichero_t* dgz = nombre(base, "dgz");
    NombreFichero_t* dgzc = nombre(base, "dgzc");
    NombreFichero_t* dgzh = nombre(base, "dgzh");
    // The .dgz job is added before the .dgzc job because escribe_fuente_accesor reads the finished
    // .dgz from disk, and forgerun runs the jobs in the order of the array.
    anyade(arr, stgenera_crea_con_fichero_temporal(kDirDgz, capitulo.c_str(), dgz, 11, generador, nullptr, fuente, usados));
    anyade(arr, stgenera_crea_con_escritura(kDirCodigo, proyecto_dli.c_str(), dgzc, 8, escribe_fuente_accesor, nullptr,
                                            nullptr, usados));
    anyade(arr, stgenera_crea_con_escritura_sin_usados(kDirCodigo, proyecto_dli.c_str(), dgzh, 8,
                                                       escribe_cabecera_accesor, nullptr, nullptr));
    nomsfich_destruye(&dgz);
    nomsfich_destruye(&dgzc);
    nomsfich_destruye(&dgzh);
}

}  // namespace

// Returns null when the code is not a detail code, when the extension does not yield the counts or
// when the variants cannot be enumerated. Otherwise there are three jobs per variant, six for the
// two shared drawings and three for the structure: 4 variants give 12 + 6 + 3 = 21 jobs.
ArrPunteroConTipo_t* trabajos_fuente(const char* proyecto, const NombreFichero_t* fuente) {
    std::string codigo = nomsfich_nombre_fichero(fuente);
    if (!informa(es_codigo_detalle(codigo), "i_es_codigo_detalle(codigo) == CIERTO", 2443, &codigo)) return nullptr;
    std::vector<uint32_t> cuentas;
    std::vector<std::vector<uint32_t>> variantes;
    if (!lee_cuentas(nomsfich_extension_fichero(fuente), &cuentas, true) || !enumera(cuentas, &variantes)) return nullptr;
    std::string capitulo = proyecto;
    std::string proyecto_dli = minusculas(codigo) + "_plotvar.dli";
    ArrPunteroConTipo_t* usados = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(usados, nombre(codigo, "dwg"));
    arr_AppendPunteroConTipo(usados, nombre(codigo + "_imgasoc", "jpg"));
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    // nombre_variante puts the counts and the choice into the file name, and genera gets them back
    // with parte_nombre. The two have to keep the same format.
    for (const auto& v : variantes)
        tres_trabajos(arr, nombre_variante(codigo, cuentas, v), capitulo, proyecto_dli, genera_variante, fuente, usados);
    // Both shared drawings get their jobs whatever their content, since the flags that coloca
    // needs are known only once the model and the drawing have been read.
    tres_trabajos(arr, nombre_compartido(codigo, cuentas, "_sl"), capitulo, proyecto_dli, genera_previa, fuente, usados);
    tres_trabajos(arr, nombre_compartido(codigo, cuentas, "_sln"), capitulo, proyecto_dli, genera_posterior, fuente, usados);
    arr_DestruyePunteroConTipo(&usados, destruye_nombre);
    ArrPunteroConTipo_t* dwg = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(dwg, nombre(codigo, "dwg"));
    struct {
        const char* ext;
        // For estdwgc the version is a sum, so a new detaildraw_version_c() also changes the
        // version of this file: 4 would give 17. The sum has type int, and the cast is needed
        // because braces do not allow the narrowing.
        uint16_t version;
        EscribeFichero_t escribe;
    } const estructura[] = {{"estdwgc", static_cast<uint16_t>(detaildraw_version_c() + 13), escribe_estructura_c},
                            {"estdwgh", 12, escribe_estructura_h},
                            {"estdwgtlh", 13, escribe_estructura_tlh}};
    for (const auto& e : estructura) {
        // The source name belongs to the caller and is const, so the extension is changed on a
        // copy.
        NombreFichero_t* f = nomsfich_copia(fuente);
        nomsfich_cambia_extension(f, e.ext);
        anyade(arr, stgenera_crea_con_escritura(kDirCodigo, "bpdetailshapes", f, e.version, e.escribe, nullptr, nullptr, dwg));
        nomsfich_destruye(&f);
    }
    arr_DestruyePunteroConTipo(&dwg, destruye_nombre);
    return arr;
}

ArrPunteroConTipo_t* trabajos_dibujo(const NombreFichero_t* dibujo) {
    struct {
        const char* ext;
        uint16_t version;
        EscribeFichero_t escribe;
    } const contenido[] = {{"plotcatalogc", 13, escribe_contenido_c},
                           {"plotcatalogh", 10, escribe_nada},
                           {"plotcatalogtlh", 15, escribe_contenido_tlh}};
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    for (const auto& e : contenido) {
        NombreFichero_t* f = nomsfich_copia(dibujo);
        nomsfich_cambia_extension(f, e.ext);
        // Each job gets its own empty array of used files, passed by address and not released
        // here.
        ArrPunteroConTipo_t* ninguno = arr_CreaPunteroConTipo(0);
        anyade(arr, stgenera_crea(kDirCodigo, "bpplotcatalog", f, e.version, e.escribe, nullptr, &ninguno));
        nomsfich_destruye(&f);
    }
    return arr;
}

}  // namespace detailforge
