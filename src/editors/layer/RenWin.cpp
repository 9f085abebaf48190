#include "editors/layer/RenWin.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/Write_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool isKind(const std::string& a, const char* b) { return a == b; }

QString colour(uint32_t rgb) { return QString("#%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0')); }

} // namespace

RenWin::RenWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(397, 64);
    setMinimumSize(30, 64);
    attachWindow(this);
    RenText = new QLineEdit(this);
    RenText->setGeometry(0, 0, 353, 38);
    QFont f = RenText->font();
    f.setBold(true);
    f.setPixelSize(12);
    RenText->setFont(f);
    RenText->setMaxLength(16);
    BevelB = new QPushButton("OK", this);
    BevelB->setGeometry(357, 0, 30, 20);
    BevelB->setFocusPolicy(Qt::NoFocus);
    QFont bf = BevelB->font();
    bf.setPixelSize(11);
    BevelB->setFont(bf);
    // Return and Enter apply through the box's key handler alone: the field does not take them,
    // so they reach it from the field too (applying on the field's returnPressed as well renamed
    // twice and sent the name twice).
    connect(BevelB, &QPushButton::clicked, this, [this] { CloseMe(); });
}

void RenWin::ShowMe(const std::string& kind, Int number, const std::string& name, Int textSize, uint32_t background,
                    uint32_t textColour, Int left, Int top, Int width, Int height)
{
    PrNo = number;
    FunctionX = kind;
    NameX = trimmed(name);
    Channel = Declaration_Module::CUR_CHANNEL;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    BevelB->setGeometry(w - 30, 0, 30, h);
    RenText->setGeometry(0, 0, w - 30, h);
    RenText->setStyleSheet(QString("QLineEdit { background: %1; color: %2; }").arg(colour(background), colour(textColour)));
    QFont f = RenText->font();
    f.setPixelSize(static_cast<int>(textSize));
    RenText->setFont(f);
    RenText->setText(QString::fromLatin1(NameX.data(), static_cast<qsizetype>(NameX.size())));
    // The box is as high as the display it lies over (25 for a name display): the window system
    // would hold it at the created minimum of 64 otherwise.
    setMinimumSize(30, std::clamp(h, 0, 64));
    setGeometry(static_cast<int>(left), static_cast<int>(top), w, h);
    show();
    raise();
    activateWindow();
    RenText->setFocus();
    RenText->selectAll();
}

std::string RenWin::NameBytes(const QString& typed, std::size_t maxBytes)
{
    return MacModule::TypedName(typed.toStdString(), maxBytes);
}

void RenWin::CloseMe()
{
    const std::string name = NameBytes(RenText->text());
    if (isKind(FunctionX, "ProgComEdit"))
        Write_Module::Change_ProgNameEdit(PrNo, name);
    else if (isKind(FunctionX, "ProgComRom")) {
        if (PrNo > 0)
            Write_Module::Change_ProgNameRom(PrNo, name);
    } else if (isKind(FunctionX, "SetupEdit"))
        Write_Module::Change_SetupNameEdit(name);
    else if (isKind(FunctionX, "SetupRom")) {
        if (PrNo > 0)
            Write_Module::Change_SetupNameRom(PrNo, name);
    } else if (isKind(FunctionX, "LayerEdit"))
        // The program of the channel the box was opened on, whatever is current now: the
        // channel current at the confirmation (another, after a channel change meanwhile) would
        // put the name on a layer of a program the box was not showing, and leave the shown
        // one unrenamed.
        Write_Module::Change_ProgLayerNameEdit(Channel, PrNo, name);
    close();
}

void RenWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
    QWidget::changeEvent(e);
}

void RenWin::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        CloseMe();
        return;
    }
    QWidget::keyPressEvent(e);
}

void RenWin::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}
