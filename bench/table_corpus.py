#!/usr/bin/env python3
"""Writes the table benchmark's corpora, the same bytes on every run, into the folder given:
intranet pages of 1 and 10 MB with most of their bytes in tables (price lists, staff lists,
schedules with links, header cells, alignments, percentages, lists in cells, captions) and
one table that runs for megabytes."""

import os
import random
import sys

WORDS = ("the of and to in is for on that with as by this are be at from or an it "
         "report budget quarter meeting minutes project schedule team office policy "
         "travel expense review staff network printer server backup holiday training "
         "customer invoice order delivery warehouse safety handbook procedure contact "
         "department manager announcement update version release planning summary").split()


def words(rng, low, high):
    return " ".join(rng.choice(WORDS) for _ in range(rng.randint(low, high)))


def cell(rng):
    roll = rng.random()
    if roll < 0.35:
        return words(rng, 1, 3)
    if roll < 0.5:
        return "%d" % rng.randint(1, 99999)
    if roll < 0.65:
        return '<A HREF="../%s/%s%d.htm">%s</A>' % (rng.choice(WORDS), rng.choice(WORDS),
                                                     rng.randint(1, 99), words(rng, 1, 3))
    if roll < 0.75:
        return "<B>%s</B> %s" % (rng.choice(WORDS), words(rng, 2, 8))
    if roll < 0.8:
        return "<UL><LI>%s<LI>%s</UL>" % (words(rng, 1, 4), words(rng, 1, 4))
    if roll < 0.85:
        return "%s<BR>%s" % (words(rng, 2, 5), words(rng, 2, 5))
    return words(rng, 6, 25) + " &amp; " + words(rng, 1, 4)


def table(rng, rows):
    columns = rng.randint(2, 6)
    border = rng.choice([" BORDER", " BORDER=1", ""])
    out = ["<TABLE%s>\n" % border]
    if rng.random() < 0.3:
        out.append("<CAPTION%s>%s</CAPTION>\n" % (rng.choice(["", " ALIGN=BOTTOM"]),
                                                  words(rng, 2, 6).capitalize()))
    widths = ["", " WIDTH=20%", " WIDTH=50%", ""]
    out.append("<TR>" + "".join("<TH%s>%s</TH>" % (rng.choice(widths), words(rng, 1, 2))
                                for _ in range(columns)) + "</TR>\n")
    for _ in range(rows):
        align = rng.choice(["", "", " ALIGN=CENTER", " ALIGN=RIGHT"])
        cells = "".join("<TD%s>%s</TD>" % (rng.choice(["", "", " ALIGN=RIGHT"]), cell(rng))
                        for _ in range(rng.randint(max(1, columns - 1), columns)))
        out.append("<TR%s>%s</TR>\n" % (align, cells))
    out.append("</TABLE>\n")
    return "".join(out)


def write(path, size, long_table_rows):
    rng = random.Random(size)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("<HTML><HEAD><TITLE>Intranet lists</TITLE></HEAD>\n<BODY>\n"
                  "<H1>Intranet lists</H1>\n")
        written, n, long_written = 0, 0, False
        while written < size:
            n += 1
            part = '<H2><A NAME="t%d">List %d</A></H2>\n<P>%s.</P>\n' % (
                n, n, words(rng, 8, 20).capitalize())
            if not long_written and written > size // 3:
                part += table(rng, long_table_rows)
                long_written = True
            else:
                part += table(rng, rng.randint(3, 40))
            out.write(part)
            written += len(part)
        out.write("</BODY></HTML>\n")


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    mb = 1 << 20
    for name, size, rows in (("tables-1mb.htm", mb, 800), ("tables-10mb.htm", 10 * mb, 8000)):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            write(path, size, rows)


if __name__ == "__main__":
    main()
