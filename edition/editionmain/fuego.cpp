/*
 * Takes a demonstration building through one FDS run and prints the outcome on standard output.
 * Control runs straight down, and the simulation folder links the stages: the model is written
 * there, the run is launched on it, and state and results are read back from the same path. A
 * failed installation returns before a model exists; the other paths meet at the shared clean-up
 * at the end.
 */
#include "fuego.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "busybar/monitor.h"
#include "dimp/dimp.h"
#include "dllcarga.h"
#include "edificio_demo.h"
#include "quonfds.h"
#include "quonfds_simulacion.h"
#include "qnfdsres.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

// Code page 1252 to UTF-8 (the characters 0x80 to 0x9F that differ from Latin-1 as "?").
std::string utf8(const char* t) {
    std::string r;
    // A null text gives an empty string. The bytes are read as unsigned because a signed char
    // would make accented letters negative and pass the ASCII test.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t); p && *p; ++p) {
        if (*p < 0x80) {
            r += static_cast<char>(*p);
        } else if (*p < 0xA0) {
            r += '?';
        } else {
            // From 0xA0 up the byte equals its code point, so two UTF-8 bytes suffice: 0xF1
            // becomes 0xC3 0xB1.
            r += static_cast<char>(0xC0 | (*p >> 6));
            r += static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    return r;
}

// The simulation folder: QN_CARPETA_SIMULACION, or a new temporary folder.
std::string carpeta_simulacion() {
    const char* c = std::getenv("QN_CARPETA_SIMULACION");
    if (c && *c) return c;
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/qnfuego_XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable buffer; the empty string tells the
    // caller that no folder could be made.
    if (!mkdtemp(plantilla.data())) return "";
    return plantilla;
}

}  // namespace

int fuego_simulacion_demo(void) {
    try {
        std::printf("fire simulation: install %u\n", quonfds_instala_programa());
    } catch (const dimp::ImportError& e) {
        std::printf("fire simulation: FDS cannot be installed (%s)\n", e.what());
        return 1;
    }
    quonfds_modelo_t* modelo = quonfds_demo_crea_edificio();
    std::string carpeta = carpeta_simulacion();
    // Stays 1 unless the run reaches state 4.
    int r = 1;
    if (quonfds_se_acepta_cierre(modelo, 0) != CIERTO || carpeta.empty()) {
        std::printf("fire simulation: the model was not generated\n");
    } else {
        quonfds_escribe_modelo(modelo, carpeta.c_str(), FALSO);
        prgsfichmon_t* monitor = quonfds_lanza_simulacion(modelo, nullptr, nullptr, carpeta.c_str(), nullptr);
        prgsfichmon_espera_fin(monitor, 10);
        prgsfichmon_destruye(&monitor);
        uint32_t estado = quonfds_estado_simulacion(carpeta.c_str(), nullptr);
        qnfdsres_resultados_fichero_t* res = quonfds_lee_resultados_fichero(carpeta.c_str());
        uint32_t plantas = 0, puntos = 0;
        std::string textos;
        // Floors are probed by number from 0 to 64; those without points are skipped and not
        // counted, so gaps do no harm.
        for (uint32_t planta = 0; planta <= 64; ++planta) {
            ArrPunto3D_t* c = qnfdsres_coordenadas_puntos_de_una_planta(res, static_cast<uint16_t>(planta));
            uint32_t n = arr_NumElemsPunto3D(c);
            arr_DestruyePunto3D(&c);
            if (n == 0) continue;
            ++plantas;
            puntos += n;
            for (uint32_t i = 0; i < n; ++i) {
                ArrCADENA_t* t = qnfdsres_textos_info_punto(res, static_cast<uint16_t>(planta), i);
                textos += "floor " + std::to_string(planta) + ", point " + std::to_string(i) + ":\n";
                for (uint32_t k = 0; k < arr_NumElemsCADENA(t); ++k) textos += "  " + utf8(arr_GetCADENA(t, k)) + "\n";
                arr_DestruyeCADENA(&t);
            }
        }
        qnfdsres_destruye_resultados_fichero(&res);
        std::printf("fire simulation: state %u, floors %u, points %u\n%s", estado, plantas, puntos, textos.c_str());
        r = estado == 4 ? 0 : 1;
    }
    quonfds_destruye_modelo(&modelo);
    std::fflush(stdout);
    return r;
}
