// The launcher: starts the manufacturer edition.
#include "lanzador.h"

#include "appshell/appshell.h"
#include "descripcion.h"
#include "editionmain/editionmain.h"
#include "kernel32/kernel32.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

QN_CAMPOS_INSTALADOR(u"R", u"0", u"c:\\QUON Ingenieros\\Tarifex\\Productos Brixwall", u"Dlls", u"0", u"Si")

ArrCADENA_t* crea_lista_fabricantes() {
    ArrCADENA_t* lista = arr_CreaCADENA(0);
    arr_AppendCADENA(lista, "brixwall");
    return lista;
}

ArrCADENA_t* crea_lista_cadenas_vacia() { return arr_CreaCADENA(0); }

AcadOrde_t* crea_conjunto_partidas() {
    AcadOrde_t* conjunto = acadorde_crea(0);
    acadorde_inserta(conjunto, "FFO010");
    acadorde_inserta(conjunto, "PTY010");
    return conjunto;
}

AcadOrde_t* crea_conjunto_vacio() { return acadorde_crea(1); }

Programa_t* crea_programa_lanzador() {
    Imagen_t* imagen = nousar_carga_recurso(rellena_imagen_programa);
    Imagen_t* icono = nousar_carga_recurso(rellena_icono_programa);
    // Offered in Castellano, Frances, Portugues, Catalan, Argentino, Mexicano and Gallego.
    Programa_t* programa =
        programa_producto("launcher", CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO, CIERTO, FALSO,
                          FALSO, FALSO, FALSO, "Brixwall", textos_nombre_producto, textos_descripcion_producto, 0,
                          imagen, icono, fichero_componentes(), 10);
    imagen_destruye(&imagen);
    imagen_destruye(&icono);
    return programa;
}

int32_t arranque_lanzador(void* instancia, void*, const char16_t* cola, int32_t) {
    const CamposInstalador c = campos_instalador();
    SetCurrentDirectoryW(c.directorio_dlls + kIndiceDirectorioDlls);
    return buclmain_WinMain(instancia, cola, 1, 1, "launcher", crea_programa_lanzador, crea_lista_fabricantes,
                            crea_lista_cadenas_vacia, crea_conjunto_partidas, crea_conjunto_vacio, 0, 0,
                            editionmain_FuncionPrincipal, 0, nullptr, c.instalador, c.idioma[kIndiceIdioma],
                            c.modo[kIndiceModo], c.directorio_dlls + kIndiceDirectorioDlls,
                            c.directorio_instalar + kIndiceDirectorioInstalar, c.version[kIndiceVersion], 0,
                            "editionmain", 0, 1);
}
