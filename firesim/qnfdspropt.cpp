/*
 * Builds, fills, reads, writes and frees single namelist parameters, each a tagged record whose
 * tipo decides which value field is in use. The creators go through crea, which allocates the
 * label and, for the array kinds, an empty vector; the append functions then fill that vector.
 * Functions that read or change a record first call valida, which checks that the pointers fit the
 * tag, and they give up with an empty answer when it fails. Text output runs from qnfdspropt_texto
 * through qnfdspropt_anyade_texto, where units are converted on the way out, so the stored value
 * keeps the number it was given. An array has to receive a value before it can be written.
 */
#include "qnfdspropt.h"

#include <cstdio>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdspropt (QUONFDS.DLL)";

// Array and list kinds share one vector field. The tag matters to the text, where an array gets a
// range such as (1:3) after its label and a list doesn't, and to the double functions, which
// accept one kind only.
bool es_arr_double(uint32_t t) { return t == QNFDS_ARR_DOUBLE || t == QNFDS_LISTA_DOUBLE; }
bool es_arr_cadena(uint32_t t) { return t == QNFDS_ARR_CADENA || t == QNFDS_LISTA_CADENA; }

// Checks that the pointer belonging to tipo is set and that the pointers of the other kinds are
// null. A null record ends the check at once; past that point all the tests run, so one call
// reports every mismatch and not just the first.
bool valida(const qnfds_propiedad_t* p) {
    if (!qnfds_comprueba(p != nullptr, "(propiedad) != NULL", kEtiqueta, 60)) return false;
    bool ok = qnfds_comprueba(p->etiqueta != nullptr, "propiedad->etiqueta != NULL", kEtiqueta, 61);
    // The check is evaluated before ok is looked at. Written the other way round, && would skip
    // the remaining checks after the first failure and their reports would be lost.
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    switch (p->tipo) {
    case QNFDS_ARR_DOUBLE:
    case QNFDS_LISTA_DOUBLE:
        c(p->valor_arr_double != nullptr, "(propiedad->valor_arr_double) != NULL", 64);
        c(p->valor_cadena == nullptr, "propiedad->valor_cadena == NULL", 65);
        c(p->valor_arr_cadena == nullptr, "propiedad->valor_arr_cadena == NULL", 66);
        break;
    case QNFDS_CADENA:
        c(p->valor_cadena != nullptr, "(propiedad->valor_cadena) != NULL", 69);
        c(p->valor_arr_double == nullptr, "propiedad->valor_arr_double == NULL", 70);
        c(p->valor_arr_cadena == nullptr, "propiedad->valor_arr_cadena == NULL", 71);
        break;
    case QNFDS_ARR_CADENA:
    case QNFDS_LISTA_CADENA:
        c(p->valor_arr_cadena != nullptr, "(propiedad->valor_arr_cadena) != NULL", 74);
        c(p->valor_cadena == nullptr, "propiedad->valor_cadena == NULL", 75);
        c(p->valor_arr_double == nullptr, "propiedad->valor_arr_double == NULL", 76);
        break;
    case QNFDS_ARR_ULONG:
        c(p->valor_arr_ulong != nullptr, "(propiedad->valor_arr_ulong) != NULL", 79);
        c(p->valor_cadena == nullptr, "propiedad->valor_cadena == NULL", 80);
        c(p->valor_arr_double == nullptr, "propiedad->valor_arr_double == NULL", 81);
        c(p->valor_arr_cadena == nullptr, "propiedad->valor_arr_cadena == NULL", 82);
        break;
    // Scalars live inside the record, so no pointer may be set. The number itself isn't judged.
    case QNFDS_DOUBLE:
    case QNFDS_LONG:
    case QNFDS_LOGICO:
        c(p->valor_cadena == nullptr, "propiedad->valor_cadena == NULL", 87);
        c(p->valor_arr_double == nullptr, "propiedad->valor_arr_double == NULL", 88);
        c(p->valor_arr_cadena == nullptr, "propiedad->valor_arr_cadena == NULL", 89);
        break;
    // An unknown tag fails the whole record, so functions that stop on a failed check don't reach
    // their own switch with it.
    default:
        c(false, "", 92);
        break;
    }
    // Tested once here for all the other kinds, which is why the cases above don't mention this
    // field.
    if (p->tipo != QNFDS_ARR_ULONG)
        c(p->valor_arr_ulong == nullptr, "propiedad->valor_arr_ulong == NULL", 96);
    // A unit code out of range is reported; the value is written unchanged.
    qnfds_comprueba(p->unidad <= QNFDS_UD_NINGUNA, "propiedad->unidad <= 15", kEtiqueta, 97);
    return ok;
}

