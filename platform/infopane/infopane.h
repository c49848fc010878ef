// Information panes of the base libraries, recorded in widgetkit's panel tree.
#pragma once

struct Panel_t;

extern "C" {
// Gives the panel the look of a tooltip (recorded as a call on it).
void pnfondo_set_apariencia_panel_tooltip(Panel_t* panel);
}
