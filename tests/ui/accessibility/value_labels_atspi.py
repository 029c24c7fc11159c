#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the windows' value labels, end to end.

Starts the real programs under Xvfb with Qt's AT-SPI bridge on, on a session bus of their own,
and reads them through pyatspi as Orca does: every value label must be labelled by its caption
(and the caption be the label for it) and be named by the value it shows, also after a slider
moved. Exits 77 (ctest's skip) where pyatspi, Xvfb or the AT-SPI bus is missing.

    value_labels_atspi.py --wizard corvana-1 --explorer corvana-2 --data resources/CCP
"""

import argparse
import os
import pkgutil
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SESSION_MARK = "CORVANA_ATSPI_SESSION"
# The programs start in seconds; a sanitizer build on a loaded machine takes much longer.
START_DEADLINE = 120.0
CHANGE_DEADLINE = 30.0
POLL = 0.1


class Failure(Exception):
    pass


def missing_tools():
    missing = []
    if not any(module.name == "pyatspi" for module in pkgutil.iter_modules()):
        missing.append("pyatspi (python3-pyatspi)")
    for tool, package in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus-daemon")):
        if shutil.which(tool) is None:
            missing.append(f"{tool} ({package})")
    services = ("/usr/share/dbus-1/services/org.a11y.Bus.service",
                "/usr/local/share/dbus-1/services/org.a11y.Bus.service")
    if not any(os.path.exists(path) for path in services):
        missing.append("the AT-SPI bus (at-spi2-core)")
    return missing


# ---- the X server and the programs ---------------------------------------------------------


def start_xvfb():
    """An X server on a free display; it says which once it accepts connections."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as said:
        display = said.readline().strip()
    if not display:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + display


def program_folder(work, program, data):
    """A program folder of its own: the program beside a copy of the data, so that nothing the
    run writes reaches the build or the sources."""
    folder = os.path.join(work, os.path.basename(program) + "-folder")
    os.makedirs(folder)
    target = os.path.join(folder, os.path.basename(program))
    try:
        os.link(program, target)
    except OSError:
        shutil.copy2(program, target)
    shutil.copytree(data, os.path.join(folder, "CCP"))
    return target


def start(program, display, work):
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_RUNTIME_DIR": work,
        "LANG": "C.UTF-8",
        "LC_ALL": "C.UTF-8",
    })
    # Into a file: a pipe nobody reads while the checks run could fill and stop the program.
    with open(program + ".stderr", "wb") as said:
        return subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=said)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ---- the accessible tree -------------------------------------------------------------------


def wait_for(what, deadline, probe):
    """Polls probe until it gives something or the deadline passes."""
    end = time.monotonic() + deadline
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise Failure(f"gave up waiting for {what} after {deadline:.0f} s")
        time.sleep(POLL)


def application(pyatspi, process, title):
    """The program's accessible application once its main window is in the tree."""
    def probe():
        if process.poll() is not None:
            with open(process.args[0] + ".stderr", errors="replace") as said:
                raise Failure(f"the program ended with {process.returncode}: {said.read()}")
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clearCache()
        for app in desktop:
            try:
                if app is None or app.get_process_id() != process.pid:
                    continue
                if any(window is not None and window.name == title for window in app):
                    return app
            except Exception:  # an application that went away while being read
                continue
        return None
    return wait_for(f"the window {title}", START_DEADLINE, probe)


def nodes(root):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        found.append(node)
        stack.extend(node[i] for i in range(node.childCount))
    return found


def related(pyatspi, node, kind):
    targets = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == kind:
            targets.extend(relation.getTarget(i) for i in range(relation.getNTargets()))
    return targets


def same(a, b):
    return a is not None and b is not None and a.path == b.path


def describe(pyatspi, node):
    labels = [t.name for t in related(pyatspi, node, pyatspi.RELATION_LABELLED_BY)]
    return (f"{node.getRoleName()} name={node.name!r} description={node.description!r} "
            f"labelled-by={labels!r}")


def value_label(pyatspi, app, caption):
    """The label that the caption labels: exactly one, related both ways."""
    app.clearCache()
    values = [node for node in nodes(app)
              if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)
              and any(target.name == caption
                      for target in related(pyatspi, node, pyatspi.RELATION_LABELLED_BY))]
    if len(values) != 1:
        labels = "\n  ".join(describe(pyatspi, node) for node in nodes(app)
                             if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC))
        raise Failure(f"{len(values)} labels are labelled by {caption!r}; the labels:\n  {labels}")
    value = values[0]
    captions = [target for target in related(pyatspi, value, pyatspi.RELATION_LABELLED_BY)
                if target.name == caption]
    if not any(same(target, value) for target in
               related(pyatspi, captions[0], pyatspi.RELATION_LABEL_FOR)):
        raise Failure(f"{caption!r} is not the label for its value")
    return value


