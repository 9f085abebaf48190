#include "editors/loader/MtnLoadCont.h"

#include "editors/shell/MainWindowSeam.h"
#include "controls/VIMSearchCombo.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/DrawnRowsModel.h"
#include "controls/LCDClass.h"
#include "editors/loader/ArrangementPanel.h"
#include "editors/loader/DestinationOptionsMenu.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/ObjectLoaderData.h"
#include "midi/InstrumentPresence.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "platform/Exceptions.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/EventLoop.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace D = Declaration_Module;
using Int = MtnLoadCont::Int;

namespace {

const QColor kEvenRow(0xF1, 0xF6, 0xFE);
const QColor kOddRow(0xFF, 0xFF, 0xFF);

// The object list's cells in the shared list colours: in the light appearance every cell is
// black, the selected row's text black and the other rows' text gold, white and blue in columns
// 0, 1 and 2; in the dark appearance the list keeps its ground, column 0 is gold. The selected row
// is the first selected one.
class ObjectListCells final : public QStyledItemDelegate {
public:
    explicit ObjectListCells(QTableView* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->translate(option.rect.topLeft());
        Migration_Module::List_CellBack(*painter, option.rect.width(), option.rect.height());
        painter->restore();
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const int selected = selectedRow();
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
            cell.palette.setColor(role, Migration_Module::List_CellText(index.row(), selected, index.column(),
                                                                        cell.palette.color(role)));
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }

private:
    int selectedRow() const
    {
        int first = -1;
        for (const QModelIndex& r : list_->selectionModel()->selectedRows())
            if (first < 0 || r.row() < first)
                first = r.row();
        return first;
    }
    QTableView* list_;
};

template <class List>
List* shapeList(List* list, QRect place, int fontSize)
{
    list->setGeometry(place);
    QFont f = list->font();
    f.setPixelSize(fontSize);
    list->setFont(f);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(20);
    list->horizontalHeader()->setSectionsClickable(false); // a heading never sorts
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    list->setTabKeyNavigation(false); // Tab goes on to the next field, never to another cell
    return list;
}

QTableWidget* makeList(QWidget* parent, int columns, QRect place, int fontSize)
{
    return shapeList(new QTableWidget(0, columns, parent), place, fontSize);
}

void setWidths(QTableWidget& list, const int* widths, int n)
{
    for (int c = 0; c < n; ++c) {
        list.setColumnHidden(c, widths[c] == 0);
        if (widths[c] > 0)
            list.setColumnWidth(c, widths[c]);
    }
}

QTableWidgetItem* cell(const std::string& text, int row, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(QString::fromLatin1(text.data(), int(text.size())));
    item->setBackground(row % 2 == 0 ? kEvenRow : kOddRow);
    item->setForeground(Qt::black);
    item->setTextAlignment(align);
    return item;
}

Button_Class* makeButton(QWidget* parent, const char* caption, QRect place, int r, int g, int b)
{
    auto* button = new Button_Class(parent);
    button->setGeometry(place);
    button->Caption = caption;
    button->RC = r;
    button->GC = g;
    button->BC = b;
    button->TextColor = QColor(0xDD, 0xDD, 0xDD);
    button->FontSize = 10;
    button->Style = 0;
    return button;
}

// The ID at the head of a row's text, read as the search box reads a typed "12 Piano".
Int leadingNumber(const QString& text) { return VIMSearchCombo::leadingNumber(text); }

const MtnClass* factory() { return ArrangementFiles::factoryStore(); }

} // namespace

