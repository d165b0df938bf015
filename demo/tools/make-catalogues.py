#!/usr/bin/python3
"""Writes the demo's HTML catalogues onto the demo drive D:.

Run from anywhere; needs only Python 3. The generated pages are committed,
so the demo works without running this.
"""

from pathlib import Path

import px400
import rt250
from pages import write_catalogue

DRIVE_D = Path(__file__).resolve().parent.parent / "drives" / "D"


def main():
    for machine in (px400, rt250):
        write_catalogue(machine.catalogue(DRIVE_D))


if __name__ == "__main__":
    main()