def named(pyatspi, app, caption, wanted=lambda name: True):
    """The value label's name once it is what the check wants."""
    seen = []

    def probe():
        name = value_label(pyatspi, app, caption).name
        seen.append(name)
        return [name] if wanted(name) else None
    try:
        return wait_for(f"the value labelled {caption!r}", CHANGE_DEADLINE, probe)[0]
    except Failure as failure:
        raise Failure(f"{failure}; it was named {seen[-1] if seen else None!r}") from None


def control(pyatspi, app, role, name):
    app.clearCache()
    for node in nodes(app):
        if node.getRole() == role and node.name == name:
            return node
    raise Failure(f"no {pyatspi.Role(role)} named {name!r}")


def pick(pyatspi, app, box_name, entry):
    """Picks an entry of a combo box as a user does: the list opened, the entry clicked (the
    window has no keyboard focus without a window manager)."""
    box = control(pyatspi, app, pyatspi.ROLE_COMBO_BOX, box_name)
    actions = box.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("ShowMenu"))

    def shown():
        box.clearCache()
        for node in nodes(box):
            if node.name == entry and node.getState().contains(pyatspi.STATE_SHOWING):
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if extents.width > 0 and extents.height > 0:
                    return extents
        return None
    extents = wait_for(f"the entry {entry!r} of the open list", CHANGE_DEADLINE, shown)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2,
                                        extents.y + extents.height // 2, "b1c")


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


# ---- the windows ---------------------------------------------------------------------------


EXPLORER_CAPTIONS = ("共补C1容量", "分补C1容量", "总：", "共补：", "分补：")


def check_explorer(pyatspi, app, report):
    for caption in EXPLORER_CAPTIONS:
        report.append(f"explorer {caption} -> {named(pyatspi, app, caption)!r}")
    if named(pyatspi, app, "共补C1容量") != "0":
        raise Failure("the common C1 does not start at 0")
    # Moved as a screen reader user moves a slider: through its value.
    for name, value in (("共补C1容量", 30), ("分补C1容量", 10)):
        control(pyatspi, app, pyatspi.ROLE_SLIDER, name).queryValue().currentValue = value
    named(pyatspi, app, "共补C1容量", lambda n: n == "30")
    named(pyatspi, app, "分补C1容量", lambda n: n == "10")
    common = number(named(pyatspi, app, "共补：", lambda n: (number(n) or 0) > 0))
    split = number(named(pyatspi, app, "分补：", lambda n: number(n) is not None))
    named(pyatspi, app, "总：",
          lambda n: number(n) is not None and abs(number(n) - common - split) < 0.01)
    for caption in EXPLORER_CAPTIONS:
        report.append(f"explorer {caption} after the sliders -> {named(pyatspi, app, caption)!r}")


def check_wizard(pyatspi, app, report):
    # Until a model is chosen the warning is hidden and shows nothing: no caption stands in for
    # it.
    warning = named(pyatspi, app, "步骤1 型号选择")
    report.append(f"wizard 步骤1 型号选择 -> {warning!r}")
    if warning != "":
        raise Failure(f"the hidden warning is named {warning!r}")
    pick(pyatspi, app, "请选择补偿器型号", "DMK-12")
    warning = named(pyatspi, app, "步骤1 型号选择", lambda n: "不得大于12" in n)
    report.append(f"wizard 步骤1 型号选择 after DMK-12 -> {warning!r}")


def run(args):
    import pyatspi  # noqa: E402 (only inside the session bus)

    report = []
    display = os.environ["DISPLAY"]
    with tempfile.TemporaryDirectory(prefix="corvana-atspi-") as work:
        for program, title, check in ((args.explorer, "Corvana 2", check_explorer),
                                      (args.wizard, "Corvana", check_wizard)):
            process = start(program_folder(work, program, args.data), display, work)
            try:
                check(pyatspi, application(pyatspi, process, title), report)
            finally:
                stop(process)
    print("\n".join(report))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wizard", required=True)
    parser.add_argument("--explorer", required=True)
    parser.add_argument("--data", required=True, help="the CCP folder the programs read")
    args = parser.parse_args()
    if os.environ.get(SESSION_MARK) != "1":
        missing = missing_tools()
        if missing:
            print("SKIP: missing " + ", ".join(missing))
            return SKIP
        # An X server and a session bus of their own; the AT-SPI bus that the session starts
        # (and that generates the clicks) sees the display.
        try:
            server, display = start_xvfb()
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
        try:
            return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv,
                                   env=dict(os.environ, DISPLAY=display, **{SESSION_MARK: "1"}))
        finally:
            server.terminate()
            server.wait()
    try:
        return run(args)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