MtnLoadCont::MtnLoadCont(QWidget* parent) : QWidget(parent), store_(std::make_unique<MtnClass>())
{
    ROM_Obj_Module::Initialize_ROM_Obj(); // the factory objects the loaded ones are compared with
    resize(960, 340);
    LCDs = new LCDClass(this);
    LCDs->setGeometry(296, 0, 220, 20);
    LCDs->Add_Label(0, 0, 280, 20, false, 13, true, Qt::white);
    LCDp = new LCDClass(this);
    LCDp->setGeometry(296, 2, 293, 38);
    LCDp->Add_Label(0, 0, 280, 20, false, 14, true, Qt::white);
    for (auto [left, width] : {std::pair{3, 87}, {93, 107}, {206, 81}})
        LCDp->Add_Label(left, 21, width, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));

    DependList = makeList(this, DependencyRow::kColumns, {280, 58, 678, 266}, 11);
    QStringList headings;
    for (const char* h : DependencyList::ObjectLoaderHeadings())
        headings << h;
    DependList->setHorizontalHeaderLabels(headings);
    setWidths(*DependList, DependencyList::ObjectLoaderWidths().data(), DependencyRow::kColumns);
    // "Lr INS 12" and "PROG_16" need more than the kind column's 50 points at this size, or they
    // end in "..."; every other column keeps the form's width.
    DependList->setColumnWidth(DependencyList::KindColumn, 64);
    DependList->horizontalHeader()->setStretchLastSection(false);
    DependList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DependList->setSelectionMode(QAbstractItemView::SingleSelection);
    DependList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DependList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DependList->hide();
    connect(DependList, &QTableWidget::cellChanged, this, [this](int r, int c) { DependList_CellChanged(r, c); });
    // A click in "New ID" chooses that object's destination (the file's objects all get one).
    connect(DependList, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == DependencyList::NewId)
            DependList_NewIdClick(r);
    });

    ButtonC = makeButton(this, "Send Selected", {610, 11, 122, 18}, 100, 20, 50);
    ButtonC->Click = [this] { SendSelected(); };

    // The file's objects of the kind: thousands of rows, made as the list draws them.
    ListObj = shapeList(new QTableView(this), {8, 25, 261, 302}, 12);
    objectRows_ = new DrawnRowsModel(3, ListObj);
    ListObj->setModel(objectRows_);
    ListObj->horizontalHeader()->hide();
    ListObj->setColumnWidth(0, 40);
    ListObj->setColumnWidth(2, 60);
    ListObj->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListObj->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListObj->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListObj->setItemDelegate(new ObjectListCells(ListObj));
    ListObj->setFocusPolicy(Qt::NoFocus);
    connect(ListObj->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The first selected row's text may have moved to another row.
        ListObj->viewport()->update();
        ListObj_Change();
    });

    SetLab = new QLabel("Object dependencies:", this);
    SetLab->setGeometry(293, 42, 245, 15);
    QFont small = SetLab->font();
    small.setPixelSize(11);
    SetLab->setFont(small);
    SetLab->setStyleSheet("color: #E6E6E6; background: transparent;");
    SetLab->hide();

    ButtonO = makeButton(this, "Options", {667, 39, 65, 18}, 35, 35, 35);
    ButtonO->Click = [this] { ButtonO_Click(); };
    ButtonO->hide();

    SelectObj = new QComboBox(this);
    SelectObj->setGeometry(8, 0, 261, 20);
    SelectObj->addItems({"Multi", "Programs", "FX Chains", "Algorithms"});
    connect(SelectObj, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            DisplayObj(index);
    });

    DisList = makeList(this, 10, {278, 7, 678, 323}, 11);
    DisList->setSelectionMode(QAbstractItemView::SingleSelection);
    DisList->setSelectionBehavior(QAbstractItemView::SelectRows);
    DisList->hide();

    ResizeMe();
}

MtnLoadCont::~MtnLoadCont() = default;

void MtnLoadCont::replaceStore(std::unique_ptr<MtnClass> store)
{
    if (!store)
        return;
    store_ = std::move(store);
    // The arrangement was built from the earlier file: it goes with it.
    sax_.reset();
    mSetID = mPrgId = mFXcID = mAlgID = 0;
}

void MtnLoadCont::ResizeMe()
{
    const int w = width(), h = height();
    DependList->resize(std::max(0, w - DependList->x() - 5), std::max(0, h - DependList->y()));
    DisList->resize(std::max(0, w - DisList->x() - 5), std::max(0, h - DisList->y()));
    ListObj->resize(ListObj->width(), std::max(0, h - ListObj->y()));
}

void MtnLoadCont::resizeEvent(QResizeEvent*) { ResizeMe(); }

void MtnLoadCont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void MtnLoadCont::HideObjectView()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DependList, DisList, ButtonO, LCDs, LCDp, ButtonC, SetLab})
        w->hide();
}

void MtnLoadCont::HideForReport()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DependList, LCDp, LCDs, ButtonC, ButtonO})
        w->hide();
}

