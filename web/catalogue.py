#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Turns a catalogue (translations/tumbix_LANG.ts) into what the page loads: a JSON object from
# "context\u0004source" to the translation, or to the list of plural forms for a text with %n.
# Unfinished entries are left out, so the page falls back to the English as the desktop does.
# Usage: catalogue.py TS_FILE JSON_FILE
import json
import sys
import xml.etree.ElementTree as ET


def text_of(element):
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


def translations(ts_path):
    """The catalogue's language and its finished entries, {(context, source): translation}."""
    root = ET.parse(ts_path).getroot()
    entries = {}
    for context in root.findall('context'):
        name = context.find('name').text
        for message in context.findall('message'):
            translation = message.find('translation')
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            forms = translation.findall('numerusform')
            value = [text_of(f) for f in forms] if forms else text_of(translation)
            if value and all(value):
                entries[(name, text_of(message.find('source')))] = value
    return root.get('language'), entries


def main(ts_path, json_path):
    language, entries = translations(ts_path)
    texts = {context + '\u0004' + source: value for (context, source), value in entries.items()}
    catalogue = {'language': language, 'texts': texts}
    with open(json_path, 'w', encoding='utf-8') as out:
        json.dump(catalogue, out, ensure_ascii=False, separators=(',', ':'), sort_keys=True)


if __name__ == '__main__':
    main(*sys.argv[1:])
