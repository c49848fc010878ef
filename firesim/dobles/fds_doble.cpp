// Test double of FDS: run as "<program> project.fds" in the simulation folder.
// It reads CHID, T_END, the DEVC lines and RESTART loosely, then writes the
// output log (device list, one progress line a step, activation list, final
// line), "<chid>.smv" and "<chid>_devc.csv". Between steps it stops when
// "<chid>.stop" appears, leaving a restart file. A resumed run appends.
// Environment knobs:
//   QN_FDSDOBLE_PASOS      steps of the run (10)
//   QN_FDSDOBLE_PAUSA_MS   pause after each step (0)
//   QN_FDSDOBLE_FALLA_TRAS ends abruptly (status 3, no final line) after k steps
//   QN_FDSDOBLE_ERROR      writes an "ERROR:" line with this text after the first step and exits 1
//   QN_FDSDOBLE_LARGOS     adds this many devices with long identifiers
//   QN_FDSDOBLE_FICHEROS   spreads the devices over this many devc files (1)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>

namespace {

struct Dispositivo {
    std::string id, cantidad;
    double x = 0, y = 0, z = 0;
};

unsigned long knob(const char* nombre, unsigned long defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::strtoul(v, nullptr, 10) : defecto;
}

std::string valor_texto(const std::string& l, const std::string& clave) {
    auto p = l.find(clave + "='");
    if (p == std::string::npos) return "";
    p += clave.size() + 2;
    auto q = l.find('\'', p);
    return q == std::string::npos ? "" : l.substr(p, q - p);
}

std::vector<double> numeros(const std::string& l, const std::string& clave, size_t n) {
    std::vector<double> r;
    auto p = l.find(clave + "=");
    if (p == std::string::npos) return r;
    const char* s = l.c_str() + p + clave.size() + 1;
    for (size_t i = 0; i < n; ++i) {
        char* fin;
        double v = std::strtod(s, &fin);
        if (fin == s) break;
        r.push_back(v);
        s = fin;
        while (*s == ',' || *s == ' ') ++s;
    }
    return r;
}

bool existe(const std::string& f) {
    struct stat st;
    return stat(f.c_str(), &st) == 0;
}

std::string num(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <input file>\n", argv[0]);
        return 2;
    }
    std::ifstream entrada(argv[1]);
    if (!entrada) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::string chid = "project", linea;
    double t_end = 1;
    bool reanudar = false;
    std::vector<Dispositivo> devs;
    while (std::getline(entrada, linea)) {
        if (linea.rfind("&HEAD", 0) == 0 && !valor_texto(linea, "CHID").empty()) chid = valor_texto(linea, "CHID");
        if (linea.rfind("&TIME", 0) == 0) {
            auto v = numeros(linea, "T_END", 1);
            if (!v.empty()) t_end = v[0];
        }
        if (linea.rfind("&MISC", 0) == 0 && linea.find("RESTART=.TRUE.") != std::string::npos) reanudar = true;
        if (linea.rfind("&DEVC", 0) == 0) {
            Dispositivo d;
            d.id = valor_texto(linea, "ID");
            d.cantidad = valor_texto(linea, "QUANTITY");
            if (d.cantidad.empty()) d.cantidad = "LINK TEMPERATURE";
            auto xyz = numeros(linea, "XYZ", 3);
            auto xb = numeros(linea, "XB", 6);
            if (xyz.size() == 3) d.x = xyz[0], d.y = xyz[1], d.z = xyz[2];
            else if (xb.size() == 6) d.x = (xb[0] + xb[1]) / 2, d.y = (xb[2] + xb[3]) / 2, d.z = (xb[4] + xb[5]) / 2;
            devs.push_back(d);
        }
    }
    for (unsigned long i = 0, n = knob("QN_FDSDOBLE_LARGOS", 0); i < n; ++i) {
        Dispositivo d;
        d.id = "HEAT_DETECTOR_1_" + std::to_string(1000 + i) + "_" + std::string(200, 'X');
        d.x = static_cast<double>(i);
        devs.push_back(d);
    }
    const unsigned long pasos = knob("QN_FDSDOBLE_PASOS", 10), pausa = knob("QN_FDSDOBLE_PAUSA_MS", 0);
    const unsigned long falla = knob("QN_FDSDOBLE_FALLA_TRAS", 0);
    unsigned long ficheros = knob("QN_FDSDOBLE_FICHEROS", 1);
    if (ficheros == 0) ficheros = 1;
    const char* error = std::getenv("QN_FDSDOBLE_ERROR");

