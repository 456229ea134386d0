/*
 * Copies the on-screen Left and Top of each label on the six page windows into gLabelProps, page
 * by page, labels 0 up to each page's last index.
 */
#include "document/label_positions.h"

#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "storage/layout_props.h"

void StoreLabelPositions()
{
    const int lastLabel[6] = {33, 36, 36, 36, 36, 64};
    for (int p = 0; p <= 5; ++p) {
        PageWindow& page = PageWindowOf(p);
        for (int i = 0; i <= lastLabel[p]; ++i) {
            gLabelProps(p, i).Left = page.lbl(i).Left();
            gLabelProps(p, i).Top = page.lbl(i).Top();
        }
    }
}
