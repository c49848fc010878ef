#include "descripcion.h"

#include "langmsg/langmsg.h"
#include "crea_programa.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"
#include "widetext/widetext.h"

#define QN_FLAG_PARAM(L) , logico_t en_##L

Programa_t* programa_producto(const char* nombre_base QN_RANURAS(QN_FLAG_PARAM), const char* nombre_fabricante,
                              RellenaTextosIdioma_t rellena_nombre_producto,
                              RellenaTextosIdioma_t rellena_descripcion, uint16_t valor_16,
                              const Imagen_t* imagen, const Imagen_t* icono,
                              const FicheroMemoria_t* componentes, int32_t valor_entero) {
    char16_t* fabricante = widetext_convierte_ANSI_a_UNICODE(nombre_fabricante);

    // Every display name is built, also for the languages not offered.
#define QN_NOMBRE(L, RANURA, IDIOMA) \
    char16_t* nombre_##L = nombre_idioma(fabricante, rellena_nombre_producto, IDIOMA);
    QN_RANURAS_IDIOMAS(QN_NOMBRE)
#undef QN_NOMBRE

    const char16_t* descripcion = langmsgu_obtener_mensaje(rellena_descripcion, msidioma_dame_idioma());

    AcadOrde_t* exes_y_dlls = nullptr;
    ArrULong_t* fechas = nullptr;
    lee_componentes(componentes, &exes_y_dlls, &fechas);

#define QN_PAR_ARG(L) , en_##L, nombre_##L
    Programa_t* programa = crea_programa(nombre_base QN_RANURAS(QN_PAR_ARG), descripcion, valor_16, FALSO, nullptr,
                                         nullptr, nullptr, nullptr, imagen, icono, exes_y_dlls, fechas, valor_entero);
#undef QN_PAR_ARG

    acadorde_destruye(&exes_y_dlls);
    arr_DestruyeULong(&fechas);
#define QN_LIBERA(L) widestr_destruye(&nombre_##L);
    QN_RANURAS(QN_LIBERA)
#undef QN_LIBERA
    widestr_destruye(&fabricante);
    return programa;
}

char16_t* nombre_idioma(const char16_t* nombre_fabricante, RellenaTextosIdioma_t rellena_nombre_producto,
                        int32_t numero_idioma) {
    char16_t* producto = widestr_copia(langmsgu_obtener_mensaje(rellena_nombre_producto, numero_idioma));
    if (widestr_es_subcadena_final(producto, u".") == CIERTO) widestr_suprime_subcadena_final(&producto, u".");
    const char16_t* formato = langmsgu_obtener_mensaje(textos_formato_nombre, numero_idioma);
    char16_t* nombre = copiaforu_nousar_formatea(formato, producto, nombre_fabricante);
    widestr_destruye(&producto);
    return nombre;
}

Programa_t* programa_interno(const char* nombre, const char* descripcion, const Imagen_t* icono, uint16_t valor_16,
                             const FicheroMemoria_t* componentes) {
    char16_t* nombre_u = widetext_convierte_ANSI_a_UNICODE(nombre);
    char16_t* descripcion_u = widetext_convierte_ANSI_a_UNICODE(descripcion);
    Imagen_t* imagen = nousar_carga_recurso(rellena_imagen_programa);
    AcadOrde_t* exes_y_dlls = nullptr;
    ArrULong_t* fechas = nullptr;
    lee_componentes(componentes, &exes_y_dlls, &fechas);

#define QN_PAR_INTERNO(L, RANURA, IDIOMA) , (RANURA == RANURA_CASTELLANO ? CIERTO : FALSO), nombre_u
    Programa_t* programa = crea_programa("interno" QN_RANURAS_IDIOMAS(QN_PAR_INTERNO), descripcion_u, valor_16, FALSO, nullptr,
                                         nullptr, nullptr, nullptr, imagen, icono, exes_y_dlls, fechas, 0);
#undef QN_PAR_INTERNO

    imagen_destruye(&imagen);
    acadorde_destruye(&exes_y_dlls);
    arr_DestruyeULong(&fechas);
    widestr_destruye(&nombre_u);
    widestr_destruye(&descripcion_u);
    return programa;
}

Programa_t* programa_desinstalador(uint16_t valor_16, const FicheroMemoria_t* componentes) {
    Imagen_t* icono = nousar_carga_recurso(rellena_icono_programa);
    Programa_t* programa = programa_interno("Programa auxiliar", "Utilidad de uso interno de QUON Ingenieros, S.A.",
                                            icono, valor_16, componentes);
    imagen_destruye(&icono);
    return programa;
}
