#include "files/BankParser.h"

#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VORLAN_CHUNK_RUNS_AVX2 1
#endif

namespace Mtn_File_Module {

namespace {

constexpr int kMaxId = 8191;

// The decimal number of exactly `digits` ASCII digits at pos, or -1.
int digitsAt(std::string_view text, std::size_t pos, std::size_t digits)
{
    if (pos > text.size() || text.size() - pos < digits)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Equal bytes, compared eight at a time: the markers are short, and a library call per marker
// costs more than the comparison itself.
__attribute__((always_inline)) inline bool equalBytes(const char* a, const char* b, std::size_t n)
{
    auto equal8 = [](const char* x, const char* y) {
        std::uint64_t u, v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        return u == v;
    };
    if (n >= 8) {
        // Eight at a time, the last eight overlapping the ones before.
        for (; n > 8; a += 8, b += 8, n -= 8)
            if (!equal8(a, b))
                return false;
        return equal8(a + n - 8, b + n - 8);
    }
    for (; n > 0; ++a, ++b, --n)
        if (*a != *b)
            return false;
    return true;
}

// A ten-byte marker (every kind's markers are ten bytes) as one eight-byte and one two-byte word,
// so that a chunk's markers are tested with two loads each.
struct Word10 {
    std::uint64_t head = 0;
    std::uint16_t tail = 0;
};

Word10 word10(std::string_view marker)
{
    Word10 w;
    if (marker.size() == 10) {
        std::memcpy(&w.head, marker.data(), 8);
        std::memcpy(&w.tail, marker.data() + 8, 2);
    }
    return w;
}

bool at10(const char* p, const Word10& w)
{
    std::uint64_t head;
    std::uint16_t tail;
    std::memcpy(&head, p, 8);
    std::memcpy(&tail, p + 8, 2);
    return head == w.head && tail == w.tail;
}

bool sameNumber(const char* a, const char* b)
{
    std::uint32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return x == y;
}

// The four ASCII digits of every object number, each as the word they make in a text.
const std::uint32_t* fourDigitNumbers()
{
    static const std::vector<std::uint32_t> numbers = [] {
        std::vector<std::uint32_t> n(kMaxId + 1);
        for (int id = 0; id <= kMaxId; ++id) {
            const char digits[4] = {char('0' + id / 1000 % 10), char('0' + id / 100 % 10), char('0' + id / 10 % 10),
                                    char('0' + id % 10)};
            std::memcpy(&n[id], digits, 4);
        }
        return n;
    }();
    return numbers.data();
}

#if defined(VORLAN_CHUNK_RUNS_AVX2)
// Whether the processor reads 32 bytes at a time (most machines): the long searches below then do,
// with the same results as the plain ones.
__attribute__((always_inline)) inline bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

// A run of chunks that differ only in their numbers, looked through 32 bytes at a time: chunk k of
// the run must be the run's first chunk, byte for byte, with the number of firstId + k in both its
// number places (after the opening marker and in its last four bytes). The first chunk stands at
// first, each next one stride bytes on (28 to 96); at most `most` chunks after the first are looked
// at, and the caller makes sure that the bytes up to 32 past the last of them are there. The count
// of chunks after the first that match.
template <int Vectors>
__attribute__((target("avx2"))) int sameChunksAfter(const char* first, std::size_t stride, int firstId, int most,
                                                    const std::uint32_t* numbers)
{
    // The first chunk's bytes with zeros in the number places, and for each byte of a number
    // place which digit of the number stands there (the others: none).
    alignas(32) unsigned char fixed[Vectors * 32] = {}, digit[Vectors * 32];
    std::uint32_t loose[Vectors] = {}; // bytes of the last vector past the chunk: any value
    for (std::size_t i = 0; i < std::size_t(Vectors) * 32; ++i) {
        digit[i] = 0x80;
        if (i >= stride)
            loose[i / 32] |= 1u << (i % 32);
        else if (i >= 10 && i < 14)
            digit[i] = static_cast<unsigned char>(i - 10);
        else if (i >= stride - 4)
            digit[i] = static_cast<unsigned char>(i - (stride - 4));
        else
            fixed[i] = static_cast<unsigned char>(first[i]);
    }
    __m256i fixedV[Vectors], digitV[Vectors];
    for (int v = 0; v < Vectors; ++v) {
        fixedV[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(fixed + 32 * v));
        digitV[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(digit + 32 * v));
    }
    // Whether chunk k of the run is as it should be.
    auto sound = [&](int k) __attribute__((target("avx2"), always_inline)) {
        const char* q = first + std::size_t(k) * stride;
        const __m256i number = _mm256_set1_epi32(int(numbers[firstId + k]));
        std::uint32_t all = 0xFFFFFFFFu;
        for (int v = 0; v < Vectors; ++v) {
            const __m256i expected = _mm256_or_si256(fixedV[v], _mm256_shuffle_epi8(number, digitV[v]));
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * v));
            all &= std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, expected))) | loose[v];
        }
        return all == 0xFFFFFFFFu;
    };
    for (int k = 1; k <= most; ++k)
        if (!sound(k))
            return k - 1;
    return most;
}

// The same for any stride of 28 to 96 bytes, with room for `room` bytes from first on; -1 where
// the processor cannot (the caller then looks at each chunk in turn).
int sameChunksAfter(const char* first, std::size_t stride, std::size_t room, int firstId, int most,
                    const std::uint32_t* numbers)
{
    if (stride < 28 || stride > 96 || !haveAvx2())
        return -1;
    const std::size_t reach = (stride + 31) / 32 * 32; // the bytes read of each chunk
    if (room < stride + reach)
        return 0;
    most = int(std::min<std::size_t>(std::size_t(most), (room - reach) / stride));
    switch (reach / 32) {
    case 1: return sameChunksAfter<1>(first, stride, firstId, most, numbers);
    case 2: return sameChunksAfter<2>(first, stride, firstId, most, numbers);
    default: return sameChunksAfter<3>(first, stride, firstId, most, numbers);
    }
}

