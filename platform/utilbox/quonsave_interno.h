// Hooks of the stream core for the other stream modules of utilbox.
#pragma once

#include <cstddef>
#include <cstdint>

struct LectorQuonsave_t;
struct EscritorQuonsave_t;

// Both kinds of stream begin with their kind: generated C code sees either as
// one struct quonsave_datos_t, so every function checks what it is given.
enum : uint32_t { QUONSAVE_I_LECTOR = 0x4C515351u, QUONSAVE_I_ESCRITOR = 0x45515351u };
// Whether `lector` is a reader. Otherwise (null, a writer, no stream at all)
// one report naming `funcion`, and the caller does nothing.
bool quonsave_i_lector(const LectorQuonsave_t* lector, const char* funcion);
// Whether `escritor` is a writer. Otherwise one report naming `funcion`, and
// the caller does nothing; a reader given instead fails.
bool quonsave_i_escritor(const EscritorQuonsave_t* escritor, const char* funcion);

// n bytes of the reader, or null (reported once, the stream failed) when fewer are left.
const uint8_t* quonsave_i_toma(LectorQuonsave_t* lector, uint32_t n, int32_t linea);
// Fails the stream, reporting `texto` unless it had failed already.
void quonsave_i_falla(LectorQuonsave_t* lector, const char* texto, int32_t linea);
void quonsave_i_falla_escritura(EscritorQuonsave_t* escritor, const char* texto, int32_t linea);
bool quonsave_i_escritura_fallida(const EscritorQuonsave_t* escritor);
void quonsave_i_escribe(EscritorQuonsave_t* escritor, const void* bytes, size_t n);
// Makes a writer an editable text: each value one line in the C locale.
void quonsave_i_modo_texto(EscritorQuonsave_t* escritor);
