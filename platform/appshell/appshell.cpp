#include "appshell/appshell.h"

#include "common/programa_libera.h"
#include "common/utf.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"
#include "widgetkit/widgetkit.h"

namespace {

std::mutex s_mutex;
LlamadaBuclmain_t s_ultima{};
uint32_t s_num_llamadas = 0;
bool s_llama = true;

const char* const kRanuras[NUM_RANURAS_IDIOMA] = {
    "Castellano", "Frances", "Brasileiro", "Portugues", "Catalan", "Italiano", "Argentino",
    "Mexicano",   "Ingles",  "Gallego",    "Bulgaro",   "Rumano",  "Chino",    "Aleman"};

std::string utf8(const char16_t* s) { return s ? qnutf::a_utf8(s) : "(null)"; }

std::string texto(const char16_t* s) { return s ? "\"" + utf8(s) + "\"" : "(null)"; }
std::string texto(const char* s) { return s ? "\"" + std::string(s) + "\"" : "(null)"; }

std::string unidad(char16_t c) {
    char16_t s[2] = {c, 0};
    char b[16];
    std::snprintf(b, sizeof b, "%u", static_cast<unsigned>(c));
    return std::string(b) + " '" + utf8(s) + "'";
}

std::string puntero(const void* p) {
    if (!p) return "(null)";
    char b[32];
    std::snprintf(b, sizeof b, "%p", p);
    return b;
}

template <typename F>
std::string funcion(F f) {
    return f ? "function at " + puntero(reinterpret_cast<const void*>(f)) : "(null)";
}

std::string describe_imagen(const Imagen_t* img) {
    if (!img) return "(null)";
    std::string r = imagen_probe_tipo(img) == IMAGEN_TIPO_BMP ? "BMP" : "ICO";
    r += ", " + std::to_string(imagen_probe_bytes(img)) + " bytes";
    if (!imagen_probe_valida(img)) return r + ", not well formed";
    for (uint32_t i = 0, n = imagen_probe_num_dibujos(img); i < n; ++i) {
        ImagenDibujo_t d{};
        imagen_probe_dibujo(img, i, &d);
        r += i ? "; " : ": ";
        r += std::to_string(d.ancho) + "x" + std::to_string(d.alto) + " " + std::to_string(d.bits_por_pixel) +
             " bits";
        if (d.compresion == 2) r += " RLE4";
        if (d.compresion == 1) r += " RLE8";
    }
    return r;
}

void imprime_programa(const Programa_t* p) {
    if (!p) {
        std::printf("  (no record)\n");
        return;
    }
    int32_t idioma = msidioma_dame_idioma();
    RanuraIdioma_t actual = ranura_de_idioma(idioma);
    std::printf("  nombre_base: %s\n", texto(p->nombre_base).c_str());
    for (uint32_t r = 0; r < NUM_RANURAS_IDIOMA; ++r)
        std::printf("  %-11s %s %s%s\n", kRanuras[r], programa_en_idioma(p, r) == CIERTO ? "offered" : "-      ",
                    texto(programa_nombre_idioma(p, r)).c_str(), r == actual ? "   <- current language" : "");
    std::printf("  descripcion: %s\n", texto(p->descripcion).c_str());
    std::printf("  valor_16: %u\n  es_DLL: %d\n  programa_que_lo_usa: %s\n", p->valor_16, p->es_DLL,
                texto(p->programa_que_lo_usa).c_str());
    std::printf("  fncptr_instala_dll: %s\n  fncptr_se_ha_instalado_dll: %s\n  puntero_solo_exe: %s\n",
                puntero(reinterpret_cast<const void*>(p->fncptr_instala_dll)).c_str(),
                puntero(reinterpret_cast<const void*>(p->fncptr_se_ha_instalado_dll)).c_str(),
                puntero(p->puntero_solo_exe).c_str());
    std::printf("  imagen: %s\n  icono: %s\n", describe_imagen(p->imagen).c_str(), describe_imagen(p->icono).c_str());
    uint32_t n = acadorde_numelems(p->exes_y_dlls);
    std::printf("  exes_y_dlls: %u files, %u dates\n", n, arr_NumElemsULong(p->fechas));
    for (uint32_t i = 0; i < n; ++i)
        std::printf("    %-40s %" PRIu32 "\n", acadorde_get(p->exes_y_dlls, i), arr_GetULong(p->fechas, i));
    std::printf("  valor_entero: %d\n", p->valor_entero);
}

void imprime_lista(const char* titulo, CreaListaCadenas_t crea) {
    if (!crea) {
        std::printf("%s: none\n", titulo);
        return;
    }
    ArrCADENA_t* a = crea();
    std::printf("%s: %u strings [", titulo, arr_NumElemsCADENA(a));
    for (uint32_t i = 0; i < arr_NumElemsCADENA(a); ++i) std::printf("%s%s", i ? ", " : "", texto(arr_GetCADENA(a, i)).c_str());
    std::printf("]\n");
    arr_DestruyeCADENA(&a);
}

std::string lista_conjunto(const AcadOrde_t* c) {
    std::string r = std::to_string(acadorde_numelems(c)) + " strings {";
    for (uint32_t i = 0; i < acadorde_numelems(c); ++i) r += (i ? ", " : "") + texto(acadorde_get(c, i));
    return r + "}";
}

bool biblioteca_cargada(const char* nombre) {
    if (!nombre) return false;
    void* h = dlopen((std::string("lib") + nombre + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);
    return true;
}

}  // namespace

QN_EXPORT int32_t buclmain_WinMain(void* instancia, const char16_t* linea_comandos, uintptr_t a3, uintptr_t a4,
                                   const char* nombre_base, CreaPrograma_t crea_programa,
                                   CreaListaCadenas_t crea_lista_7, CreaListaCadenas_t crea_lista_8,
                                   CreaConjunto_t crea_conjunto_9, CreaConjunto_t crea_conjunto_10, uintptr_t a11,
                                   uintptr_t a12, FuncionPrincipal_t principal_producto, uintptr_t a14,
                                   FuncionPrincipal_t principal_desinstalador, const char16_t* instalador,
                                   char16_t idioma, char16_t modo, const char16_t* directorio_dlls,
                                   const char16_t* directorio_instalar, char16_t version, uintptr_t a22,
                                   const char* biblioteca_principal, int16_t a24, int16_t a25) {
    LlamadaBuclmain_t ll{instancia,
                         linea_comandos,
                         a3,
                         a4,
                         nombre_base,
                         crea_programa,
                         crea_lista_7,
                         crea_lista_8,
                         crea_conjunto_9,
                         crea_conjunto_10,
                         a11,
                         a12,
                         principal_producto,
                         a14,
                         principal_desinstalador,
                         instalador,
                         idioma,
                         modo,
                         directorio_dlls,
                         directorio_instalar,
                         version,
                         a22,
                         biblioteca_principal,
                         a24,
                         a25,
                         {},
                         FALSO,
                         0};
    if (!getcwd(ll.directorio_actual, sizeof ll.directorio_actual)) std::strcpy(ll.directorio_actual, "(unknown)");
    bool llama;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        llama = s_llama;
    }

