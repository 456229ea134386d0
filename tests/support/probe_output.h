// What the helper programs that tests start as real processes print: one
// line at a time, flushed at once, so the test reading them sees each line
// as soon as it is written.
#pragma once

#include <QString>
#include <cstdio>

namespace testing_support {

inline void PrintLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A text on one line: CR and LF written as \r and \n.
inline QString Escaped(QString text)
{
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return text;
}

}  // namespace testing_support
