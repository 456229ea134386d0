#include "shared/page_data.h"
#include "shared/state_reset.h"

#include "platform/vbstrings.h"

Page1TextArray gPage1Texts;
ItemPageTextArray gPage2Texts;
ItemPageTextArray gPage3Texts;
ItemPageTextArray gPage4Texts;
ItemPageTextArray gPage5Texts;
Page6TextArray gPage6Texts;
Page1TextArray gPage1SavedTexts;
ItemPageTextArray gPage2SavedTexts;
ItemPageTextArray gPage3SavedTexts;
ItemPageTextArray gPage4SavedTexts;
ItemPageTextArray gPage5SavedTexts;
Page6TextArray gPage6SavedTexts;

PageAmountTable gItemAmounts{};
PageAmountTable gItemTaxable{};
std::array<double, 5> gPageSubTotals{};
std::array<double, 5> gPageTaxable{};

int gCaretPos = 0;
QString gAreaLimit;
double gAreaWidth = 0;
QString gPushText;
QString gAreaKind;
QString gLastKeyChar;
bool gPushPending = false;
bool gPushCaretStep = false;
bool gPushFollows = false;
bool gStatusHold = false;
bool gPageHasSelection = false;

bool gPage1ColumnsLoaded = false;
bool gPage2ColumnsLoaded = false;
bool gPage3ColumnsLoaded = false;
bool gPage4ColumnsLoaded = false;
bool gPage5ColumnsLoaded = false;

double gSnapStep = 180;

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
    return QString(kPackedQtyMarker) + qty + kPackedQtyMarker + vb::Trim(text) + kPackedAmtMarker + amt;
}

QString TagKind(const QString& tag) { return vb::Left(tag, 4); }

QString TagLimit(const QString& tag) { return vb::Right(tag, 3); }

bool IsAmountTag(const QString& tag) { return TagLimit(tag) == QLatin1String("020"); }

QString WindowTagName(const QString& windowTag)
{
    const qsizetype dot = windowTag.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? windowTag : windowTag.left(dot);
}

int WindowTagHighestIndex(const QString& windowTag)
{
    const qsizetype dot = windowTag.lastIndexOf(QLatin1Char('.'));
    bool ok = false;
    const int n = windowTag.mid(dot + 1).toInt(&ok);
    return ok ? n : 0;
}

void ResetPageData()
{
    for (int p = 0; p <= 5; ++p) {
        for (QString& s : PageTexts(p))
            s.clear();
        for (QString& s : PageSavedTexts(p))
            s.clear();
    }
    for (auto& row : gItemAmounts)
        row.fill(0);
    for (auto& row : gItemTaxable)
        row.fill(0);
    gPageSubTotals.fill(0);
    gPageTaxable.fill(0);
    gCaretPos = 0;
    gAreaLimit.clear();
    gAreaWidth = 0;
    gPushText.clear();
    gAreaKind.clear();
    gLastKeyChar.clear();
    gPushPending = false;
    gPushCaretStep = false;
    gPushFollows = false;
    gStatusHold = false;
    gPageHasSelection = false;
    gPage1ColumnsLoaded = false;
    gPage2ColumnsLoaded = false;
    gPage3ColumnsLoaded = false;
    gPage4ColumnsLoaded = false;
    gPage5ColumnsLoaded = false;
    gSnapStep = 180;
}

namespace {
const bool kResetPageDataRegistered = RegisterStateReset(&ResetPageData);
}  // namespace
