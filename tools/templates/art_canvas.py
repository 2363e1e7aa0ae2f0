"""A small antialiased 2D painter on numpy arrays, used to generate the template artwork.

Shapes are signed distance fields in pixel units (negative inside); a shape's coverage is
its distance run through a one-pixel ramp, or a wider one for soft edges and shadows.
Paints are a colour or a gradient evaluated per pixel. Everything is deterministic: the
same call sequence gives the same pixels.
"""

import os
import struct
import subprocess
import tempfile
import zlib

import numpy as np


def rgb(hex_colour):
    if not isinstance(hex_colour, str):
        return np.asarray(hex_colour, dtype=np.float32)
    h = hex_colour.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], dtype=np.float32)


def mix(a, b, t):
    return rgb(a) * (1 - t) + rgb(b) * t


# -- distance fields (functions of pixel-centre coordinate arrays X, Y) -------------------

def circle(cx, cy, r):
    return lambda X, Y: np.sqrt((X - cx) ** 2 + (Y - cy) ** 2) - r


def ellipse(cx, cy, rx, ry):
    def f(X, Y):
        k = np.sqrt(((X - cx) / rx) ** 2 + ((Y - cy) / ry) ** 2)
        return (k - 1.0) * min(rx, ry)
    return f


def box(x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    def f(X, Y):
        qx = np.abs(X - cx) - hx + r
        qy = np.abs(Y - cy) - hy + r
        outside = np.sqrt(np.maximum(qx, 0) ** 2 + np.maximum(qy, 0) ** 2)
        return outside + np.minimum(np.maximum(qx, qy), 0) - r
    return f


def segment(ax, ay, bx, by, r):
    def f(X, Y):
        px, py, dx, dy = X - ax, Y - ay, bx - ax, by - ay
        t = np.clip((px * dx + py * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
        return np.sqrt((px - dx * t) ** 2 + (py - dy * t) ** 2) - r
    return f


def polygon(points):
    pts = [(float(x), float(y)) for x, y in points]
    def f(X, Y):
        d = np.full(X.shape, np.inf, dtype=np.float32)
        inside = np.zeros(X.shape, dtype=bool)
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = X - ax, Y - ay
            t = np.clip((wx * ex + wy * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
            d = np.minimum(d, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
            crosses = ((ay > Y) != (by > Y)) & (X < (bx - ax) * (Y - ay) / ((by - ay) if by != ay else 1e-9) + ax)
            inside ^= crosses
        return np.where(inside, -np.sqrt(d), np.sqrt(d))
    return f


def bezier(*points, steps=24):
    """Points along cubic segments p0 c1 c2 p1 c1 c2 p2 ..., for polygon outlines."""
    out = [points[0]]
    for i in range(0, len(points) - 1, 3):
        p0, c1, c2, p1 = points[i:i + 4]
        for k in range(1, steps + 1):
            t = k / steps
            u = 1 - t
            out.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p1[0],
                        u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p1[1]))
    return out


def ring(cx, cy, r, width):
    return lambda X, Y: np.abs(np.sqrt((X - cx) ** 2 + (Y - cy) ** 2) - r) - width / 2


def union(*fields):
    return lambda X, Y: np.minimum.reduce([f(X, Y) for f in fields])


def intersect(*fields):
    return lambda X, Y: np.maximum.reduce([f(X, Y) for f in fields])


def subtract(a, b):
    return lambda X, Y: np.maximum(a(X, Y), -b(X, Y))


def rotated(field, cx, cy, angle):
    """The field turned by `angle` radians (clockwise on screen) about (cx, cy)."""
    ca, sa = np.cos(angle), np.sin(angle)
    return lambda X, Y: field(cx + (X - cx) * ca + (Y - cy) * sa, cy - (X - cx) * sa + (Y - cy) * ca)


def shifted(field, dx, dy):
    return lambda X, Y: field(X - dx, Y - dy)


# -- paints -------------------------------------------------------------------------------

def _ramp(t, stops):
    t = np.clip(t, 0, 1)[..., None]
    positions = [p for p, _ in stops]
    colours = [rgb(c) for _, c in stops]
    out = np.empty(t.shape[:-1] + (3,), dtype=np.float32)
    out[...] = colours[0]
    for (p0, c0), (p1, c1) in zip(zip(positions, colours), zip(positions[1:], colours[1:])):
        k = np.clip((t - p0) / max(p1 - p0, 1e-6), 0, 1)
        seg = (t >= p0)
        out = np.where(seg, c0 * (1 - k) + c1 * k, out)
    return out


def linear(x0, y0, x1, y1, *stops):
    def paint(X, Y):
        dx, dy = x1 - x0, y1 - y0
        t = ((X - x0) * dx + (Y - y0) * dy) / max(dx * dx + dy * dy, 1e-9)
        return _ramp(t, stops)
    return paint


def radial(cx, cy, r, *stops, sy=1.0):
    def paint(X, Y):
        return _ramp(np.sqrt((X - cx) ** 2 + ((Y - cy) / sy) ** 2) / r, stops)
    return paint


class Canvas:
    def __init__(self, width, height, background="#FFFFFF", alpha=False):
        self.w, self.h = width, height
        self.rgb = np.empty((height, width, 3), dtype=np.float32)
        self.rgb[...] = rgb(background) if isinstance(background, str) else background
        self.alpha = np.zeros((height, width), dtype=np.float32) if alpha else None
        ys, xs = np.mgrid[0:height, 0:width].astype(np.float32)
        self.X, self.Y = xs + 0.5, ys + 0.5

    def _window(self, bbox, margin):
        if bbox is None:
            return slice(0, self.h), slice(0, self.w)
        x0, y0, x1, y1 = bbox
        return (slice(int(max(0, y0 - margin)), int(min(self.h, y1 + margin + 1))),
                slice(int(max(0, x0 - margin)), int(min(self.w, x1 + margin + 1))))

    def coverage(self, field, soft=1.0, bbox=None):
        sy, sx = self._window(bbox, soft + 2)
        d = field(self.X[sy, sx], self.Y[sy, sx])
        return (sy, sx), np.clip(0.5 - d / max(soft, 1e-3), 0, 1).astype(np.float32)

    def fill(self, field, paint, opacity=1.0, soft=1.0, bbox=None, mode="normal"):
        (sy, sx), a = self.coverage(field, soft, bbox)
        self.blend((sy, sx), a * opacity, paint, mode)

    def blend(self, window, a, paint, mode="normal"):
        sy, sx = window
        if callable(paint):
            colour = paint(self.X[sy, sx], self.Y[sy, sx])
        else:
            colour = rgb(paint) if isinstance(paint, str) else np.asarray(paint, dtype=np.float32)
        base = self.rgb[sy, sx]
        if mode == "multiply":
            colour = base * colour
        elif mode == "screen":
            colour = 1 - (1 - base) * (1 - colour)
        elif mode == "add":
            colour = np.clip(base + colour, 0, 1)
        a3 = a[..., None]
        self.rgb[sy, sx] = base * (1 - a3) + colour * a3
        if self.alpha is not None:
            self.alpha[sy, sx] = self.alpha[sy, sx] * (1 - a) + a

    def paint_all(self, paint, opacity=1.0, mode="normal"):
        self.blend((slice(0, self.h), slice(0, self.w)),
                   np.full((self.h, self.w), opacity, dtype=np.float32), paint, mode)

    def shadow(self, field, blur=20, dx=0, dy=10, opacity=0.35, colour="#000000", bbox=None):
        grown = None if bbox is None else (bbox[0] + dx - blur, bbox[1] + dy - blur, bbox[2] + dx + blur,
                                           bbox[3] + dy + blur)
        self.fill(shifted(field, dx, dy), colour, opacity=opacity, soft=blur, bbox=grown)

    def grain(self, amount=0.015, seed=1):
        noise = np.random.default_rng(seed).normal(0, amount, (self.h, self.w, 1)).astype(np.float32)
        self.rgb = np.clip(self.rgb + noise, 0, 1)

    def vignette(self, strength=0.35, colour="#000000"):
        cx, cy = self.w / 2, self.h / 2
        d = np.sqrt(((self.X - cx) / cx) ** 2 + ((self.Y - cy) / cy) ** 2) / np.sqrt(2)
        a = np.clip(d, 0, 1) ** 2 * strength
        self.blend((slice(0, self.h), slice(0, self.w)), a, colour)

    def blur(self, radius):
        """Three box passes, close to a gaussian."""
        r = int(radius)
        if r < 1:
            return
        for _ in range(3):
            for axis in (0, 1):
                a = np.cumsum(np.pad(self.rgb, [(r + 1, r) if i == axis else (0, 0) for i in range(3)],
                                     mode="edge"), axis=axis)
                n = self.rgb.shape[axis]
                hi = np.take(a, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
                lo = np.take(a, np.arange(0, n), axis=axis)
                self.rgb = (hi - lo) / (2 * r + 1)

    def save(self, path, quality=90):
        pixels = np.clip(self.rgb * 255 + 0.5, 0, 255).astype(np.uint8)
        if self.alpha is not None:
            alpha = np.clip(self.alpha * 255 + 0.5, 0, 255).astype(np.uint8)[..., None]
            pixels = np.concatenate([pixels, alpha], axis=2)
        if path.endswith(".png"):
            write_png(path, pixels)
            return
        # JPEG through ImageMagick (installed by scripts/setup.sh), metadata stripped.
        with tempfile.TemporaryDirectory() as tmp:
            staging = os.path.join(tmp, "art.png")
            write_png(staging, pixels)
            subprocess.run(["convert", staging, "-strip", "-sampling-factor", "4:2:0", "-quality",
                            str(quality), path], check=True)


def write_png(path, pixels):
    height, width, channels = pixels.shape
    colour_type = 6 if channels == 4 else 2
    raw = b"".join(b"\x00" + pixels[y].tobytes() for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))
