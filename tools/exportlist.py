"""Reading of list files (export lists and the like): one entry a line; '#'
starts a comment; repeated entries are an error."""


def read_list(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                names.append(line)
    if len(set(names)) != len(names):
        seen = set()
        dups = [n for n in names if n in seen or seen.add(n)]
        raise SystemExit(f"{path}: repeated entries: {', '.join(sorted(set(dups)))}")
    return names


read_exports = read_list


def write_if_changed(path, text):
    """Writes text to path unless it already holds it, so that builds stay incremental."""
    import os
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
