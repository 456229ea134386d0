// Two computers adding terms at once to the one terms file of a shared
// proposals folder, as real processes (tests/tools_src/shared_folder_worker.cpp),
// each through the terms window's add dialog: every term of both is kept.
#include <gtest/gtest.h>

#include <QSet>

#include "support/shared_folder_computers.h"

namespace {

using testing_support::ReadAll;
using testing_support::SharedFolderComputers;

class SharedTermsProcessTest : public testing_support::SharedFolderTest {
protected:
    SharedTermsProcessTest() : SharedFolderTest(QStringLiteral("shared_folder_worker")) {}
};

TEST_F(SharedTermsProcessTest, TwoComputersEachAdding100TermsKeepAll200)
{
    const QStringList before =
        QString::fromLatin1(ReadAll(Proposal("Default Terms.fut"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(before.isEmpty());
    auto first = computers.Start(1, {"add-terms", "100", "Ann term "});
    auto second = computers.Start(2, {"add-terms", "100", "Bo term "});
    const QString out1 = SharedFolderComputers::Finish(*first);
    const QString out2 = SharedFolderComputers::Finish(*second);
    ASSERT_TRUE(out1.contains("DONE\n")) << out1.toStdString();
    ASSERT_TRUE(out2.contains("DONE\n")) << out2.toStdString();

    const QByteArray bytes = ReadAll(Proposal("Default Terms.fut"));
    const QStringList terms = QString::fromLatin1(bytes).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(terms.size(), before.size() + 200);
    QSet<QString> added;
    for (const QString& term : terms)
        if (!before.contains(term)) added.insert(term);
    ASSERT_EQ(added.size(), 200);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_TRUE(added.contains(QStringLiteral("Ann term %1").arg(i))) << i;
        EXPECT_TRUE(added.contains(QStringLiteral("Bo term %1").arg(i))) << i;
    }
    // No line break but the ones between terms: no term was written half.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

}  // namespace
