"""What xdotool cannot do: a close-box request in raw X11, and Xvfb screen captures as PNG."""
import os
import socket
import struct
import zlib


def _pad(length):
    return (4 - length % 4) % 4


class Connection:
    """A bare X11 client over the local socket of an Xvfb that needs no authorisation."""

    def __init__(self, display_number):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{display_number}")
        self.sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, extra = struct.unpack("<BBHHH", self._read(8))
        self._read(extra * 4)
        if status != 1:
            raise RuntimeError("the X server refused the connection")

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def _reply(self):
        head = self._read(32)
        if head[0] == 0:
            raise RuntimeError(f"X error {head[1]}")
        return head + self._read(struct.unpack_from("<I", head, 4)[0] * 4)

    def intern_atom(self, name):
        raw = name.encode()
        self.sock.sendall(struct.pack("<BBHHxx", 16, 0, 2 + (len(raw) + _pad(len(raw))) // 4,
                                      len(raw)) + raw + b"\0" * _pad(len(raw)))
        return struct.unpack_from("<I", self._reply(), 8)[0]

    def request_close(self, window):
        """Asks a window to close as a window manager's close box does."""
        protocols = self.intern_atom("WM_PROTOCOLS")
        delete = self.intern_atom("WM_DELETE_WINDOW")
        event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
        self.sock.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)
        # A round trip reports an error the event may have raised.
        self.intern_atom("WM_DELETE_WINDOW")

    def close(self):
        self.sock.close()


def _png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def read_screen(xwd_path):
    """Reads the 32-bit TrueColor framebuffer file Xvfb keeps under -fbdir as RGB rows."""
    with open(xwd_path, "rb") as source:
        data = source.read()
    order = ">" if struct.unpack_from(">I", data, 0)[0] < 4096 else "<"
    fields = struct.unpack_from(order + "25I", data, 0)
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise RuntimeError(f"unsupported framebuffer depth {bits_per_pixel}")
    pixels = header_size + colours * 12
    rows = []
    for y in range(height):
        line = data[pixels + y * bytes_per_line: pixels + y * bytes_per_line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(png_path, width, height, rows):
    png = (b"\x89PNG\r\n\x1a\n" +
           _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           _png_chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 6)) +
           _png_chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(png_path, "wb") as target:
        target.write(png)
