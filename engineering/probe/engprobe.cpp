// engprobe: what the engineering libraries compute, printed.
//   engprobe clima                      a sample climate record, its stream bytes in hex,
//                                       and whether they read back equal
//   engprobe meses <12 numbers>         total, maximum, minimum and three-month level
//   engprobe plantas <top> <heights...> levels of the floors and the first floor above ground
//   engprobe zona <zone>                the default region code of a price zone and its name
//   engprobe qs <speed km/h>            CHOC-04 static pressure in t/m2 and its reference
//   engprobe ce <B|C|D> <height m>      CHOC-04 combined coefficient
//   engprobe importancia <1-4>          CHOC-04 importance factor of an occupancy category
//   engprobe listado <1-4> <language>   the listing line of an occupancy category
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "climcalc.h"
#include "common/utf.h"
#include "honduras.h"
#include "quonmsgs/quonmsgs.h"
#include "reportkit/reportkit.h"
#include "common/cp1252.h"
#include "qnassert/qnassert.h"
#include "townpick.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

namespace {

// Runs the single calculation named by the first argument and prints its result on standard
// output. main removes the program and command names and hands the rest to a handler, which parses
// its own arguments and falls back to the usage text when they don't fit. The exit code tells the
// outcome: 0 for success, 1 when the climate record does not survive its round trip, 2 for a usage
// error and 3 when memory blocks are still alive after the handler has returned. Handlers
// therefore release what they obtained on every path, error paths included.
int uso() {
    std::fputs("usage: engprobe clima | meses <12 numbers> | plantas <top> <heights...> | zona <zone> | qs <speed>\n"
               "       | ce <B|C|D> <height> | importancia <1-4> | listado <1-4> <language>\n",
               stderr);
    return 2;
}

// The number must fill the whole argument: "3.5" passes, "3.5m" and an empty text fail. *v is
// written even on failure, so use it only after a true result.
bool numero(const char* s, double* v) {
    char* fin = nullptr;
    *v = std::strtod(s, &fin);
    return fin != s && *fin == '\0';
}

int clima() {
    valor_mensual* vm = kvvalmes_crea(10, 10.5, 11, 12, 14, 16, 18, 18.5, 17, 14, 12, 10);
    // The monthly values go in by address and are not released in this function afterwards, unlike
    // c and leido.
    condiciones_climaticas* c = kvconclical_crea(u"Valencia puerto", 16, 39.47, -0.38, 31, 23, 10.4, 18.2,
                                                 KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_NORMA_UNE, 2, 76, 1.5,
                                                 11.2, -7.2, 15, &vm, 3.6);
    EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
    kvconclical_graba(c, e);
    FicheroMemoria_t f{};
    bool escrito = quonsave_fichmem_escrito_correcto(e, &f) == CIERTO;
    std::printf("bytes %u:", f.longitud);
    // Rows of sixteen bytes: i % 16 is 0 at 0, 16 and 32, which starts a new line; other bytes get
    // a space.
    for (uint32_t i = 0; i < f.longitud; ++i) std::printf("%s%02x", i % 16 ? " " : "\n", f.bitsArchivo[i]);
    std::printf("\n");
    LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
    condiciones_climaticas* leido = kvconclical_lee(l);
    // The order matters: a null leido stops the chain before the comparison. The last term demands
    // that no bytes remain, which catches a reader that stops early although the fields match.
    bool iguales = escrito && leido && kvconclical_iguales(c, leido) == CIERTO && quonsave_probe_restante(l) == 0;
    std::printf("vuelta: %s\n", iguales ? "iguales" : "distintos");
    quonsave_cierra_fichmem_para_lectura(&l);
    quonsave_cierra_fichmem_para_escritura(&e);
    if (leido) kvconclical_destruye(&leido);
    kvconclical_destruye(&c);
    return iguales ? 0 : 1;
}

int meses(int argc, char** argv) {
    if (argc != 12) return uso();
    double v[12];
    for (int i = 0; i < 12; ++i)
        if (!numero(argv[i], &v[i])) return uso();
    valor_mensual* vm = kvvalmes_crea(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    std::printf("total %g\nmaximo %g\nminimo %g\n3meses %g\n", kvvalmes_valor_total(vm), kvvalmes_valor_maximo(vm),
                kvvalmes_valor_minimo(vm), kvvalmes_valor_consecutivo_3meses_maximo(vm));
    kvvalmes_destruye(&vm);
    return 0;
}

int plantas(int argc, char** argv) {
    double superior = 0;
    if (argc < 1 || !numero(argv[0], &superior)) return uso();
    ArrDouble_t* alturas = arr_CreaDouble(0);
    for (int i = 1; i < argc; ++i) {
        double h = 0;
        // The array is released before the usage return because main counts live blocks even after
        // a usage error.
        if (!numero(argv[i], &h)) {
            arr_DestruyeDouble(&alturas);
            return uso();
        }
        arr_AppendDouble(alturas, h);
    }
    ArrDouble_t* cotas = kvarray_cota_desde_rasante_plantas(alturas, superior);
    std::printf("cotas");
    for (uint32_t i = 0; i < arr_NumElemsDouble(cotas); ++i) std::printf(" %g", arr_GetDouble(cotas, i));
    uint32_t primera = kvarray_indice_primera_planta_sobre_rasante(cotas);
    // UINT32_MAX is the index that means no floor lies above ground.
    if (primera == UINT32_MAX)
        std::printf("\nprimera sobre rasante: ninguna\n");
    else
        std::printf("\nprimera sobre rasante: %u\n", primera);
    arr_DestruyeDouble(&cotas);
    arr_DestruyeDouble(&alturas);
    return 0;
}

int zona(int argc, char** argv) {
    char* fin = nullptr;
    unsigned long z = argc == 1 ? std::strtoul(argv[0], &fin, 10) : 0;
    // fin stays null unless there is exactly one argument, so the argc test has to come before
    // *fin. The range test precedes the cast below, which would turn 4294967296 into zone 0.
    if (argc != 1 || fin == argv[0] || *fin != '\0' || z > UINT32_MAX) return uso();
    ArrCADENA_t* termino = pbm_selec_crea_por_defecto(static_cast<uint32_t>(z));
    char* nombre = pbm_selec_nombre_termino_municipal(nullptr, termino);
    std::printf("termino %s\nnombre %s\n", arr_GetCADENA(termino, 0), cp1252_a_utf8(nombre).c_str());
    quonstr_destruye(&nombre);
    arr_DestruyeCADENA(&termino);
    return 0;
}

// The value is stored already cut to 32 bits, before the range is judged; it counts only when the
// result is true.
bool entero(const char* s, uint32_t* v) {
    char* fin = nullptr;
    unsigned long n = std::strtoul(s, &fin, 10);
    *v = static_cast<uint32_t>(n);
    return fin != s && *fin == '\0' && n <= UINT32_MAX;
}

int choc04(const std::string& orden, int argc, char** argv) {
    char* ref = nullptr;
    double v = 0, h = 0;
    uint32_t n = 0, idioma = 0;
    if (orden == "qs" && argc == 1 && numero(argv[0], &v)) {
        std::printf("qs %.10g\n", choc04_presion_estatica_qs(v, &ref));
    } else if (orden == "ce" && argc == 2 && std::strlen(argv[0]) == 1 && std::strchr("BCD", argv[0][0]) &&
               numero(argv[1], &h)) {
        // B, C and D become 0, 1 and 2. The length test above also keeps out an empty argument,
        // whose terminating null strchr would find in "BCD".
        std::printf("ce %.10g\n", choc04_coeficiente_combinado_Ce(static_cast<uint32_t>(argv[0][0] - 'B'), h, &ref));
    } else if (orden == "importancia" && argc == 1 && entero(argv[0], &n) && n >= 1) {
        // Categories are typed from 1 and passed from 0; n >= 1 keeps the subtraction from
        // wrapping to 4294967295.
        std::printf("importancia %.10g\n", choc04_factor_de_importancia_I(n - 1, &ref));
    } else if (orden == "listado" && argc == 2 && entero(argv[0], &n) && n >= 1 && entero(argv[1], &idioma)) {
        msidioma_probe_pon_idioma(static_cast<int32_t>(idioma));
        Listado_t* l = reportkit_probe_crea_listado();
        choc04_escribe_categoria_ocupacion_en_listado(n - 1, l);
        for (uint32_t i = 0; i < reportkit_probe_num_lineas(l); ++i)
            std::printf("%s\n", qnutf::a_utf8(std::u16string(reportkit_probe_linea(l, i))).c_str());
        reportkit_probe_destruye_listado(&l);
        // Leaves here because ref is still null on this path and the shared ending prints it.
        return 0;
    } else {
        return uso();
    }
    std::printf("referencia %s\n", ref);
    quonstr_destruye(&ref);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return uso();
    int r;
    if (std::strcmp(argv[1], "clima") == 0 && argc == 2)
        r = clima();
    else if (std::strcmp(argv[1], "meses") == 0)
        r = meses(argc - 2, argv + 2);
    else if (std::strcmp(argv[1], "plantas") == 0)
        r = plantas(argc - 2, argv + 2);
    else if (std::strcmp(argv[1], "zona") == 0)
        r = zona(argc - 2, argv + 2);
    else if (std::strcmp(argv[1], "qs") == 0 || std::strcmp(argv[1], "ce") == 0 ||
             std::strcmp(argv[1], "importancia") == 0 || std::strcmp(argv[1], "listado") == 0)
        r = choc04(argv[1], argc - 2, argv + 2);
    else
        return uso();
    // Leftover blocks replace the handler's own result, so even a usage error of 2 becomes 3.
    if (quonmem_probe_bloques_vivos() != 0) {
        std::fprintf(stderr, "engprobe: %lld blocks left\n", static_cast<long long>(quonmem_probe_bloques_vivos()));
        return 3;
    }
    return r;
}
