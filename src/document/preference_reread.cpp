#include "document/preference_reread.h"

#include "document/preference_reading.h"
#include "shared/text_font_state.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"

void SavePreferencesKeepingProposalLook()
{
    const QString fontName = gFontName;
    const double fontSize = gFontSize;
    const long fontColor = gFontColor;
    const bool fontItalic = gFontItalic;
    const QString logoFile = gLogoFile;
    const QString formatLogoFile = gFormatLogoFile;
    const double logoLeft = gFormatLogoLeft;
    const double logoTop = gFormatLogoTop;
    SaveUserPreferences();
    GetUserPreferences();
    gFontName = fontName;
    gFontSize = fontSize;
    gFontColor = fontColor;
    gFontItalic = fontItalic;
    gLogoFile = logoFile;
    gFormatLogoFile = formatLogoFile;
    gFormatLogoLeft = logoLeft;
    gFormatLogoTop = logoTop;
}

void SetPreferenceLine(int line, const QString& text)
{
    while (gPrefs.size() <= line)
        gPrefs << QString();
    gPrefs[line] = text;
    if (gPrefLast < line)
        gPrefLast = line;
}
