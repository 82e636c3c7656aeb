#!/usr/bin/python3
"""The real-window stage: the built bundle's editor in a native window, driven
with real X input.

The window host (tools/window) loads the bundle through the framework's VST3
hosting, opens the editor in a top-level window on the private display that
tests/run-with-display.sh starts (Xvfb with openbox), plays the transport and
answers commands on stdin. This script clicks and types with xdotool, reads
the engine's values back from the host, and saves a screenshot of each case
(PNG, from xwd) into the output folder.

Every wait is bounded and waits on a condition, never on time alone. Keys the
plug-in is expected to ignore are followed by an action whose effect shows
(a vertex added, say): X events reach the plug-in in order, so once that
effect shows, the keys before it have been handled.

Usage: window_stage.py <window host> <bundle> <output folder>
"""

import os
import re
import select
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
import zlib

# Points in the plug-in's window (1000 x 640), from its layout: the title bar
# is 56 high, the left column (display 1) starts at (6, 56) and is 392 wide,
# the inspector column starts at (798, 84) and is 196 wide.
PATCH_EDIT = (570, 28)             # title-bar button (530, 12, 80, 32)
CYCLE_M = (383, 70)                # display 1 header: cycle button "M"
LAYER_TAB_1 = (30, 486)            # display 1: layer 1's tab in the layer columns
STEP_PLUS_1 = (45, 528)            # display 1: layer 1's "+" of the vertex count
VEL_BOX = (896, 257)               # inspector: the VEL value box (6, 162, 184, 22)
ROT_QUARTER = (865, 125)           # inspector: a quarter along the ROT slider (36, 30, 124, 22)
LEFT_COLUMN = (6, 84, 392, 500)    # display 1 in the normal view, the patch canvas in patch edit
CANVAS_FREE = (300, 450)           # patch edit: a free place on the canvas, away from the nodes
MATH_NODE_TITLE = (330, 461)       # patch edit: the title of a node added at CANVAS_FREE
INSPECTOR = (798, 84, 196, 528)    # the inspector column
FORMULA_BUTTON = (896, 179)        # math inspector: "FORMEL" (8, 84, 180, 22)
FORMULA_FIELD = (896, 251)         # math inspector in formula mode: the formula (8, 155, 180, 24)
MATH_CONTROLS = (798, 84, 196, 150)    # math inspector: its title, operation buttons, FORMEL and input count
MATH_INPUT_LINES = (806, 301, 180, 30) # math inspector in formula mode: "IN A" and "IN B" (8, 217, 180, 30)
MATH_OUT_LINE = (806, 331, 180, 14)    # math inspector in formula mode with two inputs: "OUT" (8, 247, 180, 14)

WAIT = 10.0                        # the longest any one condition is waited for, in seconds


class StageError (Exception):
    pass


