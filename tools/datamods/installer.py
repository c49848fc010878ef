"""The installer data modules' sources, from the manifest's installer rows."""


def main(args):
    raise NotImplementedError("installer-sources: not written yet")
