// The layer mixer's favourite column sets on the simulated instrument, through real clicks:
// added from the "Favorites" menu, applied from it, reordered, tried and removed in the
// organiser, kept in the file when the mixer closes and read back by the next mixer.
#include "editors/layer/MixerOnInstrument.h"

#include "editors/layer/LFAVORG.h"
#include "editors/layer/LayerFavourites.h"
#include "files/LayerFavouritesFile.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <deque>

using namespace mixertest;

namespace {

namespace F = LayerFavouritesFile;
using Fav = GEN_StrLayer_Module::Favourite;

class LayerFavourites : public LayerMixerOnInstrument {
protected:
    void SetUp() override
    {
        LayerMixerOnInstrument::SetUp();
        platform::removeFile(F::path());
        GEN_StrLayer_Module::LFav() = ColStrClass();
        PopupMenu::setChooser([this](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
            menus.push_back(root);
            if (answers.empty())
                return std::nullopt;
            const int64_t a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        LayerMixerOnInstrument::TearDown();
    }
    // Presses "Favorites" and answers its menu with `answer`.
    void favorites(LayMix& w, int64_t answer)
    {
        answers.push_back(answer);
        Button_Class& b = *w.ButC(3);
        ctl::click(b, 20, 9);
    }
    // A click on row r of the organiser's list.
    void clickRow(LFAVORG& o, int r)
    {
        QListWidget& list = *o.ListF;
        const QRect rect = list.visualItemRect(list.item(r));
        ctl::click(*list.viewport(), rect.center().x(), rect.center().y());
    }
    std::vector<Fav> favourites(const ColStrClass& l)
    {
        std::vector<Fav> out;
        for (int64_t i = 0; i < l.Count; ++i)
            out.push_back(F::decode(l.A[std::size_t(i)]));
        return out;
    }
    std::vector<std::string> rows(LFAVORG& o)
    {
        std::vector<std::string> out;
        for (int i = 0; i < o.ListF->count(); ++i)
            out.push_back(o.ListF->item(i)->text().toStdString());
        return out;
    }
    std::vector<MenuTree::Node> menus;
    std::deque<int64_t> answers;
};

const Fav kDefault{2, 3, 4, 5, 7};
const Fav kWide{277, 300, 10, 13, 320};
const std::string kDefaultText = "XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift";
const std::string kWideText = "Insert Chain | Alg ID# | Hi Velocity | Layer Trigger | Pan Mode";

} // namespace

TEST_F(LayerFavourites, AddApplyOrganizeAndReadTheFileBack)
{
    hold(3);
    LayMix& w = openMixer();
    // No file: the menu holds its two commands and the separator only.
    favorites(w, 1); // "Add current configuration"
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 3u);
    EXPECT_EQ(menus[0].children[0].caption, "Add current configuration");
    EXPECT_EQ(menus[0].children[1].caption, "Organize");
    EXPECT_EQ(menus[0].children[2].caption, "-");
    // The menu is shut again and nothing is said: the new entry shows at the menu's next opening.
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_FALSE(platform::noticeOpen());
    w.ApplyARR(kWide);
    favorites(w, 1);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_FALSE(platform::noticeOpen());
    EXPECT_EQ(favourites(GEN_StrLayer_Module::LFav()), (std::vector<Fav>{kDefault, kWide}));

    // A favourite chosen from the menu sets all five columns.
    favorites(w, 100);
    EXPECT_EQ(menus.back().children.size(), 5u);
    EXPECT_EQ(menus.back().children[3].caption, kDefaultText);
    EXPECT_EQ(menus.back().children[4].caption, kWideText);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, kDefault);
    EXPECT_EQ(w.LabP(0)->Value(), 2);

