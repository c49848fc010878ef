#include "edificio_demo.h"

#include "planegeom/planegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace {

const uint16_t kPlanta = 1;
const double kPared = 0.2;
const double kAltura = 3.0;

Cnt2D_t* rectangulo(double x0, double y0, double x1, double y1) {
    return Cnt2D_crea_contorno_rectangular(x0, y0, x1, y0, x1, y1, x0, y1);
}

Cnt2D_t* poligono(const double (*p)[2], uint32_t n) {
    ArrPunto2D_t* a = arr_CreaPunto2D(0);
    for (uint32_t i = 0; i < n; ++i) arr_AppendPunto2D(a, p[i][0], p[i][1]);
    Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(a);
    arr_DestruyePunto2D(&a);
    return c;
}

ArrPunteroConTipo_t* materiales(quonfds_material_t* m) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(a, m);
    return a;
}

// A prism on a vertical frame along x (normal towards -y) or along y (normal +x).
quonfds_prisma_t* prisma(Cnt2D_t* c, double ox, double oy, double oz, double ux, double uy, double uz, double vx,
                         double vy, double vz, double espesor, logico_t alambre) {
    return quonfds_crea_prisma(&c, ox, oy, oz, ux, uy, uz, vx, vy, vz, espesor, alambre, kPlanta);
}

quonfds_material_t* ladrillo(void) {
    return quonfds_crea_material_no_combustible("Brick", 0.2, 1.8, 0.8, 840, FALSO, 0.);
}

void pared(quonfds_modelo_t* m, Cnt2D_t* contorno, double ox, double oy, double ux, double uy, double espesor) {
    ArrPunteroConTipo_t* mats = materiales(ladrillo());
    quonfds_propiedades_t* p = quonfds_crea_propiedades(&mats);
    quonfds_set_material(p, 10);
    quonfds_prisma_t* pr = prisma(contorno, ox, oy, 0., ux, uy, 0., 0., 0., 1., espesor, CIERTO);
    quonfds_append_objeto_a_modelo(m, 3, "Wall", &pr, &p);
}

void equipo(quonfds_modelo_t* m, const char* nombre, quonfds_propiedades_t* p, double x, double y, double z) {
    quonfds_set_material(p, 20);
    quonfds_prisma_t* pr = prisma(rectangulo(0., 0., 0.1, 0.1), x, y, z, 1., 0., 0., 0., 1., 0., 0.05, FALSO);
    quonfds_append_objeto_a_modelo(m, 8, nombre, &pr, &p);
}

}  // namespace

quonfds_modelo_t* quonfds_demo_crea_edificio(void) {
    quonfds_modelo_t* m = quonfds_crea_modelo_vacio("Demo room", 1, 0.2, 0.2, 0.2, 30);

    equipo(m, "Heat detector", quonfds_crea_propiedades_equipo_detector_calor(), 2.0, 1.5, 2.9);
    equipo(m, "Sprinkler", quonfds_crea_propiedades_equipo_rociador(50., 0.5, 68., 80., 1.), 1.0, 1.5, 2.9);

    ArrPunteroConTipo_t* mats = materiales(quonfdsmat_crea_metal(0.2));
    quonfds_propiedades_t* suelo = quonfds_crea_propiedades(&mats);
    quonfds_set_material(suelo, 30);
    quonfds_prisma_t* pr = prisma(rectangulo(0., 0., 4., 3.), 0., 0., -0.2, 1., 0., 0., 0., 1., 0., 0.2, FALSO);
    quonfds_append_objeto_a_modelo(m, 6, "Floor", &pr, &suelo);

    // Outer faces on y = 0 (with the door opening), y = 3 (with the window
    // hole), x = 0 and x = 4.
    const double delante[][2] = {{0., 0.}, {1.0, 0.}, {1.0, 2.0}, {1.8, 2.0}, {1.8, 0.}, {4., 0.}, {4., kAltura},
                                 {0., kAltura}};
    pared(m, poligono(delante, 8), 0., kPared, 1., 0., kPared);
    Cnt2D_t* detras = rectangulo(0., 0., 4., kAltura);
    const double hueco[][2] = {{1.6, 1.0}, {1.6, 2.0}, {2.6, 2.0}, {2.6, 1.0}};
    ArrPunto2D_t* h = arr_CreaPunto2D(0);
    for (const auto& q : hueco) arr_AppendPunto2D(h, q[0], q[1]);
    Cnt2D_AppendPoligono(detras, h);
    arr_DestruyePunto2D(&h);
    pared(m, detras, 0., 3., 1., 0., kPared);
    pared(m, rectangulo(0., 0., 3., kAltura), 0., 0., 0., 1., kPared);
    pared(m, rectangulo(0., 0., 3., kAltura), 4. - kPared, 0., 0., 1., kPared);

    mats = materiales(quonfdsmat_crea_madera());
    quonfds_propiedades_t* puerta = quonfds_crea_propiedades_para_puerta(0, &mats);
    quonfds_set_material(puerta, 40);
    pr = prisma(rectangulo(0., 0., 0.8, 2.0), 1.0, kPared, 0., 1., 0., 0., 0., 0., 1., kPared, CIERTO);
    quonfds_append_objeto_con_cambio_de_estado_a_modelo(m, 0, "Door", &pr, &puerta, FALSO);

    mats = materiales(quonfds_crea_material_no_combustible("Glass", 0.2, 2.5, 1.0, 840, FALSO, 0.));
    quonfds_propiedades_t* ventana = quonfds_crea_propiedades_para_ventana(300., &mats);
    quonfds_set_material(ventana, 50);
    pr = prisma(rectangulo(0., 0., 1.0, 1.0), 1.6, 3.0, 1.0, 1., 0., 0., 0., 0., 1., kPared, CIERTO);
    quonfds_append_objeto_con_cambio_de_estado_a_modelo(m, 1, "Window", &pr, &ventana, FALSO);

    mats = materiales(quonfdsmat_crea_espuma_poliuretano());
    quonfds_propiedades_t* sofa = quonfds_crea_propiedades_equipo_carga_fuego(&mats, 500.);
    quonfds_set_material(sofa, 60);
    quonfds_set_es_elemento_iniciador(sofa);
    pr = prisma(rectangulo(0., 0., 0.4, 0.4), 2.0, 1.0, 0., 1., 0., 0., 0., 1., 0., 0.2, FALSO);
    quonfds_append_objeto_a_modelo(m, 8, "Sofa", &pr, &sofa);

    ArrPunteroConTipo_t* contornos = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(contornos, rectangulo(0.2, 0.2, 3.8, 2.8));
    ArrPunteroConTipo_t* ejes = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(ejes, ejes2d_crea(0., 0., 0., 1., 0., 0., 0., 1., 0.));
    quonfds_append_recinto(m, &contornos, &ejes);

    ArrPunto3D_t* via = arr_CreaPunto3D(0);
    arr_AppendPunto3D(via, 0.5, 1.5, 0.);
    arr_AppendPunto3D(via, 3.5, 1.5, 0.);
    quonfds_append_via_evacuacion(m, &via, kPlanta);
    return m;
}
