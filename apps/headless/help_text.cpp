/*
 * Holds the complete answer to --help as one constant string, from the usage lines to the exit
 * statuses. Nothing in it is computed or filled in at run time, so it agrees with the program only
 * as long as both are edited together. An option added to kOptions in arguments.cpp, a changed
 * default or another accepted form of the clock has to be written here by hand.
 */
#include "apps/headless/help_text.h"

namespace cli {

// A raw string: line breaks, indentation and quotes are printed as they stand, and the first
// closing parenthesis directly followed by a double quote would end it. It contains ü and ß, so
// the encoding this source is saved in matters. Some numbers are derived: 14400000 is
// kDefaultMaxTimeMs, 4 * 60 * 60 * 1000. 44739242 follows from the WAV format given below: 48 kHz,
// mono, 16-bit is 96 bytes a millisecond, and 44739242 * 96 = 4294967232, just under the
// 4294967296 at which a 32-bit size overflows. A change to either needs the text changed too.
const char* const kHelpText = R"(Usage: gerippel-headless (--keys SCRIPT | --keys-file FILE) [--clock HH:MM:SS.cc]
         [--max-time MS] [--shots DIR] [--shot-at MS,MS,...] [--sound-log FILE]
         [--wav FILE] [--apng FILE] [--video FILE.webm|FILE.mp4]

Plays Das Gerippel without a window, on a virtual clock: the keys come from a
script, delays take no real time, so a whole game runs in a moment and runs
the same way every time. For tests, for pictures and sound of a game, and for
replays.

Keys:
  --keys SCRIPT         the key script itself
  --keys-file FILE      read the key script from FILE; - is standard input

Clock:
  --clock HH:MM:SS.cc   the time of day when the program starts (the
                        hundredths may be left out); it seeds the random
                        numbers. Default: the script's clock line, else the
                        local time now.
  --max-time MS         the latest the script's clock may reach, in
                        milliseconds of program time; a script that goes
                        further is refused (before the run, unless it comes
                        through a pipe). Default: 14400000 (four hours). With
                        --wav or --video it is at most 44739242 (12 h 25 min),
                        the most sound a WAV file holds. (A day of program time in the
                        intro costs seconds of real time.)

Pictures (640x480, 16-colour indexed PNG):
  --shots DIR           write pictures of the screen into DIR, which is
                        created if it is missing (its parent must exist):
                          0001.png, 0002.png, ...  each time the game starts
                                      to wait for a key or a line and none
                                      is queued (past 9999.png the numbers
                                      grow to five digits and more: ls -v
                                      lists them in order)
                          at-MS.png   when the clock passes a --shot-at time
                          final.png   the last picture the game showed
                        Files of those names are replaced, others left alone.
  --shot-at MS,MS,...   program times in milliseconds for at-MS.png; needs
                        --shots. Times after the run's end get no picture,
                        and one line on standard error says so.

Animation and video:
  --apng FILE           the whole run as an animated PNG (- is standard
                        output), played once: a frame for every change of
                        the picture, shown for exactly as long as the game
                        showed it, from program time 0 to the end of the run;
                        16 colours as the pictures. It ends on final.png's
                        picture (which lasts no time when the run ended just
                        as it came, e.g. when the keys ran out).
  --video FILE          the run as a video with its sound (the WAV's): .webm
                        (VP9, Opus) or .mp4 (H.264, AAC) by the name's ending;
                        50 frames a second, each pixel a 2x2 block (1280x960).
                        Needs ffmpeg (the Debian package ffmpeg).

Sound (FILE - is standard output):
  --sound-log FILE      one line per tone: start_ms frequency_hz duration_ms,
                        in milliseconds of program time, whole numbers unless
                        a time has a fraction, then up to three decimals (1.5)
  --wav FILE            the speaker's sound as a WAV file, 48 kHz, mono,
                        16-bit, from program time 0 to the end of the run

Each file is written under a temporary name beside it and renamed into place
when it is whole (the sound files once the run has ended well), with the owner
and permissions of the file it replaces, so a run that fails or is stopped
(SIGINT, SIGTERM, SIGHUP) leaves no partial file and replaces none. A file with
other hard links, or in a folder you may not write, is written into instead,
once the output is whole. Links are followed as the shell's > follows them. A
device, a pipe and standard output by any name (/dev/stdout, /dev/fd/N) are
written as they are, appended to where the shell opened them so. Two names
for one file (the script and an output, two outputs, an output and a picture
in DIR) are refused.

  -h, --help            show this help

The key script is a list of tokens separated by white space:
  x                     a single character types that key (UTF-8; it must be
                        in code page 437, like a, Z, 7, ?, ü or ß)
  up down left right enter esc space backspace tab home end pgup pgdn ins del
  f1 ... f12  ctrl-a ... ctrl-z  alt-a ... alt-z  center (the keypad's 5)
                        the keys of those names (any letter case)
  shift-up ctrl-left alt-down ...  ctrl-enter  ctrl-home ctrl-end ctrl-pgup
  ctrl-pgdn
                        the arrows with shift-, ctrl- or alt-, and enter, home,
                        end, pgup and pgdn with ctrl-: a PC keyboard's codes
  ctrl-break            a break instead of a key: the program ends with 255
  +N                    N milliseconds pass before the next key arrives; at
                        most 86400000 (a day)
  clock HH:MM:SS.cc     before everything else: the time of day when the
                        program starts, as --clock gives it (which wins);
                        gerippel --record starts its scripts so

Keys arrive on the script's clock, which starts at 0 and which each +N moves
on. Keys with no +N between them arrive at the same moment and wait in the
keyboard queue in their order; the game reads them when it next asks for a
key. (The queue holds 4096 keys; like the PC's, it drops keys typed into it
when full, e.g. while the game is busy. More than 4096 keys at one moment are
an error, since those after the 4096th could never arrive.) A +N after the
last key changes nothing: once the game waits for a key and the script has
none left, the run ends.

The script is read as the game needs its keys, so it may be as long as you
like, even endless (a pipe): the game plays on as long as keys come, until it
ends (an end screen gets its Enter) or the script has no more. The script must
be well-formed UTF-8 without control characters (a byte-order mark at its
start is skipped), and no token is longer than 32 bytes; an error is reported
at its line and column. An error in --keys or in a file stops the run before
anything runs. A pipe is read as it comes: an error near its start stops the
run before anything runs, one later on stops it there, and the sound files
are then not written.

Examples:
  gerippel-headless --keys "+3000 enter +3000 up up left +1000 right" --shots shots
    The intro until 3 s (Enter ends it and, read again, the title's wait),
    the title and its tune, three steps at 6 s and one more at 7 s; then the
    game waits for a key and the run ends with 124. The pictures show the
    title, the frame after the three steps and the one after the last.
  gerippel-headless --keys-file game.keys --clock 12:00:00 --sound-log -
    Replays a game from a file and lists its tones.

Exit status:
  0     the game ended
  1     graphics could not be started
  2     a bad command line, a key script that cannot be read or has an error,
        or an output that cannot be written: one line on standard error says
        why (nothing runs when it is known beforehand; the first failed write
        stops the run)
  124   the game waited for a key and the script had none left; one line on
        standard error says when
  255   the program ended on ctrl-break
)";

}  // namespace cli