// sizedChunksAfter (below) for bodies of 5 to 32 bytes (an algorithm's), with fewer steps a chunk:
// one vector holds the closing marker and number of the chunk before and the opening marker and
// number of this one (both numbers are two neighbours of the table), another the body from its
// first byte, which the next chunk compares its own with; what is wrong is gathered in one vector
// and read out once. The closing marker and number of the last chunk looked at are tested after the
// loop. The same count as sizedChunksAfter gives; it reads 47 bytes into the last chunk at most.
__attribute__((target("avx2"))) int shortChunksAfter(const char* first, std::size_t stride, std::size_t size,
                                                     const char* open, const char* close, int firstId, int most,
                                                     const std::uint32_t* numbers, char a, char b)
{
    if (most <= 0)
        return 0;
    // The 28 bytes from 14 before a chunk: the chunk before's closing marker and number (digits 0-3
    // of the pair of numbers), this one's opening marker and number (digits 4-7); the rest any value.
    alignas(32) unsigned char fixed[32] = {}, digit[32], must[32] = {}, pairs[32] = {};
    for (std::size_t i = 0; i < 32; ++i) {
        digit[i] = 0x80;
        if (i < 28)
            must[i] = 0xFF;
        if (i < 10)
            fixed[i] = static_cast<unsigned char>(close[i]);
        else if (i < 14)
            digit[i] = static_cast<unsigned char>(i - 10);
        else if (i < 24)
            fixed[i] = static_cast<unsigned char>(open[i - 14]);
        else if (i < 28)
            digit[i] = static_cast<unsigned char>(i - 24 + 4);
        // A body's places that must hold no byte a with byte b behind it (none can start in its last
        // 13, as sizedChunksAfter says).
        if (size > 13 && i < size - 13)
            pairs[i] = 0xFF;
    }
    const __m256i fixedV = _mm256_load_si256(reinterpret_cast<const __m256i*>(fixed));
    const __m256i digitV = _mm256_load_si256(reinterpret_cast<const __m256i*>(digit));
    const __m256i mustV = _mm256_load_si256(reinterpret_cast<const __m256i*>(must));
    const __m256i pairV = _mm256_load_si256(reinterpret_cast<const __m256i*>(pairs));
    const __m256i wantA = _mm256_set1_epi8(a), wantB = _mm256_set1_epi8(b);
    const std::uint32_t bodyBits = size == 32 ? 0xFFFFFFFFu : (1u << size) - 1;
    __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + 14));
    for (int k = 1; k <= most; ++k) {
        const char* q = first + std::size_t(k) * stride;
        std::uint64_t pair;
        std::memcpy(&pair, numbers + firstId + k - 1, 8);
        const __m256i expected = _mm256_or_si256(fixedV, _mm256_shuffle_epi8(_mm256_set1_epi64x(std::int64_t(pair)), digitV));
        const __m256i around = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q - 14));
        const __m256i mine = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 14));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 15));
        const __m256i wrong = _mm256_or_si256(
            _mm256_andnot_si256(_mm256_cmpeq_epi8(around, expected), mustV),
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(mine, wantA), _mm256_cmpeq_epi8(next, wantB)), pairV));
        const std::uint32_t same = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(mine, before)));
        if (std::uint32_t(_mm256_movemask_epi8(wrong)) != 0 || (~same & bodyBits) == 0) {
            // The chunk before ends wrong (it was counted), or this one is wrong.
            const std::uint32_t ends = ~std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(around, expected))) & 0x3FFFu;
            return ends != 0 ? std::max(k - 2, 0) : k - 1;
        }
        before = mine;
    }
    // The last chunk's closing marker and number.
    const char* last = first + std::size_t(most) * stride + 14 + size;
    if (std::memcmp(last, close, 10) != 0 || std::memcmp(last + 10, numbers + firstId + most, 4) != 0)
        return most - 1;
    return most;
}

// A run of chunks with bodies of one size that differ, looked through 32 bytes at a time: chunk k
// of the run (its first chunk at first, each next one stride bytes on, 28 to 96) must hold the
// opening marker open, the number of firstId + k, a body of size bytes, the closing marker close
// and the number again; its body must differ from the chunk's before (when size <= 64) and hold
// no byte a with byte b behind it in its first size - 13 places (so no closing marker and number
// begin there: the caller's judgement for a closing marker whose first byte stands in it once and
// is no digit). At most `most` chunks after the first are looked at, and the caller makes sure
// that Vectors * 32 + 1 bytes from the start of the last of them are there. The count of chunks
// after the first that pass; the first that does not is left to the caller's own test.
template <int Vectors, int PairVectors>
__attribute__((target("avx2"))) int sizedChunksAfter(const char* first, std::size_t stride, std::size_t size,
                                                     const char* open, const char* close, int firstId, int most,
                                                     const std::uint32_t* numbers, char a, char b)
{
    if (Vectors >= 2 && size <= 32)
        return shortChunksAfter(first, stride, size, open, close, firstId, most, numbers, a, b);
    // Per byte of a chunk: the byte it must be (markers), which digit of the number stands there,
    // and the places that must match, that must hold no pair and that make up the body.
    alignas(32) unsigned char fixed[Vectors * 32] = {}, digit[Vectors * 32];
    std::uint32_t must[Vectors] = {}, pairs[Vectors] = {}, body[Vectors] = {};
    const std::size_t pairEnd = 14 + (size > 13 ? size - 13 : 0);
    for (std::size_t i = 0; i < std::size_t(Vectors) * 32; ++i) {
        digit[i] = 0x80;
        const std::uint32_t bit = 1u << (i % 32);
        if (i >= stride)
            continue;
        if (i < 10 || (i >= 14 + size && i < 24 + size)) {
            fixed[i] = static_cast<unsigned char>(i < 10 ? open[i] : close[i - 14 - size]);
            must[i / 32] |= bit;
        } else if (i < 14) {
            digit[i] = static_cast<unsigned char>(i - 10);
            must[i / 32] |= bit;
        } else if (i >= 24 + size) {
            digit[i] = static_cast<unsigned char>(i - 24 - size);
            must[i / 32] |= bit;
        } else {
            body[i / 32] |= bit;
            if (i < pairEnd)
                pairs[i / 32] |= bit;
        }
    }
    const bool compareBodies = size <= 64;
    __m256i fixedV[Vectors], digitV[Vectors];
    for (int v = 0; v < Vectors; ++v) {
        fixedV[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(fixed + 32 * v));
        digitV[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(digit + 32 * v));
    }
    const __m256i wantA = _mm256_set1_epi8(a), wantB = _mm256_set1_epi8(b);
    auto sound = [&](int k) __attribute__((target("avx2"), always_inline)) {
        const char* q = first + std::size_t(k) * stride;
        const __m256i number = _mm256_set1_epi32(int(numbers[firstId + k]));
        // Bits of what is wrong, and of the body bytes that differ from the chunk's before.
        std::uint32_t wrong = 0, differ = 0;
#pragma GCC unroll 3
        for (int v = 0; v < Vectors; ++v) {
            const __m256i expected = _mm256_or_si256(fixedV[v], _mm256_shuffle_epi8(number, digitV[v]));
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * v));
            const std::uint32_t matches = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, expected)));
            wrong |= ~matches & must[v];
            if (v < PairVectors) {
                const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * v + 1));
                wrong |= std::uint32_t(_mm256_movemask_epi8(
                             _mm256_and_si256(_mm256_cmpeq_epi8(bytes, wantA), _mm256_cmpeq_epi8(next, wantB)))) &
                         pairs[v];
            }
        }
        if (wrong != 0)
            return false;
        if (!compareBodies || (size >= 8 && !equalBytes(q + 14, q + 14 - stride, 8)))
            return true; // most bodies differ from the one before in their first eight bytes
        for (int v = 0; v < Vectors; ++v) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * v));
            const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q - stride + 32 * v));
            const std::uint32_t equal = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, before)));
            differ |= ~equal & body[v];
        }
        return differ != 0;
    };
    for (int k = 1; k <= most; ++k)
        if (!sound(k))
            return k - 1;
    return most;
}

