// The program icon of Zorvtalk: 32 x 32 pixels in the 16 colours of the classic palette (a speech
// bubble with a Z and a reply), as an XPM picture compiled into the program.
#pragma once

// clang-format off
inline const char* const kZorvtalkIcon[] = {
    "32 32 8 1",
    "  c None",
    ". c #000000",
    "R c #FF0000",
    "Y c #FFFF00",
    "b c #000080",
    "d c #808080",
    "w c #FFFFFF",
    "y c #808000",
    "                                ",
    "                                ",
    "                                ",
    "  bbbbbbbbbbbbbbbbbbbbbbbbbb    ",
    "  bwwwwwwwwwwwwwwwwwwwwwwwwb    ",
    "  bwwwwwwwwwwwwwwwwwwwwwwwwb    ",
    "  bwwwwwwRRRRRRRRRRRRwwwwwwb    ",
    "  bwwwwwwRRRRRRRRRRRRwwwwwwb    ",
    "  bwwwwwwwwwwwwwwwRRRwwwwwwb    ",
    "  bwwwwwwwwwwwwwwRRRwwwwwwwb    ",
    "  bwwwwwwwwwwwwwRRRwwwwwwwwb    ",
    "  bwwwwwwwwwwwRRRwwwwwwwwwwb    ",
    "  bwwwwwwwwwwRRRwwwwwwwwwwwb    ",
    "  bwwwwwwwwRRRwwwwwwwwwwwwwb    ",
    "  bwwwwwwwRRRwwwwwwwwwwwwwwb    ",
    "  bwwwwwwRRRRRRRRRRRRwwwwwwb    ",
    "  bwwwwwwRRRRRRRRRRRRwwwwwwb    ",
    "  bwwwwwwwwwwwwwwwwwwwwwwwwb    ",
    "  bwwwwwwwwwwwwwwwwwwwwwwwwb    ",
    "  bbbbbbbbbbbbbbbbbbbbbbbbbb    ",
    "   ddddbwwddddddddddddddddd     ",
    "        bww                     ",
    "         bw      yyyyyyyyyyyyyy ",
    "          bb     yYYYYYYYYYYYYy ",
    "                 yYYYYYYYYYYYYy ",
    "                 yYYYYYYYYYYYYy ",
    "                 yYY..Y..Y..YYy ",
    "                 yYYYYYYYYYYYYy ",
    "                 yYYYYYYYYYYYYy ",
    "                 yyyyyyyyyyyyyy ",
    "                           yy   ",
    "                            y   "
};
// clang-format on
