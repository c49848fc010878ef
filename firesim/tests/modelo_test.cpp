// The FDS model: volume, element-adding operations, the input file, its
// comparison with a file already written.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "demo.h"
#include "dobles.h"
#include "fdstest.h"
#include "qnfds.h"
#include "scenetree/scenetree.h"

extern char** environ;

using fdstest::Fds;
using Lineas = std::vector<std::string>;

namespace {

// Fixture for every test below. It gives each one a new, empty model without a volume, plus
// helpers that write the model's file or turn its record lists into text lines. A test may destroy
// modelo_ and put another in its place; TearDown destroys whichever one is there at the end.
class Modelo : public Fds {
protected:
    void SetUp() override {
        Fds::SetUp();
        // The occupied stretches belong to the test double and not to the model, so a new model
        // does not clear them. Clearing them here also covers a test that set them and was stopped
        // by an ASSERT before its own reset.
        qnfdsdoble_fija_ocupados({}, {});
        modelo_ = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
    }
    void TearDown() override {
        // Destroying goes through the pointer's address and must leave it null, which the next
        // line checks. The test for null covers a SetUp that got no model.
        if (modelo_) qnfds_destruye_modelo(&modelo_);
        EXPECT_EQ(modelo_, nullptr);
        Fds::TearDown();
    }
    // A house of 10 x 8 x 3 with its corner at the origin. Call it at most once per model:
    // defining a volume again is reported, as ConstantsAndAccessors shows. The expected
    // coordinates in several tests derive from these limits and the 0.25 step.
    void define_casa() {
        qnfds_limites3d_t casa{0., 0., 0., 10., 8., 3.};
        qnfds_define_volumen(modelo_, &casa);
    }
    // Writes the model's file and checks it with the namelist checker.
    std::string escribe(uint32_t t_end = 600, const char* titulo = "Casa d'Ana 1") {
        // The default end time 600 and title are the ones the comparator must be given to find the
        // file equal. The title holds an apostrophe on purpose: CheckerRejectsBrokenFiles shows
        // that the checker refuses one written as it stands. The path goes through a folder "sub"
        // that this helper does not create.
        std::string ruta = fdstest::carpeta_de_prueba("model") + "/sub/project.fds";
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and so cannot
        // be used in a function that returns a string. After a failure the path is still returned
        // and the test goes on.
        EXPECT_EQ(qnfds_escribe_fichero(modelo_, t_end, titulo, ruta.c_str()), CIERTO);
        fdstest::ResultadoChequeo r = fdstest::chequea(ruta);
        EXPECT_EQ(r.estado, 0) << r.errores;
        return ruta;
    }
    // Runs one record writer over a whole list, appending to the same lines, so the result keeps
    // the order in which the model holds its records. T is deduced from both arguments, so list
    // and writer must be of the same record type. The parameter escribe hides the member function
    // of that name here.
    template <typename T>
    Lineas lineas(const std::vector<T*>* arr, void (*escribe)(qnfds_lineas_t&, const T*)) {
        qnfds_lineas_t l;
        for (const T* e : *arr) escribe(l, e);
        return l;
    }
    Lineas controles() { return lineas(qnfds_controles(modelo_), qnfdsctrl_escribe); }
    Lineas dispositivos() { return lineas(qnfds_dispositivos(modelo_), qnfdsdevc_escribe); }
    qnfds_modelo_t* modelo_ = nullptr;
};

// Splits on the newline character only, so a carriage return stays at the end of its line. A final
// newline adds no empty line: "a\nb\n" and "a\nb" both give two lines, and an empty text gives
// none.
Lineas divide(const std::string& texto) {
    std::istringstream f(texto);
    Lineas r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

// Makes the device names D1 to Dn in a new vector that the caller owns. The tests hand it on by
// address to an adding operation, which takes it over and sets the caller's pointer to null; that
// is why nothing here deletes it.
std::vector<std::string>* ids(uint32_t n) {
    auto* r = new std::vector<std::string>;
    for (uint32_t i = 1; i <= n; ++i) r->push_back("D" + std::to_string(i));
    return r;
}

// Builds a quoted input list as it stands in a CTRL record: lista(1, 3) gives 'D1', 'D2', 'D3'.
// Both ends are included, the comma goes before each name but the first, and desde > hasta gives
// an empty text.
std::string lista(uint32_t desde, uint32_t hasta, const char* raiz = "D") {
    std::string r;
    for (uint32_t i = desde; i <= hasta; ++i) r += (i > desde ? ", '" : "'") + std::string(raiz) + std::to_string(i) + "'";
    return r;
}

// One grouping level written out: the inputs <entrada>desde .. <entrada>hasta
// cut in order into ANY controls of 39, named <raiz>_primero, <raiz>_primero+1 ...
Lineas grupos_de_39(const std::string& raiz, uint32_t primero, const char* entrada, uint32_t desde, uint32_t hasta,
                    const std::string& fin) {
    Lineas r;
    // i walks the inputs in steps of 39 while k numbers the controls, and min cuts the last group
    // short. For inputs 1 to 40 with primero 1, the first control takes 1 to 39 and the second
    // only 40.
    for (uint32_t i = desde, k = primero; i <= hasta; i += 39, ++k)
        r.push_back("&CTRL ID='" + raiz + "_" + std::to_string(k) + "', FUNCTION_TYPE='ANY', INPUT_ID=" +
                    lista(i, std::min(hasta, i + 38), entrada) + fin);
    return r;
}

// The left list is taken by value, so the append works on a copy and the operands stay as they
// were. This lets the expected results be written as a chain: first level, second level, final
// controls.
Lineas operator+(Lineas a, const Lineas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs a program, waits for it and returns its exit status, or -1 if it could not be started or
// did not exit normally. An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
// args must not be empty, and args[0] must be a path, since posix_spawn does not search PATH.
int ejecuta(const std::vector<std::string>& args, const std::vector<std::string>& entorno,
            const std::string& salida = "") {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // With an output file, stdout is written to it from an empty start and stderr is dropped, so
    // the file holds only what the program prints as its result. Without one the child uses the
    // test's own streams.
    if (!salida.empty()) {
        posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    }
    // Both arrays hold pointers into args and entorno, which outlive the call, and each must end
    // in a null pointer. The const_cast is needed only for the C signature; posix_spawn does not
    // change the strings.
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The child gets exactly these variables and nothing from the test's own environment, so each
    // caller must list all that its run depends on.
    for (const auto& e : entorno) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, args[0].c_str(), &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) return -1;
    int estado = 0;
    // Waiting collects the child, and also means that its output file is complete by the time the
    // caller reads it.
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

// A model with no volume and no records still gives a complete file that passes the checker. It is
// compared whole with the golden file, and then read back by the comparator with the same end time
// and title.
TEST_F(Modelo, EmptyModelFile) {
    EXPECT_STREQ(qnfds_nombre(modelo_), "project");
    std::string ruta = escribe();
    EXPECT_EQ(fdstest::lee_fichero(ruta), fdstest::golden("vacio.fds"));
    EXPECT_EQ(divide(fdstest::lee_fichero(ruta)).size(), 21u);
    EXPECT_EQ(qnfds_es_igual_a_fichero(modelo_, 600, "Casa d'Ana 1", ruta.c_str()), CIERTO);
}

TEST_F(Modelo, ConstantsAndAccessors) {
    EXPECT_EQ(qnfds_altura_libre_humo(), 2.0);
    EXPECT_EQ(qnfds_temperatura_capa_inferior(), 40.0);
    EXPECT_EQ(qnfds_temperatura_capa_humo(), 550.0);
    qnfds_modelo_t* m = qnfds_crea_modelo("m", 1, 0.5, 0.2, 0.3);
    // The steps differ by axis (0.5, 0.2, 0.3), so the smallest is not the first one and a
    // function that returned just the x step would fail here.
    EXPECT_EQ(qnfds_tam_paso_minimo(m), 0.2);
    // Until a volume is defined there is no raster and the model has no cells.
    EXPECT_EQ(qnfds_raster(m), nullptr);
    EXPECT_EQ(qnfds_num_celdas(m), 0u);
    qnfds_destruye_modelo(&m);
    define_casa();
    ASSERT_NE(qnfds_raster(modelo_), nullptr);
    // The raster is wider than the house: 1.25 on each side in x and y, and 2.5 below and above in
    // z, so 0 to 3 becomes -2.5 to 5.5.
    qnfds_limites3d_t l = qnfdsdoble_limites_raster(qnfds_raster(modelo_));
    EXPECT_EQ(std::vector<double>({l.xmin, l.ymin, l.zmin, l.xmax, l.ymax, l.zmax}),
              (std::vector<double>{-1.25, -1.25, -2.5, 11.25, 9.25, 5.5}));
    // The cells are those of the mesh, which is wider than the raster. VentsOfOneMeshAndOfTwo
    // shows its limits: x from -1.75 to 11.75 is 13.5 / 0.25 = 54 cells, y from -1.75 to 10.25 is
    // 48, and z from -3 to 6 is 36.
    EXPECT_EQ(qnfds_num_celdas(modelo_), 54u * 48u * 36u);
    qnfds_limites3d_t otra{0., 0., 0., 1., 1., 1.};
    // A second volume on the same model breaks the precondition that no raster exists yet, and
    // must be reported.
    qnfds_define_volumen(modelo_, &otra);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"modelo->raster_3D == NULL"});
    // The name has 31 characters, one over the limit of 30. The list compared below holds only
    // this report, so reading the reports also empties the list.
    qnfds_modelo_t* largo = qnfds_crea_modelo("A_NAME_OF_THIRTY_ONE_CHARACTERS", 1, 1., 1., 1.);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"cad_longitud_cadena(modelo->nombre) <= 30"});
    qnfds_destruye_modelo(&largo);
    // Empties the list once more after the destruction; what it held is not compared.
    fdstest::textos_informes();
}

