// OLE start and end of a thread, recorded: nothing of COM exists here.
#pragma once

#include <cstdint>

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t S_FALSE = 1;
inline constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);

extern "C" {
// S_OK the first time, S_FALSE while OLE is already started.
int32_t OleInitialize(void* reservado);
void OleUninitialize(void);

// Probe: the calls in order ("OleInitialize", "OleUninitialize").
uint32_t ole32_probe_num_llamadas(void);
const char* ole32_probe_llamada(uint32_t i);
void ole32_probe_borra(void);
// Probe: while set, OleInitialize fails (E_FAIL) and starts nothing.
void ole32_probe_falla_inicio(int32_t activo);
}
