/*
 * Reads the results of a simulation from text files and turns them into data, information texts
 * and documents for single measuring points. qnfdsres_lee_resultados takes devices and activation
 * times from the .out file and matches them with the column headings of the *_devc.csv files to
 * build points, grouped by planta number. The series aren't kept there: a point remembers its file
 * and column, and qnfdsres_lee_resultados_punto reads the file again on demand. Information texts
 * need only the first structure, while the chapter and its chart work from the second, which
 * passes to the document. Callers address a point by planta and index.
 */
#include "qnfdsres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "chartkit/chartkit.h"
#include "infopane/infopane.h"
#include "jobreport/jobreport.h"
#include "qnassert/qnassert.h"
#include "qnfds.h"
#include "quonfds_textos_ejecucion.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quondocu/quondocu.h"
#include "reportkit/reportkit.h"
#include "quonstr/quonstr.h"
#include "qnfdstag.h"
#include "quondir/quondir.h"
#include "quontxt/quontxt.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfdsres (QUONFDS.DLL)";

// Yields the condition as a bool after reporting a failure. The message is the condition's own
// source text, so renaming a variable used in a rule also changes what is reported.
#define QNFDSRES_REGLA(c, linea) ((c) ? true : (error_interno(#c, kEtiqueta, linea), false))

// tiempo has a meaning only while activado is true; lee_activaciones sets the two together, after
// the device list is complete.
struct device_t {
    std::string id, cantidad;
    double x = 0, y = 0, z = 0;
    bool activado = false;
    double tiempo = 0;
};

// A fixed set of characters, so the result doesn't depend on the locale as isspace does.
bool blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only A to Z change, 'A' (0x41) becoming 'a' (0x61). Accented letters stay as they are and have
// to match byte for byte.
unsigned char minus(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 0x20 : c; }

// Tries every starting position, ignoring ASCII case. The length test comes first because a text
// longer than s can't occur in it.
bool contiene_may_min(const std::string& s, const char* sub) {
    size_t n = std::strlen(sub);
    if (n > s.size()) return false;
    for (size_t i = 0; i + n <= s.size(); ++i) {
        size_t k = 0;
        while (k < n && minus(s[i + k]) == minus(sub[k])) ++k;
        if (k == n) return true;
    }
    return false;
}

bool iguales_may_min(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (minus(a[i]) != minus(b[i])) return false;
    return true;
}

// Blanks at both ends removed and every inner run of blanks made one blank.
std::string limpia(std::string_view s) {
    std::string r;
    // A blank is only noted here and is written when the next visible character arrives, so
    // trailing blanks never reach r: "  a \t b " gives "a b".
    bool hueco = false;
    for (char c : s) {
        if (blanco(c)) {
            // While r is still empty the blank is a leading one and is forgotten.
            hueco = !r.empty();
        } else {
            if (hueco) r += ' ';
            hueco = false;
            r += c;
        }
    }
    return r;
}

// Empty fields are kept, so that column numbers stay right: "a,,b" gives three parts, and an empty
// text gives one empty part.
std::vector<std::string> parte(std::string_view s, char sep) {
    std::vector<std::string> r;
    size_t inicio = 0;
    for (;;) {
        size_t p = s.find(sep, inicio);
        r.emplace_back(s.substr(inicio, p == std::string_view::npos ? std::string_view::npos : p - inicio));
        if (p == std::string_view::npos) break;
        inicio = p + 1;
    }
    return r;
}

