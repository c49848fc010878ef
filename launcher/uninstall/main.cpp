#include "arranque.h"
#include "desinstalador.h"

int main() {
    return ejecuta_programa(arranque_desinstalador, campos_instalador().directorio_dlls + kIndiceDirectorioDlls);
}
