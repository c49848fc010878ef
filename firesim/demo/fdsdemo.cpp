// fdsdemo <folder>: builds the demonstration building, generates its FDS model,
// writes <folder>/project.fds and prints the line count of each group.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "edificio_demo.h"
#include "qnfds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fdsdemo <folder>\n");
        return 2;
    }
    quonfds_modelo_t* m = quonfds_demo_crea_edificio();
    if (quonfds_se_acepta_cierre(m, 0) != CIERTO) {
        std::fprintf(stderr, "fdsdemo: the FDS model was not generated\n");
        quonfds_destruye_modelo(&m);
        return 1;
    }
    std::string ruta = std::string(argv[1]) + "/project.fds";
    int estado = 0;
    if (qnfds_escribe_fichero(m->modelo_fds, m->T_END, m->nombre->c_str(), ruta.c_str()) != CIERTO) {
        std::fprintf(stderr, "fdsdemo: cannot write %s\n", ruta.c_str());
        estado = 1;
    } else {
        std::ifstream f(ruta);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        const char* grupos[] = {"HEAD", "TIME", "MISC", "VENT", "MESH", "OBST", "SURF", "MATL", "RAMP",
                                "DEVC", "PROP", "CTRL", "PART", "SLCF", "BNDF", "DUMP", "TAIL"};
        for (const char* g : grupos) {
            std::string clave = std::string("&") + g;
            size_t n = 0;
            for (const std::string& l : lineas)
                if (l.compare(0, clave.size(), clave) == 0 && (l.size() == clave.size() || l[clave.size()] == ' '))
                    ++n;
            std::printf("%s %zu\n", g, n);
        }
    }
    quonfds_destruye_modelo(&m);
    return estado;
}
