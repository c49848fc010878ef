#include "crea_programa.h"

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"
#include "widetext/widetext.h"
#include "widgetkit/widgetkit.h"

namespace {

constexpr const char* kEtiqueta = "programa (PROGRAMS)";

void informa(const char* texto, int32_t linea) { error_interno(texto, kEtiqueta, linea); }

}  // namespace

#define QN_PAR_PARAMS(L) , logico_t en_##L, const char16_t* nombre_##L

Programa_t* crea_programa(const char* nombre_base QN_RANURAS(QN_PAR_PARAMS), const char16_t* descripcion,
                          uint16_t valor_16, logico_t es_DLL, const char* programa_que_lo_usa,
                          FuncionDll_t fncptr_instala_dll, FuncionDll_t fncptr_se_ha_instalado_dll,
                          void* puntero_solo_exe, const Imagen_t* imagen, const Imagen_t* icono,
                          const AcadOrde_t* exes_y_dlls, const ArrULong_t* fechas, int32_t valor_entero) {
    auto* p = static_cast<Programa_t*>(nousar_spy_malloc(sizeof(Programa_t), nullptr, 0));
    p->nombre_base = cad_copia_cadena(nombre_base);
#define QN_COPIA_PAR(L)    \
    p->en_##L = en_##L; \
    p->nombre_##L = widestr_copia(nombre_##L);
    QN_RANURAS(QN_COPIA_PAR)
#undef QN_COPIA_PAR
    p->descripcion = widestr_copia(descripcion);
    p->valor_16 = valor_16;
    p->es_DLL = es_DLL;
    if (es_DLL != 0) {
        p->programa_que_lo_usa = cad_copia_cadena(programa_que_lo_usa);
    } else {
        if (programa_que_lo_usa != nullptr) informa("programa_que_lo_usa == NULL", 235);
        p->programa_que_lo_usa = nullptr;
    }
    p->fncptr_instala_dll = fncptr_instala_dll;
    p->fncptr_se_ha_instalado_dll = fncptr_se_ha_instalado_dll;
    p->puntero_solo_exe = puntero_solo_exe;
    p->imagen = imagen_copia(imagen);
    p->icono = imagen_copia(icono);
    p->exes_y_dlls = acadorde_copia(exes_y_dlls);
    p->fechas = arr_CopiaULong(fechas);
    p->valor_entero = valor_entero;
    comprueba_programa(p);
    return p;
}

#undef QN_PAR_PARAMS

void comprueba_programa(const Programa_t* programa) {
    if (programa == nullptr) {
        informa("(programa) != NULL", 78);
        return;
    }
    if (programa->nombre_base == nullptr) informa("(programa->nombre_base) != NULL", 79);

    bool alguno = false;
#define QN_OFRECIDO(L) alguno = alguno || programa->en_##L == CIERTO;
    QN_RANURAS(QN_OFRECIDO)
#undef QN_OFRECIDO
    if (!alguno)
        informa("programa->en_Castellano == CIERTO || programa->en_Frances == CIERTO || "
                "programa->en_Brasileiro == CIERTO || programa->en_Portugues == CIERTO || "
                "programa->en_Catalan == CIERTO || programa->en_Italiano == CIERTO || "
                "programa->en_Argentino == CIERTO || programa->en_Mexicano == CIERTO || "
                "programa->en_Ingles == CIERTO || programa->en_Gallego == CIERTO || "
                "programa->en_Bulgaro == CIERTO || programa->en_Rumano == CIERTO || "
                "programa->en_Chino == CIERTO || programa->en_Aleman == CIERTO",
                93);

    int32_t linea = 95;
#define QN_NOMBRE_PRESENTE(L)                                                                \
    if (programa->nombre_##L == nullptr) informa("(programa->nombre_" #L ") != NULL", linea); \
    ++linea;
    QN_RANURAS(QN_NOMBRE_PRESENTE)
#undef QN_NOMBRE_PRESENTE

    if (programa->descripcion == nullptr) informa("(programa->descripcion) != NULL", 109);

    char16_t* nombre_base_u = widetext_convierte_ANSI_a_UNICODE(programa->nombre_base);
    linea = 113;
#define QN_NOMBRE_DISTINTO(L)                                                                           \
    if (programa->nombre_##L != nullptr &&                                                             \
        widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_##L) != FALSO)                \
        informa("widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_" #L ") == FALSO", linea); \
    ++linea;
    QN_RANURAS(QN_NOMBRE_DISTINTO)
#undef QN_NOMBRE_DISTINTO
    widestr_destruye(&nombre_base_u);

    if (programa->es_DLL != 0) {
        if (programa->programa_que_lo_usa == nullptr) informa("(programa->programa_que_lo_usa) != NULL", 129);
    } else {
        if (programa->programa_que_lo_usa != nullptr) informa("programa->programa_que_lo_usa == NULL", 132);
        if (programa->fncptr_instala_dll != nullptr) informa("programa->fncptr_instala_dll == NULL", 133);
        if (programa->fncptr_se_ha_instalado_dll != nullptr)
            informa("programa->fncptr_se_ha_instalado_dll == NULL", 134);
    }
    if (programa->puntero_solo_exe != nullptr && programa->es_DLL != FALSO) informa("programa->es_DLL == FALSO", 138);
    if (programa->imagen == nullptr) informa("(programa->imagen) != NULL", 140);
    if (programa->icono == nullptr) informa("(programa->icono) != NULL", 141);
    if (programa->exes_y_dlls == nullptr) informa("(programa->exes_y_dlls) != NULL", 142);
    if (programa->fechas == nullptr) informa("(programa->fechas) != NULL", 143);
}
