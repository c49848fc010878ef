/* A record with its save-stream reader and writer as the structure generator
   writes them: the stream is struct quonsave_datos_t, whichever direction it
   was made for. The tests hand these functions streams of both kinds. */
#include "quonsave.h"
#include "quonspy.h"
#include "quonstr.h"
#include "standarc.h"

#include "quonsave_generado.h"

struct generado_sub_t
{
    double x;
};

struct generado_obra_t
{
    QNBOOL activo;
    char *nombre;
    double precio;
    ArrULong *largos;
    ArrEstructura(generado_sub_t) *subs;
};

CONSTRUCTOR(static struct generado_sub_t *, i_crea_sub, (double x))
{
    struct generado_sub_t *sub;

    sub = MALLOC(struct generado_sub_t);
    sub->x = x;
    return sub;
}

static void i_destruye_sub(struct generado_sub_t **sub)
{
    assert_no_null(sub);
    FREE_PP(sub, struct generado_sub_t);
}

CONSTRUCTOR(static struct generado_sub_t *, i_lee_sub, (const struct quonsave_datos_t *quonsave))
{
    double x;

    x = quonsave_lee_double(quonsave);
    return i_crea_sub(x);
}

static void i_graba_sub(const struct generado_sub_t *sub, const struct quonsave_datos_t *quonsave)
{
    assert_no_null(sub);
    quonsave_graba_double(sub->x, quonsave);
}

CONSTRUCTOR(static struct generado_obra_t *, i_lee_obra, (const struct quonsave_datos_t *quonsave))
{
    struct generado_obra_t *obra;

    obra = MALLOC(struct generado_obra_t);
    obra->activo = quonsave_lee_bool(quonsave);
    obra->nombre = quonsave_lee_cadena_opcional(quonsave);
    obra->precio = quonsave_lee_double(quonsave);
    obra->largos = quonsave_lee_arr_ulong_opcional(quonsave);
    obra->subs = quonsave_lee_arr_punteros_opcionalST(quonsave, i_lee_sub, generado_sub_t);
    return obra;
}

static void i_graba_obra(const struct generado_obra_t *obra, const struct quonsave_datos_t *quonsave)
{
    assert_no_null(obra);
    quonsave_graba_bool(obra->activo, quonsave);
    quonsave_graba_cadena_opcional(obra->nombre, quonsave);
    quonsave_graba_double(obra->precio, quonsave);
    quonsave_graba_arr_ulong_opcional(obra->largos, quonsave);
    quonsave_graba_arr_punterosST_opcional(obra->subs, quonsave, i_graba_sub, generado_sub_t);
}

static void i_destruye_obra(struct generado_obra_t **obra)
{
    assert_no_null(obra);
    assert_no_null(*obra);
    DESTRUYE_PUNTERO_OPCIONAL(&(*obra)->nombre, char, quonstr_destruye);
    DESTRUYE_PUNTERO_OPCIONAL(&(*obra)->largos, ArrULong, arr_DestruyeULong);
    if ((*obra)->subs != NULL)
        arr_DestruyeEstructurasST(&(*obra)->subs, generado_sub_t, i_destruye_sub);
    FREE_PP(obra, struct generado_obra_t);
}

void quonsave_generado_graba(const struct quonsave_datos_t *quonsave)
{
    char nombre[] = "obra";
    struct generado_obra_t obra;

    obra.activo = CIERTO;
    obra.nombre = nombre;
    obra.precio = 2.5;
    obra.largos = arr_CreaULong(0);
    arr_AppendULong(obra.largos, 7);
    obra.subs = arr_CreaPunteroST(0, generado_sub_t);
    arr_AppendPunteroST(obra.subs, i_crea_sub(0.5), generado_sub_t);
    i_graba_obra(&obra, quonsave);
    arr_DestruyeULong(&obra.largos);
    arr_DestruyeEstructurasST(&obra.subs, generado_sub_t, i_destruye_sub);
}

int quonsave_generado_lee(const struct quonsave_datos_t *quonsave)
{
    struct generado_obra_t *obra;
    int r;

    obra = i_lee_obra(quonsave);
    if (obra->activo == FALSO && obra->nombre == NULL && obra->precio == 0. && obra->largos == NULL
            && obra->subs == NULL)
        r = 0;
    else if (obra->activo == CIERTO && obra->nombre != NULL && strcmp(obra->nombre, "obra") == 0
            && obra->precio == 2.5 && obra->largos != NULL && arr_NumElemsULong(obra->largos) == 1
            && arr_GetULong(obra->largos, 0) == 7 && obra->subs != NULL
            && arr_NumElemsPunteroST(obra->subs, generado_sub_t) == 1
            && arr_GetPunteroST(obra->subs, 0, generado_sub_t)->x == 0.5)
        r = 1;
    else
        r = 2;
    i_destruye_obra(&obra);
    return r;
}