void MtnLoadCont::DisplayObj(Int kind)
{
    filling_ = true;
    SelectObj->setCurrentIndex(kind >= 0 && kind < 4 ? int(kind) : -1);
    filling_ = false;
    ModeP = kind >= 0 && kind < 4 ? kind : -1;
    HideObjectView();
    const QSignalBlocker quiet(ListObj->selectionModel());
    ListObj->clearSelection();
    objectRows_->setRows(0, {});
    const Int type = ObjectLoaderData::typeOfKind(ModeP);
    if (type == 0)
        return;
    auto entries = ObjectLoaderData::userObjects(*store_, type);
    const int rows = int(entries.size());
    objectRows_->setRows(rows, [entries = std::move(entries)](int row, int column) -> std::string {
        const auto& e = entries[std::size_t(row)];
        return column == 0 ? e.idText : column == 1 ? e.name : std::string();
    });
}

void MtnLoadCont::ListObj_Change()
{
    const auto rows = ListObj->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Several rows are a choice for sending under their own IDs; the first of them is the pick.
    int first = rows.first().row();
    for (const QModelIndex& r : rows)
        first = std::min(first, r.row());
    LoadObject(leadingNumber(objectRows_->cellText(first, 0)));
}

void MtnLoadCont::LoadObject(Int id)
{
    if (id < 1)
        return;
    switch (ModeP) {
    case 0:
        mSetID = id;
        Internal_Load_SETUP();
        LCDs->show();
        ButtonC->move(552, 0);
        SetLab->show();
        break;
    case 1:
        mPrgId = id;
        Internal_Load_PROGRAM();
        LCDp->show();
        ButtonC->move(608, 10);
        SetLab->show();
        break;
    case 2:
        mFXcID = id;
        ButtonC->move(290, 30);
        break;
    case 3:
        mAlgID = id;
        ButtonC->move(290, 30);
        break;
    default:
        return;
    }
    ButtonC->show();
    ButtonC->raise();
}

void MtnLoadCont::Internal_Load_SETUP()
{
    DisList->hide();
    ButtonO->hide();
    DependList->hide();
    sax_ = SetupArrangeClass::ForMulti(*store_, mSetID, factory());
    if (!sax_ || !sax_->ObjSet().OK()) {
        sax_.reset();
        return;
    }
    sax_->SetID = mSetID;
    LCDs->SetCaption(0, sax_->ObjSet().Name(), 0, 0);
    finishList();
}