TEST_F(Modelo, Comparator) {
    std::string ruta = escribe();
    const std::string escrito = fdstest::lee_fichero(ruta);
    const std::string dir = std::filesystem::path(ruta).parent_path().string();
    // Writes one altered copy next to the original and returns its path. The cases below call it
    // while the table is being built, so each file is there before the first comparison.
    auto variante = [&](const std::string& nombre, const std::string& contenido) {
        std::string r = dir + "/" + nombre;
        fdstest::escribe_fichero(r, contenido);
        return r;
    };
    // sin_fin is the written file without its last newline.
    std::string crlf, sin_misc, otro_dump, sin_fin = escrito.substr(0, escrito.size() - 1);
    // One pass over the lines builds three copies: one with CRLF line ends, one without the MISC
    // record and one with another DUMP record. Since divide removed the line ends, each copy has
    // to add its own.
    for (const std::string& l : divide(escrito)) {
        crlf += l + "\r\n";
        if (l.rfind("&MISC", 0) != 0) sin_misc += l + "\n";
        otro_dump += (l.rfind("&DUMP", 0) == 0 ? "&DUMP NFRAMES=5 /" : l) + "\n";
    }
    // The restart flag is on only while this one text is written. It goes back to FALSO before the
    // comparisons, so restart.fds holds RESTART=.TRUE. while the model says false, and must still
    // count as equal.
    qnfds_set_reanudar(modelo_, CIERTO);
    std::string reanudado = escribe();
    const std::string texto_reanudado = fdstest::lee_fichero(reanudado);
    EXPECT_NE(texto_reanudado.find("&MISC RESTART=.TRUE. , CO_PRODUCTION=.FALSE. /"), std::string::npos);
    qnfds_set_reanudar(modelo_, FALSO);
    // The bytes include zeros, so the text is built further down from the array's size, less the
    // terminator; from the pointer alone it would end at its first byte.
    static const char kBinario[] = "\0\1\2\377&MISC\0\n&DUMP NFRAMES=\n";
    struct Caso {
        std::string ruta;
        uint32_t t_end;
        const char* titulo;
        logico_t igual;
    };
    // The comparator must overlook the restart flag, the DUMP record, the kind of line end and a
    // missing last newline. It must notice another end time, another title or a missing MISC
    // record. An empty, binary or missing file, or a folder in place of a file, is simply not
    // equal.
    const Caso kCasos[] = {
        {variante("same.fds", escrito), 600, "Casa d'Ana 1", CIERTO},
        {variante("restart.fds", texto_reanudado), 600, "Casa d'Ana 1", CIERTO},
        {variante("same.fds", escrito), 601, "Casa d'Ana 1", FALSO},
        {variante("same.fds", escrito), 600, "Casa d'Ana 2", FALSO},
        {variante("nomisc.fds", sin_misc), 600, "Casa d'Ana 1", FALSO},
        {variante("crlf.fds", crlf), 600, "Casa d'Ana 1", CIERTO},
        {variante("dump.fds", otro_dump), 600, "Casa d'Ana 1", CIERTO},
        {variante("noend.fds", sin_fin), 600, "Casa d'Ana 1", CIERTO},
        {variante("empty.fds", ""), 600, "Casa d'Ana 1", FALSO},
        {variante("binary.fds", std::string(kBinario, sizeof kBinario - 1)), 600, "Casa d'Ana 1", FALSO},
        {dir + "/missing.fds", 600, "Casa d'Ana 1", FALSO},
        {dir, 600, "Casa d'Ana 1", FALSO},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(qnfds_es_igual_a_fichero(modelo_, c.t_end, c.titulo, c.ruta.c_str()), c.igual) << c.ruta;
    // The broken DUMP line of the binary file is reported.
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"es_numero_entero(nframes) == CIERTO"});
}

