// Probe of the FDS input-file writer: number and identifier texts, meshes,
// volumes, the general alarm and whole files.
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "demo.h"
#include "qnfds.h"
#include "qnfdstag.h"

namespace {

// Numbers are read without the process locale.
bool numero(const char* texto, double* valor) {
    // The whole text has to be consumed, so "1.5x" and "1,5" fail even though a number starts
    // them, and so does an empty text.
    const char* fin = texto + std::strlen(texto);
    auto r = std::from_chars(texto, fin, *valor);
    return r.ec == std::errc() && r.ptr == fin;
}

bool numeros(char** args, int n, double* valores) {
    // Stops at the first bad argument, with the values before it already stored; callers use the
    // array only on success.
    for (int i = 0; i < n; ++i)
        if (!numero(args[i], &valores[i])) {
            std::fprintf(stderr, "fdsprobe: not a number: %s\n", args[i]);
            return false;
        }
    return true;
}

void imprime(const qnfds_lineas_t& lineas) {
    for (const std::string& l : lineas) std::printf("%s\n", l.c_str());
}

int uso() {
    std::fprintf(stderr,
                 "usage: fdsprobe real <value> [<unit code>] | coord <value> | id <name>\n"
                 "       fdsprobe mesh|volume xmin ymin zmin xmax ymax zmax meshes dx dy dz\n"
                 "       fdsprobe alarm <n> | empty <folder> <T_END> <title> | demo <folder>\n");
    return 2;
}

// Takes over the model and destroys it whether or not the file was written. The result is the exit
// code of the process: 0 on success, 1 on a failed write.
int escribe(qnfds_modelo_t* m, const std::string& carpeta, uint32_t t_end, const char* titulo) {
    std::string ruta = carpeta + "/project.fds";
    logico_t ok = qnfds_escribe_fichero(m, t_end, titulo, ruta.c_str());
    qnfds_destruye_modelo(&m);
    if (ok != CIERTO) {
        std::fprintf(stderr, "fdsprobe: cannot write %s\n", ruta.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Adopts the locale of the environment, in which the decimal mark may be a comma. The texts
    // printed below are thus made under the user's locale, while numero stays unaffected.
    std::setlocale(LC_ALL, "");
    if (argc < 2) return uso();
    std::string orden = argv[1];
    double v[10];
    if (orden == "real" && (argc == 3 || argc == 4)) {
        // Kept when no unit code is given. A code from the command line is read as a double and
        // loses its fraction in the cast.
        double unidad = 15;
        if (!numero(argv[2], &v[0]) || (argc == 4 && !numero(argv[3], &unidad))) return uso();
        std::printf("%s\n", qnfdstag_texto_real(qnfdspropt_convierte(v[0], static_cast<uint32_t>(unidad))).c_str());
        return 0;
    }
    if (orden == "coord" && argc == 3) {
        if (!numero(argv[2], &v[0])) return uso();
        std::printf("%s\n", qnfdstag_texto_coordenada(v[0], 8).c_str());
        return 0;
    }
    if (orden == "id" && argc == 3) {
        std::printf("%s\n", qnfdstag_id_de_nombre(argv[2]).c_str());
        return 0;
    }
    if ((orden == "mesh" || orden == "volume") && argc == 12) {
        // Twelve arguments are the program, the order and ten numbers: the six limits in v[0] to
        // v[5], the mesh count in v[6], the steps in v[7] to v[9]. A bad number has already been
        // reported, so the usage text is skipped.
        if (!numeros(argv + 2, 10, v)) return 2;
        auto n = static_cast<uint32_t>(v[6]);
        if (orden == "mesh") {
            qnfds_lineas_t lineas;
            auto meshes = qnfdsmesh_crea_meshes(v[0], v[1], v[2], v[3], v[4], v[5], n, v[7], v[8], v[9]);
            // The meshes belong to no model here, so each is freed as soon as its line is written.
            for (qnfds_mesh_t*& m : meshes) {
                qnfdsmesh_escribe(lineas, m);
                qnfdsmesh_destruye(&m);
            }
            imprime(lineas);
            return 0;
        }
        qnfds_modelo_t* m = qnfds_crea_modelo("project", n, v[7], v[8], v[9]);
        qnfds_limites3d_t caja{v[0], v[1], v[2], v[3], v[4], v[5]};
        qnfds_define_volumen(m, &caja);
        qnfds_lineas_t lineas;
        for (const qnfds_vent_t* vent : *qnfds_vents(m)) qnfdsvent_escribe(lineas, vent);
        for (const qnfds_mesh_t* mesh : *qnfds_meshes(m)) qnfdsmesh_escribe(lineas, mesh);
        // The lines are strings of their own and outlive the model.
        qnfds_destruye_modelo(&m);
        imprime(lineas);
        return 0;
    }
    if (orden == "alarm" && argc == 3) {
        if (!numero(argv[2], &v[0]) || v[0] < 1 || v[0] > 100000) return uso();
        qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
        auto* ids = new std::vector<std::string>;
        // With 40 ids the groups hold D1 to D39 and D40, which shows the split at 39 inputs.
        for (uint32_t i = 1; i <= static_cast<uint32_t>(v[0]); ++i) ids->push_back("D" + std::to_string(i));
        qnfds_anyade_alarma_general(m, &ids, 2.0);
        qnfds_lineas_t lineas;
        for (const qnfds_control_t* c : *qnfds_controles(m)) qnfdsctrl_escribe(lineas, c);
        qnfds_destruye_modelo(&m);
        imprime(lineas);
        return 0;
    }
    if (orden == "empty" && argc == 5) {
        // The upper bound is the largest uint32_t, the type in which escribe takes T_END.
        if (!numero(argv[3], &v[0]) || v[0] < 0 || v[0] > 4294967295.) return uso();
        // No volume is defined, so the model has neither raster nor meshes nor vents, and its
        // record groups come out as blank lines.
        return escribe(qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25), argv[2], static_cast<uint32_t>(v[0]),
                       argv[4]);
    }
    if (orden == "demo" && argc == 3) return escribe(qnfdsdemo_crea_modelo(), argv[2], 600, "Demo house");
    return uso();
}