// The same with room for `room` bytes from first on; -1 where the processor cannot or the stride
// is outside 28 to 96 (the caller then looks at each chunk in turn).
int sizedChunksAfter(const char* first, std::size_t stride, std::size_t size, std::size_t room, const char* open,
                     const char* close, int firstId, int most, const std::uint32_t* numbers, char a, char b)
{
    if (stride < 28 || stride > 96 || stride != size + 28 || !haveAvx2())
        return -1;
    const std::size_t reach = (stride + 31) / 32 * 32; // the bytes read of each chunk
    if (room < stride + reach + 1)
        return 0;
    most = int(std::min<std::size_t>(std::size_t(most), (room - reach - 1) / stride));
    // The vectors that hold places of the pair test (14 to size): the others need not look for it.
    const std::size_t pairVectors = (size + 1 + 31) / 32;
    switch (reach / 32 * 4 + pairVectors) {
    case 4 + 1: return sizedChunksAfter<1, 1>(first, stride, size, open, close, firstId, most, numbers, a, b);
    case 8 + 1: return sizedChunksAfter<2, 1>(first, stride, size, open, close, firstId, most, numbers, a, b);
    case 8 + 2: return sizedChunksAfter<2, 2>(first, stride, size, open, close, firstId, most, numbers, a, b);
    case 12 + 2: return sizedChunksAfter<3, 2>(first, stride, size, open, close, firstId, most, numbers, a, b);
    default: return sizedChunksAfter<3, 3>(first, stride, size, open, close, firstId, most, numbers, a, b);
    }
}
#endif

// The first place in from..last where byte a stands with byte b right behind it; one past last
// when there is none. base[last + 1] must be readable. The two first bytes of a closing marker
// seldom meet in an image, where its first byte alone stands every hundred bytes or so: a long
// body is looked through sixteen bytes at a time, with hardly a stop.
std::size_t pairWithin(const char* base, std::size_t from, std::size_t last, char a, char b)
{
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(a), wantB = _mm_set1_epi8(b);
    auto hitsAt = [&](std::size_t from16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + from16));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + from16 + 1));
        return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, wantA), _mm_cmpeq_epi8(y, wantB)));
    };
    // 64 places a time while they last, the bytes a kilobyte ahead asked for meanwhile.
    for (; at + 63 <= last; at += 64) {
        __builtin_prefetch(base + at + 1024);
        const int h0 = hitsAt(at), h1 = hitsAt(at + 16), h2 = hitsAt(at + 32), h3 = hitsAt(at + 48);
        if ((h0 | h1 | h2 | h3) != 0) {
            const std::uint64_t hits = std::uint64_t(unsigned(h0)) | std::uint64_t(unsigned(h1)) << 16 |
                                       std::uint64_t(unsigned(h2)) << 32 | std::uint64_t(unsigned(h3)) << 48;
            return at + std::size_t(__builtin_ctzll(hits));
        }
    }
    for (; at + 15 <= last; at += 16)
        if (const int hits = hitsAt(at); hits != 0)
            return at + std::size_t(__builtin_ctz(unsigned(hits)));
#endif
    for (; at <= last;) {
        const void* hit = std::memchr(base + at, a, last + 1 - at);
        if (!hit)
            break;
        at = std::size_t(static_cast<const char*>(hit) - base);
        if (base[at + 1] == b)
            return at;
        ++at;
    }
    return last + 1;
}

// Whether no place in from..end-1 holds byte a with byte b right behind it; base[end] must be
// readable. A short body as long as the one before is judged with a vector or two, where the search
// of closeWithin costs a call and a block of 128 bytes.
__attribute__((always_inline)) inline bool noPairBefore(const char* base, std::size_t from, std::size_t end, char a,
                                                        char b)
{
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(a), wantB = _mm_set1_epi8(b);
    auto hitsAt = [&](std::size_t at) __attribute__((always_inline)) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + 1));
        return unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, wantA), _mm_cmpeq_epi8(y, wantB))));
    };
    std::size_t at = from;
    for (; at + 16 <= end; at += 16)
        if (hitsAt(at) != 0)
            return false;
    if (at == end)
        return true;
    if (end >= 16) {
        // The 16 places that end at end - 1, those before at left out.
        const std::size_t window = end - 16;
        return (hitsAt(window) & (0xFFFFu << (at - window)) & 0xFFFFu) == 0;
    }
    from = at;
#endif
    for (std::size_t at = from; at < end; ++at)
        if (base[at] == a && base[at + 1] == b)
            return false;
    return true;
}

