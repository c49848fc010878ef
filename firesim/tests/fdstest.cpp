/*
 * Gives the fire model tests their shared plumbing: it drains the log of broken rules, runs the
 * namelist checker as a child process and keeps the files of each test in a folder named after it.
 * The checker's standard error goes to a file in that folder and is read back along with the exit
 * status. To validate a set of lines, they are joined, written to disk and passed to the checker
 * by path. The fixture drains the log at teardown, so a test that expects reports has to drain
 * them itself first.
 */
#include "fdstest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

extern char** environ;

namespace fdstest {

std::vector<std::string> informes() {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < qnassert_probe_num_informes(); ++i) {
        const char *texto, *etiqueta, *mensaje;
        int32_t linea;
        qnassert_probe_informe(i, &texto, &etiqueta, &linea, &mensaje);
        r.push_back(std::string(etiqueta) + ":" + std::to_string(linea) + ": " + texto);
    }
    // The texts are already copied into strings, so the log can be cleared; a second call straight
    // afterwards returns an empty vector.
    qnassert_probe_borra();
    return r;
}

std::vector<std::string> textos_informes() {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < qnassert_probe_num_informes(); ++i) {
        const char *texto, *etiqueta, *mensaje;
        int32_t linea;
        qnassert_probe_informe(i, &texto, &etiqueta, &linea, &mensaje);
        r.emplace_back(texto);
    }
    qnassert_probe_borra();
    return r;
}

ResultadoChequeo chequea(const std::string& ruta) {
    std::string errores = carpeta_de_prueba("checker") + "/stderr.txt";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    std::string programa = QN_NMLCHECK;
    char* argv[] = {programa.data(), const_cast<char*>(ruta.c_str()), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) return {-1, "cannot start the checker"};
    int estado = 0;
    waitpid(pid, &estado, 0);
    // A checker ended by a signal gives -1, the same state as one that could not be started.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lee_fichero(errores)};
}

std::string carpeta_de_prueba(const std::string& nombre) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info and the folder is "global". Names of
    // parameterised tests contain '/', which would split the folder into nested ones, so it
    // becomes '_'.
    std::string prueba = info ? std::string(info->test_suite_name()) + "." + info->name() : "global";
    for (char& c : prueba)
        if (c == '/') c = '_';
    std::filesystem::path p = std::filesystem::path(QN_FDS_OUT) / prueba / nombre;
    std::filesystem::create_directories(p);
    return p.string();
}

void escribe_fichero(const std::string& ruta, const std::string& contenido) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << contenido;
}

std::string lee_fichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void comprueba_lineas_validas(const qnfds_lineas_t& lineas, const std::string& nombre) {
    std::string contenido;
    for (const std::string& l : lineas) contenido += l + "\n";
    std::string ruta = carpeta_de_prueba("written") + "/" + nombre + ".fds";
    escribe_fichero(ruta, contenido);
    ResultadoChequeo r = chequea(ruta);
    EXPECT_EQ(r.estado, 0) << ruta << "\n" << r.errores;
}

std::string golden(const std::string& nombre) { return lee_fichero(std::string(QN_FDS_GOLDEN) + "/" + nombre); }

void Fds::TearDown() {
    EXPECT_EQ(informes(), std::vector<std::string>{});
    SondasTest::TearDown();
}

}  // namespace fdstest
