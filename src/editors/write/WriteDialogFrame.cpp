#include "editors/write/WriteDialogFrame.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Fonts.h"

#include "controls/DrawnRowsModel.h"
#include "controls/StoredRowsFollow.h"
#include "editors/layer/RenWin.h"
#include "midi/InstrumentPresence.h"
#include "model/ObjectNameTexts.h"
#include "platform/Notice.h"
#include "platform/WindowPlacement.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

QString bytesText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}


} // namespace

WriteDialogFrame::WriteDialogFrame(const QString& title, WriteDestination::Range range) : range_(range)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(617, 214);

    DestCap = new QLabel("Destination:", this);
    DestCap->setGeometry(13, 9, 75, 20);
    DestCap->setFont(platform::sansFont(12));

    // The typed ID in the system font at its own size.
    EFT = new QLineEdit(this);
    EFT->setGeometry(257, 8, 80, 22);

    BankList = new QTableView(this);
    rows_ = new DrawnRowsModel(4, BankList);
    BankList->setModel(rows_);
    BankList->setGeometry(13, 38, 324, 162);
    BankList->setFont(platform::sansFont(11));
    BankList->horizontalHeader()->hide();
    BankList->verticalHeader()->hide();
    BankList->verticalHeader()->setDefaultSectionSize(16);
    BankList->verticalHeader()->setMinimumSectionSize(16);
    BankList->setColumnWidth(0, 60);
    BankList->setColumnWidth(1, 160);
    BankList->setColumnWidth(2, 100);
    BankList->horizontalHeader()->setStretchLastSection(true);
    BankList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BankList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BankList->setSelectionMode(QAbstractItemView::SingleSelection);
    BankList->setSelectionBehavior(QAbstractItemView::SelectRows);
    BankList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BankList->setShowGrid(true);
    BankList->setWordWrap(false);
    // Tab goes on to the next field and never moves the choice; the list never scrolls sideways,
    // so its ID column stays in view whichever cell the keys make current.
    BankList->setTabKeyNavigation(false);
    QScrollBar* sideways = BankList->horizontalScrollBar();
    connect(sideways, &QScrollBar::valueChanged, this, [sideways](int v) {
        if (v != 0)
            sideways->setValue(0);
    });

    DestID = new QLabel("-", this);
    DestID->setGeometry(373, 0, 157, 20);
    DestID->setFont(platform::sansFont(12, true));
    // Dark blue on a light window; on a dark one a light blue, so the choice stays legible. Set in
    // its palette: a style sheet would give the label a style of its own, built with every dialog.
    const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
    QPalette legible = DestID->palette();
    legible.setColor(QPalette::WindowText, darkWindow ? QColor(150, 190, 255) : QColor(0, 0, 64));
    DestID->setPalette(legible);

    NameCap = new QLabel("Name:", this);
    NameCap->setGeometry(373, 20, 166, 20);
    NameCap->setFont(platform::sansFont(12));

    NameText = new QLineEdit(this);
    NameText->setGeometry(373, 44, 222, 22);
    NameText->setFont(platform::sansFont(12));
    // Typing stops at 16 characters; a longer name the opener gives is shown whole (and cut to
    // the bytes the instrument takes when written).
    connect(NameText, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (typedLimit_ > 0 && edited.size() > typedLimit_ && edited.size() > shownName_.size()) {
            const int cursor = std::min(NameText->cursorPosition(), int(shownName_.size()));
            NameText->setText(shownName_);
            NameText->setCursorPosition(cursor);
        }
    });
    // What the field holds now (a refused edit's own change report comes after its undoing).
    connect(NameText, &QLineEdit::textChanged, this, [this] { shownName_ = NameText->text(); });

    CancelB = new QPushButton("Cancel", this);
    CancelB->setGeometry(446, 180, 70, 20);
    CancelB->setFont(platform::sansFont(11));
    // Return presses the button that has the focus: Cancel once Tab moved there, Write (the
    // default) from the fields and the list.
    CancelB->setAutoDefault(true);

    WriteB = new QPushButton("Write", this);
    WriteB->setGeometry(525, 180, 70, 20);
    WriteB->setFont(platform::sansFont(11));
    WriteB->setDefault(true);

    setTabOrder(WriteB, CancelB);
    setTabOrder(CancelB, BankList);
    setTabOrder(BankList, NameText);
    setTabOrder(NameText, EFT);

    connect(BankList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { BankList_Change(); });
    connect(EFT, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });
    connect(WriteB, &QPushButton::clicked, this, [this] { WriteB_Action(); });
    connect(CancelB, &QPushButton::clicked, this, [this] { CancelB_Action(); });
}

