// Test entry: one guarded application for the whole run (offscreen), message boxes recorded instead of
// shown, yielding inside long loops off, and every folder pointed at a fresh temporary folder. A
// filter that selects no test (a name ctest listed that the program no longer has) fails the run.
#include "support/TestEnvironment.h"

#include "platform/GuardedApplication.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    testsupport::DeliveriesCounted<platform::GuardedApplication> app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testsupport::TestEnvironment());
    const int result = RUN_ALL_TESTS();
    const std::string filter = ::testing::GTEST_FLAG(filter);
    if (result == 0 && !::testing::GTEST_FLAG(list_tests) && filter != "*" &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "the filter \"%s\" selects no test: nothing ran\n", filter.c_str());
        return 1;
    }
    return result;
}
