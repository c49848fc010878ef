// The Windows kernel calls that the programs make, on the C library.
#pragma once

#include <cstdint>
#include <string>

struct STARTUPINFOW {
    uint32_t cb;
    uint32_t dwFlags;
    uint16_t wShowWindow;
};
inline constexpr uint32_t STARTF_USESHOWWINDOW = 0x00000001;

// The instance handle of the program: the address its image is mapped at.
void* GetModuleHandleW(const char16_t* nombre);
// The process's command line as one UTF-16 string, its arguments quoted the
// way Windows command lines quote them (the program path first).
const char16_t* GetCommandLineW();
void GetStartupInfoW(STARTUPINFOW* info);
// 1 on success, 0 on failure (the current directory is then unchanged).
int32_t SetCurrentDirectoryW(const char16_t* carpeta);

// Windows quoting of one argument (always in quotes when `siempre`).
std::u16string citar_argumento(const std::u16string& arg, bool siempre = false);
// UTF-8 to UTF-16 and back (invalid bytes become U+FFFD).
std::u16string utf8_a_utf16(const std::string& s);
std::string utf16_a_utf8(const std::u16string& s);