// The alarm is a tree of ANY controls with a TIME_DELAY control named ALARM on top. Up to 39
// devices need one group, ALARM_1, which the delay watches directly. From 40 on there are several
// groups, and ALARM_ANY joins them below the delay.
TEST_F(Modelo, GeneralAlarm) {
    struct Caso {
        uint32_t n;
        Lineas lineas;
    };
    const std::string inicio = "&CTRL ID='", any = "', FUNCTION_TYPE='ANY', INPUT_ID=", fin = ", INITIAL_STATE=.FALSE. /";
    const std::string retardo = "&CTRL ID='ALARM', FUNCTION_TYPE='TIME_DELAY', INPUT_ID=";
    // The counts sit on both sides of each limit. 1521 devices make 39 groups, which ALARM_ANY can
    // still take. 1522 make 40, too many for one control, so ALARM_41 takes groups 1 to 39,
    // ALARM_42 takes group 40, and ALARM_ANY joins these two.
    const Caso kCasos[] = {
        {1, {inicio + "ALARM_1" + any + "'D1'" + fin, retardo + "'ALARM_1', DELAY=2." + fin}},
        {39, {inicio + "ALARM_1" + any + lista(1, 39) + fin, retardo + "'ALARM_1', DELAY=2." + fin}},
        {40,
         {inicio + "ALARM_1" + any + lista(1, 39) + fin, inicio + "ALARM_2" + any + "'D40'" + fin,
          inicio + "ALARM_ANY" + any + "'ALARM_1', 'ALARM_2'" + fin, retardo + "'ALARM_ANY', DELAY=2." + fin}},
        {79,
         {inicio + "ALARM_1" + any + lista(1, 39) + fin, inicio + "ALARM_2" + any + lista(40, 78) + fin,
          inicio + "ALARM_3" + any + "'D79'" + fin, inicio + "ALARM_ANY" + any + lista(1, 3, "ALARM_") + fin,
          retardo + "'ALARM_ANY', DELAY=2." + fin}},
        // 39 x 39 still takes one level of groups.
        {1521, grupos_de_39("ALARM", 1, "D", 1, 1521, fin) +
                   Lineas{inicio + "ALARM_ANY" + any + lista(1, 39, "ALARM_") + fin,
                          retardo + "'ALARM_ANY', DELAY=2." + fin}},
        // Its 40 groups are grouped again, numbering on.
        {1522, grupos_de_39("ALARM", 1, "D", 1, 1522, fin) + grupos_de_39("ALARM", 41, "ALARM_", 1, 40, fin) +
                   Lineas{inicio + "ALARM_ANY" + any + "'ALARM_41', 'ALARM_42'" + fin,
                          retardo + "'ALARM_ANY', DELAY=2." + fin}},
    };
    // Each count needs its own model, since the model's whole list of controls is compared.
    for (const auto& c : kCasos) {
        qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
        auto* entradas = ids(c.n);
        EXPECT_EQ(qnfds_anyade_alarma_general(m, &entradas, 2.0), "ALARM");
        EXPECT_EQ(entradas, nullptr);
        EXPECT_EQ(lineas(qnfds_controles(m), qnfdsctrl_escribe), c.lineas) << c.n;
        fdstest::comprueba_lineas_validas(lineas(qnfds_controles(m), qnfdsctrl_escribe), "alarm" + std::to_string(c.n));
        qnfds_destruye_modelo(&m);
    }
}

