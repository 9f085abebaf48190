#pragma once
// The search box of the program and multi lists: an editable list with completion over the rows
// it was given (an object's name, or its ID and name), hidden until a search is prepared. Picking
// a row, or typing a text equal to a whole row (letter case ignored; the first such row, also when
// the focus leaves a name search), reports that row's object ID. In a number search, the number at
// the head of the text, confirmed with Return or Enter (or left by moving the focus away), picks
// the row at that position, counted from 1 in list order.
#include <QComboBox>

#include <cstdint>
#include <functional>

class MtnClass;

class VIMSearchCombo : public QComboBox {
public:
    using Int = int64_t;
    explicit VIMSearchCombo(QWidget* parent = nullptr);

    // Fills the box with the stored objects of a type (the programs or the multis, by their
    // object-transfer type code) that hold data, walking IDs 1 to 8191 in rising order: a row per
    // object, its name, or "ID name" for a number search. The event loop has a turn after every ID
    // walked. Then the box's text is emptied, the box shown and given the focus. Without a store
    // the box is shown empty; for a type code of neither kind (another stored kind included) it
    // stays hidden and empty.
    void PREPARESEARCH(const MtnClass* store, Int typeCode, bool byNumber);
    bool numberSearch() const { return byNumber_; }
    // The first row whose text equals `text`, letter case ignored; -1 for none or an empty text.
    // While the box is shown, the event loop has a turn after every row compared; a box that is
    // hidden, as when its window closes or goes, compares straight through.
    int FindSelected(const QString& text) const;
    // The number the digits at the head of a text make ("12 Piano" is 12); 0 without digits.
    static Int leadingNumber(const QString& text);
    // Raised with the ID (1 or above) of the row chosen.
    std::function<void(Int id)> SearchResult;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reportTypedPosition();
    void report(int row);
    // Reports the row FindSelected finds for the text, unless the box went during its turns.
    void reportFound(const QString& text);
    bool byNumber_ = false;
    // Counts the fills, so a walk that gave its turns sees the box filled anew under it.
    unsigned fills_ = 0;
};
