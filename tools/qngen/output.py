"""What every generator writes, and how it fails.

Errors: a generator raises QnError(message, where); `run` prints
"<where>: <message>" (where is "file:line" or "file") and exits with status 1.
Command lines: long options in English (`--data`, `--out`, `--exports-dir`),
made with `parser`; subcommands for generators that write several kinds of
output.
"""
import argparse
import os
import sys


class QnError(Exception):
    """A fault in a generator's input: message and where ("file:line", "file" or "")."""

    def __init__(self, message, where=""):
        super().__init__(message)
        self.message = message
        self.where = str(where) if where else ""

    def __str__(self):
        return f"{self.where}: {self.message}" if self.where else self.message


def at(path, line=None):
    """The "file:line" of an error (the file alone without a line)."""
    return f"{path}:{line}" if line is not None else str(path)


def fail(message, where=""):
    raise QnError(message, where)


def parser(description):
    """The command-line parser of a generator."""
    return argparse.ArgumentParser(description=description.strip().split("\n\n")[0])


def run(main, argv=None):
    """Runs main(argv); a QnError (or an unreadable file) ends the process with
    the one error line and status 1."""
    try:
        main(sys.argv[1:] if argv is None else argv)
    except QnError as e:
        print(str(e), file=sys.stderr)
        sys.exit(1)
    except OSError as e:
        print(f"{e.filename}: {e.strerror}", file=sys.stderr)
        sys.exit(1)


def write_if_changed(path, content):
    """Writes content (str as UTF-8, or bytes) to path unless the file already
    holds it, so that whatever depends on it is not rebuilt. True when written."""
    data = content.encode("utf-8") if isinstance(content, str) else bytes(content)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = f"{path}.tmp{os.getpid()}"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def cpp_source(title, system_includes=(), includes=(), decls=(), statics=(), funcs=(), exports=()):
    """A generated C++ source: its title comment, includes (each once, in
    order), the C declarations of what it calls, its constants and private
    functions in an anonymous namespace, then its exports."""
    out = [f"// {title}"]
    out += [f"#include <{h}>" for h in dict.fromkeys(system_includes)]
    if system_includes:
        out.append("")
    out += [f'#include "{h}"' for h in dict.fromkeys(includes)]
    out.append("")
    if decls:
        out += ['extern "C" {', *decls, "}", ""]
    out += ["namespace {", "", *statics, "", *funcs, "}  // namespace", "", *exports]
    return "\n".join(out)


# ------------------------------------------------------------------ libraries

def export_list(names, title=""):
    """Text of an export list: one symbol a line, an optional '#' title."""
    head = f"# {title}\n" if title else ""
    return head + "".join(n + "\n" for n in names)


def version_script(names):
    """The linker version script that exports exactly names."""
    body = "".join(f"    {n};\n" for n in names)
    return "{\n" + ("  global:\n" + body if names else "") + "  local: *;\n};\n"


def cmake_list(items):
    """Items as a CMake list argument (each quoted when it needs it)."""
    out = []
    for i in items:
        s = str(i)
        if not s or any(c in s for c in ' ;"()#$\\\t\n'):
            s = '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$") \
                .replace(";", "\\;") + '"'
        out.append(s)
    return " ".join(out)


class Library:
    """One generated library: its name, exports, generated sources and what it
    imports (library -> functions, or None for every export of the library)."""

    def __init__(self, name, exports, sources=(), imports=None, title=""):
        from .literals import check_ident
        check_ident(name, what="library name")
        seen = set()
        for n in exports:
            check_ident(n, name, "export")
            if n in seen:
                raise QnError(f"exports {n} twice", name)
            seen.add(n)
        self.name = name
        self.exports = list(exports)
        self.sources = list(sources)
        self.imports = dict(imports or {})
        self.title = title


def write_libraries(libraries, exports_dir, maps_dir, cmake_path=None, area="", extra=""):
    """Writes, from one record per library, its export list <name>.exports, its
    version script <name>.map and, when cmake_path is given, the area's CMake
    fragment (see write_fragment)."""
    for lib in libraries:
        write_if_changed(os.path.join(exports_dir, lib.name + ".exports"),
                         export_list(lib.exports, lib.title))
        write_if_changed(os.path.join(maps_dir, lib.name + ".map"), version_script(lib.exports))
    if cmake_path is not None:
        write_fragment(cmake_path, libraries, area, extra)


def write_fragment(cmake_path, libraries, area="", extra=""):
    """The area's CMake fragment: for each library QN_SOURCES_<name>,
    QN_IMPORTS_<name> (imported libraries) and QN_IMPORT_FUNCS_<name>__<lib>
    (the functions, empty for all), and QN_LIBRARIES_<area>, followed by
    `extra` CMake text."""
    lines = ["# Generated; do not edit."]
    if area:
        lines.append(f"set(QN_LIBRARIES_{area} {cmake_list(l.name for l in libraries)})")
    for lib in libraries:
        lines.append(f"set(QN_SOURCES_{lib.name} {cmake_list(lib.sources)})")
        lines.append(f"set(QN_IMPORTS_{lib.name} {cmake_list(lib.imports)})")
        for imp, funcs in lib.imports.items():
            lines.append(f"set(QN_IMPORT_FUNCS_{lib.name}__{imp} {cmake_list(funcs or [])})")
    write_if_changed(cmake_path, "\n".join(lines) + "\n" + extra)
