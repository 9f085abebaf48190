#pragma once
// The shared fixture of the control tests: a recording page module behind every domain code,
// tagged labels, a recording value pop-up, fresh preferences and an empty control log.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlDomains.h"
#include "controls/ControlHost.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "controls/QvrVirPRGCont.h"
#include "platform/EventLoop.h"
#include "support/ControlRows.h"
#include "support/HostDriver.h"
#include "support/RecordingDomain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport {

// A page that draws only its skin and its controls, so a whole repaint lays again only what
// changed (as the layer and FM pages do).
class KeptPage : public ControlHost {
protected:
    QRegion overlayArea() const override { return {}; }
};

// A skin whose every pixel tells where it came from.
inline QColor skinAt(int x, int y) { return QColor(x % 256, y % 256, 77); }
inline QImage placedSkin()
{
    QImage s(900, 420, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixelColor(x, y, skinAt(x, y));
    return s;
}

class ControlTestBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        platform::setYieldEnabled(false);
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        controls::clearDomains();
        for (int64_t d : {701, 703, 705, 707, 709, 711, 713, 799})
            controls::setDomain(d, page);
        controls::setLabelProvider(labels);
        controls::setValuePopup([this](QvrVirPRGCont& c, const controls::PopupRequest& r) {
            popups.push_back({&c, r});
        });
        controls::QVRACT = nullptr;
        controls::ACT_READY = false;
        controls::clearLog();
        ControlPictures::clearMissing();
        host.resize(900, 420);
        host.setContext(3, 2);
    }
    void TearDown() override
    {
        controls::clearDomains();
        controls::setLabelProvider(nullptr);
        controls::setValuePopup(nullptr);
        controls::QVRACT = nullptr;
        controls::ACT_READY = false;
        ControlPictures::clearMissing();
        platform::setYieldEnabled(true);
    }

    // Builds a control from a row and hosts it.
    QvrVirPRGCont& add(const ControlRow& row)
    {
        owned.push_back(make(row));
        host.addControl(owned.back().get());
        return *owned.back();
    }
    bool logged(const std::string& part) const
    {
        for (const auto& l : controls::loggedLines())
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    struct Popup {
        QvrVirPRGCont* control;
        controls::PopupRequest request;
    };
    std::shared_ptr<RecordingDomain> page = std::make_shared<RecordingDomain>();
    std::shared_ptr<TaggedLabels> labels = std::make_shared<TaggedLabels>();
    std::vector<Popup> popups;
    std::vector<std::unique_ptr<QvrVirPRGCont>> owned;
    ControlHost host;
    HostDriver drive{host};
};

} // namespace testsupport
