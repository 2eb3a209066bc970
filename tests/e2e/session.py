"""Runs the program on a private Xvfb under openbox with its own D-Bus, and drives it from outside
with real X input."""
import os
import re
import select
import subprocess
import tempfile
import time

import accessibility
import x11

# Waits, not speed checks: a loaded machine may take long to start a program or draw a window.
TIMEOUT = 45
RESTORE_TIMEOUT = 5
SCREEN_SIZE = (1024, 768)
TWIPS_PER_PIXEL = 15
FRAMEBUFFER_FILE = "Xvfb_screen0"


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something other than None; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class Session:
    """One Xvfb, one session bus and the program under test, torn down together."""
    def __init__(self, program, artifacts, screen_size=SCREEN_SIZE):
        self.program, self.artifacts, self.screen_size = program, artifacts, screen_size
        self.workdir = tempfile.TemporaryDirectory(prefix="kalimbra-e2e-")
        self.fbdir = os.path.join(self.workdir.name, "fb")
        os.makedirs(self.fbdir)
        os.chmod(self.workdir.name, 0o700)
        # The program keeps its journal under XDG_DATA_HOME: here, never in the user's own.
        self.data_home = os.path.join(self.workdir.name, "data")
        self.env = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="",
                        XDG_RUNTIME_DIR=self.workdir.name, XDG_DATA_HOME=self.data_home,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.env.pop("LANGUAGE", None)
        self.children, self.logs = [], []
        try:
            self._start_display()
            self._start_window_manager()
            self._start_bus()
            # The accessibility bus must exist before the program looks for it.
            self.a11y_address = accessibility.bus_address()
        except BaseException:
            # A helper left running would keep the test runner waiting on its output.
            self.close()
            raise
        self.app = None
        self.pending = None

    def _log(self, name):
        """Opens the artifact file that keeps a helper program's complaints for a failed run."""
        os.makedirs(self.artifacts, exist_ok=True)
        log = open(os.path.join(self.artifacts, name + ".log"), "ab")
        self.logs.append(log)
        return log

    def _spawn(self, args, env=None, **kwargs):
        child = subprocess.Popen(args, env=env or self.env, **kwargs)
        self.children.append(child)
        return child

    def _start_display(self):
        # -noreset: without it, the first client (openbox) had its connection reset at about one
        # start in a hundred here; none did in 500 starts with it.
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                     "{}x{}x24".format(*self.screen_size),
                     "-nolisten", "tcp", "-noreset", "-fbdir", self.fbdir],
                    pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=self._log("xvfb"))
        os.close(writer)
        with os.fdopen(reader) as stream:
            self.display_number = int(stream.readline())
        self.env["DISPLAY"] = f":{self.display_number}"
        # xdotool and gdbus run with this process's own environment too.
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def _start_window_manager(self):
        """Starts openbox with its default settings, whatever the user running the test has."""
        home = os.path.join(self.workdir.name, "openbox")
        os.makedirs(home)
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home,
                   XDG_DATA_HOME=home)
        log = self._log("openbox")
        openbox = self._spawn(["openbox"], env=env, stdout=log, stderr=log)

        def managing():
            if openbox.poll() is not None:
                raise AssertionError(f"openbox ended with status {openbox.returncode}")
            return True if "window id" in self.xprop("-root", "_NET_SUPPORTING_WM_CHECK") else None
        wait_for("openbox to manage the screen", managing)

    def _start_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True, stderr=self._log("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]

    def launch(self):
        self.process = self._spawn([self.program], stderr=self._log("kalimbra"))
        self.app = None
        return self.process

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        for log in self.logs:
            log.close()
        self.workdir.cleanup()

    # --- what the screen shows ---

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT).stdout

    def visible_windows(self):
        """Maps the id of every mapped window that has a name to that name."""
        ids = self.xdotool("search", "--onlyvisible", "--name", ".").split()
        names = {int(i): self.xdotool("getwindowname", i).rstrip("\n") for i in ids}
        return {window: name for window, name in names.items() if name}

    def wait_for_only_window(self, caption):
        """Waits until the one shown window is the one with this caption; returns its id."""
        return self.wait_for_only_window_matching(lambda shown: shown == caption, f'"{caption}"')

    def wait_for_only_window_matching(self, accepts, what="the expected window", timeout=TIMEOUT):
        def probe():
            shown = self.visible_windows()
            if len(shown) == 1 and accepts(next(iter(shown.values()))):
                return next(iter(shown))
            return None
        return wait_for(what + " as the only window", probe, timeout)

    def client_size(self, window):
        geometry = dict(line.split("=", 1) for line in
                        self.xdotool("getwindowgeometry", "--shell", str(window)).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def xprop(self, *args):
        return subprocess.run(["xprop", *args], env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT).stdout

    def xwininfo(self, window):
        return subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True,
                              text=True, timeout=TIMEOUT).stdout

    def window_property(self, window, name):
        """The values of a window's property as xprop prints them, once the property is set."""
        def probe():
            match = re.fullmatch(rf"{name} = (.*)\n", self.xprop("-id", str(window), "-notype",
                                                                  name), re.S)
            return match.group(1).split(", ") if match else None
        return wait_for(f"{name} on window {window}", probe)

    def _focused_rectangle(self):
        try:
            return self.client_rectangle(self.focused_window())
        except (AttributeError, ValueError):
            return None  # no window has the keyboard

    def focused_window(self):
        return int(self.xdotool("getwindowfocus"))

    def client_rectangle(self, window):
        """Left, top, width and height on the screen of a window's client area."""
        # xwininfo rather than xdotool getwindowgeometry, which counts the offset of a window
        # in its frame twice once a window manager has reparented it.
        info = self.xwininfo(window)
        return tuple(int(re.search(rf"^\s*{field}:\s*(-?\d+)$", info, re.M).group(1)) for field
                     in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame_rectangle(self, window):
        """Left, top, right and bottom edges on the screen of a window with its frame."""
        left, top, width, height = self.client_rectangle(window)
        extents = [int(value) for value in self.window_property(window, "_NET_FRAME_EXTENTS")]
        return (left - extents[0], top - extents[2], left + width + extents[1],
                top + height + extents[3])

    def work_area(self):
        """Left, top, right and bottom edges of the screen's area left to windows."""
        values = re.findall(r"\d+", self.xprop("-root", "-notype", "_NET_WORKAREA").split("=")[-1])
        left, top, width, height = (int(value) for value in values[:4])
        return left, top, left + width, top + height

    def window_named(self, name):
        """Waits until a window with this name is shown; returns its id."""
        return wait_for(f'the window "{name}"', lambda: next(
            (window for window, shown in self.visible_windows().items() if shown == name), None))

    def minimise(self, window):
        """Minimises a window as a window manager's button does; returns the WM_STATE values
        the window then took, until it is back to Normal or RESTORE_TIMEOUT seconds have passed."""
        # The pointer leaves the window first: crossing it as it comes back, it may lead openbox
        # to take the keyboard from it again and drop the next click (one time in fifty here).
        self.xdotool("mousemove", "0", "0")
        spy = subprocess.Popen(["xprop", "-spy", "-id", str(window), "WM_STATE"], env=self.env,
                               stdout=subprocess.PIPE)
        try:
            output, states = b"", []

            def read_states(until):
                nonlocal output
                deadline = time.monotonic() + RESTORE_TIMEOUT
                while not until() and time.monotonic() < deadline:
                    if select.select([spy.stdout], [], [], 0.1)[0]:
                        output += os.read(spy.stdout.fileno(), 4096)
                        states[:] = re.findall(rb"window state: (\w+)", output)
            read_states(lambda: states)  # the state it has before
            before = len(states)
            self.xdotool("windowminimize", str(window))
            read_states(lambda: len(states) >= before + 2 and states[-1] == b"Normal")
            return [state.decode() for state in states[before:]]
        finally:
            spy.terminate()
            spy.wait()
            spy.stdout.close()

    def wait_for_keyboard(self, window):
        """Waits until a window is shown and has the keyboard, as one just brought back is
        before a click on it counts."""
        wait_for(f"window {window} to be viewable", lambda: True if "IsViewable" in
                 self.xwininfo(window) else None)
        wait_for(f"X keyboard focus on window {window}",
                 lambda: True if self.focused_window() == window else None)
        # X gives the keyboard before the program has taken it: a click in between is lost.
        # Found by where it lies: a dialog's accessible name is not its title.
        title = self.xdotool("getwindowname", str(window)).rstrip("\n")
        wait_for(f'"{title}" active in the program', lambda: True if any(
            accessibility.STATE_ACTIVE in node.states() and
            node.extents() == self.client_rectangle(window)
            for node in self._top_levels()) else None)

    def screenshot(self, name, shows=lambda screen: True):
        """Saves the screen once it has settled (painting follows the mapping of a window) and
        shows what shows() looks for, or as it is after 3 s; returns it as width, height, rows."""
        path = os.path.join(self.fbdir, FRAMEBUFFER_FILE)
        previous, last = [None], [None]

        def settled():
            screen = x11.read_screen(path)
            painted = any(any(row) for row in screen[2])
            same = screen == previous[0]
            previous[0] = screen
            if painted and same:
                last[0] = screen
                return screen if shows(screen) else None
            return None
        try:
            screen = wait_for("a painted screen", settled, timeout=3)
        except AssertionError:
            if last[0] is None:
                raise
            screen = last[0]
        x11.write_png(os.path.join(self.artifacts, name + ".png"), *screen)
        return screen

    # --- the accessibility tree: the texts the widgets show ---

    def _application(self):
        if self.app is None:
            def probe():
                apps = [a for a in accessibility.applications(self.a11y_address)
                        if a.name() == "kalimbra"]
                return apps[0] if apps else None
            self.app = wait_for("the program on the accessibility bus", probe)
        return self.app

    def _top_levels(self, role=None):
        try:
            return [node for node in self._application().children()
                    if role is None or node.role() == role]
        except subprocess.CalledProcessError:
            return []  # the tree changed while it was read

    def wait_for_message(self):
        """Waits for a message box and returns its text."""
        def probe():
            # A message answered mid-calculation stays up until the next dialog is active.
            for box in self._top_levels("alert message"):
                if accessibility.STATE_ACTIVE not in box.states():
                    continue
                texts = [n.name() for n in box.children() if n.role() == "label" and n.name()]
                if texts:
                    return box, "\n".join(texts)
            return None
        self.pending, text = wait_for("a message box", probe)
        self._wait_for_focus(self.pending, "push button")
        return text

    def wait_for_question(self):
        """Waits for an input dialog and returns its prompt."""
        def probe():
            # The question answered last stays up until the next dialog is active.
            for dialog in self._top_levels("dialog"):
                if accessibility.STATE_ACTIVE not in dialog.states():
                    continue
                labels = [n.name() for n in dialog.walk() if n.role() == "label"]
                if labels:
                    return dialog, labels[0]
            return None
        self.pending, prompt = wait_for("an input dialog", probe)
        self._wait_for_focus(self.pending, "text")
        return prompt

    def _wait_for_focus(self, dialog, role):
        """Waits until both X and the program give the keyboard to a control of the dialog."""
        # A dialog's accessible name is not its title: X's focused window is found by where it
        # lies on the screen.
        title = dialog.name()
        wait_for(f'X keyboard focus on "{title}"',
                 lambda: True if self._focused_rectangle() == dialog.extents() else None)
        wait_for(f'a focused {role} in "{title}"', lambda: True if any(
            node.role() == role and accessibility.STATE_FOCUSED in node.states()
            for node in dialog.walk()) else None)

    def wait_for_focus_back(self):
        """Waits until the pending dialog has the keyboard again, after it was minimised."""
        self._wait_for_focus(self.pending,
                             "text" if self.pending.role() == "dialog" else "push button")

    def field(self):
        """The input field of the pending input dialog."""
        return next(node for node in self.pending.walk() if node.role() == "text")

    # --- real input ---

    def click(self, window, left, top, width, height):
        """Clicks the middle of a control placed in twips in its window's client area."""
        x = (left + width // 2) // TWIPS_PER_PIXEL
        y = (top + height // 2) // TWIPS_PER_PIXEL
        self.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def wait_for_field(self, text):
        """Waits until the field of the pending input dialog holds the text."""
        field = self.field()
        wait_for(f'"{text}" in the input field',
                 lambda: True if field.text() == text else None)

    def write(self, text):
        """Types into the pending input dialog until its field holds the text."""
        self.xdotool("type", "--delay", "10", "--", text)
        self.wait_for_field(text)

    def answer(self, text):
        """Types into the pending input dialog and, once its field holds the text, presses Return."""
        self.write(text)
        self.confirm()

    def paste(self, text):
        """Puts the text on the clipboard, as copying it in another program does, then presses
        Ctrl+V."""
        # Kept in the foreground, the owner of the clipboard ends with the session or as soon
        # as another one takes the clipboard.
        log = self._log("xclip")
        owner = self._spawn(["xclip", "-selection", "clipboard", "-quiet"],
                            stdin=subprocess.PIPE, stdout=log, stderr=log)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for("the text on the clipboard", lambda: True if subprocess.run(
            ["xclip", "-selection", "clipboard", "-out"], env=self.env, capture_output=True,
            timeout=TIMEOUT).stdout == text.encode() else None)
        self.xdotool("key", "ctrl+v")

    def clipboard(self):
        """The text on the clipboard, as another program would paste it."""
        return subprocess.run(["xclip", "-selection", "clipboard", "-out"], env=self.env,
                              capture_output=True, timeout=TIMEOUT).stdout.decode()

    def keys(self, *keys):
        """Presses the keys one after the other, as a user would."""
        self.xdotool("key", "--delay", "80", *keys)

    def journal_lines(self):
        """The lines of the program's journal file, or none when there is no file."""
        path = os.path.join(self.data_home, "kalimbra", "journal.jsonl")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as journal:
            return journal.read().splitlines()

    def kill(self):
        """Ends the program at once, as a crash or a power cut would."""
        self.process.kill()
        self.process.wait(timeout=TIMEOUT)

    def confirm(self, key="Return"):
        """Presses Return, or another key, in the pending dialog and waits until that dialog is
        gone."""
        role, gone = self.pending.role(), self.pending.path
        self.xdotool("key", key)
        # A question answered stays up until the next dialog has the keyboard, and is deleted later.
        wait_for("the dialog to close", lambda: None if any(
            node.path == gone and accessibility.STATE_VISIBLE in node.states()
            for node in self._top_levels(role)) else True)

    def close_box(self, window):
        connection = x11.Connection(self.display_number)
        try:
            connection.request_close(window)
        finally:
            connection.close()

    def exit_status(self):
        try:
            return self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program is still running") from None
