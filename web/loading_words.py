#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the page's index.html with the loading screen's words in every language put into it:
# that screen shows before the catalogues are fetched, so its few texts (the catalogues' context
# "Loading") come with the page itself, from the same catalogues as every other text.
# Usage: loading_words.py INDEX_HTML OUT_HTML TS_FILE...
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogue import translations  # noqa: E402

MARK = 'var tumbixLoadingWords = {};'


def main(index_path, out_path, *ts_paths):
    words = {}
    for ts_path in ts_paths:
        language, entries = translations(ts_path)
        words[language] = {source: text for (context, source), text in sorted(entries.items())
                           if context == 'Loading'}
    with open(index_path, encoding='utf-8') as f:
        page = f.read()
    if page.count(MARK) != 1:
        sys.exit(f'{index_path}: the line "{MARK}" is not there once')
    table = json.dumps(words, ensure_ascii=False, separators=(',', ':'), sort_keys=True).replace('</', '<\\/')
    with open(out_path, 'w', encoding='utf-8') as out:
        out.write(page.replace(MARK, 'var tumbixLoadingWords = ' + table + ';'))


if __name__ == '__main__':
    main(*sys.argv[1:])
