/* The floor of quarnel-calc --uncertainty's speed: a plain C program doing the
 * same work for the README's example with nothing else around it. Trials of
 * v = sqrt(m2 mu d 19.62 / m1) for d rectangular on 9.5..10.5, mu the mean of
 * 5 skids (Student's t, 4 degrees of freedom: 0.7 + 0.03/sqrt 5 t), m1 normal
 * 1000, 10, m2 normal 1500, 15, both weights times one normal factor 1 + 0.01 z;
 * xoshiro256** with one jumped stream per block of 5000 trials, ziggurat
 * normals, Bailey's polar Student t (its power a square root for 4 degrees
 * of freedom, as in quarnel-calc), the C library's log, exp and expm1; the
 * blocks' sums joined in order; the 95 % intervals from a histogram of the
 * speeds' keys and the sorted tails; the trials above 50 km/h counted. With
 * "shares" also quarnel-calc's share figures' work: for each input the sums of
 * ln x - ln(mean) and of its square, by the C library's log.
 * Usage: floor TRIALS [THREADS [shares]]   (THREADS: default the processor's cores) */
#include <math.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Runs the trials in blocks that threads claim one at a time, then reduces the speeds to the
   printed figures on the main thread. main builds the ziggurat tables and gives each block its own
   generator state before any thread starts. run_block writes only to slots that belong to its
   block, so the figures do not depend on how many threads there are or which one took a block. The
   intervals need just the two ends of the sorted speeds, which a histogram picks out before
   sorting. */
enum { block_trials = 5000, layers = 256, bin_bits = 16 };

typedef struct { uint64_t s[4]; } rng;

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

static uint64_t next(rng *g) {
    uint64_t *s = g->s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
    s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]; s[2] ^= t; s[3] = rotl(s[3], 45);
    return result;
}

/* The top 53 bits plus a half, scaled by 2^-53: the half keeps the result above 0, so its
   logarithm is finite. */
static double uniform(rng *g) { return ((double)(next(g) >> 11) + 0.5) * 0x1.0p-53; }

/* Moves the state far ahead. A step is linear over the state's bits, so XORing the states met at
   the set bits of poly, over 256 steps, gives the distant state. */
static void jump(rng *g) {
    static const uint64_t poly[4] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                     0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};
    uint64_t sum[4] = {0, 0, 0, 0};
    for (int w = 0; w < 4; ++w)
        for (int b = 0; b < 64; ++b) {
            if ((poly[w] >> b) & 1)
                for (int k = 0; k < 4; ++k) sum[k] ^= g->s[k];
            next(g);
        }
    memcpy(g->s, sum, sizeof sum);
}

