// A temporary folder as the program folder, with helpers to write and read
// its files. Header only and on Qt Core alone: the storage tests, which link
// nothing above storage, use it as it is, and ProgramFixture builds on it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "platform/background_writes.h"
#include "shared/core_state.h"

namespace testing_support {

class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gProgramFolder = ProgramFolder();
    }

    // The program folder, ending in "/".
    QString ProgramFolder() const { return dir.path() + QStringLiteral("/"); }
    // The path of `name` in the program folder.
    QString PathOf(const QString& name) const { return ProgramFolder() + name; }
    // Writes `bytes` to `name` in the program folder (sub-folders created).
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The bytes of `name` in the program folder; empty when missing.
    QByteArray ReadFile(const QString& name) const
    {
        // What the program wrote, the backup copy it writes in the background included.
        vb::FinishBackgroundWrites();
        QFile file(PathOf(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    // Creates a sub-folder (and its parents) of the program folder.
    void MakeFolder(const QString& name) const { ASSERT_TRUE(QDir().mkpath(PathOf(name))); }

    QTemporaryDir dir;
};

}  // namespace testing_support