#if defined(VORLAN_CHUNK_RUNS_AVX2)
// closeWithin (below) 64 bytes at a time, every place of a block where the marker's first two bytes stand
// tested in turn: the place found, or one past last when there is none (done set); the place to go
// on from where the text before last holds fewer than 32 bytes (done not set).
__attribute__((target("avx2"))) std::size_t closeWithinWide(const char* base, std::size_t at, std::size_t last,
                                                            const Word10& close, char a, char b, const char* number,
                                                            bool& done)
{
    const __m256i wantA = _mm256_set1_epi8(a), wantB = _mm256_set1_epi8(b);
#define VORLAN_PAIR_HITS(p)                                                                                             \
    std::uint32_t(_mm256_movemask_epi8(_mm256_and_si256(                                                                \
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + (p))), wantA),                     \
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + (p) + 1)), wantB))))
    // The first place of hits (bit k: the place start + k) where the marker and number stand.
    auto first = [&](std::size_t start, std::uint64_t hits) {
        for (; hits != 0; hits &= hits - 1) {
            const std::size_t p = start + std::size_t(__builtin_ctzll(hits));
            if (at10(base + p, close) && sameNumber(number, base + p + 10))
                return p;
        }
        return std::string_view::npos;
    };
    done = true;
    // 128 places a time while they last, tested together (a closing marker's two first bytes seldom
    // meet in an image), the bytes a kilobyte ahead asked for meanwhile; a block with a pair is
    // looked into in two halves, in order.
#define VORLAN_PAIR_VECTOR(p)                                                                                           \
    _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + (p))), wantA),         \
                     _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + (p) + 1)), wantB))
    for (; at + 127 <= last; at += 128) {
        __builtin_prefetch(base + at + 1024);
        __builtin_prefetch(base + at + 1088);
        const __m256i h0 = VORLAN_PAIR_VECTOR(at), h1 = VORLAN_PAIR_VECTOR(at + 32), h2 = VORLAN_PAIR_VECTOR(at + 64),
                      h3 = VORLAN_PAIR_VECTOR(at + 96);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(h0, h1), _mm256_or_si256(h2, h3));
        if (_mm256_testz_si256(any, any))
            continue;
        const std::uint64_t low = std::uint64_t(std::uint32_t(_mm256_movemask_epi8(h0))) |
                                  std::uint64_t(std::uint32_t(_mm256_movemask_epi8(h1))) << 32;
        if (low != 0)
            if (const std::size_t p = first(at, low); p != std::string_view::npos)
                return p;
        const std::uint64_t high = std::uint64_t(std::uint32_t(_mm256_movemask_epi8(h2))) |
                                   std::uint64_t(std::uint32_t(_mm256_movemask_epi8(h3))) << 32;
        if (high != 0)
            if (const std::size_t p = first(at + 64, high); p != std::string_view::npos)
                return p;
    }
#undef VORLAN_PAIR_VECTOR
    for (; at + 63 <= last; at += 64) {
        __builtin_prefetch(base + at + 1024);
        const std::uint64_t hits = std::uint64_t(VORLAN_PAIR_HITS(at)) | std::uint64_t(VORLAN_PAIR_HITS(at + 32)) << 32;
        if (hits != 0)
            if (const std::size_t p = first(at, hits); p != std::string_view::npos)
                return p;
    }
    for (; at + 31 <= last; at += 32)
        if (const std::uint32_t hits = VORLAN_PAIR_HITS(at); hits != 0)
            if (const std::size_t p = first(at, hits); p != std::string_view::npos)
                return p;
    // The last few places: the 32 that end at last, those before at left out.
    if (at <= last && last >= 31) {
        const std::size_t window = last - 31;
        const std::size_t p = first(window, VORLAN_PAIR_HITS(window) & (0xFFFFFFFFu << (at - window)));
        return p != std::string_view::npos ? p : last + 1;
    }
#undef VORLAN_PAIR_HITS
    done = false;
    return at;
}
#endif

// The first place in from..last (last at most the text's size - 14) where a ten-byte closing
// marker stands followed by the four digits at number; one past last when there is none.
__attribute__((always_inline)) inline std::size_t closeWithin(std::string_view text, std::size_t from, std::size_t last, const Word10& close,
                        std::string_view marker, const char* number)
{
    const char* const base = text.data();
#if defined(VORLAN_CHUNK_RUNS_AVX2)
    if (haveAvx2() && from <= last) {
        bool done = false;
        const std::size_t at = closeWithinWide(base, from, last, close, marker[0], marker[1], number, done);
        if (done)
            return at;
        from = at;
    }
#endif
    for (std::size_t at = from; at <= last; ++at) {
        at = pairWithin(base, at, last, marker[0], marker[1]);
        if (at > last)
            break;
        if (at10(base + at, close) && sameNumber(number, base + at + 10))
            return at;
    }
    return last + 1;
}

bool startsWithAt(std::string_view text, std::size_t pos, std::string_view what)
{
    // The first byte decides most tests cheaply: the markers differ in their first byte.
    return pos <= text.size() && text.size() - pos >= what.size() &&
           (what.empty() || text[pos] == what[0]) && equalBytes(text.data() + pos, what.data(), what.size());
}

// The chunks of a bank that did not stand in ascending order, read ID by ID (BankParser.h): the
// chunks found that way, ascending; the others are named as skipped. The read keeps a saved
// position in the text it still searches (the start key of the chunk found last, its end key for
// programs; 0 after an ID without a chunk where the search restarts) and, each time that position
// has reached the middle of a text longer than 2001 bytes, drops the text up to 100 bytes before
// that middle and searches the rest from its start: a chunk standing in the dropped text, out of
// order, is not found.
// text is the text searched, every chunk within it: the bank alone when it came without its markers.
void readInIdOrder(ParsedBank& out, std::string_view text, const BankLayout& layout, ChunkSearch search)
{
    std::vector<BankChunk> inText = std::move(out.chunks);
    // The chunks' places in the text, by ID: ascending, since the text was walked in order.
    std::vector<std::size_t> order(inText.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return inText[a].id < inText[b].id; });
    out.chunks.clear();
    out.chunks.reserve(inText.size());
    out.readFrom = 0;
    const std::size_t startKey = layout.chunkOpen.size() + 4;
    const bool savesEndKey = layout.chunkOpen == bankKind(kTypeProgram)->chunkOpen;
    std::size_t kept = 0;                   // where the text still searched begins
    std::size_t halfWay = text.size() / 2;  // half its length
    std::size_t saved = 0;                  // the saved position in it, counted from 1; 0 none
    int previousId = 0;                     // the ID looked for last
    for (std::size_t k = 0; k < order.size();) {
        const int id = inText[order[k]].id;
        if (search == ChunkSearch::RestartAfterMiss && id != previousId + 1)
            saved = 0; // the IDs between had no chunk
        const std::size_t from = kept + (saved > 0 ? saved - 1 : 0);
        bool found = false;
        for (; k < order.size() && inText[order[k]].id == id; ++k) {
            const BankChunk& c = inText[order[k]];
            const std::size_t key = std::size_t(c.body.data() - text.data()) - startKey;
            if (!found && key >= from) {
                out.chunks.push_back(c);
                saved = (savesEndKey ? key + startKey + c.body.size() : key) - kept + 1;
                found = true;
            } else {
                out.skipped.push_back({id, SkippedChunk::Reason::OutOfOrder});
            }
        }
        if (!found && search == ChunkSearch::RestartAfterMiss)
            saved = 0;
        previousId = id;
        if (saved >= halfWay && halfWay > 1000) {
            kept += halfWay - 101;
            halfWay = (text.size() - kept) / 2;
            saved = 0;
        }
        if (id <= layout.lastReadId)
            out.readFrom = kept;
    }
}

