"""PX-400 hydraulic press: parts lists, drawings and documents of its catalogue."""

from pages import Catalogue, Document, Group, Part, Task
from svgkit import Drawing

DESIGNATION = "PX-400"


def overview():
    d = Drawing(600, 660, "PX-400 hydraulic press, front view", top=-30)
    d.ellipse(300, 600, 280, 22, "#dfe4e9", cls="shadow")
    # Hydraulic power unit behind the right column.
    d.box(452, 420, 110, 160, 70, "paint")
    d.hcyl(478, 384, 64, 17, "body")
    d.box(506, 358, 22, 12, 14, "body")
    d.vcyl(566, 380, 9, 16, "metal")
    # Base, uprights, crown.
    d.box(100, 470, 320, 120, 110, "body")
    d.rect(116, 490, 288, 80, "url(#paint-v)", radius=3)
    d.rect(228, 536, 64, 22, "#f3f5f7", cls="thin", radius=2)
    d.text(260, 551, "ORLENAU", cls="note", anchor="middle")
    d.box(100, 120, 62, 350, 110, "body")
    d.box(358, 120, 62, 350, 110, "body")
    d.box(86, 60, 348, 72, 122, "body")
    d.rect(104, 76, 312, 40, "url(#paint-v)", radius=3)
    d.text(260, 102, "PX-400", cls="plate", anchor="middle")
    # Main cylinder on top of the crown.
    d.vcyl(293, 6, 50, 26, "metal")
    d.vcyl(293, -8, 16, 10, "metal")
    # Piston rod and ram.
    d.rect(218, 132, 30, 84, "url(#chrome)")
    d.box(166, 214, 188, 66, 80, "metal")
    d.rect(176, 228, 168, 8, "#b9c2ca", cls="thin")
    # Tool: upper and lower die on the clamping unit.
    d.box(196, 282, 128, 40, 60, "dark")
    d.box(160, 410, 200, 34, 96, "metal")
    for x in (190, 230, 270, 310):
        d.line(x, 410, x + 52.8, 373.5, cls="slot")
    d.box(206, 362, 120, 32, 46, "dark")
    # Light curtain on both sides of the working area.
    for x in (166, 346):
        d.rect(x, 232, 8, 200, "#f0b323", cls="thin", radius=2)
    # Operator panel on its swivel arm.
    d.path("M100,250 L64,250 L64,232", cls="arm")
    d.box(18, 150, 92, 82, 12, "body")
    d.rect(26, 158, 60, 44, "#24394f", cls="thin", radius=2)
    d.rect(30, 162, 52, 8, "#4d749c", cls="flat")
    d.ellipse(96, 170, 6, 6, "#c02d26", cls="thin")
    for k in range(4):
        d.rect(28 + k * 15, 210, 11, 10, "#d3d9de", cls="thin", radius=1)
    link = "balloon group-balloon"
    d.balloon("10", 390, -4, 340, 8, href="group-10.html", cls=link)
    d.balloon("20", 440, 470, 330, 428, href="group-20.html", cls=link)
    d.balloon("30", 578, 598, 540, 560, href="group-30.html", cls=link)
    return d


def main_cylinder():
    d = Drawing(560, 700, "Exploded drawing of the main cylinder")
    d.centre_line(210, 8, 210, 692)
    d.centre_line(440, 36, 440, 660)
    for x in (150, 270):
        d.centre_line(x, 14, x, 100)
        d.screw(x, 20, 52, 12)
    d.vcyl(210, 100, 95, 34, "metal", hole=30)
    for x in (150, 270):
        d.ellipse(x, 100, 7, 2.4, "url(#hole)")
    d.vcyl(210, 186, 34, 6, "rubber", hole=27)
    d.vcyl(210, 220, 36, 10, "rubber", hole=27)
    d.vcyl(210, 266, 42, 40, "bronze", hole=29)
    d.oring(210, 348, 78)
    d.hcyl(92, 640, 20, 6, "metal")
    d.vcyl(210, 405, 82, 150, "metal", hole=66)
    d.vcyl(210, 625, 100, 26, "metal")
    d.ellipse(210, 625, 30, 9.6, "#d7dde2")
    # Piston rod with its piston, seal set and nut on the second axis.
    d.vcyl(440, 60, 22, 330, "chrome")
    for k in range(8):
        d.line(418, 386 - k * 4, 462, 383 - k * 4, cls="fine")
    d.vcyl(440, 440, 58, 40, "metal", hole=20)
    d.vcyl(440, 530, 60, 12, "rubber", hole=50)
    d.hexagon(440, 600, 56, 22)
    d.ellipse(440, 600, 16, 5, "url(#hole)")
    d.balloon(11, 40, 44, 144, 56)
    d.balloon(2, 40, 118, 116, 122)
    d.balloon(8, 40, 180, 177, 190)
    d.balloon(7, 40, 226, 174, 226)
    d.balloon(3, 40, 280, 168, 290)
    d.balloon(9, 40, 340, 133, 350)
    d.balloon(1, 40, 470, 128, 480)
    d.balloon(13, 40, 600, 94, 638)
    d.balloon(10, 345, 672, 300, 650)
    d.balloon(4, 520, 130, 462, 130)
    d.balloon(5, 520, 455, 498, 462)
    d.balloon(6, 520, 525, 500, 536)
    d.balloon(12, 520, 610, 468, 612)
    return d


