/*
 * The constructor notes the process's numeric locale and LOCPATH, has localedef build a locale,
 * then switches to it, stopping at the first step that fails. Each failure writes its reason to
 * why_, whose emptiness is what ready() reports. The late failures and the destructor share
 * restore(), which acts only after LOCPATH has been changed.
 */
#include "support/DecimalCommaNumbers.h"

#include "support/RunFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {
constexpr char kLocale[] = "de_DE.UTF-8";
constexpr int kBuildTimeoutMs = 120000;
} // namespace

DecimalCommaNumbers::DecimalCommaNumbers()
{
    // A null locale only asks for the current name; it is copied because a later setlocale may
    // overwrite the returned string.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    savedNumeric_ = numeric ? numeric : "C";
    if (const char* path = std::getenv("LOCPATH"))
        savedLocPath_ = path;

    const QString localedef = QStandardPaths::findExecutable("localedef");
    if (localedef.isEmpty()) {
        why_ = "no localedef to build a decimal-comma locale with (one of the C library's tools, libc-bin "
               "on Debian)";
        return;
    }
    folder_ = std::make_unique<QTemporaryDir>(runFolder() + "/locale-XXXXXX");
    if (!folder_->isValid()) {
        why_ = "no temporary folder for the locale: " + folder_->errorString().toStdString();
        return;
    }
    // The folder bears the locale's own name because setlocale looks for that name below LOCPATH.
    const QString target = folder_->path() + "/" + kLocale;
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(localedef, {"-i", "de_DE", "-f", "UTF-8", target});
    const bool finished = build.waitForFinished(kBuildTimeoutMs);
    const std::string said = QString::fromLocal8Bit(build.readAll()).trimmed().toStdString();
    if (!finished || build.exitStatus() != QProcess::NormalExit || build.exitCode() != 0) {
        why_ = "localedef -i de_DE -f UTF-8 " + target.toStdString() + " failed" +
               (finished ? " (exit " + std::to_string(build.exitCode()) + ")" : " (no end in time)") +
               (said.empty() ? std::string() : ": " + said) +
               "; the locales package (scripts/setup-deps.sh) provides /usr/share/i18n/locales/de_DE";
        return;
    }

    ::setenv("LOCPATH", folder_->path().toLocal8Bit().constData(), 1);
    // Set before setlocale is tried: LOCPATH has already changed, and restore() would otherwise
    // return without putting it back.
    switched_ = true;
    if (!std::setlocale(LC_NUMERIC, kLocale)) {
        restore();
        why_ = std::string("the locale built in ") + folder_->path().toStdString() + " could not be set";
        return;
    }
    const char* point = std::localeconv()->decimal_point;
    if (std::strcmp(point, ",") != 0) {
        // Copied first, since the setlocale in restore() may change what localeconv's pointer
        // shows.
        const std::string got = point;
        restore();
        why_ = "the built locale has \"" + got + "\" as decimal point, not \",\"";
    }
}

// Runs before folder_ is destroyed, so LOCPATH no longer names the folder when it is removed.
DecimalCommaNumbers::~DecimalCommaNumbers() { restore(); }

void DecimalCommaNumbers::restore()
{
    if (!switched_)
        return;
    // Makes a second call do nothing, as when the destructor follows a failed switch.
    switched_ = false;
    // LOCPATH first: the locale put back may be one of the system's.
    if (savedLocPath_)
        ::setenv("LOCPATH", savedLocPath_->c_str(), 1);
    else
        ::unsetenv("LOCPATH");
    std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
}

} // namespace testsupport
