/*
 * Builds a framed panel node in widgetkit's tree, converting the UTF-16 title to UTF-8 and
 * treating a null title as empty.
 */
#include "formkit/formkit.h"

#include <string>

#include "common/qntypes.h"
#include "common/utf.h"
#include "widgetkit/paneles.h"

QN_EXPORT Panel_t* grupanel_panel_con_titulo_u(const char16_t* titulo, Panel_t* panel, int32_t estilo) {
    Panel_t* n = widgetkit_nodo_crea("grupanel");
    widgetkit_nodo_texto(n, titulo ? qnutf::a_utf8(std::u16string(titulo)).c_str() : "");
    widgetkit_nodo_numero(n, estilo);
    widgetkit_nodo_hijo(n, panel);
    return n;
}
