"""Writes one machine's HTML spare-parts catalogue from its data.

Every catalogue has the same pages: a start page, one page per assembly
group, an alphabetical index, a documents page and a maintenance schedule.
All links are relative, so a catalogue folder can be copied anywhere.
"""

import shutil
from dataclasses import dataclass, field
from html import escape
from pathlib import Path
from typing import Callable

STYLESHEET = Path(__file__).resolve().parent / "catalogue.css"
MAKER = "Orlenau Maschinenbau GmbH"
MAKER_ADDRESS = "Lindenring 14 · 34521 Weidental · Germany"
SERVICE = "Spare parts service: phone +49 5555 4802-300 · spareparts@orlenau.example"


@dataclass
class Part:
    pos: int
    number: str
    name: str
    qty: str
    unit: str = "pc."
    remark: str = ""
    wear: bool = False
    spare: bool = False


@dataclass
class Group:
    number: int
    title: str
    drawing_number: str
    intro: str
    parts: list
    drawing: Callable

    @property
    def file(self):
        return f"group-{self.number}.html"

    @property
    def heading(self):
        return f"Assembly {self.number} – {self.title}"


@dataclass
class Document:
    number: str
    title: str
    content: str
    edition: str
    page: str = ""  # local page of the catalogue, if the document is part of it
    form: str = "Printed, supplied with the machine"


@dataclass
class Task:
    interval: str
    group: int
    task: str
    positions: list = field(default_factory=list)


@dataclass
class Catalogue:
    designation: str
    kind: str
    folder: Path
    start_file: str
    doc_number: str
    edition: str
    valid_from: str
    facts: list
    ordering: str
    groups: list
    documents: list
    maintenance: list
    overview: Callable

    @property
    def name(self):
        return f"{self.designation} {self.kind}"

    def group(self, number):
        return next(g for g in self.groups if g.number == number)


def nav_link(href, label, current, tooltip=""):
    attributes = f' title="{escape(tooltip)}"' if tooltip else ""
    if current:
        attributes += ' aria-current="page"'
    return f'<a href="{href}"{attributes}>{label}</a>'


def page(catalogue, title, current, body):
    links = [nav_link(catalogue.start_file, "Start", current == "start")]
    links += [
        nav_link(
            g.file,
            f'<span class="group-no">{g.number}</span><span class="group-name">{escape(g.title)}</span>',
            current == g.number,
            g.heading,
        )
        for g in catalogue.groups
    ]
    links.append(nav_link("index.html", "Index", current == "index"))
    links.append(nav_link("documents.html", "Documents", current == "documents"))
    links = "\n".join(links)
    return f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{escape(title)}</title>
<link rel="stylesheet" href="catalogue.css">
</head>
<body>
<header class="topbar">
<div class="machine">{escape(catalogue.designation)} <span>{escape(catalogue.kind)} · Spare parts catalogue</span></div>
<nav>
{links}
</nav>
</header>
<main>
{body}
</main>
<footer class="docfoot">{escape(MAKER)} · {escape(MAKER_ADDRESS)} · Document {escape(catalogue.doc_number)}, \
edition {escape(catalogue.edition)} · Subject to technical changes.</footer>
</body>
</html>
"""


def name_text(name):
    """A designation as HTML; a diameter sign stays on the line of its figure."""
    return escape(name.replace("Ø ", "Ø\u00a0"))


def tags(part):
    out = []
    if part.wear:
        out.append('<span class="tag wear">Wear part</span>')
    if part.spare:
        out.append('<span class="tag spare">Recommended spare part</span>')
    return "".join(out)


def start_page(catalogue):
    facts = "\n".join(f"<dt>{escape(k)}</dt><dd>{escape(v)}</dd>" for k, v in catalogue.facts)
    groups = "\n".join(
        f'<li><a href="{g.file}"><span class="group-no">{g.number}</span>'
        f"<span>{escape(g.title)}<small>Drawing {escape(g.drawing_number)} · {len(g.parts)} positions</small>"
        f"</span></a></li>"
        for g in catalogue.groups
    )
    body = f"""<h1>{escape(catalogue.name)}</h1>
