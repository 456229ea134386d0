// The program's version information, as Help shows it.
#pragma once

#include <QString>

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "1.0.0": major, minor and revision in decimal.
inline QString VersionText()
{
    return QString::number(kVersionMajor) + u'.' + QString::number(kVersionMinor) + u'.'
        + QString::number(kVersionRevision);
}

// The version's note: which build this is.
inline QString VersionComments() { return QStringLiteral("First release for Linux, December 2026"); }
