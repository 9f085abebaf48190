// The decimal-comma numbers that tests switch to (support/DecimalCommaNumbers.h): C formatting and
// parsing take a comma while the object lives; afterwards the locale, LOCPATH and the folder the
// locale was built in are as before.
#include "support/DecimalCommaNumbers.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> locPath()
{
    const char* path = std::getenv("LOCPATH");
    return path ? std::optional<std::string>(path) : std::nullopt;
}

std::string twoPlaces(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

} // namespace

TEST(DecimalCommaNumbers, CommaWhileItLivesAndEverythingAsBeforeAfter)
{
    const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    const std::optional<std::string> pathBefore = locPath();
    std::string builtIn;
    {
        testsupport::DecimalCommaNumbers comma;
        ASSERT_TRUE(comma.ready()) << comma.why();
        EXPECT_EQ(twoPlaces(1.5), "1,50");
        EXPECT_EQ(std::strtod("2,25", nullptr), 2.25);
        ASSERT_TRUE(locPath());
        builtIn = *locPath();
        EXPECT_TRUE(QFileInfo(QString::fromStdString(builtIn)).isDir());
    }
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numericBefore);
    EXPECT_EQ(twoPlaces(1.5), "1.50");
    EXPECT_EQ(locPath(), pathBefore);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(builtIn)));
}
