#pragma once
// A titled frame of the bank browser and the program chooser: a coloured band with its caption
// ("CATEGORY", "VIEW") and key-face buttons below it, and optionally the search box
// (controls/VIMSearchCombo) that reports the chosen entry's object ID.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Button_Class;
class QComboBox;
class MtnClass;
class VIMSearchCombo;

class ButtonFrame : public QWidget {
public:
    using Int = int64_t;
    ButtonFrame(const std::string& caption, QWidget* parent = nullptr);

    Button_Class* addButton(const std::string& caption, const std::string& tooltip, int left, int top, int width,
                            std::function<void()> click);
    const std::vector<Button_Class*>& buttons() const { return buttons_; }
    Button_Class* button(const std::string& caption) const;

    // The search box, made on first use at its place in the frame, hidden.
    QComboBox* searchBox(int left, int top, int width);
    QComboBox* searchBox() const;
    // Fills the box with the stored objects of a type (VIMSearchCombo::PREPARESEARCH), empties its
    // text, shows it and gives it the focus. In a
    // number search, a number typed and confirmed with Return or Enter (or left by moving the
    // focus away) picks the row at that position, counted from 1 in list order.
    void prepareSearch(const MtnClass* store, Int typeCode, bool byNumber = false);
    bool numberSearch() const;
    void hideSearch();
    // Shows or hides the search box as it stands (its entries and text stay).
    void setSearchVisible(bool visible);
    bool searchVisible() const;
    // Raised with the ID of the row chosen in the search box.
    std::function<void(Int id)> SearchResult;

    // The band painter (red for "VIEW", green otherwise).
    static void paintBand(QPainter& g, int width, const std::string& caption);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string caption_;
    QImage face_; // the frame as last drawn, for faceCaption_
    std::string faceCaption_;
    std::vector<Button_Class*> buttons_;
    VIMSearchCombo* search_ = nullptr;
};
