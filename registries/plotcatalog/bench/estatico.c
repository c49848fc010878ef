/* A plain function returning a static pointer, in a shared library of its own:
   what any call into a library costs, the accessors' included. */
struct Registro {
    const unsigned char *b;
    unsigned n;
};
static const struct Registro registro = {0, 0};
__attribute__((visibility("default"))) const struct Registro *plotbench_estatico(void) { return &registro; }
