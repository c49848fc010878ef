// The fire simulation of the main job: installs FDS, builds the demonstration
// building, generates and writes it into a simulation folder, runs it to its
// end, reads the results and prints them.
#pragma once

// 0 when the run ended with its final line (state 4), 1 otherwise.
int fuego_simulacion_demo(void);
