/*
 * Lists the programs that use an FX chain in a text panel, with a progress bar and two buttons.
 * DisplayUsage runs the search and replaces the text in one go when it ends; Refresh resets
 * FXChainUsage first, then searches again for the current chain. The owner supplies two optional
 * callbacks: one can veto the search, the other runs on Close.
 */
#include "editors/fx/FX_UsageCont.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/PBarClass.h"
#include "controls/SchemeButton.h"
#include "model/Declaration_Module.h"
#include "model/FXChainUsage.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <QLabel>
#include <QTextEdit>

namespace {
namespace D = Declaration_Module;

Button_Class* usageButton(QWidget* parent, const char* caption, int left)
{
    // The top of 430 is provisional: resizeEvent places both buttons from the panel's height.
    return controls::schemeButton(parent, caption, QRect(left, 430, 52, 18), QColor(35, 35, 35), 11, 95);
}
} // namespace

FX_UsageCont::FX_UsageCont(QWidget* parent) : QWidget(parent)
{
    resize(260, 470);
    EditF = new QTextEdit(this);
    EditF->setGeometry(0, 26, 256, 375);
    EditF->setFrameShape(QFrame::NoFrame);
    EditF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditF->setStyleSheet("QTextEdit { color: #05A9A5; background: #232323; }");
    QFont f = EditF->font();
    f.setPixelSize(11);
    EditF->setFont(f);
    StatCap = new QLabel("FX Chain usage in Programs:", this);
    StatCap->setGeometry(8, 6, 327, 20);
    StatCap->setStyleSheet("QLabel { color: #D3D3D3; background: transparent; }");
    StatCap->setFont(f);
    pbAR = new PBarClass(this);
    pbAR->setGeometry(0, 3, 273, 6);
    pbAR->BAckColor = QColor(0x03, 0x6B, 0x69);
    pbAR->Forecolor = QColor(0x05, 0xA9, 0xA5);
    pbAR->Multip = 1;
    RefreshB = usageButton(this, "Refresh", 74);
    RefreshB->Click = [this] { RefreshB_Click(); };
    ButClose = usageButton(this, "Close", 136);
    ButClose->Click = [this] {
        if (HideMe)
            HideMe();
    };
}

void FX_UsageCont::DisplayUsage(Int chain)
{
    // Without a usageShown callback the panel counts as shown. This test precedes the store check,
    // so a hidden panel or a chain below 1 never throws.
    if ((usageShown && !usageShown()) || chain < 1)
        return;
    if (!D::MtnOBJ)
        throw platform::NilObjectException("no object store to search for FX chain " + std::to_string(chain));
    // One step of the bar every 16 programs, and a turn of the event loop after every program and
    // every layer, so the bar is seen to move.
    platform::LongLoop loop;
    const auto lines = FXChainUsage::programsUsing(
        *D::MtnOBJ, chain,
        [this, &loop](Int program) {
            // Integer division: programs 0 to 15 give 0, 16 to 31 give 1.
            pbAR->SetValue(program / 16);
            loop.yield();
            return true;
        },
        [&loop] { loop.yield(); });
    std::string text;
    for (const std::string& l : lines)
        text += l + (D::NL.empty() ? std::string("\n") : D::NL);
    // Latin-1 turns each byte into one character, so no byte is rejected as malformed.
    EditF->setPlainText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    pbAR->reDraw();
}

void FX_UsageCont::RefreshB_Click()
{
    FXChainUsage::reset();
    DisplayUsage(D::Cur_FXChain);
}

void FX_UsageCont::resizeEvent(QResizeEvent*)
{
    // Order matters: the bar is placed from the button, and the text's height from the bar. At
    // height 470 they get 434, 416 and 381.
    RefreshB->move(RefreshB->x(), height() - 36);
    pbAR->move(pbAR->x(), RefreshB->y() - 18);
    // Below a panel height of 89 the difference turns negative, hence the floor of 0.
    EditF->resize(EditF->width(), std::max(0, pbAR->y() - 35));
    ButClose->move(ButClose->x(), RefreshB->y());
}