// Same grouping as the alarm, but the final control carries the given identifier itself and has no
// delay above it. So 39 devices need a single control and no _1 group, while 40 give _1, _2 and
// then the final one.
TEST_F(Modelo, ControlsOverManyDevices) {
    auto* entradas = ids(39);
    qnfds_anyade_controles_de_dispositivos(modelo_, "GLASS_BREAKAGE_1", &entradas, CIERTO);
    // The pointer can be used again without a delete, because the call above took over the first
    // list.
    entradas = ids(40);
    qnfds_anyade_controles_de_dispositivos(modelo_, "SMOKEVENT_1", &entradas, CIERTO);
    const std::string fin = ", INITIAL_STATE=.TRUE.  /";
    EXPECT_EQ(controles(),
              (Lineas{"&CTRL ID='GLASS_BREAKAGE_1', FUNCTION_TYPE='ANY', INPUT_ID=" + lista(1, 39) + fin,
                      "&CTRL ID='SMOKEVENT_1_1', FUNCTION_TYPE='ANY', INPUT_ID=" + lista(1, 39) + fin,
                      "&CTRL ID='SMOKEVENT_1_2', FUNCTION_TYPE='ANY', INPUT_ID='D40'" + fin,
                      "&CTRL ID='SMOKEVENT_1', FUNCTION_TYPE='ANY', INPUT_ID='SMOKEVENT_1_1', 'SMOKEVENT_1_2'" + fin}));
    fdstest::comprueba_lineas_validas(controles(), "groups");
    // A null in place of the address of the list is reported and must not bring the program down.
    qnfds_anyade_controles_de_dispositivos(modelo_, "X", nullptr, CIERTO);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"(ids_dispositivos) != NULL"});
    const std::string id = "SMOKEVENT_2";
    const struct {
        uint32_t n;
        Lineas lineas;
    } kCasos[] = {
        {1521, grupos_de_39(id, 1, "D", 1, 1521, fin) +
                   Lineas{"&CTRL ID='" + id + "', FUNCTION_TYPE='ANY', INPUT_ID=" + lista(1, 39, "SMOKEVENT_2_") + fin}},
        {1522, grupos_de_39(id, 1, "D", 1, 1522, fin) + grupos_de_39(id, 41, "SMOKEVENT_2_", 1, 40, fin) +
                   Lineas{"&CTRL ID='" + id + "', FUNCTION_TYPE='ANY', INPUT_ID='SMOKEVENT_2_41', 'SMOKEVENT_2_42'" +
                          fin}},
    };
    for (const auto& c : kCasos) {
        qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
        entradas = ids(c.n);
        qnfds_anyade_controles_de_dispositivos(m, id.c_str(), &entradas, CIERTO);
        EXPECT_EQ(entradas, nullptr);
        EXPECT_EQ(lineas(qnfds_controles(m), qnfdsctrl_escribe), c.lineas) << c.n;
        qnfds_destruye_modelo(&m);
    }
}

// Any number of devices: every control takes 1 to 39 inputs, identifiers are
// unique, the controls form one tree from the final control whose leaves are
// exactly the devices, and the written file passes the checker.
TEST_F(Modelo, ControlTreesOverAnyNumberOfDevices) {
    // Around the limits 39 and 39 x 39, then larger. Cut in groups of 39, 3100 devices give 80
    // groups and then 3. 60000 give 1539, then 40, then 2, so three levels of groups lie below the
    // final control.
    const uint32_t kCuentas[] = {39, 40, 1521, 1522, 1600, 3100, 60000};
    for (bool alarma : {true, false}) {
        for (uint32_t n : kCuentas) {
            const std::string caso = (alarma ? "alarm " : "controls ") + std::to_string(n);
            // The fixture's model is replaced for each case so that escribe(), which writes
            // modelo_, works on this tree alone.
            qnfds_destruye_modelo(&modelo_);
            modelo_ = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
            auto* entradas = ids(n);
            const std::string raiz = alarma ? "ALARM" : "SMOKEVENT_1";
            if (alarma) {
                EXPECT_EQ(qnfds_anyade_alarma_general(modelo_, &entradas, 2.0), raiz);
            } else {
                qnfds_anyade_controles_de_dispositivos(modelo_, raiz.c_str(), &entradas, CIERTO);
            }
            EXPECT_EQ(entradas, nullptr) << caso;
            const std::vector<qnfds_control_t*>& ctrls = *qnfds_controles(modelo_);
            ASSERT_FALSE(ctrls.empty()) << caso;
            // Maps each control to its inputs. The vectors still belong to the model, so the map
            // must not be used after the model is destroyed.
            std::map<std::string, const std::vector<std::string>*> arbol;
            std::set<std::string> grupos;
            for (const qnfds_control_t* c : ctrls) {
                const std::vector<std::string>* v = nullptr;
                ASSERT_EQ(qnfdspropt_valores_arr_cadena(c->input_id, &v), CIERTO) << caso;
                EXPECT_GE(v->size(), 1u) << caso << " " << qnfdsctrl_id(c);
                EXPECT_LE(v->size(), i_MAXIMO_NUMERO_DISPOSITIVOS) << caso << " " << qnfdsctrl_id(c);
                EXPECT_TRUE(arbol.emplace(qnfdsctrl_id(c), v).second) << caso << " twice: " << qnfdsctrl_id(c);
                // Sets the root and the alarm's ALARM_ANY apart, leaving the numbered groups. With
                // 39 devices that is ALARM_1 for the alarm and nothing at all for the plain
                // controls.
                if (std::string(qnfdsctrl_id(c)) != raiz && std::string(qnfdsctrl_id(c)) != "ALARM_ANY")
                    grupos.insert(qnfdsctrl_id(c));
            }
            // The final control comes last; the alarm's delay watches one input.
            EXPECT_STREQ(qnfdsctrl_id(ctrls.back()), raiz.c_str()) << caso;
            const char* funcion = nullptr;
            qnfdspropt_valor_cadena(ctrls.back()->function_type, &funcion);
            EXPECT_STREQ(funcion, alarma ? "TIME_DELAY" : "ANY") << caso;
            if (alarma) {
                EXPECT_EQ(arbol.at(raiz)->size(), 1u) << caso;
            }
            // Group controls are <root>_1 ... <root>_k.
            std::set<std::string> nombres;
            // Comparing with the full run from 1 to k finds both gaps and repeated starts in the
            // numbering across levels: 1522 devices must give exactly _1 to _42.
            for (size_t k = 1; k <= grupos.size(); ++k) nombres.insert(raiz + "_" + std::to_string(k));
            EXPECT_EQ(grupos, nombres) << caso;
            // Walk the inputs from the root: each node is reached once, and
            // the nodes are every control and every device.
            std::set<std::string> vistos, esperados;
            for (const auto& [id, v] : arbol) esperados.insert(id);
            for (uint32_t i = 1; i <= n; ++i) esperados.insert("D" + std::to_string(i));
            // An explicit stack replaces recursion. A name seen before is counted and not opened
            // again, so the walk ends even if the controls formed a loop. A name that is not in
            // the map is a device, and so a leaf.
            std::vector<std::string> pila{raiz};
            size_t repetidos = 0;
            while (!pila.empty()) {
                std::string x = pila.back();
                pila.pop_back();
                if (!vistos.insert(x).second) {
                    ++repetidos;
                    continue;
                }
                auto it = arbol.find(x);
                if (it != arbol.end()) pila.insert(pila.end(), it->second->begin(), it->second->end());
            }
            EXPECT_EQ(repetidos, 0u) << caso;
            // Compared as a truth value so that a failure prints two sizes and not two sets of up
            // to some 61,000 names.
            EXPECT_TRUE(vistos == esperados) << caso << ": " << vistos.size() << " reached of " << esperados.size();
            escribe();
        }
    }
}

