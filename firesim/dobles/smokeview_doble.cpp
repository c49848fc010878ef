// Test double of Smokeview: records its folder and arguments, one per line, in
// the file named by QN_SMVDOBLE_REGISTRO (when set), and ends.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* registro = std::getenv("QN_SMVDOBLE_REGISTRO");
    if (!registro || !*registro) return 0;
    std::FILE* f = std::fopen(registro, "ab");
    if (!f) return 1;
    char dir[4096];
    std::fprintf(f, "%s\n", getcwd(dir, sizeof dir) ? dir : "");
    for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return 0;
}
