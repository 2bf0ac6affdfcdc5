# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every shipped translation is finished and current: a copy of each i18n/sonavia_<language>.ts,
brought up to date with the code's texts by lupdate, holds no unfinished entry (a text the code
has and the file lacks, or one nobody translated), no obsolete or vanished entry (a text gone
from the code), no empty form, and keeps each placeholder. The launcher and the AppStream file
carry the name and summary in every shipped language.

Usage: check_catalogues.py LUPDATE SOURCE_DIR"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(?:\d|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def check_catalogue(path, language):
    problems = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{language}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
                if not forms or any(not f.strip() for f in forms):
                    problems.append(f"{where} has an empty plural form")
                # A form may spell its number out ("two stars"), but none brings in another.
                extra = {p for f in forms for p in placeholders(f)} - set(placeholders(source))
                if extra:
                    problems.append(f"{where} has placeholders the source lacks: {sorted(extra)}")
            else:
                text = translation.text or ""
                if not text.strip():
                    problems.append(f"{where} is empty")
                elif placeholders(text) != placeholders(source):
                    problems.append(f"{where} keeps {placeholders(text)} of the placeholders {placeholders(source)}")
    return problems


def check_launchers(source, languages):
    problems = []
    desktop = (source / "data/org.sonavia.Sonavia.desktop").read_text(encoding="utf-8")
    metainfo = ET.parse(source / "data/org.sonavia.Sonavia.metainfo.xml").getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if not re.search(rf"^{key}\[{re.escape(language)}\]=.+$", desktop, re.M):
                problems.append(f"{language}: the launcher has no {key}[{language}]")
        for element in ("name", "summary", "description/p", "description/ul/li"):
            if not any(e.get(lang) == language for e in metainfo.findall(element)):
                problems.append(f"{language}: the AppStream file has no {element} in xml:lang={language}")
    return problems


def main():
    lupdate, source = sys.argv[1], Path(sys.argv[2])
    shipped = sorted((source / "i18n").glob("sonavia_*.ts"))
    if not shipped:
        sys.exit("no translations in i18n/")
    languages = [p.stem[len("sonavia_"):] for p in shipped]
    problems = []
    with tempfile.TemporaryDirectory() as work:
        copies = [shutil.copy(p, work) for p in shipped]
        # Without -no-obsolete: a text the code dropped stays in the copy, marked, and is found.
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h,qml,js",
                        str(source / "src"), "-ts", *copies], check=True)
        for copy, language in zip(copies, languages):
            problems += check_catalogue(copy, language)
    problems += check_launchers(source, languages)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s); scripts/update-translations brings the files up to date, "
              "docs/translating.md says how to finish them")
        sys.exit(1)
    print(f"{len(languages)} translations finished: {', '.join(languages)}")


if __name__ == "__main__":
    main()
