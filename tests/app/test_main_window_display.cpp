// The main window as it looks: the channel bar stands centred with its "OK" beside it, and the
// program display shows each text on its slot's baseline.
#include "model/Declaration_Module.h"
#include "app/TMAIN.h"

#include <QPainter>
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/CategoryControl.h"
#include "controls/ControlPictures.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "platform/Exceptions.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "support/EditorOnSimulator.h"
#include "support/PixelCompare.h"
#include "support/PaintCounter.h"
#include "support/WidgetEvents.h"
#include "controls/ZoneSummaryClass.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/program/ProgProp.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "controls/QvrGridControl.h"
#include "midi/DumpReq_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/SetupArrangeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace D = Declaration_Module;

namespace {

class MainWindowDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        Declaration_Module::CUR_CHANNEL = 0;
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
    }
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

// Pixels of a row that are light, as text is on the display (the frame and glass are dark).
int lightPixels(const QImage& img, int y)
{
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += img.pixelColor(x, y).lightness() > 150;
    return n;
}

} // namespace

TEST_F(MainWindowDisplay, TheChannelBarStandsCentredWithItsOkBesideItAndOkClosesIt)
{
    // The bar is centred, never left of 320; "OK" stands 12 pixels right of it.
    struct Case {
        int width, barLeft, okLeft;
    };
    for (const Case c : {Case{1200, 466, 745}, Case{908, 320, 599}, Case{700, 320, 599}}) {
        main->resize(c.width, 640);
        ctl::click(*bank->ButCHN, 10, 10);
        ChannelCon& bar = *bank->SETCHANNEL;
        ASSERT_TRUE(bar.isVisible()) << c.width;
        EXPECT_EQ(bar.BarCan4()->geometry(), QRect(c.barLeft, 115, 267, 454)) << c.width;
        EXPECT_EQ(bar.ExitC()->geometry().topLeft(), QPoint(c.okLeft, 517)) << c.width;
        ctl::click(*bar.ExitC(), 20, 10);
        EXPECT_FALSE(bar.isVisible()) << c.width;
    }
}

// Every slot's text stands on its own baseline, its top + its size + 1, even at the display's
// edge: the main category name (top -1, 9 pixels) stands on row 9, not moved down into the
// display.
TEST_F(MainWindowDisplay, TheProgramDisplaysTextsStandOnTheirSlotsBaselines)
{
    LCDClass& lcd = *bank->LCD_prg;
    lcd.SetCaptions({"4101  Warm Strings", "STRINGS", "Bright", "Layers: 3", ""}, 5, 1);
    const QImage shown = lcd.grab().toImage();
    EXPECT_GT(lightPixels(shown, 30), 10); // the name is there
    // The category name's letters (capitals: nothing below the baseline) end on row 8.
    auto lightIn = [&](int y) {
        int n = 0;
        for (int x = 8; x < 80; ++x)
            n += shown.pixelColor(x, y).lightness() > 150;
        return n;
    };
    EXPECT_GT(lightIn(8), 0);
    for (int y : {10, 11, 12})
        EXPECT_EQ(lightIn(y), 0) << "row " << y;
}

