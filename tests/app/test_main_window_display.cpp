// The main window as it looks: the channel bar's "OK" lies on its panel and closes it, and the
// program display shows its texts whole inside its frame.
#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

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

TEST_F(MainWindowDisplay, TheChannelBarsOkLiesOnItsPanelAndClosesIt)
{
    ctl::click(*bank->ButCHN, 10, 10);
    ChannelCon& bar = *bank->SETCHANNEL;
    ASSERT_TRUE(bar.isVisible());
    const QRect panel = bar.BarCan4()->geometry();
    const QRect ok = bar.ExitC()->geometry();
    EXPECT_TRUE(panel.contains(ok)) << ok.x() << "," << ok.y() << " in " << panel.x() << "," << panel.y();
    for (int n = 0; n < 16; ++n) // over no channel button
        EXPECT_FALSE(bar.ChanBut(n)->geometry().translated(panel.topLeft()).intersects(ok)) << n;
    ctl::click(*bar.ExitC(), 20, 10);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(MainWindowDisplay, TheProgramDisplaysTextsStayInsideItsFrame)
{
    LCDClass& lcd = *bank->LCD_prg;
    lcd.SetCaptions({"4101  Warm Strings", "STRINGS", "Bright", "Layers: 3", ""}, 5, 1);
    const QImage shown = lcd.grab().toImage();
    const int h = shown.height();
    EXPECT_GT(lightPixels(shown, 30), 10); // the name is there
    for (int y : {0, 1, h - 2, h - 1})
        EXPECT_EQ(lightPixels(shown, y), 0) << "row " << y;
}
