// Stand-in of the generation framework: loads a generator plug-in, walks the
// price-database tree, asks each file whether it is a source, runs the jobs of
// the sources, and writes lists of unique files. A job fails when it made any
// report (but those that a sound tree makes too, below) or its generator
// returned non-zero; the run then exits non-zero, naming each failed job.
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "batchgen/batchgen.h"
#include "common/stgenera.h"
#include "drawread/drawread.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "francia.h"
#include "volcado.h"
#include "quontxt/quontxt.h"
#include "srcwriter/srcwriter.h"
#include "treefiles/treefiles.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace fs = std::filesystem;

namespace {

// dlsym gives an untyped address that is cast to one of these types. Nothing checks the cast, so
// each signature must match the function that the plug-in exports.
typedef logico_t (*EsFicheroParaGeneracion_t)(uint32_t, const char*, const NombreFichero_t*, logico_t*);
typedef ArrPunteroConTipo_t* (*FicherosGenerados_t)(uint32_t, const char*, const NombreFichero_t*, uint32_t*);
// The jobs of a list generator that also takes the French tree's three functions.
typedef ArrPunteroConTipo_t* (*FicherosGeneradosConArbol_t)(uint32_t, const char*, const NombreFichero_t*, uint32_t*,
                                                            void* (*)(int32_t), void (*)(void**),
                                                            ArrCADENA_t* (*)(const void*, const char*));
typedef logico_t (*EsFicheroParaLista_t)(uint32_t, const char*, const NombreFichero_t*);
typedef logico_t (*EsFicheroParaListaSoloFichero_t)(const NombreFichero_t*);

const char* kUso =
    "usage:\n"
    "  forgerun run --plugin <name> --root <tree> [--dlls <folder>] [--prefix <prefix>]\n"
    "               [--source-test <operation>] [--jobs <operation>] [--dir <index>]... [--stamp <file>]\n"
    "               [--french-codes <file>] [--french-tree]\n"
    "               [<dir>/<project>/<file>...]\n"
    "      runs the jobs of every source of the tree (or of the sources named);\n"
    "      --stamp names a file written when every job succeeded;\n"
    "      --french-codes <file> reads the French code table from another file;\n"
    "      --french-tree: the jobs operation also takes the French tree's three functions\n"
    "  forgerun list --plugin <name> --root <tree> --test <operation> --index <list index>\n"
    "               [--test-args dir-project-file|file] [--dlls <folder>] [--dir <index>]...\n"
    "      writes the list of unique files that the plug-in's test accepts\n"
    "  forgerun request --plugin <name> --root <tree> --operation <operation> [--dlls <folder>]\n"
    "               [--stamp <file>] [<dir>/<project>/<file>...]\n"
    "      calls the plug-in's request operation and runs the batch requests it makes:\n"
    "      the files generated from one source list, and those generated per source extension\n"
    "      (of the sources named only, when sources are named)\n"
    "  forgerun embed <file> <function>\n"
    "      prints the C accessor that embeds the whole file\n"
    "  forgerun embed --list <list> --out <file.c> [--root <folder>] [--project <project>] [--stamp <file>]\n"
    "      writes into one source the accessor of every file of the list (lines\n"
    "      <file><TAB><function>, files relative to --root), each after its declaration\n"
    "      with the export macro of --project\n"
    "  forgerun dump <file.dgz>\n"
    "      prints a compressed drawing's header words, bounds and entities\n"
    "exit status: 0; 1 when a job failed (each failed job is named); 2 for a bad\n"
    "command line or a missing plug-in, operation, tree or file\n";

// Prints the message and hands back the status, so a caller can stop with a single return
// statement. Status 2 is for a bad command line or something missing, 1 for a job that failed.
// Callers that go on working ignore the result and count the failure themselves.
int falla(const std::string& mensaje, int estado = 2) {
    std::fprintf(stderr, "forgerun: %s\n", mensaje.c_str());
    return estado;
}

struct Opciones {
    std::string orden, plugin, raiz, dlls, prefijo, test_fuente, trabajos, test_lista, sello, codigos_francia,
        forma_test = "dir-project-file";
    std::string operacion;  // request
    // A negative value means that --index was not given, and lista refuses it. The command line
    // accepts digits only, so it cannot set one.
    long indice = -1;
    bool con_arbol_frances = false;  // run: the jobs operation takes the French tree
    // Empty means every numbered directory of the root. In the same way, empty fuentes means the
    // whole tree and not that there is nothing to do.
    std::vector<uint32_t> dirs;
    std::vector<std::string> fuentes;
};

std::string carpeta_dlls_por_defecto() {
    // The staged Dlls folder of this build, unless asked otherwise.
#ifdef QN_FORGERUN_DLLS
    return QN_FORGERUN_DLLS;
#else
    return "Dlls";
#endif
}

// Nine digits give at most 999999999, which fits both uint32_t and long, so the std::stoul and
// std::stol calls that follow this test cannot overflow or throw. An empty text, a sign or a space
// fails it.
bool es_indice(const std::string& s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> ordenados(const fs::path& carpeta, bool directorios) {
    std::vector<std::string> r;
    // With the error code, a folder that is missing or cannot be opened gives an empty list and
    // not an exception.
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        bool es_dir = it->is_directory(ec);
        if (directorios ? es_dir : it->is_regular_file(ec)) r.push_back(it->path().filename().string());
    }
    // The order in which a directory is read is unspecified; sorting makes runs over the same tree
    // repeatable.
    std::sort(r.begin(), r.end());
    return r;
}

struct Fichero {
    uint32_t dir;
    std::string proyecto, nombre;
};

// The files of the tree, local directory by local directory (in number order),
// project by project and file by file (in byte order).
std::vector<Fichero> ficheros_del_arbol(const Opciones& o) {
    std::vector<uint32_t> dirs = o.dirs;
    if (dirs.empty())
        for (const auto& d : ordenados(o.raiz, true))
            if (es_indice(d)) dirs.push_back(static_cast<uint32_t>(std::stoul(d)));
    // The names came in byte order, which puts "10" before "9". Sorting the numbers puts 9 first,
    // and also orders the directories given with --dir.
    std::sort(dirs.begin(), dirs.end());
    std::vector<Fichero> r;
    for (uint32_t d : dirs) {
        fs::path pd = fs::path(o.raiz) / std::to_string(d);
        for (const auto& p : ordenados(pd, true))
            for (const auto& f : ordenados(pd / p, false)) r.push_back({d, p, f});
    }
    return r;
}

std::string ruta(const Opciones& o, uint32_t dir, const std::string& proyecto, const std::string& nombre) {
    return o.raiz + "/" + std::to_string(dir) + "/" + proyecto + "/" + nombre;
}

bool mismos_bytes(const std::string& a, const std::string& b) {
    std::error_code ec;
    // A missing destination counts as different, and so does one of another size, which spares
    // reading the contents.
    if (!fs::exists(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// Puts the temporary file in place unless the file there already holds its
// bytes, so that what depends on it is not rebuilt.
bool coloca(const std::string& temporal, const std::string& destino) {
    std::error_code ec;
    if (mismos_bytes(temporal, destino)) {
        fs::remove(temporal, ec);
        return true;
    }
    // The callers build the temporary name by adding a suffix to the destination, so both lie in
    // the same folder and the rename replaces an older file in one step, without a half-written
    // file under the final name.
    fs::rename(temporal, destino, ec);
    return !ec;
}

void destruye_trabajo(void** p) { stgenera_destruye(reinterpret_cast<stgenera_t**>(p)); }

// carga must succeed before operacion is called, because the lookup needs the handle. The
// callbacks found in the jobs point into the loaded library.
class Plugin {
public:
    bool carga(const Opciones& o, std::string* error) {
        std::string dir = o.dlls.empty() ? carpeta_dlls_por_defecto() : o.dlls;
        std::string path = dir + "/lib" + o.plugin + ".so";
        std::error_code ec;
        // Testing for the file first separates a plug-in that is not there from one that is there
        // but does not load, for which dlerror gives the reason.
        if (!fs::exists(path, ec)) {
            *error = "no plug-in " + o.plugin + " (" + path + ")";
            return false;
        }
        // RTLD_NOW resolves the library's functions at once, so a missing one fails here and not
        // in the middle of a run. RTLD_LOCAL keeps its symbols from serving libraries loaded
        // later.
        h_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h_) {
            *error = "cannot load plug-in " + o.plugin + ": " + dlerror();
            return false;
        }
        nombre_ = o.plugin;
        return true;
    }
    // Returns null and fills the message when the name is not exported. On success the message is
    // left as it was, so one string can serve several lookups.
    void* operacion(const std::string& nombre, std::string* error) const {
        void* f = dlsym(h_, nombre.c_str());
        if (!f) *error = "plug-in " + nombre_ + " has no operation " + nombre;
        return f;
    }

private:
    void* h_ = nullptr;  // never closed: the jobs' callbacks live in it
    std::string nombre_;
};

// fallidos can be larger than trabajos, since it also counts lists that failed and named sources
// that were turned down, neither of which is a job.
struct Resultado {
    int trabajos = 0;
    int fallidos = 0;
};

// The build step's one output: written once every job has succeeded.
int escribe_sello(const std::string& sello, int trabajos) {
    if (sello.empty()) return 0;
    std::ofstream f(sello, std::ios::trunc);
    f << trabajos << " jobs\n";
    // The flush brings a write error to light while it can still be returned; the destructor would
    // drop it. A file that could not be opened ends here too, because the stream is already in a
    // failed state.
    if (!f.flush()) return falla("cannot write " + sello, 1);
    return 0;
}

// The sources named on the command line, <dir>/<project>/<file>; false (after
// the message) for one that is not a file of the tree.
bool fuentes_nombradas(const Opciones& o, std::vector<Fichero>* r) {
    for (const auto& s : o.fuentes) {
        fs::path p(s);
        // Iterating over a path gives its components: 20/abc/x.dwg gives three, while
        // /20/abc/x.dwg gives four, because the root is one of them, and is refused.
        std::vector<std::string> partes(p.begin(), p.end());
        if (partes.size() != 3 || !es_indice(partes[0])) {
            falla("a source is named <dir>/<project>/<file>: " + s);
            return false;
        }
        Fichero f{static_cast<uint32_t>(std::stoul(partes[0])), partes[1], partes[2]};
        if (!fs::is_regular_file(ruta(o, f.dir, f.proyecto, f.nombre))) {
            falla("no source file " + ruta(o, f.dir, f.proyecto, f.nombre));
            return false;
        }
        r->push_back(f);
    }
    return true;
}

// Either part of the message may be absent. Two reports and a result of 1 print "2 report(s)
// generator result 1" after the job's name, while a file that could not be put in place may show
// neither.
void informa_fallo(const std::string& que, uint32_t informes, int32_t resultado) {
    std::string m = "job " + que + " failed:";
    if (informes) m += " " + std::to_string(informes) + " report(s)";
    if (resultado) m += " generator result " + std::to_string(resultado);
    falla(m, 1);
}

// Reports that a sound tree makes too, and so fail no job: a registry part
// past the end of a short list (more parts than the rounded-up part size
// fills) breaks the division rule of the list and holds no element; the report
// is shown and the part is written empty.
struct InformeAdmitido {
    // Label, line and text must all match, so another check in the same place still fails its job.
    // Since the line is part of the key, an entry has to be updated when its check moves.
    const char* etiqueta;
    int32_t linea;
    const char* texto;
};
constexpr InformeAdmitido kInformesAdmitidos[] = {
    {"adnomlis (ARBDPLIB)", 345, "*indice_primer_elemento + *num_elementos <= num_elementos_totales"},
};

bool es_admitido(const char* etiqueta, int32_t linea, const char* texto) {
    for (const auto& a : kInformesAdmitidos)
        if (etiqueta && texto && linea == a.linea && std::strcmp(etiqueta, a.etiqueta) == 0 &&
            std::strcmp(texto, a.texto) == 0)
            return true;
    return false;
}

// The reports made since report `desde` that fail a job.
uint32_t informes_de_fallo(uint32_t desde) {
    uint32_t n = 0;
    // Reports are read by position: with desde = 3 and 5 reports in all, numbers 3 and 4 are
    // looked at. This holds only if the reports are not cleared between taking desde and calling
    // here.
    for (uint32_t i = desde, fin = qnassert_probe_num_informes(); i < fin; ++i) {
        const char *texto = nullptr, *etiqueta = nullptr, *mensaje = nullptr;
        int32_t linea = 0;
        // A report that cannot be read back counts as a failure, as does one without a label or a
        // text, because es_admitido accepts neither.
        if (qnassert_probe_informe(i, &texto, &etiqueta, &linea, &mensaje) == FALSO ||
            !es_admitido(etiqueta, linea, texto))
            ++n;
    }
    return n;
}

// Runs one job of the source; true when it made no failing report and did not
// fail.
bool ejecuta_trabajo(const Opciones& o, const std::string& path_fuente, stgenera_t* st) {
    // Taken before anything else, so that reports of earlier jobs of the same source are not
    // charged to this one.
    uint32_t antes = qnassert_probe_num_informes();
    char* nombre = nomsfich_nombre_completo(st->fichero);
    std::string proyecto = st->proyecto ? st->proyecto : "";
    std::string destino = ruta(o, st->dir_fuente, proyecto, nombre ? nombre : "");
    quonstr_destruye(&nombre);
    std::error_code ec;
    fs::create_directories(fs::path(destino).parent_path(), ec);
    std::string temporal = destino + ".forgerun-tmp";
    // A file left by an interrupted run must go first. Otherwise a generator that wrote nothing
    // could return 0 and have the old file taken for its output.
    fs::remove(temporal, ec);
    int32_t resultado = 0;
    bool colocado = false;
    // A job works through one of two callbacks, a writer that receives an open text file or a
    // generator that receives the temporary path. The writer wins if both are set. With neither,
    // nothing is put in place and the job counts as failed.
    EscribeFichero_t escribe = st->funcEscribe_fichero;
    GeneraFicheroTemporal_t genera = st->funcGenera_fichero_temporal;
    if (escribe) {
        FicheroTexto_t* f = ctxt_abre_escritura(temporal.c_str());
        if (!f) {
            falla("cannot create " + temporal, 1);
            resultado = -1;
        } else {
            escribe(path_fuente.c_str(), destino.c_str(), f);
            // The writer has no result, so its failures show as reports or as an error on closing
            // the text.
            if (!ctxt_cierra(&f)) {
                falla("writing " + destino + " failed", 1);
                resultado = -1;
            }
        }
    } else if (genera) {
        resultado = genera(path_fuente.c_str(), destino.c_str(), temporal.c_str());
        // A result of 0 is not enough: the file must exist, or there would be nothing to put in
        // place.
        if (resultado == 0 && !fs::is_regular_file(temporal, ec)) {
            falla("the generator of " + destino + " wrote no file", 1);
            resultado = -1;
        }
    }
    // Counted after the text has been closed, so reports made while closing it are included.
    uint32_t informes = informes_de_fallo(antes);
    // The temporary file replaces the destination only after a clean result. After any failure the
    // destination keeps its former content and the temporary file is removed.
    if (resultado == 0 && informes == 0 && (escribe || genera)) colocado = coloca(temporal, destino);
    if (!colocado) fs::remove(temporal, ec);
    bool ok = colocado && resultado == 0 && informes == 0;
    if (!ok) informa_fallo(destino + " (source " + path_fuente + ")", informes, resultado);
    return ok;
}

// Loads the plug-in, looks up its two operations, collects the files and then, for each one that
// the plug-in accepts as a source, asks for the jobs and runs them in order. A failure in one
// source does not stop the others; the count decides the exit status and whether the stamp is
// written.
int ejecuta(const Opciones& o) {
    std::string error;
    Plugin plugin;
    if (!plugin.carga(o, &error)) return falla(error);
    // With neither --source-test nor --jobs, the operation names come from the prefix: detailforge
    // gives detailforge_es_fichero_para_generacion and detailforge_ficheros_generados.
    std::string prefijo = o.prefijo.empty() ? o.plugin : o.prefijo;
    auto* es_fuente = reinterpret_cast<EsFicheroParaGeneracion_t>(
        plugin.operacion(o.test_fuente.empty() ? prefijo + "_es_fichero_para_generacion" : o.test_fuente, &error));
    if (!es_fuente) return falla(error);
    // Kept untyped because its signature depends on --french-tree; the cast is made at the call.
    void* trabajos = plugin.operacion(o.trabajos.empty() ? prefijo + "_ficheros_generados" : o.trabajos, &error);
    if (!trabajos) return falla(error);

    std::vector<Fichero> ficheros;
    if (o.fuentes.empty()) {
        ficheros = ficheros_del_arbol(o);
    } else if (!fuentes_nombradas(o, &ficheros)) {
        return 2;
    }

    Resultado r;
    for (const auto& f : ficheros) {
        NombreFichero_t* nf = nomsfich_crea(f.nombre.c_str());
        std::string path_fuente = ruta(o, f.dir, f.proyecto, f.nombre);
        // Taken before the source test, so for an accepted source the reports of the test count
        // against its list of jobs.
        uint32_t antes = qnassert_probe_num_informes();
        logico_t servidor = FALSO;
        bool es = es_fuente(f.dir, f.proyecto.c_str(), nf, &servidor) != FALSO;
        if (!es) {
            // While walking the tree, most likely to meet files of other kinds, a refusal is
            // normal and passes in silence. For a source named by the user it is a failure.
            if (!o.fuentes.empty()) {
                falla("not a source of " + o.plugin + ": " + path_fuente, 1);
                ++r.fallidos;
            }
            nomsfich_destruye(&nf);
            continue;
        }
        uint32_t transformado = 0;
        // The flag has to agree with the plug-in: a function called with the wrong number of
        // parameters is not detected here.
        ArrPunteroConTipo_t* arr =
            o.con_arbol_frances
                ? reinterpret_cast<FicherosGeneradosConArbol_t>(trabajos)(
                      f.dir, f.proyecto.c_str(), nf, &transformado, fncptr_stedarbc_lee_arbol_capitulos_francia,
                      fncptr_frarbcap_destruye, fncptr_frarbcap_codigo_partidas_francia)
                : reinterpret_cast<FicherosGenerados_t>(trabajos)(f.dir, f.proyecto.c_str(), nf, &transformado);
        // This is a plain difference, without informes_de_fallo, so the reports admitted for jobs
        // do fail a list.
        uint32_t informes = qnassert_probe_num_informes() - antes;
        if (!arr || informes) {
            informa_fallo("list of " + path_fuente, informes, arr ? 0 : -1);
            ++r.fallidos;
        }
        // A list that made reports has been counted as failed, yet the jobs it holds still run. A
        // null list gives zero rounds.
        for (uint32_t i = 0, n = arr ? arr_NumElemsPunteroConTipo(arr) : 0; i < n; ++i) {
            auto* st = static_cast<stgenera_t*>(arr_GetPunteroConTipo(arr, i));
            ++r.trabajos;
            uint32_t antes_check = qnassert_probe_num_informes();
            // A record that does not pass the check is not run. It counts as one job and one
            // failure, and the loop goes on with the next record.
            if (!stgenera_comprueba(st)) {
                informa_fallo("record " + std::to_string(i) + " of " + path_fuente,
                              qnassert_probe_num_informes() - antes_check, 0);
                ++r.fallidos;
                continue;
            }
            if (!ejecuta_trabajo(o, path_fuente, st)) ++r.fallidos;
        }
        arr_DestruyePunteroConTipo(&arr, destruye_trabajo);
        nomsfich_destruye(&nf);
        // The reports are cleared only when the source is finished. Doing so inside the job loop
        // would spoil the counts, which are differences against earlier values.
        qnassert_probe_borra();
    }
    if (r.fallidos) return falla(std::to_string(r.fallidos) + " of the jobs failed", 1);
    return escribe_sello(o.sello, r.trabajos);
}

// Runs one generated file of a batch request as a text job.
bool ejecuta_generado(const Opciones& o, const std::string& path_fuente, uint32_t dir, const char* proyecto,
                      const char* fichero, uint16_t version, EscribeFichero_t escribe) {
    // Wraps the generated file in a job record so that ejecuta_trabajo treats it like the jobs of
    // run, with the same temporary file, report count and placement. The record is created here
    // and released here.
    NombreFichero_t* nf = nomsfich_crea(fichero ? fichero : "");
    ArrPunteroConTipo_t* usados = arr_CreaPunteroConTipo(0);
    stgenera_t* st = stgenera_crea(dir, proyecto ? proyecto : "", nf, version, escribe, nullptr, &usados);
    bool ok = st && ejecuta_trabajo(o, path_fuente, st);
    stgenera_destruye(&st);
    nomsfich_destruye(&nf);
    return ok;
}

// Takes over the text and releases it, so the caller must not use its pointer again. A null text
// gives an empty string.
std::string toma_texto(char* s) {
    std::string r = s ? s : "";
    quonstr_destruye(&s);
    return r;
}

// Calls the plug-in's request operation, then runs every batch request it made.
int peticiones(const Opciones& o) {
    if (o.operacion.empty()) return falla("request needs --operation");
    // Named sources limit the request to them; each must be a source of it.
    std::vector<Fichero> nombradas;
    if (!fuentes_nombradas(o, &nombradas)) return 2;
    // Runs parallel to nombradas. An entry becomes true when some request takes that source, and
    // those still false at the end are reported as failures.
    std::vector<bool> atendida(nombradas.size(), false);
    // Does two things: it tells whether a source is wanted, and it marks it as taken. Without
    // named sources everything is wanted and nothing is marked. The loop does not stop at the
    // first match, so a source named twice has both entries marked.
    auto elegida = [&](uint32_t dir, const std::string& proyecto, const std::string& nombre) {
        if (o.fuentes.empty()) return true;
        bool si = false;
        for (size_t i = 0; i < nombradas.size(); ++i)
            if (nombradas[i].dir == dir && nombradas[i].proyecto == proyecto && nombradas[i].nombre == nombre)
                si = atendida[i] = true;
        return si;
    };
    std::string error;
    Plugin plugin;
    if (!plugin.carga(o, &error)) return falla(error);
    auto* op = reinterpret_cast<int32_t (*)(void)>(plugin.operacion(o.operacion, &error));
    if (!op) return falla(error);
    // Clears the recorded requests so that the loops below see only those made by this operation.
    batchgen_probe_borra();
    uint32_t antes = qnassert_probe_num_informes();
    int32_t resultado = op();
    uint32_t informes = qnassert_probe_num_informes() - antes;
    // If the operation itself fails, none of the requests it recorded is run.
    if (resultado != 0 || informes) {
        informa_fallo("request " + o.operacion, informes, resultado);
        return 1;
    }
    Resultado r;
    for (uint32_t i = 0, n = batchgen_probe_num_un_fichero(); i < n; ++i) {
        const PeticionUnFichero_t* p = batchgen_probe_un_fichero(i);
        if (!elegida(p->dir_fuente, p->proyecto ? p->proyecto : "", p->fichero ? p->fichero : "")) continue;
        std::string fuente = ruta(o, p->dir_fuente, p->proyecto, p->fichero);
        // A missing source counts as one failure, however many files were to be generated from it,
        // and none of those is counted as a job.
        if (!fs::is_regular_file(fuente)) {
            falla("no source file " + fuente + " of request " + o.operacion, 1);
            ++r.fallidos;
            continue;
        }
        for (const FicheroUnGenerado_t& g : p->generados) {
            ++r.trabajos;
            if (!ejecuta_generado(o, fuente, g.dir_fuente, g.proyecto, g.fichero, g.version, g.escribe)) ++r.fallidos;
        }
    }
    for (uint32_t i = 0, n = batchgen_probe_num_por_extension(); i < n; ++i) {
        const PeticionPorExtension_t* p = batchgen_probe_por_extension(i);
        // The copy limits the walk to the directory of the request, replacing any --dir of the
        // command line. Named sources are not walked, which is why the directory is tested again
        // in the loop.
        Opciones od = o;
        od.dirs = {p->dir_fuente};
        std::vector<Fichero> candidatos = o.fuentes.empty() ? ficheros_del_arbol(od) : nombradas;
        for (const auto& f : candidatos) {
            if (f.dir != p->dir_fuente) continue;
            NombreFichero_t* nf = nomsfich_crea(f.nombre.c_str());
            bool es = nomsfich_misma_extension(nomsfich_extension_fichero(nf), p->extension) != FALSO;
            // The base name is copied before the name object is released, and later gives the
            // names of the two generated files.
            std::string base = nomsfich_nombre_fichero(nf);
            nomsfich_destruye(&nf);
            if (!es) continue;
            std::string fuente = ruta(o, f.dir, f.proyecto, f.nombre);
            // A source lies in the project folder its name gives.
            if (p->fuente_c.carpeta && toma_texto(p->fuente_c.carpeta(fuente.c_str())) != f.proyecto) continue;
            // The result is not needed, because the candidate has already been chosen; the call
            // marks it as taken. It comes after the folder check, so a named source lying in the
            // wrong folder stays unmarked and is reported at the end.
            elegida(f.dir, f.proyecto, f.nombre);
            if (p->usados) {
                ArrPunteroConTipo_t* u = p->usados(base.c_str());
                arr_DestruyePunteroConTipo(&u, [](void** e) { nomsfich_destruye(reinterpret_cast<NombreFichero_t**>(e)); });
            }
            // Each source gives two files, a source and a header, named after its base with the
            // extension of each. Both go to local directory 0, in the project that the plug-in
            // works out from the source path, whereas the requests for one file carry a directory
            // of their own.
            for (const FicheroPorExtension_t* g : {&p->fuente_c, &p->cabecera}) {
                ++r.trabajos;
                std::string proyecto = toma_texto(g->proyecto(fuente.c_str()));
                std::string fichero = base + "." + g->extension;
                if (!ejecuta_generado(o, fuente, 0, proyecto.c_str(), fichero.c_str(), g->version, g->escribe))
                    ++r.fallidos;
            }
            // Cleared once both files of the source are done, since ejecuta_trabajo counts from
            // the value it reads at its own start.
            qnassert_probe_borra();
        }
    }
    batchgen_probe_borra();
    for (size_t i = 0; i < nombradas.size(); ++i)
        if (!atendida[i]) {
            falla("not a source of request " + o.operacion + ": " +
                      ruta(o, nombradas[i].dir, nombradas[i].proyecto, nombradas[i].nombre),
                  1);
            ++r.fallidos;
        }
    if (r.fallidos) return falla(std::to_string(r.fallidos) + " of the jobs failed", 1);
    return escribe_sello(o.sello, r.trabajos);
}

// The array writer calls back with an untyped pointer, so these two adapt it. Which one is used
// must agree with the flag written ahead of the array.
void graba_con_fecha(EscritorQuonsave_t* e, const void* u) { adfunico_graba(e, static_cast<const AdFUnico_t*>(u)); }
void graba_sin_fecha(EscritorQuonsave_t* e, const void* u) {
    adfunico_graba_sin_fecha(e, static_cast<const AdFUnico_t*>(u));
}
void destruye_unico(void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); }

// Asks the plug-in's test about each file of the tree, sorts those accepted and writes them as one
// binary list in the lists folder. The old list stays in place unless everything succeeded.
int lista(const Opciones& o) {
    if (o.indice < 0) return falla("list needs --index");
    const char* nombre_lista = adnomlis_nombre_lista(static_cast<uint32_t>(o.indice));
    if (!nombre_lista) return falla("no list has the index " + std::to_string(o.indice));
    bool con_fecha = grunicos_es_lista_con_fecha(static_cast<uint32_t>(o.indice));
    if (o.test_lista.empty()) return falla("list needs --test");
    if (o.forma_test != "dir-project-file" && o.forma_test != "file")
        return falla("--test-args is dir-project-file or file");
    std::string error;
    Plugin plugin;
    if (!plugin.carga(o, &error)) return falla(error);
    void* test = plugin.operacion(o.test_lista, &error);
    if (!test) return falla(error);

    // Covers the tests as well as the writing: a single report from either keeps the list from
    // being replaced.
    uint32_t antes = qnassert_probe_num_informes();
    std::vector<Fichero> aceptados;
    for (const auto& f : ficheros_del_arbol(o)) {
        NombreFichero_t* nf = nomsfich_crea(f.nombre.c_str());
        // The untyped address is called through one of two signatures chosen by --test-args, which
        // must agree with how the plug-in declares the test.
        bool si = o.forma_test == "file" ? reinterpret_cast<EsFicheroParaListaSoloFichero_t>(test)(nf) != FALSO
                                         : reinterpret_cast<EsFicheroParaLista_t>(test)(f.dir, f.proyecto.c_str(), nf) != FALSO;
        nomsfich_destruye(&nf);
        if (si) aceptados.push_back(f);
    }
    // Orders by file name first, then project, then directory, unlike the walk: a.dwg in project z
    // comes before b.dwg in project a. With all three parts compared, the result does not depend
    // on the order of the walk.
    std::sort(aceptados.begin(), aceptados.end(), [](const Fichero& a, const Fichero& b) {
        if (a.nombre != b.nombre) return a.nombre < b.nombre;
        if (a.proyecto != b.proyecto) return a.proyecto < b.proyecto;
        return a.dir < b.dir;
    });
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    for (const auto& f : aceptados) {
        struct stat st {};
        // Stays 0 when the list carries no dates or the file's data cannot be read.
        uint32_t fecha = 0;
        if (con_fecha && stat(ruta(o, f.dir, f.proyecto, f.nombre).c_str(), &st) == 0)
            fecha = static_cast<uint32_t>(st.st_mtime);
        arr_AppendPunteroConTipo(arr, adfunico_crea(f.dir, f.proyecto.c_str(), f.nombre.c_str(), fecha));
    }
    std::string carpeta = o.raiz + "/" + std::to_string(adnomlis_dir_listas()) + "/" + adnomlis_carpeta_listas();
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    std::string destino = carpeta + "/" + nombre_lista, temporal = destino + ".forgerun-tmp";
    FILE* f = std::fopen(temporal.c_str(), "wb");
    if (!f) {
        arr_DestruyePunteroConTipo(&arr, destruye_unico);
        return falla("cannot create " + temporal, 1);
    }
    EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
    quonsave_escribe_uchar(e, 1);
    // Tells a reader whether the elements carry dates. It comes from the same con_fecha that picks
    // the callback below, and the two must not differ.
    quonsave_escribe_bool(e, con_fecha ? CIERTO : FALSO);
    quonsave_escribe_arr_punteros(e, arr, con_fecha ? graba_con_fecha : graba_sin_fecha);
    // The writer works on f, so it is released before f is closed.
    bool ok = quonsave_libera_escritura(&e) != FALSO;
    // fclose stands on the left so that the file is closed even when the writer has already
    // failed; an error on closing also fails the list.
    ok = std::fclose(f) == 0 && ok;
    arr_DestruyePunteroConTipo(&arr, destruye_unico);
    uint32_t informes = qnassert_probe_num_informes() - antes;
    // coloca is the last condition, so the list is put in place only when the writing succeeded
    // and no report was made.
    if (!ok || informes || !coloca(temporal, destino)) {
        fs::remove(temporal, ec);
        informa_fallo("list " + destino, informes, ok ? 0 : -1);
        return 1;
    }
    return 0;
}

int embebe(const std::string& fichero, const std::string& funcion) {
    FicheroMemoria_t* fm = fichmem_lee(fichero.c_str());
    if (!fm) return falla("cannot read " + fichero);
    uint32_t antes = qnassert_probe_num_informes();
    FicheroTexto_t* t = ctxt_abre_salida_estandar();
    fmgenera_escribe_funcion(t, funcion.c_str(), FALSO, fm, 0, 1);
    // The text goes straight to standard output, so part of it may already be out when a failure
    // is found. The exit status tells whether it can be used.
    bool ok = ctxt_cierra(&t) != FALSO;
    fichmem_destruye(&fm);
    uint32_t informes = qnassert_probe_num_informes() - antes;
    if (!ok) return falla("writing to standard output failed", 1);
    if (informes) return falla(std::to_string(informes) + " report(s) while embedding " + fichero, 1);
    return 0;
}

// One source holding the accessor of every file of a list, each after its
// declaration: the framework's own writer for files that no plug-in writes an
// accessor for. The list's lines are <file><TAB><function>; an empty line or a
// line starting with '#' is skipped.
struct OpcionesEmbebe {
    std::string lista, salida, raiz, proyecto, sello;
};

int embebe_lista(const OpcionesEmbebe& o) {
    // Both are required; the root, the project and the stamp are optional.
    if (o.lista.empty() || o.salida.empty()) return falla("embed --list needs --list and --out");
    std::ifstream in(o.lista);
    if (!in) return falla("cannot read " + o.lista);
    struct Entrada {
        std::string fichero, funcion;
    };
    std::vector<Entrada> entradas;
    std::string linea;
    // n counts skipped lines too, so the number in a message is the line's true place in the list.
    for (int n = 1; std::getline(in, linea); ++n) {
        // std::getline leaves the carriage return of a Windows line ending, which would otherwise
        // become part of the function name.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty() || linea[0] == '#') continue;
        size_t tab = linea.find('\t');
        // Exactly one tab is accepted, with text on both sides. A first tab at 0 means no file,
        // one at the end means no function. The npos test comes first because the others need a
        // real position.
        if (tab == std::string::npos || tab == 0 || tab + 1 == linea.size() ||
            linea.find('\t', tab + 1) != std::string::npos)
            return falla(o.lista + ":" + std::to_string(n) + ": a line is <file><TAB><function>");
        std::string f = linea.substr(0, tab);
        // A path starting with a slash is left as it is. f has at least one character here, as a
        // tab at position 0 was refused above.
        if (!o.raiz.empty() && f[0] != '/') f = o.raiz + "/" + f;
        entradas.push_back({f, linea.substr(tab + 1)});
    }
    if (entradas.empty()) return falla(o.lista + ": no file to embed");
    std::error_code ec;
    std::string temporal = o.salida + ".forgerun-tmp";
    FicheroTexto_t* t = ctxt_abre_escritura(temporal.c_str());
    if (!t) return falla("cannot create " + temporal, 1);
    uint32_t antes = qnassert_probe_num_informes();
    int fallidos = 0;
    // Without a project the prototype is written with a null name and no export macro.
    const char* proyecto = o.proyecto.empty() ? nullptr : o.proyecto.c_str();
    utilgen_escribe_include(t, "fichmem.tlh");
    for (const Entrada& e : entradas) {
        FicheroMemoria_t* fm = fichmem_lee(e.fichero.c_str());
        if (!fm) {
            falla("cannot read " + e.fichero + " (" + e.funcion + ")", 1);
            ++fallidos;
            // An unreadable file does not end the loop, so one run names every entry that fails,
            // although the output will then be thrown away.
            continue;
        }
        uint32_t antes_fichero = qnassert_probe_num_informes();
        utilgen_escribe_separacion_funciones(t);
        fmgenera_escribe_prototipo(t, proyecto ? CIERTO : FALSO, proyecto, e.funcion.c_str());
        fmgenera_escribe_funcion(t, e.funcion.c_str(), FALSO, fm, 0, 1);
        fichmem_destruye(&fm);
        if (uint32_t informes = qnassert_probe_num_informes() - antes_fichero) {
            informa_fallo("accessor " + e.funcion + " of " + e.fichero, informes, 0);
            ++fallidos;
        }
    }
    bool escrito = ctxt_cierra(&t) != FALSO;
    if (!escrito) falla("writing " + o.salida + " failed", 1);
    // All or nothing: one failed entry, an error on closing or any report since the start leaves
    // the former output untouched. coloca comes last so that it runs only when the rest went well.
    if (fallidos || !escrito || qnassert_probe_num_informes() != antes || !coloca(temporal, o.salida)) {
        fs::remove(temporal, ec);
        return falla("nothing written to " + o.salida, 1);
    }
    // The stamp counts the entries of the list, each of which stands for one job.
    return escribe_sello(o.sello, static_cast<int>(entradas.size()));
}

// A readable listing of a compressed drawing.
int vuelca(const std::string& fichero) {
    std::ifstream in(fichero, std::ios::binary);
    if (!in) return falla("cannot read " + fichero);
    // The extra parentheses around the first argument keep this from being read as the declaration
    // of a function.
    std::string miembro((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!forgerun::vuelca_dibujo(reinterpret_cast<const unsigned char*>(miembro.data()), miembro.size(), stdout,
                                 &error))
        return falla(fichero + ": " + error, 1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty() || a[0] == "--help" || a[0] == "-h" || a[0] == "help") {
        // Help that was asked for goes to standard output with status 0. A call without arguments
        // is a mistake, so the same text goes to the error output with status 2.
        std::fputs(kUso, a.empty() ? stderr : stdout);
        return a.empty() ? 2 : 0;
    }
    Opciones o;
    o.orden = a[0];
    // An option right after embed selects the list form; any other word is taken as the file to
    // embed. The list form has its own options and is finished before the common ones are read.
    if (o.orden == "embed" && a.size() > 1 && a[1].rfind("--", 0) == 0) {
        OpcionesEmbebe e;
        std::map<std::string, std::string*> opciones = {{"--list", &e.lista},   {"--out", &e.salida},
                                                         {"--root", &e.raiz},   {"--project", &e.proyecto},
                                                         {"--stamp", &e.sello}};
        // Options come in pairs, hence the step of two. An unknown name, or a last one without its
        // value, stops with the usage.
        for (size_t i = 1; i < a.size(); i += 2) {
            auto it = opciones.find(a[i]);
            if (it == opciones.end() || i + 1 >= a.size())
                return falla("bad embed option " + a[i] + "\n" + kUso);
            *it->second = a[i + 1];
        }
        return embebe_lista(e);
    }
    if (o.orden == "embed") {
        if (a.size() != 3) return falla(std::string("embed takes a file and a function name\n") + kUso);
        return embebe(a[1], a[2]);
    }
    if (o.orden == "dump") {
        if (a.size() != 2) return falla(std::string("dump takes one file\n") + kUso);
        return vuelca(a[1]);
    }
    if (o.orden != "run" && o.orden != "list" && o.orden != "request")
        return falla("unknown command " + o.orden + "\n" + kUso);
    // Options that just store a text point straight at their field, so a new one of this kind
    // needs only an entry here. If an option is repeated, the last value stays.
    std::map<std::string, std::string*> valores = {
        {"--plugin", &o.plugin},       {"--root", &o.raiz},          {"--dlls", &o.dlls},
        {"--prefix", &o.prefijo},      {"--source-test", &o.test_fuente}, {"--jobs", &o.trabajos},
        {"--test", &o.test_lista},     {"--test-args", &o.forma_test}, {"--stamp", &o.sello}, {"--operation", &o.operacion},
        {"--french-codes", &o.codigos_francia}};
    for (size_t i = 1; i < a.size(); ++i) {
        const std::string& x = a[i];
        if (x.rfind("--", 0) != 0) {
            o.fuentes.push_back(x);
            continue;
        }
        // Tested before the check for a value because this option takes none and would otherwise
        // swallow the next word.
        if (x == "--french-tree") {
            o.con_arbol_frances = true;
            continue;
        }
        if (i + 1 >= a.size()) return falla("option " + x + " needs a value");
        // The next word is taken as the value whatever it looks like, even if it starts with two
        // dashes.
        const std::string& v = a[++i];
        if (auto it = valores.find(x); it != valores.end()) {
            *it->second = v;
        } else if (x == "--dir" && es_indice(v)) {
            // Repeating --dir adds directories. A value that is not a number fails the test in
            // this condition and ends in the bad option message.
            o.dirs.push_back(static_cast<uint32_t>(std::stoul(v)));
        } else if (x == "--index" && es_indice(v)) {
            o.indice = std::stol(v);
        } else {
            return falla("bad option " + x + " " + v + "\n" + kUso);
        }
    }
    if (o.plugin.empty()) return falla("no --plugin given");
    if (o.raiz.empty()) return falla("no --root given");
    std::error_code ec;
    if (!fs::is_directory(o.raiz, ec)) return falla("no tree at " + o.raiz);
    while (o.raiz.size() > 1 && o.raiz.back() == '/') o.raiz.pop_back();
    // Must come before any operation of the plug-in runs, because generators such as
    // escribe_fuente_accesor build their paths through adpaths. The slashes at the end are removed
    // first, as ruta adds its own.
    adpaths_pon_raiz(o.raiz.c_str());
    if (!o.codigos_francia.empty()) forgerun_francia_usa_fichero(o.codigos_francia.c_str());
    if (o.orden == "list" && !o.fuentes.empty()) return falla("list takes no sources");
    if (o.orden == "request") return peticiones(o);
    // The command was checked above, so whatever is neither request nor run is list here.
    return o.orden == "run" ? ejecuta(o) : lista(o);
}
