#!/usr/bin/env python3
"""Writes the conversion benchmark's corpora, the same bytes on every run: mixed intranet
HTML of 1, 10 and 100 MB and a 10 MB plain-text file, into the folder given."""

import os
import random
import sys

WORDS = ("the of and to in is for on that with as by this are be at from or an it "
         "report budget quarter meeting minutes project schedule team office policy "
         "travel expense review staff network printer server backup holiday training "
         "customer invoice order delivery warehouse safety handbook procedure contact "
         "department manager announcement update version release planning summary").split()


def sentence(rng, low=6, high=18):
    words = [rng.choice(WORDS) for _ in range(rng.randint(low, high))]
    return " ".join(words).capitalize() + "."


def paragraph(rng):
    parts = []
    for _ in range(rng.randint(2, 6)):
        s = sentence(rng)
        roll = rng.random()
        if roll < 0.25:
            w = rng.choice(WORDS)
            s = s.replace(" " + w + " ", " <B>" + w + "</B> ", 1)
        elif roll < 0.4:
            w = rng.choice(WORDS)
            s = s.replace(" " + w + " ", " <I>" + w + "</I> ", 1)
        elif roll < 0.6:
            s += ' See <A HREF="../%s/%s%d.htm#part%d">the %s page</A>.' % (
                rng.choice(WORDS), rng.choice(WORDS), rng.randint(1, 99), rng.randint(1, 9),
                rng.choice(WORDS))
        elif roll < 0.7:
            s += " Costs &amp; savings &lt;%d%%&gt; &eacute;t&eacute; &#8211; caf\u00e9." % rng.randint(1, 99)
        parts.append(s)
    text = " ".join(parts)
    # Source lines of about 70 characters, as editors leave them.
    out, line = [], ""
    for word in text.split(" "):
        if len(line) + len(word) > 70:
            out.append(line)
            line = word
        else:
            line = (line + " " + word) if line else word
    out.append(line)
    return "<P>" + "\n".join(out) + "</P>\n"


def section(rng, n):
    parts = ['<H2><A NAME="s%d">Section %d: %s</A></H2>\n' % (n, n, sentence(rng, 2, 5))]
    for _ in range(rng.randint(2, 5)):
        parts.append(paragraph(rng))
    roll = rng.random()
    if roll < 0.3:
        items = "".join("<LI>%s\n" % sentence(rng, 3, 12) for _ in range(rng.randint(3, 8)))
        parts.append("<UL>\n%s</UL>\n" % items)
    elif roll < 0.45:
        items = "".join("<LI>%s\n" % sentence(rng, 3, 12) for _ in range(rng.randint(3, 8)))
        parts.append("<OL>\n%s</OL>\n" % items)
    elif roll < 0.55:
        items = "".join("<DT>%s<DD>%s\n" % (rng.choice(WORDS), sentence(rng))
                        for _ in range(rng.randint(2, 5)))
        parts.append("<DL>\n%s</DL>\n" % items)
    elif roll < 0.62:
        lines = "".join("  %-10s %8d  %s\n" % (rng.choice(WORDS), rng.randint(1, 99999),
                                               rng.choice(WORDS)) for _ in range(6))
        parts.append("<PRE>\n%s</PRE>\n" % lines)
    elif roll < 0.67:
        rows = "".join("<TR><TD>%s</TD><TD>%d</TD><TD>%s</TD></TR>\n" % (
            rng.choice(WORDS), rng.randint(1, 9999), sentence(rng, 2, 6)) for _ in range(4))
        parts.append('<TABLE BORDER=1>\n<TR><TH>Item</TH><TH>Count</TH><TH>Note</TH></TR>\n'
                     '%s</TABLE>\n' % rows)
    if rng.random() < 0.2:
        parts.append("<!-- edited by %s on %d -->\n" % (rng.choice(WORDS), rng.randint(1, 28)))
    if rng.random() < 0.15:
        parts.append("<HR>\n")
    return "".join(parts)


def write_html(path, size):
    rng = random.Random(size)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write('<!DOCTYPE html>\n<HTML><HEAD><META charset="utf-8">\n'
                  "<TITLE>Intranet handbook</TITLE></HEAD>\n<BODY>\n<H1>Intranet handbook</H1>\n")
        written, n = 0, 0
        while written < size:
            n += 1
            chunk = section(rng, n)
            out.write(chunk)
            written += len(chunk.encode("utf-8"))
        out.write("</BODY></HTML>\n")


def write_text(path, size):
    rng = random.Random(size + 1)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        written = 0
        while written < size:
            roll = rng.random()
            if roll < 0.1:
                line = ""
            elif roll < 0.8:
                line = " ".join(rng.choice(WORDS) for _ in range(rng.randint(4, 12)))
            else:
                line = " ".join(sentence(rng) for _ in range(rng.randint(2, 4)))
            out.write(line + "\n")
            written += len(line) + 1


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    mb = 1 << 20
    for name, size in (("mixed-1mb.htm", mb), ("mixed-10mb.htm", 10 * mb),
                       ("mixed-100mb.htm", 100 * mb)):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            write_html(path, size)
    path = os.path.join(folder, "text-10mb.txt")
    if not os.path.exists(path):
        write_text(path, 10 * mb)


if __name__ == "__main__":
    main()
