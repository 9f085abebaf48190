/*
 * Lets the user step through a small set of routing words, each shown as a picture. TypeX selects
 * the family and Value the word in it; faceWord() turns the pair into a word and faceOf() finds
 * that word's pictures. SetValue() changes the face silently, while PutValue() and a click also
 * raise ChangeValue.
 */
#include "controls/ButtonComClass.h"

#include "controls/CanvasSupport.h"
#include "controls/WidgetPictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {
// Pictures belong to the word, not the family, so "Main" looks the same in families 0 and 2.
struct Face {
    const char* word;
    const char* up;
    const char* down;
};
constexpr Face kFaces[] = {
    {"Main", "ComMainup.bmp", "ComMaindn.bmp"}, {"Sub", "ComSubup.bmp", "ComSubdn.bmp"},
    {"Post", "ComPostup.bmp", "ComPostdn.bmp"}, {"Pre", "ComPreup.bmp", "ComPredn.bmp"},
    {"Auto", "ComAutoup.bmp", "ComAutodn.bmp"}, {"Program", "ComPrgup.bmp", "ComPrgdn.bmp"},
};
// Indexed by type, then value; nullptr fills the third place of the two-word families.
constexpr const char* kFamilies[4][3] = {
    {"Main", "Sub", nullptr},
    {"Post", "Pre", nullptr},
    {"Auto", "Main", "Sub"},
    {"Program", "Post", "Pre"},
};
// Compares the text, not the pointers, and answers a null word with nullptr, so the result of
// faceWord() can be passed in unchecked.
const Face* faceOf(const char* word)
{
    for (const auto& f : kFaces)
        if (word && std::strcmp(f.word, word) == 0)
            return &f;
    return nullptr;
}
// The last value of a family: 1 for types 0 and 1, 2 for types 2 and 3. For another type only 0 is
// left.
int64_t highest(int64_t type) { return type == 0 || type == 1 ? 1 : type == 2 || type == 3 ? 2 : 0; }
} // namespace

ButtonComClass::ButtonComClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(34, 11);
}

const char* ButtonComClass::faceWord(Int type, Int value)
{
    if (type < 0 || type > 3 || value < 0 || value > 2)
        return nullptr;
    return kFamilies[type][value];
}

void ButtonComClass::SetValue(Int value)
{
    // Stored without a range check; a value with no word, such as 2 in family 0, paints nothing.
    Value = value;
    reDraw(false);
}

void ButtonComClass::PutValue(Int value)
{
    if (value < 0 || value > highest(TypeX))
        return;
    SetValue(value);
    if (ChangeValue)
        ChangeValue(value);
}

void ButtonComClass::reDraw(bool) { update(); }

void ButtonComClass::PicUp(QPainter& p)
{
    const char* word = faceWord(TypeX, Value);
    if (const Face* f = faceOf(word)) {
        p.drawImage(0, 0, WidgetPictures::picture(f->up));
        // ValueLabel is updated here, so it follows Value only once the released face has been
        // painted.
        ValueLabel = word;
    }
}

void ButtonComClass::PicDn(QPainter& p)
{
    if (const Face* f = faceOf(faceWord(TypeX, Value)))
        p.drawImage(0, 0, WidgetPictures::picture(f->down));
}

void ButtonComClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mDown)
        PicDn(p);
    else
        PicUp(p);
}

void ButtonComClass::mousePressEvent(QMouseEvent*)
{
    mDown = true;
    reDraw(false);
}

void ButtonComClass::mouseReleaseEvent(QMouseEvent* e)
{
    mDown = false;
    // The pixel under the pointer: a fraction of a pixel past the last column is still on it.
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    if (!(pt.x >= 0 && pt.x <= 34 && pt.y >= 0 && pt.y <= 11)) {
        reDraw(false);
        return;
    }
    // Three-word families go 0, 1, 2 and back to 0. In the others 0 becomes 1 and everything else
    // becomes 0.
    if (TypeX == 2 || TypeX == 3) {
        if (Value >= 0 && Value <= 2)
            Value = (Value + 1) % 3;
    } else {
        Value = Value == 0 ? 1 : 0;
    }
    reDraw(false);
    if (ChangeValue)
        ChangeValue(Value);
}
