#!/usr/bin/env python3
"""Writes the known-answer table of `quarnel-calc --validate` (cases.tsv).

Every expected text is computed here with exact rational arithmetic
(fractions.Fraction), independently of the program's C++: each step of the
computation is carried out on exact values and then rounded exactly as the
machine rounds it.

  - A number text is read by its syntax (blanks, sign, digits, separator,
    digits, exponent with the 500 rule, blanks) into an exact rational, which
    is rounded once to the 80-bit extended format (64-bit mantissa, exponents
    -16382..16383 with subnormals down to 2^-16445, nearest with ties to even).
    A value that rounds beyond the largest extended number makes the text
    invalid.
  - Storing as a double rounds that extended value again (53-bit mantissa,
    exponents -1022..1023, subnormals down to 2^-1074, ties to even): a double
    rounding, as the machine does it. A value that rounds beyond the largest
    double is an overflow; one below the smallest becomes zero.
  - Each product m2*mu, *d, *19.62 and the quotient /m1 is the exact result of
    two doubles, rounded to extended and then to double (19.62 is the double
    nearest to 19.62). A zero weight 1 gives division by zero, or an invalid
    operation when the dividend is zero as well.
  - The square root is the exact root rounded once to extended (no root of a
    double can lie half-way between two extended numbers). A negative
    quotient is an invalid operation; a zero of either sign gives zero.
  - m/s: root*100 rounded to extended; km/h: root*3.6 (3.6 as the extended
    number nearest to it) rounded to extended, then *100 rounded to extended.
    Each is rounded to an integer, ties to even; one outside the signed 64-bit
    range is an invalid operation. The integer /100 is rounded to extended,
    then stored as a double.
  - Text: the double's exact value is rounded to 18 significant digits (ties
    to even), then cut to 15 where the 16th digit is below 5 and carried up
    otherwise; trailing zeros are dropped and the general format applies
    (exponent form below 1E-4 and from 1E15 on).

Usage: make_cases.py            writes the table to standard output
       make_cases.py --search   prints candidate inputs whose exact speed lies
                                near a rounding boundary, and where a plain
                                double computation gives other digits
"""

import decimal
import math
import sys
from fractions import Fraction

# ---- binary floating point, exactly


class FloatOverflow(Exception):
    pass


class Format:
    def __init__(self, precision, min_exponent, max_exponent):
        self.precision = precision
        self.min_exponent = min_exponent  # of the smallest normal number
        self.max_exponent = max_exponent
        self.largest = (2 - Fraction(2) ** (1 - precision)) * Fraction(2) ** max_exponent


EXTENDED = Format(64, -16382, 16383)
DOUBLE = Format(53, -1022, 1023)


def binary_exponent(a):
    """The e with 2^e <= a < 2^(e+1), for a > 0."""
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    elif Fraction(2) ** (e + 1) <= a:
        e += 1
    return e


def half_even(a):
    """a rounded to an integer, ties to even."""
    whole, rest = divmod(a.numerator, a.denominator)
    twice = 2 * rest
    if twice > a.denominator or (twice == a.denominator and whole % 2 == 1):
        whole += 1
    return whole


def rounded(x, fmt):
    """x rounded to the format, nearest with ties to even; FloatOverflow when the
    result lies beyond its largest number. Underflow is silent."""
    if x == 0:
        return Fraction(0)
    magnitude = abs(x)
    exponent = max(binary_exponent(magnitude), fmt.min_exponent)
    quantum = Fraction(2) ** (exponent - fmt.precision + 1)
    result = half_even(magnitude / quantum) * quantum
    if result > fmt.largest:
        raise FloatOverflow()
    return result if x > 0 else -result