void MtnLoadCont::Internal_Load_PROGRAM()
{
    DisList->hide();
    ButtonO->hide();
    DependList->hide();
    if (mPrgId < 0 || mPrgId >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("program ID " + std::to_string(mPrgId));
    const ObjProgramClass& program = store_->Program[mPrgId];
    // The program goes in the slot of the channel the user works on; the send uses that slot.
    const Int slot = D::CUR_CHANNEL;
    if (slot < 0 || slot >= SetupArrangeClass::kZones)
        throw platform::OutOfBoundsException("channel " + std::to_string(slot));
    sax_ = SetupArrangeClass::ForProgram(*store_, program, mPrgId, slot, factory());
    if (!sax_) {
        return;
    }
    sax_->mCHAN = slot;
    std::vector<std::string> captions(5);
    captions[0] = program.Name();
    // The category byte comes from the file: a number past the category names leaves the caption
    // empty (looked up, it would fail the listing of a program that reads well otherwise).
    const Int cat = program.CatM();
    if (cat >= 0 && cat < Program_Banks_Module::kMainCategories)
        captions[1] = Program_Banks_Module::CategoryPrg_M[std::size_t(cat)];
    captions[3] = program.Zuvon() ? "Zuv" : "Layers:" + std::to_string(program.FUN_Layer_Count());
    LCDp->SetCaptions(captions, 0, 0);
    finishList();
}

bool MtnLoadCont::Save_Setup_Arrangements(bool ask, const std::string& path)
{
    return ArrangementPanel::saveMultiArrangement(sax_.get(), mSetID, ask, path);
}

void MtnLoadCont::finishList()
{
    showRows();
    ButtonO->show();
    DependList->show();
}

void MtnLoadCont::showRows()
{
    const QSignalBlocker quiet(DependList);
    DependList->setRowCount(0);
    if (!sax_)
        return;
    const auto& rows = sax_->DepList.Rows();
    DependList->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DependencyRow& r = rows[i];
        const int row = int(i);
        auto* send = cell({}, row, Qt::AlignRight | Qt::AlignVCenter);
        send->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        send->setCheckState(r.checked ? Qt::Checked : Qt::Unchecked);
        DependList->setItem(row, 0, send);
        for (int c = 1; c < DependencyRow::kColumns; ++c) {
            const bool centred = c == 2 || c == 3 || c == 5;
            auto* item = cell(r.cells[std::size_t(c)], row,
                              centred ? Qt::AlignCenter : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            if (c == DependencyList::Object && r.bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            DependList->setItem(row, c, item);
        }
    }
}

void MtnLoadCont::DependList_CellChanged(int row, int column)
{
    if (column != 0 || !sax_ || row < 0 || std::size_t(row) >= sax_->DepList.Count())
        return;
    QTableWidgetItem* item = DependList->item(row, 0);
    if (!item)
        return;
    DependencyRow& r = sax_->DepList.Row(std::size_t(row));
    r.checked = item->checkState() == Qt::Checked;
    sax_->ObjEnable(r.kindTag, r.zoneTag, r.layer(), r.checked);
}

void MtnLoadCont::DependList_NewIdClick(int row)
{
    if (!sax_ || !D::MtnOBJ || row < 0 || std::size_t(row) >= sax_->DepList.Count())
        return;
    const DependencyRow r = sax_->DepList.Row(std::size_t(row));
    const auto number = [](const std::string& text) {
        return text.empty() ? Int(0) : leadingNumber(QString::fromLatin1(text.data(), int(text.size())));
    };
    const Int newId = number(r.cells[DependencyList::NewId]);
    const Int current = newId > 0 ? newId : number(r.cells[DependencyList::CurrentId]);
    // Free IDs are those of the instrument, as the editor's store mirrors it.
    sax_->DestObj(D::MtnOBJ(), r.kindTag, current, r.zoneTag, r.layer(), row, r.cells[DependencyList::Object]);
    showRows();
}

void MtnLoadCont::OptionsCommand(Int tag)
{
    // "Assign IDs to Empty Locations" looks for locations free on the instrument (the editor's
    // store), not in the loaded file: a location the file leaves empty may hold one of the
    // musician's own objects on the instrument, which the send would write over.
    if (sax_ && sax_->ApplyOption(tag, D::MtnOBJ.get()))
        showRows();
}

void MtnLoadCont::ButtonO_Click()
{
    if (const int tag = loader::runDestinationOptionsMenu(this, ButtonO->mapToGlobal(QPoint(0, ButtonO->height()))))
        OptionsCommand(tag);
}

std::vector<Int> MtnLoadCont::selectedIds() const
{
    std::vector<Int> ids;
    // From the top of the list down, whichever was selected first.
    std::vector<int> rows;
    for (const QModelIndex& r : ListObj->selectionModel()->selectedRows())
        rows.push_back(r.row());
    std::sort(rows.begin(), rows.end());
    for (const int r : rows)
        ids.push_back(leadingNumber(objectRows_->cellText(r, 0)));
    return ids;
}

void MtnLoadCont::SendSelected()
{
    if (ModeP < 0 || ModeP > 3)
        return;
    const std::vector<Int> ids = selectedIds();
    if (ids.size() > 1) {
        sendSeveral(ids);
        return;
    }
    switch (ModeP) {
    case 0:
        sendMulti();
        break;
    case 1:
        sendProgram();
        break;
    case 2:
        sendSingle(156, mFXcID);
        break;
    case 3:
        sendSingle(149, mAlgID);
        break;
    }
}

void MtnLoadCont::sendSeveral(const std::vector<Int>& ids)
{
    const Int type = ObjectLoaderData::typeOfKind(ModeP);
    // A multi or an algorithm the instrument already holds as it is goes no second time; programs
    // and FX chains always go.
    const bool onlyIfChanged = type == 155 || type == 149;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    bool queued = false;
    {
        platform::LongLoop loop;
        for (Int id : ids) {
            if (id >= 1 && id < MtnClass::kSlots && store_->ObjectOf(type, id).Spool_Confirmed(id, onlyIfChanged))
                queued = true;
            if (loop.accepted())
                loop.yield();
        }
    }
    if (Write_Module::SendSpool->Count() > 0)
        Write_Module::SendSpool->Start(1);
    if (type == 138)
        StoredProgramViews::current()->redrawProgramGrid();
    // The store takes each multi as the instrument confirms it; once the send has ended, the main
    // window's multi list is redrawn so it names the multis the instrument now holds.
    if (type == 155 && queued)
        tellAll(&StoredObjectViews::Views::multiGridRedraw);
}

void MtnLoadCont::sendMulti()
{
    if (!sax_ || !sax_->ObjSet().OK())
        return;
    // Off line nothing would take it: said at once, before the write dialog.
    if (InstrumentPresence::refuseOffLine("sending the multi"))
        return;
    sax_->WriteON = false;
    const WriteChoice choice = WriteSTP::instance().ShowMe(sax_->SetNo, 988, sax_->ObjSet().Name(), 0);
    if (!choice.written || choice.id < 1 || choice.id >= MtnClass::kSlots)
        return;
    sax_->WriteON = true;
    sax_->RenameSet(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(choice.name))); // as the instrument will hold it
    sax_->SetNo = choice.id;
    const Int destination = sax_->SetNo;
    // Only a multi the instrument confirmed is selected there: a refused or stopped send, or one
    // that found data missing, changes no selection.
    if (sax_->SendSetupArr(false) && D::MtnOBJ->Multi[destination].DATA == sax_->ObjSet().HeldImage())
        MainWindowSeam::selectMulti(destination);
    Internal_Load_SETUP();
}

void MtnLoadCont::sendProgram()
{
    if (!sax_ || !sax_->HasPrg(sax_->mCHAN))
        return;
    if (InstrumentPresence::refuseOffLine("sending the program"))
        return;
    // The program picked is in the slot the arrangement was built in: looked for in the slot of
    // the channel current now, a send after the current channel changed would find none there
    // and send nothing, without a word.
    ObjProgramClass& program = sax_->ObjPrg(sax_->mCHAN);
    sax_->WriteON = false;
    const WriteChoice choice =
        WritePRG::instance().ShowMe(sax_->SetNo, 988, program.Name(), program.CatM(), program.CatS());
    if (!choice.written || choice.id < 1 || choice.id >= MtnClass::kSlots)
        return;
    sax_->WriteON = true;
    sax_->RenamePrg(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(choice.name))); // as the instrument will hold it
    // The categories chosen in the dialog go with the program.
    program.ReCatM(choice.mainCategory);
    program.ReCatS(choice.subCategory);
    sax_->SetNo = choice.id;
    const Int destination = sax_->SetNo;
    const Int channel = sax_->mCHAN;
    if (sax_->SendProgramArr(false) && sax_->HasPrg(channel) &&
        D::MtnOBJ->Program[destination].DATA == sax_->ObjPrg(channel).HeldImage())
        MainWindowSeam::selectProgram(channel, destination);
    Internal_Load_PROGRAM();
    StoredProgramViews::current()->redrawProgramGrid();
}

