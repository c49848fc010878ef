// The simulation folder, its run states and the run of the FDS double under the monitor.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "busybar/monitor.h"
#include "demo.h"
#include "qnassert/qnassert.h"
#include "qnfds.h"
#include "qnfdsres.h"
#include "quondir/quondir.h"
#include "quonfds.h"
#include "quonfds_simulacion.h"
#include "runwait/runwait.h"
#include "sondas.h"
#include "textview/textview.h"
#include "widgetkit/paneles.h"
#include "winprobe/winprobe.h"

namespace fs = std::filesystem;

namespace {

// Returns an empty folder. The process number in its name keeps test processes that run at the
// same time apart. A second call with the same name in one process wipes the first folder, which
// the table tests use to start each row clean, so a name must not be reused while its folder is
// still needed.
std::string carpeta_prueba(const std::string& nombre) {
    fs::path p = fs::path(QN_FDS_TMP) / (nombre + "_" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// Creates the file or replaces its content. The stream is a temporary that is closed at the end of
// the statement, so the content is in place before the next line of a test runs.
void toca(const std::string& carpeta, const std::string& nombre, const std::string& contenido = "") {
    std::ofstream(carpeta + "/" + nombre, std::ios::binary) << contenido;
}

// A file that does not exist reads as an empty string and not as an error. The waiting loops
// depend on this, since they read files that another process has yet to create.
std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Follows links, so a link whose target is gone counts as absent. A test about the link itself has
// to use symlink_status.
bool hay(const std::string& carpeta, const std::string& nombre) { return fs::exists(carpeta + "/" + nombre); }

// A building model whose FDS model is the demonstration model.
struct Modelo {
    // Zeroes all the fields; the constructor then fills in just those that writing and launching
    // are tested with.
    quonfds_modelo_t m{};
    // With generado false the flag is off and the FDS model is null, which is the state of a
    // building not yet turned into an FDS model.
    explicit Modelo(uint32_t t_end, uint32_t meshes = 1, bool generado = true) {
        m.nombre = new std::string("Demo_house");
        m.numero_de_meshes = meshes;
        m.T_END = t_end;
        m.fds_generado = generado ? CIERTO : FALSO;
        m.modelo_fds = generado ? qnfdsdemo_crea_modelo() : nullptr;
    }
    // Frees exactly what the constructor made. The record lives inside this object, so it is not
    // passed to quonfds_destruye_modelo.
    ~Modelo() {
        delete m.nombre;
        if (m.modelo_fds) qnfds_destruye_modelo(&m.modelo_fds);
    }
};

// A program folder with "fds/" holding the doubles under the names FDS and Smokeview have.
std::string instala_dobles(const std::string& programa) {
    fs::create_directories(programa + "/fds");
    // One double goes under all four names, so whichever executable is chosen by word size and
    // number of meshes can be launched.
    for (const char* n : {"fds5.exe", "fds5_win_64.exe", "fds5_openmp_win32.exe", "fds5_openmp_win64.exe"})
        fs::copy_file(QN_FDS_DOBLE, programa + "/fds/" + n, fs::copy_options::overwrite_existing);
    for (const char* n : {"smokeview.exe", "smokeview_win64.exe"})
        fs::copy_file(QN_SMV_DOBLE, programa + "/fds/" + n, fs::copy_options::overwrite_existing);
    // The path set is that of a program file inside the folder, and the executables are looked for
    // beside it in "fds". The file itself need not exist.
    quondir_probe_pon_path_programa((programa + "/qnprograma").c_str());
    return programa;
}

// Pumps the monitor until its watch ends (the doubles end within seconds).
void bombea_hasta_fin(prgsfichmon_t* monitor) {
    // Gives up without an error after 20000 rounds of at least 1 ms, some 20 seconds. A caller
    // that needs the run to have ended has to check for it afterwards.
    for (int i = 0; i < 20000 && prgsfichmon_probe_bombea(monitor) == CIERTO; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The program path, the word size and the environment are shared by the whole process, so they are
// set here before a test starts. The doubles are child processes and get their orders through the
// environment.
class Ejecucion : public ::testing::Test {
  protected:
    void SetUp() override {
        qntest::silencia_informes();
        // Fixes the word size, so the expected executable names do not depend on the machine that
        // runs the tests.
        winprobe_probe_pon_64_bits(CIERTO);
        // Cleared before a test and not after it, so a test that ends early or leaves a variable
        // set cannot slow down or break the next one.
        for (const char* v : {"QN_FDSDOBLE_PASOS", "QN_FDSDOBLE_PAUSA_MS", "QN_FDSDOBLE_FALLA_TRAS", "QN_FDSDOBLE_ERROR",
                              "QN_FDSDOBLE_LARGOS", "QN_FDSDOBLE_FICHEROS"})
            unsetenv(v);
    }
    void TearDown() override {
        quondir_probe_pon_path_programa("");
        qnassert_probe_eco(CIERTO);
    }
};

}  // namespace

// The state comes from which marker files exist: none is 0, _qnproc is 1, stop is 2, _qnkill is 3
// and _qnend is 4. When several are there, stop and _qnkill win over _qnend, and _qnend wins over
// _qnproc. Without the three files fds, out and smv the run is incomplete and the state is 0, even
// with a stop marker.
TEST_F(Ejecucion, StatesFromTheMarkers) {
    struct Caso {
        const char* ficheros;  // blank-separated names created in the folder
        uint32_t estado;
        logico_t completa;
    } casos[] = {
        {"project.fds project.out project.smv", 0, CIERTO},
        {"project.fds project.out project.smv project.stop project._qnend", 2, CIERTO},
        {"project.fds project.out project.smv project._qnkill project._qnend", 3, CIERTO},
        {"project.fds project.out project.smv project._qnend project._qnproc", 4, CIERTO},
        {"project.fds project.out project.smv project._qnproc", 1, CIERTO},
        {"project.fds project.out project.stop", 0, FALSO},
        {"", 0, FALSO},
    };
    for (const auto& c : casos) {
        std::string d = carpeta_prueba("estados");
        std::string lista = c.ficheros;
        // Splits the list at its blanks. For "a b" the first round takes "a" and moves p to 2; the
        // second finds no blank, takes the rest and ends. An empty list creates nothing.
        for (size_t p = 0; p < lista.size();) {
            size_t q = lista.find(' ', p);
            toca(d, lista.substr(p, q - p));
            p = q == std::string::npos ? lista.size() : q + 1;
        }
        // Starts at a value that is neither of the two expected ones, so a call that forgot to
        // write the result would be noticed.
        logico_t completa = 2;
        EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), &completa), c.estado) << c.ficheros;
        EXPECT_EQ(completa, c.completa) << c.ficheros;
        // The second argument is optional: with null the state is the same.
        EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), nullptr), c.estado);
    }
    // Starts as CIERTO so that the FALSO expected for a folder that does not exist must have been
    // written by the call.
    logico_t completa = CIERTO;
    EXPECT_EQ(quonfds_estado_simulacion("/nonexistent/qnfds", &completa), 0u);
    EXPECT_EQ(completa, FALSO);
}

