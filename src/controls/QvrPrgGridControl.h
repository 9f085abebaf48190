#pragma once
// The program list of the main window's bank browser and of the program selector: per row the
// program's number, a small picture of its category, its name and its category's name. It
// behaves as the list grid does; the host answers the captions and the two category numbers.
#include "controls/QvrGridBase.h"

class QvrPrgGridControl : public QvrGridBase {
public:
    explicit QvrPrgGridControl(QWidget* parent = nullptr) : QvrGridBase(parent) {}

    // Four column widths (number, icon, name, category), the column count and the background.
    void Initialize(Int width0, Int width1, Int width2, Int width3, Int columnCount, QColor background);

    // The program's main and sub category, asked once per painted row.
    std::function<Int(Int value)> GetCatM;
    std::function<Int(Int value)> GetCatS;

    // The small category picture and frame for a category pair; a null name for none.
    struct IconChoice {
        const char* picture;
        int frame;
    };
    static IconChoice iconFor(Int mainCategory, Int subCategory);

    // Per-model icon painters; only this model's draws.
    virtual void DrawICON_Blm(QPainter&, Int, int, int) {}
    virtual void DrawICON_Bvs(QPainter&, Int, int, int) {}
    virtual void DrawICON_Lumo(QPainter&, Int, int, int) {}
    virtual void DrawICON_Hesta(QPainter&, Int, int, int) {}
    virtual void DrawICON_Hvs(QPainter&, Int, int, int) {}
    virtual void DrawICON_Vor(QPainter& p, Int value, int x, int y);

protected:
    void paintRows(QPainter& p) override;
    bool rowContent(Int v, std::string& key) const override;

private:
    void DrawRow2(QPainter& p, Int column, Int v, int x, int baseline, bool selected);
    Int category(const std::function<Int(Int)>& handler, Int value) const;
};
