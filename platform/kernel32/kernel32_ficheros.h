// The Windows kernel calls of files, folders, file times, mappings, libraries
// and the process heap, on POSIX. Paths are POSIX paths in the bytes given.
//
// - A file is read-only when its owner's write bit is clear; clearing the
//   attribute sets the bit again.
// - Sharing modes are not enforced. A file is locked when opening it for
//   writing fails: a running program cannot be (ETXTBSY).
// - A file created with a name ending in ".exe" is executable (mode 0755).
// - No call opens, creates, copies onto, deletes or changes the mode of a file
//   through a link: a link that the path names is never opened (DeleteFileA
//   deletes the link itself), and below the program's folder no folder of the
//   path is reached through a link or "..", so that a link placed there leads
//   nowhere outside it. Elsewhere the folders of a path are taken as they are.
//   Attributes, times and finding look through links.
// - Local file times go through the process's time zone (TZ).
// - Mappings are read-only mmap views of whole files.
// - MoveFileExA with MOVEFILE_DELAY_UNTIL_REBOOT records the operation and
//   moves nothing; there is no restart here.
// - LoadLibraryA records the load of a file and maps no foreign image: its
//   handle resolves no function.
// - The Windows folder, its system folder and the temporary folder are
//   settings (by default "windows" beside the program, its "system32", and
//   $TMPDIR or /tmp).
#pragma once

#include <cstddef>
#include <cstdint>

typedef int32_t BOOL;
typedef uint32_t DWORD;
typedef void* HANDLE;
typedef void* HMODULE;
typedef void (*FARPROC)(void);

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD FILE_SHARE_READ = 0x00000001;
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;

inline constexpr DWORD PAGE_READONLY = 0x02;
inline constexpr DWORD FILE_MAP_READ = 0x0004;

inline constexpr DWORD MOVEFILE_DELAY_UNTIL_REBOOT = 0x00000004;
inline constexpr DWORD MAX_PATH = 260;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    char cFileName[MAX_PATH];
};

// The path of the running program (or the setting below); the length copied, 0 on failure.
DWORD GetModuleFileNameA(HMODULE modulo, char* buffer, DWORD tam);
uint32_t GetSystemDirectoryA(char* buffer, uint32_t tam);
uint32_t GetSystemWindowsDirectoryA(char* buffer, uint32_t tam);
// The temporary folder with a trailing '/'.
DWORD GetTempPathA(DWORD tam, char* buffer);
// Creates "<carpeta>/<first 3 of prefijo><hex>.tmp" (unico 0: a new unique name); its number, 0 on failure.
uint32_t GetTempFileNameA(const char* carpeta, const char* prefijo, uint32_t unico, char* nombre);

DWORD GetFileAttributesA(const char* ruta);
BOOL SetFileAttributesA(const char* ruta, DWORD atributos);
BOOL CreateDirectoryA(const char* ruta, void* seguridad);
BOOL DeleteFileA(const char* ruta);
BOOL CopyFileA(const char* origen, const char* destino, BOOL falla_si_existe);
BOOL MoveFileExA(const char* origen, const char* destino, DWORD opciones);

HANDLE CreateFileA(const char* ruta, DWORD acceso, DWORD compartir, void* seguridad, DWORD disposicion, DWORD atributos,
                   HANDLE plantilla);
BOOL WriteFile(HANDLE fichero, const void* datos, DWORD num_bytes, DWORD* escritos, void* solapado);
DWORD GetFileSize(HANDLE fichero, DWORD* alto);
BOOL SetFileTime(HANDLE fichero, const FILETIME* creacion, const FILETIME* acceso, const FILETIME* escritura);
BOOL CloseHandle(HANDLE objeto);

// Only exact names (no wildcards) are looked up.
HANDLE FindFirstFileA(const char* ruta, WIN32_FIND_DATAA* datos);
BOOL FindClose(HANDLE busqueda);

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);

HANDLE CreateFileMappingA(HANDLE fichero, void* seguridad, DWORD proteccion, DWORD tam_alto, DWORD tam_bajo,
                          const char* nombre);
const void* MapViewOfFile(HANDLE mapeo, DWORD acceso, DWORD desde_alto, DWORD desde_bajo, size_t num_bytes);
BOOL UnmapViewOfFile(const void* vista);

HMODULE LoadLibraryA(const char* ruta);
FARPROC GetProcAddress(HMODULE modulo, const char* nombre);
BOOL FreeLibrary(HMODULE modulo);

HANDLE GetProcessHeap(void);
void* HeapAlloc(HANDLE monton, DWORD opciones, size_t num_bytes);
BOOL HeapFree(HANDLE monton, DWORD opciones, void* bloque);

// Copies at most tam - 1 characters and a terminator; the buffer.
char* lstrcpynA(char* destino, const char* origen, int32_t tam);
// Compares ignoring the case of ASCII letters: <0, 0 or >0.
int32_t lstrcmpiA(const char* a, const char* b);

// Settings and probes of the shim.
// The program path that GetModuleFileNameA gives (null or "": the running program).
void kernel32_probe_pon_modulo(const char* ruta);
// The Windows, system and temporary folders (null or "": the defaults).
void kernel32_probe_pon_carpetas(const char* windows, const char* sistema, const char* temporal);
// The operations recorded so far: "delete <path>" and "rename <from> <to>" of
// MoveFileExA, "load <path>" and "free <path>" of the libraries.
size_t kernel32_probe_num_operaciones(void);
const char* kernel32_probe_operacion(size_t i);
void kernel32_probe_borra_operaciones(void);