// Starts from a folder with two markers at once and goes through all the states. Setting one has
// to remove the others, or the order of precedence would hide the new state behind an old marker.
TEST_F(Ejecucion, SettingAStateLeavesOneMarker) {
    std::string d = carpeta_prueba("marcas");
    toca(d, "project.stop");
    toca(d, "project._qnkill");
    // State 0 comes last, when there is a marker to remove, and must leave none.
    for (uint32_t estado : {1u, 2u, 3u, 4u, 0u}) {
        quonfds_pon_estado(d.c_str(), estado);
        int n = hay(d, "project._qnproc") + hay(d, "project.stop") + hay(d, "project._qnkill") + hay(d, "project._qnend");
        EXPECT_EQ(n, estado == 0 ? 0 : 1) << estado;
    }
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    // A number outside 0 to 4 is reported once. The count was checked to be zero just before, so
    // the report can come from this call alone.
    quonfds_pon_estado(d.c_str(), 7);
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
}

// Three things are needed together: the input file, the stop marker and a restart file of this
// project. The restart name is matched without regard to case and the number in it is optional,
// but it has to begin with "project", so other_0001.restart does not count.
TEST_F(Ejecucion, ResumeNeedsInputStopAndARestartFile) {
    struct Caso {
        const char* ficheros;
        logico_t reanudar;
    } casos[] = {
        {"project.fds project.stop project_0001.restart", CIERTO},
        {"project.fds project.stop PROJECT_7.RESTART", CIERTO},
        {"project.fds project.stop project.restart", CIERTO},
        {"project.fds project.stop", FALSO},
        {"project.stop project_0001.restart", FALSO},
        {"project.fds project_0001.restart", FALSO},
        {"project.fds project.stop other_0001.restart", FALSO},
    };
    for (const auto& c : casos) {
        std::string d = carpeta_prueba("reanudar");
        std::string lista = c.ficheros;
        for (size_t p = 0; p < lista.size();) {
            size_t q = lista.find(' ', p);
            toca(d, lista.substr(p, q - p));
            p = q == std::string::npos ? lista.size() : q + 1;
        }
        EXPECT_EQ(quonfds_se_puede_reanudar(d.c_str()), c.reanudar) << c.ficheros;
    }
}

