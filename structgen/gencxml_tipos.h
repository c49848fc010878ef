// One record per schema type code: the C text, the blank before the member
// name, the field kind and whether the type is a record with its own tag. The
// table is generated from gencxml_tipos_schema.txt into gencxml_tipos_datos.h.
#pragma once

#include <cstdint>

struct TipoSchemaDatos {
    const char* texto_c;  // "%s" stands for the type name
    bool con_blanco;
    uint32_t tipo_campo;
    bool con_etiqueta_xml;
};

struct TipoXsd {
    const char* nombre;
    uint32_t codigo;
};

inline constexpr uint32_t kNumTiposSchema = 13;
