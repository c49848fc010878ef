/*
 * Makes and frees the record of a generated base price. The record borrows its texts and the
 * reserved pointer, but owns the two lists that it takes out of the caller's variables.
 */
#include "itembase/itembase.h"

#include <cstring>
#include <string>

#include "common/qntypes.h"
#include "exprcalc/exprcalc.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

QN_EXPORT Brpartid_t* brpartid_crea_generado(const char* codigo, const char* codigo_base,
                                             ArrPunteroConTipo_t** selecciones, void* reservado,
                                             VariablesNombre_t** variables) {
    Brpartid_t* b = qn_nuevo_bloque<Brpartid_t>();
    b->codigo = codigo;
    b->codigo_base = codigo_base;
    b->reservado = reservado;
    if (selecciones) {
        b->selecciones = *selecciones;
        *selecciones = nullptr;
    }
    if (variables) {
        b->variables = *variables;
        *variables = nullptr;
    }
    return b;
}

QN_EXPORT char* brpartid_codigo_segun_zona(const char* codigo, const char* codigo_base, uintptr_t zona) {
    // For example, codigo "A", codigo_base "B" and zona 3 give "A|B|3".
    std::string r = std::string(codigo ? codigo : "<null>") + "|" + (codigo_base ? codigo_base : "<null>") +
                    "|" + std::to_string(zona);
    // One byte more than the length, for the terminator that the copy takes along.
    char* c = static_cast<char*>(nousar_spy_malloc(r.size() + 1, nullptr, 0));
    std::memcpy(c, r.c_str(), r.size() + 1);
    return c;
}

QN_EXPORT void brpartid_destruye(Brpartid_t** partida) {
    if (!partida || !*partida) return;
    // The lists go first, while the block that holds their pointers still exists.
    arr_DestruyePunteroConTipo(&(*partida)->selecciones, nullptr);
    variable_destruye(&(*partida)->variables);
    qn_libera(partida);
}
