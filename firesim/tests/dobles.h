// Test stand-ins of the geometry: what the tests need to build solids and
// inspect the raster.
#pragma once

#include <string>
#include <vector>

#include "qnfds_rejilla.h"
#include "qnfdssolido.h"

// A solid whose blocks are the given &OBST lines.
qnfds_solido_t* qnfdsdoble_crea_solido(const std::vector<std::string>& lineas_obst);
// Limits the raster was made with.
qnfds_limites3d_t qnfdsdoble_limites_raster(const qnfds_raster3d_t* raster);
// Occupied runs of every column of the stand-in raster from now on (ground and
// sky are added as the real raster does); empty gives ground and sky only.
void qnfdsdoble_fija_ocupados(const std::vector<double>& inicios, const std::vector<double>& fines);