def wait_until (condition, what, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise StageError ("timed out waiting for " + what)
        time.sleep (0.05)


def run (*args):
    return subprocess.run (args, check=True, capture_output=True, text=True).stdout


# ---------------------------------------------------------------------------
class Host:
    """The window host, asked one line at a time."""

    def __init__ (self, host, bundle):
        self.process = subprocess.Popen ([host, bundle], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True, bufsize=1)
        self.read_line ("ready", 30.0)

    def read_line (self, prefix, timeout=WAIT):
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0 or not select.select ([self.process.stdout], [], [], left)[0]:
                raise StageError ("the window host did not answer '%s'" % prefix)
            line = self.process.stdout.readline()
            if line == "":
                raise StageError ("the window host ended (exit status %s)" % self.process.poll())
            if line.startswith (prefix):
                return line[len (prefix):].strip()

    def ask (self, command, answer=None):
        self.process.stdin.write (command + "\n")
        self.process.stdin.flush()
        return self.read_line (answer or command)

    def state (self):
        return ET.fromstring (self.ask ("state"))

    def layer (self, index):
        return self.state().find ("layer[@i='%d']" % index)

    def transport (self):
        playing, ppq, blocks = self.ask ("transport").split()
        return playing == "1", float (ppq), int (blocks)

    def note_ons (self):
        return [tuple (int (v) for v in n.split (":")) for n in self.ask ("notes").split()]

    def quit (self):
        try:
            self.process.stdin.write ("quit\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        try:
            return self.process.wait (10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None


# ---------------------------------------------------------------------------
class Screen:
    """Real X input through xdotool, windows through xwininfo, pictures through xwd."""

    def __init__ (self, out):
        self.out = out
        self.origin = (0, 0)

    def at (self, point):
        return self.origin[0] + point[0], self.origin[1] + point[1]

    def move (self, point):
        # (xdotool's own --sync waits long when the pointer is already there.)
        x, y = self.at (point)
        run ("xdotool", "mousemove", str (x), str (y))
        wait_until (lambda: re.match (r"x:%d y:%d " % (x, y), run ("xdotool", "getmouselocation")),
                    "the pointer to reach (%d, %d)" % (x, y))

    def click (self, point, button=1, repeat=1):
        self.move (point)
        run ("xdotool", "click", "--repeat", str (repeat), "--delay", "120", str (button))

    def type (self, text):
        run ("xdotool", "type", "--delay", "40", text)

    def key (self, *keys):
        run ("xdotool", "key", "--delay", "40", *keys)

    @staticmethod
    def windows (name, with_ids=False):
        """The windows with exactly this name: (x, y, width, height) on the screen, or (id, that)."""
        found = []
        for line in run ("xwininfo", "-root", "-tree").splitlines():
            m = re.match (r'\s*(0x[0-9a-f]+) "(.*)": .* (\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$', line)
            if m and m.group (2) == name:
                box = (int (m.group (5)), int (m.group (6)), int (m.group (3)), int (m.group (4)))
                found.append ((int (m.group (1), 16), box) if with_ids else box)
        return found

    @staticmethod
    def focus_window():
        return int (run ("xdotool", "getwindowfocus", "-f").strip())

    def grab (self):
        """The whole screen: (width, height, RGB bytes)."""
        xwd = subprocess.run (["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
        ppm = subprocess.run (["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
        m = re.match (rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not m:
            raise StageError ("xwdtopnm gave no picture")
        width, height, maxval = int (m.group (1)), int (m.group (2)), int (m.group (3))
        rgb = ppm[m.end():]
        if maxval > 255:
            rgb = rgb[0::2]   # two bytes a channel, the high one first
        return width, height, rgb

    @staticmethod
    def crop (picture, area):
        width, _, rgb = picture
        x, y, w, h = area
        rows = [rgb[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range (h)]
        return w, h, b"".join (rows)

    def editor_area (self, area):
        return (self.origin[0] + area[0], self.origin[1] + area[1], area[2], area[3])

    def save (self, name, picture):
        w, h, rgb = picture
        raw = b"".join (b"\0" + rgb[r * w * 3:(r + 1) * w * 3] for r in range (h))
        chunk = lambda kind, data: (struct.pack (">I", len (data)) + kind + data
                                    + struct.pack (">I", zlib.crc32 (kind + data) & 0xffffffff))
        png = (b"\x89PNG\r\n\x1a\n" + chunk (b"IHDR", struct.pack (">IIBBBBB", w, h, 8, 2, 0, 0, 0))
               + chunk (b"IDAT", zlib.compress (raw, 6)) + chunk (b"IEND", b""))
        with open (os.path.join (self.out, name + ".png"), "wb") as f:
            f.write (png)

    def shot (self, name, area=None):
        """Saves the plug-in's window (or the given screen area, or the whole screen) and returns the picture."""
        picture = self.grab()
        if area != "screen":
            picture = self.crop (picture, area or self.editor_area ((0, 0, 1000, 640)))
        self.save (name, picture)
        return picture


def difference (a, b):
    """How many pixels of two pictures of one size differ clearly (by more than 48 in a channel)."""
    if a[:2] != b[:2]:
        raise StageError ("pictures of different sizes compared")
    count = 0
    pa, pb = a[2], b[2]
    for i in range (0, len (pa), 3):
        if pa[i:i + 3] != pb[i:i + 3] and max (abs (pa[i] - pb[i]), abs (pa[i + 1] - pb[i + 1]), abs (pa[i + 2] - pb[i + 2])) > 48:
            count += 1
    return count


def centre (box):
    return box[0] + box[2] / 2.0, box[1] + box[3] / 2.0


# ---------------------------------------------------------------------------
class Stage:
    def __init__ (self, host, bundle, out):
        self.out = out
        self.screen = Screen (out)
        self.host = Host (host, bundle)
        self.failures = []
        self.views = None   # pictures of the left column in the normal and the patch edit view

    def case (self, name, body):
        started = time.monotonic()
        try:
            body()
            print ("window stage: %-40s ok (%.1f s)" % (name, time.monotonic() - started), flush=True)
        except (StageError, subprocess.CalledProcessError, ValueError, AttributeError, TypeError) as e:
            self.failures.append (name)
            print ("window stage: %-40s FAILED: %s" % (name, e), flush=True)
            try:
                self.screen.shot (name + "-failed", "screen")
            except Exception:
                pass

    # -- helpers -------------------------------------------------------------
    def editor_bounds (self):
        values = tuple (int (v) for v in self.host.ask ("bounds").split())
        return values

    def settle_window (self):
        """Waits until the window manager has placed the host's window and it stays put."""
        previous = [None]

        def placed():
            bounds = self.editor_bounds()
            windows = self.screen.windows ("Kestrune")
            steady = bounds == previous[0] and windows and (windows[0][0], windows[0][1]) == bounds[:2]
            previous[0] = bounds
            return bounds if steady else None

        bounds = wait_until (placed, "the host's window to be placed")
        self.screen.origin = bounds[:2]
        if bounds[2:] != (1000, 640):
            raise StageError ("the plug-in's window is %dx%d, not 1000x640" % bounds[2:])

    def velocity (self):
        return int (self.host.layer (0).get ("vel"))

    def vertex_count (self):
        return int (self.host.layer (0).get ("cnt"))

    def add_vertex (self):
        """Clicks layer 1's "+" and waits until the engine has the vertex: a barrier for the input before it."""
        count = self.vertex_count()
        self.screen.click (STEP_PLUS_1)
        wait_until (lambda: self.vertex_count() == count + 1, "the vertex that \"+\" adds")

    def left_column (self):
        return self.screen.crop (self.screen.grab(), self.screen.editor_area (LEFT_COLUMN))

    def in_patch_edit (self):
        """Whether the left column looks like the patch canvas more than like display 1."""
        if self.views is None:
            raise StageError ("the two views were never seen, so this one cannot be told")
        self.screen.move (CANVAS_FREE)
        now = self.left_column()
        return difference (now, self.views["patch"]) < difference (now, self.views["normal"])

    def set_patch_edit (self, on):
        """Enters or leaves patch edit with PATCH EDIT, unless the view already is so."""
        if self.in_patch_edit() != on:
            self.screen.click (PATCH_EDIT)
            wait_until (lambda: self.in_patch_edit() == on, "the %s view" % ("patch edit" if on else "normal"))

    def rotation (self):
        return float (self.host.layer (0).get ("rot"))

    def set_playing (self, playing):
        self.host.ask ("play" if playing else "stop", "ok")
        _, _, blocks = self.host.transport()
        # The plug-in sees the change with the next block; two make sure.
        wait_until (lambda: self.host.transport()[2] >= blocks + 2, "the transport to run two blocks")

    def type_into_velocity (self, text):
        self.screen.click (VEL_BOX)
        self.screen.type (text)
        self.screen.key ("Return")

    def dialog (self, title):
        boxes = wait_until (lambda: self.screen.windows (title), "the dialog \"%s\"" % title)
        return boxes[0]

    def expect_centred_over_editor (self, box, what):
        editor = self.screen.editor_area ((0, 0, 1000, 640))
        (dx, dy), (ex, ey) = centre (box), centre (editor)
        # The window manager's title bar may shift a dialog a little.
        if abs (dx - ex) > 40 or abs (dy - ey) > 40:
            raise StageError ("%s is centred at (%d, %d), the plug-in's window at (%d, %d)" % (what, dx, dy, ex, ey))

    # -- the cases -----------------------------------------------------------
    def welcome (self):
        box = self.dialog ("KESTRUNE")
        self.screen.shot ("01-welcome-dialog", "screen")
        # Its "close" button: (width - 140, height - 48, 120, 28) in the dialog.
        # It is closed first, so that the cases after this one find no dialog.
        saved = self.screen.origin
        self.screen.origin = box[:2]
        self.screen.click ((box[2] - 80, box[3] - 34))
        self.screen.origin = saved
        wait_until (lambda: not self.screen.windows ("KESTRUNE"), "the welcome dialog to close")
        self.expect_centred_over_editor (box, "the welcome dialog")

    def velocity_after_a_button (self):
        self.set_playing (True)
        wait_until (lambda: self.host.transport()[1] > 0.5, "the transport to roll")
        self.add_vertex()
        self.type_into_velocity ("64")
        wait_until (lambda: self.velocity() == 64, "the velocity typed into VEL (64)")
        # The engine plays it: layer 1's notes come with velocity 64.
        self.host.note_ons()
        wait_until (lambda: any (n[2] == 64 for n in self.host.note_ons()), "a note-on with velocity 64", 6.0)
        self.screen.shot ("02-velocity-typed-after-a-button")

    def text_that_is_no_number (self):
        before = self.velocity()
        self.type_into_velocity ("abc")
        self.add_vertex()
        self.screen.move (CANVAS_FREE)
        self.screen.shot ("03-velocity-after-abc")
        if self.velocity() != before:
            raise StageError ("\"abc\" in VEL changed the velocity from %d to %d" % (before, self.velocity()))

    def space_after_patch_edit (self):
        # Patch edit is refused while the host plays.
        self.set_playing (False)
        self.screen.move (CANVAS_FREE)
        normal = self.left_column()
        self.screen.click (PATCH_EDIT)
        wait_until (lambda: difference (self.left_column(), normal) > 5000, "the patch canvas to replace display 1")
        self.screen.move (CANVAS_FREE)
        self.views = { "normal": normal, "patch": self.left_column() }

        self.screen.key ("space", "Return")
        # A barrier that needs no keys: a click on the inspector's ROT slider,
        # which shows in both views, sets the layer's rotation.
        rotation = self.rotation()
        self.screen.click (ROT_QUARTER)
        wait_until (lambda: self.rotation() != rotation, "the rotation set by a click on ROT")
        self.screen.shot ("04-patch-edit-after-space")
        if not self.in_patch_edit():
            raise StageError ("Space or Return after PATCH EDIT left the patch edit view")

    def math_formula (self):
        # In patch edit with the transport stopped: add a MATH node from the
        # canvas's menu, driven from the keyboard as the framework's menus
        # allow (the second submenu, TRANSFORM, and its first item, MATH).
        self.set_playing (False)
        self.set_patch_edit (True)
        self.screen.click (CANVAS_FREE, button=3)
        wait_until (lambda: len (self.screen.windows ("menu")) == 1, "the Add Node menu")
        self.screen.shot ("05-add-node-menu", "screen")
        self.screen.key ("Down", "Down", "Right")
        wait_until (lambda: len (self.screen.windows ("menu")) == 2, "the TRANSFORM submenu")
        self.screen.key ("Return")
        wait_until (lambda: not self.screen.windows ("menu"), "the menu to close")

        inspector = lambda: self.screen.crop (self.screen.grab(), self.screen.editor_area (INSPECTOR))
        polygon = inspector()
        self.screen.click (MATH_NODE_TITLE)   # selects the new node: its inspector replaces the polygon's
        wait_until (lambda: difference (inspector(), polygon) > 2000, "the math inspector")
        operations = inspector()
        self.screen.click (FORMULA_BUTTON)
        wait_until (lambda: difference (inspector(), operations) > 500, "the formula field")

        self.screen.move (CANVAS_FREE)
        parts = lambda: [self.screen.crop (self.screen.grab(), self.screen.editor_area (a))
                         for a in (MATH_CONTROLS, MATH_INPUT_LINES, MATH_OUT_LINE)]
        controls, inputs, out = parts()
        self.screen.click (FORMULA_FIELD)
        self.screen.key ("ctrl+a")
        self.screen.type ("pi")
        self.screen.key ("Return")
        self.screen.move (CANVAS_FREE)

        # The OUT line shows what the node computes from its stored formula:
        # pi now, where "a * b" of inputs at 0 gave 0. The math inspector in
        # formula mode, its input lines and the patch edit view stay.
        def computed():
            now = parts()
            return (difference (now[0], controls) < 50 and difference (now[1], inputs) < 10
                    and difference (now[2], out) > 20)

        wait_until (computed, "the OUT line to show the typed formula's value, the math inspector staying as it was")
        if not self.in_patch_edit():
            raise StageError ("typing the formula left the patch edit view")
        self.screen.shot ("06-math-formula-typed")

    def text_dialog (self, title, shot, typed, applied, what):
        """Types into the dialog that has just been asked for and presses Return:
        what was typed must be applied, the dialog must close, and it must
        have opened over the plug-in's window."""
        box = self.dialog (title)
        self.screen.shot (shot, "screen")
        # Keys go where the X focus is: wait until the window manager has handed it to the dialog.
        wait_until (lambda: any (i == self.screen.focus_window() for i, _ in self.screen.windows (title, True)),
                    "the dialog \"%s\" to hold the X focus" % title)
        self.screen.type (typed)
        self.screen.key ("Return")
        wait_until (lambda: not self.screen.windows (title), "the dialog \"%s\" to close" % title)
        problems = []
        for check in (lambda: self.expect_centred_over_editor (box, "the dialog \"%s\"" % title),
                      lambda: wait_until (applied, what, 3.0)):
            try:
                check()
            except StageError as e:
                problems.append (str (e))
        if problems:
            raise StageError ("; ".join (problems))

    def rename_dialog (self):
        self.set_patch_edit (False)
        self.set_playing (True)
        self.screen.click (LAYER_TAB_1, repeat=2)
        self.text_dialog ("Layer umbenennen", "07-rename-dialog", "Kick", lambda: self.host.layer (0).get ("name") == "Kick",
                          "layer 1 named \"Kick\"")
        self.screen.shot ("08-layer-renamed")

    def ratio_dialog (self):
        def custom():
            state = self.host.state()
            cycle = state.find ("PARAM[@id='cycle_mult']")
            return (abs (float (state.get ("customMult")) - 0.75) < 1e-6
                    and cycle is not None and float (cycle.get ("value")) == 3.0)

        self.set_patch_edit (False)
        self.screen.click (CYCLE_M)
        self.text_dialog ("Custom Cycle Length", "09-ratio-dialog", "3:4", custom, "the custom cycle 3:4 (0.75) and \"cycle_mult\" on Custom")
        self.screen.shot ("10-custom-cycle")

    def run (self):
        started = time.monotonic()
        try:
            self.settle_window()
        except StageError as e:
            print ("window stage: the window did not come up: %s" % e, flush=True)
            self.host.quit()
            return 1

        self.case ("welcome dialog over the window", self.welcome)
        self.case ("VEL typed after a button", self.velocity_after_a_button)
        self.case ("\"abc\" in VEL", self.text_that_is_no_number)
        self.case ("Space after PATCH EDIT", self.space_after_patch_edit)
        self.case ("a formula typed into MATH", self.math_formula)
        self.case ("rename dialog", self.rename_dialog)
        self.case ("ratio dialog", self.ratio_dialog)

        status = self.host.quit()
        if status != 0:
            print ("window stage: the window host ended with status %s" % status, flush=True)
            self.failures.append ("host exit")
        print ("window stage: %d case(s) failed, %.1f s; pictures in %s"
               % (len (self.failures), time.monotonic() - started, self.out), flush=True)
        return 1 if self.failures else 0


if __name__ == "__main__":
    if len (sys.argv) != 4:
        print (__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit (2)
    os.makedirs (sys.argv[3], exist_ok=True)
    sys.exit (Stage (*sys.argv[1:]).run())