// Short runs get ten steps per second and longer ones a single step: 5 s gives 50 steps and 6 s
// gives 6. At 2.37 s the index is therefore 23 in the first and 2 in the second, cut off and not
// rounded. The index is held between 0 and the maximum: 99 s gives 50 and -1 s gives 0.
TEST_F(Ejecucion, ProgressOfTheBar) {
    struct Caso {
        uint32_t t_end;
        double segundos;
        uint32_t maximo, indice;
    } casos[] = {
        {5, 2.37, 50, 23}, {6, 2.37, 6, 2}, {5, 99., 50, 50}, {6, 6.5, 6, 6}, {600, 599.99, 600, 599},
        {5, -1., 50, 0},   {0, 1., 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(quonfds_maximo_progreso(c.t_end), c.maximo) << c.t_end;
        EXPECT_EQ(quonfds_indice_progreso(c.t_end, c.segundos), c.indice) << c.t_end << " " << c.segundos;
    }
}

// A STOP line ends the run with an error unless it is the successful one or carries "(RESTARTED)".
// The marked line counts as nothing because it stays in the output of a resumed run, where it must
// not end the watch again. Upper and lower case matter.
TEST_F(Ejecucion, LineClassification) {
    struct Caso {
        const char* linea;
        uint32_t clase;  // 0 nothing, 1 final, 2 final with error
    } casos[] = {
        {"STOP: FDS completed successfully", 1},
        {"STOP: FDS stopped by user (RESTARTED)", 0},
        {"STOP: FDS stopped by user", 2},
        {"STOP: Numerical Instability", 2},
        {"ERROR: Problem with the MESH line", 2},
        {"Stop FDS, Fire Dynamics Simulator", 1},
        {" Time step:  0.1 s, Total time:  2.37 s", 0},
        {"stop: lower case is not a stop line", 0},
        {"", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(quonfds_clase_linea(c.linea), c.clase) << c.linea;
}

// A line is changed when it matches the stop text from its first character to its last. The one
// already marked and the one with a leading blank stay as they are, so a second resume does not
// mark a line twice. Line ends come out as a plain newline: the carriage returns go, and the last
// line gains the newline it lacked.
TEST_F(Ejecucion, ResumeRewritesOnlyExactStopLines) {
    std::string d = carpeta_prueba("reescribe");
    toca(d, "project.out",
         "Time step: 1 s, Total time: 1 s\r\nSTOP: FDS stopped by user\r\nSTOP: FDS stopped by user (RESTARTED)\n"
         " STOP: FDS stopped by user\nSTOP: FDS stopped by user");
    quonfds_reescribe_out_para_reanudar(d.c_str());
    EXPECT_EQ(lee(d + "/project.out"),
              "Time step: 1 s, Total time: 1 s\nSTOP: FDS stopped by user (RESTARTED)\n"
              "STOP: FDS stopped by user (RESTARTED)\n STOP: FDS stopped by user\n"
              "STOP: FDS stopped by user (RESTARTED)\n");
}

// The names depend on two choices: the word size, and one mesh against several, which selects the
// openmp build. Smokeview depends on the word size alone. The path is put together without looking
// at the disk, so the folder does not have to exist, and its blanks are left without quotes.
TEST_F(Ejecucion, ExecutablesBesideTheProgram) {
    quondir_probe_pon_path_programa("/opt/Program Files/Quon Fire/qnprograma");
    struct Caso {
        logico_t es64;
        uint32_t meshes;
        const char* fds;
        const char* smv;
    } casos[] = {
        {CIERTO, 1, "fds5_win_64.exe", "smokeview_win64.exe"},
        {CIERTO, 4, "fds5_openmp_win64.exe", "smokeview_win64.exe"},
        {FALSO, 1, "fds5.exe", "smokeview.exe"},
        {FALSO, 2, "fds5_openmp_win32.exe", "smokeview.exe"},
    };
    for (const auto& c : casos) {
        winprobe_probe_pon_64_bits(c.es64);
        EXPECT_EQ(quonfds_ejecutable_fds(c.meshes), std::string("/opt/Program Files/Quon Fire/fds/") + c.fds);
        EXPECT_EQ(quonfds_ejecutable_smokeview(), std::string("/opt/Program Files/Quon Fire/fds/") + c.smv);
    }
}

// A launch is recorded as the working folder, the executable and its arguments, joined by "|". The
// blanks in the program folder must not split the executable into several arguments.
TEST_F(Ejecucion, ArgumentVectorOfTheRunWithBlanksInTheProgramFolder) {
    std::string programa = instala_dobles(carpeta_prueba("programa con blancos"));
    std::string d = carpeta_prueba("argumentos");
    Modelo modelo(5);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    // The counter belongs to the whole process. Its value before the launch is also the index of
    // the record that the launch adds.
    uint32_t antes = runwait_probe_num_lanzados();
    prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    ASSERT_NE(monitor, nullptr);
    ASSERT_EQ(runwait_probe_num_lanzados(), antes + 1);
    EXPECT_EQ(std::string(runwait_probe_lanzado(antes)), d + "|" + programa + "/fds/fds5_win_64.exe|project.fds");
    // The marker for a run in progress is there as soon as the launch returns, before the monitor
    // has been pumped once.
    EXPECT_EQ(hay(d, "project._qnproc"), true);
    EXPECT_EQ(prgsfichmon_probe_maximo(monitor), 50u);
    EXPECT_STREQ(prgsfichmon_probe_nota(monitor), "El c\xE1lculo de la simulaci\xF3n puede reanudarse m\xE1s tarde.");
    EXPECT_STREQ(prgsfichmon_probe_titulo_ventana(monitor), "Calculando");
    // The title of the bar before any progress has been read; it changes to "Calculando" with the
    // first time line, which other tests use as the sign that the run is under way.
    EXPECT_STREQ(prgsfichmon_probe_titulo_barra(monitor), "Obteniendo datos");
    // The run is followed to its end before the monitor goes, so the double is not left working in
    // the folder.
    bombea_hasta_fin(monitor);
    prgsfichmon_destruye(&monitor);
}

// The whole path without trouble: write, launch, watch, finish. It ties together rules tested
// separately above, the bar, the markers and the resume conditions.
TEST_F(Ejecucion, RunToItsEnd) {
    instala_dobles(carpeta_prueba("programa"));
    std::string d = carpeta_prueba("corre");
    Modelo modelo(5);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    EXPECT_EQ(quonfds_existe_modelo_escrito_igual(&modelo.m, d.c_str()), CIERTO);
    prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    bombea_hasta_fin(monitor);
    EXPECT_EQ(prgsfichmon_probe_terminado(monitor), CIERTO);
    EXPECT_STREQ(prgsfichmon_probe_error(monitor), "");
    EXPECT_STREQ(prgsfichmon_probe_titulo_barra(monitor), "Calculando");
    // An end time of 5 s has ten steps per second, so 5.00 s is the full 50.
    EXPECT_EQ(prgsfichmon_probe_indice(monitor), 50u);
    EXPECT_STREQ(prgsfichmon_probe_texto_barra(monitor), "5.00 s");
    prgsfichmon_destruye(&monitor);
    logico_t completa = FALSO;
    EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), &completa), 4u);
    EXPECT_EQ(completa, CIERTO);
    // Resuming needs a stop marker, and a run that finished by itself has none.
    EXPECT_EQ(quonfds_se_puede_reanudar(d.c_str()), FALSO);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

// Stops a run by the user's button and then takes it up again in the same folder. The two halves
// depend on each other: the stop has to leave the files that the resume requires.
TEST_F(Ejecucion, StopThenResume) {
    instala_dobles(carpeta_prueba("programa"));
    std::string d = carpeta_prueba("para");
    Modelo modelo(5);
    // Slows the double down so that the stop arrives while it is still working. A child gets its
    // environment when it starts, so this has to come before the launch.
    setenv("QN_FDSDOBLE_PAUSA_MS", "20", 1);
    setenv("QN_FDSDOBLE_PASOS", "200", 1);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    // Waits for the first progress line, then the user stops the run.
    for (int i = 0; i < 5000 && std::string(prgsfichmon_probe_titulo_barra(monitor)) != "Calculando"; ++i) {
        // Pumping is what makes the monitor read the output; without it the title would never
        // change and the loop would run to its limit.
        prgsfichmon_probe_bombea(monitor);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    prgsfichmon_probe_pulsa_parar(monitor);
    // The monitor counts as finished as soon as stop is pressed and refuses to pump further,
    // although the FDS process may still be running. That is why the next loop watches the output
    // file and not the monitor.
    EXPECT_EQ(prgsfichmon_probe_terminado(monitor), CIERTO);
    EXPECT_EQ(prgsfichmon_probe_bombea(monitor), FALSO);
    // FDS sees the stop file, writes its restart file and its stop line, and ends.
    for (int i = 0; i < 10000 && !lee(d + "/project.out").ends_with("STOP: FDS stopped by user\n"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    prgsfichmon_destruye(&monitor);
    EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), nullptr), 2u);
    EXPECT_TRUE(hay(d, "project.stop"));
    EXPECT_TRUE(hay(d, "project_0001.restart"));
    EXPECT_EQ(quonfds_se_puede_reanudar(d.c_str()), CIERTO);

    // The resumed run needs no pause. The number of steps stays set until the next SetUp.
    unsetenv("QN_FDSDOBLE_PAUSA_MS");
    // Writing for a resume keeps the folder and rewrites the stop line in project.out, so it has
    // to come after the wait above, when the stopped process has written its last line to that
    // file.
    quonfds_escribe_modelo(&modelo.m, d.c_str(), CIERTO);
    EXPECT_NE(lee(d + "/project.fds").find("RESTART=.TRUE."), std::string::npos);
    EXPECT_NE(lee(d + "/project.out").find("\nSTOP: FDS stopped by user (RESTARTED)\n"), std::string::npos);
    monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    bombea_hasta_fin(monitor);
    // The old stop line is still in the output. It causes no error because it now carries the
    // restarted mark and is no longer read as an end.
    EXPECT_STREQ(prgsfichmon_probe_error(monitor), "");
    prgsfichmon_destruye(&monitor);
    EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), nullptr), 4u);
    EXPECT_TRUE(lee(d + "/project.out").ends_with("STOP: FDS completed successfully\n"));
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