// The number at the end of an identifier counts on over the whole model, while the one before it
// is the argument passed in. Optical and ionic smoke detectors share one count (1_1, 1_2, 2_3);
// heat detectors and sprinklers each have their own.
TEST_F(Modelo, DetectorsSprinklersAndTheirProperties) {
    define_casa();
    EXPECT_EQ(qnfds_anyade_detector_humo_optico(modelo_, "a", 1, 1., 1., 2.9), "SMOKE_DETECTOR_1_1");
    EXPECT_EQ(qnfds_anyade_detector_humo_optico(modelo_, nullptr, 1, 2., 1., 2.9), "SMOKE_DETECTOR_1_2");
    EXPECT_EQ(qnfds_anyade_detector_humo_ionico(modelo_, nullptr, 2, 3., 1., 2.9), "SMOKE_DETECTOR_2_3");
    EXPECT_EQ(qnfds_anyade_detector_calor(modelo_, "g", 2, 4., 1., 2.9, 100., 68.), "HEAT_DETECTOR_2_1");
    EXPECT_EQ(qnfds_anyade_detector_calor(modelo_, "g", 2, 5., 1., 2.9, 100., 74.), "HEAT_DETECTOR_2_2");
    // Each sprinkler call returns the same identifier, that of one counting device. The expected
    // list shows that device once, ahead of the first sprinkler and at its position.
    EXPECT_EQ(qnfds_anyade_rociador(modelo_, "s", 1, 6., 1., 2.9, "WATER", 50., 0.5, 68., 80., 1.),
              "NUM_SPRINKLER_ACT");
    EXPECT_EQ(qnfds_anyade_rociador(modelo_, "s", 1, 7., 1., 2.9, "WATER", 50., 0.5, 68., 80., 1.),
              "NUM_SPRINKLER_ACT");
    EXPECT_EQ(qnfds_anyade_rociador(modelo_, "s", 3, 8., 1., 2.9, "WATER", 50., 0.5, 93., 80., 1.),
              "NUM_SPRINKLER_ACT");
    EXPECT_EQ(dispositivos(), (Lineas{
                                  "&DEVC ID='SMOKE_DETECTOR_1_1', PROP_ID='P1', XYZ=1., 1., 2.9 /",
                                  "&DEVC ID='SMOKE_DETECTOR_1_2', PROP_ID='P1', XYZ=2., 1., 2.9 /",
                                  "&DEVC ID='SMOKE_DETECTOR_2_3', PROP_ID='P2', XYZ=3., 1., 2.9 /",
                                  "&DEVC ID='HEAT_DETECTOR_2_1', PROP_ID='P3', XYZ=4., 1., 2.9 /",
                                  "&DEVC ID='HEAT_DETECTOR_2_2', PROP_ID='P4', XYZ=5., 1., 2.9 /",
                                  "&DEVC ID='NUM_SPRINKLER_ACT', XYZ=6., 1., 2.9, QUANTITY='ACTUATED SPRINKLERS', "
                                  "SETPOINT=0. /",
                                  "&DEVC ID='SPRINKLER_1_1', PROP_ID='P5', XYZ=6., 1., 2.9 /",
                                  "&DEVC ID='SPRINKLER_1_2', PROP_ID='P5', XYZ=7., 1., 2.9 /",
                                  "&DEVC ID='SPRINKLER_3_3', PROP_ID='P6', XYZ=8., 1., 2.9 /",
                              }));
    // Devices with equal values share one PROP record. Both optical detectors use P1, but the heat
    // detectors need P3 and P4 as they differ in activation temperature, 68 against 74. The same
    // holds for P5 and P6, with 68 against 93.
    EXPECT_EQ(lineas(qnfds_propiedades(modelo_), qnfdsprop_escribe),
              (Lineas{
                  "&PROP ID='P1', QUANTITY='CHAMBER OBSCURATION', ACTIVATION_OBSCURATION=11., LENGTH=15. /",
                  "&PROP ID='P2', QUANTITY='CHAMBER OBSCURATION', ACTIVATION_OBSCURATION=7.2, LENGTH=1.8 /",
                  "&PROP ID='P3', QUANTITY='LINK TEMPERATURE', RTI=100., ACTIVATION_TEMPERATURE=68. /",
                  "&PROP ID='P4', QUANTITY='LINK TEMPERATURE', RTI=100., ACTIVATION_TEMPERATURE=74. /",
                  "&PROP ID='P5', QUANTITY='SPRINKLER LINK TEMPERATURE', RTI=50., C_FACTOR=0.5, "
                  "ACTIVATION_TEMPERATURE=68., K_FACTOR=80., OPERATING_PRESSURE=1., DROPLET_VELOCITY=5., "
                  "PART_ID='WATER' /",
                  "&PROP ID='P6', QUANTITY='SPRINKLER LINK TEMPERATURE', RTI=50., C_FACTOR=0.5, "
                  "ACTIVATION_TEMPERATURE=93., K_FACTOR=80., OPERATING_PRESSURE=1., DROPLET_VELOCITY=5., "
                  "PART_ID='WATER' /",
              }));
    escribe();
}