<p class="sub">Spare parts catalogue · Document {escape(catalogue.doc_number)} · Edition {escape(catalogue.edition)} · \
valid from serial number {escape(catalogue.valid_from)}</p>
<div class="start">
<section class="panel overview" aria-label="Machine overview">
{catalogue.overview().svg("overview")}
</section>
<div class="side">
<section class="panel">
<h2>Assembly groups</h2>
<ul class="grouplist">
{groups}
<li><a href="index.html"><span class="group-no">A–Z</span><span>Index of assemblies and parts\
<small>All positions in alphabetical order</small></span></a></li>
<li><a href="documents.html"><span class="group-no">DOC</span><span>Documents\
<small>Manuals, diagrams and the maintenance schedule</small></span></a></li>
</ul>
</section>
<section class="panel">
<h2>Machine data</h2>
<dl class="facts">
{facts}
</dl>
</section>
</div>
<section class="panel note">
<h2>Ordering spare parts</h2>
<p>{escape(catalogue.ordering)}</p>
<p>Please always state the machine designation, the serial number from the type plate, the part number, \
the designation and the quantity. Parts without a part number cannot be supplied separately.</p>
<p><strong>{escape(SERVICE)}</strong></p>
</section>
</div>"""
    return page(catalogue, f"{catalogue.designation} {catalogue.kind.title()} – Spare parts catalogue", "start", body)


def group_page(catalogue, group):
    rows = "\n".join(
        f'<tr id="pos-{p.pos}"><td class="pos"><span>{p.pos}</span></td>'
        f'<td class="partno">{escape(p.number)}</td><td>{name_text(p.name)}</td>'
        f'<td class="qty">{escape(p.qty)}</td><td class="unit">{escape(p.unit)}</td>'
        f"<td>{tags(p)}{escape(p.remark)}</td></tr>"
        for p in sorted(group.parts, key=lambda p: p.pos)
    )
    drawing = group.drawing()
    drawing.drawing_number = group.drawing_number
    body = f"""<p class="crumbs"><a href="{catalogue.start_file}">{escape(catalogue.name)}</a> › \
Assembly {group.number}</p>
<h1>{escape(group.heading)}</h1>
<p class="sub">Drawing {escape(group.drawing_number)} · {escape(group.intro)}</p>
<div class="assembly">
<figure class="panel">
{drawing.svg()}
<figcaption>Select a position number in the drawing to find it in the parts list.</figcaption>
</figure>
<section>
<table class="parts">
<thead><tr><th>Pos.</th><th>Part number</th><th>Designation</th><th>Qty</th><th>Unit</th><th>Remarks</th></tr></thead>
<tbody>
{rows}
</tbody>
</table>
<p class="legend"><span class="tag wear">Wear part</span> subject to wear, replace at the maintenance intervals. \
<span class="tag spare">Recommended spare part</span> keep in stock to avoid long downtimes.</p>
</section>
</div>"""
    return page(catalogue, f"{catalogue.designation} · {group.heading}", group.number, body)


def index_page(catalogue):
    entries = []
    for g in catalogue.groups:
        entries.append((f"{g.title} (assembly)", "", g, None))
        entries += [(p.name, p.number, g, p) for p in g.parts]
    entries.sort(key=lambda e: (e[0].casefold(), e[2].number, e[3].pos if e[3] else 0))
    letters = {}
    for entry in entries:
        letters.setdefault(entry[0][0].upper(), []).append(entry)
    bar = "".join(
        f'<a href="#letter-{c}">{c}</a>' if c in letters else f"<span>{c}</span>"
        for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    )
    rows = []
    for letter, items in letters.items():
        rows.append(f'<tr class="letter" id="letter-{letter}"><th colspan="4">{letter}</th></tr>')
        rows += [
            f'<tr><td><a href="{g.file}{f"#pos-{p.pos}" if p else ""}">{name_text(name)}</a></td>'
            f'<td class="partno">{escape(number)}</td>'
            f'<td>Assembly {g.number} – {escape(g.title)}</td><td>{p.pos if p else ""}</td></tr>'
            for name, number, g, p in items
        ]
    body = f"""<p class="crumbs"><a href="{catalogue.start_file}">{escape(catalogue.name)}</a> › Index</p>
