#include "editors/setup/NoteCatch.h"

#include "model/Declaration_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/KeyZoneClass.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <map>

namespace D = Declaration_Module;

namespace {

std::string folded(const std::string& tag)
{
    std::string s = tag;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::map<std::string, NoteCatch::Target>& targets()
{
    static std::map<std::string, NoteCatch::Target> t;
    return t;
}

} // namespace

void NoteCatch::setTarget(const std::string& tag, Target target)
{
    if (target)
        targets()[folded(tag)] = std::move(target);
    else
        targets().erase(folded(tag));
}

bool NoteCatch::hasTarget(const std::string& tag) { return targets().count(folded(tag)) > 0; }

NoteCatch::NoteCatch() : CatchWindow(692, 91)
{
    attachWindow(this);
    catchWhileActive(&D::NoteCatch_Win);

    StatUse = new QLabel("Use keyboard keys to set the zone range", this);
    StatUse->setGeometry(10, 1, 274, 16);
    StatUse->setStyleSheet("QLabel { color: #ffffff; background: transparent; font-size: 12px; }");

    KeyZone = new KeyZoneClass(this);
    KeyZone->ChannelCount = 1;
    KeyZone->setGeometry(10, 23, 602, 59);
    KeyZone->ValueChangedL = [this](Int row) { takeStrip(row); };
    KeyZone->ValueChangedR = [this](Int row) { takeStrip(row); };

    ButOK = makeButton("OK", 628, 64);
    ButCancel = makeButton("Cancel", 628, 38);
    connectButtons();

    // A closed window still waiting for its deletion hears nothing.
    incoming_.noteCatch = [this](Int note) {
        if (isVisible())
            SetValue(note);
    };
}

bool NoteCatch::rootNote() const { return folded(TypeX) == "s463"; }

void NoteCatch::ShowMe(const std::string& tag, Int first, Int second, Int low, Int high)
{
    TypeX = tag;
    CIndex = first;
    Lindex = second;
    ValueL = low;
    ValueH = high;
    StatUse->setVisible(folded(tag) != "szone");
    // The strip opens to the full range on its first showing; the range goes on after it.
    showCentred();
    KeyZone->SetValueLR(0, high, low);
}

void NoteCatch::SetValue(Int note)
{
    if (Count == 0) {
        CatchNote1 = note;
        if (rootNote()) {
            // A root note is one key: every note replaces it.
            ValueL = ValueH = note;
            KeyZone->SetValueLR(0, note, note);
            return;
        }
        Count = 1;
        return;
    }
    CatchNote2 = note;
    if (CatchNote1 < note) {
        ValueL = CatchNote1;
        ValueH = note;
    } else {
        ValueL = note;
        ValueH = CatchNote1;
    }
    KeyZone->SetValueLR(0, ValueH, ValueL);
    Count = 0;
}

void NoteCatch::takeStrip(Int row)
{
    if (row < 0 || row >= KeyZoneClass::kMaxRows)
        return;
    ValueL = KeyZone->ValueL[static_cast<std::size_t>(row)];
    ValueH = KeyZone->ValueR[static_cast<std::size_t>(row)];
}

void NoteCatch::CloseMe()
{
    const auto it = targets().find(folded(TypeX));
    if (it == targets().end())
        return;
    // The range goes as it stands: each target's control drops an end outside its own range
    // (a stored key beyond 127 is not moved onto 127), the other end is still applied.
    const Target target = it->second;
    target(CIndex, Lindex, ValueL, ValueH);
}

void NoteCatch::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void NoteCatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}