def clamping_unit():
    d = Drawing(560, 700, "Exploded drawing of the tool clamping unit")
    # Bolster plate with its T-slots.
    d.box(50, 540, 380, 64, 150, "metal")
    for x in (120, 210, 300, 390):
        d.polygon([(x, 540), (x + 14, 540), (x + 96.5, 483), (x + 82.5, 483)], "#58636e", cls="thin")
    d.ellipse(486, 560, 5, 7, "url(#hole)")
    d.ellipse(486, 590, 5, 7, "url(#hole)")
    # T-slot bolt with washer and nut, above its slot.
    d.centre_line(127, 40, 127, 520)
    d.hexagon(127, 70, 36, 16)
    d.vcyl(127, 120, 20, 5, "metal", hole=10)
    d.rect(117, 160, 20, 190, "url(#metal)")
    for k in range(12):
        d.line(117, 166 + k * 5, 137, 164 + k * 5, cls="fine")
    d.box(105, 350, 44, 16, 18)
    # Clamping element with its return springs, above the clamping bar.
    d.centre_line(262, 90, 262, 450)
    d.vcyl(262, 108, 18, 24, "chrome")
    d.box(206, 136, 100, 56, 48, "paint")
    d.ellipse(226, 150, 4, 5, "url(#hole)")
    for x in (236, 288):
        d.spring(x, 226, 46, 8, 6)
    d.box(176, 330, 230, 26, 44, "metal")
    for x in (200, 370):
        d.ellipse(x + 12, 322, 9, 3, "url(#hole)")
    # Pressure switch, fitting and hose to the clamping element.
    d.centre_line(480, 40, 480, 250)
    d.rect(468, 46, 24, 20, "#24394f", cls="part", radius=2)
    d.vcyl(480, 66, 20, 44, "metal")
    d.hexagon(480, 118, 34, 10)
    d.rect(473, 134, 14, 12, "url(#metal)")
    d.hexagon(480, 196, 30, 10)
    d.rect(473, 212, 14, 14, "url(#metal)")
    # Hose laid out on its own, with its press-fitted end fittings.
    hose = "M372,418 C372,470 440,470 450,430 C460,392 520,392 520,452"
    d.path(hose, cls="hose")
    d.path(hose, cls="hose-hi")
    d.hexagon(372, 400, 18, 8)
    d.rect(366, 378, 12, 16, "url(#metal)")
    d.hexagon(520, 452, 18, 8)
    d.rect(514, 466, 12, 16, "url(#metal)")
    d.balloon(9, 36, 70, 108, 76)
    d.balloon(10, 36, 122, 108, 122)
    d.balloon(3, 36, 250, 116, 250)
    d.balloon(2, 190, 90, 214, 150)
    d.balloon(5, 340, 258, 296, 250)
    d.balloon(4, 300, 420, 290, 352)
    d.balloon(8, 535, 82, 500, 86)
    d.balloon(7, 535, 196, 497, 200)
    d.balloon(6, 470, 500, 452, 440)
    d.balloon(1, 36, 580, 50, 580)
    return d


