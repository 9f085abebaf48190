#pragma once
// The small reads and clicks the journeys share: a click in the middle of a button, every line
// shown since the last clear in one string, a program image's name and its first layer's Pan 1,
// and a message box's button by its text.
#include "controls/ControlEvents.h"
#include "editors/dialogs/MsgWin.h"
#include "model/LayerIntClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "platform/ByteBuffer.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>

namespace testsupport {

inline void clickButton(QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); }

// Every line shown since the last clear, each in brackets.
inline std::string allShown()
{
    std::string all;
    for (const std::string& m : shownMessages())
        all += "[" + m + "] ";
    return all;
}

// The name a program image carries, as it holds it.
inline std::string nameOf(const platform::ByteBuffer& image)
{
    ObjProgramClass p;
    p.CopyFrom(image);
    return p.Name();
}

// The same name as the windows show it.
inline std::string shownNameOf(const platform::ByteBuffer& image) { return ObjectNames::shownName(nameOf(image)); }

// Pan 1 of the first layer of a program image.
inline int64_t panOfLayerOne(const platform::ByteBuffer& image)
{
    ObjProgramClass p;
    p.CopyFrom(image);
    LayerIntClass l;
    l.MLbL = p.GET_Layer(0);
    return l.valueOf(79);
}

// The box's button of that text, none when it has none.
inline QPushButton* buttonOf(MsgWin& box, const std::string& text)
{
    for (int i = 0; i < 3; ++i)
        if (QPushButton* b = box.PushB(i); b && b->text().toStdString() == text)
            return b;
    return nullptr;
}

} // namespace testsupport
