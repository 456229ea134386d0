// Line 0 of the preferences, read by the start procedure before the splash
// reads the whole file. (Apart from startup.cpp: the platform's file and
// window headers cannot be included together yet.)
#include "shared/core_state.h"
#include "core/startup.h"
#include "platform/files.h"

namespace {

// Line 0 of the preferences: "App First Instance:" and True or False.
bool FirstInstanceValue(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void ReadFirstStartFlag()
{
    const QStringList lines = vb::ReadLines(gProgramFolder + QStringLiteral("UserPreferences.txt"));
    // An empty file has no line 0 and so no first start.
    if (!lines.isEmpty() && FirstInstanceValue(lines.first()))
        gFirstStart = true;
}
