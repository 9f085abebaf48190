// An editor killed in the middle of sending an arrangement: the instrument keeps the objects it
// had saved, each whole; after a restart the editor sends the arrangement again, and then the
// editor's store and the instrument hold the same objects, byte for byte. The sends run in a
// child process (this program again, running only ArrangementKillChild.Run) killed for real.
#include "files/ArrangementFiles.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/ReceiveTestBench.h"
#include "support/SimMemory.h"

#include <QCoreApplication>
#include <QProcess>

#include <set>

using platform::ByteBuffer;
using testsupport::bodyOf;

namespace {

constexpr int kMultiDestination = 4401;

class ArrangementKill : public testsupport::TransferTestBench {
protected:
    std::string file(const char* name) const { return folders.path(name); }
    // A multi of four zones, each program with an insert chain and a layer algorithm: 13 objects.
    std::string arrangementText()
    {
        MtnClass source;
        std::vector<int> programs;
        for (int zone = 0; zone < 4; ++zone) {
            const int id = 4200 + zone;
            programs.push_back(id);
            source.FXXChain[2000 + zone].CopyFrom(testsupport::chainImage("Chain", zone));
            source.Alg[1100 + zone].CopyFrom(testsupport::algImage(zone));
            source.Program[id].CopyFrom(
                testsupport::programImage("Zone", 2000 + zone, 0, 0, {{0, 0, 1100 + zone}}, zone));
        }
        source.Multi[4400].CopyFrom(testsupport::multiImage("Stage", programs));
        auto a = SetupArrangeClass::ForMulti(source, 4400, nullptr);
        return a ? a->RenderSTP(4400) : std::string();
    }
    std::unique_ptr<QProcess> startChild(int saves)
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLAN_ARR_KILL_FILE", QString::fromStdString(file("stage.vorlan_mlt")));
        env.insert("VORLAN_ARR_KILL_MEMORY", QString::fromStdString(file("instrument.mem")));
        env.insert("VORLAN_ARR_KILL_SAVES", QString::number(saves));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ArrangementKillChild.Run"});
        EXPECT_TRUE(child->waitForStarted(10000));
        return child;
    }
    testsupport::TempFolders folders;
};

using ArrangementKillChild = testsupport::TransferTestBench;

bool sendFromFile(const std::string& path)
{
    std::string why;
    auto a = ArrangementFiles::MultiFromText(*platform::readWholeFile(path), &why, nullptr);
    if (!a)
        return false;
    a->SetNo = kMultiDestination;
    return a->SendSetupArr(false);
}

} // namespace

// The child's part: the instrument as the memory file left it, then the send, killed at a save.
TEST_F(ArrangementKillChild, Run)
{
    const QByteArray path = qgetenv("VORLAN_ARR_KILL_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of the test below";
    const std::string memory = qgetenv("VORLAN_ARR_KILL_MEMORY").toStdString();
    testsupport::loadTransferObjects(*sim, memory);
    sim->addHandlerFirst(testsupport::makeEditorKillerAtSave(qgetenv("VORLAN_ARR_KILL_SAVES").toInt(), memory));
    EXPECT_TRUE(sendFromFile(path.toStdString()));
}

TEST_F(ArrangementKill, ARestartAndARepeatLeaveEditorAndInstrumentAgreeing)
{
    const std::string text = arrangementText();
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(platform::writeWholeFile(file("stage.vorlan_mlt"), text));
    std::string why;
    auto expected = ArrangementFiles::MultiFromText(text, &why, nullptr);
    ASSERT_TRUE(expected) << why;

    for (int saves : {0, 1, 6, 12}) {
        SCOPED_TRACE("killed at save " + std::to_string(saves + 1));
        platform::removeFile(file("instrument.mem"));
        std::unique_ptr<QProcess> child = startChild(saves);
        ASSERT_TRUE(child->waitForFinished(60000));
        EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);

        // What the instrument kept: exactly the objects saved before the kill, each whole, in the
        // order they were sent (the multi first).
        sim->transferObjects.clear();
        ASSERT_TRUE(testsupport::loadTransferObjects(*sim, file("instrument.mem")));
        EXPECT_EQ(sim->transferObjects.size(), std::size_t(saves));
        if (saves > 0)
            EXPECT_EQ(sim->transferObjects[std::make_pair(155, kMultiDestination)].data, bodyOf(expected->ObjSet().DATA));
        for (int zone = 0; zone < 4; ++zone) {
            auto it = sim->transferObjects.find({138, 4200 + zone});
            if (it != sim->transferObjects.end())
                EXPECT_EQ(it->second.data, bodyOf(expected->ObjPrg(zone).DATA));
        }

        // Restarted: the editor's store is what it held before the send (the killed editor never
        // saved its data files), and the user sends the arrangement again.
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        ASSERT_TRUE(sendFromFile(file("stage.vorlan_mlt")));
        EXPECT_EQ(sim->transferObjects.size(), 13u);
        for (const auto& [key, object] : sim->transferObjects) {
            const ByteBuffer& mine = store().ObjectOf(key.first, key.second).DATA;
            EXPECT_EQ(key.first == 149 ? mine : bodyOf(mine), object.data) << key.first << " " << key.second;
        }
    }
}
