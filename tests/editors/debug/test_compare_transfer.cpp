// The object-transfer compare window on a real transfer: two programs of different lengths read
// from the simulated instrument while the window is open, the first handed to the lower view, the
// second shown above, and compared.
#include "editors/debug/DebugIO.h"
#include "editors/debug/DebugWindows.h"
#include "midi/DumpReq_Module.h"
#include "support/ReceiveTestBench.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

platform::ByteBuffer body(std::size_t size, int seed)
{
    std::string b(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        b[i] = char((i * 7 + std::size_t(seed) * 13 + i / 251) % 128);
    return platform::ByteBuffer::fromString(b);
}

class CompareTransfer : public testsupport::TransferTestBench {};

} // namespace

TEST_F(CompareTransfer, TwoReceivedProgramsOfDifferentLengthsAreCompared)
{
    const platform::ByteBuffer first = body(900, 1), second = body(700, 1);
    sim->transferObjects[{138, 4100}] = {"Grand", first};
    sim->transferObjects[{138, 4101}] = {"Grand short", second};
    ASSERT_TRUE(DebugWindows::open("DebugObjectIO"));
    DebugIO& w = DebugIO::instance();

    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return store().Program[4100].OK() && w.upper().has_value(); }));
    const std::string upperFirst = *w.upper();
    // The upper view holds what the store now holds for the program: its name, then its body.
    EXPECT_EQ(upperFirst, store().Program[4100].DATA.toString());
    EXPECT_EQ(upperFirst.substr(0, 5), "Grand");
    EXPECT_EQ(upperFirst.substr(20), first.toString());
    EXPECT_EQ(w.TextO->text().size(), 101 * 4);
    w.SetPC(*w.upper(), 0);
    ASSERT_TRUE(w.lower().has_value());
    // The upper view stands for the store's program: once the store holds another name for it,
    // the next move of the offset bar shows that.
    store().Program[4100].ReName(platform::ByteBuffer::fromString("Piano"));
    w.ScrollBO->setValue(1);
    w.ScrollBO->setValue(0);
    EXPECT_EQ(*w.upper(), store().Program[4100].DATA.toString());
    EXPECT_TRUE(w.TextO1->text().startsWith("Piano"));
    EXPECT_EQ(w.OKLab->text(), "") << "the lower view keeps the image it was handed";
    store().Program[4100].ReName(platform::ByteBuffer::fromString("Grand"));

    DumpReq_Module::ASK_ROM_PROGRAM(4101);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return store().Program[4101].OK() && *w.upper() != upperFirst; }));
    EXPECT_NE(w.upper()->find(second.toString()), std::string::npos);
    ASSERT_NE(w.upper()->size(), w.lower()->size());
    // The two views' whole texts differ; the lower view compared with itself agrees.
    w.ScrollP->setValue(1);
    EXPECT_EQ(w.OKLab->text(), "");
    w.SetOB(*w.lower(), 1);
    w.ScrollP->setValue(0);
    w.ScrollP->setValue(1);
    EXPECT_EQ(w.OKLab->text(), "OK");
}