// The braces zero the whole record, and valida depends on that for the fields the tag doesn't use.
// A null label becomes an empty string, so etiqueta is set in every record made here. A
// QNFDS_CADENA record leaves this function without its string and fails valida until the creator
// adds it.
qnfds_propiedad_t* crea(const char* etiqueta, uint32_t tipo, uint32_t unidad) {
    auto* p = new qnfds_propiedad_t{};
    p->etiqueta = new std::string(etiqueta ? etiqueta : "");
    p->tipo = tipo;
    p->unidad = unidad;
    // The three tests exclude each other, so at most one vector is made. It must exist from the
    // start because the append functions push into it without creating it.
    if (es_arr_double(tipo)) p->valor_arr_double = new std::vector<double>;
    if (es_arr_cadena(tipo)) p->valor_arr_cadena = new std::vector<std::string>;
    if (tipo == QNFDS_ARR_ULONG) p->valor_arr_ulong = new std::vector<uint32_t>;
    return p;
}

// The match is exact and case-sensitive: "xb" would be written as an ordinary real.
bool es_posicion(const std::string& etiqueta) {
    return etiqueta == "XB" || etiqueta == "XYZ" || etiqueta == "PBZ";
}

// The caller works out the flag once per parameter, so all numbers of one array get the same
// format.
void anyade_real(std::string& t, double v, bool posicion) {
    if (posicion)
        qnfdstag_anyade_texto_real_posicion(t, v);
    else
        qnfdstag_anyade_texto_real(t, v);
}

// The surrounding quotes are added here, so callers pass the bare value.
void anyade_entre_comillas(std::string& t, const std::string& v) {
    t += '\'';
    t += qnfdstag_texto_entre_comillas(v);
    t += '\'';
}

}  // namespace

// Density is multiplied by 1000 and specific heat divided by it: 1.2 becomes 1200 and 1000 becomes
// 1. Other codes return the number as it came, including one above 15, which is reported first.
double qnfdspropt_convierte(double valor, uint32_t unidad) {
    switch (unidad) {
    case QNFDS_UD_DENSIDAD: return valor * 1000.;
    case QNFDS_UD_CALOR_ESPECIFICO: return valor / 1000.;
    default:
        qnfds_comprueba(unidad <= QNFDS_UD_NINGUNA, "unidad <= 15", kEtiqueta, 120);
        return valor;
    }
}

// Checks the new record but returns it whatever the outcome, so the check serves only to report.
// As crea has already set label and pointers correctly, what can still be reported is a unit code
// above 15.
qnfds_propiedad_t* qnfdspropt_crea_double(const char* etiqueta, uint32_t unidad, double valor) {
    auto* p = crea(etiqueta, QNFDS_DOUBLE, unidad);
    p->valor_double = valor;
    valida(p);
    return p;
}
// The result starts empty, and qnfdspropt_con_datos answers FALSO for it until a value is
// appended.
qnfds_propiedad_t* qnfdspropt_crea_arr_double(const char* etiqueta, uint32_t unidad) {
    return crea(etiqueta, QNFDS_ARR_DOUBLE, unidad);
}
qnfds_propiedad_t* qnfdspropt_crea_lista_double(const char* etiqueta, uint32_t unidad) {
    return crea(etiqueta, QNFDS_LISTA_DOUBLE, unidad);
}
qnfds_propiedad_t* qnfdspropt_crea_long(const char* etiqueta, int32_t valor) {
    auto* p = crea(etiqueta, QNFDS_LONG, QNFDS_UD_NINGUNA);
    p->valor_long = valor;
    return p;
}
qnfds_propiedad_t* qnfdspropt_crea_logico(const char* etiqueta, logico_t valor) {
    auto* p = crea(etiqueta, QNFDS_LOGICO, QNFDS_UD_NINGUNA);
    p->valor_logico = valor;
    return p;
}
// The text is copied, so the caller's buffer may go afterwards. A null value is stored as an empty
// string, because valida demands a non-null valor_cadena for this kind.
qnfds_propiedad_t* qnfdspropt_crea_cadena(const char* etiqueta, const char* valor) {
    auto* p = crea(etiqueta, QNFDS_CADENA, QNFDS_UD_NINGUNA);
    p->valor_cadena = new std::string(valor ? valor : "");
    return p;
}
qnfds_propiedad_t* qnfdspropt_crea_arr_cadena(const char* etiqueta) {
    return crea(etiqueta, QNFDS_ARR_CADENA, QNFDS_UD_NINGUNA);
}
qnfds_propiedad_t* qnfdspropt_crea_lista_cadena(const char* etiqueta) {
    return crea(etiqueta, QNFDS_LISTA_CADENA, QNFDS_UD_NINGUNA);
}
qnfds_propiedad_t* qnfdspropt_crea_arr_ulong(const char* etiqueta) {
    return crea(etiqueta, QNFDS_ARR_ULONG, QNFDS_UD_NINGUNA);
}