def extended_sqrt(q):
    """The square root of q >= 0 rounded to extended; no ties can occur."""
    if q == 0:
        return Fraction(0)
    e = binary_exponent(q) // 2  # 2^e <= sqrt(q) < 2^(e+1)
    scaled = q * Fraction(2) ** (2 * (63 - e))  # its root lies in [2^63, 2^64)
    twice = math.isqrt(math.floor(4 * scaled))  # floor(2 * root)
    return Fraction((twice + 1) // 2) * Fraction(2) ** (e - 63)


# ---- the errors, with their messages


class CalcError(Exception):
    def __init__(self, cls, message):
        super().__init__(cls + ": " + message)
        self.text = cls + ": " + message


def convert_error(text):
    return CalcError("EConvertError", "'%s' is not a valid floating point value" % text)


def overflow():
    return CalcError("EOverflow", "Floating point overflow")


def zero_divide():
    return CalcError("EZeroDivide", "Floating point division by zero")


def invalid_op():
    return CalcError("EInvalidOp", "Invalid floating point operation")


# ---- number texts


def read_number(text, separator):
    """The exact value of a number text rounded to extended, or CalcError."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    digits = ""
    while i < n and text[i] in "0123456789":
        digits += text[i]
        i += 1
    fraction = ""
    has_separator = False
    if i < n and text[i] == separator:
        has_separator = True
        i += 1
        while i < n and text[i] in "0123456789":
            fraction += text[i]
            i += 1
    if not digits and not fraction and not has_separator:
        raise convert_error(text)
    exponent = 0
    if i < n and text[i] in "Ee":
        i += 1
        exponent_negative = False
        if i < n and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        while i < n and text[i] in "0123456789":
            if exponent >= 500:
                raise convert_error(text)
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exponent_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        raise convert_error(text)
    value = Fraction(int(digits + fraction or "0")) * Fraction(10) ** (exponent - len(fraction))
    try:
        value = rounded(value, EXTENDED)
    except FloatOverflow:
        raise convert_error(text)
    return -value if negative else value


def stored(x):
    """An extended value stored as a double."""
    try:
        return rounded(x, DOUBLE)
    except FloatOverflow:
        raise overflow()


def via_extended(x):
    """An exact result computed in extended precision and stored as a double."""
    try:
        return stored(rounded(x, EXTENDED))
    except FloatOverflow:
        raise overflow()


def decimal_exponent(a):
    """The X with 10^(X-1) <= a < 10^X, for a > 0."""
    x = len(str(a.numerator)) - len(str(a.denominator))
    while Fraction(10) ** x <= a:
        x += 1
    while Fraction(10) ** (x - 1) > a:
        x -= 1
    return x


def number_text(value, separator="."):
    """The general format with 15 significant digits."""
    if value == 0:
        return "0"
    magnitude = abs(value)
    x = decimal_exponent(magnitude)
    eighteen = half_even(magnitude * Fraction(10) ** (18 - x))
    if eighteen == 10**18:
        eighteen, x = 10**17, x + 1
    fifteen = eighteen // 1000
    if (eighteen // 100) % 10 >= 5:
        fifteen += 1
        if fifteen == 10**15:
            fifteen, x = 10**14, x + 1
    digits = str(fifteen).rstrip("0")
    if x > 15 or x < -3:
        text = digits[0]
        if len(digits) > 1:
            text += separator + digits[1:]
        text += "E" + ("-" if x - 1 < 0 else "") + str(abs(x - 1))
    elif x > 0:
        text = digits[:x].ljust(x, "0")
        if len(digits) > x:
            text += separator + digits[x:]
    else:
        text = "0" + separator + "0" * (-x) + digits
    return ("-" if value < 0 else "") + text


# ---- the computation

TWICE_GRAVITY = rounded(Fraction("19.62"), DOUBLE)
KMH_PER_MS = rounded(Fraction("3.6"), EXTENDED)
INT64 = 2**63


def hundredths(value):
    """value*100 rounded to an integer, /100, as a double."""
    try:
        scaled = rounded(value * 100, EXTENDED)
    except FloatOverflow:
        raise overflow()
    whole = half_even(scaled)
    if not -INT64 <= whole < INT64:
        raise invalid_op()
    return stored(rounded(Fraction(whole, 100), EXTENDED))


def compute(separator, texts):
    """The two display texts joined by a blank, or the error's text."""
    try:
        stored(read_number("9.81", separator))
        d, mu, m1, m2 = (stored(read_number(t, separator)) for t in texts)
        t = via_extended(m2 * mu)
        t = via_extended(t * d)
        t = via_extended(t * TWICE_GRAVITY)
        if m1 == 0:
            raise zero_divide() if t != 0 else invalid_op()
        q = via_extended(t / m1)
        if q < 0:
            raise invalid_op()
        root = extended_sqrt(q)
        ms = hundredths(root)
        kmh = hundredths(rounded(root * KMH_PER_MS, EXTENDED))
        return number_text(ms) + " m/s " + number_text(kmh) + " km/h"
    except CalcError as error:
        return error.text


def compute_with_doubles(texts):
    """The same formula as a plain double-precision program would write it, for
    finding the cases where the steps above give other digits."""
    d, mu, m1, m2 = (float(t) for t in texts)
    v = math.sqrt(m2 * mu * d * 19.62 / m1)
    ms = round(v * 100) / 100
    kmh = round(v * 3.6 * 100) / 100
    return "%s m/s %s km/h" % (number_text(Fraction(ms)), number_text(Fraction(kmh)))


# ---- the cases: separator, distance, friction, weight 1, weight 2 and what
# each one checks. Texts are printable; none holds a tab.

CASES = [
    # the worked examples
    (".", "10", "0.7", "1000", "1500", "worked example"),
    (".", "25", "0.75", "1200", "1200", "worked example"),
    (".", "12.5", "0.8", "1500", "900", "worked example"),
    (".", "0", "0.5", "1000", "1000", "worked example: no distance"),
    (".", "1", "1", "1255.68", "1", "worked example: 0.125 m/s, tie to even"),
    # the error classes
    (".", "abc", "0.7", "1000", "1500", "EConvertError, the text quoted"),
    (".", "1E400", "0.7", "1000", "1500", "EOverflow: beyond the double range"),
    (".", "1E200", "1E200", "1", "1", "EOverflow: a product"),
    (".", "10", "0.7", "0", "1500", "EZeroDivide"),
    (".", "0.00", "0.00", "0.00", "0.00", "EInvalidOp: 0/0, the start values"),
    (".", "-10", "0.7", "1000", "1500", "EInvalidOp: negative quotient"),
    (".", "-10", "0.7", "1000", "-1500", "two signs cancel"),
    (".", "10", "0.7", "abc", "1E400", "the first failing text decides"),
    # the separator
    (",", "10", "0.7", "1000", "1500", "separator ',': the constant fails"),
    (",", "10", "0,7", "1000", "1500", "separator ',': even with comma inputs"),
    ("·", "10", "0·7", "1000", "1500", "a third separator fails alike"),
    (".", "12,5", "0.8", "1500", "900", "the comma form with separator '.'"),
    # number syntax
    (".", "+10", "+0.7", "1000", "1500", "plus signs"),
    (".", "1E1", "7e-1", "1e3", "1.5E+3", "exponents"),
    (".", "10E", "0.7E+", "1000e-", "1500", "exponent letter without digits"),
    (".", "  10  ", " 0.7", "1000 ", "1500", "blanks before and after"),
    (".", ".7E1", ".7", "1000.", "1500.", "leading and trailing separator"),
    (".", ".", "0.7", "1000", "1500", "a lone separator is zero"),
    (".", "-.", "0.7", "1000", "1500", "a sign and a lone separator: minus zero"),
    (".", "", "0.7", "1000", "1500", "an empty text"),
    (".", "10", " ", "1000", "1500", "blanks only"),
    (".", "10", "0.7", "-", "1500", "a lone sign"),
    (".", "10", "0.7", "1000", "E3", "the exponent letter first"),
    (".", "- 10", "0.7", "1000", "1500", "a blank after the sign"),
    (".", "10 .5", "0.7", "1000", "1500", "a blank before the separator"),
    (".", "1.0.5", "0.7", "1000", "1500", "a second separator"),
    (".", "0x10", "0.7", "1000", "1500", "no hexadecimal"),
    (".", "INF", "0.7", "1000", "1500", "no infinity"),
    (".", "1E0000000001", "0.7", "1000", "1500", "leading zeros of an exponent"),
    (".", "1E5000", "0.7", "1000", "1500", "exponent digits after 500"),
    (".", "1E500", "0.7", "1000", "1500", "exponent 500 read whole: overflow"),
    (".", "1E4990", "0.7", "1000", "1500", "exponent 4990 read whole: beyond extended"),
    (".", "1E-4990", "0.7", "1000", "1500", "underflow to zero"),
    # magnitudes near the limits of the extended and double formats
    (".", "1.18973149535723176502E4932", "1", "1", "1", "at the largest extended"),
    (".", "1.18973149535723176508E4932", "1", "1", "1", "just beyond the largest extended"),
    (".", "3.6452E-4951", "1", "1", "1", "the smallest extended subnormal"),
    (".", "1.7976931348623157E308", "0.01", "1E300", "1", "the largest double"),
    (".", "1.797693134862315807E308", "1", "1", "1", "rounds beyond the largest double"),
    (".", "4.9406564584124654E-324", "1E300", "1E-20", "1E8", "the smallest double subnormal"),
    (".", "2.4E-324", "1", "1", "1", "below half the smallest double: zero"),
    (".", "3.1855447E31", "1", "1", "1", "m/s 2.5E16: km/h just fits 64 bits"),
    (".", "3.4E31", "1", "1", "1", "km/h beyond 64 bits, m/s not"),
    (".", "4.34E35", "1", "1", "1", "m/s beyond 64 bits"),
    (".", "1E300", "1", "1", "1", "far beyond 64 bits"),
    (".", "50968.399592252803", "1", "1", "1", "a whole number of m/s"),
]

# Inputs whose exact speed lies on a rounding boundary (a last kept digit
# followed by 5) or within 1E-9 of one, found by --search; and inputs where a
# plain double computation shows other digits.
BOUNDARY_CASES = [
    (".", "1", "1", "31392", "1", "exactly 0.025 m/s; doubles alone give 0.02"),
    (".", "1", "1", "139.52", "1", "exactly 0.375 m/s"),
    (".", "1", "1", "50.2272", "1", "exactly 0.625 m/s"),
    (".", "289", "1", "784800", "1", "exactly 0.085 m/s; doubles alone give 0.08"),
    (".", "8242641", "1", "784800", "1", "exactly 14.355 m/s"),
    (".", "9", "1", "10171008", "1", "exactly 0.015 km/h; doubles alone give 0.02"),
    (".", "5329", "1", "10171008", "1", "exactly 0.365 km/h; doubles alone give 0.36"),
    (".", "106812225", "1", "10171008", "1", "exactly 51.675 km/h"),
    (".", "10.0027195279", "0.7", "1000", "1500", "2E-10 below 14.355 m/s"),
    (".", "10.0027195285", "0.7", "1000", "1500", "2.3E-10 above 14.355 m/s"),
    (".", "25.0128593269", "0.75", "1200", "1200", "1.2E-10 below 19.185 m/s"),
    (".", "25.0128593275", "0.75", "1200", "1200", "1.1E-10 above 19.185 m/s"),
    (".", "12.5034659377", "0.8", "1500", "900", "5E-10 below 39.065 km/h"),
    (".", "12.5034659383", "0.8", "1500", "900", "4.4E-10 above 39.065 km/h"),
    (".", "20.3457699864", "0.65", "1350", "1100", "3.6E-10 below 52.345 km/h"),
    (".", "20.345769987", "0.65", "1350", "1100", "4.1E-10 above 52.345 km/h"),
]


# ---- --range: the corners and the shares of the spread

INPUT_NAMES = ("distance", "friction", "weight1", "weight2")


def bounds_of(text):
    """The (LOW, HIGH) texts of an input: an interval holds exactly one "..";
    a single number is both bounds."""
    if text.count("..") == 1 and "..." not in text:
        low, high = text.split("..")
        return low, high, True
    return text, text, False


def whole_percents(weights):
    """Each weight's share of their sum in whole percents adding up to 100:
    every share cut to a whole percent, the missing percents one each to the
    largest remainders, the earlier first among remainders within 1E-9 of a
    percent of each other."""
    total = sum(weights)
    exact = [w / total * 100 for w in weights]
    percents = [int(e) for e in exact]
    remainders = [e - int(e) for e in exact]
    given = [False] * len(weights)
    while sum(percents) < 100:
        largest = max(r for r, g in zip(remainders, given) if not g)
        i = next(i for i, r in enumerate(remainders)
                 if not given[i] and r >= largest - decimal.Decimal("1E-9"))
        given[i] = True
        percents[i] += 1
    return percents


def compute_range(separator, texts):
    """The lowest and highest speed (the corners (d LOW, mu LOW, m1 HIGH, m2
    LOW) and the opposite one, each computed as one computation) and each
    interval's share of ln(v_high / v_low) = 1/2 sum ln(HIGH / LOW)."""
    bounds = [bounds_of(t) for t in texts]
    corners = []
    for name, low in (("lowest", True), ("highest", False)):
        picks = [b[0] if (low if i != 2 else not low) else b[1] for i, b in enumerate(bounds)]
        result = compute(separator, picks)
        if result.startswith("E"):
            return "%s corner (distance %s; friction %s; weight1 %s; weight2 %s): %s" % (
                name, *picks, result)
        corners.append(result)
    decimal.getcontext().prec = 50
    logs, names = [], []
    for name, (low, high, interval) in zip(INPUT_NAMES, bounds):
        if interval:
            ln = lambda t: decimal.Decimal(read_number(t, separator).numerator).ln() - \
                decimal.Decimal(read_number(t, separator).denominator).ln()
            logs.append(ln(high) - ln(low))
            names.append(name)
    shares = " ".join("%s %d%%" % (n, p) for n, p in zip(names, whole_percents(logs)))
    return "%s .. %s; %s" % (corners[0], corners[1], shares)


RANGE_CASES = [
    (".", "9.5..10.5", "0.65..0.8", "1000", "1500", "range: the worked example"),
    (".", "10", "0.7", "950..1050", "1450..1550", "range: weight 1 falls, weight 2 grows"),
    (".", "12..14", "0.55..0.7", "1180..1220", "1480..1520", "range: four intervals"),
    (".", "9..11", "0.63..0.77", "900..1100", "1500", "range: three equal shares, the earlier first"),
    (".", "8242641..8300000", "1", "784800", "1", "range: the lowest corner exactly on 14.355 m/s"),
    (".", "1E40..2E40", "1", "19.62", "1", "range: an error at the lowest corner"),
    (".", ".5..1", "1..5.", "1000", "1500", "range: bounds with a leading and trailing separator"),
    (",", "9,5..10,5", "0,65..0,8", "1000", "1500", "range: separator ',': the constant fails"),
]


# ---- --uncertainty: one uncertain input, whose speed's quantiles and
# P(v > L) have closed forms (v = k sqrt(x) for x the uncertain input, or
# k / sqrt(x) for weight 1), against a run of fixed seed and trials; the
# program passes when it is within the stated tolerances, which are about five
# standard errors of the Monte Carlo at that number of trials.

UNCERTAINTY_TRIALS = 200000
UNCERTAINTY_SEED = 7
SPEED_TOLERANCE = "0.05"   # km/h, each interval end
PROBABILITY_TOLERANCE = "0.005"


def normal_quantile(q, mean, sd):
    from statistics import NormalDist
    return NormalDist(mean, sd).inv_cdf(q)


def normal_cdf(x, mean, sd):
    from statistics import NormalDist
    return NormalDist(mean, sd).cdf(x)


def triangular_quantile(q, a, c, b):
    """Of the triangular distribution on [a, b] with mode c."""
    if q < (c - a) / (b - a):
        return a + math.sqrt(q * (b - a) * (c - a))
    return b - math.sqrt((1 - q) * (b - a) * (b - c))


def triangular_cdf(x, a, c, b):
    if x <= a:
        return 0.0
    if x <= c:
        return (x - a) ** 2 / ((b - a) * (c - a))
    if x < b:
        return 1 - (b - x) ** 2 / ((b - a) * (b - c))
    return 1.0


def uncertainty_expected(case):
    """'interval LOW HIGH km/h; P(v > L km/h) P' from the closed forms (95 %)."""
    fixed, which, quantile, cdf, limit = case
    d, mu, m1, m2 = (float(x) if x is not None else None for x in fixed)
    def speed(values):
        dd, uu, w1, w2 = values
        return math.sqrt(w2 * uu * dd * 19.62 / w1) * 3.6
    def at(x):
        values = [d, mu, m1, m2]
        values[which] = x
        return speed(values)
    low_q, high_q = (0.025, 0.975) if which != 2 else (0.975, 0.025)  # v falls with m1
    low, high = at(quantile(low_q)), at(quantile(high_q))
    # v > L where x > x_L (or x < x_L for weight 1), x_L solving at(x_L) = L.
    values = [d, mu, m1, m2]
    values[which] = 1.0
    unit = speed(values)  # the speed at x = 1: v = unit * sqrt(x) or unit / sqrt(x)
    x_limit = (limit / unit) ** 2 if which != 2 else (unit / limit) ** 2
    above = 1 - cdf(x_limit) if which != 2 else cdf(x_limit)
    return "interval %.2f %.2f km/h; P(v > %s km/h) %.4f" % (low, high, number_text(Fraction(limit)), above)


UNCERTAINTY_CASES = [
    # inputs as typed, then (fixed values with the uncertain one None, its
    # index, its quantile function, its distribution function, the limit)
    ((".", "12", "0.55..0.70", "1200", "1500"),
     (("12", None, "1200", "1500"), 1, lambda q: 0.55 + 0.15 * q,
      lambda x: min(max((x - 0.55) / 0.15, 0.0), 1.0), 50.0),
     "uncertainty: rectangular friction, the closed form's interval and P(v > 50 km/h)"),
    ((".", "normal:14.2:0.6", "0.62", "1320", "1250"),
     ((None, "0.62", "1320", "1250"), 0, lambda q: normal_quantile(q, 14.2, 0.6),
      lambda x: normal_cdf(x, 14.2, 0.6), 46.0),
     "uncertainty: normal distance, the closed form's interval and P(v > 46 km/h)"),
    ((".", "10", "0.7", "triangular:950:1000:1100", "1500"),
     (("10", "0.7", None, "1500"), 2, lambda q: triangular_quantile(q, 950, 1000, 1100),
      lambda x: triangular_cdf(x, 950, 1000, 1100), 51.0),
     "uncertainty: triangular weight 1, by which the speed falls"),
]

# A fixed-seed run's lines (quarnel-calc --uncertainty --trials 20000 --seed
# 12345 with the inputs below) as the reference build printed them: their
# SHA-256. The draws are the program's own arithmetic, the same on every
# machine, so any other build or machine must print the same bytes.
UNCERTAINTY_DIGEST_CASE = (
    (".", "triangular:9:10:11.5", "student:0.7:0.03:5", "normal:1000:10", "1500..1520"),
    "UNCERTAINTY_DIGEST",
    "uncertainty: the fixed-seed lines' SHA-256, the same on every machine")


UNCERTAINTY_DIGEST = "a090320eda44a8b8fc64ea06fc820ee5ff4c92474ab74d30501dd7a142a1e77d"


def table_lines():
    yield "# Known answers of quarnel-calc --validate, written by make_cases.py: do not edit.\n"
    yield "# separator\tdistance\tfriction\tweight1\tweight2\texpected\tchecks\n"
    yield "# range\tseparator\tdistance\tfriction\tweight1\tweight2\texpected\tchecks\n"
    for separator, d, mu, m1, m2, note in CASES + BOUNDARY_CASES:
        for field in (separator, d, mu, m1, m2, note):
            assert "\t" not in field and "\n" not in field and field.isprintable()
        expected = compute(separator, (d, mu, m1, m2))
        yield "\t".join((separator, d, mu, m1, m2, expected, note)) + "\n"
    for separator, d, mu, m1, m2, note in RANGE_CASES:
        expected = compute_range(separator, (d, mu, m1, m2))
        yield "\t".join(("range", separator, d, mu, m1, m2, expected, note)) + "\n"
    yield ("# uncertainty\tseparator\tdistance\tfriction\tweight1\tweight2\texpected\tchecks "
           "(--trials %d --seed %d --coverage 95; within %s km/h and %s)\n"
           % (UNCERTAINTY_TRIALS, UNCERTAINTY_SEED, SPEED_TOLERANCE, PROBABILITY_TOLERANCE))
    for inputs, form, note in UNCERTAINTY_CASES:
        yield "\t".join(("uncertainty",) + inputs + (uncertainty_expected(form), note)) + "\n"
    inputs, _, note = UNCERTAINTY_DIGEST_CASE
    yield "\t".join(("uncertainty",) + inputs + ("sha256 " + UNCERTAINTY_DIGEST, note)) + "\n"


def check_the_model():
    """The general format's examples, as doubles; stops the generator if the
    model of the text strays from them."""
    examples = [("0", "0"), ("12.35", "12.35"), ("12.3", "12.3"), ("100", "100"),
                ("0.01", "0.01"), ("0.0001", "0.0001"), ("0.00001", "1E-5"),
                ("1E15", "1E15"), ("123456789012345678", "1.23456789012346E17")]
    for value, text in examples:
        assert number_text(rounded(Fraction(value), DOUBLE)) == text, (value, text)
    # The root of a double is never half-way between two extended numbers, so
    # the floor-based rounding above is exact; a square is given back whole.
    assert extended_sqrt(Fraction(2) ** 100 * 9) == Fraction(2) ** 50 * 3


def main():
    check_the_model()
    if sys.argv[1:] == ["--search"]:
        search()
        return
    sys.stdout.buffer.write("".join(table_lines()).encode("utf-8"))


def exact_speed(texts):
    """The exact speed of decimal inputs, to 60 digits."""
    decimal.getcontext().prec = 60
    d, mu, m1, m2 = (decimal.Decimal(t) for t in texts)
    return (m2 * mu * d * decimal.Decimal("19.62") / m1).sqrt()


def search():
    """Inputs on a boundary (v = (2k+1)/200 m/s with m1 = 19.62 * 40000, or
    3.6 v = (2k+1)/200 km/h with m1 = 19.62 * 518400, d = (2k+1)^2) where plain
    doubles give other digits; and ordinary inputs moved to within 1E-9 of a
    boundary by the distance's tenth decimal."""
    for weight1, unit in (("784800", "m/s"), ("10171008", "km/h")):
        for k in range(1, 400):
            texts = (str((2 * k + 1) ** 2), "1", weight1, "1")
            ours, plain = compute(".", texts), compute_with_doubles(texts)
            if ours != plain:
                print("%s on a %s boundary: %s; doubles: %s" % (texts, unit, ours, plain))
    for mu, m1, m2, boundary, factor in (("0.7", "1000", "1500", "14.355", "1"),
                                         ("0.8", "1500", "900", "39.065", "3.6")):
        D = decimal.Decimal
        v = D(boundary) / D(factor)
        d = v * v * D(m1) / (D("19.62") * D(mu) * D(m2))
        for shift in (D("-3E-10"), D("3E-10")):
            texts = (str((d + shift).quantize(D("1E-10"))), mu, m1, m2)
            off = exact_speed(texts) * D(factor) - D(boundary)
            print("%s off the boundary by %.2E: %s" % (texts, off, compute(".", texts)))


if __name__ == "__main__":
    main()
