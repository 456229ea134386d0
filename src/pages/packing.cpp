/*
 * For each item page whose column controls exist, walks rows 0 to lastColumn. A row's quantity-box
 * tag sets its QtyBox flag in both property tables. When the row shows columns, its packed text
 * replaces the stored page text. A page index that cannot be resolved is skipped.
 */
#include "pages/packing.h"

#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "platform/errors.h"
#include "storage/layout_props.h"

void PackQtyAmtRows()
{
    for (int p = 0; p <= 4; ++p) {
        RowPage rows;
        if (!vb::Try([&] { rows = RowPageOfIndex(p); }) || !rows.ColumnsLoaded())
            continue;
        const std::span<QString> texts = PageTexts(p);
        for (int i = 0; i <= rows.lastColumn; ++i) {
            // Every step that fails is skipped.
            vb::Try([&] {
                const bool shows = rows.Qty(i).Tag() != kHideTag;
                gTextProps(p, i).QtyBox = shows;
                gFormatTextProps(p, i).QtyBox = shows;
                if (shows)
                    texts[static_cast<size_t>(i)] = PackedRowText(rows, i);
            });
        }
    }
}