// Where the text still searched begins once a bank in ascending order has been read ID by ID as
// above, from where its chunks stand: the saved position moves from chunk to chunk (an ID without
// a chunk saves none, which drops nothing), so the drops follow from those places alone. Told of
// each chunk in ID order as the parse passes it, runs of chunks of one size at once.
struct ReadDrops {
    const char* base;      // the first byte of the text searched
    std::size_t size;      // its length
    int lastId;            // the last ID the read asks for
    std::size_t startKey;  // the opening marker and number: the saved place stands this far before a body
    bool endKey;           // programs save the place of their closing marker
    std::size_t kept = 0;  // where the text still searched begins
    std::size_t halfWay = size / 2;

    // The chunks firstId..lastOfRun, each body size bytes, the first at firstBody and each next
    // one stride bytes on.
    void chunks(int firstId, int lastOfRun, const char* firstBody, std::size_t bodySize, std::size_t stride)
    {
        if (halfWay <= 1000 || firstId > lastId)
            return;
        const int count = std::min(lastOfRun, lastId) - firstId + 1;
        // The place saved for the first chunk, counted from 0 in the text searched.
        const std::size_t body = std::size_t(firstBody - base);
        const std::size_t first = endKey ? body + bodySize : body - startKey;
        for (int i = 0; i < count && halfWay > 1000;) {
            const std::size_t at = first + std::size_t(i) * stride;
            const std::size_t reach = kept + halfWay - 1; // the place whose saving drops text
            if (at < reach) {
                if (stride == 0)
                    break;
                i += int((reach - at + stride - 1) / stride);
                continue;
            }
            kept += halfWay - 101;
            halfWay = (size - kept) / 2;
            ++i;
        }
    }
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Where a chunk of any kind, or this bank's closing marker, stands at pos, maybe after blank bytes.
bool chunkOrBankEndAfterBlanks(std::string_view text, const BankLayout& layout, std::size_t pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (startsWithAt(text, pos, layout.chunkOpen) || startsWithAt(text, pos, layout.bankClose))
        return true;
    for (const BankKind& kind : kBankKinds)
        if (startsWithAt(text, pos, kind.chunkOpen))
            return true;
    return false;
}

// What a bank may hold between its chunks, and before the first and after the last: blank bytes and
// line breaks (a bank edited by hand, saved with other line ends) and whole chunks of other kinds,
// each with its opening marker, number, closing marker and number. They are passed over. Anything
// else there is no such gap: the remains of a damaged opening marker or text cut off. The bank is
// then refused whole, as passing such bytes over would silently lose the object whose marker they
// were.
struct Gap {
    std::size_t end = 0; // where this bank goes on; else where the bytes that fit no gap stand
    bool ok = false;
};

// The gap from pos on: ok when this bank's next chunk or its closing marker stands behind it. A
// chunk of another kind ends at the first closing marker with its number behind which another
// chunk or this bank's closing marker stands (maybe after blank bytes). Where nothing fits, end is
// the text's size when the text ends first (or a chunk of another kind never closes).
Gap passGap(std::string_view text, const BankLayout& layout, std::size_t pos)
{
    while (true) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (startsWithAt(text, pos, layout.chunkOpen) || startsWithAt(text, pos, layout.bankClose))
            return {pos, true};
        const BankKind* other = nullptr;
        for (const BankKind& kind : kBankKinds)
            if (layout.chunkOpen != kind.chunkOpen && startsWithAt(text, pos, kind.chunkOpen)) {
                other = &kind;
                break;
            }
        const std::size_t open = other ? std::strlen(other->chunkOpen) : 0;
        if (!other || digitsAt(text, pos + open, 4) < 0)
            return {pos, false};
        std::string closing(other->chunkClose);
        closing.append(text.substr(pos + open, 4));
        std::size_t at = text.find(closing, pos + open + 4);
        if (at == std::string_view::npos)
            return {text.size(), false};
        while (at != std::string_view::npos && !chunkOrBankEndAfterBlanks(text, layout, at + closing.size()))
            at = text.find(closing, at + 1);
        if (at == std::string_view::npos)
            return {pos, false};
        pos = at + closing.size();
    }
}

// A chunk ends at the first closing marker with its number behind which the bank goes on: another
// chunk's opening marker or the bank's closing marker, maybe after a gap (passGap). The parse takes
// the first closing marker and number, which nearly always is that one; where the bank cannot go on
// behind it (pos, right behind the chunk whose body starts at from), the chunk is made to end at the
// next one behind which it can: true, with pos behind it. False when there is none: the bank fails
// there.
bool endLater(std::string_view text, const BankLayout& layout, std::size_t from, std::size_t& pos)
{
    const std::size_t closeSize = layout.chunkClose.size();
    if (from < 4 || pos < from + closeSize + 4)
        return false;
    const std::string_view number = text.substr(from - 4, 4);
    for (std::size_t at = text.find(layout.chunkClose, pos - closeSize - 4 + 1); at != std::string_view::npos;
         at = text.find(layout.chunkClose, at + 1)) {
        const std::size_t after = at + closeSize + 4;
        if (after > text.size() || text.substr(at + closeSize, 4) != number)
            continue;
        if (passGap(text, layout, after).ok) {
            pos = after;
            return true;
        }
    }
    return false;
}

// The chunk read last, not yet handed over: the bytes behind it decide where it ends. Its steps
// are taken in line, as the parse reaches a chunk every few nanoseconds.
template <class Emit>
struct PendingChunk {
    PendingChunk(Emit& emitTo, bool handEmptyToo, ReadDrops& dropsOf)
        : emit(emitTo), handEmpty(handEmptyToo), drops(dropsOf)
    {
    }
    Emit& emit;
    bool handEmpty; // chunks with an empty body are handed over too
    ReadDrops& drops; // told of every chunk, empty ones included
    int id = 0;
    std::string_view body;
    bool has = false;