// An FM program's "FM" is the display's own mark, white and low on the right, and nowhere else.
TEST_F(MainWindowDisplay, TheProgramDisplayShowsFMOnceAsItsMark)
{
    LCDClass& lcd = *bank->LCD_prg;
    EXPECT_EQ(lcd.Count, 4);
    const auto shown = [&](const std::string& fifth) {
        lcd.SetCaptions({"4101  FM Bells", "SYNTH", "Poly", "Layers: 2", fifth}, 7, 1);
        return lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = shown(""), fm = shown("FM");
    // Only the mark's place changes; the top right corner, where a category name ends, does not.
    EXPECT_GT(testsupport::pixelsApart(plain, fm, QRect(124, 38, 26, 14)), 5);
    EXPECT_EQ(testsupport::pixelsApart(plain, fm, QRect(100, 0, 50, 20)), 0);
}

// The multi display has the name line alone: the zone count it is told is kept, not drawn.
TEST_F(MainWindowDisplay, TheMultiDisplayDrawsItsNameLineAlone)
{
    LCDClass& lcd = *bank->LCD_mlt;
    EXPECT_EQ(lcd.Count, 1);
    lcd.resize(150, 82);
    const auto shown = [&](const std::string& lower) {
        lcd.SetCaptions({"12   Piano Split", lower, "", lower}, 0, 0);
        return lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = shown(""), told = shown("Zones: 3");
    EXPECT_EQ(lcd.Caption[3], "Zones: 3");
    EXPECT_EQ(testsupport::pixelsApart(plain, told, QRect(0, 0, 150, 82)), 0);
    EXPECT_GT(lightPixels(told, 30), 10); // the name is there
}

// The name line starts inside the display's screen, with screen on either side of it: neither
// the program number nor the name meets the bezel.
TEST_F(MainWindowDisplay, TheProgramDisplaysNameLineLiesOnTheScreen)
{
    LCDClass& lcd = *bank->LCD_prg;
    lcd.SetCaptions({"3   Init Organ", "ORGAN", "Drawbar", "-Zuv-", ""}, 4, 1);
    const QImage shown = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto onScreen = [&](int x, int y) {
        const QColor c = shown.pixelColor(x, y);
        return c.blue() > c.red() + 40 && c.lightness() < 150;
    };
    int left = shown.width();
    for (int y = 21; y < 41; ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).lightness() > 150) {
                left = std::min(left, x);
                break;
            }
    ASSERT_LT(left, 20) << "the number is there";
    for (int y : {24, 30, 36})
        EXPECT_TRUE(onScreen(left - 2, y)) << "left of the number, row " << y;
    EXPECT_TRUE(onScreen(lcd.width() - 8, 50)) << "the screen's right part";
    EXPECT_FALSE(onScreen(lcd.width() - 1, 50)) << "the right bezel";
}

// The backdrop, the displays and the frames keep their pictures between paints; what they show
// changes at the next paint when the arrangement, a display's text or category, or a frame's size
// changes, and comes back as it was.
TEST_F(MainWindowDisplay, KeptPicturesShowWhatChangedAtTheNextPaint)
{
    // The instrument's front lies below the category frame in program mode only.
    const QRect front = bank->frontPanelRect();
    const QImage& picture = ControlPictures::picture("Vorlan_front_440.png");
    const QPoint onKey(16, picture.height() - 10); // a white key
    const QColor key = picture.pixelColor(onKey);
    const QPoint onPanel = front.topLeft() + onKey;
    const QImage program = bank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(program.pixelColor(onPanel), key);
    EXPECT_EQ(program.pixelColor(2, 20).lightness() > 20, true) << "the band is laid";
    ctl::click(*bank->ButMLT, 10, 10);
    const QImage multi = bank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(multi.pixelColor(onPanel), key);
    ctl::click(*bank->ButPRG, 10, 10);
    const QImage again = bank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(again.pixelColor(onPanel), key);
    EXPECT_EQ(testsupport::pixelsApart(program, again, front), 0);

    // A display's text set without a word to it shows at the next paint.
    LCDClass& lcd = *bank->LCD_prg;
    lcd.SetCaptions({"4101  Warm Strings", "STRINGS", "Bright", "Layers: 3", ""}, 5, 1);
    const QImage strings = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect nameRow(0, 24, lcd.width(), 12);
    lcd.Caption[0] = "4102  Brass Section";
    const QImage brass = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(testsupport::pixelsApart(strings, brass, nameRow), 20);
    lcd.Cat_M = 8;
    const QImage otherCategory = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The category picture shows where the display's frame lets it through (its top left corner).
    EXPECT_GT(testsupport::pixelsApart(brass, otherCategory, QRect(0, 0, 6, 6)), 3);
    lcd.Caption[0] = "4101  Warm Strings";
    lcd.Cat_M = 5;
    const QImage back = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(testsupport::pixelsApart(strings, back, lcd.rect()), 0);

    // A frame made wider lays its band to its new right end.
    ButtonFrame frame("VIEW");
    frame.resize(100, 60);
    EXPECT_EQ(frame.grab().toImage().pixelColor(95, 4), QColor(130, 0, 0));
    frame.resize(200, 60);
    const QImage wide = frame.grab().toImage();
    EXPECT_EQ(wide.pixelColor(195, 4), QColor(130, 0, 0));
    // Below the band the frame paints nothing: in the browser its ground shows through.
    const QImage browser = bank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (ButtonFrame* f : {bank->FrameView_prg, static_cast<ButtonFrame*>(bank->FrameCats)}) {
        const QPoint body = f->geometry().topLeft() + QPoint(6, 20);
        EXPECT_EQ(browser.pixelColor(body), browser.pixelColor(f->geometry().topLeft() + QPoint(-4, 20)));
    }
}

TEST_F(MainWindowDisplay, TheGlassLiesOverTheDisplayFrameAndTheTopStrip)
{
    // The display frame is filled with (10, 10, 12); the glass of levels 60 and 100 lightens it
    // with grey towards its top, so a point left of the display, near the frame's top, is greyer.
    const QRect frame = bank->displayFrameRect();
    const QImage shot = bank->grab().toImage();
    const QColor near = shot.pixelColor(frame.left() + 6, frame.top() + 6);
    EXPECT_GT(near.red(), 10 + 10);
    EXPECT_LE(std::abs(near.red() - near.green()), 2);
}

// The front panel's pictures lie where they belong, drawn in their own size: the bottom bar's
// tile every 360 pixels at 132, the two logos at (620, 30) and (810, 84), the instrument's front
// right below the category frame.
TEST_F(MainWindowDisplay, TheFrontPanelsPicturesLieInTheirPlaces)
{
    main->resize(1300, 700);
    ASSERT_GE(bank->width(), 1085 + 1);
    const QImage shot = bank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Below the sheen (it ends at 140) the bottom bar shows as its tile has it.
    const QImage& bar = ControlPictures::picture("AlumBar_b.bmp");
    ASSERT_EQ(bar.width(), 360);
    for (int x : {5, 365, 725, 1085})
        for (int y : {141, 145})
            EXPECT_EQ(shot.pixelColor(x, y), bar.pixelColor(x % 360, y - 132)) << x << "," << y;
    // The logos are laid over the glass: each opaque pixel of theirs shows as it is.
    struct Logo {
        const char* name;
        QPoint place;
    };
    for (const Logo& logo : {Logo{"Talmero_Logo_350.png", {620, 30}}, Logo{"Vorlan_logo160.png", {810, 84}}}) {
        const QImage picture = ControlPictures::picture(logo.name).convertToFormat(QImage::Format_ARGB32);
        int opaque = 0, same = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) {
                    ++opaque;
                    same += shot.pixelColor(logo.place + QPoint(x, y)) == picture.pixelColor(x, y);
                }
        EXPECT_GT(opaque, 100) << logo.name;
        EXPECT_EQ(same, opaque) << logo.name;
    }
    // The instrument's front: its corners inside its frame just below the category frame.
    const QRect cats = bank->FrameCats->geometry();
    EXPECT_EQ(bank->frontPanelRect().topLeft(), QPoint(cats.left(), cats.bottom() + 1));
    const QImage& front = ControlPictures::picture("Vorlan_front_440.png");
    EXPECT_EQ(bank->frontPanelRect().size(), front.size());
    for (QPoint at : {QPoint(6, 6), QPoint(front.width() - 7, front.height() - 7)})
        EXPECT_EQ(shot.pixelColor(bank->frontPanelRect().topLeft() + at), front.pixelColor(at)) << at.x();
}

