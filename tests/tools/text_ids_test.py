"""One text id, one text: the sample content's modules each add the texts
their windows show to the shared string tables, and a table line is one
text wherever the client shows it. A module that gives an id a text of its
own while another module (or the tables the content starts from) already
holds another text there leaves one window reading the other's words (the
mail's delete question read "The name is taken."). The content is built
with its pictures left unwritten, every text given to a table is noted, and
an id given two texts is a fault."""

import os
import sys

import sample_content
import make_content  # noqa: E402  (on the path sample_content gives)
import items  # noqa: E402
import tables  # noqa: E402

STATIC_TXT = os.path.join(sample_content.ROOT, "tools", "content", "pack", "txt")


def given_texts():
    """{(table, id): {text: [who gave it]}} over the whole content build."""
    given = {}

    def note(path, entries, who):
        if not path.endswith(".txt") or os.path.basename(os.path.dirname(path)) != "txt":
            return
        table = os.path.basename(path)
        for key, text in entries.items():
            given.setdefault((table, key), {}).setdefault(text, []).append(who)

    for name in os.listdir(STATIC_TXT):
        note(os.path.join(STATIC_TXT, name), tables.read_table(os.path.join(STATIC_TXT, name)), "the starting tables")

    def caller():
        frame = sys._getframe(2)
        return os.path.basename(frame.f_code.co_filename)

    merge, missing, write = make_content.merge_table, items.add_missing, make_content.write

    def merging(path, entries, *args, **kwargs):
        note(path, entries, caller())
        return merge(path, entries, *args, **kwargs)

    def adding(path, entries, *args, **kwargs):
        if "section" not in kwargs:
            note(path, entries, caller())
        return missing(path, entries, *args, **kwargs)

    make_content.merge_table, items.add_missing = merging, adding
    # Only the tables matter: no picture is written.
    make_content.write = lambda path, data: None if path.endswith(".png") else write(path, data)
    try:
        sample_content.build("qv-text-ids-test-")
    finally:
        make_content.merge_table, items.add_missing, make_content.write = merge, missing, write
    return given


def main():
    faults = []
    for (table, key), texts in sorted(given_texts().items()):
        if len(texts) > 1:
            faults.append("%s %d: %s" % (table, key, "; ".join("%r by %s" % (t, ", ".join(sorted(set(w))))
                                                                for t, w in texts.items())))
    return sample_content.report(faults, "text ids hold two texts")


if __name__ == "__main__":
    sys.exit(main())
