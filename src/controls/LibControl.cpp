#include "controls/LibControl.h"

#include "model/Declaration_Module.h"
#include "controls/SamplesGrid.h"
#include "model/MtnClass.h"

#include <QLabel>
#include <QPainter>

namespace {

struct TypeRow {
    int64_t code;
    int64_t fileKind;
    const char* name;
};

constexpr TypeRow kTypes[] = {
    {133, 17, "Key Maps"},  {103, 18, "Intonation Table "}, {156, 3, "FX Chains"},
    {163, 19, "Shifts Patterns"}, {168, 195, "Arp Presets"}, {174, 197, "CCS Presets"},
    {164, 20, "Velocity Patterns"}, {112, 21, " Songs and Riffs"}, {149, 1, "Algs"},
    {155, 15, "Setups"}, {138, 10, "Programs"},
};

} // namespace

LibControl::LibControl(QWidget* parent) : QWidget(parent)
{
    BankLabel = new QLabel("-", this);
    BankLabel->setStyleSheet("QLabel { color: #dabc54; background: transparent; font-size: 12px; }");
    BankLabel->setGeometry(100, 4, 300, 16);
    Bank = new SamplesGrid(this);
    Bank->Initialize(40, 200, 2);
    Bank->setGeometry(4, 26, 264, 380);
}

void LibControl::InitializeLib(Int typeCode)
{
    if (Loaded)
        return;
    TypeObj = typeCode;
    Loaded = true;
    for (const TypeRow& r : kTypes)
        if (r.code == typeCode) {
            TypeOfFile = r.fileKind;
            TypeName = r.name;
        }
    BankLabel->setText(QString::fromStdString("Vorlan " + TypeName + " Bank"));
    refill();
}

void LibControl::refill()
{
    Bank->clearRows();
    Bank->setListIndex(-1);
    const MtnClass* store = Declaration_Module::MtnOBJ.get();
    if (store && TypeObj != 0) {
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject* o = nullptr;
            try {
                o = &store->ObjectOf(TypeObj, id);
            } catch (...) {
                break; // a type the store does not keep
            }
            if (o->OK())
                Bank->AddRow(id, o->Name());
        }
    }
    Bank->Heading = std::to_string(Bank->Rows) + " " + TypeName + " in the editor";
    Bank->TopIndex(0, true);
}

void LibControl::ResizeMe()
{
    const int rows = std::max(1, (height() - 26 - 20 - 8) / 18);
    Bank->setGeometry(4, 26, std::min(264, std::max(60, width() - 8)), rows * 18 + 20);
    if (Loaded)
        refill();
}

void LibControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), MeColor);
}