    __attribute__((always_inline)) void flush()
    {
        if (has) {
            drops.chunks(id, id, body.data(), body.size(), 0);
            if (handEmpty || !body.empty())
                emit(id, body);
        }
        has = false;
    }
    __attribute__((always_inline)) void add(int chunkId, std::string_view chunkBody)
    {
        flush();
        id = chunkId;
        body = chunkBody;
        has = true;
    }
    // The chunks firstId..lastId, each body of size bytes, the first at firstBody and each next
    // one stride bytes on: as many adds. Bodies the receiver ignores are not handed over.
    void addRun(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride, bool ignored)
    {
        if (ignored || (size == 0 && !handEmpty)) {
            flush();
            if (lastId > firstId)
                drops.chunks(firstId, lastId - 1, firstBody, size, stride);
            id = lastId;
            body = std::string_view(firstBody + std::size_t(lastId - firstId) * stride, size);
            has = true;
            return;
        }
        addSized(firstId, lastId, firstBody, size, stride);
    }
    // The same for chunks known whole but the last: all but the last handed over in one run.
    __attribute__((always_inline)) void addSized(int firstId, int lastId, const char* firstBody, std::size_t size,
                                                 std::size_t stride)
    {
        flush();
        if (lastId > firstId)
            drops.chunks(firstId, lastId - 1, firstBody, size, stride);
        if (lastId > firstId && (handEmpty || size > 0))
            emit.run(firstId, lastId - 1, firstBody, size, stride);
        id = lastId;
        body = std::string_view(firstBody + std::size_t(lastId - firstId) * stride, size);
        has = true;
    }
};

// What a bank whose text ends between or inside chunk markers lacks: all that follows its last
// whole object.
std::string cutShortAfter(int lastId)
{
    return lastId > 0 ? "the bank is cut short after object " + std::to_string(lastId)
                      : std::string("the bank is cut short before its first object");
}

