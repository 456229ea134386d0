// Two computers on one shared folder, as real processes
// (tests/tools_src/shared_folder_worker.cpp), save "Jane Smith" or its backup
// copy, one after the other, each with or without a layout change of its
// own. The proposal and its backup copies share one layout file, so the
// later save asks before it replaces a layout the other wrote, whichever
// file the other saved it through; a copy's save with no layout change never
// writes the layout, whatever the answer about the copy's own file. A save
// of the proposal that replaces the other's save of it replaces the whole
// pair.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadAll;
using testing_support::ReadUntil;
using testing_support::SharedFolderComputers;

enum Side { Proposal, Copy };
enum Answer { Yes = 6, No = 7 };

struct SaveCase {
    Side ann;           // the later save, opened before the other's save
    Side bo;            // the earlier save
    bool annBold;       // Ann makes row 12 bold
    bool boBold;        // Bo makes row 14 bold
    Answer answer;      // Ann's answer, should she be asked
    bool asked;         // expected: Ann is asked before her save
    const char* annFile;  // expected text in the file Ann saved ("seed": the first save's)
    const char* layout;   // expected bold rows of the shared layout file
};

// The seed: "seed 1" in both files, row 11 bold.
const SaveCase kCases[] = {
    // The same proposal on both: the later save asks, and a Yes writes its whole pair.
    {Proposal, Proposal, false, false, Yes, true, "Ann", "11"},
    {Proposal, Proposal, false, false, No, true, "Bo", "11"},
    {Proposal, Proposal, false, true, Yes, true, "Ann", "11"},
    {Proposal, Proposal, false, true, No, true, "Bo", "11 14"},
    {Proposal, Proposal, true, false, Yes, true, "Ann", "11 12"},
    {Proposal, Proposal, true, false, No, true, "Bo", "11"},
    {Proposal, Proposal, true, true, Yes, true, "Ann", "11 12"},
    {Proposal, Proposal, true, true, No, true, "Bo", "11 14"},
    // The copy saved first: only a layout the copy's save wrote is asked about.
    {Proposal, Copy, false, false, Yes, false, "Ann", "11"},
    {Proposal, Copy, false, false, No, false, "Ann", "11"},
    {Proposal, Copy, false, true, Yes, false, "Ann", "11 14"},
    {Proposal, Copy, false, true, No, false, "Ann", "11 14"},
    {Proposal, Copy, true, false, Yes, false, "Ann", "11 12"},
    {Proposal, Copy, true, false, No, false, "Ann", "11 12"},
    {Proposal, Copy, true, true, Yes, true, "Ann", "11 12"},
    {Proposal, Copy, true, true, No, true, "seed", "11 14"},
    // The proposal saved first, the copy later.
    {Copy, Proposal, false, false, Yes, false, "Ann", "11"},
    {Copy, Proposal, false, false, No, false, "Ann", "11"},
    {Copy, Proposal, false, true, Yes, false, "Ann", "11 14"},
    {Copy, Proposal, false, true, No, false, "Ann", "11 14"},
    {Copy, Proposal, true, false, Yes, false, "Ann", "11 12"},
    {Copy, Proposal, true, false, No, false, "Ann", "11 12"},
    {Copy, Proposal, true, true, Yes, true, "Ann", "11 12"},
    {Copy, Proposal, true, true, No, true, "seed", "11 14"},
    // The copy on both: a Yes about the copy answers for the copy's file alone.
    {Copy, Copy, false, false, Yes, true, "Ann", "11"},
    {Copy, Copy, false, false, No, true, "Bo", "11"},
    {Copy, Copy, false, true, Yes, true, "Ann", "11 14"},
    {Copy, Copy, false, true, No, true, "Bo", "11 14"},
    {Copy, Copy, true, false, Yes, true, "Ann", "11 12"},
    {Copy, Copy, true, false, No, true, "Bo", "11"},
    {Copy, Copy, true, true, Yes, true, "Ann", "11 12"},
    {Copy, Copy, true, true, No, true, "Bo", "11 14"},
};

std::string CaseName(const testing::TestParamInfo<SaveCase>& info)
{
    const SaveCase& c = info.param;
    const auto side = [](Side s) { return s == Proposal ? std::string("Proposal") : std::string("Copy"); };
    return "Ann" + side(c.ann) + (c.annBold ? "Bold" : "Text") + "_Bo" + side(c.bo) + (c.boBold ? "Bold" : "Text")
           + (c.answer == Yes ? "_Yes" : "_No");
}

void PrintTo(const SaveCase& c, std::ostream* os) { *os << CaseName({c, 0}); }

