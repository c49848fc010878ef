// A stand-in function called from C that runs out of memory reports it and gives
// its null or zero result: no exception crosses the C boundary, nothing is written
// through a failed allocation. Each case runs in a child process whose address
// space is limited just above what it already holds.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "clausecore/clausecore.h"
#include "clauselines/clauselines.h"
#include "cnamekit/cnamekit.h"
#include "detaildraw/detaildraw.h"
#include "detailsave/detailsave.h"
#include "drawread/drawread.h"
#include "keymap/keymap.h"
#include "listpicker/listpicker.h"
#include "pickcore/pickcore.h"
#include "qnassert/qnassert.h"
#include "planegeom/planegeom.h"
#include "quondir/quondir.h"
#include "quondocu/quondocu.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "runwait/runwait.h"
#include "scenegeom/prismas.h"
#include "scenegeom/scenegeom.h"
#include "sortkit/sortkit.h"
#include "srcwriter/srcwriter.h"
#include "treefiles/treefiles.h"
#include "utilbox/geometria.h"
#include "utilbox/quonfxml.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"
#include "widetext/widetext.h"
#include "widgetkit/widgetkit.h"

// The reader that generated C code calls through its own header.
extern "C" ArrPunteroConTipo_t* quonfxml_lee_arr_punterosST_imp(quonfxml_in_t* xml, const char* etiqueta,
                                                                quonfxml_FPtr_lee lee);

namespace {

// From here on the address space may grow by 16 MB only.
void limita_espacio() {
    unsigned long paginas = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f || std::fscanf(f, "%lu", &paginas) != 1) _exit(90);
    std::fclose(f);
    const rlim_t tope = paginas * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (16u << 20);
    const rlimit r{tope, tope};
    if (setrlimit(RLIMIT_AS, &r) != 0) _exit(91);
}

// The limit, and then every byte left below it taken: even a small block cannot be had.
void agota_espacio() {
    limita_espacio();
    for (size_t t = size_t{1} << 20; t > 0; t /= 2)
        while (std::malloc(t)) {
        }
}

// 64 MB of text, made before the limit.
std::string grande() { return std::string(64u << 20, 'x'); }

// A file of `megas` MB of zero bytes, without a line end.
std::string fichero_grande(const char* plantilla, unsigned megas) {
    std::string nombre = plantilla;
    const int fd = mkstemp(nombre.data());
    if (fd < 0) return "";
    const bool hecho = ftruncate(fd, off_t{megas} << 20) == 0;
    close(fd);
    return hecho ? nombre : "";
}

// An XML reader of `doc`, made from a file removed once it is open (null when
// either fails).
quonfxml_in_t* lector_xml(const std::string& doc) {
    char nombre[] = "/tmp/memoria_xml_XXXXXX";
    const int fd = mkstemp(nombre);
    if (fd < 0) return nullptr;
    const bool escrito = write(fd, doc.data(), doc.size()) == static_cast<ssize_t>(doc.size());
    close(fd);
    quonfxml_in_t* x = quonfxml_crea_lector(nombre);
    unlink(nombre);
    if (!escrito && x) quonfxml_destruye_lector(&x);
    return x;
}

// 2 M points on a circle, made before the limit (32 MB) in one block, so that
// no freed memory is left below the limit for later blocks.
ArrPunto2D_t* circulo() {
    const uint32_t n = 2u << 20;
    ArrPunto2D_t* a = arr_CreaPunto2D(n);
    for (uint32_t i = 0; i < n; ++i) arr_SetPunto2D(a, i, std::cos(i * 2e-6 * M_PI), std::sin(i * 2e-6 * M_PI));
    return a;
}

// A save stream of a count and that many 1-byte records (4 M of them).
std::vector<uint8_t> registros(bool marca) {
    const uint32_t n = 4u << 20;
    std::vector<uint8_t> bytes((marca ? 5 : 4) + size_t{n}, 0);
    if (marca) bytes[0] = 1;
    for (int i = 0; i < 4; ++i) bytes[(marca ? 1 : 0) + i] = static_cast<uint8_t>(n >> (8 * i));
    return bytes;
}

