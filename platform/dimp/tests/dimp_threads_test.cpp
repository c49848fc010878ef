#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "qntest.h"

extern "C" int importer_suma(int a, int b);

// Many threads make the very first call at once: each gets the right answer.
TEST(DelayedImports, FirstCallIsThreadSafe) {
    ASSERT_FALSE(qntest::is_loaded("dimpfx_callee"));
    std::atomic<bool> go{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&, t] {
            while (!go.load()) {
            }
            for (int k = 0; k < 1000; ++k)
                if (importer_suma(t, k) != t + k) ++wrong;
        });
    go = true;
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

extern "C" int reentry_inicia(void);

// A library whose constructor calls back into its importer, which binds another
// import meanwhile: the first call completes (a lock held across the load would
// hang here; the alarm turns a hang into a failure).
TEST(DelayedImports, ConstructorMayReenterTheLayer) {
    alarm(60);
    EXPECT_EQ(reentry_inicia(), 42);
    alarm(0);
    EXPECT_TRUE(qntest::is_loaded("dimpfx_reentry_b"));
}
