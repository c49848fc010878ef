/* A library with one empty function and nothing else: the yardstick of the
   cost of loading a drawing variant module. */
__attribute__((visibility("default"))) void plotvar_bench_vacia(void) {}
