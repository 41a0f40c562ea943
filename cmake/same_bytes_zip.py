#!/usr/bin/env python3
"""Rewrites a zip so that the same files always give the same bytes.

    same_bytes_zip.py ZIP SECONDS

Entries in name order, every one dated SECONDS after 1970 (UTC, never before the zip's
1980), deflated at level 9, with only a plain file mode and no extra fields: no local
time, owner or packing order of the machine that made it.
"""
import os
import sys
import time
import zipfile

ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the earliest date a zip can hold


def main(path, seconds):
    stamp = time.gmtime(max(int(seconds), ZIP_EPOCH))[:6]
    with zipfile.ZipFile(path) as source:
        entries = [(info, source.read(info)) for info in source.infolist()]
    entries.sort(key=lambda entry: entry[0].filename.encode("utf-8"))

    partial = path + ".partial"
    with zipfile.ZipFile(partial, "w") as target:
        for old, data in entries:
            info = zipfile.ZipInfo(old.filename, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the mode below means what it says
            executable = (old.external_attr >> 16) & 0o111
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            target.writestr(info, data, compresslevel=9)
    os.replace(partial, path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
