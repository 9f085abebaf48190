#include "editors/loader/ObjSelect.h"

#include "controls/DrawnRowsModel.h"
#include "controls/StoredRowsFollow.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjectNameTexts.h"
#include "model/SetupArrangeClass.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/WindowPlacement.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <map>

#include <utility>

namespace D = Declaration_Module;
using Int = ObjSelect::Int;
using SA = SetupArrangeClass;

namespace {

constexpr Int kAssignUnused = 777777;
constexpr Int kSequential = 10000;

QString bytesText(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }

enum class Family { Programs, Chains, Algorithms, None };

Family familyOf(std::string_view kind)
{
    if (kind == SA::kProgram)
        return Family::Programs;
    if (kind == SA::kInsert || kind == SA::kAux1 || kind == SA::kAux2 || kind == SA::kLayerInsert)
        return Family::Chains;
    if (kind == SA::kLayerAlg)
        return Family::Algorithms;
    return Family::None;
}

// The object-transfer type code of the family's objects.
Int typeCodeOf(Family f)
{
    switch (f) {
    case Family::Programs: return ObjProgramClass::kKind.typeCode;
    case Family::Chains: return ObjFXChainClass::kKind.typeCode;
    case Family::Algorithms: return ObjAlgClass::kKind.typeCode;
    default: return 0;
    }
}

std::string storedText(Family f, Int id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return {};
    const MtnClass& store = D::MtnOBJ();
    switch (f) {
    case Family::Programs: return ObjectNames::shownName(store.Program[id].Name());
    case Family::Chains: return ObjectNames::shownName(store.FXXChain[id].Name());
    case Family::Algorithms: return store.Alg[id].OK() ? "Alg " + std::to_string(id) : std::string();
    default: return {};
    }
}

Int leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    Int n = 0;
    bool any = false;
    for (QChar c : t) {
        if (!c.isDigit() || n > 100000)
            break;
        n = n * 10 + c.digitValue();
        any = true;
    }
    return any ? n : 0;
}

} // namespace

Int& ObjSelect::lastAnswer()
{
    static Int a = -1;
    return a;
}

ObjSelect::~ObjSelect() = default;

ObjSelect::ObjSelect()
{
    attachWindow(this, {});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Select new destination...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(390, 396);
    setModal(true);

    NewD = new QLabel("-", this);
    NewD->setGeometry(3, 0, 384, 16);
    CurD2 = new QLabel("With:", this);
    CurD2->setGeometry(0, 14, 112, 16);
    CurD2->setAlignment(Qt::AlignCenter);
    CurD = new QLabel("-", this);
    CurD->setGeometry(3, 28, 384, 16);
    EFT = new QLineEdit(this);
    EFT->setGeometry(290, 11, 80, 22);

    ListB = new QTableView(this);
    rows_ = new DrawnRowsModel(3, ListB);
    rows_->setHeadings({"ID#", "Object", "Destination"});
    rows_->setItalicColumn(2); // which object goes there, in italics
    ListB->setModel(rows_);
    // A change of the store that the list is told of names the chosen row anew too.
    connect(rows_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        const int chosen = int(NewDest - 1);
        if (from.row() <= chosen && chosen <= to.row())
            showChosen(chosen);
    });
    ListB->setGeometry(0, 47, 390, 257);
    ListB->setColumnWidth(0, 50);
    ListB->setColumnWidth(1, 180);
    ListB->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListB->horizontalHeader()->setStretchLastSection(true);
    ListB->horizontalHeader()->setSectionsClickable(false);
    ListB->verticalHeader()->hide();
    ListB->verticalHeader()->setDefaultSectionSize(18);
    ListB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListB->setSelectionMode(QAbstractItemView::SingleSelection);
    ListB->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListB->setWordWrap(false);
    ListB->setTabKeyNavigation(false); // Tab goes on to the next field, never to another row
    ListB->setAlternatingRowColors(true);
    // Rows 0, 2, 4 ... light blue, the others white (Qt draws the alternate colour on odd rows).
    ListB->setStyleSheet("QTableView { background: #F1F6FE; alternate-background-color: white; color: black; }"
                         "QTableView::item:selected { background: #3875D7; color: white; }");
    connect(ListB->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListB_Change(); });
    connect(ListB, &QTableView::doubleClicked, this, [this] { answer(NewDest); });
    connect(EFT, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });

    auto make = [this](const char* caption, QRect place) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(place);
        b->setAutoDefault(true); // Return presses the focused button, the default from elsewhere
        return b;
    };
    SeqUU = make("Assign IDs to Empty Locations", {183, 314, 196, 18});
    SeqP = make("Select and make it sequential", {183, 341, 196, 18});
    CanP = make("Cancel", {183, 368, 80, 18});
    SelP = make("Select", {299, 368, 80, 18});
    SelP->setDefault(true);
    connect(SeqUU, &QPushButton::clicked, this, [this] { answer(kAssignUnused); });
    connect(SeqP, &QPushButton::clicked, this, [this] { answer(NewDest + kSequential); });
    connect(CanP, &QPushButton::clicked, this, [this] { answer(-1); });
    connect(SelP, &QPushButton::clicked, this, [this] { answer(NewDest); });
    setTabOrder(ListB, SelP);
    setTabOrder(SelP, CanP);
    setTabOrder(CanP, EFT);
    setTabOrder(EFT, SeqP);
    setTabOrder(SeqP, SeqUU);
}

