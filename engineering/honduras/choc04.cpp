// CHOC-04 wind-load factors, the occupancy-category panel and listing line.
#include "honduras.h"

#include <limits>

#include "formkit/formkit.h"
#include "gustdata/gustdata.h"
#include "honduras_datos.h"
#include "infopane/infopane.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "reportkit/reportkit.h"
#include "utilbox/unidades.h"
#include "widgetkit/paneles.h"

using namespace honduras;

namespace {

// Looks up or interpolates the CHOC-04 factors, and builds the radio panel and the listing line
// for the occupancy category. Each factor function stores its reference before it looks at its
// input, so the caller gets the reference even when the result is NaN. The radio buttons and the
// listing both take their "N - name" text from linea_categoria. The arrays indexed by category
// share one order, 0 to 3, and have to change together.
constexpr const char* kEtiqueta = "choc04 (HONDURAS.DLL)";
constexpr uint32_t kNumCategorias = 4;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Overwrites *ref without freeing what it held, so a caller that reuses one pointer must release
// the earlier copy first.
void referencia(char** ref, const char* texto) {
    if (ref) *ref = cad_copia_cadena(texto);
}

// Fillers rather than finished strings: the text is picked when it is used, so it follows the
// language set at that moment.
const RellenaTextosIdioma_t kNombres[kNumCategorias] = {rellena_nombre_1, rellena_nombre_2, rellena_nombre_3,
                                                        rellena_nombre_4};
const RellenaTextosIdioma_t kDescripciones[kNumCategorias] = {rellena_descripcion_1, rellena_descripcion_2,
                                                              rellena_descripcion_3, rellena_descripcion_4};
// The category is counted from 0 but shown from 1: category 2 reads "3 - ...".
const char16_t* const kFormatos[kNumCategorias] = {u"1 - %s", u"2 - %s", u"3 - %s", u"4 - %s"};
const char* const kEnumeradores[kNumCategorias] = {"CHOC04_CATEGORIA_OCUPACION_1", "CHOC04_CATEGORIA_OCUPACION_2",
                                                   "CHOC04_CATEGORIA_OCUPACION_3", "CHOC04_CATEGORIA_OCUPACION_4"};
constexpr const char* kTipoCategoria = "choc04_categoria_ocupacion_t";

// "N - <short name>" of a category, a new text; a category above 3 is
// reported and gives a new empty text.
char16_t* linea_categoria(uint32_t categoria) {
    if (categoria >= kNumCategorias) {
        // The tests compare this number, so it stays as it is when the code around it moves.
        error_interno("", kEtiqueta, 163);
        // An empty text instead of null lets callers format and destroy it just like a real line.
        return copiaforu_nousar_formatea(u"");
    }
    return copiaforu_nousar_formatea(kFormatos[categoria], nousar_original_u(kNombres[categoria]));
}

}  // namespace

QN_EXPORT double choc04_factor_de_importancia_I(uint32_t categoria, char** ref) {
    referencia(ref, "CHOC-04 Tabla 3.4-3");
    // The type is unsigned, so this one comparison also catches a negative number converted by the
    // caller. It has to come before the table is indexed.
    if (categoria >= kNumCategorias) {
        error_interno("", kEtiqueta, 61);
        return kNaN;
    }
    return k_importancia[categoria];
}

QN_EXPORT double choc04_coeficiente_de_presion_Cq_edificio(double altura, char** ref) {
    referencia(ref, "CHOC-04 Tabla 2.3-3");
    // The comparison is strict, so a height equal to the limit still takes the low value: 12 gives
    // 1.3 and 12.0001 gives 1.4.
    return altura > k_altura_cq_edificio ? k_cq_edificio_alto : k_cq_edificio_bajo;
}

QN_EXPORT double choc04_coeficiente_de_presion_Cq_fachada_barlovento(char** ref) {
    referencia(ref, "CHOC-04 Tabla 2.3-3");
    return k_cq_fachada_barlovento;
}

QN_EXPORT double choc04_coeficiente_combinado_Ce(uint32_t exposicion, double altura, char** ref) {
    referencia(ref, "CHOC-04 Tabla 2.3-2");
    // The exposure picks one of three rows of kCeValores, and D = 2 is the last, so this check
    // guards the index below.
    if (exposicion > CHOC04_EXPOSICION_D) {
        error_interno("", kEtiqueta, 106);
        return kNaN;
    }
    // Heights outside the table go to the interpolation unchanged.
    return vbcalculo_calcula_valor_interpolado_array(altura, kCeAlturas, kFilasCe, kCeValores[exposicion], kFilasCe);
}

