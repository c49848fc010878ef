/*
 * Forwards the panel to widgetkit, with the function's own name as text.
 */
#include "infopane/infopane.h"

#include "common/qntypes.h"
#include "widgetkit/paneles.h"

QN_EXPORT void pnfondo_set_apariencia_panel_tooltip(Panel_t* panel) {
    widgetkit_nodo_llamada(panel, "pnfondo_set_apariencia_panel_tooltip");
}
