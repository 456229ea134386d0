// The layout records of the page text areas and labels, and the five tables
// that hold the proposal's layout, the open format's layout and each label's
// last committed look.
#pragma once

#include <QString>
#include <array>

// Layout of one page text area.
struct TextAreaProps {
    bool Changed = false;        // bold or tax-exempt state changed since the property list was built
    bool FontBold = false;
    QString Text;                // the area's template text (format table)
    bool FixedByFormat = false;  // a format text line filled the area (format table)
    bool TaxExempt = false;
    bool QtyBox = false;         // the item row shows its quantity columns
    QString QtyValue;            // the row's quantity text
    QString AmtValue;            // the row's unit-amount text
    bool QtyPending = false;     // collected for a save and not listed since
    bool operator==(const TextAreaProps&) const = default;
};

// Layout of one page label.
struct LabelProps {
    bool Changed = false;   // differs from the page default; written as a label line
    double Left = 0;        // twips
    double Top = 0;         // twips
    QString Caption;
    QString FontName;
    double FontSize = 0;    // points
    bool FontBold = false;
    long ForeColor = 0;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool Listed = false;    // the current values are in the line list or the file
    bool operator==(const LabelProps&) const = default;
};

// Raises run-time error 9 for an index outside a layout table.
[[noreturn]] void RaiseLayoutSubscript();

constexpr int kLayoutPages = 6;        // page index 0 to 5
constexpr int kLayoutLastArea = 65;    // text area 0 to 65
constexpr int kLayoutLastLabel = 64;   // label 0 to 64

// A fixed-bounds table by (page, index). An index outside the bounds raises
// run-time error 9 (Subscript out of range); nothing outside is touched.
template <typename Record, int LastIndex>
class LayoutTable {
public:
    static constexpr int kLastPage = kLayoutPages - 1;
    static constexpr int kLastIndex = LastIndex;

    Record& operator()(int page, int index);
    const Record& operator()(int page, int index) const;
    static bool InBounds(int page, int index)
    {
        return page >= 0 && page <= kLastPage && index >= 0 && index <= LastIndex;
    }
    // Re-dimensions the table empty: every Boolean False, number 0, text empty.
    void Clear() { rows_ = {}; }
    bool operator==(const LayoutTable&) const = default;

private:
    std::array<std::array<Record, LastIndex + 1>, kLayoutPages> rows_{};
};

using TextPropsTable = LayoutTable<TextAreaProps, kLayoutLastArea>;
using LabelPropsTable = LayoutTable<LabelProps, kLayoutLastLabel>;

extern TextPropsTable& gTextProps;          // the open proposal's text areas
extern TextPropsTable& gFormatTextProps;    // the open format's text areas, template texts included
extern LabelPropsTable& gLabelProps;        // the open proposal's labels
extern LabelPropsTable& gFormatLabelProps;  // the open format's labels
extern LabelPropsTable& gLabelPropsSaved;   // each label's last committed look

// Dimensions all five tables empty (the main window's load).
void DimensionLayoutTables();

// ---------------------------------------------------------------------------

template <typename Record, int LastIndex>
Record& LayoutTable<Record, LastIndex>::operator()(int page, int index)
{
    if (!InBounds(page, index)) RaiseLayoutSubscript();
    return rows_[page][index];
}

template <typename Record, int LastIndex>
const Record& LayoutTable<Record, LastIndex>::operator()(int page, int index) const
{
    if (!InBounds(page, index)) RaiseLayoutSubscript();
    return rows_[page][index];
}
