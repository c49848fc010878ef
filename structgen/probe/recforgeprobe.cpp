// recforgeprobe <file.h> <module>: reads the file as lines, as an outside
// caller would, converts its last structure and prints the module C text; or
// prints the parser's message and ends with status 1.
// recforgeprobe xsd <schema> <module> <prefix> [modifiers] [purpose]: the nine
// texts of a module from a schema (the prefix for structures, enumerations and
// functions), each after a line "//// <name>".
// recforgeprobe modificadores <schema> <out>: a first modifiers file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gencstruct.h"
#include "gencxml.h"
#include "quonmem/quonmem.h"
#include "quontxt/quontxt.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

namespace {

// These three adapt the typed destroyers to the void** callback that the pointer arrays take for
// their elements.
void destruye_struct(void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); }
void destruye_enum(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }
void destruye_mod(void** e) { gencxml_destruye_modificador_struct(reinterpret_cast<modificador_struct_t**>(e)); }

int esquema(int argc, char** argv) {
    // The count includes the program name and the mode word, so 5 is the form without options and
    // 7 the one with both.
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr, "usage: %s xsd <schema> <module> <prefix> [modifiers] [purpose]\n", argv[0]);
        return 2;
    }
    ArrPunteroConTipo_t *estructuras = nullptr, *enums = nullptr, *mods = nullptr;
    gencxml_lee_estructuras_schema2(argv[2], &estructuras, &enums);
    // An empty argument stands for no modifiers, which lets a purpose be given without a modifiers
    // file.
    if (argc >= 6 && *argv[5]) mods = gencxml_lee_modificadores_struct(argv[5]);
    // A purpose that is not a number reads as 0, the same as leaving it out.
    const uint32_t proposito = argc == 7 ? static_cast<uint32_t>(std::atoi(argv[6])) : 0;
    ArrCADENA_t* t[9] = {};
    const char* p = argv[4];
    gencxml_genera_codigo_c(estructuras, enums, mods, proposito, argv[3], p, p, p, argv[3], p, &t[0], &t[1], &t[2],
                            &t[3], &t[4], &t[5], &t[6], &t[7], &t[8]);
    // The names must stay in the order in which the nine arrays are passed above, as the loop
    // pairs them by index.
    const char* nombres[9] = {"tli", "inl", "c", "c_calculo", "msg", "inl_msg", "c_msg", "inl_panel", "c_panel"};
    for (int k = 0; k < 9; ++k) {
        std::printf("//// %s\n", nombres[k]);
        for (uint32_t i = 0, n = arr_NumElemsCADENA(t[k]); i < n; ++i) std::printf("%s\n", arr_GetCADENA(t[k], i));
        arr_DestruyeCADENA(&t[k]);
    }
    // The modifiers array exists only when a file was named, unlike the other two.
    if (mods) arr_DestruyePunteroConTipo(&mods, destruye_mod);
    arr_DestruyePunteroConTipo(&estructuras, destruye_struct);
    arr_DestruyePunteroConTipo(&enums, destruye_enum);
    return 0;
}

int modificadores(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s modificadores <schema> <out>\n", argv[0]);
        return 2;
    }
    // The enumerations are not used in this mode, but the reader hands them back with the
    // structures and they have to be destroyed too.
    ArrPunteroConTipo_t *estructuras = nullptr, *enums = nullptr;
    gencxml_lee_estructuras_schema2(argv[2], &estructuras, &enums);
    gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(estructuras, argv[3]);
    arr_DestruyePunteroConTipo(&estructuras, destruye_struct);
    arr_DestruyePunteroConTipo(&enums, destruye_enum);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The mode words are tested before the plain form, so a header called exactly "xsd" would be
    // taken as a mode.
    if (argc >= 2 && std::strcmp(argv[1], "xsd") == 0) return esquema(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "modificadores") == 0) return modificadores(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file.h> <module>\n", argv[0]);
        return 2;
    }
    ArrCADENA_t* lineas = lc_LeeFicheroTxt(argv[1], 1);
    if (!lineas) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    gencstruct_t* estructura = nullptr;
    char* mensaje = nullptr;
    const logico_t ok = gencstruct_crea_a_partir_de_codigo_fuente(lineas, &estructura, &mensaje);
    // Freed before the result is examined, so that both outcomes release the lines.
    arr_DestruyeCADENA(&lineas);
    // Status 1 means the source was refused, with the parser's message on standard output; status
    // 2 covers wrong usage and an unreadable file. The message is the caller's to free.
    if (ok == FALSO) {
        std::printf("%s\n", mensaje);
        qn_libera(&mensaje);
        return 1;
    }
    // The generator takes an array, so the single structure is wrapped in one.
    ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(estructuras, estructura);
    ArrCADENA_t* codigo = gencstruct_genera_codigo_c(estructuras, argv[2], FALSO);
    for (uint32_t i = 0, n = arr_NumElemsCADENA(codigo); i < n; ++i) std::printf("%s\n", arr_GetCADENA(codigo, i));
    arr_DestruyeCADENA(&codigo);
    gencstruct_destruye(&estructura);
    // The structure was destroyed just above through its own pointer, so the array is given no
    // element callback; one that destroyed the elements would free it twice.
    arr_DestruyePunteroConTipo(&estructuras, nullptr);
    return 0;
}