def power_unit():
    d = Drawing(560, 700, "Exploded drawing of the hydraulic power unit")
    # Drive train along one axis: pump, bell housing, coupling, motor.
    axis = 160
    d.centre_line(12, axis, 548, axis)
    d.hcyl(30, axis, 64, 34, "metal", hole=8)
    d.box(40, axis + 24, 44, 22, 14, "metal")
    d.hcyl(112, axis, 74, 48, "paint", hole=18)
    d.hcyl(204, axis, 26, 26, "metal", hole=9)
    d.hcyl(240, axis, 10, 24, "rubber", hole=9)
    d.hcyl(260, axis, 26, 26, "metal", hole=9)
    d.hcyl(318, axis, 172, 58, "paint")
    d.ellipse(318, axis, 6, 12, "url(#metal)")
    d.rect(360, axis - 86, 70, 30, "url(#paint-v)", cls="part", radius=3)
    for x in range(340, 486, 12):
        d.line(x, axis - 56, x, axis + 56, cls="fine")
    # Filter, filter element, breather and relief valve above the tank cover.
    d.centre_line(150, 260, 150, 480)
    d.vcyl(150, 280, 22, 62, "body")
    for k in range(9):
        d.line(132 + k * 4.5, 287, 132 + k * 4.5, 340, cls="fine")
    d.centre_line(270, 260, 270, 480)
    d.box(242, 296, 56, 22, 30, "metal")
    d.vcyl(270, 318, 30, 80, "metal")
    d.centre_line(380, 300, 380, 480)
    d.vcyl(380, 330, 18, 26, "metal")
    d.hexagon(380, 368, 22, 8)
    d.centre_line(474, 270, 474, 480)
    d.hexagon(474, 312, 30, 14)
    d.vcyl(474, 286, 10, 26, "metal")
    d.vcyl(474, 334, 12, 40, "metal")
    # Pressure gauge on its own.
    d.ellipse(70, 58, 34, 34, "url(#metal)")
    d.ellipse(70, 58, 28, 28, "#ffffff", cls="thin")
    d.path("M70,58 L86,44", cls="needle")
    d.rect(64, 92, 12, 22, "url(#metal)")
    # Tank with cover, level gauge and drain.
    d.box(40, 530, 400, 120, 150, "paint")
    d.polygon([(60, 524), (420, 524), (488, 478), (128, 478)], "#9fbad5", cls="thin")
    d.rect(90, 556, 18, 74, "url(#glass)", cls="part", radius=3)
    d.line(90, 596, 108, 596)
    d.balloon(11, 140, 46, 100, 52)
    d.balloon(6, 40, 224, 58, 190)
    d.balloon(3, 150, 236, 150, 204)
    d.balloon(4, 218, 236, 222, 182)
    d.balloon(5, 250, 100, 245, 140)
    d.balloon(2, 420, 40, 430, 74)
    d.balloon(8, 90, 290, 128, 300)
    d.balloon(7, 330, 270, 300, 330)
    d.balloon(9, 420, 306, 398, 336)
    d.balloon(12, 525, 300, 489, 312)
    d.balloon(10, 40, 590, 90, 590)
    d.balloon(1, 520, 610, 482, 600)
    return d


GROUPS = [
    Group(
        10,
        "Main cylinder",
        "PX400-10-000",
        "Double-acting cylinder Ø 160 mm, stroke 400 mm, mounted in the crown.",
        [
            Part(1, "400.10.001", "Cylinder tube Ø 200/160 × 520", "1"),
            Part(2, "400.10.002", "Cylinder head cover", "1"),
            Part(3, "400.10.003", "Guide bush, bronze Ø 110", "1", wear=True),
            Part(4, "400.10.004", "Piston rod Ø 110 × 640, hard chrome plated", "1"),
            Part(5, "400.10.005", "Piston Ø 160", "1"),
            Part(6, "400.10.006", "Piston seal set Ø 160", "1", "set", wear=True, spare=True),
            Part(7, "400.10.007", "Rod seal set Ø 110", "1", "set", wear=True, spare=True),
            Part(8, "400.10.008", "Wiper ring Ø 110", "1", wear=True, spare=True),
            Part(9, "400.10.009", "O-ring 180 × 5, NBR 90", "2", wear=True, remark="Included in seal sets 6 and 7"),
            Part(10, "400.10.010", "Cylinder base flange", "1"),
            Part(
                11, "N-4762-2080", "Socket head cap screw ISO 4762 – M20 × 80 – 12.9", "12", remark="Torque 580 Nm"
            ),
            Part(12, "400.10.012", "Piston nut M80 × 2, self-locking", "1", remark="Replace after every dismantling"),
            Part(13, "400.10.013", "Bleed screw G 1/4", "1"),
        ],
        main_cylinder,
    ),
    Group(
        20,
        "Tool clamping unit",
        "PX400-20-000",
        "Hydraulic clamping of the lower die on the bolster plate, 4 × 40 kN.",
        [
            Part(1, "400.20.001", "Bolster plate 800 × 600 × 80 with T-slots 22 H8", "1"),
            Part(2, "400.20.002", "Hydraulic clamping element 40 kN", "4", spare=True),
            Part(3, "400.20.003", "T-slot bolt M20 × 160", "4"),
            Part(4, "400.20.004", "Clamping bar, hardened", "2"),
            Part(5, "400.20.005", "Compression spring 2.5 × 20 × 45", "8", remark="Return springs of pos. 2"),
            Part(
                6,
                "400.20.006",
                "Hydraulic hose DN 6 × 1000, 2SN",
                "2",
                wear=True,
                remark="Replace after 6 years at the latest",
            ),
            Part(7, "400.20.007", "Straight screw-in fitting GE 8-LR 1/4", "4"),
            Part(8, "400.20.008", "Pressure switch 0–250 bar", "1", spare=True, remark="Setting 180 bar"),
            Part(9, "N-4032-20", "Hexagon nut ISO 4032 – M20 – 10", "4"),
            Part(10, "N-7089-20", "Washer ISO 7089 – 20 – 300 HV", "4"),
        ],
        clamping_unit,
    ),
    Group(
        30,
        "Hydraulic power unit",
        "PX400-30-000",
        "Tank 250 l, axial piston pump 45 cm³, motor 15 kW, operating pressure 300 bar.",
        [
            Part(1, "400.30.001", "Oil tank 250 l with cover", "1"),
            Part(2, "400.30.002", "Electric motor 15 kW, 1460 min⁻¹, IE3, B35", "1"),
            Part(3, "400.30.003", "Pump bell housing", "1"),
            Part(4, "400.30.004", "Flexible coupling, complete", "1"),
            Part(5, "400.30.005", "Coupling spider 98 Shore A", "1", wear=True, spare=True),
            Part(6, "400.30.006", "Axial piston pump 45 cm³/rev", "1", spare=True),
            Part(7, "400.30.007", "Return filter, complete", "1"),
            Part(
                8, "400.30.008", "Filter element 10 µm", "1", wear=True, spare=True, remark="Replace every 2000 h"
            ),
            Part(9, "400.30.009", "Filler and breather filter", "1", wear=True),
            Part(10, "400.30.010", "Oil level indicator with thermometer", "1"),
            Part(11, "400.30.011", "Pressure gauge 0–400 bar, Ø 63", "1"),
            Part(12, "400.30.012", "Pressure relief valve 315 bar", "1", remark="Set to 300 bar, sealed"),
        ],
        power_unit,
    ),
]


