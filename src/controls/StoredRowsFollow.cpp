#include "controls/StoredRowsFollow.h"

#include "controls/DrawnRowsModel.h"
#include "midi/IOClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <set>
#include <string>

struct StoredRowsFollow::Hearing : StoredProgramViews {
    QPointer<DrawnRowsModel> rows;
    Int typeCode = 0;
    Int firstId = 0;
    Touches touches = Touches::ItsRow;
    std::string owner;
    StoredObjectViews::Views objects;
    std::unique_ptr<ViewRegistration<StoredProgramViews>> programs;
    std::unique_ptr<ViewRegistration<StoredObjectViews::Views>> objectsRegistration;

    // What the notices of this turn touched, told once after it (flush): one change of the store
    // may come through several notices (a program the transfer stored: its list's change and the
    // received program; a confirmed write: the program grid's redraw and the list's change).
    std::set<Int> pendingIds;
    bool pendingAll = false;
    bool posted = false;
    QObject turnEnd; // the flush dies with the follower

    // id 0: any object of the kind may have changed.
    void changed(Int id)
    {
        if (!rows)
            return;
        if (id > 0 && touches == Touches::ItsRow)
            pendingIds.insert(id);
        else
            pendingAll = true;
        if (!posted) {
            posted = true;
            QTimer::singleShot(0, &turnEnd, [this] { flush(); });
        }
    }
    void flush()
    {
        posted = false;
        const bool all = pendingAll;
        const std::set<Int> ids = std::move(pendingIds);
        pendingIds.clear();
        pendingAll = false;
        if (!rows)
            return;
        if (all) {
            rows->cellsChanged();
            return;
        }
        for (Int id : ids)
            rows->rowsChanged(int(id - firstId), int(id - firstId));
    }
    void ofKind(Int type)
    {
        if (type == typeCode)
            changed(0);
    }
    void redrawProgramGrid() override { changed(0); }
    void programReceived(Int id) override { changed(id); }
};

StoredRowsFollow::StoredRowsFollow(DrawnRowsModel& rows, Int typeCode, Int firstId, Touches touches)
    : hearing_(std::make_unique<Hearing>())
{
    Hearing& h = *hearing_;
    h.rows = &rows;
    h.touches = touches;
    h.typeCode = typeCode;
    h.firstId = firstId;
    h.owner = "stored rows " + std::to_string(reinterpret_cast<std::uintptr_t>(&h));
    auto ofKind = [&h](int64_t type) { h.ofKind(type); };
    TransferHooks::setListChanged(h.owner, ofKind);
    TransferHooks::setObjectDeleted(h.owner, ofKind);
    TransferHooks::setStoredChanged(h.owner, ofKind);
    if (typeCode == ObjProgramClass::kKind.typeCode)
        h.programs = std::make_unique<ViewRegistration<StoredProgramViews>>(&h);
    if (typeCode == ObjMultiClass::kKind.typeCode) {
        h.objects.multiGridRedraw = [&h] { h.changed(0); };
        h.objectsRegistration = std::make_unique<ViewRegistration<StoredObjectViews::Views>>(&h.objects);
    }
}

StoredRowsFollow::~StoredRowsFollow()
{
    TransferHooks::setListChanged(hearing_->owner, nullptr);
    TransferHooks::setObjectDeleted(hearing_->owner, nullptr);
    TransferHooks::setStoredChanged(hearing_->owner, nullptr);
}
