/* A declaration with the export macro of the project qab020g_plotvar.dli in
   the form srcwriter writes it, built with qn_dll_macro_definition. */
#ifndef QNDLL_QAB020G_PLOTVAR
#define QNDLL_QAB020G_PLOTVAR
#endif
QNDLL_QAB020G_PLOTVAR int macro_fixture_exportada(void);
int macro_fixture_oculta(void);

int macro_fixture_exportada(void) { return 1; }
int macro_fixture_oculta(void) { return 2; }
