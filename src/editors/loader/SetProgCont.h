#pragma once
// The multi loader's panel: one multi with every program, FX chain and algorithm it depends on,
// gathered from the instrument (the multi is fetched into the editor's store, the rest taken from
// there) or read from a multi arrangement file; the zones and what they play at its left, the
// dependency list at its right, and the functions of the window's buttons: Import, Load, Save and
// Send (through "Write Multi", which only chooses the multi's ID and name here).
#include "editors/loader/ArrangementPanel.h"

#include <array>

class QScrollArea;
class ZoneSumClass;

class SetProgCont : public ArrangementPanel {
public:
    explicit SetProgCont(QWidget* parent = nullptr);

    // The multi the panel gathers from the instrument (0: none).
    Int mSetID = 0;
    // The panel gathers the edit multi, as the windows show it with its unsaved edits, under
    // mSetID (the current multi); its programs, chains and algorithms as for a stored multi.
    bool editMulti = false;
    // The multi's zones, one summary strip each (key range, channel, program), 16 strips 40 pixels
    // apart, the first at ZTop. Each gathering fills and shows a strip for each zone it takes; the
    // column scrolls when more zones stand in it than the panel's height shows.
    static constexpr int kZoneStrips = 16, kZonePitch = 40;
    Int ZTop = 0;
    QScrollArea* ZoneArea = nullptr;
    // The strip of that index, or null.
    ZoneSumClass* ZoneSum(Int index) const;

    // Gathers multi mSetID afresh (every row ticked, no new ID): with ask, fetched from the
    // instrument first. Without data for it, the list is hidden and empty and the display keeps
    // the name it showed.
    void Internal_Load_Set_Arr(bool ask);
    // Reads a multi arrangement file (the open dialog with ask or an empty path) into a new
    // arrangement, which is not shown yet; null when cancelled, unreadable or refused (the user is
    // told why; a cancel says nothing). *fileMultiId: the multi's ID in the file.
    std::unique_ptr<SetupArrangeClass> readArrangement(bool ask, const std::string& path);
    // Shows an arrangement read from a file.
    void External_Load_Set_Arr(std::unique_ptr<SetupArrangeClass> a);
    // readArrangement, then External_Load_Set_Arr; false (the panel unchanged) when nothing was read.
    bool Load_Setup_Arrangement(bool ask, const std::string& path);
    // Writes the arrangement with its multi under mSetID (the multi's own ID when it is 0): through
    // the save dialog with ask or an empty path (path the suggested name), else to path.
    bool Save_Setup_Arrangement(bool ask, const std::string& path);
    // Gathers the multi from the instrument again and fetches each user object it depends on once;
    // without `fromInstrument` it gathers the editor's copy and asks nothing. An arrangement read
    // from a file stays unless `evenFromFile`.
    void ReloadAll(bool evenFromFile = false, bool fromInstrument = true);
    // The window's buttons: 0 Import, 1 Load, 2 Save, 3 Send.
    void ButtFunction(Int n);
    // "Write Multi" chooses the ID and the name, then the arrangement goes out; true when the
    // instrument took it.
    bool Send();

protected:
    void reloadRow(int row) override;
    void resizeEvent(class QResizeEvent* e) override;

private:
    void showZones();
    void hideZones();
    std::array<ZoneSumClass*, kZoneStrips> zoneSum_{};
};
