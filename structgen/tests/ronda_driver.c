/* Runs the generated round-trip module: over a table of records, save ->
   read and XML write -> read give records equal to the original; each field
   changed, and each optional member set to NULL, makes them unequal; nothing
   is left behind in quonmem. Prints "OK" on success. The folder for the XML
   files is the first argument. */
#include <stdio.h>
#include <string.h>

enum color_t { COLOR_ROJO, COLOR_VERDE, COLOR_AZUL };

#include "ronda.c"
#include "widestr.h"

int64_t quonmem_probe_bloques_vivos(void);
void quonstr_destruye(char **cadena);

/* Failed checks are counted and the run goes on, so one run reports all of them; main turns the
   count into the exit code. */
static int fallos = 0;
#define CHECK(c) \
    do { \
        if (!(c)) { \
            printf("FAIL line %d: %s\n", __LINE__, #c); \
            fallos++; \
        } \
    } while (0)

/* Consecutive values from a. With n = 3 and a = 4294967293 they end exactly at 4294967295, the top
   of the 32-bit range. With n = 0 the result is an empty array, not NULL. */
static ArrULong *ulongs(uint32_t n, uint32_t a)
{
    ArrULong *r = arr_CreaULong(0);
    uint32_t i;

    for (i = 0; i < n; i++)
        arr_AppendULong(r, a + i);
    return r;
}

/* The step 0.125 is exact in binary: doubles(3, -1.5) gives -1.5, -1.375 and -1.25. */
static ArrDouble *doubles(uint32_t n, double a)
{
    ArrDouble *r = arr_CreaDouble(0);
    uint32_t i;

    for (i = 0; i < n; i++)
        arr_AppendDouble(r, a + 0.125 * i);
    return r;
}

/* Record i has the number i + 1 and an array of i values, so the first record's array is empty.
   For n = 3 the arrays are [], [10] and [20, 21]. */
static ArrEstructura(ronda_hoja_t) *hojas(uint32_t n)
{
    ArrEstructura(ronda_hoja_t) *r = arr_CreaPunteroST(0, ronda_hoja_t);
    uint32_t i;

    for (i = 0; i < n; i++)
    {
        ArrULong *v = ulongs(i, 10 * i);
        arr_AppendPunteroST(r, i_crea_hoja(i + 1, &v), ronda_hoja_t);
    }
    return r;
}

/* Row i has i records, which makes the first row empty. Names alternate between NULL and "impar",
   so a row of two covers both a missing and a present optional name. */
static ArrArrEstructura(ronda_sub_t) *tablas(uint32_t n)
{
    ArrArrEstructura(ronda_sub_t) *r = arr_CreaPunteroConTipo(0);
    uint32_t i, k;

    for (i = 0; i < n; i++)
    {
        ArrEstructura(ronda_sub_t) *fila = arr_CreaPunteroST(0, ronda_sub_t);

        for (k = 0; k < i; k++)
            arr_AppendPunteroST(fila, i_crea_sub(k + 0.5, k % 2 ? "impar" : NULL), ronda_sub_t);
        arr_AppendPunteroConTipo(r, fila);
    }
    return r;
}

/* A record of every save kind; `lleno` fills the arrays and the optional members. */
static struct ronda_todo_t *todo(int lleno)
{
    /* With n = 0 the arrays are still created, only empty. NULL is kept for the optional members,
       so the two states are tested separately. */
    uint32_t n = lleno ? 3 : 0, i;
    ArrBool *marcas = arr_CreaBOOL(0);
    ArrCadena *textos = arr_CreaCADENA(0);
    ArrCadenaU *textos_u = arr_CreaCADENA_u(0);
    ArrDouble *medidas = doubles(n, -1.5);
    ArrUChar *bytes = arr_CreaUChar(0);
    ArrULong *largos = ulongs(n, 4294967293u);
    ArrUShort *cortos = arr_CreaUShort(0);
    ArrEnum(color_t) *colores = arr_CreaEnum(0, color_t);
    ArrPunto2D *puntos = arr_CreaPunto2D(0);
    ArrPunto3D *puntos3d = arr_CreaPunto3D(0);
    ArrPuntero(ArrULong) *grupos_largos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrUShort) *grupos_cortos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrDouble) *grupos_medidas = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrPunto2D) *contornos = arr_CreaPunteroConTipo(0);
    struct ronda_sub_t *sub = i_crea_sub(2.5, lleno ? "sub \xe1" : NULL);
    ArrEstructura(ronda_hoja_t) *listas = hojas(n);
    ArrArrEstructura(ronda_sub_t) *t = tablas(n);
    ArrDouble *opt_medidas = lleno ? doubles(2, 7.0) : NULL;
    struct ronda_sub_t *opt_sub = lleno ? i_crea_sub(-1.0, "opcional") : NULL;

    for (i = 0; i < n; i++)
    {
        ArrUShort *c = arr_CreaUShort(0);
        ArrPunto2D *p = arr_CreaPunto2D(0);

        arr_AppendBOOL(marcas, i % 2 ? CIERTO : FALSO);
        arr_AppendCADENA(textos, i == 0 ? "" : "texto \x80");
        arr_AppendCADENA_u(textos_u, u"t\u00e9xto \u4e2d");
        /* The cast wraps on purpose: the values are 254, 255 and 0, both ends of the byte range.
           The line below does the same with 65534, 65535 and 0. */
        arr_AppendUChar(bytes, (uint8_t)(254 + i));
        arr_AppendUShort(cortos, (uint16_t)(65534 + i));
        arr_AppendEnum(colores, COLOR_AZUL, color_t);
        arr_AppendPunto2D(puntos, i, -1.0 * i);
        arr_AppendPunto3D(puntos3d, i, 2.0, 1e300);
        /* The three rows are an empty array, NULL and [5, 6], so an empty row and a NULL row have
           to stay distinct through the save stream. */
        arr_AppendPunteroConTipo(grupos_largos, i == 1 ? NULL : ulongs(i, 5));
        arr_AppendUShort(c, 9);
        arr_AppendPunteroConTipo(grupos_cortos, c);
        arr_AppendPunteroConTipo(grupos_medidas, i == 0 ? NULL : doubles(i, 0.5));
        arr_AppendPunto2D(p, 5.0, 6.0);
        arr_AppendPunteroConTipo(contornos, p);
    }
    /* Arrays and sub-structures go in by address and become the record's, so nothing is released
       here. The final NULL is referencia. The numbers 255, 65535 and 4294967295 are the largest of
       their widths. */
    return i_crea_todo(lleno ? CIERTO : FALSO, lleno ? "nombre \xf1" : "", lleno ? u"T\u00edtulo" : u"", 12.5, 255,
                       65535, 4294967295UL, COLOR_VERDE, &marcas, &textos, &textos_u, &medidas, &bytes, &largos,
                       &cortos, &colores, &puntos, &puntos3d, &grupos_largos, &grupos_cortos, &grupos_medidas,
                       &contornos, &sub, &listas, &t, lleno ? "opcional" : NULL, lleno ? u"\u00f3pt" : NULL,
                       &opt_medidas, &opt_sub, NULL);
}

