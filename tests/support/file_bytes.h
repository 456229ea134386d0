// A whole file's bytes, read and written, and what a program prints: on Qt
// Core alone.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace testing_support {

// The bytes of the file at `path`; empty when there is none (or it cannot
// be read).
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` as the whole file at `path` (its folders made).
inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(path.left(path.lastIndexOf(u'/')))) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// What the running `process` prints until `marker` has come or the process
// has ended (what it printed last included), however long a loaded machine
// takes.
inline QString ReadUntil(QProcess& process, const QString& marker)
{
    QString out;
    while (!out.contains(marker)) {
        const bool running = process.state() == QProcess::Running;
        // Returns as soon as something is printed; the step only bounds how
        // late an end without output is seen.
        process.waitForReadyRead(200);
        out += QString::fromUtf8(process.readAllStandardOutput());
        if (!running)
            break;
    }
    return out;
}

}  // namespace testing_support