// The parse of a bank. Each chunk goes to emit(id, body) once the bytes behind it show it whole:
// the chunk before may still grow where its end turns out to lie in its own image (endLater).
// With stopOutOfOrder, the parse stops at the first chunk whose ID does not ascend, and chunks
// with an empty body are not handed over.
template <class Emit, class Ignores>
void parse(std::string_view text, const BankLayout& layout, ParsedBank& out, Emit& emit, const Ignores& ignores,
           bool stopOutOfOrder, ChunkSearch search = ChunkSearch::RestartAfterMiss, std::string_view searched = {})
{
    std::size_t start = text.find(layout.bankOpen);
    if (start == std::string_view::npos) {
        out.error = "no bank";
        return;
    }
    std::size_t pos = start + layout.bankOpen.size();
    int bankNumber = -1;
    if (layout.bankNumber) {
        bankNumber = digitsAt(text, pos, 3);
        if (bankNumber < 0) {
            out.error = "the bank number is missing";
            return;
        }
        pos += 3;
    }
    int lastId = 0; // the highest ID read so far
    bool outOfOrder = false;
    // Most chunks of a bank written over the whole ID range are empty and follow each other ID
    // by ID: opening marker, the next ID's number, closing marker, the same number. Those are
    // recognised in one pass over their bytes.
    const std::size_t openSize = layout.chunkOpen.size(), closeSize = layout.chunkClose.size();
    const std::size_t emptyChunk = openSize + closeSize + 8;
    const Word10 open = word10(layout.chunkOpen), close10 = word10(layout.chunkClose);
    const bool tenByteMarkers = openSize == 10 && closeSize == 10;
    // A closing marker whose first byte stands in it once cannot overlap itself: a body that
    // holds no whole closing marker holds none that reaches into the marker behind it.
    const bool uniqueClose =
        closeSize > 0 && layout.chunkClose.find(layout.chunkClose[0], 1) == std::string_view::npos;
    std::string_view repeated; // the last short body, when it holds no closing marker
    std::size_t lastLength = 0; // the body length the closing marker was last found behind
    // Where the body of the last chunk passed over (its number out of range) starts, and where
    // the chunk ends.
    std::size_t skippedFrom = 0, skippedEnd = std::string_view::npos;
    const std::uint32_t* numbers = fourDigitNumbers();
    auto isNumber = [numbers](const char* p, int id) {
        std::uint32_t x;
        std::memcpy(&x, p, 4);
        return x == numbers[id];
    };
    // The last chunk read: handed over when the next chunk's opening marker or the bank's
    // closing marker shows where it ends.
    const std::string_view measured = searched.empty() ? text : searched;
    ReadDrops drops{measured.data(), measured.size(), layout.lastReadId, layout.chunkOpen.size() + 4,
                    layout.chunkOpen == bankKind(kTypeProgram)->chunkOpen};
    PendingChunk<Emit> held(emit, !stopOutOfOrder, drops);
    // How far a run of chunks goes from the chunk of ID id at pos whose body is the size bytes at
    // body: each next chunk the next ID's, with the same body and nothing between (the body holds
    // no closing marker, so the one behind it is the first). The last ID of the run.
    auto runFrom = [&](int id, std::size_t at, const char* body, std::size_t size) {
        const std::size_t stride = emptyChunk + size;
        int last = id;
#if defined(VORLAN_CHUNK_RUNS_AVX2)
        // The chunks of the run as far as they can be looked through 32 bytes at a time; the last
        // few, near the end of the text, one at a time below.
        if (tenByteMarkers) {
            const int same = sameChunksAfter(text.data() + at, stride, text.size() - at, id, kMaxId - id, numbers);
            if (same > 0)
                last += same;
        }
#endif
        std::size_t next = at + std::size_t(last - id + 1) * stride;
        while (last < kMaxId && text.size() - next >= stride) {
            const char* q = text.data() + next;
            if (!at10(q, open) || !isNumber(q + 10, last + 1) || !equalBytes(q + 14, body, size) ||
                !at10(q + 14 + size, close10) || !isNumber(q + 24 + size, last + 1))
                break;
            ++last;
            next += stride;
        }
        return last;
    };
    // How far the chunks behind the chunk of ID id go (the first of them at next) whose bodies are
    // size bytes, each the next ID's chunk with its closing marker and number right behind its
    // body, the first in it: each is added as the parse below would add it. The last ID added
    // (id when none was). Most banks hold objects of one size, so most of their chunks are read here.
    // Whether a closing marker and the number at `number` stand anywhere in from..end-1, where the
    // closing marker and that number stand at end: a false answer may be wrong (the parse then
    // looks further), a true one never is. None can start in the 13 places before end when the
    // marker's first byte stands in it once and is no digit: such a marker would reach into the one
    // at end with a byte other than its first, or its number into that first byte. So the inner
    // closing marker right before a program's, multi's or FX chain's own is not looked at.
    const bool tailFree = uniqueClose && (layout.chunkClose[0] < '0' || layout.chunkClose[0] > '9');
    auto noCloseBefore = [&](std::size_t from, std::size_t end, const char* number) __attribute__((always_inline)) {
        if (tailFree)
            end = end - from > 13 ? end - 13 : from;
        if (end == from)
            return true;
        if (end - from <= 64)
            return noPairBefore(text.data(), from, end, layout.chunkClose[0], layout.chunkClose[1]);
        return closeWithin(text, from, end - 1, close10, layout.chunkClose, number) >= end;
    };
    auto sizedRunFrom = [&](int id, std::size_t next, std::size_t size) {
        if (!tenByteMarkers)
            return id;
        const std::size_t stride = emptyChunk + size;
        const char* const base = text.data();
        // Each chunk of the run is whole once the next one's opening marker stands behind it: the
        // chunks read since the last hand-over but the last are handed over at once.
        int handed = id;
        auto handOver = [&] {
            if (id > handed)
                held.addSized(handed + 1, id, base + (next - std::size_t(id - handed) * stride) + 14, size, stride);
            handed = id;
        };
#if defined(VORLAN_CHUNK_RUNS_AVX2)
        // As far as the chunks can be looked through 32 bytes at a time (the chunk of id, right
        // before next, the run's first); the rest, and the chunk that stops it, one at a time below.
        if (tailFree) {
            const std::size_t at = next - stride;
            const int same = sizedChunksAfter(base + at, stride, size, text.size() - at, layout.chunkOpen.data(),
                                              layout.chunkClose.data(), id, kMaxId - id, numbers,
                                              layout.chunkClose[0], layout.chunkClose[1]);
            if (same > 0) {
                id += same;
                next += std::size_t(same) * stride;
            }
        }
#endif
        while (id < kMaxId && text.size() - next >= stride) {
            const char* q = base + next;
            if (!at10(q, open) || !isNumber(q + 10, id + 1) || !at10(q + 14 + size, close10) ||
                !isNumber(q + 24 + size, id + 1))
                break;
            const std::size_t from = next + 14, end = from + size;
            if (!noCloseBefore(from, end, q + 10))
                break; // maybe an earlier closing marker: the parse below finds it
            if (size <= 64 && equalBytes(base + from, base + from - stride, size))
                break; // a run of one short body, which the parse below may pass by whole
            ++id;
            next += stride;
            // Long bodies are handed over a few at a time, while their bytes are at hand.
            if (id - handed >= 16)
                handOver();
        }
        handOver();
        return id;
    };
    while (true) {
        if (startsWithAt(text, pos, layout.bankClose)) {
            pos += layout.bankClose.size();
            if (layout.bankNumber) {
                if (digitsAt(text, pos, 3) != bankNumber) {
                    out.error = "the bank's closing number does not match";
                    return;
                }
                pos += 3;
            }
            held.flush();
            out.end = pos;
            out.readFrom = drops.kept;
            if (outOfOrder)
                readInIdOrder(out, measured, layout, search);
            return;
        }
        bool nearDone = false;
        if (lastId < kMaxId && text.size() - pos >= emptyChunk) {
            const char* p = text.data() + pos;
            const int id = lastId + 1;
            if (tenByteMarkers) {
                // The next ID's chunk with a short body (none, or an empty object's section
                // markers): its closing marker is looked for among the next bytes.
                if (at10(p, open) && isNumber(p + 10, id)) {
                    const std::size_t from = pos + 14;
                    if (at10(p + 14, close10) && sameNumber(p + 10, p + 24)) {
                        // Most often a run of them, read in one tight loop.
                        const int last = runFrom(id, pos, nullptr, 0);
                        held.addRun(id, last, text.data() + from, 0, emptyChunk, false);
                        lastId = last;
                        pos += std::size_t(last - id + 1) * emptyChunk;
                        continue;
                    }
                    // The same short body as the chunk before (an empty object's section
                    // markers, in most chunks of a full bank): it holds no closing marker, so the
                    // one right behind it is the first.
                    const std::size_t same = repeated.size();
                    if (same > 0 && text.size() - from >= same + 14 &&
                        equalBytes(text.data() + from, repeated.data(), same) &&
                        at10(text.data() + from + same, close10) && sameNumber(p + 10, text.data() + from + same + 10)) {
                        const int last = runFrom(id, pos, repeated.data(), same);
                        const std::size_t stride = emptyChunk + same;
                        held.addRun(id, last, text.data() + from, same, stride, last > id && ignores(repeated));
                        lastId = last;
                        pos += std::size_t(last - id + 1) * stride;
                        continue;
                    }
                    // Its first closing marker and number anywhere on: a short body is the one
                    // the next chunks may repeat (a long one leaves that as it was). Most banks
                    // hold objects of one size: where the marker and number stand as far on as
                    // the body before ended, only the bytes before them are looked through.
                    const std::size_t whole = text.size() - 14;
                    const std::size_t guess = from + lastLength;
                    std::size_t at = whole + 1;
                    if (lastLength > 0 && guess <= whole && at10(text.data() + guess, close10) &&
                        sameNumber(p + 10, text.data() + guess + 10) && noCloseBefore(from, guess, p + 10))
                        at = guess;
                    if (at > whole)
                        at = closeWithin(text, from, whole, close10, layout.chunkClose, p + 10);
                    if (at <= whole) {
                        const std::size_t size = at - from;
                        lastLength = size;
                        held.add(id, std::string_view(text.data() + from, size));
                        // The chunks behind it with bodies of the same size, read in one loop.
                        lastId = sizedRunFrom(id, at + 14, size);
                        pos = at + 14 + std::size_t(lastId - id) * (emptyChunk + size);
                        if (size <= 64) {
                            const std::string_view body(text.data() + pos - 14 - size, size);
                            repeated = uniqueClose && body.find(layout.chunkClose) == std::string_view::npos
                                           ? body
                                           : std::string_view();
                        }
                        continue;
                    }
                    // No closing marker at all: the search below says so.
                    nearDone = true;
                }
            } else if (equalBytes(p, layout.chunkOpen.data(), openSize) && isNumber(p + openSize, id) &&
                       equalBytes(p + openSize + 4, layout.chunkClose.data(), closeSize) &&
                       isNumber(p + openSize + 4 + closeSize, id)) {
                held.add(id, std::string_view(text.data() + pos + openSize + 4, 0));
                lastId = id;
                pos += emptyChunk;
                continue;
            }
        }
        if (!startsWithAt(text, pos, layout.chunkOpen)) {
            // Blank bytes and chunks of other kinds before the next chunk or the bank's end are
            // passed over. Only bytes that are no chunk of this bank come here, so a bank with
            // nothing between its chunks is read as fast as ever.
            const Gap gap = passGap(text, layout, pos);
            if (gap.ok) {
                pos = gap.end;
                continue;
            }
            // The chunk before ended at a closing marker and number its own image holds.
            if (held.has) {
                const std::size_t from = std::size_t(held.body.data() - text.data());
                if (from + held.body.size() + layout.chunkClose.size() + 4 == pos && endLater(text, layout, from, pos)) {
                    held.body = text.substr(from, pos - layout.chunkClose.size() - 4 - from);
                    repeated = {};
                    continue;
                }
            }
            if (skippedEnd == pos && endLater(text, layout, skippedFrom, pos)) {
                skippedEnd = pos;
                continue;
            }
            // The text that stops inside a chunk's opening marker or the bank's closing one was cut.
            const std::string_view rest = text.substr(std::min(gap.end, text.size()));
            const auto beginsOf = [rest](std::string_view marker) {
                return rest.size() < marker.size() && marker.substr(0, rest.size()) == rest;
            };
            out.error = beginsOf(layout.chunkOpen) || beginsOf(layout.bankClose) ? cutShortAfter(lastId)
                                                                                  : "unexpected bytes between objects";
            return;
        }
        pos += layout.chunkOpen.size();
        int id = digitsAt(text, pos, 4);
        if (id < 0) {
            out.error = pos + 4 > text.size() ? cutShortAfter(lastId) : "an object number is damaged";
            return;
        }
        pos += 4;
        // The closing marker followed by the same four digits.
        const std::string_view number(text.data() + pos - 4, 4);
        auto closesAt = [&](std::size_t at) {
            return startsWithAt(text, at, layout.chunkClose) && text.size() - at - layout.chunkClose.size() >= 4 &&
                   equalBytes(text.data() + at + layout.chunkClose.size(), number.data(), 4);
        };
        std::size_t close = std::string_view::npos;
        if (tenByteMarkers) {
            // Where the short cut above looked through a body's first bytes, the search goes on
            // behind them.
            const std::size_t from = nearDone ? std::min(text.size(), pos + 64) : pos;
            if (text.size() >= 14 && from <= text.size() - 14) {
                const std::size_t at = closeWithin(text, from, text.size() - 14, close10, layout.chunkClose, number.data());
                if (at <= text.size() - 14)
                    close = at;
            }
        } else {
            for (std::size_t at = text.find(layout.chunkClose, pos); at != std::string_view::npos;
                 at = text.find(layout.chunkClose, at + 1))
                if (closesAt(at)) {
                    close = at;
                    break;
                }
        }
        if (close == std::string_view::npos) {
            out.error = "object " + std::to_string(id) + " is cut short";
            return;
        }
        if (id < 1 || id > kMaxId) {
            held.flush();
            out.skipped.push_back({id, SkippedChunk::Reason::OutOfRange}); // no object has this number
            skippedFrom = pos;
        } else {
            if (id <= lastId) {
                if (stopOutOfOrder) {
                    out.outOfOrder = true;
                    return;
                }
                outOfOrder = true;
            }
            held.add(id, std::string_view(text.data() + pos, close - pos));
            lastId = std::max(lastId, id);
        }
        pos = close + layout.chunkClose.size() + 4;
        if (id < 1 || id > kMaxId)
            skippedEnd = pos;
    }
}

} // namespace