static struct ronda_doc_t *doc(int lleno)
{
    uint32_t n = lleno ? 3 : 0, i;
    ArrBool *marcas = arr_CreaBOOL(0);
    ArrCadena *textos = arr_CreaCADENA(0);
    ArrDouble *medidas = doubles(n, -2.25);
    ArrUChar *bytes = arr_CreaUChar(0);
    ArrULong *largos = ulongs(n, 4294967290u);
    ArrUShort *cortos = arr_CreaUShort(0);
    ArrEnum(color_t) *colores = arr_CreaEnum(0, color_t);
    ArrPunto2D *puntos = arr_CreaPunto2D(0);
    ArrPunto3D *puntos3d = arr_CreaPunto3D(0);
    ArrPuntero(ArrULong) *grupos_largos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrUShort) *grupos_cortos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrDouble) *grupos_medidas = arr_CreaPunteroConTipo(0);
    /* Holds the characters that XML has to escape and two bytes above 127, so both escaping and
       the conversion of the character set are exercised. */
    struct ronda_sub_t *sub = i_crea_sub(0.000001, lleno ? "a <b> & \"c\" \x80\xe9" : NULL);
    ArrEstructura(ronda_hoja_t) *listas = hojas(n);
    ArrArrEstructura(ronda_sub_t) *t = tablas(n);
    struct ronda_sub_t *opt_sub = lleno ? i_crea_sub(3.0, "x") : NULL;
    /* An optional array that is present but empty. Reading must not turn it into NULL, because
       cambia_doc requires those two states to compare as unequal. */
    ArrDouble *opt_medidas = lleno ? doubles(0, 0.0) : NULL;
    ArrULong *opt_largos = lleno ? ulongs(2, 0) : NULL;

    for (i = 0; i < n; i++)
    {
        ArrUShort *c = arr_CreaUShort(0);

        arr_AppendBOOL(marcas, i % 2 ? CIERTO : FALSO);
        /* The double blank and the one at the end have to survive the reader, so trimming or
           collapsing white space would fail the comparison. */
        arr_AppendCADENA(textos, i == 0 ? "" : "texto \x80 con  blancos ");
        arr_AppendUChar(bytes, (uint8_t)(253 + i));
        arr_AppendUShort(cortos, (uint16_t)(65533 + i));
        arr_AppendEnum(colores, i == 2 ? COLOR_AZUL : COLOR_ROJO, color_t);
        /* Neither 0.1 nor 1/3 is exact in binary, so these coordinates rely on the 1e-6 tolerance
           of the member if their text form is rounded. */
        arr_AppendPunto2D(puntos, 0.1 * i, -1.0 / 3.0);
        arr_AppendPunto3D(puntos3d, i, 2.0, -1e-300);
        arr_AppendPunteroConTipo(grupos_largos, i == 1 ? NULL : ulongs(i, 5));
        arr_AppendUShort(c, (uint16_t)i);
        arr_AppendPunteroConTipo(grupos_cortos, c);
        arr_AppendPunteroConTipo(grupos_medidas, i == 0 ? NULL : doubles(i, 1.0 / 7.0));
    }
    return i_crea_doc(lleno ? CIERTO : FALSO, lleno ? "nombre \xf1" : NULL, 12.345, 255, 65535,
                      4294967295UL, lleno ? 7 : 0, COLOR_AZUL, &marcas, &textos, &medidas, &bytes,
                      &largos, &cortos, &colores, &puntos, &puntos3d, &grupos_largos, &grupos_cortos, &grupos_medidas,
                      0.25, 8, lleno ? "c" : NULL, &sub, &listas, &t, &opt_sub, &opt_medidas, &opt_largos);
}

