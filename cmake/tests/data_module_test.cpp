// A data module holds each payload file, or the byte range of it that it names,
// byte for byte, aligned, followed by a null byte, and exports its accessor alone;
// a payload may be written at build time.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

extern "C" const uint8_t* datafx_carga(uint32_t n, uint32_t* longitud);

namespace {

std::string fichero(const char* nombre) {
    std::ifstream f(std::string(QN_PAYLOADS) + "/" + nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct Carga {
    uint32_t numero;
    const char* fichero;    // the payload file, or null for one written at build time
    size_t desde;           // where its bytes begin in that file
    uint32_t longitud;
    const char* principio;  // its first bytes, as written by hand
    size_t n_principio;
};

constexpr Carga kCargas[] = {
    {0, "bytes.bin", 0, 265, "\0\1\2\3", 4},
    {1, "texto.txt", 0, 20, "Carga de prueba: \xc3\xb1\n", 20},
    {2, "bytes.bin", 250, 10, "\xfa\xfb\xfc", 3},
    {3, nullptr, 0, 21, "escrito al construir\n", 21},
};

TEST(DataModule, HoldsEachPayloadByteForByte) {
    for (const Carga& c : kCargas) {
        SCOPED_TRACE(c.numero);
        uint32_t longitud = 0;
        const uint8_t* datos = datafx_carga(c.numero, &longitud);
        ASSERT_NE(datos, nullptr);
        ASSERT_EQ(longitud, c.longitud);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(datos), c.n_principio),
                  std::string(c.principio, c.n_principio));
        if (c.fichero) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(datos), longitud),
                      fichero(c.fichero).substr(c.desde, c.longitud));
        }
        EXPECT_EQ(reinterpret_cast<uintptr_t>(datos) % 4, 0u);
        EXPECT_EQ(datos[longitud], 0);
    }
    uint32_t longitud = 7;
    EXPECT_EQ(datafx_carga(4, &longitud), nullptr);
    EXPECT_EQ(longitud, 0u);
}

TEST(DataModule, PayloadSymbolsAreHidden) {
    void* h = dlopen(QN_DATAFX, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_NE(dlsym(h, "datafx_carga"), nullptr);
    for (const char* oculto : {"datafx_bytes", "datafx_bytes_longitud", "datafx_texto", "datafx_texto_longitud",
                               "datafx_tramo", "datafx_generado"})
        EXPECT_EQ(dlsym(h, oculto), nullptr) << oculto;
    dlclose(h);
}

}  // namespace
