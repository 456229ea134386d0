/*
 * Records the user's layout features of pages 0 to 4 into both gTextProps and gFormatTextProps, so
 * the two tables agree afterwards. Each area's bold and tax-exempt mark come first; CollectRows
 * then stores each item row's quantity mode and column texts and rewrites that row's page text.
 * Page 0 rows 10 to 19 are always collected, pages 1 to 4 rows 0 to 32 only when their columns are
 * loaded. Everything runs inside one RunReported call.
 */
#include "document/collect_features.h"

#include "pages/page_windows.h"
#include "shared/error_report.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "platform/vbstrings.h"
#include "document/layout_pages.h"
#include "storage/layout_props.h"

namespace {

// A row shows its quantity columns exactly when it has their width.
bool InQtyMode(const vb::TextBox& row)
{
    // Any width other than kQtyRowWidth counts as a row without columns.
    return static_cast<float>(row.Width()) == static_cast<float>(kQtyRowWidth);
}

void CollectRows(int page, int firstRow, int lastRow)
{
    PageWindow& window = PageWindowOf(page);
    const RowColumns columns = PageRowColumns(page);
    const std::span<QString> texts = PageTexts(page);
    for (int row = firstRow; row <= lastRow; ++row) {
        const vb::TextBox& area = window.txt(row);
        const bool qtyMode = InQtyMode(area);
        // The column texts are stored even when the row does not show its columns.
        const QString qty = (*columns.txtQty)(row).Text();
        const QString amt = (*columns.txtAmt)(row).Text();
        for (TextPropsTable* table : {&gTextProps, &gFormatTextProps}) {
            TextAreaProps& rec = (*table)(page, row);
            rec.QtyPending = qtyMode;
            rec.QtyBox = qtyMode;
            rec.QtyValue = qty;
            rec.AmtValue = amt;
        }
        // A row with columns is stored packed with its quantity and amount; otherwise its text is
        // trimmed.
        texts[static_cast<size_t>(row)] = qtyMode ? PackedItemLine(qty, area.Text(), amt) : vb::Trim(area.Text());
    }
}

}  // namespace

void SaveTextBoxFeatures()
{
    RunReported(QStringLiteral("SaveTextBoxFeatures"), [] {
        for (int page = 0; page <= 4; ++page) {
            PageWindow& window = PageWindowOf(page);
            const int last = LayoutLastArea(page);
            for (int area = 0; area <= last; ++area) {
                const bool bold = window.txt(area).FontBold();
                gTextProps(page, area).FontBold = bold;
                gFormatTextProps(page, area).FontBold = bold;
                const bool exempt = window.imgNoTax(area).Visible();
                gTextProps(page, area).TaxExempt = exempt;
                gFormatTextProps(page, area).TaxExempt = exempt;
            }
        }
        // Page 1's columns are built with the main window; the item pages'
        // only once used.
        CollectRows(0, 10, 19);
        for (int page = 1; page <= 4; ++page) {
            // A page whose columns were never loaded keeps its earlier row records and texts.
            if (PageColumnsLoaded(page))
                CollectRows(page, 0, 32);
        }
    });
}
