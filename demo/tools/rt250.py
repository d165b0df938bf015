"""RT-250 rotary indexing table: parts lists, drawings and documents of its catalogue."""

import math

from pages import Catalogue, Document, Group, Part, Task
from svgkit import Drawing

DESIGNATION = "RT-250"


def overview():
    d = Drawing(600, 400, "RT-250 rotary indexing table, front view", top=130)
    d.ellipse(300, 500, 280, 24, "#dfe4e9", cls="shadow")
    # Base housing with the drive on its left and the locking unit at the front.
    d.box(110, 330, 340, 150, 150, "paint")
    d.rect(140, 420, 124, 30, "#f3f5f7", cls="thin", radius=2)
    d.text(202, 440, "ORLENAU RT-250", cls="note", anchor="middle")
    d.box(62, 368, 48, 70, 34, "paint")
    d.hcyl(16, 402, 46, 28, "paint")
    for x in range(26, 60, 8):
        d.line(x, 376, x, 428, cls="fine")
    d.box(330, 372, 70, 44, 18, "metal")
    d.hcyl(345, 394, 40, 10, "metal")
    d.rect(404, 384, 26, 12, "#24394f", cls="thin", radius=2)
    # Table plate with eight fixtures, drawn from the back to the front.
    cx, cy = 321, 236
    d.vcyl(cx, cy, 200, 30, "metal")
    d.ellipse(cx, cy, 176, 56, "none", cls="fine")
    stations = sorted(
        ((cx + 150 * math.cos(a), cy + 48 * math.sin(a)) for a in (k * math.pi / 4 for k in range(8))),
        key=lambda p: p[1],
    )
    for x, y in stations:
        d.box(x - 20, y - 8, 40, 18, 18, "dark")
        d.vcyl(x + 5, y - 22, 11, 12, "chrome")
    d.vcyl(cx, cy - 40, 44, 40, "body")
    d.ellipse(cx, cy - 40, 18, 5.8, "url(#hole)")
    link = "balloon group-balloon"
    d.balloon("10", 40, 340, 44, 384, href="group-10.html", cls=link)
    d.balloon("20", 560, 160, 505, 232, href="group-20.html", cls=link)
    d.balloon("30", 470, 450, 412, 400, href="group-30.html", cls=link)
    return d


def indexing_drive():
    d = Drawing(560, 700, "Exploded drawing of the indexing drive")
    # Cam follower roller on its stud.
    d.centre_line(120, 40, 120, 190)
    d.vcyl(120, 70, 24, 26, "metal", hole=7)
    d.rect(113, 112, 14, 56, "url(#metal)")
    for k in range(7):
        d.line(113, 164 - k * 4, 127, 162 - k * 4, cls="fine")
    # Proximity switch with its two lock nuts and cable.
    d.centre_line(300, 110, 520, 110)
    cable = "M300,110 C270,110 260,150 230,150"
    d.path(cable, cls="cable")
    d.hcyl(320, 110, 130, 10, "metal")
    for x in range(340, 440, 5):
        d.line(x, 100, x, 120, cls="fine")
    d.rect(300, 102, 22, 16, "#24394f", cls="part", radius=2)
    d.hcyl(470, 110, 8, 16, "metal", hole=10)
    d.hcyl(500, 110, 8, 16, "metal", hole=10)
    # Cam with its bearings, seals and covers along the drive axis.
    axis = 300
    d.centre_line(12, axis, 548, axis)
    for left in (30, 402):
        d.hcyl(left, axis, 14, 46, "paint", hole=18)
        for dy in (-32, 32):
            d.ellipse(left, axis + dy, 2.4, 4, "url(#hole)")
    for left in (70, 372):
        d.hcyl(left, axis, 8, 25, "rubber", hole=17)
    for left in (96, 336):
        d.hcyl(left, axis, 18, 34, "metal", hole=17)
        d.ellipse(left, axis, 8, 25, "none", cls="thin")
    d.hcyl(150, axis, 160, 72, "metal", hole=18)
    for shift in (0, 40, 80):
        d.path(
            f"M{176 + shift},{axis - 70} C{206 + shift},{axis - 20} {176 + shift},{axis + 20} {206 + shift},{axis + 70}",
            cls="groove",
        )
    # Drive shaft with its feather key.
    d.hcyl(40, 450, 440, 16, "chrome")
    d.rect(150, 440, 60, 6, "#58636e", cls="thin")
    d.box(150, 404, 60, 10, 10)
    # Geared motor.
    d.box(60, 540, 160, 120, 90, "paint")
    d.ellipse(140, 600, 22, 22, "url(#hole)")
    d.hcyl(260, 600, 200, 48, "paint")
    for x in range(300, 452, 12):
        d.line(x, 554, x, 646, cls="fine")
    d.box(300, 528, 60, 24, 24, "paint")
    d.balloon(3, 40, 80, 96, 86)
    d.balloon(9, 400, 60, 380, 100)
    d.balloon(8, 40, 220, 34, 262)
    d.balloon(6, 78, 384, 72, 322)
    d.balloon(5, 124, 216, 102, 272)
    d.balloon(2, 240, 196, 232, 230)
    d.balloon(7, 120, 396, 150, 408)
    d.balloon(4, 510, 400, 468, 444)
    d.balloon(1, 520, 520, 470, 566)
    return d