// Splits at the separator text; no separator gives one part.
std::vector<std::string> parte_texto(const std::string& s, const char* sep) {
    std::vector<std::string> r;
    // The separator must have at least one character, because the search moves forward by its
    // length.
    size_t n = std::strlen(sep), inicio = 0;
    for (;;) {
        size_t p = s.find(sep, inicio);
        r.push_back(s.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
        if (p == std::string::npos) break;
        inicio = p + n;
    }
    return r;
}

// Copies the library's array into a vector and releases it, so callers have nothing to free. If no
// array comes back the result has no lines, just as for an empty file.
std::vector<std::string> lee_lineas(const std::string& ruta) {
    std::vector<std::string> r;
    ArrCADENA_t* a = lc_LeeFicheroTxt_con_lineas_largas(ruta.c_str());
    if (!a) return r;
    uint32_t n = arr_NumElemsCADENA(a);
    r.reserve(n);
    for (uint32_t i = 0; i < n; ++i) r.emplace_back(arr_GetCADENA(a, i));
    arr_DestruyeCADENA(&a);
    return r;
}

// The device list after the last "Device Coordinates" line; `fin` is the line that ended it.
std::vector<device_t> lee_devices(const std::vector<std::string>& lineas, size_t* fin) {
    std::vector<device_t> r;
    // Starting at the end means that without a heading nothing is read and *fin equals the number
    // of lines, which makes the caller skip the activation table too.
    size_t inicio = lineas.size();
    for (size_t i = lineas.size(); i-- > 0;)
        if (contiene_may_min(lineas[i], "Device Coordinates")) {
            inicio = i + 1;
            break;
        }
    size_t i = inicio;
    for (; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        // Lines of fewer than two characters count as blank and don't end the list.
        if (l.size() < 2) continue;
        auto partes = parte_texto(l, "Coords:");
        // The first other line without exactly one "Coords:" ends the list, and its position goes
        // to *fin as the starting point for the activation table.
        if (partes.size() != 2) break;
        // Takes the text up to the next comma, or all the rest if there is none. limpia must run
        // before the split, since two blanks in a row would otherwise produce an empty part and
        // break the count of three.
        std::string coords = limpia(partes[1].substr(0, partes[1].find(',')));
        auto numeros = parte(coords, ' ');
        if (!QNFDSRES_REGLA(numeros.size() == 3, 126)) continue;
        device_t d;
        d.x = qnfdsres_atof(numeros[0]);
        d.y = qnfdsres_atof(numeros[1]);
        d.z = qnfdsres_atof(numeros[2]);
        // The 3 added below is the length of "ID:", and the 9 further down that of "Quantity:". A
        // missing field leaves its string empty.
        size_t p = l.find("ID:");
        if (p != std::string::npos) {
            std::string resto = l.substr(p + 3);
            d.id = limpia(resto.substr(0, resto.find(',')));
        }
        p = l.find("Quantity:");
        // The quantity runs to the end of the line, commas included, unlike the id.
        if (p != std::string::npos) d.cantidad = limpia(std::string_view(l).substr(p + 9));
        r.push_back(std::move(d));
    }
    *fin = i;
    return r;
}

// The first match wins, ignoring ASCII case. The pointer refers into the vector and would break if
// the vector grew, so the list has to be complete before it is searched. indice is written only on
// a match.
device_t* busca(std::vector<device_t>& devices, const std::string& id, size_t* indice) {
    for (size_t i = 0; i < devices.size(); ++i)
        if (iguales_may_min(devices[i].id, id)) {
            if (indice) *indice = i;
            return &devices[i];
        }
    return nullptr;
}

// Looks only from desde onwards, so the table has to come after the device list. Here too the last
// heading wins, and without one nothing changes.
void lee_activaciones(const std::vector<std::string>& lineas, size_t desde, std::vector<device_t>& devices) {
    size_t inicio = lineas.size();
    for (size_t i = lineas.size(); i-- > desde;)
        if (contiene_may_min(lineas[i], "DEVICE Activation Times")) {
            inicio = i + 1;
            break;
        }
    for (size_t i = inicio; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        if (l.size() < 2) continue;
        auto palabras = parte(limpia(l), ' ');
        // A row has four words, the second naming the device and the third giving the time; "No
        // Activation" takes up the last two places itself. Any other count ends the table.
        if (palabras.size() != 4) break;
        device_t* d = busca(devices, palabras[1], nullptr);
        bool existe = d != nullptr;
        if (!QNFDSRES_REGLA(existe == CIERTO, 167)) continue;
        std::string_view v(l);
        // 13 is the length of "No Activation". Such a row leaves the device in its initial state,
        // not activated.
        if (v.size() >= 13 && v.substr(v.size() - 13) == "No Activation") continue;
        d->activado = true;
        d->tiempo = qnfdsres_atof(palabras[2]);
    }
}

// The first recogniser that accepts the id decides the type and also supplies the planta number.
// In the returns the comma stores the type first and then yields true; when the function answers
// false, *tipo hasn't been set.
bool tipo_de_id(const char* id, uint32_t* tipo, uint16_t* planta) {
    if (qnfdstag_planta_de_id_heat_detector(id, planta) == CIERTO) return *tipo = QNFDSRES_HEAT_DETECTOR, true;
    if (qnfdstag_planta_de_id_layer_h(id, planta) == CIERTO) return *tipo = QNFDSRES_LAYER_H, true;
    if (qnfdstag_planta_de_id_smoke_detector(id, planta) == CIERTO) return *tipo = QNFDSRES_SMOKE_DETECTOR, true;
    if (qnfdstag_planta_de_id_sprinkler(id, planta) == CIERTO) return *tipo = QNFDSRES_SPRINKLER, true;
    return false;
}

// Orders by number alone, so a search key needs no other field filled in.
int compara_plantas(const void* a, const void* b) {
    uint32_t pa = static_cast<const qnfdsres_planta_t*>(a)->planta, pb = static_cast<const qnfdsres_planta_t*>(b)->planta;
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void destruye_punto(qnfdsres_punto_t** p) {
    arr_DestruyePunto3D(&(*p)->puntos);
    arr_DestruyeBOOL(&(*p)->se_han_activado);
    arr_DestruyeDouble(&(*p)->tiempos_en_caso_de_activacion);
    delete *p;
    *p = nullptr;
}

// Has the void** form that apunorde_nousar_crea is given. The points go first, because the vector
// holds plain pointers and wouldn't release them itself.
void destruye_planta(void** e) {
    auto* pl = static_cast<qnfdsres_planta_t*>(*e);
    for (auto*& p : *pl->puntos) destruye_punto(&p);
    delete pl->puntos;
    delete pl;
    *e = nullptr;
}

// The column identifiers of a measurement file: its second line, whole.
void lee_fichero_devc(const std::string& ruta, uint16_t indice_fichero, std::vector<device_t>& devices,
                      ApunOrde_t* plantas) {
    // Binary mode leaves the \r of a \r\n line ending in place, which is why it is removed by hand
    // from the heading below.
    FILE* f = std::fopen(ruta.c_str(), "rb");
    if (!f) return;
    std::string linea[2];
    int leidas = 0;
    int c = 0;
    // The count is tested before fgetc, so reading stops right after the second newline and no
    // character beyond it is consumed.
    while (leidas < 2 && (c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            ++leidas;
            continue;
        }
        linea[leidas] += static_cast<char>(c);
    }
    // At least one more character must follow the two heading lines; a file without any data after
    // them gives no points.
    bool sigue = leidas == 2 && std::fgetc(f) != EOF;
    std::fclose(f);
    if (!sigue) return;
    std::string cabecera = linea[1];
    if (!cabecera.empty() && cabecera.back() == '\r') cabecera.pop_back();
    auto columnas = parte(cabecera, ',');
    // Column 0 holds the times and is passed over. The upper limit keeps col within the uint16_t
    // in which the point stores it.
    for (size_t col = 1; col < columnas.size() && col <= UINT16_MAX; ++col) {
        std::string id = columnas[col];
        if (!id.empty() && id.front() == '"') id.erase(0, 1);
        if (!id.empty() && id.back() == '"') id.pop_back();
        uint32_t tipo;
        uint16_t num_planta;
        // Columns of other kinds are skipped silently, whereas a recognised id that is missing
        // from the device list is reported.
        if (!tipo_de_id(id.c_str(), &tipo, &num_planta)) continue;
        size_t indice;
        device_t* d = busca(devices, id, &indice);
        bool existe = d != nullptr;
        if (!QNFDSRES_REGLA(existe == CIERTO, 235)) continue;
        // A layer point covers its own device and the next two. With 10 devices one at index 7
        // fits, since 7 + 3 = 10, and one at index 8 is reported and dropped.
        size_t num = tipo == QNFDSRES_LAYER_H ? 3 : 1;
        // A layer point needs the two devices that follow its own.
        if (!QNFDSRES_REGLA(indice + num <= devices.size(), 238)) continue;
        auto* p = new qnfdsres_punto_t{tipo, arr_CreaPunto3D(0), arr_CreaBOOL(0), arr_CreaDouble(0), indice_fichero,
                                       static_cast<uint16_t>(col)};
        // The three arrays grow in step, so index k means the same device in each. A device that
        // wasn't activated gets time 0 as a filler, to be read only together with its flag.
        for (size_t k = 0; k < num; ++k) {
            const device_t& e = devices[indice + k];
            arr_AppendPunto3D(p->puntos, e.x, e.y, e.z);
            arr_AppendBOOL(p->se_han_activado, e.activado ? CIERTO : FALSO);
            arr_AppendDouble(p->tiempos_en_caso_de_activacion, e.activado ? e.tiempo : 0.);
        }
        // The key needs only the number, as compara_plantas looks at nothing else.
        qnfdsres_planta_t clave{num_planta, nullptr};
        auto* pl = static_cast<qnfdsres_planta_t*>(apunorde_nousar_busca(plantas, &clave, nullptr));
        // The first point of a planta creates its group, and later columns and files with the same
        // number add to it. The order of arrival fixes the index under which callers find the
        // point.
        if (!pl) {
            pl = new qnfdsres_planta_t{num_planta, new std::vector<qnfdsres_punto_t*>};
            apunorde_nousar_inserta(plantas, pl, FALSO);
        }
        pl->puntos->push_back(p);
    }
}

}  // namespace

double qnfdsres_atof(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && blanco(s[i])) ++i;
    bool negativo = false;
    // from_chars accepts no plus sign, so the sign is taken off here and applied at the end. It
    // would accept a minus, which is why a second sign is turned away explicitly below: "--5"
    // gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    // from_chars reads the longest valid number in the C locale, as atof does there.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) return 0.;
    double v = 0.;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    // from_chars leaves v unchanged when the number is out of range and doesn't say in which
    // direction, so the sign of the exponent decides: 1e999 gives HUGE_VAL and 1e-999 gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large gives infinity and too small 0, as strtod does.
        size_t e = s.find_first_of("eE", i);
        bool pequeno = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        v = pequeno ? 0. : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return 0.;
    }
    return negativo ? -v : v;
}

