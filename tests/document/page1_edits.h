// What the user's edits on page 1 leave behind, for the save tests: a typed
// text and a row made bold (a layout change the next save must write).
#pragma once

#include <QString>

#include "pages/frmP1.h"
#include "platform/form.h"
#include "shared/page_data.h"
#include "storage/layout_props.h"

namespace testing_support {

inline void TypeOnPage1(int area, const QString& text)
{
    vb::Instance<frmP1>().txt(area).SetText(text);
    gPage1Texts[area] = text;
}

inline void MakePage1RowBold(int row)
{
    vb::Instance<frmP1>().txt(row).SetFontBold(true);
    gTextProps(0, row).FontBold = true;
    gTextProps(0, row).Changed = true;
}

}  // namespace testing_support
