// Writes the C text of the round-trip module "ronda" to the file named by its
// argument (left alone when unchanged), for the targets that compile it.
#include <fstream>
#include <sstream>
#include <string>

#include "ronda.h"

namespace {

void destruye_estructura(void** e) { gencstruct_destruye(reinterpret_cast<gencstruct_t**>(e)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    ArrPunteroConTipo_t* e = arr_CreaPunteroConTipo(0);
    ronda::anyade_modulo_ronda(e);
    ArrCADENA_t* lineas = gencstruct_genera_codigo_c(e, "ronda", FALSO);
    std::string texto;
    for (uint32_t i = 0; i < arr_NumElemsCADENA(lineas); ++i) texto += std::string(arr_GetCADENA(lineas, i)) + "\n";
    arr_DestruyeCADENA(&lineas);
    arr_DestruyePunteroConTipo(&e, destruye_estructura);
    std::ifstream viejo(argv[1], std::ios::binary);
    std::stringstream leido;
    leido << viejo.rdbuf();
    if (viejo && leido.str() == texto) return 0;
    viejo.close();
    std::ofstream(argv[1], std::ios::binary) << texto;
    return 0;
}
