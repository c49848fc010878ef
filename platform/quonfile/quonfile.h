// The user-data folder of the maker's programs: $QN_QUON_DIR when set, else
// "$HOME/.quon" (a test may set another).
#pragma once

extern "C" {
// New text (a quonmem block) of the folder, without a final "/".
char* fichconf_dame_ruta_directorio_quon(void);
void quonfile_probe_pon_directorio(const char* carpeta);
}
