// Fuzz target of the results reader: the input is split at its first 0xFF byte
// into "project.out" and one "project_devc.csv" of a temporary folder, then
// read, and every point's texts and document are made, its chapter written and
// its chart drawn.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "jobreport/jobreport.h"
#include "chartkit/chartkit.h"
#include "qnassert/qnassert.h"
#include "quondocu/quondocu.h"
#include "qnfdsres.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

namespace {
// The static's initializer runs once per process, so the folder is made and the echo switched off
// on the first input only. The process id in the name keeps fuzzers running side by side out of
// each other's files.
std::string carpeta() {
    static std::string c = [] {
        std::string p = std::filesystem::temp_directory_path() / ("qnfdsres_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        qnassert_probe_eco(FALSO);
        return p;
    }();
    return c;
}

// Opening with "wb" truncates, so a shorter input leaves no tail of the previous one. With n at 0
// the file still exists, empty.
void escribe(const std::string& ruta, const uint8_t* d, size_t n) {
    if (FILE* f = std::fopen(ruta.c_str(), "wb")) {
        if (n) std::fwrite(d, 1, n, f);
        std::fclose(f);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string d = carpeta();
    // An empty input skips the search, as its data pointer need not be valid.
    const uint8_t* corte = size ? static_cast<const uint8_t*>(std::memchr(data, 0xFF, size)) : nullptr;
    // For the bytes 41 42 FF 43, n_out is 2 and the csv gets 4 - 2 - 1 = 1 byte, 43. With no 0xFF
    // everything goes to project.out and the csv is empty.
    size_t n_out = corte ? static_cast<size_t>(corte - data) : size;
    escribe(d + "/project.out", data, n_out);
    escribe(d + "/project_devc.csv", corte ? corte + 1 : data, corte ? size - n_out - 1 : 0);
    qnfdsres_resultados_fichero_t* r = qnfdsres_lee_resultados(d.c_str(), "project");
    for (uint32_t i = 0; i < apunorde_nousar_num_elementos(r->plantas); ++i) {
        const auto* pl = static_cast<const qnfdsres_planta_t*>(apunorde_nousar_get(r->plantas, i));
        uint16_t planta = static_cast<uint16_t>(pl->planta);
        ArrPunto3D_t* c = qnfdsres_coordenadas_puntos_de_una_planta(r, planta);
        arr_DestruyePunto3D(&c);
        for (uint32_t k = 0; k < pl->puntos->size(); ++k) {
            ArrCADENA_t* t = qnfdsres_textos_info_punto(r, planta, k);
            arr_DestruyeCADENA(&t);
            DocumentoObra_t* doc = qnfdsres_documento_punto(r, planta, k);
            Documento_t* capitulo = pdocu_probe_genera_capitulo(doc, 0);
            // Borrowed from the chapter: it is not destroyed here and must not be used once
            // capitulo is gone.
            const Documento_t* contenido = docuobj_probe_contenedor(capitulo, 0);
            int lienzo = 0;
            for (uint32_t j = 0; j < docuobj_probe_num_objetos(contenido); ++j) docuobj_probe_dibuja(contenido, j, &lienzo);
            docuobj_destruye(&capitulo);
            pdocu_destruye(&doc);
        }
    }
    qnfdsres_destruye_resultados_fichero(&r);
    qnassert_probe_borra();
    chartkit_probe_borra();
    return 0;
}
