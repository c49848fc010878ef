// Lines of generated C source, in this project's own forms:
//   include     #include "name"
//   separator   an empty line, "/* ------------------------------------------------------------ */", an empty line
//   define      #define NAME "value"
//   pragma      #pragma message("text")
//     the value and the text written as C string literals (common/literal_c.h)
//   export macro of a project: QNDLL_<PROJECT>, the project's name without its
//     extension, in upper case, made a C identifier ("qab020g_plotvar.dli":
//     QNDLL_QAB020G_PLOTVAR). The build of that project's library defines it as
//     the export attribute; everywhere else the guard written with it defines
//     it as nothing. The macro itself is written without a line end, so that a
//     declaration follows on its line.
#pragma once

#include "common/qntypes.h"

struct ArrCADENA_t;
struct FicheroTexto_t;

extern "C" {
void utilgen_escribe_include(FicheroTexto_t* fichero, const char* nombre);
void utilgen_escribe_include_con_ext(FicheroTexto_t* fichero, const char* nombre_base, const char* extension);
// Adds the name to the list of includes unless it is there already.
void utilgen_anyade_include(ArrCADENA_t* includes, const char* nombre);
void utilgen_escribe_includes(FicheroTexto_t* fichero, const ArrCADENA_t* includes);
void utilgen_escribe_separacion_funciones(FicheroTexto_t* fichero);
// "#define <MACRO in upper case> "<valor>"".
void utilgen_escribe_define_macro_mayusculas(FicheroTexto_t* fichero, const char* macro, const char* valor);
void utilgen_escribe_pragma_version(FicheroTexto_t* fichero, const char* texto);
void utilgen_escribe_macro_dll(FicheroTexto_t* fichero, const char* proyecto);
// The export macro of the project of a generated file's path (its parent folder).
void utilgen_escribe_macro_dll_de_path_generado(FicheroTexto_t* fichero, const char* path_generado);
// New text: the project of a generated file's path (its parent folder); null
// for a path without one.
char* utilgen_proyecto_de_path(const char* path);
// New text: the export macro's name for a project.
char* utilgen_nombre_macro_dll(const char* proyecto);
}