// Records that take no memory of their own: how many were read and destroyed.
int64_t g_leidos = 0, g_destruidos = 0;
int g_registro = 0;
void* lee_registro(LectorQuonsave_t* l) {
    quonsave_lee_uchar(l);
    ++g_leidos;
    return &g_registro;
}
void destruye_registro(void** p) {
    ++g_destruidos;
    *p = nullptr;
}

void* lee_registro_xml(quonfxml_in_t*) {
    ++g_leidos;
    return &g_registro;
}

FicheroMemoria_t g_blob{};
const FicheroMemoria_t* blob() { return &g_blob; }
void* dato_de_entrada() { return nousar_spy_malloc(8, nullptr, 0); }

FicheroMemoria_t g_imagen{};
void rellena_imagen(RecursoImagen_t* r) { *r = {IMAGEN_TIPO_BMP, &g_imagen}; }
const FicheroMemoria_t* pieza_imagen() { return &g_imagen; }

struct Caso {
    const char* standin;
    bool informa;        // whether the failure is reported on standard error
    bool (*llamada)();   // true when the call gave its null or zero result
};

const Caso kCasos[] = {
    {"qnassert", false, [] {
         // No room to keep the report: it is written, not kept, and nothing is thrown.
         qnassert_probe_eco(FALSO);
         const uint32_t antes = qnassert_probe_num_informes();
         agota_espacio();
         return error_interno("(un texto largo que no cabe) != NULL", "qnassert (QNASSERT)", 1) == FALSO &&
                qnassert_probe_num_informes() == antes;
     }},
    {"quonmem", false, [] {
         limita_espacio();
         return nousar_spy_malloc(size_t{1} << 40, nullptr, 0) == nullptr;
     }},
    {"vectkit", true, [] {
         limita_espacio();
         return arr_CreaCADENA(UINT32_MAX) == nullptr;
     }},
    {"quonstr", true, [] {
         const std::string g = grande();
         limita_espacio();
         return nousar_formatea("%s", g.c_str()) == nullptr;
     }},
    {"sortkit", true, [] {
         AcadOrde_t* c = acadorde_crea(0);
         const std::string g = grande();
         limita_espacio();
         return acadorde_inserta(c, g.c_str()) == FALSO && acadorde_numelems(c) == 0;
     }},
    {"widetext", true, [] {
         const std::string g = grande();
         limita_espacio();
         return widetext_convierte_ANSI_a_UNICODE(g.c_str()) == nullptr;
     }},
    {"widgetkit", true, [] {
         const std::string g = grande();
         g_imagen = {reinterpret_cast<const uint8_t*>(g.data()), static_cast<uint32_t>(g.size())};
         limita_espacio();
         return nousar_carga_recurso(rellena_imagen) == nullptr;
     }},
    {"utilbox", true, [] {
         // A save stream holding one run of 16 M numbers: present in full, so the
         // reader allocates for it.
         const uint32_t n = 16u << 20;
         std::vector<uint8_t> bytes(4 + size_t{n} * 4, 0);
         for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(n >> (8 * i));
         const FicheroMemoria_t f{bytes.data(), static_cast<uint32_t>(bytes.size())};
         LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
         limita_espacio();
         return quonsave_lee_arr_ulong(l) == nullptr;
     }},
    {"utilbox (save writer)", true, [] {
         // Room for the writer and none for its first block: no writer is left.
         EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
         quonsave_cierra_fichmem_para_escritura(&e);  // the library is loaded before the limit
         void* hueco = std::malloc(48);  // the size class of the writer
         const int64_t bloques = quonmem_probe_bloques_vivos();
         agota_espacio();
         std::free(hueco);
         return quonsave_fichmem_para_escritura() == nullptr && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"utilbox (optional save arrays)", true, [] {
         // A present optional run of 16 M numbers: the array for it cannot be made.
         const uint32_t n = 16u << 20;
         std::vector<uint8_t> bytes(5 + size_t{n} * 4, 0);
         bytes[0] = 1;
         for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<uint8_t>(n >> (8 * i));
         const FicheroMemoria_t f{bytes.data(), static_cast<uint32_t>(bytes.size())};
         LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
         limita_espacio();
         return quonsave_lee_arr_ulong_opcional(l) == nullptr && quonsave_lectura_fallida(l) != FALSO;
     }},
    {"utilbox (XML reader)", true, [] {
         // One 8 MB text: it fits in memory, its code-page copy does not.
         quonfxml_in_t* x = lector_xml("<d><c>" + std::string(8u << 20, 'x') + "</c></d>");
         if (!x) return false;
         quonfxml_lee_inicio_bloque(x, "d");
         limita_espacio();
         return quonfxml_lee_cadena_opcional(x, "c") == nullptr && quonfxml_error_xml_lectura(x, nullptr) != FALSO;
     }},
    {"drawread", true, [] {
         // A 24 MB drawing file: its bytes do not fit in memory.
         const std::string nombre = fichero_grande("/tmp/memoria_dwg_XXXXXX", 24);
         if (nombre.empty()) return false;
         limita_espacio();
         char* error = nullptr;
         DibujoDxf_t* d = dxf_lee_formato_autocad(nombre.c_str(), nullptr, &error);
         unlink(nombre.c_str());
         return d == nullptr && error == nullptr;
     }},
    {"quonio", true, [] {
         // Two pieces of 64 MB each: their join does not fit.
         const std::string g = grande();
         g_imagen = {reinterpret_cast<const uint8_t*>(g.data()), static_cast<uint32_t>(g.size())};
         limita_espacio();
         FicheroMemoria_t* celda = &g_imagen;
         fichmem_genera_contenido2(&celda, pieza_imagen, pieza_imagen);
         return celda == nullptr;
     }},
    {"quonio (reading a file)", true, [] {
         // A 24 MB file: its bytes do not fit in memory.
         const std::string nombre = fichero_grande("/tmp/memoria_fichmem_XXXXXX", 24);
         if (nombre.empty()) return false;
         limita_espacio();
         FicheroMemoria_t* f = fichmem_lee(nombre.c_str());
         unlink(nombre.c_str());
         return f == nullptr;
     }},
    {"cnamekit", true, [] {
         const std::string g = grande();
         limita_espacio();
         return utilagco_dame_identificador_c_valido(g.c_str()) == nullptr;
     }},
    {"quontxt", true, [] {
         const std::string nombre = fichero_grande("/tmp/memoria_txt_XXXXXX", 24);
         if (nombre.empty()) return false;
         limita_espacio();
         ArrCADENA_t* a = lc_LeeFicheroTxt(nombre.c_str(), 1);
         unlink(nombre.c_str());
         return a == nullptr;
     }},
    {"quondir", true, [] {
         const std::string g = grande();
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return nomsfich_crea(g.c_str()) == nullptr && quondir_probe_nombres_vivos() == 0 &&
                quonmem_probe_bloques_vivos() == bloques;
     }},
    {"treefiles", true, [] {
         // The project's copy fails after the record was made: the record goes too.
         treefiles_probe_unicos_vivos();  // the library is loaded before the limit
         const std::string g = grande();
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return adfunico_crea(1, "p", g.c_str(), 0) == nullptr && treefiles_probe_unicos_vivos() == 0 &&
                quonmem_probe_bloques_vivos() == bloques;
     }},
    {"srcwriter", true, [] {
         // No line of the macro is written when one of them cannot be made.
         FicheroTexto_t* f = ctxt_abre_escritura("/dev/null");
         utilgen_escribe_includes(f, nullptr);  // the library is loaded before the limit
         const std::string g = grande();
         limita_espacio();
         utilgen_escribe_macro_dll(f, g.c_str());
         return f && ctxt_probe_bytes(f) == 0;
     }},
    {"detaildraw", true, [] {
         // The step's copy of a 64 MB entity fails: the output keeps what it held,
         // the layer added for the entity taken away again.
         DibujoDxf_t dwg, out;
         dwg.capas.push_back({"c", 1, ""});
         EntidadDxf_t e;
         e.tipo = "text";
         e.etiqueta = "before";
         e.capa = "c";
         e.texto = grande();
         dwg.entidades.push_back(std::move(e));
         out.entidades.emplace_back();
         limita_espacio();
         detaildraw_genera_lineas_y_sombras(&dwg, &out);
         return out.capas.empty() && out.entidades.size() == 1;
     }},
    {"detailsave", true, [] {
         char nombre[] = "/tmp/memoria_prueba_XXXXXX";
         const int fd = mkstemp(nombre);
         if (fd < 0) return false;
         close(fd);
         unlink(nombre);
         const std::string g = grande();
         limita_espacio();
         logico_t hecho = CIERTO;
         detailsave_genera_archivo_de_test(nombre, g.c_str(), nullptr, "f()", &hecho);
         const bool sin_fichero = access(nombre, F_OK) != 0;
         unlink(nombre);
         return hecho == FALSO && sin_fichero;
     }},
    {"pickcore", true, [] {
         // The second text of the descriptor fails: the first goes with it.
         pickcore_destruye(nullptr);  // the library is loaded before the limit
         const std::string g = grande();
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return selfncal_crea_generado("n", g.c_str(), 0, "", "", nullptr) == nullptr &&
                quonmem_probe_bloques_vivos() == bloques;
     }},
    {"pickcore (tree sets)", true, [] {
         // A 4 MB blob: the tree set's block sized from it does not fit; the label
         // read before it and the reader are freed.
         std::vector<uint8_t> bytes(4u << 20, 0);
         g_blob = {bytes.data(), static_cast<uint32_t>(bytes.size())};
         pickcore_destruye(nullptr);
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return arboles_crea_generado(blob) == nullptr && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"clausecore", true, [] {
         Bpclausu_t* c = bpclausu_crea_generado(nullptr, nullptr, nullptr);
         bpclausu_destruye_generado(reinterpret_cast<void**>(&c));
         agota_espacio();
         return bpclausu_crea_generado(nullptr, nullptr, nullptr) == nullptr && clausecore_probe_vivas() == 0;
     }},
    {"clauselines", true, [] {
         Bplinea_t* l = bplinea_crea_generado(0, nullptr, nullptr);
         bplinea_destruye_generado(reinterpret_cast<void**>(&l));
         agota_espacio();
         return bplinea_crea_generado(0, nullptr, nullptr) == nullptr && clauselines_probe_lineas_vivas() == 0;
     }},
    {"listpicker", true, [] {
         // The entry cannot hold its name: the entry's data, made for it, is freed.
         ListpickerSelector_t* s = listpicker_nousar_crea_selector_con_dato("t", 1, "d", 0);
         const std::string g = grande();
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         listpicker_nousar_append(s, "c", g.c_str(), 0, 0, 0, 0, 0, dato_de_entrada, "d");
         return listpicker_probe_num_entradas(s) == 0 && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"planegeom", true, [] {
         ArrPunto2D_t* puntos = circulo();
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return Cnt2D_CrearAPartirArrayPuntos2D(puntos) == nullptr && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"scenegeom", true, [] {
         ArrPunto2D_t* puntos = circulo();
         Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(puntos);
         arr_DestruyePunto2D(&puntos);
         ArrPunteroConTipo_t* todos = arr_CreaPunteroConTipo(0);
         arr_AppendPunteroConTipo(todos, c);
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return ebacont_union_array_contornos(todos) == nullptr && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"scenegeom (prisms)", true, [] {
         ArrPunto2D_t* puntos = circulo();
         Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(puntos);
         arr_DestruyePunto2D(&puntos);
         limita_espacio();
         return ebaprisma3d_crea_prisma_extruido(c, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1) == nullptr;
     }},
    {"runwait", true, [] {
         const std::string g = grande();
         limita_espacio();
         return runwait_crea(g.c_str(), nullptr, FALSO) == nullptr;
     }},
    {"utilbox (geometry)", true, [] {
         // The 3-D points do not all fit: no short array, nothing left.
         ArrPunto2D_t* puntos = circulo();
         ejes2d_t* ejes = ejes2d_crea(0, 0, 0, 1, 0, 0, 0, 1, 0);
         const int64_t bloques = quonmem_probe_bloques_vivos();
         limita_espacio();
         return ejes2d_polilinea2D_a_3D(ejes, puntos) == nullptr && quonmem_probe_bloques_vivos() == bloques;
     }},
    {"utilbox (record arrays)", true, [] {
         // The array of 4 M records cannot grow: the record that has no place and
         // those read before it are destroyed.
         const std::vector<uint8_t> bytes = registros(false);
         const FicheroMemoria_t f{bytes.data(), static_cast<uint32_t>(bytes.size())};
         LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
         limita_espacio();
         return quonsave_lee_arr_punteros(l, lee_registro, destruye_registro) == nullptr &&
                quonsave_lectura_fallida(l) != FALSO && g_leidos > 0 && g_destruidos == g_leidos;
     }},
    {"utilbox (record arrays without destructor)", true, [] {
         // Every record read keeps its place: the array holds them all.
         const std::vector<uint8_t> bytes = registros(true);
         const FicheroMemoria_t f{bytes.data(), static_cast<uint32_t>(bytes.size())};
         LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
         limita_espacio();
         ArrPunteroConTipo_t* a = quonsave_lee_arr_punteros_opcional_st(l, lee_registro);
         return a && quonsave_lectura_fallida(l) != FALSO && g_leidos > 0 &&
                arr_NumElemsPunteroConTipo(a) == g_leidos && arr_NumElemsPunteroConTipo(a) < (4u << 20);
     }},
    {"utilbox (XML record arrays without destructor)", true, [] {
         // 200,000 records, with room for an array of far fewer left: every record
         // read keeps its place and the reader fails.
         std::string doc = "<d>";
         for (int i = 0; i < 200000; ++i) doc += "<r/>";
         doc += "</d>";
         quonfxml_in_t* x = lector_xml(doc);
         if (!x) return false;
         quonfxml_lee_inicio_bloque(x, "d");
         limita_espacio();
         if (!std::malloc(15u << 20)) return false;
         ArrPunteroConTipo_t* a = quonfxml_lee_arr_punterosST_imp(x, "r", lee_registro_xml);
         return a && quonfxml_error_xml_lectura(x, nullptr) != FALSO && g_leidos > 0 && g_leidos < 200000 &&
                arr_NumElemsPunteroConTipo(a) == g_leidos;
     }},
    {"quondocu", true, [] {
         // The text cannot grow: it stays as it was.
         Documento_t* d = docuobj_crea();
         ObjetoTexto_t* o = docuobj_anadeObjetoTexto(d, "a");
         const std::string g = grande();
         limita_espacio();
         docuobj_anade_texto(o, g.c_str());
         const char* texto = nullptr;
         return docuobj_probe_objeto(d, 0, nullptr, &texto) && std::string(texto) == "a";
     }},
    {"keymap", true, [] {
         // The entry cannot hold its key: the element stays with the caller.
         Keymap_t* m = keymap_nousar_crea_generado(nullptr, nullptr);
         const std::string g = grande();
         limita_espacio();
         void* el = &g_imagen;
         keymap_nousar_inserta(m, g.c_str(), &el);
         return el == &g_imagen && m->num_elementos == 0;
     }},
};

TEST(StandinsOutOfMemory, NullOrZeroResultAndAReportNeverAnException) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves its own address space and ends the process on a failed new";
#else
    for (const Caso& c : kCasos) {
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(tubo[1], 2);
            close(tubo[0]);
            // An exception out of the call ends the child by a signal, never in the test runner.
            [&]() noexcept { _exit(c.llamada() ? 0 : 1); }();
        }
        close(tubo[1]);
        std::string err;
        char buf[512];
        for (ssize_t k; (k = read(tubo[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(k));
        close(tubo[0]);
        int st = 0;
        waitpid(pid, &st, 0);
        ASSERT_TRUE(WIFEXITED(st)) << c.standin << ": ended by signal " << WTERMSIG(st) << "\n" << err;
        EXPECT_EQ(WEXITSTATUS(st), 0) << c.standin << ": not a null or zero result\n" << err;
        if (c.informa) {
            EXPECT_NE(err.find("memoria agotada"), std::string::npos) << c.standin << ": " << err;
        }
    }
#endif
}

}  // namespace
