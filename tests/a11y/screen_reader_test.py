#!/usr/bin/env python3
"""What a screen reader finds on each main screen, read over AT-SPI.

Starts the game's screens (kv-a11y-screen SCREEN, the real program brought to
one screen) on a private session bus with the accessibility bus running, walks
each screen's accessible tree with pyatspi, and fails on a control a player
acts on that has no name, and on a main screen whose navigation links are not
links. Two screens are read again with the desktop in German: the names are
German (a navigation link reads "Spielplätze"). Exits 77 (skipped) when the
bus, pyatspi or a display cannot be had.

    screen_reader_test.py PATH/TO/kv-a11y-screen
"""
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
SCREENS = ["Game Slots", "Map", "Army", "Administration", "Ships", "Messages",
           "Turn Manager", "Battle Simulator", "Options", "New Game"]
# The screens with the row of navigation links along the top.
WITH_LINKS = {"Game Slots", "Map", "Messages", "Battle Simulator", "Options"}
# Screens read again in another language, with a name the reader must find.
IN_LANGUAGES = [("de", "Map", "Spielplätze"), ("de", "Options", "Spielplätze")]
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIP)


def start_display():
    """A display of our own (Xvfb picks a free number); None when there is
    a display already."""
    if os.environ.get("DISPLAY"):
        return None
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        skip("no display and no Xvfb")
    read_end, write_end = os.pipe()
    proc = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        proc.kill()
        skip("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    return proc


INTERACTIVE = None


def interactive_roles(pyatspi):
    names = ["ROLE_PUSH_BUTTON", "ROLE_CHECK_BOX", "ROLE_RADIO_BUTTON", "ROLE_COMBO_BOX",
             "ROLE_TEXT", "ROLE_ENTRY", "ROLE_SPIN_BUTTON", "ROLE_SLIDER", "ROLE_SCROLL_BAR",
             "ROLE_LIST", "ROLE_LIST_BOX", "ROLE_TABLE", "ROLE_TREE", "ROLE_TREE_TABLE",
             "ROLE_LINK", "ROLE_PAGE_TAB", "ROLE_TOGGLE_BUTTON", "ROLE_DIAL"]
    return {getattr(pyatspi, n) for n in names if hasattr(pyatspi, n)}


def walk(pyatspi, node, found, depth=0):
    if node is None or depth > 60:
        return
    try:
        states = node.getState()
        role = node.getRole()
        name = node.name or ""
        count = node.childCount
    except Exception:  # an object that went away while we looked
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    where = ""
    if not name.strip():
        try:
            box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            where = " at %d,%d %dx%d" % (box.x, box.y, box.width, box.height)
        except Exception:
            pass
    found.append((role, name.strip(), node.getRoleName() + where))
    # Items of lists and tables are named by their own text.
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                pyatspi.ROLE_TREE_TABLE, getattr(pyatspi, "ROLE_LIST_BOX", -1)):
        return
    for i in range(count):
        try:
            walk(pyatspi, node.getChildAtIndex(i), found, depth + 1)
        except Exception:
            pass


def find_app(pyatspi, pid, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def check_screen(pyatspi, tool, screen, language="en", expected_name=None):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANGUAGE=language)
    shown = screen if language == "en" else "%s (%s)" % (screen, language)
    proc = subprocess.Popen([tool, screen], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            env=env, text=True)
    problems = []
    try:
        if proc.stdout.readline().strip() != "ready":
            return ["%s: the screen did not open" % shown]
        app = find_app(pyatspi, proc.pid)
        if app is None:
            return ["%s: the program never reached the accessibility bus" % shown]
        time.sleep(0.5)
        found = []
        walk(pyatspi, app, found)
        roles = interactive_roles(pyatspi)
        controls = [f for f in found if f[0] in roles]
        for role, name, role_name in controls:
            if not name:
                problems.append("%s: a %s without a name" % (shown, role_name))
        if screen in WITH_LINKS and not any(r == pyatspi.ROLE_LINK and n for r, n, _ in controls):
            problems.append("%s: no navigation link reads as a link" % shown)
        if expected_name and not any(n == expected_name for _, n, _ in controls):
            problems.append("%s: nothing reads \"%s\"" % (shown, expected_name))
        print("%-21s %3d controls, %d unnamed" % (shown, len(controls),
                                                 sum(1 for c in controls if not c[1])))
    finally:
        proc.kill()
        proc.wait()
    return problems


def reader_python():
    """The Python that has pyatspi: the system's, where another one (a
    virtual environment) runs this script."""
    try:
        import pyatspi  # noqa: F401
        return sys.executable
    except ImportError:
        return "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else sys.executable


def main():
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        print(__doc__)
        return 2
    tool = sys.argv[1]
    if os.environ.get("KV_A11Y_INNER") != "1":
        if not os.path.exists(LAUNCHER):
            skip("no " + LAUNCHER + " (at-spi2-core)")
        runner = shutil.which("dbus-run-session")
        if runner is None:
            skip("no dbus-run-session (dbus)")
        env = dict(os.environ, KV_A11Y_INNER="1")
        return subprocess.call([runner, "--", reader_python(), os.path.abspath(__file__), tool],
                               env=env)
    try:
        import pyatspi  # noqa: F401 (the reader itself)
    except ImportError:
        skip("no pyatspi (python3-pyatspi)")
    display = start_display()
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        import pyatspi
        problems = []
        for screen in SCREENS:
            problems += check_screen(pyatspi, tool, screen)
        for language, screen, name in IN_LANGUAGES:
            problems += check_screen(pyatspi, tool, screen, language, name)
    finally:
        bus.terminate()
        bus.wait()
        if display is not None:
            display.terminate()
            display.wait()
    for p in problems:
        print("FAIL " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
