// Start-up common to the two programs.
#pragma once

#include <cstdint>

#include "kernel32/kernel32.h"

// Windows entry function: instance, previous instance, command-line tail, show state.
typedef int32_t (*EntradaPrograma_t)(void* instancia, void* anterior, const char16_t* cola, int32_t mostrar);

// The command line without the program name and the blanks after it (a pointer into `linea`).
// A quoted program name ends at the first quote that no odd run of backslashes
// escapes, as GetCommandLineW writes it.
const char16_t* cola_linea_comandos(const char16_t* linea);

// Show state from the start-up information: its value when the flags say it is set, else 10.
int32_t estado_ventana(const STARTUPINFOW& info);

// Exit status of a program whose entry function returned `resultado`: a
// non-zero result never becomes status 0 (results outside 1..255 give 255).
int estado_salida(int32_t resultado);

// Folder where the program's libraries are looked for first: the `directorio_dlls`
// value taken relative to the program's own folder.
std::string carpeta_bibliotecas(const char16_t* directorio_dlls);

// The whole program: binds its libraries from `directorio_dlls`, calls the entry
// function with the command-line tail and the show state, and returns the exit status.
int ejecuta_programa(EntradaPrograma_t entrada, const char16_t* directorio_dlls);
