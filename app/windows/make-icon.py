#!/usr/bin/python3
"""Packs PNG images into a Windows icon (.ico) that keeps each image as PNG.

Usage: make-icon.py OUTPUT.ico SIZE.png...
"""
import struct
import sys


def png_size(data):
    """Width and height from a PNG's IHDR chunk."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG image')
    return struct.unpack('>II', data[16:24])


def main(output, images):
    blobs = [open(path, 'rb').read() for path in images]
    header = struct.pack('<HHH', 0, 1, len(blobs))
    offset = len(header) + 16 * len(blobs)
    entries = b''
    for blob in blobs:
        width, height = png_size(blob)
        # 256 pixels is written as 0, as the format says.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32,
                               len(blob), offset)
        offset += len(blob)
    with open(output, 'wb') as icon:
        icon.write(header + entries + b''.join(blobs))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
