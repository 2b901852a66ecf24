/* The floor of quarnel-calc --batch's speed: a plain C program reading the
 * same CSV rows from standard input and writing the same rows, computing in
 * doubles. Each row is four fields separated by ","; a field of --range is a
 * number or LOW..HIGH. The speed is v = sqrt(m2 mu d 19.62 / m1), rounded to
 * hundredths (km/h from 3.6 v), written with "%.15g" and its unit. With
 * "range" the row gets the lowest corner's two speeds (d, mu, m2 low, m1 high)
 * and the highest's, after checking that every bound is a positive number and
 * LOW is not above HIGH. No quoting: the rows are plain numbers.
 * Usage: batch_floor [range] < ROWS.csv > OUT.csv */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { line_bytes = 65536 };

typedef struct {
    double low, high;
} bounds;

/* The field's number or interval; 0 when it is not one of positive bounds. */
static int read_bounds(char *text, int intervals, bounds *out) {
    char *end = NULL;
    char *dots = intervals ? strstr(text, "..") : NULL;
    if (dots)
        *dots = '\0';
    out->low = strtod(text, &end);
    if (end == text || *end != '\0')
        return 0;
    out->high = out->low;
    if (dots) {
        char *high = dots + 2;
        out->high = strtod(high, &end);
        if (end == high || *end != '\0')
            return 0;
        *dots = '.';
    }
    return !intervals || (out->low > 0 && out->low <= out->high);
}

static void speeds(double d, double mu, double m1, double m2, double *ms, double *kmh) {
    const double v = sqrt(m2 * mu * d * 19.62 / m1);
    *ms = nearbyint(v * 100) / 100;
    *kmh = nearbyint(v * 3.6 * 100) / 100;
}

int main(int argc, char **argv) {
    const int range = argc > 1 && strcmp(argv[1], "range") == 0;
    static char line[line_bytes + 2], copy[line_bytes + 2];
    static char inbuf[1 << 16], outbuf[1 << 16];
    setvbuf(stdin, inbuf, _IOFBF, sizeof inbuf);
    setvbuf(stdout, outbuf, _IOFBF, sizeof outbuf);
    fputs(range ? "distance,friction,weight1,weight2,ms_low,kmh_low,ms_high,kmh_high,error\n"
                : "distance,friction,weight1,weight2,ms,kmh,error\n",
          stdout);
    int failed = 0;
    while (fgets(line, sizeof line, stdin)) {
        size_t n = strcspn(line, "\r\n");
        line[n] = '\0';
        if (n == 0)
            continue;
        memcpy(copy, line, n + 1);
        char *field[4];
        int count = 0;
        for (char *p = copy; count < 4; ++count) {
            field[count] = p;
            p = strchr(p, ',');
            if (!p) {
                ++count;
                break;
            }
            *p++ = '\0';
        }
        bounds b[4];
        int ok = count == 4;
        for (int i = 0; ok && i < 4; ++i)
            ok = read_bounds(field[i], range, &b[i]);
        if (!ok) {
            printf("%s,,,%s\n", line, range ? ",,error" : "error");
            failed = 1;
            continue;
        }
        double ms, kmh;
        speeds(b[0].low, b[1].low, b[2].high, b[3].low, &ms, &kmh);
        if (!range) {
            printf("%s,%.15g m/s,%.15g km/h,\n", line, ms, kmh);
            continue;
        }
        double ms_high, kmh_high;
        speeds(b[0].high, b[1].high, b[2].low, b[3].high, &ms_high, &kmh_high);
        printf("%s,%.15g m/s,%.15g km/h,%.15g m/s,%.15g km/h,\n", line, ms, kmh, ms_high,
               kmh_high);
    }
    return failed;
}