// The browser lays its ground in the main window's near-black over the window's own grey, and
// the zone strip fills its area with the same colour: in multi mode an empty strip is plain ground.
// The window's background is RGB 35, 35, 35 from corner to corner.
TEST_F(MainWindowDisplay, TheWindowsBackgroundIsPaintedInOneGrey)
{
    QImage back(main->centralWidget()->size(), QImage::Format_RGB32);
    back.fill(Qt::white);
    {
        QPainter p(&back);
        main->PaintBack(p);
    }
    for (const QPoint at : {QPoint(0, 0), QPoint(back.width() - 1, back.height() - 1), QPoint(back.width() / 2, 10)})
        EXPECT_EQ(back.pixelColor(at), QColor(35, 35, 35)) << at.x() << "," << at.y();
}

TEST_F(MainWindowDisplay, TheBrowserAndTheZoneStripLieOnTheMainWindowsGround)
{
    const QColor ground(3, 4, 5);
    main->resize(1202, 640);
    ctl::click(*bank->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ZoneArrayCont& strip = *bank->ZoneArr;
    ASSERT_TRUE(strip.isVisible());
    strip.ArrZones(0, {});
    const QImage shot = main->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = bank->mapTo(main, QPoint(0, 0));
    // The browser's ground right of the zone strip and below the lists' header band.
    const QRect onStrip = strip.geometry();
    for (QPoint at : {QPoint(onStrip.right() + 20, 300), QPoint(onStrip.right() + 20, 440)})
        EXPECT_EQ(shot.pixelColor(origin + at), ground) << at.x() << "," << at.y();
    // The empty strip: every pixel of its first row's place is ground.
    int other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 700; x += 2)
            other += shot.pixelColor(origin + onStrip.topLeft() + QPoint(x, y)) != ground;
    EXPECT_EQ(other, 0);
}

