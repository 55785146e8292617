#!/usr/bin/env python3
"""Builds the folder the stand-in download service serves for the sample tree
(Python 3 standard library only).

  make_updates.py RES_DIR OUT_DIR

For every update directory the client may ask for (one per texture family:
updates_png/, updates__etc_m3z/, updates__etc_g3z/, updates__pvr_m3z/,
updates__pvr_g3z/) it writes, under OUT_DIR:
  <dir>update_version.txt       the pack list, two lines a pack:
                                "x:<pack size>:<pack path>" and
                                "<archive SHA-256>:<archive size>:<archive path>"
  <dir>all/quorvel.mpq.zip      RES_DIR/quorvel.pak as the base part
  <dir>030/sample030.mpq.zip    a small pack standing for part 030, and so
  <dir>050/, <dir>060/           for the parts a role from level 49 on needs
The archives hold the pack as their one member, stored; the same tree
always gives the same bytes.
"""

import hashlib
import io
import os
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_pack  # noqa: E402

UPDATE_DIRS = ("updates_png/", "updates__etc_m3z/", "updates__etc_g3z/", "updates__pvr_m3z/",
               "updates__pvr_g3z/")
FIXED_TIME = (2020, 1, 1, 0, 0, 0)


def archive_of(member_name, data):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
        info = zipfile.ZipInfo(member_name, FIXED_TIME)
        info.external_attr = 0o644 << 16
        z.writestr(info, data)
    return out.getvalue()


def build(res, out):
    with open(os.path.join(res, "quorvel.pak"), "rb") as f:
        base = f.read()
    # The level parts: 030 always, 050 and 060 from level 49 on (the
    # client enters such a role only with them loaded).
    packs = [("all", "quorvel", base)]
    for part in ("030", "050", "060"):
        readme = "The sample world's part %s.\n" % part
        packs.append((part, "sample" + part, make_pack.build_pack([("/sample%s/readme.txt" % part, readme.encode())])))
    for folder in UPDATE_DIRS:
        lines = []
        for part, name, data in packs:
            archive = archive_of(name + ".mpq", data)
            path = folder + part + "/" + name + ".mpq"
            target = os.path.join(out, path + ".zip")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(archive)
            lines.append("x:%d:%s" % (len(data), path))
            lines.append("%s:%d:%s.zip" % (hashlib.sha256(archive).hexdigest(), len(archive), path))
        with open(os.path.join(out, folder, "update_version.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def main(argv):
    if len(argv) != 3 or not os.path.isfile(os.path.join(argv[1], "quorvel.pak")):
        print("usage: make_updates.py RES_DIR OUT_DIR (RES_DIR holding quorvel.pak)", file=sys.stderr)
        return 2
    try:
        build(os.path.abspath(argv[1]), os.path.abspath(argv[2]))
    except OSError as e:
        print("make_updates: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
