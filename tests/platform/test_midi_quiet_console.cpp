// With no MIDI system running (no ALSA sequencer, no JACK server), looking for ports again and
// again, as the MIDI setup window does twice a second, prints nothing on the console: the MIDI
// libraries' own notes are debug output, off unless asked for.
#include "platform/JackSupport.h"
#include "platform/MidiTransport.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList& heard()
{
    static QStringList h;
    return h;
}

void record(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith("vorlan.midi"))
        heard() << category + ": " + message;
}

} // namespace

TEST(MidiQuietConsole, LookingForPortsWithoutAMidiSystemPrintsNothing)
{
    std::string why;
    if (platform::jack::serverRunning(&why))
        GTEST_SKIP() << "a JACK server runs here";
    QLoggingCategory::setFilterRules(QString()); // the defaults, as a user's terminal has them
    heard().clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    std::unique_ptr<platform::MidiTransport> t = platform::makeRtMidiTransport();
    for (int i = 0; i < 6; ++i) {
        t->retry();
        t->inputNames();
        t->outputNames();
        platform::jack::serverRunning(&why);
    }
    t.reset();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(heard().isEmpty()) << heard().join("\n").toStdString();
}