// Tells two failures apart. A double that crashes leaves no final line, so the state is 3 and
// there is no error text. One that writes an ERROR line has reached a proper end: the state is 4
// and the monitor holds the line as its error.
TEST_F(Ejecucion, CrashAndErrorLine) {
    instala_dobles(carpeta_prueba("programa"));
    struct Caso {
        const char* variable;
        const char* valor;
        uint32_t estado;
        const char* error;
    } casos[] = {
        {"QN_FDSDOBLE_FALLA_TRAS", "3", 3, ""},
        {"QN_FDSDOBLE_ERROR", "Problem with the MESH line", 4, "ERROR: Problem with the MESH line"},
    };
    for (const auto& c : casos) {
        std::string d = carpeta_prueba("falla");
        Modelo modelo(5);
        setenv(c.variable, c.valor, 1);
        quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
        prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
        bombea_hasta_fin(monitor);
        EXPECT_STREQ(prgsfichmon_probe_error(monitor), c.error) << c.variable;
        prgsfichmon_destruye(&monitor);
        // SetUp does not run between rows, so the variable has to be removed here or the second
        // row would also crash.
        unsetenv(c.variable);
        EXPECT_EQ(quonfds_estado_simulacion(d.c_str(), nullptr), c.estado) << c.variable;
    }
}

