#pragma once
// Keeps a list of stored objects drawn from the store (DrawnRowsModel, one row per ID from a first
// ID) in step with the store while it lives: it hears the store's change notices for one kind of
// object (an object transfer's store, list change or deletion, a dump reply stored, the program
// views' redraw and received program, the multi grid's redraw) and tells the model which rows
// changed: the row of the ID when the notice names one, every row otherwise. The notices of one
// turn of the event loop are told once, after it: one change of the store that comes through
// several notices (an object the transfer stored is a list change and a received program) is
// one tell. The rows and the selection stay; it changes nothing in the store.
#include <cstdint>
#include <memory>

class DrawnRowsModel;

class StoredRowsFollow {
public:
    using Int = int64_t;
    // Which rows a change of one ID touches: its own, or every row (a list whose other rows show
    // what the store holds under another ID too).
    enum class Touches { ItsRow, EveryRow };
    // typeCode: the object-transfer type code of the listed kind; row 0 shows firstId.
    StoredRowsFollow(DrawnRowsModel& rows, Int typeCode, Int firstId, Touches touches = Touches::ItsRow);
    ~StoredRowsFollow();
    StoredRowsFollow(const StoredRowsFollow&) = delete;
    StoredRowsFollow& operator=(const StoredRowsFollow&) = delete;

private:
    struct Hearing;
    std::unique_ptr<Hearing> hearing_;
};
