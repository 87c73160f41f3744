#!/usr/bin/env python3
"""Write a TBNN weights file as the engine library's built-in network.

    tools/nnue/embed.py network.tbnn SendroviEngine/evaluation/EmbeddedNetwork.cpp

The file becomes base64 text in lines of 76 characters inside a C++ source file; the library
decodes it once, on first use.
"""

import base64
import struct
import sys


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    data = open(sys.argv[1], "rb").read()
    if len(data) < 12 or data[:4] != b"TBNN":
        raise SystemExit(f"{sys.argv[1]}: not a TBNN weights file")
    version, hidden = struct.unpack_from("<II", data, 4)
    if version != 1 or hidden not in (256, 512) or len(data) != 1542 * hidden + 16:
        raise SystemExit(f"{sys.argv[1]}: not a TBNN weights file of version 1")
    text = base64.encodebytes(data).decode("ascii")  # 76 characters per line
    with open(sys.argv[2], "w", encoding="ascii") as out:
        out.write("// The built-in evaluation network: a TBNN weights file as base64 text. Written by\n"
                  "// tools/nnue/embed.py; rebuild it with the commands in the README.\n\n"
                  "#include \"evaluation/EmbeddedNetwork.h\"\n\n"
                  "namespace sendrovi::detail {\n\n"
                  "std::string_view embeddedNetworkBase64() {\n"
                  "    static constexpr char text[] = R\"(\n")
        out.write(text)
        out.write(")\";\n"
                  "    return {text, sizeof text - 1};\n"
                  "}\n\n"
                  "} // namespace sendrovi::detail\n")


if __name__ == "__main__":
    main()
