"""The harness itself: vokra starts on a small set made by the test, its
window maps, it shows up on the accessibility bus with an input box, and
closing the window ends it cleanly."""
import sys

from vokra_driver import Vokra, make_set

make_set([("cat", "kočka", "N"), ("dog", "pes", "N")])
with Vokra() as vokra:
    print("window %s %r, rows %d" % (vokra.window, vokra.title(), len(vokra.rows())))
    code = vokra.close()
    if code != 0:
        print("FAIL: vokra ended with", code)
        sys.exit(1)
print("smoke: ok")
