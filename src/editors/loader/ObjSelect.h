#pragma once
// "Select new destination...": where one object of an arrangement is to go. Every ID of the
// object's family (programs, FX chains or algorithms) in one list, with what the editor's store
// holds there and, in italics, which object of the arrangement goes there (or stays there). The
// search field selects the row of a typed ID. Answers: the chosen ID ("Select", a double click or
// the close box), the chosen ID + 10000 ("Select and make it sequential"), 777777 ("Assign IDs to
// Empty Locations") or -1 ("Cancel"). It changes nothing itself.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class DrawnRowsModel;
class StoredRowsFollow;
class QTableView;
class SetupArrangeClass;

class ObjSelect : public QDialog, public SingleWindow<ObjSelect> {
    friend class SingleWindow<ObjSelect>;

public:
    using Int = int64_t;
    static constexpr Int kRows = 8191;

    QLabel* NewD = nullptr;
    QLabel* CurD2 = nullptr;
    QLabel* CurD = nullptr;
    QLineEdit* EFT = nullptr;
    QTableView* ListB = nullptr; // its rows made as it draws them (DrawnRowsModel)
    QPushButton* SeqUU = nullptr;
    QPushButton* SeqP = nullptr;
    QPushButton* CanP = nullptr;
    QPushButton* SelP = nullptr;

    // Fills the list for the kind, preselects the current ID, runs modally and answers.
    static Int Choose(const SetupArrangeClass& arrangement, std::string_view kind, Int currentId,
                      const std::string& text);
    Int ShowMe(const SetupArrangeClass& arrangement, std::string_view kind, Int currentId, const std::string& text);
    // The close box answers as "Select": the row selected last (NewDest keeps it).

    Int NewDest = 0;

protected:
    void keyPressEvent(class QKeyEvent* event) override;

    ~ObjSelect() override;

private:
    ObjSelect();
    static Int& lastAnswer();
    void ListB_Change();
    // The chosen row's ID and what the store holds there, above the list.
    void showChosen(int row);
    void EFT_TextChange();
    void showEvent(class QShowEvent* event) override;
    void answer(Int value);
    bool gonX = false;
    DrawnRowsModel* rows_ = nullptr;
    // The list follows the store's changes to the family's objects while it is filled.
    std::unique_ptr<StoredRowsFollow> follow_;
};