// A write that is not a resume first empties the folder. Links to folders have to be removed
// without entering them, at the top and also inside a subfolder; otherwise guardado.txt, which
// lies outside, would be lost.
TEST_F(Ejecucion, FreshWriteRemovesALinkAsALink) {
    std::string d = carpeta_prueba("fresco");
    std::string fuera = carpeta_prueba("fuera");
    toca(fuera, "guardado.txt", "keep");
    fs::create_directories(d + "/sub");
    toca(d + "/sub", "viejo.txt");
    toca(d, "project.stop");
    fs::create_directory_symlink(fuera, d + "/enlace");
    fs::create_directory_symlink(fuera, d + "/sub/enlace");
    Modelo modelo(5);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    EXPECT_EQ(lee(fuera + "/guardado.txt"), "keep");
    // Asks about the link itself. A plain exists would follow it and also say no if the link were
    // left and its target deleted, which is the very case to rule out.
    EXPECT_FALSE(fs::exists(fs::symlink_status(d + "/enlace")));
    EXPECT_FALSE(fs::exists(d + "/sub"));
    EXPECT_FALSE(hay(d, "project.stop"));
    EXPECT_TRUE(hay(d, "project.fds"));
    // An empty path and the root, also when written with two slashes, are refused. The refusal has
    // to come before any deletion, because these calls run against the real file system.
    EXPECT_EQ(cdir_borra_contenido_directorio(""), FALSO);
    EXPECT_EQ(cdir_borra_contenido_directorio("/"), FALSO);
    EXPECT_EQ(cdir_borra_contenido_directorio("//"), FALSO);
}

