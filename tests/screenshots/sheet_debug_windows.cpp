// The developer windows with some traffic in them: the SysEx monitor, the sent
// parameter-message list, the two composers, the throughput test and the object compare window.
#include "ScreenshotRegistry.h"

#include "editors/debug/ByteListCompare.h"
#include "editors/debug/DebMst.h"
#include "editors/debug/DebNRPN.h"
#include "editors/debug/DebVPT.h"
#include "editors/debug/SegmentLists.h"
#include "model/VPTClass.h"
#include "editors/debug/DebugIO.h"
#include "editors/debug/Debug_SR.h"
#include "editors/debug/NRPNORAMA.h"
#include "editors/debug/TSAORAMA.h"
#include "editors/debug/TestTPN.h"
#include "controls/LabelClass.h"
#include "platform/ByteBuffer.h"

#include <QLabel>
#include <QTableWidget>

namespace {
// Fills each developer window with made-up bytes, takes its picture and deletes it before the next
// is opened, so no window's contents depend on another. The messages go directly to the windows'
// own display methods and no MIDI port is used. Several byte windows are shown one buffer and then
// a slightly changed one, which gives them a before and an after. The bytes come from fixed
// formulas, so they are the same on every run.
template <class W>
void destroy()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w);
}
std::string dump(int type, int slot, int part, int sub, int mode, int dataBytes)
{
    std::string m = platform::bytesToString({0xF0, 0x3E, 0x0E, 0x00, 0x00, type, 0, 1, slot, part, sub, mode});
    // The mask keeps each data byte below 0x80, as SysEx requires between 0xF0 and 0xF7. The
    // values climb by 7 and wrap: byte 18 is 126 and byte 19 is 5. With its 12-byte head and the
    // end byte, a dump of 40 data bytes is 53 long.
    for (int i = 0; i < dataBytes; ++i)
        m.push_back(char((i * 7) & 0x7F));
    m.push_back(char(0xF7));
    return m;
}
} // namespace

