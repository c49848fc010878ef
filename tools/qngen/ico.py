"""Windows bitmap headers and icon (ICO) files."""
import struct


def info_header(w, h, bits, compression, image_size, colours, resolution=2835):
    """A 40-byte BITMAPINFOHEADER."""
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, compression, image_size, resolution, resolution,
                       colours, 0)


def ico_file(images):
    """An icon file of its images, each (width, height, colours, planes, bit count,
    image bytes: header, palette, colour pixels and mask), in order."""
    head = struct.pack("<HHH", 0, 1, len(images))
    entries = b""
    data = b""
    offset = 6 + 16 * len(images)
    for w, h, colours, planes, bits, img in images:
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, colours % 256, 0, planes, bits, len(img),
                               offset + len(data))
        data += img
    return head + entries + data


def mask_rows(w, h, transparent):
    """The 1-bit transparency mask, bottom-up rows padded to 4 bytes; a bit is set
    where transparent(x, y) holds (y from the top)."""
    out = bytearray()
    row_len = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray(row_len)
        for x in range(w):
            if transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)
