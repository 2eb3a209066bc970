"""Reads the texts a running Qt program shows, through the AT-SPI accessibility bus."""
import re
import subprocess

ACCESSIBLE = "org.a11y.atspi.Accessible"
STATE_ACTIVE = 1
STATE_FOCUSED = 12
STATE_VISIBLE = 30


def _gdbus(*args):
    return subprocess.run(["gdbus", "call", *args], check=True, capture_output=True,
                          text=True, timeout=10).stdout


def bus_address():
    reply = _gdbus("--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                   "--method", "org.a11y.Bus.GetAddress")
    return re.fullmatch(r"\('(.*)',\)\s*", reply).group(1)


ESCAPED = {"n": "\n", "t": "\t"}


def _unquote(text):
    # gdbus prints strings in single quotes with backslash escapes.
    return re.sub(r"\\(.)", lambda match: ESCAPED.get(match.group(1), match.group(1)), text)


class Node:
    """One accessible object of one application on the accessibility bus."""

    def __init__(self, address, owner, path):
        self.address, self.owner, self.path = address, owner, path

    def _call(self, method, *args):
        # "--" lets an argument start with a minus sign.
        return _gdbus("--address", self.address, "--dest", self.owner, "--object-path",
                      self.path, "--method", method, "--", *args)

    def children(self):
        reply = self._call(ACCESSIBLE + ".GetChildren")
        return [Node(self.address, owner, path)
                for owner, path in re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)", reply)]

    def role(self):
        return re.fullmatch(r"\('(.*)',\)\s*", self._call(ACCESSIBLE + ".GetRoleName"),
                            re.S).group(1)

    def _string_property(self, name):
        reply = self._call("org.freedesktop.DBus.Properties.Get", ACCESSIBLE, name)
        match = re.fullmatch(r"\(<'(.*)'>,\)\s*|\(<\"(.*)\">,\)\s*", reply, re.S)
        return _unquote(match.group(1) if match.group(1) is not None else match.group(2))

    def name(self):
        return self._string_property("Name")

    def description(self):
        return self._string_property("Description")

    def text(self):
        reply = self._call("org.a11y.atspi.Text.GetText", "0", "-1")
        match = re.fullmatch(r"\('(.*)',\)\s*|\(\"(.*)\",\)\s*", reply, re.S)
        return _unquote(match.group(1) if match.group(1) is not None else match.group(2))

    def caret(self):
        reply = self._call("org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Text",
                           "CaretOffset")
        return int(re.search(r"-?\d+", reply).group())

    def extents(self):
        """Where the object lies on the screen: left, top, width, height."""
        reply = self._call("org.a11y.atspi.Component.GetExtents", "0")
        return tuple(int(number) for number in re.findall(r"-?\d+", reply))

    def states(self):
        reply = self._call(ACCESSIBLE + ".GetState")
        words = [int(word) for word in re.findall(r"\d+", reply.replace("uint32", ""))]
        return {bit + 32 * index for index, word in enumerate(words)
                for bit in range(32) if word >> bit & 1}

    def walk(self):
        yield self
        for child in self.children():
            yield from child.walk()


def applications(address):
    return Node(address, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root").children()