// Adds nothing if the record is broken or has another tag. A list is refused too, although it uses
// the same vector, so the append function must match the creator.
void qnfdspropt_append_arr_double(qnfds_propiedad_t* p, double valor) {
    if (!valida(p)) return;
    if (qnfds_comprueba(p->tipo == QNFDS_ARR_DOUBLE, "es_tipo_ArrDouble == CIERTO", kEtiqueta, 170))
        p->valor_arr_double->push_back(valor);
}
void qnfdspropt_append_lista_double(qnfds_propiedad_t* p, double valor) {
    if (!valida(p)) return;
    if (qnfds_comprueba(p->tipo == QNFDS_LISTA_DOUBLE, "es_tipo_lista_Double == CIERTO", kEtiqueta, 175))
        p->valor_arr_double->push_back(valor);
}
void qnfdspropt_append_ulong(qnfds_propiedad_t* p, uint32_t valor) {
    if (!valida(p)) return;
    if (qnfds_comprueba(p->tipo == QNFDS_ARR_ULONG, "es_tipo_ArrULong == CIERTO", kEtiqueta, 180))
        p->valor_arr_ulong->push_back(valor);
}
// Serves both string kinds, unlike the double versions. A null value is appended as an empty
// string, so the count still grows by one.
void qnfdspropt_append_cadena(qnfds_propiedad_t* p, const char* valor) {
    if (!valida(p)) return;
    if (qnfds_comprueba(es_arr_cadena(p->tipo), "es_tipo_ArrCadena == CIERTO", kEtiqueta, 185))
        p->valor_arr_cadena->push_back(valor ? valor : "");
}
// Replaces the value in place; a record with another tag stays as it was.
void qnfdspropt_set_logico(qnfds_propiedad_t* p, logico_t valor) {
    if (!valida(p)) return;
    if (qnfds_comprueba(p->tipo == QNFDS_LOGICO, "es_tipo_Logico == CIERTO", kEtiqueta, 190))
        p->valor_logico = valor;
}

// Common body of the readers. A wrong tag gives FALSO without a report, so a caller can use a
// reader to ask for a kind, while a broken record or a null output pointer is reported. toma runs
// after all the tests, so *valor is untouched on every FALSO return.
template <typename T, typename F>
static logico_t lee(const qnfds_propiedad_t* p, T* valor, const char* texto_nulo, bool tipo_ok, F toma) {
    if (!valida(p)) return FALSO;
    if (!qnfds_comprueba(valor != nullptr, texto_nulo, kEtiqueta, 200)) return FALSO;
    if (!tipo_ok) return FALSO;
    *valor = toma();
    return CIERTO;
}

// The arguments are evaluated before lee can check p, so the tag test has to begin with p itself;
// otherwise a null record would be dereferenced before being reported. The lambda reads p only
// when lee calls it.
logico_t qnfdspropt_valor_double(const qnfds_propiedad_t* p, double* v) {
    return lee(p, v, "(valor) != NULL", p && p->tipo == QNFDS_DOUBLE, [p] { return p->valor_double; });
}
logico_t qnfdspropt_valor_logico(const qnfds_propiedad_t* p, logico_t* v) {
    return lee(p, v, "(valor) != NULL", p && p->tipo == QNFDS_LOGICO, [p] { return p->valor_logico; });
}
// Hands out the record's own characters and not a copy. The pointer holds until the record is
// destroyed.
logico_t qnfdspropt_valor_cadena(const qnfds_propiedad_t* p, const char** v) {
    return lee(p, v, "(valor) != NULL", p && p->tipo == QNFDS_CADENA && p->valor_cadena,
               [p] { return p->valor_cadena->c_str(); });
}
// Lends the record's vector: the record keeps ownership, and values appended later are visible
// through the same pointer.
logico_t qnfdspropt_valores_arr_double(const qnfds_propiedad_t* p, const std::vector<double>** v) {
    return lee(p, v, "(valores) != NULL", p && p->tipo == QNFDS_ARR_DOUBLE && p->valor_arr_double,
               [p] { return static_cast<const std::vector<double>*>(p->valor_arr_double); });
}
logico_t qnfdspropt_valores_lista_double(const qnfds_propiedad_t* p, const std::vector<double>** v) {
    return lee(p, v, "(valores) != NULL", p && p->tipo == QNFDS_LISTA_DOUBLE && p->valor_arr_double,
               [p] { return static_cast<const std::vector<double>*>(p->valor_arr_double); });
}
logico_t qnfdspropt_valores_arr_ulong(const qnfds_propiedad_t* p, const std::vector<uint32_t>** v) {
    return lee(p, v, "(valores) != NULL", p && p->tipo == QNFDS_ARR_ULONG && p->valor_arr_ulong,
               [p] { return static_cast<const std::vector<uint32_t>*>(p->valor_arr_ulong); });
}
// Both string kinds are accepted, so the answer doesn't tell the caller which of them the record
// has.
logico_t qnfdspropt_valores_arr_cadena(const qnfds_propiedad_t* p, const std::vector<std::string>** v) {
    return lee(p, v, "(valores) != NULL", p && es_arr_cadena(p->tipo) && p->valor_arr_cadena,
               [p] { return static_cast<const std::vector<std::string>*>(p->valor_arr_cadena); });
}