// A resume asked for where it is not possible is reported, and the model is
// written for a resume all the same: the folder keeps its files.
TEST_F(Ejecucion, ResumeWhereItIsNotPossibleIsReportedAndTheWriteGoesOn) {
    // Each row misses something a resume needs: everything, the restart file, or the input file.
    const char* kFicheros[] = {"", "project.fds project.stop", "project.stop project_0001.restart"};
    for (const char* ficheros : kFicheros) {
        std::string d = carpeta_prueba("sin_reanudar");
        std::string lista = ficheros;
        for (size_t p = 0; p < lista.size();) {
            size_t q = lista.find(' ', p);
            toca(d, lista.substr(p, q - p));
            p = q == std::string::npos ? lista.size() : q + 1;
        }
        // Written after the listed files so that all the rows have a stop line, whose rewriting
        // shows that the resume path was taken.
        toca(d, "project.out", "STOP: FDS stopped by user\n");
        Modelo modelo(5);
        quonfds_escribe_modelo(&modelo.m, d.c_str(), CIERTO);
        // Compares the complete list of reports, so the refused condition must be reported once
        // per write and nothing else with it.
        EXPECT_EQ(qntest::toma_informes(),
                  (std::vector<qntest::Informe>{
                      {"quonfds_se_puede_reanudar(ruta_directorio) == CIERTO", "quonfds (QUONFDS.DLL)", 322}}))
            << ficheros;
        EXPECT_NE(lee(d + "/project.fds").find("RESTART=.TRUE."), std::string::npos) << ficheros;
        EXPECT_EQ(lee(d + "/project.out"), "STOP: FDS stopped by user (RESTARTED)\n") << ficheros;
        // The marker is there exactly when the row created it: the write for a resume neither adds
        // nor removes it.
        EXPECT_EQ(hay(d, "project.stop"), lista.find("project.stop") != std::string::npos) << ficheros;
    }
}

