// Builders of the programs' description records and what they draw on.
#pragma once

#include <cstdint>

#include "common/programa.h"
#include "widgetkit/widgetkit.h"

#define QN_FLAG_PARAM(L) , logico_t en_##L

// A product program described by its product name, in every language.
Programa_t* programa_producto(const char* nombre_base QN_RANURAS(QN_FLAG_PARAM), const char* nombre_fabricante,
                              RellenaTextosIdioma_t rellena_nombre_producto,
                              RellenaTextosIdioma_t rellena_descripcion, uint16_t valor_16,
                              const Imagen_t* imagen, const Imagen_t* icono,
                              const FicheroMemoria_t* componentes, int32_t valor_entero);

#undef QN_FLAG_PARAM

// Display name of language `numero_idioma`: the product name of that language
// without one final "." and the firm's name, in that language's format.
char16_t* nombre_idioma(const char16_t* nombre_fabricante, RellenaTextosIdioma_t rellena_nombre_producto,
                        int32_t numero_idioma);

// An internal program, offered in Castellano only, with one name for all languages.
Programa_t* programa_interno(const char* nombre, const char* descripcion, const Imagen_t* icono, uint16_t valor_16,
                             const FicheroMemoria_t* componentes);

Programa_t* programa_desinstalador(uint16_t valor_16, const FicheroMemoria_t* componentes);

// Text tables of the launcher.
void textos_nombre_producto(TextosIdioma_t* textos);
void textos_formato_nombre(TextosIdioma_t* textos);
void textos_descripcion_producto(TextosIdioma_t* textos);

// The embedded data of each program (one set per program).
const FicheroMemoria_t* fichero_imagen_programa();
const FicheroMemoria_t* fichero_icono_programa();
const FicheroMemoria_t* fichero_componentes();
void rellena_imagen_programa(RecursoImagen_t* recurso);
void rellena_icono_programa(RecursoImagen_t* recurso);

// The record builders of the two programs.
Programa_t* crea_programa_lanzador();
Programa_t* crea_programa_desinstalador();