    // The organiser lists both; browsing a row tries it on the mixer.
    favorites(w, 2);
    ASSERT_TRUE(LFAVORG::isOpen());
    EXPECT_EQ(D::LFAVORG_Win, 1);
    LFAVORG& o = *LFAVORG::existing();
    EXPECT_EQ(o.windowTitle(), "Organize Favorites");
    EXPECT_TRUE(o.CheckB->isChecked());
    EXPECT_EQ(rows(o), (std::vector<std::string>{kDefaultText, kWideText}));
    // Up and Down stay offered with no favourite chosen, and then do nothing.
    EXPECT_TRUE(o.PushB(0)->isEnabled());
    EXPECT_TRUE(o.PushB(1)->isEnabled());
    ctl::click(*o.PushB(0), 20, 10);
    ctl::click(*o.PushB(1), 20, 10);
    EXPECT_EQ(rows(o), (std::vector<std::string>{kDefaultText, kWideText}));
    EXPECT_EQ(o.ListF->currentRow(), -1);
    clickRow(o, 1);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, kWide);
    EXPECT_EQ(w.LabP(1)->Value(), 300);
    EXPECT_EQ(w.ParL(1, 0)->ParamType, 300);

    // "Up" moves it first, the selection follows; the mixer's list is not touched yet.
    ctl::click(*o.PushB(0), 20, 10);
    EXPECT_EQ(rows(o), (std::vector<std::string>{kWideText, kDefaultText}));
    EXPECT_EQ(o.ListF->currentRow(), 0);
    EXPECT_EQ(favourites(GEN_StrLayer_Module::LFav()), (std::vector<Fav>{kDefault, kWide}));
    // "Up" on the first row and "Down" on the last change nothing.
    EXPECT_TRUE(o.PushB(0)->isEnabled());
    ctl::click(*o.PushB(0), 20, 10);
    EXPECT_EQ(rows(o), (std::vector<std::string>{kWideText, kDefaultText}));
    clickRow(o, 1);
    ctl::click(*o.PushB(1), 20, 10);
    EXPECT_EQ(rows(o), (std::vector<std::string>{kWideText, kDefaultText}));

    // "Organize" again while it is open: a fresh copy, each favourite once.
    favorites(w, 2);
    EXPECT_EQ(rows(o), (std::vector<std::string>{kDefaultText, kWideText}));
    clickRow(o, 0);
    ctl::click(*o.PushB(1), 20, 10); // "Down"
    EXPECT_EQ(rows(o), (std::vector<std::string>{kWideText, kDefaultText}));
    // OK makes the order the mixer's.
    ctl::click(*o.PushB(3), 20, 10);
    EXPECT_TRUE(testsupport::pumpUntil([] { return !LFAVORG::isOpen(); })) << "OK closes the organiser";
    EXPECT_EQ(D::LFAVORG_Win, 0);
    EXPECT_EQ(favourites(GEN_StrLayer_Module::LFav()), (std::vector<Fav>{kWide, kDefault}));

    // Closing the mixer writes the file; every number came through whole.
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LayMix::isOpen(); })) << "the mixer closes";
    EXPECT_EQ(*platform::readWholeFile(F::path()), "F 277 300 10 13 320\nF 2 3 4 5 7\n");

    // The next mixer reads it again at its first "Favorites".
    GEN_StrLayer_Module::LFav() = ColStrClass();
    LayMix& again = openMixer();
    favorites(again, 101);
    EXPECT_EQ(favourites(GEN_StrLayer_Module::LFav()), (std::vector<Fav>{kWide, kDefault}));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, kDefault);

    // Remove in the organiser, then Cancel: the mixer's list stays; with "Browse" off a row
    // selected leaves the columns alone.
    favorites(again, 2);
    LFAVORG& o2 = *LFAVORG::existing();
    ctl::click(*o2.CheckB, 5, 10);
    EXPECT_FALSE(o2.CheckB->isChecked());
    clickRow(o2, 0);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, kDefault);
    ctl::click(*o2.PushB(2), 20, 10); // "Remove"
    EXPECT_EQ(rows(o2), (std::vector<std::string>{kDefaultText}));
    EXPECT_EQ(o2.ListF->currentRow(), 0);
    ctl::click(*o2.PushB(2), 20, 10);
    EXPECT_TRUE(rows(o2).empty());
    EXPECT_EQ(o2.ListF->currentRow(), -1);
    ctl::click(*o2.PushB(4), 20, 10); // "Cancel"
    EXPECT_TRUE(testsupport::pumpUntil([] { return !LFAVORG::isOpen(); })) << "Cancel closes the organiser";
    EXPECT_EQ(favourites(GEN_StrLayer_Module::LFav()), (std::vector<Fav>{kWide, kDefault}));
    // Nothing said.
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(LayerFavourites, AFullListRefusesAnotherFavouriteWithAMessage)
{
    hold(1);
    LayMix& w = openMixer();
    favorites(w, 0); // the first press reads the (missing) file; nothing chosen
    ColStrClass& list = GEN_StrLayer_Module::LFav();
    while (!list.full())
        list.Add(F::encode(kWide));
    favorites(w, 1);
    EXPECT_EQ(list.Count, ColStrClass::kCapacity);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("full"), std::string::npos);
}

