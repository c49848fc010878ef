// Form panels of the base libraries, recorded in widgetkit's panel tree.
#pragma once

#include <cstdint>

struct Panel_t;

extern "C" {
// A new panel "grupanel" framing the panel (which it takes over) under a title
// in a style.
Panel_t* grupanel_panel_con_titulo_u(const char16_t* titulo, Panel_t* panel, int32_t estilo);
}