def table_plate():
    d = Drawing(560, 700, "Exploded drawing of the table plate and main bearing", ellipse=0.25)
    cx = 260
    d.centre_line(cx, 10, cx, 600)
    for x in (110, 410):
        d.centre_line(x, 12, x, 200)
        d.screw(x, 20, 48, 10)
    d.vcyl(cx, 60, 45, 18, "metal")
    d.ellipse(cx, 60, 12, 3, "url(#hole)")
    d.vcyl(cx, 150, 190, 24, "metal", hole=42)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        d.ellipse(cx + 150 * math.cos(a), 150 + 37.5 * math.sin(a), 9, 2.8, "url(#hole)")
    for x in (110, 410):
        d.ellipse(x, 150, 6, 1.8, "#1e2a36")
    d.oring(cx, 262, 140)
    d.vcyl(cx, 340, 125, 34, "metal", hole=84)
    d.ellipse(cx, 340, 104, 26, "none", cls="thin")
    d.vcyl(cx, 440, 132, 8, "body", hole=118)
    d.vcyl(cx, 516, 105, 28, "metal", hole=40)
    for k in range(6):
        a = k * math.pi / 3
        d.ellipse(cx + 78 * math.cos(a), 516 + 19.5 * math.sin(a), 8, 2.5, "url(#hole)")
    for x in (440, 470):
        d.centre_line(x, 470, x, 560)
        d.vcyl(x, 486, 6, 44, "chrome")
    d.box(80, 610, 360, 60, 80, "paint")
    d.hexagon(400, 636, 12, 6)
    d.balloon(3, 40, 40, 104, 50)
    d.balloon(2, 370, 56, 305, 62)
    d.balloon(1, 40, 150, 70, 158)
    d.balloon(6, 40, 262, 120, 262)
    d.balloon(4, 40, 350, 135, 356)
    d.balloon(5, 40, 440, 128, 444)
    d.balloon(7, 40, 520, 155, 526)
    d.balloon(8, 520, 480, 476, 500)
    d.balloon(10, 520, 620, 406, 636)
    d.balloon(9, 40, 650, 80, 650)
    return d


