// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one program folder adding to its capacity libraries at the same time: no
// addition is lost, and whoever reads a library at any moment reads a whole line that holds
// everything an earlier read held.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <set>
#include <string>

#include "base/text_util.h"
#include "temp_folder.h"

namespace corvana {
namespace {

constexpr int kAdditions = 200;

std::set<std::string> entriesOf(const std::string& line)
{
    const std::vector<std::string> entries = base::splitText(line, ";");
    return {entries.begin(), entries.end()};
}

TEST(LibraryProcesses, TwoProgramsAddingAtOnceLoseNothing)
{
    test::ProgramFolderFixture folder;
    folder.models({{"Single-16", "16||0||0||0"}});
    folder.libraries("10;15", "5");

    QProcess writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i].start(QStringLiteral(CORVANA_LIBRARY_WRITER),
                         {QString::fromStdString(folder.path()), QString::number(1000 * (i + 1)),
                          QString::number(kAdditions)});
        ASSERT_TRUE(writers[i].waitForStarted()) << writers[i].errorString().toStdString();
    }

    // Watch both files while the writers run: every read is one whole line, never fewer entries
    // than the read before.
    std::set<std::string> seen[2];
    int reads = 0;
    const auto watch = [&] {
        for (int library = 0; library < 2; ++library) {
            QFile file(QString::fromStdString(folder.path() +
                                              (library == 0 ? "/CCP/CCDB/gc" : "/CCP/CCDB/fc")));
            // Windows refuses to open a file for the moment it is being replaced; the programs
            // read under the lock and never meet that, this watcher does not take it.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const std::string bytes = file.readAll().toStdString();
            ASSERT_FALSE(bytes.empty());
            ASSERT_EQ(bytes.back(), '\n') << bytes;
            ASSERT_EQ(bytes.find('\n'), bytes.size() - 1) << bytes;
            std::string line = bytes.substr(0, bytes.size() - 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::set<std::string> now = entriesOf(line);
            for (const std::string& entry : seen[library])
                ASSERT_EQ(now.count(entry), 1U) << entry << " vanished from " << line;
            seen[library] = now;
            ++reads;
        }
    };
    while (writers[0].state() != QProcess::NotRunning ||
           writers[1].state() != QProcess::NotRunning) {
        watch();
        if (::testing::Test::HasFatalFailure())
            break;
        writers[0].waitForFinished(5);
        writers[1].waitForFinished(5);
    }
    for (QProcess& writer : writers) {
        if (writer.state() != QProcess::NotRunning) {
            ASSERT_TRUE(writer.waitForFinished(120000));
        }
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }
    watch();
    EXPECT_GT(reads, 2);

    std::set<std::string> common = {"10", "15"};
    std::set<std::string> split = {"5"};
    for (int writer = 1; writer <= 2; ++writer) {
        for (int i = 0; i < kAdditions; ++i) {
            common.insert(std::to_string(1000 * writer + i));
            if (i % 4 == 0)
                split.insert(std::to_string(1000 * writer + i));
        }
    }
    EXPECT_EQ(seen[0], common);
    EXPECT_EQ(seen[1], split);
    // Each entry once: the files hold exactly as many entries as the sets.
    EXPECT_EQ(base::splitText(folder.read("CCP/CCDB/gc"), ";").size(), common.size());
    EXPECT_EQ(base::splitText(folder.read("CCP/CCDB/fc"), ";").size(), split.size());
}

}  // namespace
}  // namespace corvana
