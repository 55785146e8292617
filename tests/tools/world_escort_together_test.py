"""The caravan's escort invitation by name: a sample member of the legion
is named as before, but the role another link plays is never answered as
accepted, since nothing puts the question to him: the inviter is told
why and the other's link gets nothing; once he logged out, the name is
refused as gone."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_escort_together as wet  # noqa: E402
import world_together  # noqa: E402

FLAGS = wt.TOGETHER_FLAGS + ("legion_manage", "caravan")
ASTER, LARK = wt.ASTER, wt.LARK
ESCORT, ESCORTED = 0xD085, 0xD086
of, text, string = wt.of, wt.text, wt.wd_string


def invite(client, name):
    """(flag, the refusal's text or None) of the one answer."""
    (flag, body), = of(client.ask(ESCORT, text(name)), ESCORTED)
    return flag, (string(body, 0)[0] if flag else None)


def escort_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    cases = [  # (the name asked, the answer)
        ("Linnet", (0, None)),
        ("Lark", (1, wet.UNASKED % "Lark")),
    ]
    for name, want in cases:
        got = invite(aster, name)
        if got != want:
            faults.append("the escort invitation of %s was answered %s, not %s" % (name, got, want))
    heard = lark.marked()
    if heard:
        faults.append("Lark's link was sent %s" % [hex(f[0]) for f in heard])
    wt.log_out(lark)
    gone = invite(aster, "Lark")
    if gone != (1, world_together.INVITER_GONE):
        faults.append("once Lark logged out, his invitation was answered %s" % (gone,))
    aster.close()
    return faults


def main():
    faults = wd.each_world([escort_faults], lambda: wh.World(FLAGS))
    return wd.printed(faults, "an escort invitation names nobody who was not asked")


if __name__ == "__main__":
    sys.exit(main())
