// Plane geometry of the grid.
#pragma once

// The length fitted to whole steps, away from zero, at least one step.
double qnfdsmath_adapta_longitud(double longitud, double tam_paso);
