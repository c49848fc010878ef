// The pieces test fixtures share over the stand-ins' probes: silenced reports, the
// count of live blocks, the current language, and the fixtures built from them.
// A test imports the libraries of the pieces it uses (qnassert, quonmem, quonmsgs).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "informes.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"

namespace qntest {

// Reports stop echoing and the log is emptied.
inline void silencia_informes() {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
}

// The number of blocks live when it was made (or last restarted).
class BloquesVivos {
public:
    BloquesVivos() : al_empezar_(quonmem_probe_bloques_vivos()) {}
    void reinicia() { al_empezar_ = quonmem_probe_bloques_vivos(); }
    int64_t al_empezar() const { return al_empezar_; }
    // Fails the test when the blocks live now are not those live at the start.
    void comprueba(const char* que = "blocks left behind") const {
        EXPECT_EQ(quonmem_probe_bloques_vivos(), al_empezar_) << que;
    }

private:
    int64_t al_empezar_;
};

// The current language, put back when it goes.
class IdiomaGuardado {
public:
    IdiomaGuardado() : idioma_(msidioma_dame_idioma()) {}
    // Puts the language given for its lifetime.
    explicit IdiomaGuardado(int32_t idioma) : IdiomaGuardado() { msidioma_probe_pon_idioma(idioma); }
    ~IdiomaGuardado() { msidioma_probe_pon_idioma(idioma_); }
    IdiomaGuardado(const IdiomaGuardado&) = delete;
    IdiomaGuardado& operator=(const IdiomaGuardado&) = delete;

private:
    int32_t idioma_;
};

// Reports are silenced during the test and echo again after it.
class SilenciadosTest : public ::testing::Test {
protected:
    void SetUp() override { silencia_informes(); }
    void TearDown() override { qnassert_probe_eco(CIERTO); }
};

// Every block live at a test's end was live at its start.
class BloquesTest : public ::testing::Test {
protected:
    void SetUp() override { bloques_.reinicia(); }
    void TearDown() override { bloques_.comprueba(); }
    BloquesVivos bloques_;
};

// Besides, reports are silenced during the test and echo again after it.
class SondasTest : public BloquesTest {
protected:
    void SetUp() override {
        silencia_informes();
        BloquesTest::SetUp();
    }
    void TearDown() override {
        BloquesTest::TearDown();
        qnassert_probe_eco(CIERTO);
    }
};

// Besides, a test reads every report it makes.
class InformesLeidosTest : public SondasTest {
protected:
    void TearDown() override {
        EXPECT_EQ(informes(), std::vector<std::string>{}) << "reports left unread";
        SondasTest::TearDown();
    }
    // The reports made so far as "label: text", emptying the log.
    static std::vector<std::string> informes() {
        std::vector<std::string> r;
        for (const auto& i : toma_informes()) r.push_back(i.etiqueta + ": " + i.texto);
        return r;
    }
};

}  // namespace qntest
