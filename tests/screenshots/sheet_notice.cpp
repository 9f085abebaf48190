// The notice window after a flood of error replies: one window, the latest text and the count.
#include "ScreenshotRegistry.h"

#include "platform/Notice.h"

static screenshots::Sheet sheet("notice", [](const screenshots::Output& out) {
    platform::closeNotice();
    for (int i = 0; i < 2000; ++i)
        platform::notice("Error  ID#" + std::to_string(1 + i % 8191) + " D: 2 M: 0 S: 0 I: 0 F: " + std::to_string(2 + i % 126));
    if (QWidget* w = platform::noticeWindow())
        out.saveWidget("notice-flood.png", *w);
    platform::closeNotice();
    platform::notice("No instrument answered: program 5000 was not written. Channel 1 keeps its program and your "
                     "edit. Check the MIDI connection in MIDI Setup and write again.");
    if (QWidget* w = platform::noticeWindow())
        out.saveWidget("notice-write.png", *w);
    platform::closeNotice();
});
