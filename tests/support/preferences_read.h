// The settings that reading the preferences and the fonts leaves behind, for
// tests, benchmarks and fuzz targets that start the program without reading
// a preferences file. Header only, so that the benchmarks and the fuzz
// targets, which do not link the test support, share it.
#pragma once

#include <QString>

#include "shared/core_state.h"
#include "shared/printer_state.h"
#include "storage/preferences.h"

namespace testing_support {

// `folder` (ending in "/") as the program folder, its "Proposals/" as the
// proposals, current and format folder, the fonts read and no printer, a
// dollar currency, the sample company and Arial 10 as the default font.
inline void SetPreferencesAsRead(const QString& folder)
{
    gProgramFolder = folder;
    gProposalsFolder = folder + QStringLiteral("Proposals/");
    gCurrentFolder = gProposalsFolder;
    gFormatFolder = gProposalsFolder;
    gPrefsLoaded = true;
    gFontsLoaded = true;
    gPrinterAvailable = false;
    gCurrencySymbol = QStringLiteral("$");
    gCompanyName = QStringLiteral("Blossom & Vine Events");
    gDefaultFontName = QStringLiteral("Arial");
    gDefaultFontSize = 10;
}

}  // namespace testing_support
