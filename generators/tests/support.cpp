/*
 * Writes and reads whole files as raw bytes, and runs programs without a shell. ejecuta is the
 * base of the rest: it sends both outputs of the child to files in a temporary folder, waits for
 * the end and reads them back. The two compile helpers build an argument vector around QN_CC and
 * pass it to ejecuta, and one of them then runs the result.
 */
#include "support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace gentest {

namespace fs = std::filesystem;

void escribe(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

std::string lee(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

Salida ejecuta(const std::vector<std::string>& argv) {
    Carpeta tmp;
    // With files, a child that prints a lot never blocks on a full pipe while the parent waits.
    std::string out = tmp / "out", err = tmp / "err";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acciones, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The vector must end in a null pointer. The others point into argv, which outlives the call.
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) return {-1, "", "cannot start " + argv[0]};
    int estado = 0;
    waitpid(pid, &estado, 0);
    // A child ended by a signal has no exit code and gives -1.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lee(out), lee(err)};
}

bool compila_c(const std::string& fuente, const std::string& salida, const std::vector<std::string>& extra,
               std::string* errores) {
    std::vector<std::string> argv = {QN_CC, "-std=c11", "-Wall", "-Wextra", "-Werror", "-shared", "-fPIC",
                                     "-I" QN_FICHMEM_DIR};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.insert(argv.end(), {fuente, "-o", salida});
    Salida s = ejecuta(argv);
    if (errores) *errores = s.err;
    return s.estado == 0;
}

Salida compila_y_ejecuta(const std::string& fuente, const std::string& norma, const std::vector<std::string>& extra) {
    Carpeta tmp;
    std::string programa = tmp / "programa";
    std::vector<std::string> argv = {QN_CC, "-std=" + norma, "-Wall", "-Wextra", "-Werror"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.insert(argv.end(), {fuente, "-o", programa});
    Salida s = ejecuta(argv);
    if (s.estado != 0) return {-2, s.out, s.err};
    // Runs before tmp goes out of scope, because the program lies in that folder.
    return ejecuta({programa});
}

}  // namespace gentest
