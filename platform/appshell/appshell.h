// The main loop of the program. This stand-in records and prints what it is
// given, calls the builders (it owns what they return, and frees it), calls the
// main function and returns its result.
#pragma once

#include <cstdint>

#include "common/programa.h"

struct ArrCADENA_t;

typedef Programa_t* (*CreaPrograma_t)(void);
typedef ArrCADENA_t* (*CreaListaCadenas_t)(void);
typedef AcadOrde_t* (*CreaConjunto_t)(void);
// Main function of a product module; it gets the set of the edition's items
// (null when the program hands over none).
typedef int32_t (*FuncionPrincipal_t)(const AcadOrde_t* partidas);

// The arguments of the last call, as received.
struct LlamadaBuclmain_t {
    void* instancia;
    const char16_t* linea_comandos;
    uintptr_t a3, a4;
    const char* nombre_base;
    CreaPrograma_t crea_programa;
    CreaListaCadenas_t crea_lista_7, crea_lista_8;
    CreaConjunto_t crea_conjunto_9, crea_conjunto_10;
    uintptr_t a11, a12;
    FuncionPrincipal_t principal_producto;
    uintptr_t a14;
    FuncionPrincipal_t principal_desinstalador;
    const char16_t* instalador;
    char16_t idioma, modo;
    const char16_t* directorio_dlls;
    const char16_t* directorio_instalar;
    char16_t version;
    uintptr_t a22;
    const char* biblioteca_principal;
    int16_t a24, a25;
    // What the stand-in saw.
    char directorio_actual[4096];
    logico_t principal_cargada_antes;  // the main function's library was mapped before its call
    int32_t resultado_principal;
};

extern "C" {
int32_t buclmain_WinMain(void* instancia, const char16_t* linea_comandos, uintptr_t a3, uintptr_t a4,
                         const char* nombre_base, CreaPrograma_t crea_programa,
                         CreaListaCadenas_t crea_lista_7, CreaListaCadenas_t crea_lista_8,
                         CreaConjunto_t crea_conjunto_9, CreaConjunto_t crea_conjunto_10, uintptr_t a11,
                         uintptr_t a12, FuncionPrincipal_t principal_producto, uintptr_t a14,
                         FuncionPrincipal_t principal_desinstalador, const char16_t* instalador,
                         char16_t idioma, char16_t modo, const char16_t* directorio_dlls,
                         const char16_t* directorio_instalar, char16_t version, uintptr_t a22,
                         const char* biblioteca_principal, int16_t a24, int16_t a25);

// Probe: the last call (null before any); the number of calls.
const LlamadaBuclmain_t* appshell_probe_ultima_llamada(void);
uint32_t appshell_probe_num_llamadas(void);
// Whether the stand-in calls the builders and the main function (on by default).
void appshell_probe_llama_constructores(logico_t activo);
}
