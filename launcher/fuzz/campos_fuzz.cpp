// The directory fields as an installer may leave them: any units in the slot.
// Their value always ends inside the slot and the closing marker never moves.
// The first byte picks the field; the rest fills its slot (UTF-16LE).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "campos.h"

namespace {

template <size_t Ancho, typename Campo>
void prueba(Campo campo, size_t indice, const uint8_t* data, size_t size) {
    const Campo antes = campo;
    const size_t unidades = size / 2 < Ancho ? size / 2 : Ancho;
    std::memcpy(campo.data() + indice, data, unidades * 2);
    const char16_t* valor = acota_directorio(campo.data(), indice, Ancho) + indice;
    size_t largo = 0;
    while (largo < Ancho && valor[largo]) ++largo;
    if (largo >= Ancho) std::abort();
    for (size_t i = indice + Ancho; i < campo.size(); ++i)
        if (campo[i] != antes[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] & 1)
        prueba<kAnchoDirectorioInstalar>(
            campo_instalador<kAnchoDirectorioInstalar>(u"directorio_instalar", u"c:\\", true),
            kIndiceDirectorioInstalar, data + 1, size - 1);
    else
        prueba<kAnchoDirectorioDlls>(campo_instalador<kAnchoDirectorioDlls>(u"directorio_dlls", u"Dlls", true),
                                     kIndiceDirectorioDlls, data + 1, size - 1);
    return 0;
}
