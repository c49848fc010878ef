"""The picture registry's stubs, one per picture of the manifest."""


def main(args):
    raise NotImplementedError("piclist-stubs: not written yet")
