#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Every catalogue complete and sound: the texts read out of the sources now (by lupdate, with the
# options the update_translations target uses) are exactly the catalogue's, each one translated,
# with its placeholders, line breaks and access key kept, and the access keys unique within each
# menu and dialog (a catalogue context). The desktop entry's and the metainfo's .po files are
# checked the same way against a template xgettext reads out of their sources now.
# Usage: translations_test.py SOURCE_DIR LUPDATE LANGUAGES -- LUPDATE_OPTIONS... -- FOLDERS...
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir, lupdate, languages = sys.argv[1], sys.argv[2], sys.argv[3].split(';')
rest = sys.argv[4:]
first = rest.index('--')
second = rest.index('--', first + 1)
options, folders = rest[first + 1:second], rest[second + 1:]
problems = []


def text_of(element):
    """The text with lupdate's <byte value="xd"/> marks turned back into characters."""
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


def messages(path):
    """{(context, source): (translation type, [forms], numerus)} of a catalogue."""
    out = {}
    for context in ET.parse(path).getroot().findall('context'):
        name = context.find('name').text
        for message in context.findall('message'):
            translation = message.find('translation')
            forms = translation.findall('numerusform')
            texts = [text_of(f) for f in forms] if forms else [text_of(translation)]
            out[(name, text_of(message.find('source')))] = (
                translation.get('type'), texts, message.get('numerus') == 'yes')
    return out


def mnemonic(text):
    """The access key's letter (lower case), or None; '&&' is a plain ampersand."""
    keys = [m.group(1) for m in re.finditer(r'&(.)', text.replace('&&', '')) if m.group(1) != ' ']
    return [k.lower() for k in keys]


def marks(text):
    """What must survive translation: placeholders, the message boxes' line breaks (a lone
    carriage return) and a closing line feed. A long text may wrap its lines elsewhere."""
    # "#" is where the windows' description puts a row's number ("Level #").
    return (sorted(re.findall(r'%(?:L?\d|n)', text)), text.count('#'), text.count('\r'),
            text.endswith('\n'))


def front_ends():
    """{(menu context, caption): front ends that show it} from the windows' description: a
    desktop-only item and a page-only one never stand in the same menu, so they may share a key."""
    shown = {}
    with open(os.path.join(source_dir, 'assets', 'windows.cpp'), encoding='utf-8') as f:
        for line in f:
            m = re.search(r'TUMBIX_TEXT\("(mnu\w+)", "((?:[^"\\]|\\.)*)"\)', line)
            if m:
                where = ['Desktop'] if re.search(r'\bDesktop\}', line) else (
                    ['Page'] if re.search(r'\bPage\}', line) else ['Desktop', 'Page'])
                shown[(m.group(1), m.group(2).replace('\\"', '"'))] = where
    return shown


SHOWN = None


def key_groups(context, source):
    """The menus or dialogs a text stands in, as (context, front end) pairs."""
    return [(context, end) for end in SHOWN.get((context, source), ['all'])]


def check_catalogue(language, now):
    committed = messages(os.path.join(source_dir, 'translations', f'tumbix_{language}.ts'))
    where = f'tumbix_{language}.ts'
    for key in sorted(set(now) - set(committed)):
        problems.append(f'{where}: not in the catalogue yet (run update_translations): {key}')
    for key in sorted(set(committed) - set(now)):
        problems.append(f'{where}: no longer in the sources (run update_translations): {key}')
    keys_by_context = collections.defaultdict(dict)
    for key, (kind, forms, numerus) in sorted(now.items()):
        context, source = key
        if kind in ('unfinished', 'vanished', 'obsolete') or not all(forms):
            problems.append(f'{where}: untranslated: {key}')
            continue
        if numerus and len(forms) < 2:
            problems.append(f'{where}: {key} needs its plural forms')
        for form in forms:
            if marks(form) != marks(source) and not (numerus and marks(form)[1:] == marks(source)[1:]):
                problems.append(f'{where}: {key}: placeholders or line breaks differ: {form!r}')
            if len(mnemonic(form)) != len(mnemonic(source)):
                problems.append(f'{where}: {key}: the access key must be kept once: {form!r}')
        for key_letter in mnemonic(forms[0]):
            for group in key_groups(context, source):
                keys_by_context[group].setdefault(key_letter, []).append(forms[0])
    for context, letters in sorted(keys_by_context.items()):
        for letter, texts in sorted(letters.items()):
            if len(texts) > 1:
                problems.append(f'{where}: in {context}, "{letter}" is the access key of {texts}')