WriteDialogFrame::~WriteDialogFrame() = default;

void WriteDialogFrame::showRows(Int typeCode, std::function<Row(Int id)> rowOf, bool turnPerRow)
{
    settling_ = true;
    const Int first = range_.first;
    rows_->setRows(int(range_.rows()), [rowOf = std::move(rowOf), first](int row, int column) {
        return rowOf(first + row)[std::size_t(column)];
    });
    follow_ = std::make_unique<StoredRowsFollow>(*rows_, typeCode, first);
    settling_ = false;
    // The rows are made as the list draws them; the fill still gives the event loop its turn for
    // each row (the search for the first free ID is part of the same pass and gives none).
    if (turnPerRow) {
        platform::LongLoop loop;
        loop.yield(range_.rows());
    }
}

void WriteDialogFrame::AssertObj(Int id) { choose(id, true); }

void WriteDialogFrame::choose(Int id, bool centre)
{
    id = settle(WriteDestination::clamp(range_, id));
    held_ = id;
    // The list and the field raise their change handlers as they are set; those would ask for
    // the same ID again, so they are held off until all three agree.
    const bool outer = !settling_;
    settling_ = true;
    const int row = int(id - range_.first);
    if (row < rows_->rowCount()) {
        BankList->selectRow(row);
        if (centre)
            centreRow(*BankList, row);
    }
    DestID->setText("As ID# " + QString::number(id));
    if (EFT->text() != QString::number(id))
        EFT->setText(QString::number(id));
    if (outer)
        settling_ = false;
}

void WriteDialogFrame::BankList_Change()
{
    if (settling_)
        return;
    const auto rows = BankList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // The row was chosen where it stands (under the pointer, or where the keys brought it): the
    // list stays, and the second click of a double click lands on the same row.
    choose(range_.first + rows.first().row(), false);
    rowChosen(held_);
}

void WriteDialogFrame::EFT_TextChange()
{
    if (settling_)
        return;
    // Below the first ID nothing changes while the user types the first digits; a number above
    // the range, or with a fraction, is rewritten as the ID it chooses (9000 as 8191).
    if (const auto id = WriteDestination::typed(range_, EFT->text().toStdString())) {
        AssertObj(*id);
        // The typed ID selected its row, as a click would have.
        rowChosen(held_);
    }
}

std::string WriteDialogFrame::typedName() const { return RenWin::NameBytes(NameText->text(), nameBytes_); }

void WriteDialogFrame::showName(const std::string& bytes)
{
    // The name before its first zero byte, without the blanks the instrument pads its names with
    // (a name it answers comes so): the field holds the name as it was typed.
    NameText->setText(bytesText(ObjectNames::unpadded(bytes)));
}

bool WriteDialogFrame::mayWrite() const
{
    return WriteDestination::writeAllowed(range_, EFT->text().toStdString(), held_);
}

void WriteDialogFrame::WriteB_Action()
{
    if (!mayWrite())
        return;
    // Off line nothing would answer the write: said at once, before anything is sent or closed.
    if (const InstrumentWrite w = instrumentWrite(held_); !w.what.empty()) {
        if (const std::string line = InstrumentPresence::refuseWriteOffLine(w.what, w.keeps); !line.empty()) {
            refusedOffLine(line);
            return;
        }
    }
    writeAction(held_, typedName());
}

void WriteDialogFrame::CancelB_Action() { reject(); }

void WriteDialogFrame::reject()
{
    undoChanges();
    QDialog::reject();
}

void WriteDialogFrame::finish(Int id, const std::string& name, Int mainCategory, Int subCategory)
{
    if (choice_)
        *choice_ = {true, id, name, mainCategory, subCategory};
    accept();
}

void WriteDialogFrame::runModal(WriteChoice* choice)
{
    choice_ = choice;
    QPointer<WriteDialogFrame> self(this);
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    exec();
    if (self)
        self->choice_ = nullptr;
}

void WriteDialogFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The opening's row, centred now that the list stands at its size (before it is drawn).
    const int row = int(held_ - range_.first);
    if (BankList->selectionModel()->isRowSelected(row))
        centreRow(*BankList, row);
}

void WriteDialogFrame::keyPressEvent(QKeyEvent* event)
{
    // Escape is not bound to Cancel: a stray Escape never throws the dialog away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