    std::printf("buclmain_WinMain\n");
    std::printf("working directory: %s\n", ll.directorio_actual);
    std::printf(" 1 instance: %s\n", puntero(instancia).c_str());
    std::printf(" 2 command-line tail: %s\n", texto(linea_comandos).c_str());
    std::printf(" 3 word: %" PRIuPTR "\n 4 word: %" PRIuPTR "\n", a3, a4);
    std::printf(" 5 base name: %s\n", texto(nombre_base).c_str());
    std::printf(" 6 program description: %s\n", funcion(crea_programa).c_str());
    std::printf(" 7 string list: %s\n 8 string list: %s\n", funcion(crea_lista_7).c_str(), funcion(crea_lista_8).c_str());
    std::printf(" 9 string set: %s\n10 string set: %s\n", funcion(crea_conjunto_9).c_str(),
                funcion(crea_conjunto_10).c_str());
    std::printf("11 word: %" PRIuPTR "\n12 word: %" PRIuPTR "\n", a11, a12);
    std::printf("13 product main function: %s\n", funcion(principal_producto).c_str());
    std::printf("14 word: %" PRIuPTR "\n", a14);
    std::printf("15 uninstaller main function: %s\n", funcion(principal_desinstalador).c_str());
    std::printf("16 installer field: %s\n", texto(instalador).c_str());
    std::printf("17 idioma: %s\n18 modo: %s\n", unidad(idioma).c_str(), unidad(modo).c_str());
    std::printf("19 directorio_dlls: %s\n20 directorio_instalar: %s\n", texto(directorio_dlls).c_str(),
                texto(directorio_instalar).c_str());
    std::printf("21 version: %s\n", unidad(version).c_str());
    std::printf("22 word: %" PRIuPTR "\n", a22);
    std::printf("23 main function library: %s\n", texto(biblioteca_principal).c_str());
    std::printf("24 value: %d\n25 value: %d\n", a24, a25);

    int32_t resultado = 0;
    if (llama) {
        if (crea_programa) {
            Programa_t* p = crea_programa();
            std::printf("program description (current language %d):\n", msidioma_dame_idioma());
            imprime_programa(p);
            programa_libera(&p);
        }
        imprime_lista("list 7", crea_lista_7);
        imprime_lista("list 8", crea_lista_8);
        AcadOrde_t* partidas = crea_conjunto_9 ? crea_conjunto_9() : nullptr;
        if (crea_conjunto_9) std::printf("set 9: %s\n", lista_conjunto(partidas).c_str());
        else std::printf("set 9: none\n");
        if (crea_conjunto_10) {
            AcadOrde_t* c = crea_conjunto_10();
            std::printf("set 10: %s\n", lista_conjunto(c).c_str());
            acadorde_destruye(&c);
        } else {
            std::printf("set 10: none\n");
        }
        FuncionPrincipal_t principal = principal_producto ? principal_producto : principal_desinstalador;
        ll.principal_cargada_antes = biblioteca_cargada(biblioteca_principal) ? CIERTO : FALSO;
        if (principal) {
            std::fflush(stdout);
            resultado = principal(partidas);
            std::printf("main function returned %d\n", resultado);
        } else {
            std::printf("no main function\n");
        }
        acadorde_destruye(&partidas);
    }
    ll.resultado_principal = resultado;
    std::fflush(stdout);
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_ultima = ll;
        ++s_num_llamadas;
    }
    return resultado;
}

QN_EXPORT const LlamadaBuclmain_t* appshell_probe_ultima_llamada(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_num_llamadas ? &s_ultima : nullptr;
}

QN_EXPORT uint32_t appshell_probe_num_llamadas(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_num_llamadas;
}

QN_EXPORT void appshell_probe_llama_constructores(logico_t activo) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_llama = activo != FALSO;
}