static uint64_t splitmix(uint64_t *x) {
    uint64_t z = (*x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

/* The ziggurat's layers, as quarnel-calc builds them. */
static const double r_tail = 3.6541528853610088, v_area = 4.92867323399e-3;
static uint64_t inner[layers];
static double width[layers], height[layers];

static double density(double x) { return exp(-0.5 * x * x); }

/* Works inwards from the edge r_tail, each layer having the area v_area. width turns a 52-bit
   integer into an x within the layer; inner is the integer below which that x lies under the curve
   at any height in the layer. Must run before the first normal(). */
static void make_layers(void) {
    double x = r_tail;
    const double base = v_area / density(x);
    inner[0] = (uint64_t)(r_tail / base * 0x1.0p52);
    inner[1] = 0;
    width[0] = base / 0x1.0p52;
    width[layers - 1] = x / 0x1.0p52;
    height[0] = 1;
    height[layers - 1] = density(x);
    for (int i = layers - 2; i >= 1; --i) {
        const double outer = x;
        x = sqrt(-2 * log(v_area / x + density(x)));
        inner[i + 1] = (uint64_t)(x / outer * 0x1.0p52);
        height[i] = density(x);
        width[i] = x / 0x1.0p52;
    }
}

/* Takes layer, sign and position from separate bits of one draw: 8, 1 and 52. A rejected point
   starts over with a new draw, layer included. */
static double normal(rng *g) {
    for (;;) {
        const uint64_t bits = next(g);
        const int layer = bits & 0xff, negative = (bits >> 8) & 1;
        const uint64_t point = (bits >> 9) & 0x000fffffffffffffULL;
        const double x = (double)point * width[layer];
        if (point < inner[layer]) return negative ? -x : x;
        /* Past r_tail, the excess is drawn from an exponential and kept if a second exponential
           allows it. */
        if (layer == 0)
            for (;;) {
                const double beyond = -log(uniform(g)) / r_tail, y = -log(uniform(g));
                if (y + y > beyond * beyond) return negative ? -(r_tail + beyond) : r_tail + beyond;
            }
        /* A uniform height between the layer's lower and upper edges, kept if it lies under the
           curve; height[0] = 1 is the top edge of layer 1. */
        if ((height[layer - 1] - height[layer]) * uniform(g) + height[layer] < density(x))
            return negative ? -x : x;
    }
}

static double student(rng *g, double nu) {
    double u, w;
    do {
        u = 2 * uniform(g) - 1;
        const double v = 2 * uniform(g) - 1;
        w = u * u + v * v;
    } while (w >= 1 || w == 0);
    /* w^(-2/nu) - 1: a square root for 4 degrees of freedom, as quarnel-calc
       takes it; the C library's expm1 and log otherwise. */
    const double root = sqrt(w);
    /* The short form equals 1/root - 1 but keeps its digits when w is near 1. For w = 0.25, root
       is 0.5 and grown 0.75 / (0.5 * 1.5) = 1, so the result is u * sqrt(4 * 1 / 0.25) = 4u. */
    const double grown = nu == 4 ? (1 - w) / (root * (1 + root)) : expm1(-2 / nu * log(w));
    return u * sqrt(nu * grown / w);
}

/* Redraws until x is above 0, which cuts the distribution off at zero; the negated test also
   redraws a NaN. The square root and logarithms in run_block rely on this. */
static double positive(double x, rng *g, double (*draw)(rng *)) {
    while (!(x > 0)) x = draw(g);
    return x;
}

static double draw_friction(rng *g) { return 0.7 + 0.03 / sqrt(5.0) * student(g, 4); }
static double draw_weight1(rng *g) { return 1000 + 10 * normal(g); }
static double draw_weight2(rng *g) { return 1500 + 15 * normal(g); }
static double draw_factor(rng *g) { return 1 + 0.01 * normal(g); }

/* squares is the sum of squared deviations from the mean, not of raw speeds; the log arrays follow
   the order d, mu, m1, m2. */
typedef struct {
    double count, mean, squares;
    uint64_t above;
    double log_sum[4], log_squares[4];
} sums;

static int with_shares;
static const double log_shift[4] = {2.302585092994046, -0.35667494393873245, 6.907755278982137,
                                    7.313220387090301}; /* ln 10, ln 0.7, ln 1000, ln 1500 */

static double *speeds;
static rng *streams;
static sums *block_sums;
static uint64_t trials, blocks, next_block;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void run_block(uint64_t b) {
    rng g = streams[b];
    const uint64_t first = b * block_trials;
    /* The last block may be short: 12000 trials make 3 blocks, the third starting at 10000 with n
       = 2000. */
    const uint64_t n = first + block_trials <= trials ? block_trials : trials - first;
    double *out = speeds + first, sum = 0, squares = 0;
    uint64_t above = 0;
    double log_sum[4] = {0, 0, 0, 0}, log_squares[4] = {0, 0, 0, 0};
    for (uint64_t k = 0; k < n; ++k) {
        const double d = 9.5 + uniform(&g);
        const double mu = positive(draw_friction(&g), &g, draw_friction);
        double m1 = positive(draw_weight1(&g), &g, draw_weight1);
        double m2 = positive(draw_weight2(&g), &g, draw_weight2);
        /* Taken before the common factor is applied, so m1 and m2 show only their own scatter. The
           shift keeps the sums near zero, which saves digits when the variance is formed. */
        if (with_shares) {
            const double x[4] = {d, mu, m1, m2};
            for (int i = 0; i < 4; ++i) {
                const double e = log(x[i]) - log_shift[i];
                log_sum[i] += e;
                log_squares[i] += e * e;
            }
        }
        const double factor = positive(draw_factor(&g), &g, draw_factor);
        m1 *= factor;
        m2 *= factor;
        const double v = sqrt(m2 * mu * d * 19.62 / m1);
        out[k] = v;
        sum += v;
        above += v * 3.6 > 50;
    }
    const double mean = sum / (double)n;
    for (uint64_t k = 0; k < n; ++k) squares += (out[k] - mean) * (out[k] - mean);
    block_sums[b] = (sums){(double)n, mean, squares, above, {0}, {0}};
    memcpy(block_sums[b].log_sum, log_sum, sizeof log_sum);
    memcpy(block_sums[b].log_squares, log_squares, sizeof log_squares);
}

static void *worker(void *unused) {
    (void)unused;
    for (;;) {
        pthread_mutex_lock(&lock);
        const uint64_t b = next_block++;
        pthread_mutex_unlock(&lock);
        if (b >= blocks) return NULL;
        run_block(b);
    }
}

/* Maps doubles to integers that sort in the same order: positive values get the top bit set,
   negative ones have all bits flipped so that larger magnitudes come first. value_of undoes it. */
static uint64_t key_of(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    return (bits >> 63) ? ~bits : bits | (1ULL << 63);
}

static double value_of(uint64_t key) {
    const uint64_t bits = (key >> 63) ? key & ~(1ULL << 63) : ~key;
    double x;
    memcpy(&x, &bits, sizeof x);
    return x;
}

/* Six passes of 11 bits cover the 64 of a key, and the even number of swaps leaves the result in
   the caller's keys, not in spare. The static count table allows only one call at a time. */
static void radix_sort(uint64_t *keys, uint64_t *spare, size_t n) {
    static size_t count[2048];
    for (int pass = 0; pass < 6; ++pass) {
        memset(count, 0, sizeof count);
        for (size_t i = 0; i < n; ++i) ++count[(keys[i] >> (11 * pass)) & 2047];
        size_t start = 0;
        for (int c = 0; c < 2048; ++c) {
            const size_t size = count[c];
            count[c] = start;
            start += size;
        }
        for (size_t i = 0; i < n; ++i) spare[count[(keys[i] >> (11 * pass)) & 2047]++] = keys[i];
        uint64_t *t = keys; keys = spare; spare = t;
    }
}

int main(int argc, char **argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: floor TRIALS [THREADS]\n");
        return 2;
    }
    trials = strtoull(argv[1], NULL, 10);
    const long threads = argc > 2 ? atol(argv[2]) : sysconf(_SC_NPROCESSORS_ONLN);
    with_shares = argc > 3 && strcmp(argv[3], "shares") == 0;
    make_layers();
    blocks = (trials + block_trials - 1) / block_trials;
    speeds = malloc(trials * sizeof *speeds);
    streams = malloc(blocks * sizeof *streams);
    block_sums = malloc(blocks * sizeof *block_sums);
    uint64_t seed = 7;
    rng g;
    for (int k = 0; k < 4; ++k) g.s[k] = splitmix(&seed);
    for (uint64_t b = 0; b < blocks; ++b) {
        streams[b] = g;
        jump(&g);
    }
    pthread_t *ids = malloc((size_t)threads * sizeof *ids);
    for (long t = 1; t < threads; ++t) pthread_create(&ids[t], NULL, worker, NULL);
    worker(NULL);
    for (long t = 1; t < threads; ++t) pthread_join(ids[t], NULL);

    sums all = block_sums[0];
    for (uint64_t b = 1; b < blocks; ++b) {
        const sums s = block_sums[b];
        /* Joins two groups without rereading the speeds. Counts 2 and 2 with means 1 and 3 give
           delta 2, mean 1 + 2 * 2 / 4 = 2, and 4 * 2 * 2 / 4 = 4 added to squares. The squares
           need the old count, so it is replaced afterwards. */
        const double total = all.count + s.count, delta = s.mean - all.mean;
        all.mean += delta * s.count / total;
        all.squares += s.squares + delta * delta * all.count * s.count / total;
        all.count = total;
        all.above += s.above;
        for (int i = 0; i < 4; ++i) {
            all.log_sum[i] += s.log_sum[i];
            all.log_squares[i] += s.log_squares[i];
        }
    }

    /* The tails: T = M - q values at each end, q = 0.95 M rounded. */
    const uint64_t q = (uint64_t)(0.95 * (double)trials + 0.5), tail = trials - q;
    uint64_t least = UINT64_MAX, most = 0;
    for (uint64_t i = 0; i < trials; ++i) {
        const uint64_t k = key_of(speeds[i]);
        if (k < least) least = k;
        if (k > most) most = k;
    }
    /* The smallest shift that fits the key range into 65536 bins: a range of 1000000 gives 4, as
       >> 3 leaves 125000 and >> 4 leaves 62500. */
    int shift = 0;
    while (((most - least) >> shift) >= (1u << bin_bits)) ++shift;
    uint64_t *counts = calloc((size_t)1 << bin_bits, sizeof *counts);
    for (uint64_t i = 0; i < trials; ++i) ++counts[(key_of(speeds[i]) - least) >> shift];
    uint64_t below = 0, low_bin = 0, high_bin = (most - least) >> shift, upper = 0;
    while (below + counts[low_bin] < tail) below += counts[low_bin++];
    while (upper + counts[high_bin] < tail) upper += counts[high_bin--];
    const uint64_t low_count = below + counts[low_bin], high_count = upper + counts[high_bin];
    uint64_t *low = malloc(low_count * sizeof *low), *high = malloc(high_count * sizeof *high);
    uint64_t nl = 0, nh = 0;
    for (uint64_t i = 0; i < trials; ++i) {
        const uint64_t k = key_of(speeds[i]), bin = (k - least) >> shift;
        /* Two separate tests, since a bin may belong to both ends. Exactly low_count and
           high_count keys pass, filling the arrays. */
        if (bin <= low_bin) low[nl++] = k;
        if (bin >= high_bin) high[nh++] = k;
    }
    uint64_t *spare = malloc((low_count > high_count ? low_count : high_count) * sizeof *spare);
    radix_sort(low, spare, nl);
    radix_sort(high, spare, nh);
    /* low[i] and top[i] lie q places apart in the full order, so each pair bounds a 95 % interval.
       With 10000 trials, tail is 500 and r is 250: the interval printed first runs from sorted
       index 249 to 9749. */
    const uint64_t *top = high + (nh - tail);
    const uint64_t r = (tail + 1) / 2;
    uint64_t best = 0;
    for (uint64_t i = 1; i < tail; ++i)
        if (value_of(top[i]) - value_of(low[i]) < value_of(top[best]) - value_of(low[best])) best = i;
    printf("mean\t%.2f km/h\nstdev\t%.2f km/h\n", all.mean * 3.6,
           sqrt(all.squares / (all.count - 1)) * 3.6);
    printf("interval\t%.2f km/h\t%.2f km/h\n", value_of(low[r - 1]) * 3.6,
           value_of(top[r - 1]) * 3.6);
    printf("shortest\t%.2f km/h\t%.2f km/h\n", value_of(low[best]) * 3.6,
           value_of(top[best]) * 3.6);
    printf("above 50 km/h\t%.4f\n", (double)all.above / (double)trials);
    if (with_shares) {
        double variance[4], total = 0;
        for (int i = 0; i < 4; ++i) {
            /* Sample variance of the logarithms; the shift drops out. ln v takes each of the four
               with weight 1/2 or -1/2, so the variances alone give the shares. */
            variance[i] = (all.log_squares[i] - all.log_sum[i] * all.log_sum[i] / all.count) /
                          (all.count - 1);
            total += variance[i];
        }
        for (int i = 0; i < 4; ++i) printf("share %d\t%.1f%%\n", i, 100 * variance[i] / total);
    }
    return 0;
}
