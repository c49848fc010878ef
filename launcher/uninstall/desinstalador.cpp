// The uninstaller: starts the removal utility.
#include "desinstalador.h"

#include "appshell/appshell.h"
#include "descripcion.h"
#include "kernel32/kernel32.h"
#include "removermain/removermain.h"

QN_CAMPOS_INSTALADOR(u" ", u"0", u"c:\\", u".", u"0", u"No")

Programa_t* crea_programa_desinstalador() { return programa_desinstalador(0, fichero_componentes()); }

int32_t arranque_desinstalador(void* instancia, void*, const char16_t* cola, int32_t) {
    const CamposInstalador c = campos_instalador();
    SetCurrentDirectoryW(c.directorio_dlls + kIndiceDirectorioDlls);
    return buclmain_WinMain(instancia, cola, 0, 0, "uninstall", crea_programa_desinstalador, nullptr, nullptr,
                            nullptr, nullptr, 0, 0, nullptr, 0, removermain_FuncionPrincipal, c.instalador,
                            c.idioma[kIndiceIdioma], c.modo[kIndiceModo], c.directorio_dlls + kIndiceDirectorioDlls,
                            c.directorio_instalar + kIndiceDirectorioInstalar, c.version[kIndiceVersion], 0,
                            "removermain", 1, 0);
}
