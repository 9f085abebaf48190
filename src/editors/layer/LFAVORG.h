#pragma once
// "Organize Favorites": a small floating window in which the musician reorders and removes the
// layer mixer's favourite column sets, on a working copy of the mixer's list. With "Browse"
// checked, every row selected is tried on the open mixer at once. OK makes the copy the
// mixer's list (the file follows when the mixer closes); Cancel, Escape and the close box drop
// it. The list box holds one row per favourite of the copy, in the same order.
#include "platform/ColStrClass.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;

class LFAVORG : public QWidget, public SingleWindow<LFAVORG> {
    friend class SingleWindow<LFAVORG>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 473, kHeight = 377;

    // Takes a fresh working copy of the list (the list itself is not changed), fills the list
    // box anew with one row per favourite and shows the window.
    void ShowMe(const std::string& kind, const ColStrClass& list);

    // Buttons by index: 0 Up, 1 Down, 2 Remove, 3 OK, 4 Cancel.
    void PushB_Action(Int index);
    void ListF_Change();

    QListWidget* ListF = nullptr;
    QCheckBox* CheckB = nullptr;
    QPushButton* PushB(Int index) const;
    const ColStrClass& FAVOR() const { return *favor_; }
    std::string Typex;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    LFAVORG();
    ~LFAVORG() override;
    void layOut();
    void showRow(Int row);
    void select(Int row);

    std::unique_ptr<ColStrClass> favor_;
    std::array<QPushButton*, 5> pushB_{};
};
