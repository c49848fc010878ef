/* Writes, as XML, records with two sub-structures of one type: `sub`, written
   plainly, and `subp`, written with the properties of its type. The first
   argument's file gets a record whose `sub` is NULL, the second's one with both
   set to different numbers. Nothing may be left behind in quonmem. Prints "OK"
   on success. */
#include <stdio.h>

#include "propiedades.c"

int64_t quonmem_probe_bloques_vivos(void);

static int escribe(struct prueba_datos_t **datos, const char *fichero)
{
    struct quonfxml_out_t *xml = quonfxml_crea_escritor("ISO-8859-1");
    int ok;

    i_graba_xml_datos(*datos, xml);
    ok = quonfxml_genera_fichero_salida(xml, fichero) == CIERTO;
    quonfxml_destruye_escritor(&xml);
    i_destruye_datos(datos);
    return ok;
}

int main(int argc, char **argv)
{
    struct prueba_sub_t *sub = NULL, *subp = i_crea_sub(7, 1.5);
    struct prueba_datos_t *datos = i_crea_datos(&sub, &subp);

    if (argc != 3) return 2;
    if (!escribe(&datos, argv[1])) return 1;
    sub = i_crea_sub(5, 2.5);
    subp = i_crea_sub(7, 1.5);
    datos = i_crea_datos(&sub, &subp);
    if (!escribe(&datos, argv[2])) return 1;
    if (quonmem_probe_bloques_vivos() != 0) { puts("blocks left"); return 1; }
    puts("OK");
    return 0;
}
