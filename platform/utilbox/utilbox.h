// Save files of the base libraries, read from a memory block and written into a
// growing one. The one byte format of every save stream:
//   - little-endian throughout;
//   - unsigned char and boolean: 1 byte (a boolean other than 0 or 1 is a failed read);
//   - unsigned 16-bit number: 2 bytes; 32-bit number or enumeration: 4 bytes;
//   - double: the 8 bytes of its bit pattern, copied, never converted (every NaN survives);
//   - 8-bit text: a 16-bit byte count and the bytes, no terminator;
//   - UTF-16 text: a 16-bit count of code units and the units, 2 bytes each, no
//     terminator (a zero unit inside is a failed read);
//   - optional item: one marker byte, 0 absent or 1 present, then the item when
//     present (any other marker is a failed read);
//   - array: a 32-bit count and its elements.
// A read that would pass the end of the block reads nothing outside it: it
// yields null or zero and a report, and every later read fails the same way.
// A write that cannot be stored whole (a text too long for its 16-bit count, a
// stream past 4294967295 bytes) is reported and fails the writer: nothing more
// is written to it.
// Readers and writers carry their kind. A function given no stream, a stream
// of the other direction or a block that is no stream makes one report (the
// function named in its message) and does nothing, giving its null or zero
// result; a reader given to a writer's function fails besides. Releasing a
// null variable does nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "common/qntypes.h"

struct ArrULong_t;
struct ArrPunteroConTipo_t;
typedef void (*DestruyeElemento_t)(void** elemento);
struct LectorQuonsave_t;
struct EscritorQuonsave_t;

