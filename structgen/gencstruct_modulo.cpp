// The C text of a whole module.
#include "codigo.h"
#include "gencstruct.h"
#include "informe.h"

using namespace recforge;

QN_EXPORT ArrCADENA_t* gencstruct_genera_codigo_c(const ArrPunteroConTipo_t* estructuras, const char* nombre_modulo,
                                                  logico_t con_publicas) {
    Lineas lineas;
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiquetaEstructura, 4011)) return a_arr_cadena(lineas);
    includes(estructuras, nombre_modulo, lineas);
    if (con_publicas) seccion_declaraciones(estructuras, true, true, lineas);
    seccion_declaraciones(estructuras, false, false, lineas);
    if (con_publicas) {
        Lineas prototipos = texto_prototipos(estructuras);
        envuelve_en_comentario(prototipos, "FUNCIONES PUBLICAS (Mover a mano a su inl o h)");
        lineas.insert(lineas.end(), prototipos.begin(), prototipos.end());
        asegura_linea_en_blanco(lineas);
    }
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiquetaEstructura, 4023)) continue;
        anyade_banner(lineas, nombre_base(e->nombre), false, false);
        anyade_funcion(lineas, codigo_crea(e));
        anyade_funcion(lineas, codigo_destruye(e));
        if (e->genera_copia) anyade_funcion(lineas, codigo_copia(e));
        if (e->genera_lee_graba) {
            anyade_funcion(lineas, codigo_lee(e));
            anyade_funcion(lineas, codigo_graba(e));
        }
        if (e->genera_lee_xml) anyade_funcion(lineas, codigo_lee_xml(e));
        if (e->genera_graba_xml) anyade_funcion(lineas, codigo_graba_xml(e, estructuras));
        if (e->genera_iguales) anyade_funcion(lineas, codigo_iguales(e));
    }
    return a_arr_cadena(lineas);
}
