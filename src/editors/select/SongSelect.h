#pragma once
// "Song Select": chooses the song of one song parameter — a zone's riff song ("SSSR"), a
// program's song ("PRGR") or the master default sequence ("MSTS"). A click applies the song at
// once; the label beside the list shows its name and size.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

class QLabel;

class SongSelect : public ObjectSelector, public SingleWindow<SongSelect> {
    friend class SingleWindow<SongSelect>;

public:
    // Installs the song selector hook of the program-common page and the multi's riff page.
    static void install();

    void ShowMe(const std::string& key, Int channel, Int zone, Int bank, Int number);
    void SelectObject(Int id) override;

    std::string TypeX;
    Int MyChannel = 0;
    Int C_Layer = 0;
    QLabel* Stat = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    SongSelect();
};
