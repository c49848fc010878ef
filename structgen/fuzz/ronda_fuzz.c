/* The generated readers of the round-trip module on outside bytes: the bytes
   as a save stream read by the save readers of both records, and as an XML
   file read by the XML reader; whatever comes back is destroyed. */
#define _DEFAULT_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

enum color_t { COLOR_ROJO, COLOR_VERDE, COLOR_AZUL };

#include "ronda.c"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    char nombre[] = "/tmp/ronda_fuzz_XXXXXX";
    FILE *f = tmpfile();
    struct quonsave_datos_t *qs;
    struct ronda_todo_t *todo;
    struct ronda_doc_t *doc;
    struct quonfxml_in_t *xml;
    int fd;

    if (f == NULL)
        return 0;
    if (size > 0 && fwrite(data, 1, size, f) != size)
    {
        fclose(f);
        return 0;
    }
    rewind(f);
    qs = quonsave_registra_bin(f);
    todo = i_lee_todo(qs);
    i_destruye_todo(&todo);
    quonsave_libera(&qs);
    rewind(f);
    qs = quonsave_registra_bin(f);
    doc = i_lee_doc(qs);
    i_destruye_doc(&doc);
    quonsave_libera(&qs);
    fclose(f);

    fd = mkstemp(nombre);
    if (fd < 0)
        return 0;
    if (size > 0 && write(fd, data, size) != (ssize_t)size)
    {
        close(fd);
        unlink(nombre);
        return 0;
    }
    close(fd);
    xml = quonfxml_crea_lector(nombre);
    doc = i_lee_xml_doc(xml);
    i_destruye_doc(&doc);
    quonfxml_destruye_lector(&xml);
    unlink(nombre);
    return 0;
}
