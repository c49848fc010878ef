// One record per kind of field: the C type text and what the generated code
// does with a member of that kind. The table itself is generated from
// tipos_campo.txt into tipos_campo_datos.h.
#pragma once

#include <cstdint>

struct TipoCampoDatos {
    const char* texto_c;       // "%s" stands for the field's type name
    bool nombra_tipo;          // the field names an enumeration, structure or element type
    bool es_puntero;           // the member is a pointer
    bool requiere_traspaso;    // taken by the address of the caller's pointer (when not const)
    bool admite_const;         // "const " as a parameter
    bool es_array;
    bool funciones_internas;   // the named type's functions may be file-local
    uint32_t tipo_callback;    // kind number of the callers' field callbacks
    const char* includes;      // blank-separated; "{modulo}" and "name?iguales" as in the data file
    const char* destruye;      // destroy call template, "" for none
    const char* copia;         // "=" assigned, "" nothing, else the copy function
    const char* copia_extra;   // extra argument of the copy function, "" for none
    // The bodies of the readers, writers and equality function; "" for none.
    const char* lee;              // save-file reader line
    const char* libera;           // release after the constructor call
    const char* libera_opcional;  // the same for an optional member
    const char* graba;            // save-file writer line
    const char* lee_xml;          // XML reader: form, function[, extra]
    const char* graba_xml;        // XML writer: form, function(s)[, extra]
    const char* iguales;          // equality condition
};

inline constexpr uint32_t kNumTiposCampo = 31;