ParsedBank parseBank(std::string_view text, const BankLayout& layout, ChunkSearch search, std::string_view searched)
{
    ParsedBank out;
    // A bank written over the whole ID range holds a chunk for every ID.
    out.chunks.reserve(
        std::min<std::size_t>(kMaxId, text.size() / (layout.chunkOpen.size() + layout.chunkClose.size() + 8) + 1));
    struct Collect {
        ParsedBank& out;
        __attribute__((always_inline)) void operator()(int id, std::string_view body)
        {
            // Fields stored one by one: a chunk built on the stack and copied in whole stalls the loop.
            BankChunk& c = out.chunks.emplace_back();
            c.id = id;
            c.body = body;
        }
        void run(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride)
        {
            for (int id = firstId; id <= lastId; ++id, firstBody += stride)
                (*this)(id, std::string_view(firstBody, size));
        }
    } collect{out};
    parse(text, layout, out, collect, [](std::string_view) { return false; }, false, search, searched);
    return out;
}

ParsedBank parseBankInto(std::string_view text, const BankLayout& layout, ChunkSink& sink, std::string_view searched)
{
    ParsedBank out;
    struct Hand {
        ChunkSink& sink;
        void operator()(int id, std::string_view body) { sink.take(id, body); }
        void run(int firstId, int lastId, const char* firstBody, std::size_t size, std::size_t stride)
        {
            sink.takeRun(firstId, lastId, firstBody, size, stride);
        }
    } hand{sink};
    parse(text, layout, out, hand, [&sink](std::string_view body) { return sink.ignores(body); }, true,
          ChunkSearch::RestartAfterMiss, searched);
    return out;
}

std::optional<BankLayout> bankLayout(int typeCode)
{
    const BankKind* kind = bankKind(typeCode);
    if (!kind || kind->bankOpen[0] == 0)
        return std::nullopt;
    return BankLayout{kind->bankOpen, kind->bankClose, kind->chunkOpen, kind->chunkClose, false};
}

BankLayout userProgramBankLayout()
{
    const BankKind* program = bankKind(kTypeProgram);
    return BankLayout{kUserBankOpen, kUserBankClose, program->chunkOpen, program->chunkClose, true};
}

} // namespace Mtn_File_Module
