#pragma once
// The library manager panel a window embeds for one kind of stored object: its bank label
// ("Vorlan Key Maps Bank") over the list of that kind's objects in the editor's store, by ID and
// name. It is set up for its kind on first use (InitializeLib) and laid out for its size
// (ResizeMe); the host places, shows and hides it.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class SamplesGrid;

class LibControl : public QWidget {
public:
    using Int = int64_t;
    explicit LibControl(QWidget* parent = nullptr);

    Int TypeObj = 0;
    Int TypeOfFile = 0;
    std::string TypeName;
    bool Loaded = false;
    Int GridMode_BN = 0;
    Int GridMode_LB = 0;
    Int Cur_obj_Bn = 0;
    Int Cur_obj_Lb = 0;
    QColor MeColor = QColor(0, 0, 0);

    // Sets the panel up for an object type code once (133 key maps, 103 intonation tables, 156 FX
    // chains, ...); later calls do nothing.
    void InitializeLib(Int typeCode);
    // Lays the label and the bank list out for the panel's size and refills the list.
    void ResizeMe();
    // Refills the bank list from the store.
    void refill();

    QLabel* BankLabel = nullptr;
    SamplesGrid* Bank = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
};
