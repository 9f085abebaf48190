#pragma once
// Numbers as a user with a decimal comma has them: for the life of the object, LC_NUMERIC is a
// German locale (decimal point ","), put back afterwards. The locale is built from the system's
// locale sources into a temporary folder of its own (localedef, LOCPATH pointing there while it is
// in use), so no generated system locale is needed. localedef comes with the C library's tools
// (libc-bin on Debian); the sources come from the locales package that scripts/setup-deps.sh
// installs. The folder is removed with the object.
//
//     testsupport::DecimalCommaNumbers comma;
//     ASSERT_TRUE(comma.ready()) << comma.why();
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

class DecimalCommaNumbers {
public:
    DecimalCommaNumbers();
    ~DecimalCommaNumbers();
    DecimalCommaNumbers(const DecimalCommaNumbers&) = delete;
    DecimalCommaNumbers& operator=(const DecimalCommaNumbers&) = delete;

    // True when C number formatting and parsing now use a decimal comma.
    bool ready() const { return why_.empty(); }
    // Why the locale could not be made or switched to, when it was not.
    const std::string& why() const { return why_; }

private:
    void restore();

    std::string savedNumeric_;
    std::optional<std::string> savedLocPath_;
    std::unique_ptr<QTemporaryDir> folder_;
    bool switched_ = false;
    std::string why_;
};

} // namespace testsupport