def locking_unit():
    d = Drawing(560, 700, "Exploded drawing of the locking unit")
    cx = 190
    d.centre_line(cx, 20, cx, 640)
    d.vcyl(cx, 50, 20, 120, "chrome")
    d.ellipse(cx, 50, 14, 4.5, "#f6f8fa", cls="thin")
    d.vcyl(cx, 230, 34, 46, "bronze", hole=21)
    d.vcyl(cx + 14, 350, 44, 170, "metal")
    d.box(cx - 56, 340, 112, 26, 50, "metal")
    d.ellipse(cx + 14, 330, 12, 4, "url(#hole)")
    d.box(cx - 56, 520, 112, 26, 50, "metal")
    for x in (cx - 44, cx + 70):
        d.ellipse(x, 327, 5, 1.8, "url(#hole)")
    d.centre_line(cx + 70, 250, cx + 70, 320)
    d.screw(cx + 70, 262, 44, 9)
    # Seal kit of the cylinder.
    d.vcyl(60, 410, 30, 8, "rubber", hole=22)
    d.oring(60, 460, 28)
    d.vcyl(60, 496, 24, 10, "rubber", hole=16)
    # Valve with fittings and silencers, and the tubing.
    d.box(360, 90, 120, 60, 40, "paint")
    d.box(380, 50, 50, 34, 26, "dark")
    for x in (380, 420, 460):
        d.hexagon(x, 160, 16, 7)
        d.rect(x - 5, 172, 10, 10, "url(#metal)")
    d.vcyl(392, 210, 9, 26, "body")
    d.vcyl(448, 210, 9, 26, "body")
    # Tubing as a coil with a loose end.
    for shift in (0, 8, 16):
        d.ellipse(392 + shift, 330 + shift / 2, 62, 38, "none", cls="tube")
        d.ellipse(392 + shift, 330 + shift / 2, 62, 38, "none", cls="tube-hi")
    tail = "M470,338 C490,370 470,400 440,410"
    d.path(tail, cls="tube")
    d.path(tail, cls="tube-hi")
    # Switch bracket with the two proximity switches.
    d.polygon([(360, 470), (480, 470), (500, 456), (500, 586), (480, 600), (480, 484), (360, 484)], "#cfd6dc")
    d.hcyl(380, 520, 150, 9, "metal")
    d.hcyl(380, 560, 150, 9, "metal")
    d.rect(360, 513, 20, 14, "#24394f", cls="part", radius=2)
    d.rect(360, 553, 20, 14, "#24394f", cls="part", radius=2)
    d.balloon(2, 40, 90, 170, 100)
    d.balloon(3, 40, 240, 157, 256)
    d.balloon(11, 320, 250, 274, 282)
    d.balloon(1, 300, 440, 236, 440)
    d.balloon(9, 40, 380, 48, 408)
    d.balloon(6, 520, 60, 482, 104)
    d.balloon(8, 520, 190, 468, 168)
    d.balloon(7, 340, 224, 383, 224)
    d.balloon(10, 520, 420, 452, 410)
    d.balloon(5, 520, 470, 500, 480)
    d.balloon(4, 520, 640, 470, 569)
    return d