TEST_F(Modelo, OneWaterParticle) {
    EXPECT_EQ(qnfds_part_agua(modelo_, "w", 0, 0, 255, CIERTO, CIERTO, 1., CIERTO, 0.001, 60.), "WATER");
    EXPECT_EQ(qnfds_part_agua(modelo_, "w", 0, 0, 255, CIERTO, CIERTO, 1., CIERTO, 0.001, 60.), "WATER");
    EXPECT_EQ(qnfds_parts(modelo_)->size(), 1u);
    // An equal request gives back the existing particle without a report. This one differs only in
    // its blue value, 254 in place of 255: it is reported, WATER is still returned, and the first
    // record stays as it was.
    EXPECT_EQ(qnfds_part_agua(modelo_, "w", 0, 0, 254, CIERTO, CIERTO, 1., CIERTO, 0.001, 60.), "WATER");
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"num_parts == 0"});
    EXPECT_EQ(lineas(qnfds_parts(modelo_), qnfdspart_escribe),
              Lineas{"&PART ID='WATER', RGB=0, 0, 255, WATER=.TRUE. , SAMPLING_FACTOR=1, DIAMETER=0.001, AGE=60. /"});
    fdstest::comprueba_lineas_validas(lineas(qnfds_parts(modelo_), qnfdspart_escribe), "water");
}

TEST_F(Modelo, SlicesAreAddedOnce) {
    qnfds_anyade_corte_temperatura(modelo_, 1.5);
    qnfds_anyade_corte_temperatura(modelo_, 1.5);
    // A height only 0.00005 away from an existing slice counts as the same one. The quantity
    // counts too, so visibility and velocity at 1.5 are slices of their own.
    qnfds_anyade_corte_temperatura(modelo_, 1.50005);
    qnfds_anyade_corte_visibilidad(modelo_, 1.5);
    qnfds_anyade_corte_velocidad(modelo_, 1.5);
    qnfds_anyade_corte_temperatura(modelo_, 4.5);
    EXPECT_EQ(lineas(qnfds_cortes(modelo_), qnfdsslcf_escribe),
              (Lineas{"&SLCF PBZ=1.5, QUANTITY='TEMPERATURE' /", "&SLCF PBZ=1.5, QUANTITY='VISIBILITY' /",
                      "&SLCF PBZ=1.5, QUANTITY='VELOCITY' /", "&SLCF PBZ=4.5, QUANTITY='TEMPERATURE' /"}));
    fdstest::comprueba_lineas_validas(lineas(qnfds_cortes(modelo_), qnfdsslcf_escribe), "slices");
    // The identifier is not part of the written line, so it is read from the record. SL4 after six
    // calls shows that the refused slices use up no number.
    const char* id = nullptr;
    qnfdspropt_valor_cadena(qnfds_cortes(modelo_)->back()->id, &id);
    EXPECT_STREQ(id, "SL4");
}

TEST_F(Modelo, VentsOfOneMeshAndOfTwo) {
    struct Caso {
        uint32_t meshes;
        Lineas lineas;
    };
    const std::string v = "&VENT OUTLINE=.TRUE. , SURF_ID='OPEN', XB=";
    // The mesh from x = -1.75 to 11.75 is split at its middle, (-1.75 + 11.75) / 2 = 5. One mesh
    // has six open faces; each of two has five, and the VENT numbers start again at 1 in the
    // second mesh.
    const Caso kCasos[] = {
        {1,
         {v + "-1.75, -1.75, -1.75, 10.25, -3., 6. /VENT1", v + "-1.75, 11.75, -1.75, -1.75, -3., 6. /VENT2",
          v + "11.75, 11.75, -1.75, 10.25, -3., 6. /VENT3", v + "-1.75, 11.75, 10.25, 10.25, -3., 6. /VENT4",
          v + "-1.75, 11.75, -1.75, 10.25, -3., -3. /VENT5", v + "-1.75, 11.75, -1.75, 10.25, 6., 6. /VENT6"}},
        // The face between the two meshes gets no vent.
        {2,
         {v + "-1.75, -1.75, -1.75, 10.25, -3., 6. /VENT1", v + "-1.75, 5., -1.75, -1.75, -3., 6. /VENT2",
          v + "-1.75, 5., 10.25, 10.25, -3., 6. /VENT3", v + "-1.75, 5., -1.75, 10.25, -3., -3. /VENT4",
          v + "-1.75, 5., -1.75, 10.25, 6., 6. /VENT5", v + "5., 11.75, -1.75, -1.75, -3., 6. /VENT1",
          v + "11.75, 11.75, -1.75, 10.25, -3., 6. /VENT2", v + "5., 11.75, 10.25, 10.25, -3., 6. /VENT3",
          v + "5., 11.75, -1.75, 10.25, -3., -3. /VENT4", v + "5., 11.75, -1.75, 10.25, 6., 6. /VENT5"}},
    };
    for (const auto& c : kCasos) {
        qnfds_modelo_t* m = qnfds_crea_modelo("project", c.meshes, 0.25, 0.25, 0.25);
        qnfds_limites3d_t casa{0., 0., 0., 10., 8., 3.};
        qnfds_define_volumen(m, &casa);
        EXPECT_EQ(lineas(qnfds_vents(m), qnfdsvent_escribe), c.lineas) << c.meshes;
        fdstest::comprueba_lineas_validas(lineas(qnfds_vents(m), qnfdsvent_escribe), "vents" + std::to_string(c.meshes));
        EXPECT_EQ(qnfds_meshes(m)->size(), c.meshes);
        qnfds_destruye_modelo(&m);
    }
}