Int ObjSelect::Choose(const SetupArrangeClass& arrangement, std::string_view kind, Int currentId,
                      const std::string& text)
{
    return instance().ShowMe(arrangement, kind, currentId, text);
}

Int ObjSelect::ShowMe(const SetupArrangeClass& a, std::string_view kind, Int currentId, const std::string& text)
{
    const Family f = familyOf(kind);
    // Where the arrangement's objects of the family go (or stay): the one marked last wins a row.
    // A slot that holds no object (source ID 0) marks nothing, even when a new ID was left in it:
    // its empty mark would wipe out the destination of a real object bound for that row. The
    // marks are read before the fill gives the event loop its turns.
    std::map<Int, Int> marks; // row's ID -> the ID of the object that goes there
    auto mark = [&](Int source, Int target) {
        const Int id = target > 0 ? target : source;
        if (id < 1 || id > kRows || source <= 0)
            return;
        marks[id] = source;
    };
    for (std::size_t z = 0; z < std::size_t(SA::kZones); ++z) {
        if (f == Family::Programs)
            mark(a.IDP_PN[z], a.nIDP_PN[z]);
        if (f == Family::Chains) {
            mark(a.IDP_Ins[z], a.nIDP_Ins[z]);
            mark(a.IDP_Aux1[z], a.nIDP_Aux1[z]);
            mark(a.IDP_Aux2[z], a.nIDP_Aux2[z]);
            for (std::size_t l = 0; l < std::size_t(SA::kLayers); ++l)
                mark(a.IDL_Ins[z][l], a.nIDL_Ins[z][l]);
        }
    }
    // Each row's ID, what the store holds under it, and which object goes there: made as the
    // list draws the row.
    rows_->setRows(int(kRows), [f, marks = std::move(marks)](int row, int column) -> std::string {
        const Int id = row + 1;
        switch (column) {
        case 0: return StoredObjects::fourDigits(id);
        case 1: return storedText(f, id);
        default: {
            const auto m = marks.find(id);
            return m == marks.end() ? std::string() : storedText(f, m->second);
        }
        }
    });
    // A row's mark names what the store holds under another ID: a change of one touches them all.
    follow_ = std::make_unique<StoredRowsFollow>(*rows_, typeCodeOf(f), 1, StoredRowsFollow::Touches::EveryRow);
    // The rows are made as the list draws them; the fill still gives the event loop its turns, one
    // for each row of the pass that puts the IDs in and of the pass that names what the store
    // holds under them.
    {
        platform::LongLoop loop;
        loop.yield(2 * kRows);
    }
    CurD->setText(bytesText(StoredObjects::fourDigits(currentId) + "    " + text));
    const Int start = currentId >= 1 && currentId <= kRows ? currentId : 1;
    ListB->selectRow(int(start - 1));
    centreRow(*ListB, int(start - 1));
    {
        const QSignalBlocker quiet(EFT);
        EFT->setText(QString::number(start));
    }
    NewDest = start;
    lastAnswer() = start;
    ListB->setFocus();
    QPointer<ObjSelect> self(this);
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    exec();
    if (!self)
        return lastAnswer();
    follow_.reset();
    return NewDest;
}

void ObjSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The opening's row, centred now that the list stands at its size (before it is drawn).
    if (NewDest >= 1 && NewDest <= kRows)
        centreRow(*ListB, int(NewDest - 1));
}

void ObjSelect::ListB_Change()
{
    const auto rows = ListB->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    NewDest = row + 1;
    lastAnswer() = NewDest;
    if (!gonX) {
        const QSignalBlocker quiet(EFT);
        EFT->setText(QString::number(NewDest));
    }
    showChosen(row);
}

void ObjSelect::showChosen(int row) { NewD->setText(rows_->cellText(row, 0) + "    " + rows_->cellText(row, 1)); }

void ObjSelect::EFT_TextChange()
{
    const Int v = leadingNumber(EFT->text());
    if (v < 1 || v > kRows)
        return;
    gonX = true;
    ListB->selectRow(int(v - 1));
    ListB->scrollTo(rows_->index(int(v - 1), 0));
    gonX = false;
}

void ObjSelect::answer(Int value)
{
    NewDest = value;
    lastAnswer() = value;
    accept();
}

void ObjSelect::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // "Cancel" is a button of its own, not the Escape key
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        answer(NewDest);
        return;
    }
    QDialog::keyPressEvent(event);
}