GROUPS = [
    Group(
        10,
        "Indexing drive",
        "RT250-10-000",
        "Globoid cam drive, 8 stations, indexing time 0.6 s, driven by a geared motor.",
        [
            Part(1, "250.10.001", "Geared motor 0.75 kW, i = 28, 400 V", "1", spare=True),
            Part(2, "250.10.002", "Globoid cam, 8 stations", "1", remark="Supplied with pos. 5 fitted"),
            Part(3, "250.10.003", "Cam follower roller Ø 32 with stud", "8", wear=True, spare=True),
            Part(4, "250.10.004", "Drive shaft Ø 35", "1"),
            Part(5, "N-6207-2RS", "Deep groove ball bearing 6207-2RS", "2", spare=True),
            Part(6, "250.10.006", "Shaft seal ring 35 × 52 × 7", "2", wear=True),
            Part(7, "N-6885-A1008", "Feather key DIN 6885 – A 10 × 8 × 40", "1"),
            Part(8, "250.10.008", "Bearing cover", "2"),
            Part(9, "250.10.009", "Inductive proximity switch M12, PNP", "2", spare=True, remark="Cam position"),
        ],
        indexing_drive,
    ),
    Group(
        20,
        "Table plate and main bearing",
        "RT250-20-000",
        "Table plate Ø 630 mm on an axial-radial roller bearing, load up to 250 kg.",
        [
            Part(1, "250.20.001", "Table plate Ø 630 × 40", "1", remark="Station bores to customer drawing"),
            Part(2, "250.20.002", "Centre cap", "1"),
            Part(3, "N-4762-1030", "Socket head cap screw ISO 4762 – M10 × 30 – 10.9", "12", remark="Torque 70 Nm"),
            Part(
                4,
                "250.20.004",
                "Axial-radial roller bearing Ø 200/300",
                "1",
                spare=True,
                remark="Fitting by our service only",
            ),
            Part(5, "250.20.005", "Labyrinth seal ring", "1"),
            Part(6, "250.20.006", "O-ring 290 × 3, NBR 70", "1", wear=True),
            Part(7, "250.20.007", "Roller carrier", "1"),
            Part(8, "N-8734-1040", "Parallel pin ISO 8734 – 10 × 40", "4"),
            Part(9, "250.20.009", "Base housing", "1", remark="Only with the serial number of the machine"),
            Part(10, "N-71412-M8", "Grease nipple DIN 71412 – M8 × 1", "2"),
        ],
        table_plate,
    ),
    Group(
        30,
        "Locking unit",
        "RT250-30-000",
        "Pneumatic locking bolt that holds the table plate in each station.",
        [
            Part(1, "250.30.001", "Pneumatic cylinder Ø 40 × 25, double-acting", "1"),
            Part(2, "250.30.002", "Locking bolt Ø 20, hardened", "1", wear=True, spare=True),
            Part(3, "250.30.003", "Guide bush Ø 20", "1", wear=True),
            Part(4, "250.10.009", "Inductive proximity switch M12, PNP", "2", spare=True, remark="Bolt position"),
            Part(5, "250.30.005", "Switch bracket", "1"),
            Part(6, "250.30.006", "Solenoid valve 5/2, 24 V DC", "1", spare=True),
            Part(7, "250.30.007", "Silencer G 1/8", "2"),
            Part(8, "250.30.008", "Push-in fitting G 1/8 – Ø 6", "3"),
            Part(9, "250.30.009", "Seal kit for pos. 1", "1", "set", wear=True, spare=True),
            Part(10, "250.30.010", "Polyurethane tube Ø 6 × 1, blue", "2.5", "m"),
            Part(11, "N-4762-0620", "Socket head cap screw ISO 4762 – M6 × 20 – 8.8", "4"),
        ],
        locking_unit,
    ),
]


def catalogue(drive_d):
    return Catalogue(
        designation=DESIGNATION,
        kind="Rotary indexing table",
        folder=drive_d / "Documentation" / DESIGNATION,
        start_file="Start.html",
        doc_number="ETK-RT250-EN",
        edition="11/2023",
        valid_from="2512-0001",
        facts=[
            ("Type", "Cam-driven rotary indexing table"),
            ("Table plate", "Ø 630 mm"),
            ("Stations", "8"),
            ("Indexing time", "0.6 s"),
            ("Load on the table", "max. 250 kg"),
            ("Repeat accuracy", "± 0.02 mm"),
            ("Drive power", "0.75 kW"),
            ("Year of construction", "2023"),
        ],
        ordering="The table plate is machined to the customer's drawing; please quote the drawing number "
        "from the plate when ordering a replacement.",
        groups=GROUPS,
        documents=[
            Document("BA-RT250-EN", "Operating instructions", "Safety, installation, operation", "11/2023"),
            Document(
                "WP-RT250-EN",
                "Maintenance schedule",
                "Intervals, tasks and parts",
                "11/2023",
                page="maintenance.html",
            ),
            Document("PN-RT250-001", "Pneumatic diagram", "Locking unit", "10/2023"),
            Document("EL-RT250-001", "Electrical diagrams", "Motor, switches, terminal box", "10/2023"),
            Document("ETK-RT250-EN", "Spare parts catalogue", "Assemblies, parts lists", "11/2023",
                     page="Start.html"),
            Document("EB-RT250", "Declaration of incorporation", "Partly completed machinery", "11/2023"),
        ],
        maintenance=[
            Task("Weekly", 30, "Check the locking bolt for wear and the switches for tight fit.", [2, 4]),
            Task("Every 500 h", 20, "Grease the main bearing through both grease nipples.", [10]),
            Task("Every 2000 h", 10, "Check the cam follower rollers for play; replace all rollers together.", [3]),
            Task("Every 4000 h", 30, "Replace the seal kit of the locking cylinder.", [9]),
            Task("Every 8000 h", 10, "Replace the shaft seal rings of the drive.", [6]),
        ],
        overview=overview,
    )