TEST_F(Modelo, EvacuationPointDevices) {
    define_casa();
    struct Caso {
        std::vector<double> inicios, fines;
        double z;
        double z1, z2;
        const char* informe;
    };
    // With nothing occupied, z = 0 starts the line at 0, while z = 1.0 starts it at 0.75, one step
    // of 0.25 lower. The raster's bottom is -2.5, which is where z = -5 ends up.
    const Caso kCasos[] = {
        {{}, {}, 0., 0., 5.5, nullptr},
        {{1.0}, {1.2}, 0., 1.2, 5.5, nullptr},
        {{0.5, 3.0}, {1.0, 3.5}, 0., 1.0, 3.0, nullptr},
        {{}, {}, 1.0, 0.75, 5.5, nullptr},
        // Below the ground: the raster's bottom, reported.
        {{}, {}, -5., -2.5, 5.5, "i > 0"},
    };
    uint32_t k = 0;
    for (const auto& c : kCasos) {
        qnfdsdoble_fija_ocupados(c.inicios, c.fines);
        qnfds_anyade_punto_evacuacion(modelo_, "exit", 2, 2.5, 4., c.z);
        ++k;
        Lineas todos = dispositivos();
        // ASSERT, since the comparison below steps back three places from the end of the list. The
        // model is kept over all cases, so after case k it holds 3 * k devices.
        ASSERT_EQ(todos.size(), 3 * k);
        std::string xb = "XB=2.5, 2.5, 4., 4., " + qnfdstag_texto_real(c.z1) + ", " + qnfdstag_texto_real(c.z2);
        const std::string n = "_2_" + std::to_string(k);
        // The three set points are the constants tested in ConstantsAndAccessors: 2 for the free
        // height, 40 for the lower layer and 550 for the smoke layer.
        EXPECT_EQ(Lineas(todos.end() - 3, todos.end()),
                  (Lineas{"&DEVC ID='LAYER_H" + n + "', " + xb +
                              ", QUANTITY='LAYER HEIGHT', SETPOINT=2., TRIP_DIRECTION=-1 /",
                          "&DEVC ID='LAYER_LTEMP" + n + "', " + xb + ", QUANTITY='LOWER TEMPERATURE', SETPOINT=40. /",
                          "&DEVC ID='LAYER_UTEMP" + n + "', " + xb +
                              ", QUANTITY='UPPER TEMPERATURE', SETPOINT=550. /"}))
            << c.z;
        EXPECT_EQ(fdstest::textos_informes(), c.informe ? Lineas{c.informe} : Lineas{});
    }
    qnfdsdoble_fija_ocupados({}, {});
    escribe();
}

TEST_F(Modelo, GroupOrderWithSolids) {
    define_casa();
    qnfds_solido_t* s = qnfdsdoble_crea_solido({"&OBST XB=0., 1., 0., 1., 0., 3., SURF_ID='WALL' /Wall 1"});
    qnfds_solidos(modelo_)->push_back(s);
    // Supplies the surface WALL that the solid above refers to, and with it the SURF record whose
    // place is checked below.
    modelo_->superficies->push_back(qnfdssuperficie_crea("WALL", nullptr, 1, FALSO, FALSO, 0., FALSO, nullptr,
                                                         FALSO, 0., FALSO, 0., FALSO, nullptr));
    std::string ruta = escribe();
    Lineas l = divide(fdstest::lee_fichero(ruta));
    // Gives the index of the first line that starts with the prefix, or l.size() if there is none.
    // On the left of EXPECT_LT that value is below no other position, so a missing group fails
    // there.
    auto pos = [&](const char* prefijo) {
        return std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.rfind(prefijo, 0) == 0; }) -
               l.begin();
    };
    EXPECT_LT(pos("&MISC"), pos("&VENT"));
    EXPECT_LT(pos("&VENT"), pos("&MESH"));
    EXPECT_LT(pos("&MESH"), pos("&OBST"));
    EXPECT_LT(pos("&OBST"), pos("&SURF"));
    EXPECT_LT(pos("&SURF"), pos("&DUMP"));
}

TEST_F(Modelo, DemoFileIsTheSameUnderACommaLocale) {
    // The locale made at build time must be there: without it the test fails.
    ASSERT_EQ(setenv("LOCPATH", QN_FDS_LOCPATH, 1), 0);
    const char* activo = std::setlocale(LC_ALL, "es_ES.UTF-8");
    ASSERT_NE(activo, nullptr) << "locale es_ES.UTF-8 not found in " << QN_FDS_LOCPATH;
    // Makes sure the locale really uses a decimal comma; with a point, the comparison with the
    // golden file would prove nothing about number formatting.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    qnfds_modelo_t* demo = qnfdsdemo_crea_modelo();
    std::string coma = fdstest::carpeta_de_prueba("comma") + "/project.fds";
    EXPECT_EQ(qnfds_escribe_fichero(demo, 600, "Demo house", coma.c_str()), CIERTO);
    qnfds_destruye_modelo(&demo);
    // setlocale acts on the whole process, so the C locale is put back once the file is written;
    // otherwise later code and tests would run with the decimal comma.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(fdstest::lee_fichero(coma), fdstest::golden("demo.fds"));
    // The probe sets the locale of its environment first.
    std::string c_dir = fdstest::carpeta_de_prueba("c"), es_dir = fdstest::carpeta_de_prueba("es");
    EXPECT_EQ(ejecuta({QN_FDSPROBE, "demo", c_dir}, {"LC_ALL=C"}), 0);
    // LOCPATH is passed again although setenv set it above, because ejecuta gives the child only
    // the variables listed here.
    EXPECT_EQ(ejecuta({QN_FDSPROBE, "demo", es_dir}, {"LC_ALL=es_ES.UTF-8", std::string("LOCPATH=") + QN_FDS_LOCPATH}), 0);
    EXPECT_EQ(fdstest::lee_fichero(es_dir + "/project.fds"), fdstest::lee_fichero(c_dir + "/project.fds"));
    EXPECT_EQ(fdstest::lee_fichero(c_dir + "/project.fds"), fdstest::golden("demo.fds"));
    EXPECT_EQ(fdstest::chequea(c_dir + "/project.fds").estado, 0);
}

// Other tests compare output with these files as plain text; this one makes sure the reference
// files themselves are valid for the checker.
TEST_F(Modelo, GoldenFilesPassTheChecker) {
    for (const char* nombre : {"ejemplos.fds", "vacio.fds", "demo.fds"}) {
        fdstest::ResultadoChequeo r = fdstest::chequea(std::string(QN_FDS_GOLDEN) + "/" + nombre);
        EXPECT_EQ(r.estado, 0) << nombre << "\n" << r.errores;
    }
}

