// The version-resource calls of Windows on PE images: the RT_VERSION resource
// of a PE32 or PE32+ image, found through its resource directory, addresses
// mapped through the section table, every offset checked.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// The length of the file's version block; 0 when it has none (or is no image).
uint32_t GetFileVersionInfoSizeA(const char* ruta, uint32_t* sin_uso);
// Copies the version block (at most `tam` bytes); 1 on success.
int32_t GetFileVersionInfoA(const char* ruta, uint32_t sin_uso, uint32_t tam, void* datos);
// The root block "\" only: the fixed file information (VS_FIXEDFILEINFO, 52
// bytes) inside a version block, bounded by the block's own length; 1 on success.
int32_t VerQueryValueA(const void* bloque, const char* sub_bloque, void** valor, uint32_t* tam);

// The reader under these calls: the version block of an image in memory, its
// offset in `desde` and its length as the result (0 when there is none).
uint32_t version_bloque_de_imagen(const uint8_t* imagen, size_t longitud, size_t* desde);
}

// The fixed file information's fields that the callers read.
inline constexpr size_t VERSION_FIJA_MS = 8;   // dwFileVersionMS
inline constexpr size_t VERSION_FIJA_LS = 12;  // dwFileVersionLS
