#!/usr/bin/env python3
"""Lists the features' writes of the data store, one a line, and counts them.

A write is a call through g_userData (or through a name a feature file
declares as a non-const UserData pointer or reference) of a public member
function of game/core/UserData.h that is not const. The listener calls are
subscriptions and are counted apart. tests/game/StoreWritesTest.cpp holds
the same rule as a test.

  scripts/store-writes.py [checkout]
"""
import os
import re
import sys

SUBSCRIPTIONS = {'addUserUpdateListener', 'removeUserUpdateListener'}


def writers(header):
    text = re.sub(r'//[^\n]*', '', header)
    body = text[text.index('class UserData {'):]
    body = body[:body.index('\nprivate:')]
    # Inline bodies are calls, not declarations: drop the innermost braces.
    body = re.sub(r'\{[^{}]*\}', ';', body)
    names = set()
    for m in re.finditer(r'\b([A-Za-z_]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*(const)?', body):
        name = m.group(1)
        if m.group(3) or name in ('if', 'for', 'while', 'return', 'switch', 'UserData', 'sizeof', 'bool'):
            continue
        line = body[body.rfind('\n', 0, m.start()) + 1:m.start()]
        if 'static' in line:
            continue
        names.add(name)
    return names


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    members = writers(open(os.path.join(root, 'game/core/UserData.h')).read())
    found, subscriptions = [], 0
    for folder, _, files in os.walk(os.path.join(root, 'game/features')):
        for f in sorted(files):
            if not f.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, f)
            text = open(path, errors='replace').read()
            aliases = set(re.findall(r'(?<!const )\bUserData\s*[*&]\s*(\w+)', text))
            store = r'\b(?:g_userData' + ''.join('|' + a for a in sorted(aliases)) + r')\s*(?:->|\.)\s*(\w+)\s*\('
            for n, line in enumerate(text.split('\n'), 1):
                for m in re.finditer(store, line):
                    if m.group(1) not in members:
                        continue
                    if m.group(1) in SUBSCRIPTIONS:
                        subscriptions += 1
                    else:
                        found.append('%s:%d: %s' % (os.path.relpath(path, root), n, m.group(1)))
    for w in sorted(found):
        print(w)
    print('%d writes, %d subscriptions' % (len(found), subscriptions), file=sys.stderr)


if __name__ == '__main__':
    main()
