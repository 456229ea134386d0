#include "pages/frmP6_1.h"

frmP6_1::frmP6_1() : Page6Window(QStringLiteral("frmP6_1"), -1)
{
    SetCaption(QStringLiteral("Page 6 Copy"));
    // The copy keeps no drawing of its own.
    AutoRedraw = false;
}