// The check for a generated model has to come before the folder is emptied. Otherwise a refused
// write would already have deleted the earlier files, which are looked for at the end.
TEST_F(Ejecucion, AModelNotGeneratedIsReportedAndNothingIsDone) {
    std::string d = carpeta_prueba("sin_modelo");
    toca(d, "guardado.txt", "keep");
    toca(d, "project.stop");
    Modelo modelo(5, 1, false);
    uint32_t lanzados = runwait_probe_num_lanzados();
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    EXPECT_EQ(quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr), nullptr);
    EXPECT_EQ(quonfds_existe_modelo_escrito_igual(&modelo.m, d.c_str()), FALSO);
    // Three calls were refused and each has to report at least once; a call may report more than
    // that.
    EXPECT_GE(qnassert_probe_num_informes(), 3u);
    EXPECT_EQ(runwait_probe_num_lanzados(), lanzados);
    EXPECT_TRUE(hay(d, "guardado.txt"));
    EXPECT_TRUE(hay(d, "project.stop"));
    EXPECT_FALSE(hay(d, "project.fds"));
}

// The double writes down its working folder, its own path and its argument, one to a line, so the
// test sees what the process received and not just what was asked for.
TEST_F(Ejecucion, SmokeviewGetsTheFolderAndTheSmvFile) {
    std::string programa = instala_dobles(carpeta_prueba("programa"));
    std::string d = carpeta_prueba("smv");
    std::string registro = d + "/registro.txt";
    // This variable is not among those SetUp clears, so the test removes it itself once the record
    // is complete.
    setenv("QN_SMVDOBLE_REGISTRO", registro.c_str(), 1);
    quonfds_lanza_smokeview(d.c_str());
    // The launch returns no monitor to wait on, so the record file is polled until its last item
    // appears. While the file does not exist it reads as empty.
    for (int i = 0; i < 5000 && lee(registro).find("project.smv") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    unsetenv("QN_SMVDOBLE_REGISTRO");
    EXPECT_EQ(lee(registro), d + "\n" + programa + "/fds/smokeview_win64.exe\nproject.smv\n");
}

// Checks the buttons by their order and identifier and then by what they do. The monitor takes the
// identifier as text, so a changed identifier breaks the button even if its label stays the same.
TEST_F(Ejecucion, OwnButtonsOfTheMonitor) {
    std::string programa = instala_dobles(carpeta_prueba("programa"));
    std::string d = carpeta_prueba("botones");
    Modelo modelo(5);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    auto* panel = static_cast<const Panel_t*>(prgsfichmon_probe_panel(monitor));
    ASSERT_NE(panel, nullptr);
    // The layout first, then the three buttons in order with their labels.
    ASSERT_EQ(widgetkit_probe_num_hijos(panel), 4u);
    const char* ids[] = {"smokeview", "ver_fds", "ver_out"};
    // Null means that the label of that button is not compared.
    const char* etiquetas[] = {nullptr, "Ver el fichero 'FDS'", "Ver el fichero 'OUT'"};
    for (uint32_t i = 0; i < 3; ++i) {
        // Child 0 is the layout, so button i is child i + 1.
        const Panel_t* b = widgetkit_probe_hijo(panel, i + 1);
        EXPECT_STREQ(widgetkit_probe_texto(b, 0), ids[i]);
        if (etiquetas[i]) {
            EXPECT_STREQ(widgetkit_probe_texto(b, 1), etiquetas[i]);
        }
    }
    // The counter runs on through the whole process, so positions are taken from its value at this
    // point: the first file shown lands at this index and the second at the next one.
    uint32_t mostrados = textview_probe_num_mostrados();
    EXPECT_EQ(prgsfichmon_probe_pulsa_boton(monitor, "ver_fds"), CIERTO);
    ASSERT_EQ(textview_probe_num_mostrados(), mostrados + 1);
    EXPECT_EQ(std::string(textview_probe_mostrado(mostrados)), d + "/project.fds");
    // The output file is written by the run, so the run is finished before the button for it is
    // pressed.
    bombea_hasta_fin(monitor);
    EXPECT_EQ(prgsfichmon_probe_pulsa_boton(monitor, "ver_out"), CIERTO);
    EXPECT_EQ(std::string(textview_probe_mostrado(mostrados + 1)), d + "/project.out");
    uint32_t lanzados = runwait_probe_num_lanzados();
    EXPECT_EQ(prgsfichmon_probe_pulsa_boton(monitor, "smokeview"), CIERTO);
    ASSERT_EQ(runwait_probe_num_lanzados(), lanzados + 1);
    EXPECT_EQ(std::string(runwait_probe_lanzado(lanzados)), d + "|" + programa + "/fds/smokeview_win64.exe|project.smv");
    // An identifier that no button has is answered with FALSO, which gives meaning to the CIERTO
    // of the presses above.
    EXPECT_EQ(prgsfichmon_probe_pulsa_boton(monitor, "other"), FALSO);
    prgsfichmon_destruye(&monitor);
}

// Pressing a button and showing a file are separate results: the press succeeds because the button
// exists, while a missing file opens no viewer and leaves the count as it was.
TEST_F(Ejecucion, AFileButtonShowsNothingForAMissingFile) {
    std::string d = carpeta_prueba("sin_out");
    instala_dobles(carpeta_prueba("programa"));
    // The slow double keeps the run going while the button is pressed. Both variables stay set at
    // the end and the next SetUp clears them.
    setenv("QN_FDSDOBLE_PAUSA_MS", "20", 1);
    setenv("QN_FDSDOBLE_PASOS", "200", 1);
    Modelo modelo(5);
    quonfds_escribe_modelo(&modelo.m, d.c_str(), FALSO);
    prgsfichmon_t* monitor = quonfds_lanza_simulacion(&modelo.m, nullptr, nullptr, d.c_str(), nullptr);
    fs::remove(d + "/project.fds");
    uint32_t mostrados = textview_probe_num_mostrados();
    EXPECT_EQ(prgsfichmon_probe_pulsa_boton(monitor, "ver_fds"), CIERTO);
    EXPECT_EQ(textview_probe_num_mostrados(), mostrados);
    // Stops the run before the monitor is destroyed, so the slowed double is told to end and does
    // not go through all its steps.
    prgsfichmon_probe_pulsa_parar(monitor);
    prgsfichmon_destruye(&monitor);
}