QN_EXPORT double choc04_presion_estatica_qs(double v, char** ref) {
    referencia(ref, "CHOC-04 Tabla 2.3-1");
    // A speed out of range is only reported; the calculation goes on. At 90 km/h the first segment
    // is extended to 48.4 - 10.1 = 38.3 kg/m2, which returns 0.0383. Writing the test as a negated
    // comparison means that NaN is reported too.
    if (!(v + k_precision > k_velocidad_minima))
        error_interno("velocidad_basica_kmh + i_PRECISION4 > 100.", kEtiqueta, 119);
    if (!(v - k_precision < k_velocidad_maxima))
        error_interno("velocidad_basica_kmh - i_PRECISION4 < 300.", kEtiqueta, 120);
    // The table is interpolated in kg/m2 and converted once at the end: 150 km/h gives 108.8,
    // returned as 0.1088.
    return magnitud_kg_m2_a_Tn_m2(
        vbcalculo_calcula_valor_interpolado_array(v, kQsVelocidades, kFilasQs, kQsValores, kFilasQs));
}

QN_EXPORT double choc04_presion_de_disenyo(double a, double b, double c, double d, char** ref) {
    referencia(ref, "CHOC-04 Formula 2.6-1");
    // Nothing is checked here: a NaN factor passes into the product, which is how an undefined
    // category or exposure reaches the load.
    return a * b * c * d;
}

QN_EXPORT Panel_t* choc04_panel_categoria_ocupacion(uint32_t* categoria) {
    // The information panels are built first because each radio button takes its own as an
    // argument.
    Panel_t* info[kNumCategorias];
    for (uint32_t c = 0; c < kNumCategorias; ++c) {
        info[c] = panel_crea("info_suelo");
        Panel_t* texto = sttext_creaSimple_u(nousar_msglocal_original_u(kDescripciones[c]));
        sttext_establaceAnchoMaximo(texto, 80);
        panel_anade(info[c], texto);
        panel_alinear(info[c], 2);
        panel_alinear(info[c], 7);
        pnfondo_set_apariencia_panel_tooltip(info[c]);
    }
    // The group gets the address of the caller's variable, not its value, so that variable has to
    // live as long as the panel. linea_categoria is passed as the function that labels each
    // button.
    Panel_t* grupo = radiogru_nousar_crea_ulong_u("RadioBotonesCategoria", categoria, 0, linea_categoria, kTipoCategoria);
    // The same c selects the enumerator name, the button's value and its information panel, which
    // keeps the three in step.
    for (uint32_t c = 0; c < kNumCategorias; ++c)
        radiogru_nousar_anade(grupo, kEnumeradores[c], 0, 0, 0, 0, 0, -1, -1, c, 0, info[c], 0, 0, 1, kTipoCategoria);
    Panel_t* panel_grupo = radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(grupo);
    panel_alinear(panel_grupo, 7);
    Panel_t* exterior = panel_creaConDisposicion("suelo", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(exterior, panel_grupo, 0);
    return grupanel_panel_con_titulo_u(nousar_msglocal_original_u(rellena_titulo), exterior, 6);
}

QN_EXPORT void choc04_escribe_categoria_ocupacion_en_listado(uint32_t categoria, Listado_t* listado) {
    // Both texts belong to this function. The line must last until it is formatted into texto, and
    // texto until the listing has been written.
    char16_t* linea = linea_categoria(categoria);
    char16_t* texto = copiaforu_nousar_formatea(u"%s: %s", nousar_msglocal_original_u(rellena_titulo), linea);
    quonlist_escribe_texto_u(listado, texto);
    widestr_destruye(&texto);
    widestr_destruye(&linea);
}

// Pastes the name onto the exported prefix, so each argument must complete a name declared in
// honduras.h. The text is looked up on every call and thus follows a change of language.
#define CHOC04_INFO(nombre, tabla) \
    QN_EXPORT const char16_t* choc04textop_info_##nombre(void) { return nousar_msglocal_original_u(tabla); }
CHOC04_INFO(categoria_ocupacion_1, rellena_descripcion_1)
CHOC04_INFO(categoria_ocupacion_2, rellena_descripcion_2)
CHOC04_INFO(categoria_ocupacion_3, rellena_descripcion_3)
CHOC04_INFO(categoria_ocupacion_4, rellena_descripcion_4)
CHOC04_INFO(categoria_exposicion_B, rellena_exposicion_B)
CHOC04_INFO(categoria_exposicion_C, rellena_exposicion_C)
CHOC04_INFO(categoria_exposicion_D, rellena_exposicion_D)
#undef CHOC04_INFO
