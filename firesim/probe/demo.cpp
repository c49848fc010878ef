/*
 * Builds a small house model by calling the qnfds functions in the order their results are needed:
 * volume, then ramp, materials and layered surfaces, then devices, alarm and slices. Records refer
 * to one another by id text, so a renamed id must change wherever it is quoted. The caller owns
 * the returned model and frees it with qnfds_destruye_modelo.
 */
#include "demo.h"

#include "utilbox/utilbox.h"

qnfds_modelo_t* qnfdsdemo_crea_modelo(void) {
    qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
    qnfds_limites3d_t casa{0., 0., 0., 10., 8., 3.};
    // Must come before the devices, which are moved to valid points of the raster made here. With
    // steps of 0.25 the box grows to -1.25..11.25, -1.25..9.25 and -2.5..5.5.
    qnfds_define_volumen(m, &casa);

    auto* t = new std::vector<double>{20., 600.};
    auto* f = new std::vector<double>{54., 27.};
    m->rampas->push_back(qnfdsramp_crea("RAMP_K_STEEL", "Steel", &t, &f));

    m->materiales->push_back(
        qnfdsmaterial_crea("Brick", "Brick", 1.8, CIERTO, 0.8, nullptr, CIERTO, 840., nullptr, FALSO, 0.));
    // STEEL names the ramp pushed above, so the two texts must match.
    m->materiales->push_back(
        qnfdsmaterial_crea("STEEL", nullptr, 7.85, FALSO, 0., "RAMP_K_STEEL", CIERTO, 460., nullptr, CIERTO, 0.95));
    qnfds_material_t* madera =
        qnfdsmaterial_crea("WOOD", "Pine", 0.57, CIERTO, 0.14, nullptr, CIERTO, 1300., nullptr, CIERTO, 0.9);
    // The reaction refers to CHAR by name, hence the material of that id added next.
    qnfdsmaterial_append_reaccion(madera, 1e10, 1.5e5, 430., 1., 0.2, 0.8, 0., 15000., "CHAR");
    m->materiales->push_back(madera);
    m->materiales->push_back(
        qnfdsmaterial_crea("CHAR", nullptr, 0.12, CIERTO, 0.1, nullptr, CIERTO, 1100., nullptr, FALSO, 0.));

    qnfds_superficie_t* muro = qnfdssuperficie_crea("Brick(0.115)Wood(0.015)", "Brick(0.115)Wood(0.015)",
                                                    IDCOLMAT_LADRILLO, FALSO, FALSO, 0., FALSO, nullptr, FALSO, 0.,
                                                    FALSO, 0., FALSO, nullptr);
    qnfds_capa_t* c1 = qnfdscapa_crea_simple(0.115);
    qnfdscapa_append_material(c1, "Brick", 1.);
    qnfdssuperficie_append_capa(muro, &c1);
    qnfds_capa_t* c2 = qnfdscapa_crea_simple(0.015);
    qnfdscapa_append_material(c2, "WOOD", 1.);
    qnfdssuperficie_append_capa(muro, &c2);
    qnfdssuperficie_normaliza_capas(muro);
    m->superficies->push_back(muro);
    qnfds_superficie_t* vidrio = qnfdssuperficie_crea("GLASS", nullptr, IDCOLMAT_VIDRIO, FALSO, CIERTO, 10., CIERTO,
                                                      "RAMP_K_STEEL", CIERTO, 300., FALSO, 0., FALSO, nullptr);
    qnfds_capa_t* mezcla = qnfdscapa_crea_mezcla(0.006);
    qnfdscapa_append_material(mezcla, "STEEL", 0.333333);
    qnfdscapa_append_material(mezcla, "Brick", 0.666667);
    qnfdssuperficie_append_capa(vidrio, &mezcla);
    qnfdssuperficie_normaliza_capas(vidrio);
    m->superficies->push_back(vidrio);

    auto* ids = new std::vector<std::string>;
    ids->push_back(qnfds_anyade_detector_humo_optico(m, "Kitchen", 1, 2.5, 3.5, 2.9));
    ids->push_back(qnfds_anyade_detector_humo_ionico(m, nullptr, 1, 6.5, 3.5, 2.9));
    ids->push_back(qnfds_anyade_detector_calor(m, "Garage", 1, 8., 6., 2.9, 100., 68.));
    std::string agua = qnfds_part_agua(m, "Water", 0, 0, 255, CIERTO, CIERTO, 1., CIERTO, 0.001, 60.);
    ids->push_back(qnfds_anyade_rociador(m, "Hall", 1, 5., 5., 2.9, agua.c_str(), 50., 0.5, 68., 80., 1.));
    // Returns the same NUM_SPRINKLER_ACT that is already in the list; pushing it again would give
    // the alarm a duplicate input.
    qnfds_anyade_rociador(m, "Hall", 1, 5., 2., 2.9, agua.c_str(), 50., 0.5, 68., 80., 1.);
    // Takes over the list: ids is null afterwards.
    qnfds_anyade_alarma_general(m, &ids, 2.0);
    qnfds_anyade_punto_evacuacion(m, "Exit", 1, 2.5, 4., 0.);
    qnfds_anyade_corte_temperatura(m, 1.5);
    qnfds_anyade_corte_visibilidad(m, 1.5);
    qnfds_anyade_corte_velocidad(m, 1.5);
    // Lies 0.00005 from the temperature slice at 1.5; anyade_corte drops it if
    // qnfdsslcf_son_iguales finds the two equal.
    qnfds_anyade_corte_temperatura(m, 1.50005);
    return m;
}
