/*
 * Turns text into speech at once or through a timer. SpeakNow filters the text, then hands it to
 * the sink if one is set, otherwise to a lazily created platform engine. Talk only stores its text
 * and arms a timer owned by the clock window. Both are gated by the shared SpeechON switch.
 */
#include "midi/Speech_Module.h"

#include "midi/ClockWin.h"
#include "platform/ApplicationEnd.h"
#include "platform/Timer.h"

#include <QString>
#include <memory>

#ifdef VORLAN_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace Speech_Module {

bool SpeechON = false;
std::string Texttospeech;
std::string SpeakText;

namespace {
std::function<void(const std::string&)> g_sink;

std::function<bool()> g_engineCheck;

#ifdef VORLAN_HAVE_SPEECH
// The engine for the run, tried once and held until the application ends
// (platform::atApplicationEnd); nullptr when the platform has none.
QTextToSpeech* platformEngine()
{
    static QTextToSpeech* engine = nullptr;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed engine is not tried again; after the application-end
        // cleanup, callers likewise get nullptr, not a new engine.
        tried = true;
        engine = new QTextToSpeech();
        if (engine->state() == QTextToSpeech::Error) {
            qWarning("no speech engine: %s", qPrintable(engine->errorString()));
            delete engine;
            engine = nullptr;
        } else {
            platform::atApplicationEnd([] {
                delete engine;
                engine = nullptr;
            });
        }
    }
    return engine;
}
#endif

void sayOnPlatform(const std::string& text)
{
#ifdef VORLAN_HAVE_SPEECH
    QTextToSpeech* engine = platformEngine();
    if (!engine)
        return;
    engine->stop();
    engine->say(QString::fromStdString(text));
#else
    (void)text;
#endif
}
} // namespace

void setSpeechSink(std::function<void(const std::string&)> sink) { g_sink = std::move(sink); }
void setEngineCheck(std::function<bool()> check) { g_engineCheck = std::move(check); }

bool canSpeak()
{
    if (g_sink)
        return true;
    // Consulted only without a sink, and only here: SpeakNow never asks it.
    if (g_engineCheck)
        return g_engineCheck();
#ifdef VORLAN_HAVE_SPEECH
    return platformEngine() != nullptr;
#else
    return false;
#endif
}

void SpeakNow(const std::string& text)
{
    const QString trimmed = QString::fromStdString(text).trimmed();
    // Leaving before Texttospeech changes means a text dropped while speech is off does not count
    // as a repeat later.
    if (!SpeechON)
        return;
    // After "Play", a call with " play " stays silent; another text in between makes it speakable
    // again.
    if (trimmed.compare(QString::fromStdString(Texttospeech), Qt::CaseInsensitive) == 0)
        return;
    if (trimmed.isEmpty())
        return;
    // Recorded before output, so it counts as spoken even when no engine exists.
    Texttospeech = trimmed.toStdString();
    if (g_sink)
        g_sink(Texttospeech);
    else
        sayOnPlatform(Texttospeech);
}

void Talk(const std::string& text)
{
    SpeakText = text;
    if (SpeechON)
        ClockWin::instance().SpeakTmr->setMode(platform::Timer::Mode::Single);
}

} // namespace Speech_Module

namespace Language_Module {

std::string TranslateButCap(int64_t) { return {}; }
std::string TranslateButHelp(int64_t) { return {}; }

} // namespace Language_Module
