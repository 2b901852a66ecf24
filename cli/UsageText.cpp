/*
 * Builds two texts for the user, the help and the version statement, and returns each as one
 * string without printing it. The help is a chain of large blocks that are translated separately
 * and joined in reading order. The version statement instead fills values from the build identity
 * into short translated patterns, line by line. The two functions share no state and can be called
 * in any order, but both take their wording from the message catalogue, so what they return
 * depends on the user's language.
 */
#include "cli/CommandLine.h"

#include "messages/Messages.h"
#include "validation/BuildIdentity.h"

namespace quarnel::cli {

// The help, whole: every option, every form of input and every exit status,
// so that it answers without the manual page (which says the same at more
// length). Each block is one catalogue entry.
std::string usageText() {
    // Adjacent literals join at compile time, so each block reaches the catalogue as one text; a
    // stray + inside a block would break that. A block that opens with a newline starts a new
    // section, while the others continue the option list. Limits and defaults are plain text here,
    // so a changed constant needs a change here too. The example can be checked by hand: sqrt(1500
    // * 0.65 * 9.5 * 19.62 / 1000) is 13.48. The shares come from ln(10.5/9.5) = 0.100 and
    // ln(0.8/0.65) = 0.208, or 32.5 and 67.5 percent; the larger remainder lifts distance to 33.
    return messages::translated(
        "Usage: quarnel-calc [OPTIONS] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
        "       quarnel-calc --range [OPTIONS] [--] DISTANCE FRICTION WEIGHT1 WEIGHT2\n"
        "       quarnel-calc [--range] [OPTIONS] --batch [FILE|-]\n"
        "       quarnel-calc --uncertainty [MONTE CARLO OPTIONS] [OPTIONS] [--] DISTANCE\n"
        "                    FRICTION WEIGHT1 WEIGHT2\n"
        "       quarnel-calc --report FILE.pdf [CASE TEXTS] [OPTIONS] [--] DISTANCE\n"
        "                    FRICTION WEIGHT1 WEIGHT2\n"
        "       quarnel-calc --validate [--report FILE.pdf] [--cases TABLE] [--format F]\n"
        "       quarnel-calc --open CASE [--report FILE.pdf] [--save CASE] [--format F]\n"
        "       quarnel-calc --help | --version\n"
        "\n"
        "Computes the speed of vehicle 1 at impact by the braking-energy relation\n"
        "1/2 m1 v^2 = FRICTION * 9.81 * m2 * DISTANCE, that is\n"
        "sqrt(WEIGHT2 * FRICTION * DISTANCE * 19.62 / WEIGHT1), and prints it in m/s\n"
        "and km/h, separated by a tab. DISTANCE is in metres, WEIGHT1 and WEIGHT2 in\n"
        "kilograms. Numbers are written with \".\" as the decimal mark on every\n"
        "machine, whatever its regional settings.\n") +
           messages::translated(
        "\n"
        "Inputs (with \".\" as the decimal mark, or \",\" with --decimal-comma):\n"
        "  NUMBER         a number: 10, 0.7, 1E3 (-5 after --)\n"
        "  LOW..HIGH      an interval of two numbers (9.5..10.5): with --range and\n"
        "                 --report its bounds are computed; with --uncertainty it is a\n"
        "                 rectangular distribution\n"
        " With --uncertainty also these distributions:\n"
        "  normal:MEAN:SD            normal, of standard deviation SD\n"
        "  triangular:LOW:MODE:HIGH  triangular\n"
        "  student:MEAN:S:N          the mean of N >= 3 measurements with sample\n"
        "                            standard deviation S (Student's t with N - 1\n"
        "                            degrees of freedom)\n"
        "  skids:V1,V2,...           test skids, for FRICTION: each V is a friction\n"
        "                            coefficient or SPEED/DISTANCE of a skid to rest\n"
        "                            (km/h and m: mu = v^2 / (2 * 9.81 * s), v in m/s);\n"
        "                            at least 3, taken as student:MEAN:S:N of them;\n"
        "                            with --decimal-comma separated by \";\"\n"
        "                            (skids:0,62;0,70;0,66)\n") +
           messages::translated(
        "\n"
        "Options:\n"
        "  --decimal-comma  numbers with \",\" as the decimal mark (12,5), in the\n"
        "                 inputs and in every result; --batch rows and --format csv\n"
        "                 then have their fields separated by \";\" (10;0,7;1000;1500),\n"
        "                 as spreadsheets write CSV where the decimal mark is \",\". The\n"
        "                 digits are those computed for the same numbers written\n"
        "                 with \".\"\n"
        "  --separator C  compute exactly as the window does where the regional\n"
        "                 decimal symbol is C (one character). As in the window, only\n"
        "                 \".\" computes: with any other symbol the program's constant\n"
        "                 9.81 is not a number and every computation fails on it\n"
        "  --format F     what standard output holds: text (the lines described\n"
        "                 here, the default), csv (a header row whose names carry the\n"
        "                 units, then plain numbers) or json (one object of fixed\n"
        "                 English keys, the units in the key names: \"ms\", \"kmh\"), for\n"
        "                 one computation, --range, --uncertainty, --validate and\n"
        "                 --batch. Their numbers are the text lines' digits (see man\n"
        "                 quarnel-calc)\n"
        "  --range        each input is a number or an interval LOW..HIGH.\n"
        "                 Prints the lines 'lowest' and 'highest' with the speeds\n"
        "                 computed for (DISTANCE LOW, FRICTION LOW, WEIGHT1 HIGH,\n"
        "                 WEIGHT2 LOW) and for the opposite corner, then one line\n"
        "                 'share' per interval: its name and its share of the spread\n"
        "                 ln(HIGH/LOW) / sum of all ln(HIGH/LOW), in whole percents\n"
        "                 adding up to 100 (largest remainders round up, the earlier\n"
        "                 input first among equal ones; all 0 when no interval has\n"
        "                 width). Every bound must be a positive number and LOW not\n"
        "                 above HIGH. An interval holds exactly one \"..\": a bound may\n"
        "                 start or end with the decimal mark, but not beside the \"..\"\n"
        "                 (1...5 is refused: write 1.0..5 or 1..0.5)\n"
        "  --batch [FILE|-]  read CSV rows DISTANCE,FRICTION,WEIGHT1,WEIGHT2 from\n"
        "                 FILE, or from standard input without FILE or with - (blank\n"
        "                 lines and a byte-order mark at the start are skipped), and\n"
        "                 write the CSV rows distance,friction,weight1,weight2,ms,kmh,\n"
        "                 error; with --range the fields may be intervals and the rows\n"
        "                 written are distance,friction,weight1,weight2,ms_low,\n"
        "                 kmh_low,ms_high,kmh_high,error\n") +
           messages::translated(
        "  --uncertainty  the speed's distribution by the Monte Carlo method of JCGM 101,\n"
        "                 each input one of the forms above. An input with more than\n"
        "                 0.01 of its probability at or below zero is refused; a\n"
        "                 smaller part is cut off (line truncated). Prints the lines\n"
        "                 estimate, mean, stdev, interval (probabilistically\n"
        "                 symmetric), shortest, at-least and at-most (one-sided\n"
        "                 bounds), share (each uncertain input's part of the variance\n"
        "                 of ln v), budget, gum and gum-check (the GUM's budget and\n"
        "                 interval, and whether they hold here), limit, undecided,\n"
        "                 trials and tolerance (see man quarnel-calc). Its options:\n"
        "  --trials M     M trials (at least 100/(1-P)); without it the adaptive\n"
        "                 procedure (blocks of at least 10000 trials until the printed\n"
        "                 figures hold to two significant digits of the standard\n"
        "                 uncertainty and, with --limit, the verdict is settled; at\n"
        "                 most 10000000 trials)\n"
        "  --seed S       the generator's seed, 0 to 18446744073709551615 (default 7)\n"
        "  --coverage P   the coverage probability in percent, above 50 and below 100\n"
        "                 (default 95)\n"
        "  --limit L      a speed limit in km/h: P(v > L), its uncertainty u and\n"
        "                 the verdict, with p = P/100: exceeded (P(v > L) - 2u >= p),\n"
        "                 not exceeded (P(v > L) + 2u <= 1 - p) or inconclusive\n"
        "  --threads N    draw on N threads (default: the processor's cores); the\n"
        "                 lines are the same for every N\n"
        "  --common-weight-error R  a relative standard uncertainty of R percent\n"
        "                 (normal) shared by both weights, as of one scale. With\n"
        "                 --report the page shows the findings, a histogram and the\n"
        "                 verdict\n") +
           messages::translated(
        "  --validate     run the built-in table of known answers through the\n"
        "                 computation on this machine and check that the program\n"
        "                 files are those that were built (against the list of\n"
        "                 their SHA-256 that the package installs). Prints the\n"
        "                 program's identity, one line per file, then one line per\n"
        "                 case: ok or FAIL, separator, the four inputs, expected,\n"
        "                 obtained; last 'N passed, M failed'. With --report FILE\n"
        "                 it writes the statement as a PDF in Spanish instead, by the\n"
        "                 rules of --report\n"
        "  --cases TABLE  with --validate: the cases of a table file of the same form\n"
        "                 instead of the built-in ones; the statement names it\n") +
           messages::translated(
        "  --report FILE  write a PDF report (A4, in Spanish) of the computation to\n"
        "                 FILE and print one line naming it. Each input may be a\n"
        "                 number or an interval LOW..HIGH, and every input must be a\n"
        "                 positive number, as with --range; a value outside the\n"
        "                 ranges met in practice (friction 0.1 to 1.2, weight 50 to\n"
        "                 60,000 kg, distance up to 300 m) is marked on the page and\n"
        "                 named on standard error. The file is written beside its\n"
        "                 place under another name and then renamed, so a failed run\n"
        "                 leaves an existing FILE as it was; a read-only FILE is not\n"
        "                 replaced\n"
        "  Case texts of the report (each optional, any length):\n"
        "    --case TEXT             case or police report number\n"
        "    --author TEXT           author, with badge or registration number\n"
        "    --vehicles TEXT         the vehicles and their plates\n"
        "    --place TEXT            place of the accident\n"
        "    --date TEXT             date and time of the accident\n"
        "    --friction-source TEXT  where the friction value comes from\n"
        "    --notes TEXT            conclusions\n"
        "  --             end of options, for inputs that begin with - (such as -5)\n"
        "  --help         show this help\n"
        "  --version      show the version, the source revision and the compiler\n"
        "                 the program was built from and with\n"
        "Each option may be given once.\n") +
           messages::translated(
        "\n"
        "Case files (JSON, .quarnel):\n"
        "  --open CASE    the inputs, options and case texts kept in a case file\n"
        "                 instead of the command line's; the output is that command\n"
        "                 line's. Beside it only --report FILE.pdf, --save FILE and\n"
        "                 --format F.\n"
        "  --save CASE    also keeps the command's inputs, options and case texts in\n"
        "                 a case file (written whole or not at all), once they have\n"
        "                 passed; case texts may then be given without --report.\n") +
           messages::translated(
        "\n"
        "Example:\n"
        "  $ quarnel-calc --range 9.5..10.5 0.65..0.8 1000 1500\n"
        "  lowest\t13.48 m/s\t48.53 km/h\n"
        "  highest\t15.72 m/s\t56.6 km/h\n"
        "  share\tdistance\t33%\n"
        "  share\tfriction\t67%\n"
        "\n"
        "Exit status:\n"
        "  0  done (with --validate: every case passed and the files are as built)\n"
        "  1  a computation error (with --range naming the corner; with\n"
        "     --uncertainty also the adaptive procedure stopping at its cap, after\n"
        "     printing its lines); with --batch, some row has an error\n"
        "  2  usage error: an option, or an input that cannot be read as one of its\n"
        "     forms (with --range and --report also a bound that is not positive, or\n"
        "     LOW above HIGH), named on standard error; nothing is computed\n"
        "  3  --validate: a case failed or a program file is not the one built\n"
        "  4  output not written: the report, the case file of --save or standard\n"
        "     output could not be written (a full disk, a closed stream), or the\n"
        "     report program could not be started\n");
}

// Puts the program's identity on the first line untranslated, then the revision, the compiler and
// the Qt version, each filled into its own translated pattern, and last a sentence on how to check
// the installation. The values enter through %1 after the pattern has been looked up, so a
// translation may place them where its grammar wants them. The line ends are added here and not in
// the patterns, so a translation cannot lose one. The text already ends with a newline, and a
// caller that adds another prints an empty line.
std::string versionText() {
    // One call supplies all four values, so the lines describe the same build. The local keeps the
    // strings alive until the whole return expression has been evaluated.
    const validation::BuildIdentity identity = validation::buildIdentity();
    // The first operand has to be a std::string for the chain to append text; with a plain
    // character pointer, adding '\n' would move the pointer instead. The last sentence has no
    // value to fill in, so it is only translated, while the labelled lines go through the function
    // that takes arguments.
    return identity.program + '\n' +
           messages::message("source revision: %1", {identity.revision}) + '\n' +
           messages::message("compiler: %1", {identity.compiler}) + '\n' +
           messages::message("Qt of the window and the report program: %1",
                             {identity.qtVersion}) +
           '\n' +
           messages::translated("quarnel-calc --validate checks this installation against its "
                                "known answers and the SHA-256 of its files.") +
           '\n';
}

} // namespace quarnel::cli