// Counts the array kind only. A list is reported and gives 0 even when it holds values.
uint32_t qnfdspropt_num_valores_double(const qnfds_propiedad_t* p) {
    if (!valida(p)) return 0;
    if (!qnfds_comprueba(p->tipo == QNFDS_ARR_DOUBLE, "es_tipo_ArrDouble == CIERTO", kEtiqueta, 240)) return 0;
    return static_cast<uint32_t>(p->valor_arr_double->size());
}
uint32_t qnfdspropt_num_valores_cadena(const qnfds_propiedad_t* p) {
    if (!valida(p)) return 0;
    if (!qnfds_comprueba(es_arr_cadena(p->tipo), "es_tipo_ArrCadena == CIERTO", kEtiqueta, 245)) return 0;
    return static_cast<uint32_t>(p->valor_arr_cadena->size());
}
// Gives an empty string and not null for a broken record. Otherwise the text belongs to the record
// and goes with it.
const char* qnfdspropt_etiqueta(const qnfds_propiedad_t* p) {
    if (!valida(p) || !p->etiqueta) return "";
    return p->etiqueta->c_str();
}

// Takes the address of the caller's pointer so that it can be cleared, which makes a second call
// do nothing. A null pointer at that address is accepted quietly, whereas a null address is
// reported.
void qnfdspropt_destruye(qnfds_propiedad_t** propiedad) {
    if (!qnfds_comprueba(propiedad != nullptr, "(propiedad_termica) != NULL", kEtiqueta, 255)) return;
    qnfds_propiedad_t* p = *propiedad;
    if (!p) return;
    valida(p);  // a broken parameter is reported and still freed
    // delete accepts null, so the fields are released without asking the tag. A record with a
    // pointer that doesn't fit its kind is therefore released completely as well.
    delete p->etiqueta;
    delete p->valor_arr_double;
    delete p->valor_cadena;
    delete p->valor_arr_cadena;
    delete p->valor_arr_ulong;
    delete p;
    *propiedad = nullptr;
}

// Scalars and strings hold a value from creation, so they count as data even when they are 0 or
// empty. Array kinds count from their first element on.
logico_t qnfdspropt_con_datos(const qnfds_propiedad_t* p) {
    if (!valida(p)) return FALSO;
    switch (p->tipo) {
    case QNFDS_DOUBLE:
    case QNFDS_LONG:
    case QNFDS_LOGICO:
    case QNFDS_CADENA: return CIERTO;
    case QNFDS_ARR_DOUBLE:
    case QNFDS_LISTA_DOUBLE: return p->valor_arr_double && !p->valor_arr_double->empty();
    case QNFDS_ARR_CADENA:
    case QNFDS_LISTA_CADENA: return p->valor_arr_cadena && !p->valor_arr_cadena->empty();
    case QNFDS_ARR_ULONG: return p->valor_arr_ulong && !p->valor_arr_ulong->empty();
    default: return FALSO;
    }
}