    // A resume goes on from the step its restart file names.
    unsigned long primero = 0;
    const std::string restart = chid + "_0001.restart";
    if (reanudar) {
        std::ifstream r(restart);
        r >> primero;
    }
    std::FILE* out = std::fopen((chid + ".out").c_str(), reanudar ? "ab" : "wb");
    if (!out) return 2;
    std::fprintf(out, "\n Fire Dynamics Simulator (test double)\n\n Job TITLE        : \n Job ID string    : %s\n\n",
                 chid.c_str());
    std::fprintf(out, " Device Coordinates\n\n");
    for (size_t i = 0; i < devs.size(); ++i)
        std::fprintf(out, "  %4zu  Coords:  %s %s %s, Make: Generic, ID: %s, Quantity: %s\n", i + 1,
                     num(devs[i].x).c_str(), num(devs[i].y).c_str(), num(devs[i].z).c_str(), devs[i].id.c_str(),
                     devs[i].cantidad.c_str());
    std::fprintf(out, "\n");
    std::fflush(out);
    if (std::FILE* smv = std::fopen((chid + ".smv").c_str(), "wb")) {
        std::fprintf(smv, "TITLE\n %s\nENDF\n %s.end\n", chid.c_str(), chid.c_str());
        std::fclose(smv);
    }
    // The devices of file k are those with index i % ficheros == k.
    std::vector<std::FILE*> csv(ficheros);
    for (unsigned long k = 0; k < ficheros; ++k) {
        std::string nombre = ficheros == 1 ? chid + "_devc.csv" : chid + "_" + std::to_string(k + 1) + "_devc.csv";
        bool nuevo = !reanudar || !existe(nombre);
        csv[k] = std::fopen(nombre.c_str(), nuevo ? "wb" : "ab");
        if (!csv[k]) return 2;
        if (!nuevo) continue;
        std::string unidades = "s", ids = "\"Time\"";
        for (size_t i = k; i < devs.size(); i += ficheros) {
            unidades += ",C";
            ids += ",\"" + devs[i].id + "\"";
        }
        std::fprintf(csv[k], "%s\n%s\n", unidades.c_str(), ids.c_str());
    }
    auto pausa_paso = [&] {
        if (pausa) std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
    };
    for (unsigned long paso = primero; paso < pasos; ++paso) {
        if (existe(chid + ".stop")) {
            std::ofstream(restart) << paso << "\n";
            std::fprintf(out, "STOP: FDS stopped by user\n");
            std::fclose(out);
            for (auto* f : csv) std::fclose(f);
            return 0;
        }
        double t = t_end * static_cast<double>(paso + 1) / static_cast<double>(pasos);
        for (unsigned long k = 0; k < ficheros; ++k) {
            std::string fila = num(t);
            for (size_t i = k; i < devs.size(); i += ficheros) fila += "," + num(20. + static_cast<double>(i) + t);
            std::fprintf(csv[k], "%s\n", fila.c_str());
            std::fflush(csv[k]);
        }
        std::fprintf(out, " Time step: %8.3f s, Total time: %10.2f s\n", t_end / static_cast<double>(pasos), t);
        std::fflush(out);
        if (error && paso == primero) {
            std::fprintf(out, "ERROR: %s\n", error);
            std::fclose(out);
            for (auto* f : csv) std::fclose(f);
            return 1;
        }
        if (falla && paso + 1 - primero >= falla) std::_Exit(3);
        pausa_paso();
    }
    // Even devices activate at a time of the run, odd ones never.
    std::fprintf(out, "\n DEVICE Activation Times\n\n");
    for (size_t i = 0; i < devs.size(); ++i) {
        if (i % 2 == 0)
            std::fprintf(out, "  %4zu  %s  %s  s\n", i + 1, devs[i].id.c_str(),
                         num(t_end * static_cast<double>(i + 1) / static_cast<double>(devs.size() + 1)).c_str());
        else
            std::fprintf(out, "  %4zu  %s  No Activation\n", i + 1, devs[i].id.c_str());
    }
    std::fprintf(out, "\n Time Stepping Wall Clock Time (s):      0.01\n\nSTOP: FDS completed successfully\n");
    std::fclose(out);
    for (auto* f : csv) std::fclose(f);
    return 0;
}