/* Saves the record to a temporary file and reads it back through the same handle. The result
   belongs to the caller. */
static struct ronda_todo_t *por_fichero(const struct ronda_todo_t *t)
{
    FILE *f = tmpfile();
    struct quonsave_datos_t *qs;
    struct ronda_todo_t *r;

    /* The stream is registered before the '#' is put, yet the record must land after that byte.
       Reading the '#' back below shows that it was not overwritten. */
    qs = quonsave_registra_bin_escritura(f);
    fputc('#', f); /* the stream starts at the file's position */
    i_graba_todo(t, qs);
    /* Releasing the stream leaves f open and sets qs to NULL. It is done before the rewind, so
       writing has ended when reading starts. */
    quonsave_libera(&qs);
    CHECK(qs == NULL);
    rewind(f);
    CHECK(fgetc(f) == '#');
    qs = quonsave_registra_bin(f);
    r = i_lee_todo(qs);
    /* Has to be asked between the read and the release, while qs still exists. */
    CHECK(quonsave_lectura_fallida(qs) == FALSO);
    quonsave_libera(&qs);
    fclose(f);
    return r;
}

/* Writes the record in the given encoding and reads the file back. The caller owns the result and
   has to allow for NULL. */
static struct ronda_doc_t *por_xml(const struct ronda_doc_t *d, const char *fichero, const char *codificacion)
{
    struct quonfxml_out_t *out = quonfxml_crea_escritor(codificacion);
    struct quonfxml_in_t *in;
    struct ronda_doc_t *r;
    char *mensaje = NULL;

