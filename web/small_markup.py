#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the page's markup small: without its comments and the indentation of its lines, and
# with each script written into it made small by the command given (terser, as the page's script
# files are), which reads the script on standard input and writes it on standard output.
# Usage: small_markup.py IN_HTML OUT_HTML [COMMAND...]
import re
import subprocess
import sys

INLINE_SCRIPT = re.compile(r'(<script>)(.*?)(</script>)', re.S)


def main(source, target, *command):
    with open(source, encoding='utf-8') as f:
        page = f.read()
    page = re.sub(r'<!--.*?-->\n?', '', page, flags=re.S)
    page = re.sub(r'\n[ \t]+', '\n', page)
    if command:
        def small(match):
            made = subprocess.run(command, input=match.group(2), capture_output=True, text=True, check=True)
            return match.group(1) + made.stdout.strip() + match.group(3)
        page = INLINE_SCRIPT.sub(small, page)
    with open(target, 'w', encoding='utf-8') as out:
        out.write(page)


if __name__ == '__main__':
    main(*sys.argv[1:])
