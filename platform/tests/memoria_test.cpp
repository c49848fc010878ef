// A stand-in function called from C that runs out of memory reports it and gives
// its null or zero result: no exception crosses the C boundary, nothing is written
// through a failed allocation. Each case runs in a child process whose address
// space is limited just above what it already holds.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cnamekit/cnamekit.h"
#include "drawread/drawread.h"
#include "keymap/keymap.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "utilbox/quonfxml.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"
#include "widetext/widetext.h"
#include "widgetkit/widgetkit.h"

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

// 64 MB of text, made before the limit.
std::string grande() { return std::string(64u << 20, 'x'); }

FicheroMemoria_t g_imagen{};
void rellena_imagen(RecursoImagen_t* r) { *r = {IMAGEN_TIPO_BMP, &g_imagen}; }
const FicheroMemoria_t* pieza_imagen() { return &g_imagen; }

struct Caso {
    const char* standin;
    bool informa;        // whether the failure is reported on standard error
    bool (*llamada)();   // true when the call gave its null or zero result
};

const Caso kCasos[] = {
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
         char nombre[] = "/tmp/memoria_xml_XXXXXX";
         const int fd = mkstemp(nombre);
         if (fd < 0) return false;
         const std::string doc = "<d><c>" + std::string(8u << 20, 'x') + "</c></d>";
         const bool escrito = write(fd, doc.data(), doc.size()) == static_cast<ssize_t>(doc.size());
         close(fd);
         quonfxml_in_t* x = quonfxml_crea_lector(nombre);
         unlink(nombre);
         if (!escrito || !x) return false;
         quonfxml_lee_inicio_bloque(x, "d");
         limita_espacio();
         return quonfxml_lee_cadena_opcional(x, "c") == nullptr && quonfxml_error_xml_lectura(x, nullptr) != FALSO;
     }},
    {"drawread", true, [] {
         // A 24 MB drawing file: its bytes do not fit in memory.
         char nombre[] = "/tmp/memoria_dwg_XXXXXX";
         const int fd = mkstemp(nombre);
         if (fd < 0) return false;
         const bool escrito = ftruncate(fd, off_t{24} << 20) == 0;
         close(fd);
         limita_espacio();
         char* error = nullptr;
         DibujoDxf_t* d = dxf_lee_formato_autocad(nombre, nullptr, &error);
         unlink(nombre);
         return escrito && d == nullptr && error == nullptr;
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
         char nombre[] = "/tmp/memoria_fichmem_XXXXXX";
         const int fd = mkstemp(nombre);
         if (fd < 0) return false;
         const bool escrito = ftruncate(fd, off_t{24} << 20) == 0;
         close(fd);
         limita_espacio();
         FicheroMemoria_t* f = fichmem_lee(nombre);
         unlink(nombre);
         return escrito && f == nullptr;
     }},
    {"cnamekit", true, [] {
         const std::string g = grande();
         limita_espacio();
         return utilagco_dame_identificador_c_valido(g.c_str()) == nullptr;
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