    i_graba_xml_doc(d, out);
    CHECK(quonfxml_genera_fichero_salida(out, fichero) == CIERTO);
    quonfxml_destruye_escritor(&out);
    in = quonfxml_crea_lector(fichero);
    r = i_lee_xml_doc(in);
    CHECK(quonfxml_error_xml_lectura(in, &mensaje) == FALSO);
    /* The message is an allocated string that the caller has to release; leaving it would also
       upset the block count in main. */
    if (mensaje != NULL)
    {
        printf("%s\n", mensaje);
        quonstr_destruye(&mensaje);
    }
    quonfxml_destruye_lector(&in);
    return r;
}

/* Applies one change to a fresh copy, named c, so the original stays intact for the next change.
   Equality is asked in both directions, which catches a comparison that looks at one side only,
   such as one that stops at the shorter array. The action may hold several statements, but a comma
   outside parentheses would split it into two macro arguments. */
#define MUTA(T, original, accion) \
    do { \
        struct ronda_##T##_t *c = i_copia_##T(original); \
        accion; \
        CHECK(i_iguales_##T(original, c) == FALSO && i_iguales_##T(c, original) == FALSO); \
        i_destruye_##T(&c); \
    } while (0)

/* Needs the filled record: it takes element 0 of listas, and destroying an optional member that
   was already NULL would leave the copy equal. A new member in ronda_todo_t needs a line here, or
   a comparison that ignores it goes unnoticed. */
static void cambia_todo(const struct ronda_todo_t *t)
{
    MUTA(todo, t, c->activo = !c->activo);
    /* The old text is destroyed before the pointer is replaced, otherwise the block would be lost
       and main's count would not match. */
    MUTA(todo, t, quonstr_destruye(&c->nombre); c->nombre = cad_copia_cadena("otro"));
    MUTA(todo, t, widestr_destruye(&c->titulo); c->titulo = widestr_copia(u"otro"));
    /* Moves 12.5 to 12.51, ten times the tolerance of 0.001. */
    MUTA(todo, t, c->precio += 0.01);
    MUTA(todo, t, c->byte ^= 1);
    MUTA(todo, t, c->corto ^= 1);
    MUTA(todo, t, c->largo ^= 1);
    MUTA(todo, t, c->color = COLOR_ROJO);
    /* From here on the arrays grow by one element and the existing ones stay as they are, so only
       the length can tell the copies apart. */
    MUTA(todo, t, arr_AppendBOOL(c->marcas, FALSO));
    MUTA(todo, t, arr_AppendCADENA(c->textos, ""));
    MUTA(todo, t, arr_AppendCADENA_u(c->textos_u, u""));
    MUTA(todo, t, arr_AppendDouble(c->medidas, 0.0));
    MUTA(todo, t, arr_AppendUChar(c->bytes, 0));
    MUTA(todo, t, arr_AppendULong(c->largos, 0));
    MUTA(todo, t, arr_AppendUShort(c->cortos, 0));
    MUTA(todo, t, arr_AppendEnum(c->colores, COLOR_ROJO, color_t));
    MUTA(todo, t, arr_AppendPunto2D(c->puntos, 0.0, 0.0));
    MUTA(todo, t, arr_AppendPunto3D(c->puntos3d, 0.0, 0.0, 0.0));
    MUTA(todo, t, arr_AppendPunteroConTipo(c->grupos_largos, NULL));
    MUTA(todo, t, arr_AppendPunteroConTipo(c->grupos_cortos, NULL));
    MUTA(todo, t, arr_AppendPunteroConTipo(c->grupos_medidas, NULL));
    MUTA(todo, t, arr_AppendPunteroConTipo(c->contornos, NULL));
    MUTA(todo, t, c->sub->x += 1.0);
    MUTA(todo, t, arr_GetPunteroST(c->listas, 0, ronda_hoja_t)->n += 1);
    MUTA(todo, t, arr_AppendPunteroConTipo(c->tablas, arr_CreaPunteroST(0, ronda_sub_t)));
    /* The destroy functions take the address of the member and leave NULL there, so the copy can
       still be destroyed as a whole afterwards. */
    MUTA(todo, t, quonstr_destruye(&c->opt_nombre));
    MUTA(todo, t, widestr_destruye(&c->opt_titulo));
    MUTA(todo, t, arr_DestruyeDouble(&c->opt_medidas));
    MUTA(todo, t, i_destruye_sub(&c->opt_sub));
}

/* Also needs the filled record. The constant unidad has no line, as it is not a value that a
   record can change. */
static void cambia_doc(const struct ronda_doc_t *d)
{
    MUTA(doc, d, c->activo = !c->activo);
    MUTA(doc, d, quonstr_destruye(&c->nombre));
    MUTA(doc, d, c->precio += 0.01);
    MUTA(doc, d, c->byte ^= 1);
    MUTA(doc, d, c->corto ^= 1);
    MUTA(doc, d, c->largo ^= 1);
    MUTA(doc, d, c->cuenta ^= 1);
    MUTA(doc, d, c->color = COLOR_ROJO);
    MUTA(doc, d, arr_AppendBOOL(c->marcas, FALSO));
    MUTA(doc, d, arr_AppendCADENA(c->textos, ""));
    MUTA(doc, d, arr_AppendDouble(c->medidas, 0.0));
    MUTA(doc, d, arr_AppendUChar(c->bytes, 0));
    MUTA(doc, d, arr_AppendULong(c->largos, 0));
    MUTA(doc, d, arr_AppendUShort(c->cortos, 0));
    MUTA(doc, d, arr_AppendEnum(c->colores, COLOR_ROJO, color_t));
    MUTA(doc, d, arr_AppendPunto2D(c->puntos, 0.0, 0.0));
    MUTA(doc, d, arr_AppendPunto3D(c->puntos3d, 0.0, 0.0, 0.0));
    MUTA(doc, d, arr_AppendPunteroConTipo(c->grupos_largos, NULL));
    MUTA(doc, d, arr_AppendPunteroConTipo(c->grupos_cortos, NULL));
    MUTA(doc, d, arr_AppendPunteroConTipo(c->grupos_medidas, NULL));
    /* The tolerance of a is 0.01, so 0.25 against 0.35 is clearly different. */
    MUTA(doc, d, c->a += 0.1);
    MUTA(doc, d, c->b ^= 1);
    MUTA(doc, d, quonstr_destruye(&c->c));
    MUTA(doc, d, c->sub->x += 1.0);
    MUTA(doc, d, arr_GetPunteroST(c->listas, 0, ronda_hoja_t)->n += 1);
    MUTA(doc, d, arr_AppendPunteroConTipo(c->tablas, arr_CreaPunteroST(0, ronda_sub_t)));
    MUTA(doc, d, i_destruye_sub(&c->opt_sub));
    /* The array was present with no elements, so this checks that empty and NULL are not treated
       as equal. */
    MUTA(doc, d, arr_DestruyeDouble(&c->opt_medidas));
    MUTA(doc, d, arr_DestruyeULong(&c->opt_largos));
}

/* Looks at no more than the first 65535 bytes, and strstr stops at a zero byte, so text further on
   counts as absent. A file that cannot be opened gives 0 as well, which the caller's CHECK then
   reports. */
static int contiene(const char *fichero, const char *texto)
{
    static char buf[1 << 16];
    FILE *f = fopen(fichero, "rb");
    size_t n;

    if (f == NULL)
        return 0;
    n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    return strstr(buf, texto) != NULL;
}

/* The save image of a record in a file of the folder (seeds of the fuzz corpus). */
static void guarda(const char *dir, const char *nombre, int lleno, const struct ronda_todo_t *t,
                   const struct ronda_doc_t *d)
{
    char fichero[4096];
    FILE *f;
    struct quonsave_datos_t *qs;

    snprintf(fichero, sizeof fichero, "%s/%s%d.bin", dir, nombre, lleno);
    f = fopen(fichero, "wb");
    CHECK(f != NULL);
    if (f == NULL)
        return;
    /* The caller passes one record and NULL for the other; t decides which of the two writers
       runs. */
    qs = quonsave_registra_bin_escritura(f);
    if (t != NULL)
        i_graba_todo(t, qs);
    else
        i_graba_doc(d, qs);
    quonsave_libera(&qs);
    fclose(f);
}

/* The save image of one small record, byte by byte: the unsigned long in 4
   bytes, the array after its marker as a count and its 4-byte elements. */
static void imagen_de_una_hoja(void)
{
    static const unsigned char esperado[] = {7, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    /* Larger than the 17 expected bytes (4 + 1 + 4 + 2 * 4), so surplus output shows up as a
       larger n instead of being cut off. */
    unsigned char leido[64];
    ArrULong *v = ulongs(1, 1);
    struct ronda_hoja_t *h;
    struct quonsave_datos_t *qs;
    FILE *f = tmpfile();
    size_t n;

    arr_AppendULong(v, 4294967295u);
    h = i_crea_hoja(7, &v);
    qs = quonsave_registra_bin_escritura(f);
    i_graba_hoja(h, qs);
    quonsave_libera(&qs);
    rewind(f);
    n = fread(leido, 1, sizeof leido, f);
    /* The length is compared first; with a larger n, memcmp would read past the end of esperado. */
    CHECK(n == sizeof esperado && memcmp(leido, esperado, n) == 0);
    fclose(f);
    i_destruye_hoja(&h);
}

static void ejecuta(const char *dir)
{
    int lleno;
    char fichero[4096];

    imagen_de_una_hoja();

    /* The filled record goes first, then the one with empty arrays and NULL optional members. */
    for (lleno = 1; lleno >= 0; lleno--)
    {
        struct ronda_todo_t *t = todo(lleno), *r;
        struct ronda_doc_t *d = doc(lleno), *x;

        guarda(dir, "todo", lleno, t, NULL);
        guarda(dir, "doc", lleno, NULL, d);
        r = por_fichero(t);
        CHECK(i_iguales_todo(t, r) == CIERTO);
        CHECK(r->referencia == NULL);
        /* Only the filled record is changed member by member, since the changes rely on its
           elements and optional members being there. */
        if (lleno)
            cambia_todo(t);
        i_destruye_todo(&r);
        i_destruye_todo(&t);

        snprintf(fichero, sizeof fichero, "%s/doc%d.xml", dir, lleno);
        /* The two passes use different encodings, so both are written and read in one run. */
        x = por_xml(d, fichero, lleno ? "UTF-8" : "ISO-8859-1");
        CHECK(x != NULL && i_iguales_doc(d, x) == CIERTO);
        if (lleno)
        {
            CHECK(contiene(fichero, "<Doc unidad=\"m\xc2\xb2\">"));
            /* largo is 4294967295 in the record; its description asks for that value to be written
               as 0. */
            CHECK(contiene(fichero, "<Largo>0</Largo>"));
            CHECK(contiene(fichero, "<Precio>12.345</Precio>"));
            /* The first element of cortos is numbered 1 and the first of largos 0, following their
               list modes 5 and 4. */
            CHECK(contiene(fichero, "<C n=\"1\">65533</C>"));
            CHECK(contiene(fichero, "<L n=\"0\">4294967290</L>"));
            cambia_doc(d);
        }
        else
        {
            CHECK(contiene(fichero, "encoding=\"ISO-8859-1\""));
            /* The 0 written for largo has to come back as 4294967295, and the optional members
               that were NULL have to stay NULL. The test of x comes first because the others read
               through it. */
            CHECK(x != NULL && x->largo == 4294967295UL && x->nombre == NULL && x->opt_sub == NULL && x->opt_largos == NULL);
        }
        if (x != NULL)
            i_destruye_doc(&x);
        i_destruye_doc(&d);
    }
}

int main(int argc, char **argv)
{
    /* Taken before any record exists, so blocks that were already alive at the start do not count
       as left behind. */
    int64_t vivos = quonmem_probe_bloques_vivos();

    ejecuta(argc > 1 ? argv[1] : ".");
    CHECK(quonmem_probe_bloques_vivos() == vivos);
    if (fallos != 0)
        return 1;
    printf("OK\n");
    return 0;
}
