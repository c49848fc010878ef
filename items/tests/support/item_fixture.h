// Helpers of the item tests. The fixture: every test leaves the current language as it
// found it and frees every block it was handed.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "modulos.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "sondas.h"

class ItemTest : public qntest::StagedModuleTest {
protected:
    qntest::IdiomaGuardado idioma_;
};

inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

inline std::string lib_path(const char* modulo) { return qntest::dll_dir() + "/lib" + modulo + ".so"; }

// An export of a staged item module, found by name (null when it has none).
template <typename Fn>
Fn item_fn(const char* modulo, const std::string& name) {
    return qntest::staged_function<Fn>(modulo, name);
}

using CreaPartida = Partida_t* (*)(void);
using Crea = Brpartid_t* (*)(uintptr_t);
using CodigoBase = char* (*)(uintptr_t, uintptr_t);
