/* A header as a user writes it: an enumeration, a helper structure and the
   structure to generate, with blank lines between groups of members. */
enum color_t { COLOR_ROJO, COLOR_VERDE };

struct punto_t
{
    double x, y;
};

struct obra_t
{
    const char *referencia;
    char *nombre;
    WCHAR *titulo;
    QNBOOL activo;
    unsigned char byte;
    unsigned short corto;
    unsigned long largo;
    double precio;

    enum color_t color;
    ArrBool *marcas;
    ArrCadena *textos;
    ArrCadenaU *textos_u;
    ArrDouble *medidas;
    ArrUChar *bytes;
    ArrULong *largos, *otros_largos;
    ArrUShort *cortos;
    ArrEnum(color_t) *colores;
    ArrPunto2D *puntos;
    ArrPunto3D *puntos3d;

    ArrPuntero(ArrULong) *grupos_largos;  // arrays of optional arrays
    ArrPuntero(ArrUShort) *grupos_cortos;
    ArrPuntero(ArrDouble) *grupos_medidas;
    ArrPuntero(ArrPunto2D) *contornos;
};