// A zone summary reply, of the edit multi or of a stored one, fills the main window's zone
// strip: one row per zone of its count (one for a count of 0), each with its program, keys and
// channel; the other rows are hidden.
TEST_F(MainWindowDisplay, ZoneSummaryRepliesFillTheZoneStrip)
{
    struct Zone {
        int program, low, high, channel;
    };
    auto summary = [](std::initializer_list<Zone> zones, int count) {
        platform::ByteBuffer records;
        for (const Zone& z : zones)
            records.append(platform::ByteBuffer::fromBytes(
                {z.program / 256, z.program % 256, z.low, z.high, z.channel}));
        return std::string(1, char(count)) + MIDI_codec_Module::Data_Pack(records).toString();
    };
    ctl::click(*bank->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ZoneArrayCont& strip = *bank->ZoneArr;
    FIFOClass& fifo = *Mtn_MIDI_Declarations_Module::FIFO;
    struct Case {
        const char* what;
        bool stored;
        std::string data;
        int rows;
        Zone first;
    };
    const Case cases[] = {
        {"stored multi, 3 zones", true, summary({{4101, 36, 96, 2}, {1, 0, 127, 3}, {2, 10, 20, 4}}, 3), 3,
         {4101, 36, 96, 2}},
        {"edit multi, 2 zones", false, summary({{3, 40, 60, 5}, {4, 0, 127, 6}}, 2), 2, {3, 40, 60, 5}},
        {"edit multi, count 0", false, summary({{5, 1, 2, 7}}, 0), 1, {5, 1, 2, 7}},
    };
    for (const Case& c : cases) {
        strip.ArrZones(16, {});
        if (c.stored)
            fifo.Receive_ROM_SetupSumary(77, c.data);
        else
            fifo.Receive_Edit_SetupSumary(c.data);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(!strip.ZoneSum(i)->isHidden(), i < c.rows) << c.what << ", row " << i;
        const ZoneSummaryClass& row = *strip.ZoneSum(0);
        EXPECT_EQ(row.KeyL, c.first.low) << c.what;
        EXPECT_EQ(row.KeyR, c.first.high) << c.what;
        EXPECT_EQ(row.Chan, c.first.channel - 1) << c.what;
        const std::string name = D::MtnOBJ->Program[std::size_t(c.first.program)].Name();
        EXPECT_EQ(row.mProgName, name) << c.what;
    }
    // A summary without its count, or short of a record it reads, fails before the strip
    // changes.
    const struct {
        const char* what;
        bool stored;
        std::string data;
    } short_[] = {{"stored, empty", true, ""},
                  {"edit, empty", false, ""},
                  {"stored, 3 announced, 2 held", true, summary({{1, 0, 127, 3}, {2, 10, 20, 4}}, 3)},
                  {"edit, 3 announced, 1 held", false, summary({{1, 0, 127, 3}}, 3)}};
    for (const auto& c : short_) {
        strip.ArrZones(16, {});
        EXPECT_THROW(c.stored ? fifo.Receive_ROM_SetupSumary(77, c.data) : fifo.Receive_Edit_SetupSumary(c.data),
                     platform::OutOfBoundsException)
            << c.what;
        EXPECT_EQ(strip.shownRows(), 16) << c.what;
    }
}

// A change of the multi draws again only the zone rows whose contents changed: the others keep
// their pictures and get no paint. A row drawn on since its fill (a played note's mark) is filled
// again as before, so the mark goes.
TEST_F(MainWindowDisplay, AMultiChangeRedrawsOnlyTheZoneRowsWhoseContentsChanged)
{
    ctl::click(*bank->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ZoneArrayCont& strip = *bank->ZoneArr;
    std::vector<std::array<int64_t, 5>> zones = {{0, 1, 36, 96, 2}, {0, 2, 0, 127, 3}, {0, 3, 10, 20, 4}};
    const auto fill = [&] { strip.ArrZones(int64_t(zones.size()), [&](int64_t z) { return zones[std::size_t(z)]; }); };
    fill();
    ASSERT_TRUE(testsupport::settle());
    // The picture a row shows for its values, drawn by a row of its own.
    const auto fresh = [&](int index) {
        ZoneSummaryClass row;
        row.Index = index;
        row.SetZone(zones[std::size_t(index)]);
        return row.IMG;
    };
    ZoneSummaryClass& kept = *strip.ZoneSum(0);
    ZoneSummaryClass& changed = *strip.ZoneSum(1);
    ZoneSummaryClass& marked = *strip.ZoneSum(2);
    marked.SetKeyNoteSm(15, true);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(marked.IMG, fresh(2)) << "the mark shows";
    const QImage keptBefore = kept.grab().toImage();
    const QImage changedBefore = changed.grab().toImage();
    testsupport::PaintCounter keptPaints, changedPaints;
    kept.installEventFilter(&keptPaints);
    changed.installEventFilter(&changedPaints);
    const int64_t keptDrawings = kept.drawings();

    zones[1] = {0, 4, 40, 60, 5};
    fill();
    ASSERT_TRUE(testsupport::settle());
    // (The paints counted before any grab, which paints too.)
    EXPECT_GT(changedPaints.paints, 0) << "the changed row is painted";
    EXPECT_EQ(keptPaints.paints, 0) << "the unchanged row was painted again";
    EXPECT_EQ(kept.drawings(), keptDrawings) << "the unchanged row was drawn again";
    EXPECT_EQ(changed.IMG, fresh(1)) << "the changed row holds its new zone";
    EXPECT_NE(changed.grab().toImage(), changedBefore) << "and shows it";
    EXPECT_EQ(kept.grab().toImage(), keptBefore);
    EXPECT_EQ(kept.IMG, fresh(0));
    EXPECT_EQ(marked.IMG, fresh(2)) << "the marked row is filled again, without its mark";
}

// A stored program's common reply repaints the program list and, for the program playing on
// the current channel, shows the store's data in the program display.
TEST_F(MainWindowDisplay, AStoredProgramsCommonReplyRepaintsTheListAndShowsTheCurrentProgram)
{
    FIFOClass& fifo = *Mtn_MIDI_Declarations_Module::FIFO;
    ASSERT_TRUE(D::MtnOBJ->Program[1].OK());
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[0] = 1;
    // An empty edit buffer: the display shows the stored program the reply names.
    Program_Banks_Module::MtnEDIT[0].create();
    ASSERT_FALSE(Program_Banks_Module::MtnEDIT[0]().holdsProgram());
    testsupport::PaintCounter paints;
    bank->PRGGrid->installEventFilter(&paints);
    bank->LCD_prg->SetCaptions({"", "", "", ""}, 0, 0);
    const std::string reply = std::string(4, '\0') + std::string(1, char(2)) + std::string(1, '\0') +
                              std::string(1, char(1)) + std::string(1, char(32)) + std::string(4, '\0') +
                              std::string(40, char(1));
    fifo.ReceiveROMCur(reply, 1, 2, 0, 0, 1);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_GT(paints.paints, 0) << "the program list repaints";
    const ObjProgramClass& p = D::MtnOBJ->Program[1];
    EXPECT_EQ(bank->LCD_prg->Caption[0], "1   " + p.Name());
    // With the program-properties window open, the reply for the current program refills it.
    ProgProp& properties = ProgProp::instance();
    properties.show();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::ProgProp_Win > 0; }));
    properties.LAstChecked = 0;
    fifo.ReceiveROMCur(reply, 1, 2, 0, 0, 1);
    EXPECT_EQ(properties.LAstChecked, 1);
    properties.close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::ProgProp_Win == 0; }));
    // Another program than the current channel's: only the list repaints.
    bank->LCD_prg->SetCaptions({"", "", "", ""}, 0, 0);
    paints.paints = 0;
    fifo.ReceiveROMCur(reply, 2, 2, 0, 0, 1);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_GT(paints.paints, 0);
    EXPECT_EQ(bank->LCD_prg->Caption[0], "");
}

