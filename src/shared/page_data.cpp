/*
 * Keeps the page windows' shared data in one struct held by vb::ProgramState, and publishes each
 * of its fields as a global reference. Each reference is bound once, when statics are initialised,
 * to a field of the object ThePageDataState returns, so the reset puts back what the globals show.
 * PageTexts and PageSavedTexts map a page index onto those arrays. The remaining functions build a
 * packed item line and split text-area and window Tags into their parts.
 */
#include "shared/page_data.h"
#include "platform/program_state.h"

#include "platform/vbstrings.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PageDataState {
    Page1TextArray page1Texts{};
    ItemPageTextArray page2Texts{};
    ItemPageTextArray page3Texts{};
    ItemPageTextArray page4Texts{};
    ItemPageTextArray page5Texts{};
    Page6TextArray page6Texts{};
    // The saved twins use the same array types as the live texts, so the same area index addresses
    // both.
    Page1TextArray page1SavedTexts{};
    ItemPageTextArray page2SavedTexts{};
    ItemPageTextArray page3SavedTexts{};
    ItemPageTextArray page4SavedTexts{};
    ItemPageTextArray page5SavedTexts{};
    Page6TextArray page6SavedTexts{};
    PageAmountTable itemAmounts{};
    PageAmountTable itemTaxable{};
    std::array<double, 5> pageSubTotals{};
    std::array<double, 5> pageTaxable{};
    int caretPos = 0;
    QString areaLimit{};
    double areaWidth = 0;
    QString pushText{};
    QString areaKind{};
    QString lastKeyChar{};
    bool pushPending = false;
    bool pushCaretStep = false;
    bool pushFollows = false;
    bool statusHold = false;
    bool pageHasSelection = false;
    bool page1ColumnsLoaded = false;
    bool page2ColumnsLoaded = false;
    bool page3ColumnsLoaded = false;
    bool page4ColumnsLoaded = false;
    bool page5ColumnsLoaded = false;
    // Starts at 180 twips rather than 0, so the reset brings dragging and the grid back to that
    // step.
    double snapStep = 180;
    // Member-by-member equality over every field, so a state can be compared with a freshly built
    // one.
    bool operator==(const PageDataState&) const = default;
};
// Every call reaches the same registered object, so all of the references below name fields of one
// struct.
PageDataState& ThePageDataState() { return vb::ProgramState<PageDataState>(); }

}  // namespace

Page1TextArray& gPage1Texts = ThePageDataState().page1Texts;
ItemPageTextArray& gPage2Texts = ThePageDataState().page2Texts;
ItemPageTextArray& gPage3Texts = ThePageDataState().page3Texts;
ItemPageTextArray& gPage4Texts = ThePageDataState().page4Texts;
ItemPageTextArray& gPage5Texts = ThePageDataState().page5Texts;
Page6TextArray& gPage6Texts = ThePageDataState().page6Texts;
Page1TextArray& gPage1SavedTexts = ThePageDataState().page1SavedTexts;
ItemPageTextArray& gPage2SavedTexts = ThePageDataState().page2SavedTexts;
ItemPageTextArray& gPage3SavedTexts = ThePageDataState().page3SavedTexts;
ItemPageTextArray& gPage4SavedTexts = ThePageDataState().page4SavedTexts;
ItemPageTextArray& gPage5SavedTexts = ThePageDataState().page5SavedTexts;
Page6TextArray& gPage6SavedTexts = ThePageDataState().page6SavedTexts;

PageAmountTable& gItemAmounts = ThePageDataState().itemAmounts;
PageAmountTable& gItemTaxable = ThePageDataState().itemTaxable;
std::array<double, 5>& gPageSubTotals = ThePageDataState().pageSubTotals;
std::array<double, 5>& gPageTaxable = ThePageDataState().pageTaxable;

int& gCaretPos = ThePageDataState().caretPos;
QString& gAreaLimit = ThePageDataState().areaLimit;
double& gAreaWidth = ThePageDataState().areaWidth;
QString& gPushText = ThePageDataState().pushText;
QString& gAreaKind = ThePageDataState().areaKind;
QString& gLastKeyChar = ThePageDataState().lastKeyChar;
bool& gPushPending = ThePageDataState().pushPending;
bool& gPushCaretStep = ThePageDataState().pushCaretStep;
bool& gPushFollows = ThePageDataState().pushFollows;
bool& gStatusHold = ThePageDataState().statusHold;
bool& gPageHasSelection = ThePageDataState().pageHasSelection;

bool& gPage1ColumnsLoaded = ThePageDataState().page1ColumnsLoaded;
bool& gPage2ColumnsLoaded = ThePageDataState().page2ColumnsLoaded;
bool& gPage3ColumnsLoaded = ThePageDataState().page3ColumnsLoaded;
bool& gPage4ColumnsLoaded = ThePageDataState().page4ColumnsLoaded;
bool& gPage5ColumnsLoaded = ThePageDataState().page5ColumnsLoaded;

double& gSnapStep = ThePageDataState().snapStep;

// The span carries each array's own length, 30, 66 or 6, so callers can loop without knowing the
// page kind: PageTexts(1).size() is 66.
std::span<QString> PageTexts(int pageIndex)
{
    switch (pageIndex) {
    case 0: return gPage1Texts;
    case 1: return gPage2Texts;
    case 2: return gPage3Texts;
    case 3: return gPage4Texts;
    case 4: return gPage5Texts;
    case 5: return gPage6Texts;
    default: return {};
    }
}

// Uses the same index mapping as PageTexts, so a live page and its saved twin can be compared
// element by element.
std::span<QString> PageSavedTexts(int pageIndex)
{
    switch (pageIndex) {
    case 0: return gPage1SavedTexts;
    case 1: return gPage2SavedTexts;
    case 2: return gPage3SavedTexts;
    case 3: return gPage4SavedTexts;
    case 4: return gPage5SavedTexts;
    case 5: return gPage6SavedTexts;
    default: return {};
    }
}

QString PackedItemLine(const QString& qty, const QString& text, const QString& amt)
{
    // Only the text is trimmed; qty and amt go in as given. For example, "2", "  Chairs ", "5.00"
    // becomes U+00A5 "2" U+00A5 "Chairs" U+00A7 "5.00". Starting from a QString makes each + build
    // a QString.
    return QString(kPackedQtyMarker) + qty + kPackedQtyMarker + vb::Trim(text) + kPackedAmtMarker + amt;
}

QString TagKind(const QString& tag) { return vb::Left(tag, 4); }

QString TagLimit(const QString& tag) { return vb::Right(tag, 3); }

// Only the last three characters are checked, so "Amou.020" and any other kind ending in "020"
// count, while "Push.120" does not.
bool IsAmountTag(const QString& tag) { return TagLimit(tag) == QLatin1String("020"); }

QString WindowTagName(const QString& windowTag)
{
    // The last point is used, so a name that contains points keeps every segment but the final
    // one.
    const qsizetype dot = windowTag.lastIndexOf(QLatin1Char('.'));
    // "frmP1.29" gives "frmP1"; a Tag with no point comes back whole.
    return dot < 0 ? windowTag : windowTag.left(dot);
}

int WindowTagHighestIndex(const QString& windowTag)
{
    // With no point, dot is -1 and mid(0) is the whole Tag, which fails toInt, so the result is 0.
    const qsizetype dot = windowTag.lastIndexOf(QLatin1Char('.'));
    bool ok = false;
    const int n = windowTag.mid(dot + 1).toInt(&ok);
    // "frmP1.29" gives 29; a suffix that is not a number, or is empty, gives 0.
    return ok ? n : 0;
}
