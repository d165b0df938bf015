#!/usr/bin/env python3
"""Each layer's target compiles with the include roots of what it builds on
and nothing more: a source of that layer that includes a header of a layer
it may not use fails to compile, and one that includes a header it may use
compiles. Each row compiles a one-line probe with the real compile command
of a source of that layer (from compile_commands.json).

    layer_includes_test.py BUILD_DIR SOURCE_DIR
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (a source of the layer, a header it may include, headers it may not)
ROWS = [
    ("host/text.cpp", "host/failure.h", ["platform/file_system.h", "services/m_global.h"]),
    ("services/pos_objekt.cpp", "platform/file_system.h", ["ini/m_service.h", "control/quorant.h"]),
    ("ini/m_service.cpp", "platform/file_system.h", ["services/m_global.h", "standin/error_log.h"]),
    ("control/quorant.cpp", "ini/m_service.h",
     ["standin/error_log.h", "platform/posix/drive_map.h", "platform/qt/widgets/heading_widget.h"]),
    ("platform/posix/drive_map.cpp", "platform/file_system.h", ["services/m_global.h"]),
    ("platform/qt/widgets/heading_widget.cpp", "host/text.h",
     ["platform/qt/browser/web_engine_browser.h", "control/quorant.h", "standin/text_table.h"]),
    ("platform/qt/browser/web_engine_browser.cpp", "platform/qt/widgets/maker_colours.h",
     ["platform/qt/recovery/render_recovery.h", "platform/qt/adapters/footer_adapter.h", "control/quorant.h"]),
    ("platform/qt/recovery/render_recovery.cpp", "platform/qt/browser/web_engine_browser.h",
     ["platform/qt/adapters/footer_adapter.h", "services/m_global.h"]),
    ("platform/qt/adapters/footer_adapter.cpp", "platform/qt/widgets/footer_widget.h",
     ["platform/qt/recovery/render_recovery.h", "control/quorant.h"]),
    ("apps/viewer/main.cpp", "quorant/quorant_widget.h", ["control/quorant.h", "platform/qt/browser/web_engine_browser.h"]),
]


def compile_probe(entry, header, scratch):
    probe = os.path.join(scratch, "probe.cpp")
    with open(probe, "w") as out:
        out.write('#include "%s"\n' % header if not header.startswith("quorant/") else "#include <%s>\n" % header)
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    command = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c"):
            skip = arg == "-o"
            continue
        if arg == entry["file"] or arg.endswith(os.path.basename(entry["file"])):
            continue
        command.append(arg)
    command += ["-fsyntax-only", probe]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return result.returncode == 0, result.stderr


def main():
    build, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(build, "compile_commands.json")) as commands:
        entries = {os.path.relpath(e["file"], source): e for e in json.load(commands)}
    faults = 0
    ran = 0
    with tempfile.TemporaryDirectory(prefix="quorant-layers-") as scratch:
        for source_file, allowed, forbidden in ROWS:
            entry = entries.get(source_file)
            if entry is None:
                # A layer this build leaves out (the Qt layers without Qt).
                print("skipped: %s is not built here" % source_file)
                continue
            ran += 1
            ok, errors = compile_probe(entry, allowed, scratch)
            if not ok:
                print("FAIL: %s may include %s, but it does not compile:\n%s" % (source_file, allowed, errors[:600]))
                faults += 1
            for header in forbidden:
                ok, _ = compile_probe(entry, header, scratch)
                if ok:
                    print("FAIL: %s compiles with #include \"%s\", which its layer may not use" % (source_file, header))
                    faults += 1
    if faults or ran == 0:
        sys.exit(1)
    print("each layer compiles with what it may include and fails with what it may not (%d rows)" % ran)


main()
