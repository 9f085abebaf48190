#include "editors/algorithm/Alg_Menu_Module.h"

#include "controls/PopupMenu.h"
#include "files/BankWriters.h"
#include "files/SingleObjectFiles.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"

namespace Alg_Menu_Module {

namespace {

using MenuTree::Node;

void run(Int tag, bool file)
{
    Actions& a = actions();
    if (file) {
        if (tag == 3) {
            if (a.saveBank)
                a.saveBank();
            else
                Mtn_File_Module::Save_Bank_Obj(1, true, std::string());
        } else if (tag == 4) {
            // The open dialog is the choice; the load then offers to transmit what it stored.
            if (a.loadBank)
                a.loadBank();
            else
                Mtn_File_Module::LoadTo_Bank_Alg_File(true, std::string());
        }
        return;
    }
    auto receive = [&](Int kind) {
        if (a.receive)
            a.receive(kind);
        else
            M_REC::instance().ShowMe(kind);
    };
    // "Receive Algorithm Factory Bank" receives the factory range: the dialog of the user range
    // under the factory item would fetch the user bank where the musician asked for the factory one.
    if (tag == 1)
        receive(kFactoryAlgorithms);
    else if (tag == 2)
        receive(kUserAlgorithms);
    else if (tag == 3) {
        if (a.transmit)
            a.transmit(kUserAlgorithms);
        else
            M_TRN::instance().ShowMe(kUserAlgorithms);
    }
}

} // namespace

Node fileMenu()
{
    Node root = Node::submenu("File");
    root.add(Node::leaf("Save Algorithm Bank As...", 3));
    root.add(Node::leaf("Load Algorithm Bank", 4));
    return root;
}

Node midiMenu()
{
    Node root = Node::submenu("MIDI");
    root.add(Node::leaf("Receive Algorithm Factory Bank", 1));
    root.add(Node::leaf("Receive Algorithm User Bank", 2));
    root.add(Node::leaf("Send Algorithm Bank", 3));
    return root;
}

Actions& actions()
{
    static Actions a;
    return a;
}

void PopAlgFile(Int, Int, Int x, Int y)
{
    if (const auto tag = PopupMenu::choose(fileMenu(), x, y))
        run(*tag, true);
}

void PopAlgMidi(Int, Int, Int x, Int y)
{
    if (const auto tag = PopupMenu::choose(midiMenu(), x, y))
        run(*tag, false);
}

} // namespace Alg_Menu_Module