// What the editor shows without asking the instrument reaches the main window too: the setup
// selector's summary request first fills the zone strip from the stored multi, the arrangement's
// re-read of an object refills it from the edited setup, and a stored multi queued for the
// instrument redraws the multi list.
TEST_F(MainWindowDisplay, StoredMultisAndTheEditedSetupFillTheZoneStripAndRedrawTheMultiList)
{
    ctl::click(*bank->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ZoneArrayCont& strip = *bank->ZoneArr;
    const std::array<int64_t, 5> stale{0, 1, 50, 60, 3};
    auto staleStrip = [&](int rows) { strip.ArrZones(rows, [&](int64_t) { return stale; }); };

    // Stored multi 9 of two zones.
    platform::ByteBuffer image(462 + 2 * 261);
    image.setByte(23, 3);
    image.setByte(24, 12);
    image.setByte(67, 2);
    ObjMultiClass& stored = D::MtnOBJ->Multi[9];
    stored.CopyFrom(image);
    staleStrip(16);
    DumpReq_Module::ASK_SUMMARY_SETUP(9);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(!strip.ZoneSum(i)->isHidden(), i < 2) << "stored multi, row " << i;
    for (int z = 0; z < 2; ++z) {
        EXPECT_EQ(strip.ZoneSum(z)->KeyL, stored.ZoneSumValues(z)[2]) << "stored multi, zone " << z;
        EXPECT_EQ(strip.ZoneSum(z)->KeyR, stored.ZoneSumValues(z)[3]) << "stored multi, zone " << z;
    }

    MultiClass& edited = Program_Banks_Module::MtnSET();
    const int editedRows = int(std::clamp<int64_t>(edited.read_ZONE_COUNT(), 0, 16));
    staleStrip(editedRows == 16 ? 0 : 16);
    SetupArrangeClass::ReloadObj(ObjProgramClass::kKind.typeCode, 1);
    EXPECT_EQ(strip.shownRows(), editedRows) << "edited setup";
    if (editedRows > 0)
        EXPECT_EQ(strip.ZoneSum(0)->KeyL, edited.ZoneSumValues(0)[2]) << "edited setup";

    ASSERT_TRUE(testsupport::settle());
    testsupport::PaintCounter paints;
    bank->SpGrid->installEventFilter(&paints);
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    stored.Spool_Object(9, true); // the store holds it already: nothing queued, the list redrawn
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    Write_Module::SendSpool.reset();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_GT(paints.paints, 0) << "the multi list redraws";
}

// Down in the multi list onto an ID the store holds no multi under: the instrument is told to play
// it and keeps its edit multi, whose zones go on playing; the display and the zone rows show that
// edit multi, numbered with the chosen ID, never "Zones: 0" over zones that play.
TEST_F(MainWindowDisplay, AMultiListStepOntoAnEmptyIDShowsTheEditMultiThatStillPlays)
{
    ctl::click(*bank->ButMLT, 10, 10);
    ASSERT_TRUE(testsupport::settle());
    MultiClass& edited = Program_Banks_Module::MtnSET();
    ASSERT_TRUE(edited.Calculate_Offsets());
    const int64_t zones = edited.read_ZONE_COUNT();
    ASSERT_GT(zones, 0);
    const int64_t from = D::CUR_SetNo;
    ASSERT_FALSE(D::MtnOBJ->Multi[std::size_t(from + 1)].OK()) << "the stage wants an empty ID after the current multi";

    QvrGridControl& list = *bank->SpGrid;
    list.setFocus();
    testsupport::events::keyPress(&list, Qt::Key_Down, "");
    testsupport::events::keyRelease(&list, Qt::Key_Down, "");
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_SetNo, from + 1);
    EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_COUNT(), zones) << "the edit multi stays as it was";
    EXPECT_EQ(bank->LCD_mlt->Caption[3], "Zones: " + std::to_string(zones));
    EXPECT_EQ(bank->LCD_mlt->Caption[0], std::to_string(from + 1) + "   " + edited.getName());
    EXPECT_EQ(bank->ZoneArr->shownRows(), zones);
    EXPECT_EQ(bank->ZoneArr->ZoneSum(0)->KeyL, edited.ZoneSumValues(0)[2]);
}
