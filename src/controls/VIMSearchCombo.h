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
#include <string>
#include <utility>
#include <vector>

class VIMSearchCombo : public QComboBox {
public:
    using Int = int64_t;
    using Rows = std::vector<std::pair<std::string, Int>>;
    explicit VIMSearchCombo(QWidget* parent = nullptr);

    // The rows of a search over (ID, name) rows: the names, or "ID name" for a number search.
    static Rows searchRows(const std::vector<std::pair<Int, std::string>>& objects, bool withNumber);
    // Fills the box, empties its text, shows it and gives it the focus.
    void PREPARESEARCH(const Rows& rows, bool byNumber);
    bool numberSearch() const { return byNumber_; }
    // The first row whose text equals `text`, letter case ignored; -1 for none or an empty text.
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
    bool byNumber_ = false;
};
