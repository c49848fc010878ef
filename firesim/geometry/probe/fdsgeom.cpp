// Probe of the fire model's grid geometry: one command, one answer line.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsraster.h"
#include "geometry/qnfdsraster3d.h"

namespace {

const char* kUso =
    "usage: fdsgeom rects|adapt|raster2d \"<polygon>\" <sx> <sy>\n"
    "       fdsgeom raster3d \"<box>\" <sx> <sy> <sz>\n"
    "       fdsgeom point \"<box>\" <sx> <sy> <sz> \"<x,y,z>\" [\"<marked box>\" ...]\n"
    "       fdsgeom column \"<box>\" <sx> <sy> <sz> \"<x,y>\" [\"<marked box>\" ...]\n"
    "a polygon is \"x,y x,y ...\", a box \"x0,y0,z0 x1,y1,z1\"\n";

// Prints to stderr, so stdout carries nothing but an answer line. As it never returns, callers go
// on without testing anything, and what they had allocated is left to the end of the process.
[[noreturn]] void falla(const std::string& msg) {
    std::fprintf(stderr, "fdsgeom: %s\n%s", msg.c_str(), kUso);
    std::exit(2);
}

// The whole text has to be used up by strtod, so "1.5x" is refused. strtod also accepts "inf" and
// "nan" and turns an overflow such as "1e999" into infinity; the finite test stops all three.
double numero(const std::string& s) {
    if (s.empty()) falla("empty number");
    errno = 0;
    char* fin = nullptr;
    double v = std::strtod(s.c_str(), &fin);
    if (fin != s.c_str() + s.size()) falla("not a number: '" + s + "'");
    if (!std::isfinite(v)) falla("not a finite number: '" + s + "'");
    return v;
}

std::vector<std::string> parte(const std::string& s, char sep) {
    std::vector<std::string> r;
    size_t i = 0;
    // The <= keeps empty pieces, the last one included: "1,2," gives "1", "2" and "", and an empty
    // text gives one empty piece. tupla relies on this to refuse stray commas.
    while (i <= s.size()) {
        size_t j = s.find(sep, i);
        if (j == std::string::npos) j = s.size();
        r.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return r;
}

// "a,b[,c]": exactly `n` numbers.
std::vector<double> tupla(const std::string& s, size_t n) {
    std::vector<std::string> p = parte(s, ',');
    if (p.size() != n) falla("expected " + std::to_string(n) + " numbers in '" + s + "'");
    std::vector<double> r;
    for (const std::string& q : p) r.push_back(numero(q));
    return r;
}

// Drops the empty pieces that repeated, leading or trailing spaces leave, so "0,0  1,0" gives two
// points.
std::vector<std::string> piezas(const std::string& s) {
    std::vector<std::string> r;
    for (const std::string& p : parte(s, ' '))
        if (!p.empty()) r.push_back(p);
    return r;
}

// The caller owns the array. Only a text without points is refused here; one or two points pass
// and are left to the geometry functions.
ArrPunto2D_t* poligono(const std::string& s) {
    std::vector<std::string> p = piezas(s);
    if (p.empty()) falla("empty polygon");
    ArrPunto2D_t* r = arr_CreaPunto2D(0);
    for (const std::string& q : p) {
        std::vector<double> v = tupla(q, 2);
        arr_AppendPunto2D(r, v[0], v[1]);
    }
    return r;
}

// Returns x0, y0, z0, x1, y1, z1 in the order typed. Whether the first corner is the lower one is
// not checked.
std::vector<double> caja(const std::string& s) {
    std::vector<std::string> p = piezas(s);
    if (p.size() != 2) falla("a box is two corners: '" + s + "'");
    std::vector<double> a = tupla(p[0], 3), b = tupla(p[1], 3);
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

double paso(const std::string& s) {
    double v = numero(s);
    if (!(v > 0.)) falla("a step must be positive: '" + s + "'");
    return v;
}

// Negative zero compares equal to 0, so it prints as "0" and not "-0". %g keeps six significant
// digits, which hides rounding noise: 0.1 + 0.2 prints as 0.3.
std::string g(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%g", v == 0. ? 0. : v);
    return b;
}

// An empty list prints "none", so a command always answers with a line that has text.
void linea(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : " ") + i;
    std::printf("%s\n", items.empty() ? "none" : s.c_str());
}

// Reads the arguments the three 3D commands share: the box in argv[2] and the steps in argv[3] to
// argv[5]. siguiente gets 6, the index of whatever follows. The box is released here; the raster
// belongs to the caller.
qnfds_raster3d_t* raster(int argc, char** argv, int* siguiente) {
    if (argc < 6) falla("missing arguments");
    std::vector<double> b = caja(argv[2]);
    double sx = paso(argv[3]), sy = paso(argv[4]), sz = paso(argv[5]);
    Limites3D_t* l = ebageom_crea_limites3D(b[0], b[1], b[2], b[3], b[4], b[5]);
    qnfds_raster3d_t* r = qnfdsraster3d_crea(l, sx, sy, sz);
    ebageom_destruye_limites3D(&l);
    if (!r) falla("no raster over that box");
    *siguiente = 6;
    return r;
}

// Takes every argument from desde to the end as a box. With none left the raster stays as it was
// made.
void marca(qnfds_raster3d_t* r, int argc, char** argv, int desde) {
    for (int i = desde; i < argc; ++i) {
        std::vector<double> b = caja(argv[i]);
        qnfdsraster3d_marca_limites(r, b[0], b[1], b[2], b[3], b[4], b[5]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) falla("missing command");
    std::string cmd = argv[1];
    std::vector<std::string> items;
    if (cmd == "rects" || cmd == "adapt" || cmd == "raster2d") {
        if (argc != 5) falla("expected \"<polygon>\" <sx> <sy>");
        ArrPunto2D_t* p = poligono(argv[2]);
        double sx = paso(argv[3]), sy = paso(argv[4]);
        if (cmd == "rects") {
            ArrPunteroConTipo_t* r = qnfdsdesrec_rectangulos_de_poligono(p, sx, sy);
            for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(r); ++i) {
                double x0, y0, x1, y1;
                rec_get_limites(static_cast<const Rectangulo_t*>(arr_GetPunteroConTipo(r, i)), &x0, &y0, &x1, &y1);
                // The corners are joined by a dash, so a negative upper corner gives two in a row:
                // "-2,-2--1,-1".
                items.push_back(g(x0) + "," + g(y0) + "-" + g(x1) + "," + g(y1));
            }
            arr_DestruyePunteroConTipo(&r, qnfdsdesrec_destruye_rectangulo);
        } else if (cmd == "adapt") {
            ArrPunto2D_t* a = qnfdsraster_adapta_poligono(p, sx, sy);
            for (uint32_t i = 0; i < arr_NumElemsPunto2D(a); ++i) {
                Punto2D_t q = arr_GetPunto2D(a, i);
                items.push_back(g(q.x) + "," + g(q.y));
            }
            arr_DestruyePunto2D(&a);
        } else {
            qnfds_matriz_raster_t* m = nullptr;
            if (qnfdsdesrec_matriz_raster_de_poligono(p, sx, sy, &m)) {
                // The answer starts with the origin and the two cell counts, followed by an "i,j"
                // item for each occupied cell, with j running fastest.
                items = {g(m->xmin), g(m->ymin), std::to_string(m->num_pasos_x), std::to_string(m->num_pasos_y)};
                for (uint32_t i = 0; i < m->num_pasos_x; ++i)
                    for (uint32_t j = 0; j < m->num_pasos_y; ++j)
                        if (arr_GetBOOL(static_cast<const ArrBOOL_t*>(arr_GetPunteroConTipo(m->celdas_ocupadas, i)), j))
                            items.push_back(std::to_string(i) + "," + std::to_string(j));
                qnfdsdesrec_destruye_matriz_raster(&m);
            } else {
                // The matrix over the polygon, with no occupied cell.
                double xmin, ymin, xmax, ymax;
                // The failed call has left m null, so the matrix is made again from the same
                // bounds and steps to report its origin and size. Polygons of one or two points
                // also end up here. If no matrix can be made, items stays empty and the answer is
                // "none".
                arr_GetMinimaxPunto2D(p, &xmin, &ymin, &xmax, &ymax);
                m = qnfdsdesrec_crea_matriz_raster(xmin, ymin, xmax, ymax, sx, sy);
                if (m) {
                    items = {g(m->xmin), g(m->ymin), std::to_string(m->num_pasos_x), std::to_string(m->num_pasos_y),
                             "none"};
                    qnfdsdesrec_destruye_matriz_raster(&m);
                }
            }
        }
        arr_DestruyePunto2D(&p);
    } else if (cmd == "raster3d") {
        if (argc != 6) falla("expected \"<box>\" <sx> <sy> <sz>");
        // Filled in by raster() but not needed, as this command takes nothing after the steps.
        int s;
        qnfds_raster3d_t* r = raster(argc, argv, &s);
        double x, y, z;
        uint32_t nx, ny, nz;
        qnfdsraster3d_probe_dimensiones(r, &x, &y, &z, &nx, &ny, &nz);
        items = {g(x), g(y), g(z), std::to_string(nx), std::to_string(ny), std::to_string(nz)};
        qnfdsraster3d_destruye(&r);
    } else if (cmd == "point" || cmd == "column") {
        // Seven is the program name, the command, the box, three steps and the query point; marked
        // boxes are optional.
        if (argc < 7) falla("missing arguments");
        int s;
        qnfds_raster3d_t* r = raster(argc, argv, &s);
        std::vector<double> p = tupla(argv[s], cmd == "point" ? 3 : 2);
        // The marks have to be in place before the query below. The point is at index 6, so the
        // boxes start at 7.
        marca(r, argc, argv, s + 1);
        if (cmd == "point") {
            double x, y, z;
            qnfdsraster3d_coordenadas_validas(r, p[0], p[1], p[2], &x, &y, &z);
            items = {g(x) + "," + g(y) + "," + g(z)};
        } else {
            ArrDouble_t *a = nullptr, *b = nullptr;
            qnfdsraster3d_intervalos_ocupados_z(r, p[0], p[1], &a, &b);
            // The two arrays run in parallel: entry i of a and entry i of b make one "a:b" item,
            // and the length of a rules the loop.
            for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i)
                items.push_back(g(arr_GetDouble(a, i)) + ":" + g(arr_GetDouble(b, i)));
            arr_DestruyeDouble(&a);
            arr_DestruyeDouble(&b);
        }
        qnfdsraster3d_destruye(&r);
    } else {
        falla("unknown command '" + cmd + "'");
    }
    linea(items);
    return 0;
}