def catalogue(drive_d):
    return Catalogue(
        designation=DESIGNATION,
        kind="Hydraulic press",
        folder=drive_d / "Documentation" / DESIGNATION / "Vorda_Data" / "html",
        start_file="StartETK.html",
        doc_number="ETK-PX400-EN",
        edition="03/2024",
        valid_from="4017-0001",
        facts=[
            ("Type", "Hydraulic down-stroke press"),
            ("Press force", "400 kN"),
            ("Stroke", "400 mm"),
            ("Bolster area", "800 × 600 mm"),
            ("Operating pressure", "300 bar"),
            ("Drive power", "15 kW"),
            ("Mass", "approx. 4.8 t"),
            ("Year of construction", "2024"),
        ],
        ordering="Parts marked as recommended spare parts are available from stock. Seal sets are only supplied "
        "complete.",
        groups=GROUPS,
        documents=[
            Document("BA-PX400-EN", "Operating instructions", "Safety, operation, setting up", "03/2024"),
            Document(
                "WP-PX400-EN",
                "Maintenance schedule",
                "Intervals, tasks and parts",
                "03/2024",
                page="maintenance.html",
            ),
            Document("HY-PX400-001", "Hydraulic circuit diagram", "Power unit, valves, cylinders", "02/2024"),
            Document("EL-PX400-001", "Electrical diagrams", "Control cabinet and machine wiring", "02/2024"),
            Document("ETK-PX400-EN", "Spare parts catalogue", "Assemblies, parts lists", "03/2024",
                     page="StartETK.html"),
            Document("CE-PX400", "Declaration of conformity", "Machinery directive", "03/2024"),
        ],
        maintenance=[
            Task("Daily", 30, "Check the oil level at the level indicator; top up if needed."),
            Task("Weekly", 20, "Check the hoses of the clamping unit for chafing and leaks.", [6]),
            Task("Every 500 h", 10, "Check the rod for scoring and the wiper ring for damage.", [8]),
            Task("Every 2000 h", 30, "Replace the filter element of the return filter.", [8]),
            Task("Every 2000 h", 30, "Replace the filler and breather filter.", [9]),
            Task("Every 4000 h", 30, "Check the coupling spider; replace when worn.", [5]),
            Task("Every 8000 h", 10, "Replace the seal sets of the main cylinder.", [6, 7, 8]),
            Task("Every 6 years", 20, "Replace all hydraulic hoses.", [6]),
        ],
        overview=overview,
    )