extern "C" {
LectorQuonsave_t* quonsave_fichmem_para_lectura(const FicheroMemoria_t* fichero);
// New 8-bit string (freed with quonstr_destruye), or null past the end.
char* quonsave_lee_cadena(LectorQuonsave_t* lector);
// New array of 32-bit numbers (freed with arr_DestruyeULong), or null past the end.
ArrULong_t* quonsave_lee_arr_ulong(LectorQuonsave_t* lector);
// One byte, or 0 past the end.
uint8_t quonsave_lee_uchar(LectorQuonsave_t* lector);
// A 32-bit number, or 0 past the end.
uint32_t quonsave_lee_ulong(LectorQuonsave_t* lector);
void quonsave_cierra_fichmem_para_lectura(LectorQuonsave_t** lector);

// Writing into a growing memory block, in the same layout.
EscritorQuonsave_t* quonsave_fichmem_para_escritura(void);
void quonsave_escribe_uchar(EscritorQuonsave_t* escritor, uint8_t valor);
void quonsave_escribe_ulong(EscritorQuonsave_t* escritor, uint32_t valor);
// A text longer than 65535 bytes is reported and fails the writer.
void quonsave_escribe_cadena(EscritorQuonsave_t* escritor, const char* cadena);
// The bytes written so far, valid until the next write or the close.
const uint8_t* quonsave_fichmem_escrito(const EscritorQuonsave_t* escritor, uint32_t* longitud);
void quonsave_cierra_fichmem_para_escritura(EscritorQuonsave_t** escritor);

// Probe: bytes left to read, and whether a read has failed.
uint32_t quonsave_probe_restante(const LectorQuonsave_t* lector);
logico_t quonsave_probe_fallido(const LectorQuonsave_t* lector);
// Colour identifiers of materials.
enum : uint32_t { IDCOLMAT_LADRILLO = 1, IDCOLMAT_VIDRIO = 2, IDCOLMAT_INVISIBLE = 3 };
// Red, green, blue and alpha (0..255) of a material colour identifier.
void idcolmat_valores_rgba_material(uint32_t id_color, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a);

// A reference not in `referencias`: `referencia` itself, or else `referencia`
// followed by 2, 3, ... until free. A new text (freed with quonstr_destruye).
struct ArrCADENA_t;
char* quonref_referencia_nueva_como_numerica_si_ya_existe(const ArrCADENA_t* referencias, const char* referencia);

// Booleans: one byte, 0 or 1 (any other value is a failed read).
logico_t quonsave_lee_bool(LectorQuonsave_t* lector);
void quonsave_escribe_bool(EscritorQuonsave_t* escritor, logico_t valor);

// Save streams on files. quonsave_registra_bin reads the rest of the file into
// a memory block and gives a memory reader over it (freed, block and all, by
// quonsave_libera). quonsave_registra_bin_escritura gives a memory writer whose
// bytes go to the file when quonsave_libera_escritura releases it (FALSO when
// that write failed); quonsave_libera releases either kind, a writer flushed
// to its file. The caller opens and closes the file.
LectorQuonsave_t* quonsave_registra_bin(FILE* fichero);
void quonsave_libera(LectorQuonsave_t** lector);
EscritorQuonsave_t* quonsave_registra_bin_escritura(FILE* fichero);
// The same as an editable text: each value written is one line in the C locale
// (numbers in decimal, doubles with 17 significant digits, texts as they are).
EscritorQuonsave_t* quonsave_registra_texto_editable(FILE* fichero);
logico_t quonsave_libera_escritura(EscritorQuonsave_t** escritor);

// Arrays of records: a 32-bit count and the elements, each read or written by
// the caller's function. Each element takes at least one byte, so a count
// beyond the bytes left is a failed read; a failed read gives null (the
// elements read so far freed with `destruye`).
typedef void* (*LeeElementoQuonsave_t)(LectorQuonsave_t* lector);
typedef void (*EscribeElementoQuonsave_t)(EscritorQuonsave_t* escritor, const void* elemento);
ArrPunteroConTipo_t* quonsave_lee_arr_punteros(LectorQuonsave_t* lector, LeeElementoQuonsave_t fncptr_lee,
                                               DestruyeElemento_t destruye);
void quonsave_escribe_arr_punteros(EscritorQuonsave_t* escritor, const ArrPunteroConTipo_t* arr,
                                   EscribeElementoQuonsave_t fncptr_escribe);

// Doubles, unsigned 16-bit numbers, optional UTF-16 texts and optional records,
// each read as null or zero after a failed read. Writers take the value first.
typedef void (*GrabaEstructuraQuonsave_t)(const void* estructura, EscritorQuonsave_t* escritor);
double quonsave_lee_double(LectorQuonsave_t* lector);
void quonsave_graba_double(double valor, EscritorQuonsave_t* escritor);
uint16_t quonsave_lee_ushort(LectorQuonsave_t* lector);
void quonsave_graba_ushort(uint16_t valor, EscritorQuonsave_t* escritor);
// New UTF-16 string (freed with widestr_destruye), or null when absent.
char16_t* quonsave_lee_cadena_unicode_opcional(LectorQuonsave_t* lector);
void quonsave_graba_cadena_unicode_opcional(const char16_t* cadena, EscritorQuonsave_t* escritor);
// The record that `fncptr_lee` reads, or null when the stream holds none.
void* quonsave_lee_estructura_opcional2(LectorQuonsave_t* lector, LeeElementoQuonsave_t fncptr_lee);
// Writes the absence of a record, or the record through `fncptr_graba`.
void quonsave_graba_estructura_opcional2(const void* estructura, EscritorQuonsave_t* escritor,
                                         GrabaEstructuraQuonsave_t fncptr_graba);

// Whether a read of the stream has failed (CIERTO, reported, for anything but a reader).
logico_t quonsave_lectura_fallida(const LectorQuonsave_t* lector);
// Fills `fichero` with the bytes written so far (valid until the next write or
// the close); FALSO after a failed write.
logico_t quonsave_fichmem_escrito_correcto(const EscritorQuonsave_t* escritor, FicheroMemoria_t* fichero);
// The readers and writers that generated C code calls (quonsave.h of the C
// headers, where the stream is `struct quonsave_datos_t`: a reader for the
// readers, a writer for the writers). Optional items carry the marker byte;
// arrays of optional arrays a marker on every element too; arrays of records
// none on their elements.
struct ArrBOOL_t;
struct ArrCADENA_t;
struct ArrCADENA_u_t;
struct ArrDouble_t;
struct ArrUChar_t;
struct ArrUShort_t;
struct ArrPunto2D_t;
struct ArrPunto3D_t;
char* quonsave_lee_cadena_opcional(LectorQuonsave_t* lector);
ArrBOOL_t* quonsave_lee_arr_bool_opcional(LectorQuonsave_t* lector);
ArrCADENA_t* quonsave_lee_arr_cadenas_opcional(LectorQuonsave_t* lector);
ArrCADENA_u_t* quonsave_lee_arr_cadenas_unicode_opcional(LectorQuonsave_t* lector);
ArrDouble_t* quonsave_lee_arr_double(LectorQuonsave_t* lector);
ArrDouble_t* quonsave_lee_arr_double_opcional(LectorQuonsave_t* lector);
ArrUChar_t* quonsave_lee_arr_uchar_opcional(LectorQuonsave_t* lector);
ArrULong_t* quonsave_lee_arr_ulong_opcional(LectorQuonsave_t* lector);
ArrUShort_t* quonsave_lee_arr_ushort(LectorQuonsave_t* lector);
ArrUShort_t* quonsave_lee_arr_ushort_opcional(LectorQuonsave_t* lector);
ArrPunto2D_t* quonsave_lee_arr_puntos2D(LectorQuonsave_t* lector);
ArrPunto2D_t* quonsave_lee_arr_puntos2D_opcional(LectorQuonsave_t* lector);
ArrPunto3D_t* quonsave_lee_arr_puntos3D_opcional(LectorQuonsave_t* lector);
// Optional arrays of optional arrays (a failure frees what was read, gives null).
ArrPunteroConTipo_t* quonsave_lee_arr_punteros_opcional_td(LectorQuonsave_t* lector, LeeElementoQuonsave_t fncptr_lee,
                                                           DestruyeElemento_t destruye);
// Optional arrays of records, and of arrays of records: after a failure the
// records read so far are kept (the record being built owns them).
ArrPunteroConTipo_t* quonsave_lee_arr_punteros_opcional_st(LectorQuonsave_t* lector, LeeElementoQuonsave_t fncptr_lee);
ArrPunteroConTipo_t* quonsave_lee_arr_punteros_array_st_opcional(LectorQuonsave_t* lector,
                                                                LeeElementoQuonsave_t fncptr_lee);
void quonsave_graba_bool(logico_t valor, EscritorQuonsave_t* escritor);
void quonsave_graba_uchar(uint8_t valor, EscritorQuonsave_t* escritor);
// A value above 4294967295 is reported and fails the writer.
void quonsave_graba_ulong(uint64_t valor, EscritorQuonsave_t* escritor);
void quonsave_graba_cadena_opcional(const char* cadena, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_bool(const ArrBOOL_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_cadenas(const ArrCADENA_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_cadenas_unicode(const ArrCADENA_u_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_double(const ArrDouble_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_uchar(const ArrUChar_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_ulong(const ArrULong_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_ushort(const ArrUShort_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_puntos2D(const ArrPunto2D_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_puntos3D(const ArrPunto3D_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_bool_opcional(const ArrBOOL_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_cadenas_opcional(const ArrCADENA_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_cadenas_unicode_opcional(const ArrCADENA_u_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_double_opcional(const ArrDouble_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_uchar_opcional(const ArrUChar_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_ulong_opcional(const ArrULong_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_ushort_opcional(const ArrUShort_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_puntos2D_opcional(const ArrPunto2D_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_puntos3D_opcional(const ArrPunto3D_t* arr, EscritorQuonsave_t* escritor);
void quonsave_graba_arr_punteros_opcional_td(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* escritor,
                                            GrabaEstructuraQuonsave_t fncptr_graba);
// A null record in the array is reported and fails the writer.
void quonsave_graba_arr_punteros_opcional_st(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* escritor,
                                            GrabaEstructuraQuonsave_t fncptr_graba);
void quonsave_graba_arr_punteros_array_st_opcional(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* escritor,
                                                  GrabaEstructuraQuonsave_t fncptr_graba);
}
