/* Runs the generated all-kinds module: every member is built, the structure
   created, copied and destroyed, and quonmem's live blocks must come back to
   where they started. Prints "OK" on success. */
#include <stdio.h>
#include <string.h>

/* Exercises a generated module at run time by including its source as text, which also lets it
   call the module's file-local functions. It fills one structure with a member of every kind,
   copies it, compares copy and original, and destroys both, while main compares the number of live
   memory blocks before and after. The enumeration must come before the include, because the
   structure holds a member of that type by value. */
enum color_t { COLOR_ROJO, COLOR_VERDE, COLOR_AZUL };

#include "prueba.c"

int64_t quonmem_probe_bloques_vivos(void);

/* Returns 1 from the function that uses it, so it fits only functions returning int. A failed
   check skips the remaining cleanup; main then returns before comparing block counts, so the first
   failure is the one printed. */
#define CHECK(c) \
    do { \
        if (!(c)) { \
            printf("FAIL line %d: %s\n", __LINE__, #c); \
            return 1; \
        } \
    } while (0)

static ArrULong *largos(uint32_t a, uint32_t b)
{
    ArrULong *r = arr_CreaULong(0);
    arr_AppendULong(r, a);
    arr_AppendULong(r, b);
    return r;
}

static struct prueba_sub_t *sub(double x, const char *nombre)
{
    return i_crea_sub(x, nombre);
}

/* The constructor receives the addresses of hoja and v, takes both over and sets them to null. The
   list is handed back only if that happened; n can later be read as hoja->n, which is how the copy
   of lista(12) is recognised. */
static struct prueba_lista_t *lista(unsigned long n)
{
    struct prueba_hoja_t *hoja = i_crea_hoja(n);
    ArrULong *v = largos(7, 8);
    struct prueba_lista_t *l = i_crea_lista(&hoja, &v);
    return (hoja == NULL && v == NULL) ? l : NULL;
}

static int ejecuta(void)
{
    ArrBool *marcas = arr_CreaBOOL(0);
    ArrCadena *textos = arr_CreaCADENA(0);
    ArrCadenaU *textos_u = arr_CreaCADENA_u(0);
    ArrDouble *medidas = arr_CreaDouble(0);
    ArrUChar *bytes = arr_CreaUChar(0);
    ArrULong *lista_largos = largos(1, 2);
    ArrUShort *cortos = arr_CreaUShort(0);
    ArrEnum(color_t) *colores = arr_CreaEnum(0, color_t);
    ArrPunto2D *puntos = arr_CreaPunto2D(0);
    ArrPunto3D *puntos3d = arr_CreaPunto3D(0);
    ArrPuntero(ArrULong) *grupos_largos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrUShort) *grupos_cortos = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrDouble) *grupos_medidas = arr_CreaPunteroConTipo(0);
    ArrPuntero(ArrPunto2D) *contornos = arr_CreaPunteroConTipo(0);
    struct prueba_sub_t *s = sub(1.5, "uno");
    ArrEstructura(prueba_lista_t) *listas = arr_CreaPunteroST(0, prueba_lista_t);
    ArrArrEstructura(prueba_sub_t) *tablas = arr_CreaPunteroConTipo(0);
    ArrEstructura(prueba_sub_t) *fila = arr_CreaPunteroST(0, prueba_sub_t);
    ArrDouble *ref_medidas = arr_CreaDouble(0);
    struct prueba_sub_t *ref_sub = sub(3.0, "ref");
    ArrDouble *opt_medidas = NULL;
    /* A present optional member that itself has a null name, so the copy has to cope with a null
       string one level down. */
    struct prueba_sub_t *opt_sub = sub(4.0, NULL);
    struct prueba_todo_t *todo, *copia;
    ArrUShort *unos_cortos = arr_CreaUShort(0);
    ArrPunto2D *un_contorno = arr_CreaPunto2D(0);

    arr_AppendBOOL(marcas, CIERTO);
    arr_AppendCADENA(textos, "texto");
    arr_AppendCADENA_u(textos_u, u"t\u00e9xto");
    arr_AppendDouble(medidas, 2.25);
    arr_AppendUChar(bytes, 200);
    arr_AppendUShort(cortos, 65535);
    arr_AppendEnum(colores, COLOR_AZUL, color_t);
    arr_AppendPunto2D(puntos, 1.0, 2.0);
    arr_AppendPunto3D(puntos3d, 1.0, 2.0, 3.0);
    arr_AppendPunteroConTipo(grupos_largos, largos(3, 4));
    /* A null entry inside an array of arrays must keep its place in the copy: the count stays 2
       and index 1 stays null. */
    arr_AppendPunteroConTipo(grupos_largos, NULL);
    arr_AppendUShort(unos_cortos, 9);
    arr_AppendPunteroConTipo(grupos_cortos, unos_cortos);
    arr_AppendPunteroConTipo(grupos_medidas, NULL);
    arr_AppendPunto2D(un_contorno, 5.0, 6.0);
    arr_AppendPunteroConTipo(contornos, un_contorno);
    arr_AppendPunteroST(listas, lista(11), prueba_lista_t);
    arr_AppendPunteroST(listas, lista(12), prueba_lista_t);
    arr_AppendPunteroST(fila, sub(2.0, "dos"), prueba_sub_t);
    arr_AppendPunteroConTipo(tablas, fila);
    /* An empty inner array, unlike the null entries above, must be copied as an array with zero
       elements. */
    arr_AppendPunteroConTipo(tablas, arr_CreaPunteroST(0, prueba_sub_t));
    arr_AppendDouble(ref_medidas, 9.5);

    /* Members passed by address are taken over and the caller's variable becomes null. The
       reference members are passed by value and stay the caller's. The NULL after ref_sub is the
       absent optional name, while the absent optional array is passed as the address of a null
       pointer. */
    todo = prueba_crea_todo(CIERTO, "nombre", u"T\u00edtulo", 12.5, 255, 65535, 4294967295UL, COLOR_VERDE, &marcas,
                            &textos, &textos_u, &medidas, &bytes, &lista_largos, &cortos, &colores, &puntos,
                            &puntos3d, &grupos_largos, &grupos_cortos, &grupos_medidas, &contornos, &s, &listas,
                            &tablas, "referencia", ref_medidas, ref_sub, NULL, &opt_medidas, &opt_sub);
    CHECK(marcas == NULL && textos == NULL && medidas == NULL && contornos == NULL && s == NULL && tablas == NULL);
    CHECK(opt_sub == NULL && opt_medidas == NULL);
    CHECK(strcmp(todo->nombre, "nombre") == 0 && todo->opt_nombre == NULL);
    CHECK(todo->ref_medidas == ref_medidas && todo->ref_sub == ref_sub);

    /* From here on, owned members must have equal contents at different addresses, which shows
       that the copy is deep. The doubles used, such as 12.5 and 2.25, are exact in binary, so
       comparing with == is sound. */
    copia = prueba_copia_todo(todo);
    CHECK(copia != NULL && copia != todo);
    CHECK(copia->activo == CIERTO && copia->precio == 12.5 && copia->byte == 255 && copia->corto == 65535);
    CHECK(copia->largo == 4294967295UL && copia->color == COLOR_VERDE);
    CHECK(copia->nombre != todo->nombre && strcmp(copia->nombre, "nombre") == 0);
    CHECK(copia->titulo != todo->titulo && copia->titulo[1] == 0x00ed);
    CHECK(copia->medidas != todo->medidas && arr_GetDouble(copia->medidas, 0) == 2.25);
    CHECK(copia->textos != todo->textos && strcmp(arr_GetCADENA(copia->textos, 0), "texto") == 0);
    CHECK(arr_GetCADENA_u(copia->textos_u, 0)[1] == 0x00e9 && arr_GetUChar(copia->bytes, 0) == 200);
    CHECK(arr_GetULong(copia->largos, 1) == 2 && arr_GetUShort(copia->cortos, 0) == 65535);
    CHECK(arr_GetEnum(copia->colores, 0, color_t) == COLOR_AZUL && arr_GetBOOL(copia->marcas, 0) == CIERTO);
    CHECK(arr_GetPunto2D(copia->puntos, 0).y == 2.0 && arr_GetPunto3D(copia->puntos3d, 0).z == 3.0);
    CHECK(arr_NumElemsPunteroConTipo(copia->grupos_largos) == 2);
    CHECK(arr_GetPunteroConTipo(copia->grupos_largos, 1) == NULL);
    CHECK(arr_GetULong(arr_GetPunteroConTipo(copia->grupos_largos, 0), 1) == 4);
    /* Inner arrays have to be duplicated too; sharing them would make the two destructions below
       release the same block twice. */
    CHECK(arr_GetPunteroConTipo(copia->grupos_largos, 0) != arr_GetPunteroConTipo(todo->grupos_largos, 0));
    CHECK(arr_GetUShort(arr_GetPunteroConTipo(copia->grupos_cortos, 0), 0) == 9);
    CHECK(arr_GetPunteroConTipo(copia->grupos_medidas, 0) == NULL);
    CHECK(arr_GetPunto2D(arr_GetPunteroConTipo(copia->contornos, 0), 0).x == 5.0);
    CHECK(copia->sub != todo->sub && copia->sub->x == 1.5 && strcmp(copia->sub->nombre, "uno") == 0);
    CHECK(arr_NumElemsPunteroST(copia->listas, prueba_lista_t) == 2);
    CHECK(arr_GetPunteroConstST(copia->listas, 1, prueba_lista_t)->hoja->n == 12);
    CHECK(arr_GetPunteroConstST(copia->listas, 1, prueba_lista_t) != arr_GetPunteroConstST(todo->listas, 1, prueba_lista_t));
    CHECK(arr_NumElemsPunteroConTipo(copia->tablas) == 2);
    CHECK(arr_GetPunteroConstST(arr_GetPunteroConTipo(copia->tablas, 0), 0, prueba_sub_t)->x == 2.0);
    CHECK(arr_NumElemsPunteroConTipo(arr_GetPunteroConTipo(copia->tablas, 1)) == 0);
    /* Const members are the exception to the deep copy: original and copy hold the same pointers. */
    CHECK(copia->ref_nombre == todo->ref_nombre && copia->ref_medidas == ref_medidas && copia->ref_sub == ref_sub);
    CHECK(copia->opt_nombre == NULL && copia->opt_medidas == NULL);
    CHECK(copia->opt_sub != NULL && copia->opt_sub != todo->opt_sub && copia->opt_sub->nombre == NULL);

    /* Both structures are destroyed separately, and each call sets its pointer to null. */
    prueba_destruye_todo(&copia);
    prueba_destruye_todo(&todo);
    CHECK(todo == NULL && copia == NULL);
    /* Const members are not owned. */
    CHECK(arr_GetDouble(ref_medidas, 0) == 9.5 && strcmp(ref_sub->nombre, "ref") == 0);
    /* Neither destruction released these two, so they are freed here; otherwise the block count in
       main would not return to its start. */
    arr_DestruyeDouble(&ref_medidas);
    i_destruye_sub(&ref_sub);
    return 0;
}

int main(void)
{
    int64_t vivos = quonmem_probe_bloques_vivos();
    int r = ejecuta();

    if (r != 0)
        return r;
    /* Reached only if all checks passed. The count must match exactly, so a leaked block in
       creation, copying or destruction fails the run even when all values were right. */
    CHECK(quonmem_probe_bloques_vivos() == vivos);
    printf("OK\n");
    return 0;
}