<h1>Index of assemblies and parts</h1>
<p class="sub">All assemblies and positions of the {escape(catalogue.designation)} in alphabetical order.</p>
<nav class="letters" aria-label="Letters">{bar}</nav>
<table class="list index">
<colgroup><col class="name"><col class="number"><col class="group"><col class="pos"></colgroup>
<thead><tr><th>Designation</th><th>Part number</th><th>Assembly</th><th>Pos.</th></tr></thead>
<tbody>
{chr(10).join(rows)}
</tbody>
</table>"""
    return page(catalogue, f"{catalogue.designation} · Index of assemblies and parts", "index", body)


def document_title(document):
    if document.page:
        return f'<a href="{document.page}">{escape(document.title)}</a>'
    return escape(document.title)


def documents_page(catalogue):
    rows = "\n".join(
        f'<tr><td class="partno">{escape(d.number)}</td>'
        f"<td>{document_title(d)}</td>"
        f"<td>{escape(d.content)}</td><td>{escape(d.edition)}</td>"
        f'<td class="muted">{"In this catalogue" if d.page else escape(d.form)}</td></tr>'
        for d in catalogue.documents
    )
    body = f"""<p class="crumbs"><a href="{catalogue.start_file}">{escape(catalogue.name)}</a> › Documents</p>
<h1>Documents</h1>
<p class="sub">Technical documentation supplied with the {escape(catalogue.designation)} {escape(catalogue.kind.lower())}. \
Further copies can be ordered from the spare parts service quoting the document number.</p>
<table class="list">
<thead><tr><th>Document</th><th>Title</th><th>Content</th><th>Edition</th><th>Available as</th></tr></thead>
<tbody>
{rows}
</tbody>
</table>"""
    return page(catalogue, f"{catalogue.designation} · Documents", "documents", body)


def maintenance_page(catalogue):
    rows = []
    for t in catalogue.maintenance:
        g = catalogue.group(t.group)
        parts = ", ".join(
            f'<a href="{g.file}#pos-{pos}">{escape(next(p.number for p in g.parts if p.pos == pos))}</a>'
            for pos in t.positions
        )
        rows.append(
            f"<tr><td>{escape(t.interval)}</td><td>Assembly {g.number} – {escape(g.title)}</td>"
            f'<td>{escape(t.task)}</td><td class="partno">{parts or "–"}</td></tr>'
        )
    body = f"""<p class="crumbs"><a href="{catalogue.start_file}">{escape(catalogue.name)}</a> › \
<a href="documents.html">Documents</a> › Maintenance schedule</p>
<h1>Maintenance schedule</h1>
<p class="sub">Intervals apply to two-shift operation. Switch the machine off and secure it against \
being switched on again before any maintenance work.</p>
<table class="list">
<thead><tr><th>Interval</th><th>Assembly</th><th>Task</th><th>Parts</th></tr></thead>
<tbody>
{chr(10).join(rows)}
</tbody>
</table>"""
    return page(catalogue, f"{catalogue.designation} · Maintenance schedule", "documents", body)


def write_catalogue(catalogue):
    folder = catalogue.folder
    folder.mkdir(parents=True, exist_ok=True)
    pages = {catalogue.start_file: start_page(catalogue)}
    pages.update({g.file: group_page(catalogue, g) for g in catalogue.groups})
    pages["index.html"] = index_page(catalogue)
    pages["documents.html"] = documents_page(catalogue)
    pages["maintenance.html"] = maintenance_page(catalogue)
    for name, text in pages.items():
        (folder / name).write_text(text, encoding="utf-8", newline="\n")
    shutil.copyfile(STYLESHEET, folder / "catalogue.css")
