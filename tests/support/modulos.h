// Staged modules opened by name, as the base libraries bind them, and the fixture
// of tests that are handed blocks: every block live at a test's end was live at
// its start. (A test using the fixture imports quonmem.)
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "qntest.h"
#include "sondas.h"

namespace qntest {

// lib<name>.so of the staged Dlls folder, loaded once; null, and a test failure,
// when it cannot be loaded.
inline void* staged_module(const std::string& name) {
    static std::map<std::string, void*> opened;
    void*& h = opened[name];
    if (!h) {
        const std::string path = dll_dir() + "/lib" + name + ".so";
        h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) ADD_FAILURE() << path << ": " << dlerror();
    }
    return h;
}

// An export of a staged module, found by name; null when it has none.
template <typename Fn = void*>
Fn staged_function(const std::string& module, const std::string& name) {
    void* h = staged_module(module);
    return h ? reinterpret_cast<Fn>(dlsym(h, name.c_str())) : nullptr;
}

class StagedModuleTest : public BloquesTest {
protected:

    static void* module(const std::string& name) { return staged_module(name); }
    template <typename Fn = void*>
    static Fn function(const std::string& module, const std::string& name) {
        return staged_function<Fn>(module, name);
    }
};

// Besides, reports are silenced during the test and echo again after it.
class QuietStagedModuleTest : public StagedModuleTest {
protected:
    void SetUp() override {
        silencia_informes();
        StagedModuleTest::SetUp();
    }
    void TearDown() override {
        StagedModuleTest::TearDown();
        qnassert_probe_eco(CIERTO);
    }
};

}  // namespace qntest
