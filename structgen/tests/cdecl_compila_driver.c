/* Compiles the module generated from obra.h: its enumeration is declared by the
   including code, as the header's own would be. */
enum color_t { COLOR_ROJO, COLOR_VERDE };

#include "obra.c"
