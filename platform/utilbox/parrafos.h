// Paragraph texts in code page 1252.
#pragma once

extern "C" {
// New text (a quonmem block): the sentence with its first letter in upper case
// (code page 1252) and the rest unchanged; null for null.
char* parrafos_capitaliza_frase(const char* frase);
}