// Compares runs of digits by their value and other characters without ASCII case, so "a_9" goes
// before "a_10", which a plain comparison would put the other way round.
bool qnfdsres_antes_alfanumerico(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
        if (da && db) {
            // Leading zeros are skipped so that 007 and 7 count as the same number.
            size_t fi = i, fj = j;
            while (fi < a.size() && a[fi] == '0') ++fi;
            while (fj < b.size() && b[fj] == '0') ++fj;
            size_t ei = fi, ej = fj;
            while (ei < a.size() && a[ei] >= '0' && a[ei] <= '9') ++ei;
            while (ej < b.size() && b[ej] >= '0' && b[ej] <= '9') ++ej;
            // Once the zeros are gone the longer run is the larger number, and runs of equal
            // length compare digit by digit. Nothing is converted to an integer, so long runs
            // can't overflow.
            if (ei - fi != ej - fj) return ei - fi < ej - fj;
            int c = a.compare(fi, ei - fi, b, fj, ej - fj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        unsigned char ca = minus(a[i]), cb = minus(b[j]);
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    // Names that differ only in case or leading zeros still get a definite order.
    return a < b;
}

// Missing files don't make this fail; they give a result with fewer points or none. Without a base
// name "project" is used for the .out file, while the measurement files are found by pattern
// whatever the base name. The caller releases the result with
// qnfdsres_destruye_resultados_fichero.
qnfdsres_resultados_fichero_t* qnfdsres_lee_resultados(const char* carpeta, const char* nombre_base) {
    std::string dir = carpeta ? carpeta : "";
    std::string base = nombre_base ? nombre_base : "project";
    auto lineas = lee_lineas(dir + "/" + base + ".out");
    size_t fin = 0;
    auto devices = lee_devices(lineas, &fin);
    // Must come before the measurement files are read, because each point copies the activation
    // state of its devices when it is built.
    if (fin < lineas.size()) lee_activaciones(lineas, fin, devices);

    std::vector<std::string> ficheros;
    ArrCADENA_t* nombres = cdir_lista_de_ficherosFiltro(dir.c_str(), "*_devc", "csv");
    for (uint32_t i = 0; i < arr_NumElemsCADENA(nombres); ++i) ficheros.push_back(dir + "/" + arr_GetCADENA(nombres, i));
    arr_DestruyeCADENA(&nombres);
    // The file order decides the point indices within a planta. Sorting makes them independent of
    // the order in which the directory is listed, and puts file 2 before file 10.
    std::stable_sort(ficheros.begin(), ficheros.end(), qnfdsres_antes_alfanumerico);

    auto* r = new qnfdsres_resultados_fichero_t{arr_CreaCADENA(0), apunorde_nousar_crea(compara_plantas, destruye_planta)};
    for (size_t i = 0; i < ficheros.size(); ++i) {
        arr_AppendCADENA(r->ficheros, ficheros[i].c_str());
        // All names are stored, but only the first 65536 files are read, since a point keeps its
        // file index in a uint16_t.
        if (i <= UINT16_MAX) lee_fichero_devc(ficheros[i], static_cast<uint16_t>(i), devices, r->plantas);
    }
    return r;
}

// A planta without points gives null without a report of its own, while null results are reported.
const qnfdsres_planta_t* qnfdsres_planta(const qnfdsres_resultados_fichero_t* r, uint16_t planta) {
    if (!QNFDSRES_REGLA((r) != NULL, 329)) return nullptr;
    qnfdsres_planta_t clave{planta, nullptr};
    return static_cast<const qnfdsres_planta_t*>(apunorde_nousar_busca(r->plantas, &clave, nullptr));
}

// An unknown planta and an index past the end are both reported and give null, so callers need to
// test only the pointer. The point belongs to the results and ends with them.
const qnfdsres_punto_t* qnfdsres_punto(const qnfdsres_resultados_fichero_t* r, uint16_t planta, uint32_t indice) {
    const qnfdsres_planta_t* planta_fichero = qnfdsres_planta(r, planta);
    if (!QNFDSRES_REGLA((planta_fichero) != NULL, 336)) return nullptr;
    const qnfdsres_punto_t* punto_fichero = indice < planta_fichero->puntos->size() ? (*planta_fichero->puntos)[indice] : nullptr;
    if (!QNFDSRES_REGLA((punto_fichero) != NULL, 338)) return nullptr;
    return punto_fichero;
}

namespace {
qnfdsres_resultado_t* crea_resultado(const qnfdsres_punto_t* p, uint32_t k) {
    return new qnfdsres_resultado_t{arr_GetBOOL(p->se_han_activado, k), arr_GetDouble(p->tiempos_en_caso_de_activacion, k),
                                    arr_CreaDouble(0)};
}
// Accepts null because a point uses either the three layer fields or resultado, and the rest stay
// null.
void destruye_resultado(qnfdsres_resultado_t** r) {
    if (!*r) return;
    arr_DestruyeDouble(&(*r)->valores);
    delete *r;
    *r = nullptr;
}
}  // namespace

// Null means that the point doesn't exist. Otherwise the caller owns the answer, which may be
// incomplete: the result fields stay null if the activation data is too short, and the series stay
// empty if the file index is out of range.
qnfdsres_resultados_punto_t* qnfdsres_lee_resultados_punto(const qnfdsres_resultados_fichero_t* r, uint16_t planta,
                                                           uint32_t indice) {
    const qnfdsres_punto_t* p = qnfdsres_punto(r, planta, indice);
    if (!p) return nullptr;
    auto* rp = new qnfdsres_resultados_punto_t{arr_CreaDouble(0), p->tipo, nullptr, nullptr, nullptr, nullptr};
    uint32_t num = p->tipo == QNFDSRES_LAYER_H ? 3 : 1;
    if (arr_NumElemsBOOL(p->se_han_activado) < num) return rp;
    if (num == 3) {
        // Height, lower temperature, upper temperature is the order of the three devices and also
        // of the three columns read below.
        rp->altura_capa_humo = crea_resultado(p, 0);
        rp->temperatura_inferior = crea_resultado(p, 1);
        rp->temperatura_superior = crea_resultado(p, 2);
    } else {
        rp->resultado = crea_resultado(p, 0);
    }
    if (p->indice_fichero >= arr_NumElemsCADENA(r->ficheros)) return rp;
    auto lineas = lee_lineas(arr_GetCADENA(r->ficheros, p->indice_fichero));
    // The first two lines are headings; lee_fichero_devc takes the ids from the second.
    for (size_t i = 2; i < lineas.size(); ++i) {
        auto campos = parte(lineas[i], ',');
        size_t num_subcadenas = campos.size();
        // A blank line splits into a single empty field and is dropped here. The next test
        // requires indice_columna + num fields: for a layer at column 4 that is 7, because columns
        // 4, 5 and 6 are read.
        if (num_subcadenas <= 1) continue;
        // A line short of the point's columns adds nothing.
        if (num_subcadenas < p->indice_columna + static_cast<size_t>(num)) continue;
        // The time is added only after both tests, so the series stay as long as tiempos, which
        // serie requires before it draws anything.
        arr_AppendDouble(rp->tiempos, qnfdsres_atof(campos[0]));
        if (num == 3) {
            arr_AppendDouble(rp->altura_capa_humo->valores, qnfdsres_atof(campos[p->indice_columna]));
            arr_AppendDouble(rp->temperatura_inferior->valores, qnfdsres_atof(campos[p->indice_columna + 1]));
            arr_AppendDouble(rp->temperatura_superior->valores, qnfdsres_atof(campos[p->indice_columna + 2]));
        } else {
            arr_AppendDouble(rp->resultado->valores, qnfdsres_atof(campos[p->indice_columna]));
        }
    }
    return rp;
}

void qnfdsres_destruye_resultados_punto(qnfdsres_resultados_punto_t** r) {
    if (!r || !*r) return;
    arr_DestruyeDouble(&(*r)->tiempos);
    destruye_resultado(&(*r)->altura_capa_humo);
    destruye_resultado(&(*r)->temperatura_inferior);
    destruye_resultado(&(*r)->temperatura_superior);
    destruye_resultado(&(*r)->resultado);
    delete *r;
    *r = nullptr;
}

// Numbers below 1e-5 are drawn as 0, negative ones included. One at or below -1e-5 is reported as
// well, but the chart still gets 0 for it.
double qnfdsres_valor_grafica(double valor) {
    QNFDSRES_REGLA(valor > -1e-5, 401);
    return valor < 1e-5 ? 0. : valor;
}

// to_chars ignores the locale, so the decimal separator is a point everywhere. Infinity and NaN
// are shown as 0. 12.34 with code 62 and one decimal gives "12.3 s", and a code not listed gives
// the bare number.
std::string qnfdsres_texto_con_unidades(double valor, uint32_t codigo, int decimales) {
    char t[64];
    if (!std::isfinite(valor)) valor = 0.;
    auto res = std::to_chars(t, t + sizeof t - 1, valor, std::chars_format::fixed, decimales);
    // A value too large for the fixed form is written in exponent form, which
    // always fits: the buffer's bytes are never used after a failed conversion.
    if (res.ec != std::errc()) res = std::to_chars(t, t + sizeof t - 1, valor, std::chars_format::scientific, decimales);
    // to_chars writes no terminator, so the end of the text has to come from res.ptr.
    std::string r(t, res.ec == std::errc() ? res.ptr : t);
    switch (codigo) {
    case 62: return r + " s";
    case 18: return r + " m";
    // 0xBA is the single byte for the raised o in Latin-1. The literal is split because the C
    // after it is a hexadecimal digit and would be read as part of the escape.
    case 16: return r + " \xBA" "C";
    case 139: return r + " %/m";
    default: return r;
    }
}

// Reports a null address but accepts a null result quietly. Pointers obtained from qnfdsres_planta
// and qnfdsres_punto are invalid afterwards.
QN_EXPORT void qnfdsres_destruye_resultados_fichero(qnfdsres_resultados_fichero_t** resultados) {
    if (!QNFDSRES_REGLA((resultados) != NULL, 420) || !*resultados) return;
    arr_DestruyeCADENA(&(*resultados)->ficheros);
    apunorde_nousar_destruye(&(*resultados)->plantas);
    delete *resultados;
    *resultados = nullptr;
}

// Gives an empty array when the planta isn't found. A layer point stores three coordinates, of
// which only the first is returned, so position i here corresponds to index i in qnfdsres_punto.
QN_EXPORT ArrPunto3D_t* qnfdsres_coordenadas_puntos_de_una_planta(const qnfdsres_resultados_fichero_t* resultados,
                                                                  uint16_t planta) {
    ArrPunto3D_t* r = arr_CreaPunto3D(0);
    const qnfdsres_planta_t* pl = qnfdsres_planta(resultados, planta);
    if (!pl) return r;
    for (const qnfdsres_punto_t* p : *pl->puntos) {
        uint32_t num_puntos = arr_NumElemsPunto3D(p->puntos);
        if (!QNFDSRES_REGLA(num_puntos > 0, 434)) continue;
        Punto3D_t q = arr_GetPunto3D(p->puntos, 0);
        arr_AppendPunto3D(r, q.x, q.y, q.z);
    }
    return r;
}

namespace {

// Copies the formatted text and frees the library's buffer at once, so callers have nothing to
// release. A null buffer becomes an empty string.
std::string formatea(const char* formato, const std::string& a) {
    char* t = nousar_formatea(formato, a.c_str(), nullptr);
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

std::string formatea(const char* formato, const std::string& a, const std::string& b) {
    char* t = nousar_formatea(formato, a.c_str(), b.c_str(), nullptr);
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

const char* texto(RellenaTextosIdiomaC_t t) { return nousar_msglocal_original(t); }

std::string parte_tiempo_negrita(double t) {
    return std::string(referen_inicio_negrita()) + "t = " + qnfdsres_texto_con_unidades(t, 62, 1) + referen_fin_negrita();
}

}  // namespace

// The caller gets an array in every case, empty when the point doesn't exist. Otherwise it holds a
// group title, the activation texts and a closing hint, in that order.
QN_EXPORT ArrCADENA_t* qnfdsres_textos_info_punto(const qnfdsres_resultados_fichero_t* resultados, uint16_t planta,
                                                  uint32_t indice) {
    ArrCADENA_t* textos = arr_CreaCADENA(0);
    const qnfdsres_punto_t* p = qnfdsres_punto(resultados, planta, indice);
    if (!p) return textos;
    // Indexed by tipo, so the entries must follow the numeric order of the QNFDSRES_ types. The
    // test below rejects values past the last entry before the table is used.
    static const RellenaTextosIdiomaC_t kGrupos[] = {quonfds_txt_GRUPO_CAPA, quonfds_txt_GRUPO_CALOR,
                                                     quonfds_txt_GRUPO_HUMO, quonfds_txt_GRUPO_ROCIADOR};
    if (p->tipo > QNFDSRES_SPRINKLER) {
        error_interno("", kEtiqueta, 473);
        return textos;
    }
    referen_append_titulo_grupo(textos, texto(kGrupos[p->tipo]));
    const ArrBOOL_t* se_han_activado = p->se_han_activado;
    const ArrDouble_t* tiempos_en_caso_de_activacion = p->tiempos_en_caso_de_activacion;
    if (p->tipo == QNFDSRES_LAYER_H) {
        if (QNFDSRES_REGLA(arr_NumElemsBOOL(se_han_activado) == 3, 480) &&
            QNFDSRES_REGLA(arr_NumElemsDouble(tiempos_en_caso_de_activacion) == 3, 481)) {
            // umbrales, formatos and the activation arrays are read with the same k, so all of
            // them must keep the order height, lower temperature, upper temperature.
            const std::string umbrales[3] = {qnfdsres_texto_con_unidades(qnfds_altura_libre_humo(), 18, 1),
                                             qnfdsres_texto_con_unidades(qnfds_temperatura_capa_inferior(), 16, 1),
                                             qnfdsres_texto_con_unidades(qnfds_temperatura_capa_humo(), 16, 1)};
            const RellenaTextosIdiomaC_t formatos[3] = {quonfds_txt_ALTURA_BAJA, quonfds_txt_TEMP_INFERIOR,
                                                        quonfds_txt_TEMP_HUMOS};
            bool alguno = false;
            for (uint32_t k = 0; k < 3; ++k) {
                if (arr_GetBOOL(se_han_activado, k) != CIERTO) continue;
                alguno = true;
                std::string t = formatea(texto(formatos[k]), umbrales[k],
                                         parte_tiempo_negrita(arr_GetDouble(tiempos_en_caso_de_activacion, k)));
                referen_append_texto_con_icono_aviso(textos, t.c_str());
            }
            // Written once, and only if none of the three limits was reached.
            if (!alguno) referen_append_texto(textos, texto(quonfds_txt_SIN_ACTIVACION), 0);
        }
    } else if (QNFDSRES_REGLA(arr_NumElemsBOOL(se_han_activado) == 1, 497) &&
               QNFDSRES_REGLA(arr_NumElemsDouble(tiempos_en_caso_de_activacion) == 1, 498)) {
        if (arr_GetBOOL(se_han_activado, 0) == CIERTO) {
            std::string t = formatea(texto(quonfds_txt_ACTIVACION),
                                     parte_tiempo_negrita(arr_GetDouble(tiempos_en_caso_de_activacion, 0)));
            referen_append_texto_con_icono_aviso(textos, t.c_str());
        } else {
            referen_append_texto(textos, texto(quonfds_txt_SIN_ACTIVACION), 0);
        }
    }
    std::string pista = formatea("%s(%s)", referen_inicio_letra_pequenya(), texto(quonfds_txt_PULSE_GRAFICA));
    char* color = referen_texto_info_formateado_en_color(pista.c_str(), 0, 8);
    referen_append_texto(textos, color, 1);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&color));
    return textos;
}

namespace {

std::string t_igual(double t) { return "t = " + qnfdsres_texto_con_unidades(t, 62, 1); }

// Does the work of QNFDSRES_REGLA for checks whose message isn't the source text of the condition.
bool regla(bool cumple, const char* texto_regla, uint32_t linea) {
    if (!cumple) error_interno(texto_regla, kEtiqueta, linea);
    return cumple;
}

// Turns the untyped pointer given to the callbacks into a complete result or null. Once it has
// passed, the fields belonging to the type are known to be set, so dibuja_grafica and
// contenido_capitulo use them without testing; a result left incomplete by the reader stops here.
const qnfdsres_resultados_punto_t* resultados_de(const void* obra) {
    const auto* resultados_punto = static_cast<const qnfdsres_resultados_punto_t*>(obra);
    if (!QNFDSRES_REGLA((resultados_punto) != NULL, 540) || resultados_punto->tipo > QNFDSRES_SPRINKLER) return nullptr;
    if (resultados_punto->tipo == QNFDSRES_LAYER_H) {
        if (!regla(resultados_punto->altura_capa_humo, "(layer_zone->altura_capa_humo) != NULL", 543) ||
            !regla(resultados_punto->temperatura_inferior, "(layer_zone->temperatura_inferior) != NULL", 544) ||
            !regla(resultados_punto->temperatura_superior, "(layer_zone->temperatura_superior) != NULL", 545))
            return nullptr;
    } else if (!regla(resultados_punto->resultado, "(resultado) != NULL", 547)) {
        return nullptr;
    }
    return resultados_punto;
}

// A series of the times against the values, every value bounded as drawn.
Grafica2D_t* serie(const char* titulo, const ArrDouble_t* x, const qnfdsres_resultado_t* r, bool adicional,
                   uint32_t ancho, uint32_t color) {
    // The height gets an axis of its own because metres and degrees share no scale. 18 is the code
    // that qnfdsres_texto_con_unidades writes as m.
    Grafica2D_t* g = adicional ? grafic2d_crea_grafica_repr_lineal_con_eje_y_adicional(titulo, "Y", 18, ancho, color)
                               : grafic2d_crea_grafica_repr_lineal(titulo, ancho, color);
    uint32_t num_puntos = arr_NumElemsDouble(x);
    // A mismatch in length returns the graph without points and not null, so the caller can draw
    // and destroy it like the others.
    if (!QNFDSRES_REGLA(num_puntos == arr_NumElemsDouble(r->valores), 523)) return g;
    for (uint32_t i = 0; i < num_puntos; ++i)
        grafic2d_append_punto_a_grafica(g, arr_GetDouble(x, i), qnfdsres_valor_grafica(arr_GetDouble(r->valores, i)));
    return g;
}

// The chart of the point's measurements on the drawing's canvas.
void dibuja_grafica(const void* obra, void* lienzo) {
    const qnfdsres_resultados_punto_t* rp = resultados_de(obra);
    if (!rp) return;
    std::string titulo_y = texto(quonfds_txt_TEMPERATURA);
    uint32_t unidad_y = 16;
    // Temperature is the default for the other types; only a smoke detector is drawn in %/m, code
    // 139.
    if (rp->tipo == QNFDSRES_SMOKE_DETECTOR) {
        titulo_y = formatea("%% %s", texto(quonfds_txt_OSCURECIMIENTO));
        unidad_y = 139;
    }
    ConfGrafica2D_t* configuracion =
        grafic2d_crea_configuracion_basica(texto(quonfds_txt_TIEMPO), 62, titulo_y.c_str(), unidad_y, 1, 0, 0, 0, 0, 1);
    grafic2d_set_dibuja_lineas_horizontales_ref(configuracion, CIERTO);
    grafic2d_set_incluir_siempre_origen_coordenadas(configuracion, CIERTO);
    std::vector<Grafica2D_t*> graficas;
    if (rp->tipo == QNFDSRES_LAYER_H) {
        graficas.push_back(serie(texto(quonfds_txt_SERIE_HUMOS), rp->tiempos, rp->temperatura_superior, false, 2, 12));
        graficas.push_back(serie(texto(quonfds_txt_SERIE_INFERIOR), rp->tiempos, rp->temperatura_inferior, false, 2, 9));
        graficas.push_back(serie(texto(quonfds_txt_SERIE_ALTURA), rp->tiempos, rp->altura_capa_humo, true, 4, 2));
    } else {
        graficas.push_back(serie("", rp->tiempos, rp->resultado, false, 2, 12));
    }
    grafic2d_dibuja_graficas(lienzo, configuracion, graficas.data(), static_cast<uint32_t>(graficas.size()));
    // The vector holds plain pointers, so each graph is destroyed by hand, and only after the
    // drawing has used it.
    for (Grafica2D_t*& g : graficas) grafic2d_destruye_grafica(&g);
    grafic2d_destruye_configuracion(&configuracion);
}

void parrafo(Documento_t* contenedor, const std::string& t) {
    listexto_append_texto(t.c_str(), 1, 0, 0, 0, docuobj_anadeParrafo(contenedor));
}

// The chapter: explanation, chart and conclusions in one container object.
void contenido_capitulo(const void* obra, Documento_t* documento) {
    const qnfdsres_resultados_punto_t* rp = resultados_de(obra);
    if (!rp || !QNFDSRES_REGLA((documento) != NULL, 580)) return;
    Documento_t* contenedor = docuobj_anadeObjetoContenedor(documento);
    const std::string y = "Y";
    docuobj_anadeMedioSaltoLinea(contenedor);
    if (rp->tipo == QNFDSRES_LAYER_H) {
        parrafo(contenedor, texto(quonfds_txt_EXPLICA_CAPA1));
        parrafo(contenedor, formatea(texto(quonfds_txt_EXPLICA_CAPA2), y));
        parrafo(contenedor, texto(quonfds_txt_EXPLICA_CAPA3));
    } else {
        // Entry 0 is never read, since the layer type takes the other branch. It keeps the
        // positions right so that tipo can be the index directly.
        static const RellenaTextosIdiomaC_t kExplica[] = {nullptr, quonfds_txt_EXPLICA_CALOR, quonfds_txt_EXPLICA_HUMO,
                                                          quonfds_txt_EXPLICA_ROCIADOR};
        parrafo(contenedor, texto(kExplica[rp->tipo]));
    }
    docuobj_anadeSaltoLinea(contenedor);
    // rp goes along as the callback's data and is still owned by the document, so nothing here may
    // free it.
    listdocu_nousar_append_dibujo_con_tamanyo_fijo(contenedor, 0.17, 0.15, dibuja_grafica, rp);
    docuobj_anadeMedioSaltoLinea(contenedor);
    if (rp->tipo == QNFDSRES_LAYER_H) {
        // Only limits that were reached get a paragraph. An activation by the lower temperature
        // adds none, although it does appear in the information texts.
        if (rp->temperatura_superior->activado == CIERTO)
            parrafo(contenedor, formatea(texto(quonfds_txt_CONCLUYE_HUMOS),
                                         qnfdsres_texto_con_unidades(qnfds_temperatura_capa_humo(), 16, 0),
                                         t_igual(rp->temperatura_superior->tiempo_activacion)));
        if (rp->altura_capa_humo->activado == CIERTO)
            parrafo(contenedor, formatea(texto(quonfds_txt_CONCLUYE_ALTURA),
                                         y + " = " + qnfdsres_texto_con_unidades(qnfds_altura_libre_humo(), 18, 1),
                                         t_igual(rp->altura_capa_humo->tiempo_activacion)));
    } else if (rp->resultado->activado == CIERTO) {
        parrafo(contenedor, formatea(texto(quonfds_txt_ACTIVACION), t_igual(rp->resultado->tiempo_activacion)));
    }
}

// Gives qnfdsres_destruye_resultados_punto the void** form the document expects. The typed local
// is needed because a void** can't stand in for a pointer to a typed pointer, so *obra is cleared
// separately.
void destruye_obra(void** obra) {
    if (!QNFDSRES_REGLA((obra) != NULL, 610)) return;
    auto* rp = static_cast<qnfdsres_resultados_punto_t*>(*obra);
    qnfdsres_destruye_resultados_punto(&rp);
    *obra = nullptr;
}

}  // namespace

// Null when the point doesn't exist. Otherwise the result read here is handed to the document
// together with destruye_obra, which is why it isn't released in this function.
QN_EXPORT DocumentoObra_t* qnfdsres_documento_punto(const qnfdsres_resultados_fichero_t* resultados, uint16_t planta,
                                                   uint32_t indice) {
    qnfdsres_resultados_punto_t* rp = qnfdsres_lee_resultados_punto(resultados, planta, indice);
    if (!rp) return nullptr;
    // Indexed by tipo, with the same order of types as kGrupos.
    static const RellenaTextosIdiomaC_t kTitulos[] = {quonfds_txt_DOC_CAPA, quonfds_txt_DOC_CALOR, quonfds_txt_DOC_HUMO,
                                                      quonfds_txt_DOC_ROCIADOR};
    ListaCapitulos_t* capitulos = nullptr;
    pcapit_no_usar_append_listado_obra(&capitulos, "Grafica_fds", texto(kTitulos[rp->tipo]), contenido_capitulo, 0, 0, 1);
    return pdocu_no_usar_crea_con_funcion_destruye_de_obra("", &capitulos, 0, "i_resultados_punto_t", rp, destruye_obra,
                                                            0, 0);
}