TEST_F(Modelo, CheckerRejectsBrokenFiles) {
    struct Caso {
        const char* nombre;
        const char* contenido;
        const char* mensaje;
    };
    // Kept in a named string because the table stores only a pointer to its text; a temporary
    // would be gone before the loop reads it.
    const std::string ids41 = "&CTRL ID='C', FUNCTION_TYPE='ANY', INPUT_ID=" + lista(1, 41) + " /\n";
    // The message names the line at fault. In the first case that is 3, since the blank line
    // counts too. The long identifier has 31 characters, and the input list holds 41 names, above
    // the 39 that the model puts into one control.
    const Caso kCasos[] = {
        {"unknown", "&HEAD CHID='p' /\n\n&MISC RESTART=.FALSE., COLOUR=3 /\n", ":3:"},
        {"apostrophe", "&HEAD CHID='p', TITLE='Casa d'Ana' /\n", ":1:"},
        {"exponent", "&MESH ID='MS1', XB=1e+06.0, 1., 0., 1., 0., 1., IJK=4,4,4 /\n", ":1:"},
        {"inputs", ids41.c_str(), ":1:"},
        {"sampling", "&DUMP NFRAMES=10 /\n&PART ID='WATER', SAMPLING_FACTOR=1. /\n", ":2:"},
        {"longid", "&DEVC ID='ABCDEFGHIJKLMNOPQRSTUVWXYZ12345', XYZ=1.,1.,1., QUANTITY='TIME' /\n", ":1: ID longer"},
        {"noise", "&HEAD CHID='p' /\nnot a record\n", ":2: not a record"},
        {"group", "&WIND SPEED=3. /\n", ":1: not a record"},
    };
    for (const auto& c : kCasos) {
        std::string ruta = fdstest::carpeta_de_prueba("broken") + "/" + c.nombre + ".fds";
        fdstest::escribe_fichero(ruta, c.contenido);
        fdstest::ResultadoChequeo r = fdstest::chequea(ruta);
        EXPECT_EQ(r.estado, 1) << c.nombre << "\n" << r.errores;
        EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << c.nombre << "\n" << r.errores;
    }
}

// Puts each kind of record into one tree and compares the tree's whole text with the golden file,
// so the order of the calls below matters as well as their content.
TEST_F(Modelo, DebugTreeOfEveryRecordType) {
    scenetree_t* arbol = scenetree_crea();
    qnfds_modelo_t* demo = qnfdsdemo_crea_modelo();
    for (const auto* r : *qnfds_meshes(demo)) qnfdsmesh_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_vents(demo)) qnfdsvent_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_superficies(demo)) qnfdssuperficie_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_materiales(demo)) qnfdsmaterial_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_rampas(demo)) qnfdsramp_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_dispositivos(demo)) qnfdsdevc_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_propiedades(demo)) qnfdsprop_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_controles(demo)) qnfdsctrl_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_parts(demo)) qnfdspart_arbol_debug(arbol, 0, r);
    for (const auto* r : *qnfds_cortes(demo)) qnfdsslcf_arbol_debug(arbol, 0, r);
    qnfdsmisc_arbol_debug(arbol, 0, qnfds_misc(demo));
    // DUMP and BNDF records are made here by hand and destroyed right after use, while the others
    // come from the demo model.
    qnfds_dump_t* dump = qnfdsdump_crea();
    qnfdsdump_arbol_debug(arbol, 0, dump);
    qnfdsdump_destruye(&dump);
    auto* bndf = new qnfds_bndf_t{qnfdspropt_crea_cadena("ID", "B1"), qnfdspropt_crea_cadena("QUANTITY", "WALL TEMPERATURE")};
    qnfdsbndf_arbol_debug(arbol, 0, bndf);
    qnfdsbndf_destruye(&bndf);
    // All records are gone before the tree's text is taken, so the tree must keep its own copy of
    // the texts and no pointers into the model.
    qnfds_destruye_modelo(&demo);
    EXPECT_EQ(scenetree_probe_volcado(arbol), fdstest::golden("arbol.txt"));
    scenetree_destruye(&arbol);
}

TEST_F(Modelo, ProbeCommands) {
    struct Caso {
        std::vector<std::string> args;
        int estado;
        const char* salida;
    };
    // Index 1 is the second line of the file; divide removed its newline, which the probe prints.
    // The string must outlive kCasos, which keeps only a pointer to it.
    const std::string mesh = divide(fdstest::golden("ejemplos.fds"))[1] + "\n";
    // A second argument to "real" changes the scale: with 0, 2.4 becomes 2400, and with 2, 840
    // becomes 0.84. A decimal comma or a volume of 0 is refused with exit status 2 and nothing on
    // stdout.
    const Caso kCasos[] = {
        {{"real", "2.5e-5"}, 0, "2.5E-005\n"},
        {{"real", "2.4", "0"}, 0, "2400.\n"},
        {{"real", "840", "2"}, 0, "0.84\n"},
        {{"coord", "1e6"}, 0, "1000000.0\n"},
        {{"id", "  Sala  1 "}, 0, "Sala_1\n"},
        {{"mesh", "0", "0", "0", "10", "8", "3", "1", "0.25", "0.25", "0.25"}, 0, mesh.c_str()},
        {{"alarm", "1"}, 0,
         "&CTRL ID='ALARM_1', FUNCTION_TYPE='ANY', INPUT_ID='D1', INITIAL_STATE=.FALSE. /\n"
         "&CTRL ID='ALARM', FUNCTION_TYPE='TIME_DELAY', INPUT_ID='ALARM_1', DELAY=2., INITIAL_STATE=.FALSE. /\n"},
        {{"real", "2,5"}, 2, ""},
        {{"volume", "0"}, 2, ""},
    };
    for (const auto& c : kCasos) {
        std::string salida = fdstest::carpeta_de_prueba("probe") + "/out.txt";
        // The program's path goes first, since ejecuta uses args[0] both as the file to run and as
        // the child's own name.
        std::vector<std::string> args{QN_FDSPROBE};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The run has to come before the file is read. Opening the output creates or empties it
        // even if the probe prints nothing, so the refused commands leave an empty file to
        // compare.
        EXPECT_EQ(ejecuta(args, {"LC_ALL=C"}, salida), c.estado) << c.args[0];
        EXPECT_EQ(fdstest::lee_fichero(salida), c.salida) << c.args[0];
    }
}
