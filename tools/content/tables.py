"""The client's string tables as the content writes them: "id=text" lines,
any other line (a "[section]" heading) left out."""

import os


def read_table(path):
    """{id: text} of a table file; {} when there is none."""
    table = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f.read().splitlines():
                key, sep, text = line.partition("=")
                if sep and key.strip().isdigit():
                    table[int(key)] = text
    return table
