"""Generators of the data modules: payload files, installer module sources and
the picture registry's stubs."""
