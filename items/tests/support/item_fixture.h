// Fixture of the item tests: every test leaves the current language as it
// found it and frees every block it was handed.
#pragma once

#include <gtest/gtest.h>

#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        vivos_ = quonmem_probe_bloques_vivos();
        idioma_ = msidioma_dame_idioma();
    }
    void TearDown() override {
        msidioma_probe_pon_idioma(idioma_);
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos_) << "blocks left behind";
    }
    int64_t vivos_ = 0;
    int32_t idioma_ = 0;
};
