"""The shared core of the build-time generators (Python 3 standard library).

  literals  C literals: code-page bytes, u"..." texts, binary payloads, .incbin
  texts     the fourteen language slots, the placeholder rule, the own-text rule
  lists     the reader of list files
  imports   the delayed-import stub emitter
  output    write-if-changed, library records, error and command-line style
"""
