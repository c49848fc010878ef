/*
 * Starts child processes with fork and execv and collects their exit statuses. An object holds a
 * folder and arguments; runwait_Ejecuta starts its child and runwait_HaTerminado polls it.
 * Children with no object left to ask about them go to a shared list, which later calls clear of
 * finished ones so that they do not stay as zombies. One mutex guards that list and the records of
 * launches and applications; it is not recursive, so it must not be held when calling
 * recoge_pendientes or lanza.
 */
#include "runwait/runwait.h"

#include <cerrno>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/sin_excepciones.h"
#include "vectkit/vectkit.h"

extern char** environ;

// `pid` stays -1 until a fork succeeds, and `estado` stays -1 until an exit status is collected.
struct runwait_t {
    std::string directorio;
    std::vector<std::string> argumentos;
    pid_t pid = -1;
    bool terminado = false;
    int estado = -1;
};

namespace {

std::mutex s_mutex;
std::vector<pid_t> s_pendientes;     // children of destroyed objects, reaped later
std::vector<std::string> s_lanzados;
std::deque<std::pair<std::string, std::string>> s_aplicaciones;  // deque: the probe's texts stay put

void recoge_pendientes() {
    std::lock_guard<std::mutex> l(s_mutex);
    for (size_t i = 0; i < s_pendientes.size();) {
        int st;
        // 0 means still running, so the pid stays. The pid itself means reaped and -1 that the
        // wait failed; both drop the entry, as a reaped number may later belong to another
        // process.
        if (waitpid(s_pendientes[i], &st, WNOHANG) != 0)
            s_pendientes.erase(s_pendientes.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

pid_t lanza(const std::string& directorio, const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) return -1;
    // Built before the fork, so the child allocates nothing: another thread might have held the
    // heap's lock at that moment. The pointers refer to the strings in `args`.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    {
        std::lock_guard<std::mutex> l(s_mutex);
        // Folder "/tmp" with "/bin/ls" and "-l" is recorded as "/tmp|/bin/ls|-l". This comes
        // before the fork, so a launch whose fork fails is recorded too.
        std::string r = directorio;
        for (const auto& a : args) r += "|" + a;
        s_lanzados.push_back(r);
    }
    // The child changes folder and then executes the program itself (no shell).
    pid_t pid = fork();
    if (pid == 0) {
        if (!directorio.empty() && chdir(directorio.c_str()) != 0) _exit(126);
        // execv does not search PATH, and a relative program path is resolved from the new folder.
        // It returns only on failure; _exit then ends the child without running the exit handlers
        // or flushing the stdio buffers copied from the parent.
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

QN_EXPORT runwait_t* runwait_crea(const char* directorio, const ArrCADENA_t* argumentos, logico_t) try {
    recoge_pendientes();
    auto* p = new runwait_t;
    qnc::Guarda borra([&] { delete p; });
    p->directorio = directorio ? directorio : "";
    if (argumentos)
        for (uint32_t i = 0; i < arr_NumElemsCADENA(argumentos); ++i) p->argumentos.emplace_back(arr_GetCADENA(argumentos, i));
    borra.suelta();
    return p;
} QN_SIN_MEMORIA(runwait_t*)

// Out of memory, nothing is started and the object stays as it was.
QN_EXPORT logico_t runwait_Ejecuta(runwait_t* p) try {
    // One child per object; after a failed fork the pid is -1 and the start may be tried again.
    if (!p || p->pid > 0) return FALSO;
    p->pid = lanza(p->directorio, p->argumentos);
    p->terminado = p->pid <= 0;
    // CIERTO says only that the fork worked: a program that cannot be executed shows later as
    // status 127.
    return p->pid > 0 ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t runwait_HaTerminado(runwait_t* p) {
    if (!p) return CIERTO;
    if (!p->terminado) {
        int st;
        pid_t r = waitpid(p->pid, &st, WNOHANG);
        if (r == p->pid) {
            p->terminado = true;
            // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
            p->estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
        } else if (r < 0 && errno == ECHILD) {
            // No such child is left to wait for: it counts as finished, and `estado` keeps its
            // earlier value.
            p->terminado = true;
        }
    }
    return p->terminado ? CIERTO : FALSO;
}

QN_EXPORT int32_t runwait_probe_espera(runwait_t* p) {
    if (!p || p->pid <= 0) return -1;
    if (!p->terminado) {
        int st;
        if (waitpid(p->pid, &st, 0) == p->pid) p->estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
        p->terminado = true;
    }
    return p->estado;
}

// The object goes also when there is no room to remember its running child
// (which then stays unreaped).
QN_EXPORT void runwait_destruye(runwait_t** p) try {
    if (!p || !*p) return;
    {
        qnc::Guarda borra([&] {
            delete *p;
            *p = nullptr;
        });
        // The poll reaps a child that has just finished; one still running outlives the object, so
        // its pid moves to the shared list.
        if ((*p)->pid > 0 && !runwait_HaTerminado(*p)) {
            std::lock_guard<std::mutex> l(s_mutex);
            s_pendientes.push_back((*p)->pid);
        }
    }
    // Placed after the inner block because the lock taken there must be released first.
    recoge_pendientes();
} QN_SIN_MEMORIA(void)

QN_EXPORT logico_t runwait_ejecuta_programa_sin_esperar_finalizacion(const char* directorio, const char* programa,
                                                                     const char* argumento, uint32_t) try {
    recoge_pendientes();
    std::vector<std::string> args{programa ? programa : ""};
    if (argumento && *argumento) args.emplace_back(argumento);
    {
        // Room for the child before it is started.
        std::lock_guard<std::mutex> l(s_mutex);
        s_pendientes.reserve(s_pendientes.size() + 1);
    }
    pid_t pid = lanza(directorio ? directorio : "", args);
    if (pid <= 0) return FALSO;
    std::lock_guard<std::mutex> l(s_mutex);
    s_pendientes.push_back(pid);
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t runwait_EjecutaAplicacion(const char* directorio, const char* comando) try {
    if (!comando || !*comando) return FALSO;
    std::pair<std::string, std::string> a{directorio ? directorio : "", comando};
    std::lock_guard<std::mutex> l(s_mutex);
    // The request is only recorded; no process is started for it.
    s_aplicaciones.push_back(std::move(a));
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT uint32_t runwait_probe_num_aplicaciones(void) {
    std::lock_guard<std::mutex> l(s_mutex);
    return static_cast<uint32_t>(s_aplicaciones.size());
}

QN_EXPORT logico_t runwait_probe_aplicacion(uint32_t i, const char** directorio, const char** comando) {
    std::lock_guard<std::mutex> l(s_mutex);
    if (i >= s_aplicaciones.size()) return FALSO;
    // The pointers stay owned by the record, which is not removed, so the caller must not free
    // them.
    if (directorio) *directorio = s_aplicaciones[i].first.c_str();
    if (comando) *comando = s_aplicaciones[i].second.c_str();
    return CIERTO;
}

QN_EXPORT uint32_t runwait_probe_num_lanzados(void) {
    std::lock_guard<std::mutex> l(s_mutex);
    return static_cast<uint32_t>(s_lanzados.size());
}

QN_EXPORT const char* runwait_probe_lanzado(uint32_t i) {
    std::lock_guard<std::mutex> l(s_mutex);
    // An index past the end gives an empty text, not null.
    return i < s_lanzados.size() ? s_lanzados[i].c_str() : "";
}
