#include "app/PrefWin.h"
#include "editors/shell/WindowKeyEvent.h"

#include "model/Win_Manage_Module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace {

namespace W = Win_Manage_Module;

QLabel* caption(QWidget* page, const char* text, int y)
{
    auto* label = new QLabel(QString::fromLatin1(text), page);
    label->setGeometry(8, y, 216, 22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* combo(QWidget* page, std::initializer_list<const char*> rows, int y, int width)
{
    auto* box = new QComboBox(page);
    box->setEditable(false); // no auto-completion: a choice is one of the rows
    for (const char* row : rows)
        box->addItem(QString::fromLatin1(row));
    // As wide as its longest row needs, within the page.
    box->setGeometry(232, y, std::min(212, std::max(width, box->sizeHint().width())), 24);
    return box;
}

// The row a stored value shows; none (-1) for a value that no row has.
int rowOf(int64_t value, int rows) { return value >= 0 && value < rows ? int(value) : -1; }

} // namespace

void PrefWin::ShowMe()
{
    PrefWin& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrefWin::PrefWin() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("PrefWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(kWidth, kHeight);

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 12, 452, 269);
    auto* editor = new QWidget;
    auto* startup = new QWidget;
    auto* vim = new QWidget;
    TabPanel1->addTab(editor, QStringLiteral("Editor Controls"));
    TabPanel1->addTab(startup, QStringLiteral("Start up and Exit"));
    TabPanel1->addTab(vim, QStringLiteral("Vim Controls"));

    ST[4] = caption(editor, "Mouse wheel value adjustment:", 30);
    ECcom[0] = combo(editor, {"Scroll Down to Increase values", "Scroll Up to Increase values"}, 29, 212);
    ST[5] = caption(editor, "Parameter label-slider resolution:", 80);
    ECcom[1] = combo(editor, {"1", "2", "3", "4", "5"}, 79, 60);
    ST[7] = caption(editor, "Knob Value adjustment:", 130);
    ECcom[2] = combo(editor, {"Vertical", "Circular"}, 129, 212);

    // The start screen is kept in the settings but not offered: nothing acts on it.
    ST[6] = caption(startup, "Editor start screen:", 30);
    SUCom = combo(startup, {"Setup Bank Window", "Program Bank Window"}, 29, 212);
    ST[6]->hide();
    SUCom->hide();
    SUBox[1] = new QCheckBox(QStringLiteral("Check for USB MIDI and connect"), startup);
    SUBox[1]->setGeometry(40, 30, 360, 24);
    SUBox[2] = new QCheckBox(QStringLiteral("Prompt on exit"), startup);
    SUBox[2]->setGeometry(40, 70, 360, 24);

    ST[8] = caption(vim, "To change parameter values use:", 30);
    VMcom = combo(vim, {"List Box", "Autocomplete Combo"}, 29, 212);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(kWidth - 20 - 80, kHeight - 24, 80, 18);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });

    for (int m = 0; m < 3; ++m)
        connect(ECcom[std::size_t(m)], &QComboBox::currentIndexChanged, this, [this, m](int row) { ECcom_Change(m, row); });
    connect(SUCom, &QComboBox::currentIndexChanged, this, [this](int row) { SUCom_Change(row); });
    for (int m : {1, 2})
        connect(SUBox[std::size_t(m)], &QCheckBox::toggled, this, [this, m](bool on) { SUBox_Action(m, on); });
    connect(VMcom, &QComboBox::currentIndexChanged, this, [this](int row) { VMcom_Change(row); });
    // The window's closing keys reach it from whichever of its controls has the focus: a combo
    // box would otherwise take Ctrl+W for itself.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    showStoredValues();
}

bool PrefWin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && WindowKeyEvent::asksClose(static_cast<QKeyEvent*>(event))) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PrefWin::showStoredValues()
{
    // Each control that changes stores its value as a choice would: a stored value the rows
    // hold in another form (a wheel step of 0, a USB switch of 5) is stored as the row shown.
    ECcom[0]->setCurrentIndex(W::Pref_Control[0] == 1 ? 0 : 1);
    ECcom[1]->setCurrentIndex(rowOf(W::Pref_Control[1], 5));
    ECcom[2]->setCurrentIndex(rowOf(W::Pref_Control[2], 2));
    SUCom->setCurrentIndex(rowOf(W::Pref_StartUp[0], 2));
    SUBox[1]->setChecked(W::Pref_StartUp[1] != 0);
    SUBox[2]->setChecked(W::Pref_StartUp[2] <= 0);
    // The value-entry method is not shown from the store: it keeps the row it had since the
    // window was made (its first, until the user chooses).
}

void PrefWin::ECcom_Change(int member, int row)
{
    if (row < 0)
        return;
    if (member == 0)
        W::Pref_Control[0] = row == 0 ? 1 : -1;
    else
        W::Pref_Control[std::size_t(member)] = row;
}

void PrefWin::SUCom_Change(int row)
{
    if (row >= 0)
        W::Pref_StartUp[0] = row;
}

void PrefWin::SUBox_Action(int member, bool checked)
{
    if (member == 1)
        W::Pref_StartUp[1] = checked ? 1 : 0;
    else if (member == 2)
        W::Pref_StartUp[2] = checked ? 0 : 1;
}

void PrefWin::VMcom_Change(int row)
{
    if (row >= 0)
        W::Pref_Control[3] = row == 0 ? 0 : 1;
}

void PrefWin::showEvent(QShowEvent* event)
{
    showStoredValues();
    QWidget::showEvent(event);
}

void PrefWin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showStoredValues();
    QWidget::changeEvent(event);
}

void PrefWin::keyPressEvent(QKeyEvent* event)
{
    if (WindowKeyEvent::asksClose(event)) {
        close();
        return;
    }
    event->ignore();
}
