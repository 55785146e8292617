"""The sample content's rich texts keep every word: the client's markup tree
keeps, of each element, only the text before its first child element (what
follows a child is dropped), so a text that goes on after a tag must carry
the rest in an element of its own ("<f>?</f>"). Every string literal of the
content generator and the stand-in world that holds markup is read the way
the client reads it, and any text it would drop is a fault, as is a plain
space where a run of text meets a tag: the reader trims it, so those are
written as no-break spaces. (A text whose
placeholder takes markup at run time is not seen here: "Free the gems for
{0%s}{1%s}<f>?</f>" is written so by hand.)"""

import ast
import glob
import os
import re
import sys

import sample_content

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = (glob.glob(os.path.join(ROOT, "tools", "content", "*.py")) +
           glob.glob(os.path.join(ROOT, "tools", "standin", "*.py")) + [os.path.join(ROOT, "tools", "make_content.py")])
TAG = re.compile(r"<(/?)([A-Za-z]+)[^<>]*?(/?)>")
MARKUP = re.compile(r"</?f\b[^<>]*>")


def dropped(text):
    """The pieces of text that the client's tree would drop: text inside an
    element (the text's own root included) after that element's first
    child element."""
    out, had_child, at = [], [False], 0
    for m in TAG.finditer(text):
        piece = text[at:m.start()]
        if piece and had_child[-1]:
            out.append(piece)
        closing, self_closing = m.group(1) == "/", m.group(3) == "/"
        if closing:
            if len(had_child) > 1:
                had_child.pop()
        else:
            had_child[-1] = True
            if not self_closing:
                had_child.append(False)
        at = m.end()
    if text[at:] and had_child[-1]:
        out.append(text[at:])
    return out


def edge_spaces(text):
    """The runs of text that meet a tag with a plain space, which the
    reader trims (a no-break space stays)."""
    pieces = re.split(r"<[^<>]*>", text)
    return [p for i, p in enumerate(pieces)
            if (i > 0 and p[:1] == " ") or (i < len(pieces) - 1 and p[-1:] == " ")]


def faults():
    found = []
    for path in sorted(SOURCES):
        with open(path, encoding="utf-8") as f:
            tree = ast.parse(f.read(), path)
        # Docstrings describe the wire, and "message<br/>title" texts are
        # split by the client, not read as markup.
        docs = {id(n.body[0].value) for n in ast.walk(tree)
                if isinstance(n, (ast.Module, ast.FunctionDef, ast.ClassDef)) and n.body
                and isinstance(n.body[0], ast.Expr) and isinstance(n.body[0].value, ast.Constant)}
        for node in ast.walk(tree):
            if id(node) not in docs and isinstance(node, ast.Constant) and isinstance(node.value, str) and MARKUP.search(node.value):
                where = "%s:%d: %r" % (os.path.relpath(path, ROOT), node.lineno, node.value)
                lost = dropped(node.value)
                if lost:
                    found.append("%s loses %r" % (where, lost))
                trimmed = edge_spaces(node.value)
                if trimmed:
                    found.append("%s loses the edge spaces of %r (write \\u00a0)" % (where, trimmed))
    return found


def main():
    assert dropped("Take <f a>.</f><f b>3</f> gold?") == [" gold?"]
    assert dropped("Take <f a>.</f><f b>3</f><f> gold?</f>") == []
    assert dropped("a<br/>b") == ["b"]
    assert dropped("<f c>x <f d>y</f> z</f>") == [" z"]
    assert edge_spaces("Discard <f c>Ruby</f>") == ["Discard "]
    assert edge_spaces(" Lead\u00a0<f c>x</f>") == [] and edge_spaces("Discard\u00a0<f c>Ruby</f>") == []
    return sample_content.report(faults(), "rich texts lose words")


if __name__ == "__main__":
    sys.exit(main())
