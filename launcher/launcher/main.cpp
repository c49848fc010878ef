#include "arranque.h"
#include "lanzador.h"

int main() { return ejecuta_programa(arranque_lanzador, campos_instalador().directorio_dlls + kIndiceDirectorioDlls); }
