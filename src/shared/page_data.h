// The data the page windows share: what each text area of a proposal holds
// for the proposal file, the amounts and page sums, the packed text of an item
// row with quantity columns, and the editing state that the page handlers hand
// to one another while the user types.
#pragma once

#include <QString>
#include <array>
#include <span>

// Highest text-area index of each kind of page.
constexpr int kPage1LastArea = 29;
constexpr int kItemPageLastArea = 65;
constexpr int kPage6LastArea = 5;

// Colours that carry state; code compares them.
constexpr long kAreaColor = 0xC0C0C0;          // a text area at rest
constexpr long kFocusColor = 0xFFFF00;         // the focused area, quantity or unit amount box
constexpr long kOverflowColor = 0x0000FF;      // an area whose text is too wide or too long
constexpr long kBlockSelectColor = 0xFF0000;   // a block-selected area (white text)
constexpr long kColumnColor = 0xE0E0E0;        // quantity and unit amount boxes, "@" and "ea." labels
constexpr long kLabelPickedColor = 0xFFFF00;   // a label picked for a group edit (opaque)
constexpr long kRecalcNeededColor = 0x0000FF;  // the Recalculate button while totals are stale

// The Tag of a control that stays hidden when its page is shown and is not printed.
inline const QString kHideTag = QStringLiteral("Hide");

// Page texts: one element per text area, as the proposal file stores it (the
// area's trimmed text, or an item row's packed line). The saved twins hold the
// same texts as at the last open, save or new proposal.
using Page1TextArray = std::array<QString, kPage1LastArea + 1>;
using ItemPageTextArray = std::array<QString, kItemPageLastArea + 1>;
using Page6TextArray = std::array<QString, kPage6LastArea + 1>;

extern Page1TextArray& gPage1Texts;
extern ItemPageTextArray& gPage2Texts;
extern ItemPageTextArray& gPage3Texts;
extern ItemPageTextArray& gPage4Texts;
extern ItemPageTextArray& gPage5Texts;
extern Page6TextArray& gPage6Texts;
extern Page1TextArray& gPage1SavedTexts;
extern ItemPageTextArray& gPage2SavedTexts;
extern ItemPageTextArray& gPage3SavedTexts;
extern ItemPageTextArray& gPage4SavedTexts;
extern ItemPageTextArray& gPage5SavedTexts;
extern Page6TextArray& gPage6SavedTexts;

// The text array of page index 0 to 5 (page 1 to page 6); an empty span for any other index.
std::span<QString> PageTexts(int pageIndex);
std::span<QString> PageSavedTexts(int pageIndex);

// Amounts of pages 1 to 5, by (page index, text-area index). Only the amount
// boxes' own indexes are used: 20 to 29 on page 1, 33 to 65 on pages 2 to 5.
using PageAmountTable = std::array<std::array<double, kItemPageLastArea + 1>, 5>;
extern PageAmountTable& gItemAmounts;   // the box's value; 0 while it is empty
extern PageAmountTable& gItemTaxable;   // the same, or 0 while the box is marked tax-exempt
extern std::array<double, 5>& gPageSubTotals;  // each page's sum of amounts
extern std::array<double, 5>& gPageTaxable;    // each page's sum of taxable amounts

// The stored text of an item row whose quantity columns show:
// U+00A5 qty U+00A5 trimmed-text U+00A7 unit-amount (bytes A5 and A7 in files).
QString PackedItemLine(const QString& qty, const QString& text, const QString& amt);
inline constexpr QChar kPackedQtyMarker = QChar(0x00A5);
inline constexpr QChar kPackedAmtMarker = QChar(0x00A7);

// Text-area Tags are a kind word, a point and three limit digits ("Push.120").
QString TagKind(const QString& tag);   // the first four letters: "Push", "Stop", "Amou", ...
QString TagLimit(const QString& tag);  // the last three characters: "120", "060", "020", ...
bool IsAmountTag(const QString& tag);  // limit digits "020": an amount box, whatever its kind
// A page window's Tag is its name, a point and its highest text-area index ("frmP1.29").
QString WindowTagName(const QString& windowTag);
int WindowTagHighestIndex(const QString& windowTag);

// Editing state shared by the page handlers (only one text area has the focus at a time).
extern int& gCaretPos;           // caret position in the current text area
extern QString& gAreaLimit;      // limit digits of the Tag of the area last focused, changed, keyed or left
extern double& gAreaWidth;       // width in twips of the area last focused, changed or keyed up
extern QString& gPushText;       // the area's whole text at its last change, before any push
extern QString& gAreaKind;       // first four letters of the changed area's Tag
extern QString& gLastKeyChar;    // the character of the last key pressed in a text area
extern bool& gPushPending;       // the overflowing row is to push its last words on
extern bool& gPushCaretStep;     // the push follows a space typed inside the row
extern bool& gPushFollows;       // the push follows typing at the end of the row
extern bool& gStatusHold;        // a right click: the next focus leaves the status line alone
extern bool& gPageHasSelection;  // the page's key handler found a block-selected area

// Quantity columns of pages 1 to 5 exist (set by their column loaders).
extern bool& gPage1ColumnsLoaded;
extern bool& gPage2ColumnsLoaded;
extern bool& gPage3ColumnsLoaded;
extern bool& gPage4ColumnsLoaded;
extern bool& gPage5ColumnsLoaded;

// The step in twips in which labels and page 1's logo are dragged and the grid drawn.
extern double& gSnapStep;