static screenshots::Sheet sheet("debug-windows", [](const screenshots::Output& out) {
    Debug_SR& monitor = Debug_SR::instance();
    // Sent and received messages alternate at first: this one has type 4 and the dump after it
    // answers with the same type. The next pair does so with type 2, part 1.
    monitor.SendSysex(platform::bytesToString({0xF0, 0x3E, 0x0E, 0x00, 0x00, 0x04, 0, 0, 0, 0, 0, 0, 0xF7}));
    monitor.RecSysex(dump(4, 0, 0, 0, 1, 40));
    monitor.SendSysex(platform::bytesToString({0xF0, 0x3E, 0x0E, 0x00, 0x00, 0x02, 0, 0, 0, 1, 0, 0, 0xF7}));
    monitor.RecSysex(dump(2, 0, 1, 0, 1, 300));
    monitor.RecSysex(dump(11, 0, 2, 5, 1, 30));
    monitor.RecSysex(dump(5, 3, 0, 2, 1, 24));
    monitor.RecSysex(platform::bytesToString({0xF0, 0x3E, 0x0E, 0x00, 0x00, 0x5A, 0, 1, 0, 0, 0, 3, 0xF7}));
    // Status 0xB2 is a control change on the third MIDI channel. The three numbers are status,
    // controller and value.
    const int cc[][3] = {{0xB2, 110, 1}, {0xB2, 111, 0}, {0xB2, 112, 3}, {0xB2, 113, 4}, {0xB2, 114, 5},
                         {0xB2, 118, 64}, {0xB2, 119, 100}};
    for (const auto& c : cc)
        monitor.SendCC(c[0], c[1], c[2]);
    monitor.RecCC(0xB0, 7, 100);
    monitor.ShowArrived();
    monitor.PrintNRPN({2, 1, 0, 3, 4, 5, 64, 100});
    monitor.PrintNRPN({0, 2, 1, 0, 0, 96, 64, 0});
    monitor.ListSysex->selectRow(3);
    out.saveWidget("debug-sysex-monitor.png", monitor);
    destroy<Debug_SR>();

    DebNRPN& list = DebNRPN::instance();
    list.ShowMe({3, 2, 1, 0, 0, 96, 64, 0});
    list.ShowMe({0, 1, 0, 3, 4, 5, 127, 10});
    out.saveWidget("debug-sent-parameters.png", list);
    destroy<DebNRPN>();

    NRPNORAMA& nrpn = NRPNORAMA::instance();
    out.saveWidget("debug-parameter-composer.png", nrpn);
    destroy<NRPNORAMA>();

    TSAORAMA& tsa = TSAORAMA::instance();
    // The second column is the controller in hexadecimal and the bracket repeats it in decimal: 6F
    // is 111.
    for (const char* row : {"2  73  1          (115)", "2  6F  2          (111)", "2  70  3          (112)",
                            "2  71  3F          (113)", "2  72  7F          (114)", "2  74  40          (116)",
                            "2  75  0          (117)", "2  76  40          (118)", "2  77  7F          (119)"})
        tsa.addRow(row);
    out.saveWidget("debug-command-composer.png", tsa);
    destroy<TSAORAMA>();

    TestTPN& tpn = TestTPN::instance();
    // The figures are put in as captions, so no throughput test is run for the picture.
    tpn.NumS->setCaption("32000");
    tpn.TimeS->setCaption("1.482 sec.");
    out.saveWidget("debug-throughput-test.png", tpn);
    destroy<TestTPN>();

    DebugIO& io = DebugIO::instance();
    std::string image(320, '\0');
    // The first 20 bytes come from the literal, which is exactly that long with its spaces. The
    // test on i keeps the index inside it, and byte 20 onward follows the formula, starting with
    // 4.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = char(i < 20 ? "Warm Pad            "[i] : (i * 13) & 0x7F);
    io.SetPC(image, 0);
    // The second image is the first 280 bytes of the same 320, so the two agree as far as the
    // shorter one goes.
    io.SetOB(image.substr(0, 280), 0);
    out.saveWidget("debug-object-compare.png", io);
    destroy<DebugIO>();

    DebMst& mst = DebMst::instance();
    std::string section(40, '\x10');
    mst.ShowMIDI(section);
    // Two bytes out of 40 change between the two calls, from 0x10 to 64 and to 3.
    section[7] = 64;
    section[12] = 3;
    mst.ShowMIDI(section);
    mst.ShowEDIT(std::string(60, '\x02'));
    out.saveWidget("debug-global-settings-dump.png", mst);
    destroy<DebMst>();

    DebFX& zone = DebFX::instance();
    std::string z(50, '\x20');
    zone.ShowMB(z);
    z[4] = 0x21;
    // The second buffer differs in one byte and is also one byte longer, 51 against 50.
    zone.ShowMB(z + "\x01");
    out.saveWidget("debug-zone-bytes.png", zone);
    destroy<DebFX>();
    DebZuv& organ = DebZuv::instance();
    organ.ShowMB(std::string(30, '\x40'));
    out.saveWidget("debug-organ-bytes.png", organ);
    destroy<DebZuv>();

    DebARP& arp = DebARP::instance();
    arp.ShowMB_2(std::string(24, '\x03'));
    std::string part(24, '\x03');
    arp.ShowMB(part);
    // One byte changes between the two calls of ShowMB, while ShowMB_2 is given a single buffer.
    part[5] = 9;
    arp.ShowMB(part);
    out.saveWidget("debug-arp-bytes.png", arp);
    destroy<DebARP>();
    DebEXTRA& extra = DebEXTRA::instance();
    extra.ShowMB(std::string(64, '\x11'));
    out.saveWidget("debug-fm-bytes.png", extra);
    destroy<DebEXTRA>();

    VPTClass t;
    t.PVP.Version_IP = 2;
    // The counts sit in PVP, while the ip_ entries they count sit in the outer object. Each count
    // must match the number of entries filled in.
    t.PVP.Item_Count_IP = 2;
    t.ip_Cnt_No[0] = 11;
    t.ip_Cnt_Val[0] = -1;
    t.ip_String[0] = "Swell";
    t.ip_Cnt_No[1] = 12;
    t.ip_Cnt_Val[1] = 64;
    t.ip_String[1] = "Drawbar 1";
    t.PVP.Version_VP = 3;
    t.PVP.Item_Count_VP = 2;
    t.PVP.vp_subsystem = {1, 1};
    t.PVP.vp_control_id = {4, 6};
    t.PVP.vp_value = {255, 0};
    // The same controllers, 11 and 12, as in the ip_ entries above, so the two halves of the table
    // refer to each other.
    t.PVP.vp_midi_cc = {11, 12};
    DebVPT& vpt = DebVPT::instance();
    vpt.DisplayVP(t);
    out.saveWidget("debug-vp-table.png", vpt);
    destroy<DebVPT>();
});
