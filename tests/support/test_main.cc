// Test entry: one guarded application for the whole run (offscreen), message boxes recorded instead of
// shown, yielding inside long loops off, and every folder pointed at a fresh temporary folder.
#include "support/TestEnvironment.h"

#include "platform/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    platform::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testsupport::TestEnvironment());
    return RUN_ALL_TESTS();
}
