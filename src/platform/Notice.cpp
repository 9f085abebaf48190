#include "platform/Notice.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>

namespace platform {

namespace {

struct NoticeState {
    QPointer<QMessageBox> box;
    std::string text;
    int count = 0;
    bool allSame = true;
    bool open = false; // without a user interface (no QApplication) there is no window
};

NoticeState& state()
{
    static NoticeState s;
    return s;
}

NoticeObserver g_observer;
int g_held = 0;

bool hasUserInterface() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

std::string noticeCaption()
{
    const NoticeState& s = state();
    if (s.count <= 1)
        return s.text;
    if (s.allSame)
        return s.text + "\n\n(" + std::to_string(s.count) + " times)";
    return s.text + "\n\n(" + std::to_string(s.count) + " messages; this is the latest)";
}

void notice(const std::string& text)
{
    if (unattended()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    NoticeState& s = state();
    // A window the user closed is on its way out: the next notice starts a fresh count.
    if (s.box && !s.box->isVisible())
        s.box = nullptr;
    if (!noticeOpen()) {
        s.count = 0;
        s.allSame = true;
        s.text.clear();
    }
    if (s.count > 0 && text != s.text)
        s.allSame = false;
    s.text = text;
    ++s.count;
    s.open = true;
    if (hasUserInterface()) {
        if (!s.box) {
            auto* box = new QMessageBox(QMessageBox::Information, QString::fromLatin1(platform::kBoxTitle), QString(),
                                        QMessageBox::Ok);
            box->setObjectName(QStringLiteral("VorlanNotice"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(box, &QMessageBox::finished, box, [box] { box->close(); });
            s.box = box;
        }
        s.box->setText(QString::fromStdString(noticeCaption()));
        // In front of the window the user works in now, modal to it (a reused notice follows them).
        keepInFrontOf(s.box, boxOwner(s.box), BoxLoop::Alongside);
        if (!s.box->isVisible())
            s.box->show();
        else
            s.box->raise();
    }
    if (g_observer)
        g_observer(text, s.count);
}

bool noticeOpen()
{
    const NoticeState& s = state();
    return hasUserInterface() ? s.box && s.box->isVisible() : s.open;
}

const std::string& noticeText() { return state().text; }
int noticeCount() { return noticeOpen() ? state().count : 0; }

QWidget* noticeWindow() { return noticeOpen() ? state().box.data() : nullptr; }

void closeNotice()
{
    NoticeState& s = state();
    if (s.box)
        delete s.box.data(); // at once: a test or a restart may not return to the event loop
    s.box = nullptr;
    s.open = false;
    s.count = 0;
    s.text.clear();
}

void setNoticeObserver(NoticeObserver observer) { g_observer = std::move(observer); }

ModalBoxesHeld::ModalBoxesHeld() { ++g_held; }
ModalBoxesHeld::~ModalBoxesHeld() { --g_held; }
bool modalBoxesHeld() { return g_held > 0; }

} // namespace platform