// Appends the label, an equals sign and the value, keeping what t already holds; a parameter
// without data adds nothing. The con_datos test also runs valida, which is what allows the label
// and value pointers to be dereferenced below without further tests.
void qnfdspropt_anyade_texto(std::string& t, const qnfds_propiedad_t* p) {
    if (!qnfds_comprueba(qnfdspropt_con_datos(p) == CIERTO, "con_datos == CIERTO", kEtiqueta, 285)) return;
    const std::string& e = *p->etiqueta;
    const bool posicion = es_posicion(e);
    // Enough for any 32-bit number: -2147483648 takes 11 characters and the terminator. The range
    // text (1:n) fits while n has up to 11 digits.
    char num[16];
    switch (p->tipo) {
    case QNFDS_DOUBLE:
        t += e;
        t += '=';
        anyade_real(t, qnfdspropt_convierte(p->valor_double, p->unidad), posicion);
        break;
    case QNFDS_ARR_DOUBLE:
    case QNFDS_LISTA_DOUBLE: {
        const auto& v = *p->valor_arr_double;
        t += e;
        // With the label L, one element gives L=a and three give L(1:3)=a, b, c. A list of three
        // gives L=a, b, c.
        if (p->tipo == QNFDS_ARR_DOUBLE && v.size() > 1) {
            std::snprintf(num, sizeof num, "(1:%zu)", v.size());
            t += num;
        }
        t += '=';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) t += ", ";
            anyade_real(t, qnfdspropt_convierte(v[i], p->unidad), posicion);
        }
        break;
    }
    case QNFDS_LONG:
        std::snprintf(num, sizeof num, "%d", p->valor_long);
        t += e;
        t += '=';
        t += num;
        break;
    case QNFDS_LOGICO:
        t += e;
        t += '=';
        t += qnfdstag_texto_logico(p->valor_logico);
        break;
    case QNFDS_CADENA:
        t += e;
        t += '=';
        anyade_entre_comillas(t, *p->valor_cadena);
        break;
    case QNFDS_ARR_CADENA:
    case QNFDS_LISTA_CADENA: {
        const auto& v = *p->valor_arr_cadena;
        t += e;
        if (p->tipo == QNFDS_ARR_CADENA && v.size() > 1) {
            std::snprintf(num, sizeof num, "(1:%zu)", v.size());
            t += num;
        }
        t += '=';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) t += ", ";
            anyade_entre_comillas(t, v[i]);
        }
        break;
    }
    // Written without a range however many values there are: 4 and 7 under the label N give N=4,
    // 7.
    case QNFDS_ARR_ULONG: {
        const auto& v = *p->valor_arr_ulong;
        t += e;
        t += '=';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) t += ", ";
            std::snprintf(num, sizeof num, "%u", v[i]);
            t += num;
        }
        break;
    }
    default: break;
    }
}

// Empty when the parameter is broken or has no data.
std::string qnfdspropt_texto(const qnfds_propiedad_t* p) {
    std::string t;
    qnfdspropt_anyade_texto(t, p);
    return t;
}

// Shows the stored number without unit conversion, so a density appears here 1000 times smaller
// than in the written text. An empty array still gets its node, only without children.
void qnfdspropt_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_propiedad_t* p) {
    if (!valida(p)) return;
    const std::string& e = *p->etiqueta;
    switch (p->tipo) {
    case QNFDS_DOUBLE: qnfds_arbol_double(arbol, nodo, e, p->valor_double, 4); break;
    case QNFDS_LONG: qnfds_arbol_long(arbol, nodo, e, p->valor_long); break;
    case QNFDS_LOGICO: qnfds_arbol_texto(arbol, nodo, e, qnfdstag_texto_logico(p->valor_logico)); break;
    case QNFDS_CADENA: qnfds_arbol_texto(arbol, nodo, e, *p->valor_cadena); break;
    case QNFDS_ARR_DOUBLE:
    case QNFDS_LISTA_DOUBLE:
    case QNFDS_ARR_CADENA:
    case QNFDS_LISTA_CADENA:
    case QNFDS_ARR_ULONG: {
        uint32_t sub = qnfds_arbol_nodo(arbol, nodo, e);
        // After valida and for these tags exactly one of the three vectors is set, so testing the
        // pointers in turn finds it. The loop below picks the element by the same order.
        size_t n = p->valor_arr_double ? p->valor_arr_double->size()
                   : p->valor_arr_cadena ? p->valor_arr_cadena->size()
                                         : p->valor_arr_ulong->size();
        for (size_t i = 0; i < n; ++i) {
            std::string et = "[" + std::to_string(i) + "]";
            if (p->valor_arr_double)
                qnfds_arbol_double(arbol, sub, et, (*p->valor_arr_double)[i], 4);
            else if (p->valor_arr_cadena)
                qnfds_arbol_texto(arbol, sub, et, (*p->valor_arr_cadena)[i]);
            else
                qnfds_arbol_long(arbol, sub, et, (*p->valor_arr_ulong)[i]);
        }
        break;
    }
    default: break;
    }
}