TEST_F(LayerFavourites, AnOlderByteFormFileReadsAndAFailedSaveIsTold)
{
    hold(1);
    ASSERT_TRUE(platform::writeWholeFile(F::path(), std::string("\x02\x03\x04\x05\x07\r\x4C\x4F\x50\x54\x55\r", 12)));
    LayMix& w = openMixer();
    favorites(w, 101);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (Fav{76, 79, 80, 84, 85}));
    // The file's place taken by a folder: the save fails and says so.
    platform::removeFile(F::path());
    ASSERT_TRUE(platform::createFolder(F::path()));
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LayMix::isOpen(); })) << "the mixer closes";
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("could not be saved"), std::string::npos);
    EXPECT_TRUE(platform::folderExists(F::path()));
    // A mixer closed without a press of "Favorites" neither reads nor writes.
    ASSERT_TRUE(QDir(QString::fromStdString(F::path())).removeRecursively());
    LayMix& again = openMixer();
    again.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LayMix::isOpen(); })) << "the mixer closes";
    testsupport::pumpFor(20); // nothing may write the file after the close either
    EXPECT_FALSE(platform::fileExists(F::path()));
}

// A favourites file too large to read leaves the list empty; closing the mixer must not replace
// the favourites the file holds by that list.
TEST_F(LayerFavourites, AFileThatCouldNotBeReadIsNotOverwrittenWhenTheMixerCloses)
{
    hold(1);
    std::string big;
    while (big.size() < 4u * 1024u * 1024u)
        big += "F 2 3 4 5 7\n";
    ASSERT_TRUE(platform::writeWholeFile(F::path(), big));
    LayMix& w = openMixer();
    favorites(w, 1); // the read fails; "Add current configuration"
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("could not be read"), std::string::npos);
    EXPECT_EQ(GEN_StrLayer_Module::LFav().Count, 1);
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !LayMix::isOpen(); })) << "the mixer closes";
    const auto kept = platform::readFileWithin(F::path(), 8u * 1024u * 1024u, "favourites file", nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, big);
    ASSERT_EQ(testsupport::shownMessages().size(), 2u);
    EXPECT_NE(testsupport::shownMessages()[1].find("kept as it is"), std::string::npos);
}

// The mixer's close hides the organiser without closing it: what it did not confirm is not
// applied, and it counts as open until the next mode change closes it.
TEST_F(LayerFavourites, ClosingTheMixerHidesTheOrganiserUntilTheModeChangesAndDropsWhatItDidNotConfirm)
{
    hold(1);
    LayMix& w = openMixer();
    favorites(w, 1);
    platform::closeNotice();
    favorites(w, 2);
    ASSERT_TRUE(LFAVORG::isOpen());
    QPointer<LFAVORG> o = LFAVORG::existing();
    clickRow(*o, 0);
    ctl::click(*o->PushB(2), 20, 10); // "Remove", not confirmed
    EXPECT_EQ(o->ListF->count(), 0);
    w.close();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return o && o->isHidden(); })) << "the organiser goes with the mixer";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(o.isNull()) << "hidden, not closed";
    EXPECT_EQ(LFAVORG::existing(), o.data());
    EXPECT_EQ(D::LFAVORG_Win, 1);
    EXPECT_EQ(GEN_StrLayer_Module::LFav().Count, 1);
    EXPECT_EQ(*platform::readWholeFile(F::path()), "F 2 3 4 5 7\n");

    Win_Manage_Module::CleanUp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.isNull()) << "the mode change closes the hidden organiser";
    EXPECT_EQ(D::LFAVORG_Win, 0);
    EXPECT_EQ(GEN_StrLayer_Module::LFav().Count, 1);
}
