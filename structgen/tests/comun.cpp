/*
 * Runs child programs through posix_spawnp with both output streams going to one file, and serves
 * a fixed name list that is built on first use and returned by reference.
 */
#include "comun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace prueba_comun {

int ejecuta(const std::vector<std::string>& argumentos, const std::string& salida) {
    std::vector<char*> argv;
    // The pointers borrow the buffers of argumentos, which stay alive for the whole call.
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added: descriptor 1 must already be the file when 2
    // is duplicated from it, and then both share one offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    pid_t pid = 0;
    // argv[0] is also the name looked up in PATH, so argumentos needs at least one entry.
    int r = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (r != 0) return -1;
    int estado = 0;
    if (waitpid(pid, &estado, 0) != pid) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

const std::vector<std::string>& exportados_gencxml() {
    static const std::vector<std::string> nombres = {
        "gencxml_destruye_modificador_struct",
        "gencxml_destruye_schema_enum",
        "gencxml_destruye_schema_struct",
        "gencxml_genera_codigo_c",
        "gencxml_genera_codigo_c_estructuras",
        "gencxml_genera_codigo_c_lista_enums",
        "gencxml_genera_codigo_etd",
        "gencxml_genera_codigo_msg_lista_enums",
        "gencxml_genera_codigo_panel_lista_enums",
        "gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras",
        "gencxml_lee_estructuras_schema",
        "gencxml_lee_estructuras_schema2",
        "gencxml_lee_lista_enums_schema",
        "gencxml_lee_modificadores_struct",
        "gencxml_nousar_recorre_lista_enums",
        "gencxml_nousar_recorre_modificadores",
    };
    return nombres;
}

}  // namespace prueba_comun