def check_english(now):
    letters = collections.defaultdict(lambda: collections.defaultdict(list))
    for (context, source) in now:
        for letter in mnemonic(source):
            for group in key_groups(context, source):
                letters[group][letter].append(source)
    for context, keys in sorted(letters.items()):
        for letter, texts in sorted(keys.items()):
            if len(texts) > 1:
                problems.append(f'English: in {context}, "{letter}" is the access key of {texts}')


def check_po(work):
    po_dir = os.path.join(source_dir, 'translations', 'packaging')
    pot = os.path.join(work, 'packaging.pot')
    desktop = os.path.join(source_dir, 'packaging', 'org.tumbix.Tumbix.desktop')
    metainfo = os.path.join(work, 'org.tumbix.Tumbix.metainfo.xml')
    shutil.copy(os.path.join(source_dir, 'packaging', 'org.tumbix.Tumbix.metainfo.xml.in'), metainfo)
    subprocess.run(['xgettext', '--from-code=UTF-8', '-o', pot, desktop], check=True)
    subprocess.run(['xgettext', '--from-code=UTF-8', '-j', '-o', pot, metainfo], check=True)
    linguas = open(os.path.join(po_dir, 'LINGUAS'), encoding='utf-8').read()
    listed = [w for line in linguas.splitlines() if not line.startswith('#') for w in line.split()]
    if sorted(listed) != sorted(languages):
        problems.append(f'translations/packaging/LINGUAS lists {listed}, not {languages}')
    for language in languages:
        po = os.path.join(po_dir, f'{language}.po')
        merged = os.path.join(work, f'{language}.po')
        subprocess.run(['msgmerge', '--quiet', '--no-fuzzy-matching', '-o', merged, po, pot], check=True)
        stats = subprocess.run(['msgfmt', '--check', '--statistics', '-o', '/dev/null', merged],
                               capture_output=True, text=True)
        if stats.returncode != 0 or re.search(r'untranslated|fuzzy', stats.stderr):
            problems.append(f'{language}.po: {stats.stderr.strip()}')
        obsolete = subprocess.run(['msgattrib', '--only-obsolete', merged], capture_output=True, text=True)
        if obsolete.stdout.strip():
            problems.append(f'{language}.po: holds texts the desktop entry and metainfo no longer have')


SHOWN = front_ends()
with tempfile.TemporaryDirectory() as work:
    # The page's texts, as update_translations reads them.
    page_texts = os.path.join(work, 'page_texts.cpp')
    site = os.path.join(source_dir, 'web', 'site')
    scripts = sorted(os.path.join(site, f) for f in os.listdir(site) if f.endswith('.js') or f == 'index.html')
    subprocess.run([sys.executable, os.path.join(source_dir, 'translations', 'page_texts.py'),
                    page_texts, *scripts], check=True)
    folders.append(page_texts)
    english = None
    for language in languages:
        fresh = os.path.join(work, f'tumbix_{language}.ts')
        shutil.copy(os.path.join(source_dir, 'translations', f'tumbix_{language}.ts'), fresh)
        run = subprocess.run([lupdate, *options, *folders, '-ts', fresh], cwd=source_dir,
                             capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f'lupdate failed: {run.stderr}')
            continue
        now = messages(fresh)
        english = now
        check_catalogue(language, now)
    if english is not None:
        check_english(english)
    check_po(work)

for problem in problems:
    print('FAIL:', problem)
if not problems:
    print(f'{len(english or {})} texts, translated into {", ".join(languages)}; the desktop '
          'entry and metainfo too')
sys.exit(1 if problems else 0)
