// Reading the qnassert log in tests (the test must import qnassert).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "qnassert/qnassert.h"

namespace qntest {

struct Informe {
    std::string texto;
    std::string etiqueta;
    int32_t linea;
    bool operator==(const Informe&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Informe& i) {
    return os << i.etiqueta << ":" << i.linea << ": " << i.texto;
}

// Reports made since the last call, which clears the log.
inline std::vector<Informe> toma_informes() {
    std::vector<Informe> r;
    for (uint32_t i = 0, n = qnassert_probe_num_informes(); i < n; ++i) {
        const char *t = nullptr, *e = nullptr;
        int32_t l = 0;
        qnassert_probe_informe(i, &t, &e, &l, nullptr);
        r.push_back({t, e, l});
    }
    qnassert_probe_borra();
    return r;
}

}  // namespace qntest
