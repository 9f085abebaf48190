// The canvas parameter controls open their value-entry window once it is installed: a click on
// a layer-mix value box opens CntCnt over the box with every value of its parameter; a value
// typed there and confirmed with Return goes back to the control as a change of its own, and
// Escape leaves the control as it was.
#include "model/Win_Manage_Module.h"
#include "controls/CanvasValueEntry.h"
#include "controls/CntCnt.h"
#include "controls/CntCombo.h"
#include "controls/ControlEvents.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterSeams.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using controls::CntCnt;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class CanvasValueEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        controls::installCanvasValueEntry();
        window.resize(300, 120);
        window.move(200, 300);
        box = new ParameterLAY(&window);
        box->setGeometry(50, 40, 100, 30);
        box->CntType = 5;
        box->Align = 0;
        box->ValueLabWidth = 60;
        box->ParamType = 76;
        box->Open();
        box->SetMinMax(0, 100, false);
        box->SetValue(10);
        box->ValueChanged = [this](int64_t v) { changed.push_back(v); };
        // As a mixer window does: the pop-up opens from the window's place on the screen.
        box->Pop_Cnt = [this] {
            const QPoint o = window.mapToGlobal(QPoint(0, 0));
            box->PopCnt(o.x(), o.y());
        };
        window.show();
    }
    void TearDown() override
    {
        ParameterSeams::installValuePopup(nullptr);
        if (CntCnt::exists())
            delete &CntCnt::instance();
        flushDeletes();
    }
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        for (QChar c : text)
            ctl::key(*edit, 0, QString(c));
    }

    QWidget window;
    ParameterLAY* box = nullptr;
    std::vector<int64_t> changed;
};

} // namespace

TEST_F(CanvasValueEntry, AClickOnTheValueBoxOpensTheEntryWindowOverIt)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    EXPECT_TRUE(w.isVisible());
    const QPoint o = window.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(w.geometry().topLeft(), QPoint(o.x() + 50 + 40, o.y() + 40));
    EXPECT_EQ(w.size(), QSize(100, 20));
    EXPECT_EQ(w.Combo->geometry(), QRect(0, 0, 100, 20));
    EXPECT_EQ(w.Combo->count(), 101);
    EXPECT_TRUE(w.Combo->lineEdit()->text().isEmpty());
    EXPECT_EQ(w.Combo->TheForm.data(), &window);

    typeInto(w.Combo->lineEdit(), w.Combo->itemText(42));
    EXPECT_TRUE(changed.empty());
    ctl::key(*w.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(changed, (std::vector<int64_t>{42}));
    EXPECT_EQ(box->mValue, 42);
}

// A control of a kind without a value text of its own asks for width 0: the window still opens,
// at its smallest width, one value-text width left of where a value text would begin.
TEST_F(CanvasValueEntry, AKindWithoutAValueTextOpensTheWindowAtItsSmallestWidth)
{
    box->CntType = 7;
    box->Pop_Cnt();
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    EXPECT_TRUE(w.isVisible());
    const QPoint o = window.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(w.geometry(), QRect(o.x() + 50 - 60, o.y() + 40, 10, 20));
    EXPECT_EQ(w.Combo->count(), 101);
}

TEST_F(CanvasValueEntry, EscapeLeavesTheControlAsItWas)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    typeInto(w.Combo->lineEdit(), w.Combo->itemText(77));
    ctl::key(*w.Combo->lineEdit(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(box->mValue, 10);
    EXPECT_FALSE(CntCnt::exists() && CntCnt::instance().isVisible());
}

TEST_F(CanvasValueEntry, ATypedTextTakesTheFirstEntryThatBeginsWithIt)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    // Texts -64..63 standing for the values 0..127: -6 begins "-64" (value 0) before it is "-6".
    controls::ValueList& list = w.Combo->list;
    list.clear();
    for (int64_t v = 0; v <= 127; ++v)
        list.add(std::to_string(v - 64), v);
    typeInto(w.Combo->lineEdit(), "-6");
    ctl::key(*w.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(changed, (std::vector<int64_t>{0}));
}

TEST_F(CanvasValueEntry, ATypedTextWithALetterBeyondAsciiFindsItsEntry)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    controls::ValueList& list = w.Combo->list;
    list.clear();
    list.add("Ph 0 \xC2\xB0", 0);
    list.add("Ph 90 \xC2\xB0", 1);
    typeInto(w.Combo->lineEdit(), QString::fromUtf8("Ph 90 \xC2\xB0"));
    ctl::key(*w.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(changed, (std::vector<int64_t>{1}));
}

TEST_F(CanvasValueEntry, APickedRowWaitsForReturn)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    w.Combo->setCurrentIndex(42);
    emit w.Combo->activated(42);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(w.isVisible());
    ctl::key(*w.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(changed, (std::vector<int64_t>{42}));
}

TEST_F(CanvasValueEntry, AListWithoutItsCallingControlFails)
{
    CntCnt& w = CntCnt::instance();
    w.Combo->PLMP = w.Combo->PLMIX = w.Combo->PSTP = nullptr;
    w.Combo->ParArr = nullptr;
    for (const char* code : {"LMX", "STP", "MAFX"}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(w.ShowMe(code, 76, &window), platform::NilObjectException);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(CanvasValueEntry, AValueWithoutItsCallingControlFails)
{
    ctl::click(*box, 30, 20);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    w.Combo->PLMP = w.Combo->PLMIX = nullptr;
    w.Combo->setEditText("42");
    EXPECT_THROW(w.Combo->ChangeValue(), platform::NilObjectException);
    EXPECT_TRUE(changed.empty());
}
