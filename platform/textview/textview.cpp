/*
 * Keeps a mutex-guarded list of the paths passed for display, which the two probe functions count
 * and read back by index.
 */
#include "textview/textview.h"

#include <mutex>
#include <string>
#include <vector>

#include "common/qntypes.h"

namespace {
std::mutex s_mutex;
std::vector<std::string> s_mostrados;
}  // namespace

QN_EXPORT void textview_mostrar_fichero(void*, const char*, const char* path, const char*) {
    std::lock_guard<std::mutex> l(s_mutex);
    // A null path still adds an entry, so the count matches the calls.
    s_mostrados.emplace_back(path ? path : "");
}

QN_EXPORT uint32_t textview_probe_num_mostrados(void) {
    std::lock_guard<std::mutex> l(s_mutex);
    return static_cast<uint32_t>(s_mostrados.size());
}

QN_EXPORT const char* textview_probe_mostrado(uint32_t i) {
    std::lock_guard<std::mutex> l(s_mutex);
    return i < s_mostrados.size() ? s_mostrados[i].c_str() : "";
}
