#include "shared/text_font_state.h"
#include "shared/state_reset.h"

QString gFontName = QStringLiteral("Arial");
double gFontSize = 10;
long gFontColor = 0;
bool gFontItalic = false;
bool gFontUpdate = false;

void ResetTextFontState()
{
    gFontName = QStringLiteral("Arial");
    gFontSize = 10;
    gFontColor = 0;
    gFontItalic = false;
    gFontUpdate = false;
}

namespace {
const bool kResetTextFontStateRegistered = RegisterStateReset(&ResetTextFontState);
}  // namespace
