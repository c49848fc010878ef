/* The generated XML reader and writer of the round-trip module for the
   benchmark: a document of n records of ronda_hoja_t. */
#include <stdio.h>

/* Comes before ronda.c, whose members and functions use this enumeration. */
enum color_t { COLOR_ROJO, COLOR_VERDE, COLOR_AZUL };

#include "ronda.c"

int ronda_bench_escribe(const char *fichero, unsigned n);
int ronda_bench_lee(const char *fichero);

/* Record i holds the number i and the array [i, 2i], so record 3 is 3 with [3, 6]. Returns nonzero
   when the file was written. */
int ronda_bench_escribe(const char *fichero, unsigned n)
{
    ArrEstructura(ronda_hoja_t) *hojas = arr_CreaPunteroST(0, ronda_hoja_t);
    struct quonfxml_out_t *xml = quonfxml_crea_escritor("UTF-8");
    unsigned i;
    int ok;

    for (i = 0; i < n; i++)
    {
        ArrULong *v = arr_CreaULong(0);

        arr_AppendULong(v, i);
        arr_AppendULong(v, 2 * i);
        /* The address of v hands the array over to the new record, so it is not released here; it
           goes with the records when the list is destroyed. */
        arr_AppendPunteroST(hojas, i_crea_hoja(i, &v), ronda_hoja_t);
    }
    /* The tags "Lista" and "Hoja" have to match those that the reading function asks for. */
    quonfxml_graba_inicio_bloque(xml, "Lista");
    quonfxml_graba_arr_punterosST_con_etiqueta(xml, "Hoja", hojas, i_graba_xml_hoja, ronda_hoja_t);
    quonfxml_graba_fin_bloque(xml);
    ok = quonfxml_genera_fichero_salida(xml, fichero) == CIERTO;
    quonfxml_destruye_escritor(&xml);
    arr_DestruyeEstructurasST(&hojas, ronda_hoja_t, i_destruye_hoja);
    return ok;
}

/* The number of records read, or -1 after an error. */
int ronda_bench_lee(const char *fichero)
{
    struct quonfxml_in_t *xml = quonfxml_crea_lector(fichero);
    ArrEstructura(ronda_hoja_t) *hojas;
    int n;

    quonfxml_lee_inicio_bloque(xml, "Lista");
    hojas = quonfxml_lee_arr_punterosST(xml, "Hoja", i_lee_xml_hoja, ronda_hoja_t);
    quonfxml_lee_fin_bloque(xml);
    /* One query after the closing block covers the whole read. The count is taken here because the
       array is destroyed next. */
    n = quonfxml_error_xml_lectura(xml, NULL) == CIERTO ? -1 : (int)arr_NumElemsPunteroST(hojas, ronda_hoja_t);
    arr_DestruyeEstructurasST(&hojas, ronda_hoja_t, i_destruye_hoja);
    quonfxml_destruye_lector(&xml);
    return n;
}