void MtnLoadCont::sendSingle(Int typeCode, Int sourceId)
{
    if (sourceId < 1 || sourceId >= MtnClass::kSlots)
        return;
    const StoredObject& object = store_->ObjectOf(typeCode, sourceId);
    if (!object.OK())
        return;
    if (InstrumentPresence::refuseOffLine(typeCode == 156 ? "sending the FX chain" : "sending the algorithm"))
        return;
    // The write dialog of the kind in its loader mode only chooses the destination.
    Int& answer = typeCode == 156 ? FXcID_DST : algcID_DST;
    answer = -1;
    const WriteChoice choice = typeCode == 156
                                   ? WriteFX::instance().ShowMe(sourceId, WriteFX::kLoaderMode, 0, object.Name())
                                   : WriteAlg::instance().ShowMe(sourceId, WriteAlg::kLoaderMode);
    if (choice.written)
        answer = choice.id;
    if (answer <= 0)
        return;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    // An algorithm the instrument already holds as it is at the destination is not sent again.
    if (object.Spool_Confirmed(answer, typeCode == 149))
        Write_Module::SendSpool->Start(1);
}

void MtnLoadCont::ShowReport(const std::vector<std::string>& lines, bool multi)
{
    using namespace ObjectLoaderData;
    DisList->clear();
    DisList->setRowCount(0);
    DisList->setColumnCount(kReportColumns);
    QStringList headings;
    for (const char* h : reportHeadings())
        headings << h;
    DisList->setHorizontalHeaderLabels(headings);
    setWidths(*DisList, (multi ? multiReportWidths() : programReportWidths()).data(), kReportColumns);
    DisList->setRowCount(int(lines.size()));
    platform::LongLoop loop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto cells = reportCells(lines[i], i);
        for (int c = 0; c < kReportColumns; ++c)
            DisList->setItem(int(i), c, cell(cells[std::size_t(c)], int(i)));
        if (loop.accepted())
            loop.yield();
    }
    DisList->show();
    DisList->raise();
}
