/*
 * Builds the table of master controls once and serves it whole, by index and as index lists per
 * page. build() stacks each page's controls with a running row counter, and rows() keeps the
 * finished vector until the program ends, so the spans and pointers handed out stay valid. The int
 * arrays name the same rows by index: every page has an order for hit-testing and painting, and
 * all but Audio I/O have a second one for refreshing. A control added to build() must also go into
 * its page's lists, or code that walks them passes it over.
 */
#include "tables/MasterPageDescriptors.h"

#include <vector>

namespace descriptors {

namespace {

constexpr int kTpn = 1111;
constexpr int kLeft = 12, kFirstTop = 28, kPitch = 28, kHeight = 24;
constexpr std::array<int, 5> kNone{0, 0, 0, 0, 0};

// k counts from 0: row 0 lies at 28, row 4 at 28 + 28 * 4 = 140. With a height of 24, a gap of 4
// stays between rows.
int rowTop(int k) { return kFirstTop + kPitch * k; }

// One page row: a value panel or box at (left, top) on the grid.
MasterPageRow row(int index, int left, int top, int width, const char* caption, int min, int max, int domain,
                  int param, int group, int cntType, int valueLabWidth, bool hasBevel, std::array<int, 5> address,
                  bool modal = false, int sliderSize = 100, bool hasCaption = true)
{
    // The values are matched by position, and most are plain ints, so two swapped ones would still
    // compile. index goes in twice, as the first and the eighth value.
    return MasterPageRow{ControlDescriptor{index, left, top, width, kHeight, true, 0, index, caption, kDomainMaster,
                                           min, max, domain, 0, param, group, kTpn, cntType, valueLabWidth, 1,
                                           hasBevel, hasCaption, sliderSize},
                         address, modal};
}

// The order is d, l, s, i, p with l fixed at 0: a14(3, 0, 2) gives {14, 0, 3, 0, 2}.
std::array<int, 5> a14(int s, int i, int p) { return {14, 0, s, i, p}; }
std::array<int, 5> a15(int s, int i, int p) { return {15, 0, s, i, p}; }

// Call order decides the layout: moving a call moves that control and shifts those after it on the
// page. Rows pushed without a lambda name their row number themselves and do not shift.
std::vector<MasterPageRow> build()
{
    std::vector<MasterPageRow> r;
    // Main 1, one column.
    constexpr int M1 = kGroupMain1;
    int k = 0;
    // k is captured by reference and advances once per call: "Tune" gets rowTop(0) = 28, and
    // "Pedal Noise", the eighteenth call, gets rowTop(17) = 504.
    auto m1 = [&](int index, const char* caption, int min, int max, int domain, int param, int width, int cntType,
                  int labWidth, bool bevel, std::array<int, 5> address, bool modal = false) {
        r.push_back(row(index, kLeft, rowTop(k++), width, caption, min, max, domain, param, M1, cntType, labWidth, bevel,
                        address, modal));
    };
    m1(4, "Tune", -100, 100, 1, 221, 131, 5, 50, true, a14(0, 0, 1), true);
    m1(6, "Transpose", -128, 100, 1, 203, 131, 5, 50, true, a14(0, 0, 2), true);
    m1(103, "Display", 0, 2, 0, 230, 180, 0, 80, false, a14(3, 0, 2));
    m1(104, "Show Controllers", 0, 2, 0, 231, 220, 0, 120, false, a14(3, 0, 5));
    m1(140, "Show Zone Info", 0, 1, 0, 231, 180, 0, 80, false, a14(7, 0, 0));
    m1(141, "Sound Selection", 1, 2, 0, 300, 210, 0, 110, false, a14(3, 0, 8));
    m1(111, "Multi Controllers", 0, 1, 0, 237, 180, 0, 80, false, a14(0, 0, 32));
    m1(105, "Auto Power Off", 0, 1, 0, 232, 180, 0, 80, false, a14(0, 0, 24));
    m1(106, "PowerOff Time", 0, 5, 0, 233, 180, 0, 80, false, a14(0, 0, 25));
    m1(70, "FX Mode", 0, 1, 0, 225, 210, 0, 110, false, a14(0, 0, 22));
    m1(142, "FM Velocity", 0, 1, 0, 302, 180, 0, 80, false, a14(7, 0, 7));
    m1(143, "Default Song", 0, 2048, 0, 284, 220, 0, 120, false, a14(0, 0, 17));
    m1(144, "Load Pads Prog", 0, 1, 0, 231, 180, 0, 80, false, a14(7, 0, 8));
    m1(145, "Song ReChannel", 0, 1, 0, 303, 180, 0, 80, false, a14(7, 0, 4));
    m1(146, "Blink Tempo", 0, 1, 0, 231, 180, 0, 80, false, a14(7, 0, 9));
    m1(147, "Program Tempo", 0, 1, 0, 281, 180, 0, 80, false, a14(3, 0, 9));
    m1(148, "Drum Remap", 0, 1, 0, 307, 180, 0, 80, false, a14(0, 0, 9));
    m1(149, "Pedal Noise", 0, 1, 0, 244, 180, 0, 80, false, a14(0, 0, 30));

    // Main 2; "Key" stands beside "Intonation" in row 4.
    constexpr int M2 = kGroupMain2;
    // Starts the new page at the top again. m1 shares this k, so no Main 1 row may be added below
    // this point.
    k = 0;
    auto m2 = [&](int index, const char* caption, int min, int max, int domain, int param, int width, int labWidth,
                  std::array<int, 5> address) {
        r.push_back(row(index, kLeft, rowTop(k++), width, caption, min, max, domain, param, M2, 0, labWidth, false,
                        address));
    };
    m2(8, "Velocity Map", 1, 10, 1, 204, 200, 100, a14(0, 0, 3));
    m2(205, "Pad Velocity Map", 1, 10, 0, 204, 200, 100, a14(0, 0, 23));
    m2(10, "Pressure Map", 1, 7, 1, 205, 200, 100, a14(0, 0, 4));
    m2(240, "Pressure Override", -1, 300, 1, 402, 200, 100, a14(0, 0, 33));
    m2(12, "Intonation", 0, 2048, 1, 222, 160, 100, a14(0, 0, 5));
    // Pushed directly so that k does not advance: "Intonation" has just taken row 4 and "Key
    // Velocity Map" must get row 5. The 4 is fixed, so it has to change by hand if a row is
    // inserted above. "Intonation" ends at 12 + 160 = 172 and this box starts at 12 + 164 = 176.
    r.push_back(row(14, kLeft + 164, rowTop(4), 50, "Key", 0, 11, 1, 223, M2, 0, 26, true, a14(0, 0, 6)));
    m2(241, "Key Velocity Map", 0, 1, 0, 3, 170, 60, a14(3, 0, 16));
    // The four switch rows share param 240 and the two controller rows param 243, so a row is
    // identified by its index, not by its param.
    m2(206, "SW 1A Override", -1, 8, 0, 240, 200, 100, kNone);
    m2(207, "SW 2A Override", -1, 8, 0, 240, 200, 100, kNone);
    m2(242, "SW 1B Override", -1, 8, 0, 240, 200, 100, kNone);
    m2(243, "SW 2B Override", -1, 8, 0, 240, 200, 100, kNone);
    m2(209, "CC 1 Override", -1, 4, 0, 243, 200, 100, kNone);
    m2(210, "CC 2 Override", -1, 4, 0, 243, 200, 100, kNone);
    m2(211, "Rotary Override", 0, 1, 0, 241, 200, 100, a14(0, 1, 29));

    // MIDI, then the two tempo sliders below the tempo readout.
    constexpr int MI = kGroupMidi;
    k = 0;
    auto mi = [&](int index, const char* caption, int min, int max, int domain, int param, int width, int labWidth,
                  std::array<int, 5> address) {
        r.push_back(row(index, kLeft, rowTop(k++), width, caption, min, max, domain, param, MI, 0, labWidth, false,
                        address));
    };
    mi(43, "Destination", 1, 7, 0, 201, 190, 120, kNone);
    mi(301, "Change Multi", 1, 2, 1, 242, 190, 80, a14(1, 0, 5));
    mi(59, "Bank Select", 1, 3, 1, 211, 130, 60, a14(1, 0, 13));
    mi(53, "Program Change Mode", 0, 2, 1, 210, 210, 80, a14(1, 0, 9));
    mi(60, "Local Keyboard Channel", 0, 16, 1, 212, 210, 80, a14(1, 0, 14));
    mi(58, "Sysex ID", 0, 127, 1, 0, 110, 40, kNone);
    mi(340, "Program Change", 0, 1, 1, 206, 190, 80, a14(1, 0, 4));
    mi(341, "Clock Source", 0, 1, 1, 216, 190, 80, a14(0, 0, 12));
    mi(342, "Output Clock", 0, 1, 1, 206, 190, 80, a14(0, 0, 13));
    mi(343, "Receive Transport", 0, 3, 1, 406, 190, 80, a14(3, 0, 13));
    mi(344, "Xmit Transport", 0, 3, 1, 406, 190, 80, a14(3, 0, 15));
    mi(345, "Xmit Velocity Map", 1, 10, 1, 204, 190, 80, a14(1, 0, 2));
    // The twelve rows above fill rows 0 to 11, the last ending at 336 + 24 = 360. The extra 40
    // puts the sliders at 404 and 432 and leaves room for the readout. Both numbers are fixed, so
    // a further mi() row needs them raised.
    r.push_back(row(400, kLeft + 10, rowTop(12) + 40, 220, "", 20, 320, 0, 250, MI, 2, 1, false, kNone, false, 220));
    r.push_back(row(401, kLeft + 10, rowTop(13) + 40, 220, "", 0, 99, 0, 250, MI, 2, 1, false, kNone, false, 220));

    // Audio I/O.
    constexpr int AU = kGroupAudio;
    k = 0;
    // param is the index itself on this page. domain is the last default, so a row that sets it
    // must spell out modal first.
    auto au = [&](int index, const char* caption, int min, int max, int width, int cntType, int labWidth, bool bevel,
                  std::array<int, 5> address, bool modal = false, int domain = 0) {
        r.push_back(row(index, kLeft, rowTop(k++), width, caption, min, max, domain, index, AU, cntType, labWidth,
                        bevel, address, modal));
    };
    // The five "Dest" rows for synths, inputs and FX share s = 7 and p = 10; only i, from 0 to 4,
    // tells their addresses apart.
    au(500, "Synth A Dest", 0, 2, 220, 0, 120, false, a14(7, 0, 10), false, 1);
    au(501, "Synth B Dest", 0, 2, 220, 0, 120, false, a14(7, 1, 10), false, 1);
    au(502, "USB Input Dest", 0, 3, 220, 0, 120, false, a14(7, 2, 10));
    au(503, "USB Input Level", -96, 0, 190, 5, 60, true, a14(3, 0, 17), true);
    au(504, "Analog In Dest", 0, 6, 220, 0, 120, false, a14(7, 3, 10));
    au(505, "Analog In Level", -87, 10, 190, 5, 60, true, a14(3, 0, 3), true);
    au(506, "Analog In Mode", 0, 1, 190, 0, 60, false, a14(7, 0, 11));
    au(507, "Analog In Ns Gate", 0, 1, 190, 0, 60, false, a14(7, 0, 12));
    au(508, "Analog In FX", 0, 1, 190, 0, 60, false, a15(6, 0, 0));
    au(509, "Analog In FX Chain", 0, 8191, 220, 0, 120, false, a15(6, 0, 1));
    au(510, "Analog In FX Ctl", 0, 1, 220, 0, 120, false, a15(6, 0, 2));
    au(511, "Analog In FX Dest", 0, 1, 220, 0, 120, false, a14(7, 4, 10));
    au(512, "Out Pair B Mode", 0, 1, 220, 0, 120, false, a14(0, 0, 21));
    au(513, "Audio Out S/M", 0, 1, 220, 0, 120, false, a14(0, 0, 34));
    return r;
}

const std::vector<MasterPageRow>& rows()
{
    // Filled on the first call, exactly once even if several threads arrive together. It must not
    // grow later, since that could move rows that callers point at.
    static const std::vector<MasterPageRow> r = build();
    return r;
}

constexpr int kMain1[] = {4, 6, 103, 104, 111, 105, 106, 70, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149};
constexpr int kMain2[] = {8, 205, 10, 12, 14, 206, 207, 209, 210, 211, 240, 241, 242, 243};
constexpr int kMidi[] = {43, 59, 53, 60, 58, 301, 400, 401, 340, 341, 342, 343, 344, 345};
constexpr int kAudio[] = {500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513};
// The refresh lists follow the order of build(). The lists above hold the same indexes in another
// order; kMain1, for instance, has 140 and 141 after 70.
constexpr int kMain1Refresh[] = {4, 6, 103, 104, 140, 141, 111, 105, 106, 70, 142, 143, 144, 145, 146, 147, 148, 149};
constexpr int kMain2Refresh[] = {8, 205, 10, 240, 12, 14, 241, 206, 207, 242, 243, 209, 210, 211};
constexpr int kMidiRefresh[] = {43, 301, 59, 53, 60, 58, 340, 341, 342, 343, 344, 345, 400, 401};

} // namespace

std::span<const MasterPageRow> masterPageRows() { return rows(); }

// No index occurs twice in build(), so the first match is the only one. An unknown index gives
// nullptr, which callers must check for.
const MasterPageRow* findMasterPageRow(int index)
{
    for (const MasterPageRow& r : rows())
        if (r.control.index == index)
            return &r;
    return nullptr;
}

std::span<const int> main1Controls() { return kMain1; }
std::span<const int> main2Controls() { return kMain2; }
std::span<const int> midiControls() { return kMidi; }
std::span<const int> audioControls() { return kAudio; }
std::span<const int> main1RefreshOrder() { return kMain1Refresh; }
std::span<const int> main2RefreshOrder() { return kMain2Refresh; }
std::span<const int> midiRefreshOrder() { return kMidiRefresh; }

} // namespace descriptors