// The bold rows a layout file lists, in file order ("11 14").
QString BoldRows(const QByteArray& layout)
{
    QStringList rows;
    static const QRegularExpression bold(QStringLiteral("^frmP1\\.txt\\((\\d+)\\)\\.FontBold=True$"));
    for (const QByteArray& line : layout.split('\n')) {
        const QRegularExpressionMatch m = bold.match(QString::fromLatin1(line.trimmed()));
        if (m.hasMatch()) rows << m.captured(1);
    }
    return rows.join(u' ');
}

// Which of the three tags the proposal file `bytes` holds ("?" for none or several).
QString TagIn(const QByteArray& bytes)
{
    QStringList found;
    for (const char* tag : {"seed 1", "Ann wrote", "Bo wrote"})
        if (bytes.contains(tag)) found << QString::fromLatin1(tag).section(u' ', 0, 0);
    return found.size() == 1 ? found.first() : QStringLiteral("?");
}

class TwoComputersSaveTest : public testing::TestWithParam<SaveCase> {
protected:
    QString Path(Side side) const
    {
        return computers.ProposalsFolder() + (side == Copy ? QStringLiteral("/Backup") : QString())
               + QStringLiteral("/Jane Smith.qef");
    }
    QStringList EditThenSave(Side side, const char* tag, bool bold, int row) const
    {
        return {"edit-then-save", side == Proposal ? "proposal" : "copy", "Jane Smith", tag,
                bold ? QString::number(row) : QStringLiteral("-")};
    }

    SharedFolderComputers computers{QStringLiteral("shared_folder_worker")};
};

TEST_P(TwoComputersSaveTest, TheLaterSaveAsksBeforeReplacingWhatTheOtherWrote)
{
    const SaveCase& c = GetParam();
    ASSERT_TRUE(computers.Problem().isEmpty()) << computers.Problem().toStdString();
    // The seed: the proposal saved once (row 11 bold), and its backup copy.
    auto seed = computers.Start(1, {"save", "Jane Smith", "1", "seed"});
    ASSERT_TRUE(SharedFolderComputers::Finish(*seed).contains("DONE\n"));
    ASSERT_TRUE(QDir().mkpath(computers.ProposalsFolder() + QStringLiteral("/Backup")));
    ASSERT_TRUE(QFile::copy(Path(Proposal), Path(Copy)));
    ASSERT_EQ(BoldRows(ReadAll(computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qpf"))), "11");

    // Ann opens her file; Bo opens his and saves it ...
    QStringList annArguments = EditThenSave(c.ann, "Ann wrote", c.annBold, 12);
    annArguments << QString::number(c.answer) << QString::number(1);
    auto ann = computers.Start(1, annArguments);
    ASSERT_TRUE(ReadUntil(*ann, "OPENED\n").contains("OPENED\n"));
    auto bo = computers.Start(2, EditThenSave(c.bo, "Bo wrote", c.boBold, 14));
    ASSERT_TRUE(ReadUntil(*bo, "OPENED\n").contains("OPENED\n"));
    bo->write("\n");
    const QString boOut = SharedFolderComputers::Finish(*bo);
    ASSERT_TRUE(boOut.contains("SAVED 1\n")) << boOut.toStdString();
    ASSERT_FALSE(boOut.contains("Proposal Changed on Another Computer")) << boOut.toStdString();

    // ... then Ann saves hers.
    ann->write("\n");
    const QString annOut = SharedFolderComputers::Finish(*ann);
    EXPECT_EQ(annOut.contains("DIALOG\tProposal Changed on Another Computer\t4\tJane Smith.qef was changed on another "
                              "computer since you opened it. Replace it with yours?\n"),
              c.asked)
        << annOut.toStdString();
    EXPECT_EQ(annOut.count("Proposal Changed on Another Computer"), c.asked ? 1 : 0) << annOut.toStdString();
    const bool kept = c.asked && c.answer == No;
    EXPECT_TRUE(annOut.contains(kept ? "File not saved." : "File was saved as Jane Smith.qef")) << annOut.toStdString();

    EXPECT_EQ(TagIn(ReadAll(Path(c.ann))), QString::fromLatin1(c.annFile));
    if (c.ann != c.bo) {
        EXPECT_EQ(TagIn(ReadAll(Path(c.bo))), "Bo");
    }
    EXPECT_EQ(BoldRows(ReadAll(computers.ProposalsFolder() + QStringLiteral("/Jane Smith.qpf"))),
              QString::fromLatin1(c.layout));
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, TwoComputersSaveTest, testing::ValuesIn(kCases), CaseName);

}  // namespace
