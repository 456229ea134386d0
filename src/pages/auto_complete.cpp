// After every key in a text area of pages 1 to 5: the status line and the
// area's focus or overflow colour; then, in an item row, the completion of the
// word being typed from the frequent terms: the rest of the first term that
// begins with the typed letters is written into the row and selected.
#include "shared/main_window_face.h"
#include "platform/program_state.h"
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "pages/item_rows.h"
#include "shared/page_data.h"
#include "platform/eventfilter.h"
#include "platform/vbstrings.h"
#include "shared/preference_targets.h"
#include "storage/terms_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A term as the completion compares it: its text, its price and the upper
// case of its text, worked out once when the terms were read or changed.
struct CompletionTerm {
    QString text;
    QString price;
    QString upper;
    // The upper case of the text's first n characters is the first n
    // characters of `upper` (no character changes length or is split).
    bool upperByPrefix = true;
    bool operator==(const CompletionTerm&) const = default;
};

// The terms list the forms were made from. It shares the list's data, so any
// change to gTerms (reading a file, an edit in place) gives gTerms data of
// its own: then the forms are made again.
// What this file keeps between calls, put back as a whole by the reset.
struct AutoCompleteState {
    QStringList completionSource{};
    std::vector<CompletionTerm> completionTerms{};
    bool operator==(const AutoCompleteState&) const = default;
};
AutoCompleteState& TheAutoCompleteState() { return vb::ProgramState<AutoCompleteState>(); }

QStringList& gCompletionSource = TheAutoCompleteState().completionSource;
std::vector<CompletionTerm>& gCompletionTerms = TheAutoCompleteState().completionTerms;

const std::vector<CompletionTerm>& CompletionTerms()
{
    if (gCompletionSource.constData() == std::as_const(gTerms).constData()
        && gCompletionSource.size() == gTerms.size())
        return gCompletionTerms;
    gCompletionSource = gTerms;
    gCompletionTerms.clear();
    gCompletionTerms.reserve(static_cast<size_t>(gCompletionSource.size()));
    for (const QString& term : std::as_const(gCompletionSource)) {
        CompletionTerm t;
        SplitTermPrice(term, &t.text, &t.price);
        t.upper = vb::UCase(t.text);
        t.upperByPrefix = t.upper.size() == t.text.size();
        for (const QChar c : std::as_const(t.text))
            t.upperByPrefix = t.upperByPrefix && !c.isSurrogate();
        gCompletionTerms.push_back(std::move(t));
    }
    return gCompletionTerms;
}

// The caret's place on the status line and the area's focus or overflow colour.
void ShowAreaState(PageWindow& w, int i)
{
    vb::TextBox& area = w.txt(i);
    gCaretPos = area.SelStart();
    ShowCaretLocation(gCaretPos);
    gAreaWidth = area.Width();
    area.SetBackColor(AreaOverflows(w, i) ? kOverflowColor : kFocusColor);
    ShowPrinterTextPosition(area, gCaretPos);
}

// Keys that take letters away or move back complete nothing.
bool KeyMayComplete(int KeyCode)
{
    switch (KeyCode) {
    case vb::vbKeyBack:
    case vb::vbKeyDelete:
    case vb::vbKeyShift:
    case vb::vbKeyLeft:
    case vb::vbKeyUp:
        return false;
    default:
        return true;
    }
}

// Right or Insert takes the completion on offer.
void AcceptOfferedCompletion(PageWindow& w, int i, const QString& text, int KeyCode)
{
    if (!w.CompletionPending || (KeyCode != vb::vbKeyRight && KeyCode != vb::vbKeyInsert))
        return;
    vb::TextBox& area = w.txt(i);
    w.CompletionPending = false;
    // Writing the text back lets the change handling take in the
    // accepted term (a text box raises no change for the same text).
    area.SetText(text);
    if (area.Events.Change)
        area.Events.Change(i);
    const int end = static_cast<int>(area.Text().size());
    area.SetSelStart(end);
    gCaretPos = end;
}

// Word tracking: the first character of a text, or a space, begins a word.
void TrackWordStart(PageWindow& w, int KeyCode)
{
    if (gCaretPos == 1) {
        w.WordBegun = true;
        w.WordStart = 0;
    } else if (KeyCode == vb::vbKeySpace) {
        w.WordBegun = true;
        w.WordStart = gCaretPos;
    }
    if (w.WordBegun) {
        w.WordBegun = false;
        w.WordOpen = true;
    }
}

// Writes `term` after `head` in the case the typed word was written in.
void OfferTerm(PageWindow& w, vb::TextBox& area, const QString& head, const CompletionTerm& candidate, bool sameCase)
{
    const QString& term = candidate.text;
    w.CompletionTerm = term;
    w.CompletionPrice = candidate.price;
    w.CompletionPending = true;
    if (sameCase) {
        area.SetText(head + term);
    } else {
        const QString& typed = w.TypedWord;
        if (typed == vb::LCase(typed))
            area.SetText(head + vb::LCase(term));
        else if (typed == vb::StrConv(typed, vb::vbProperCase))
            area.SetText(head + vb::StrConv(term, vb::vbProperCase));
        else if (typed == vb::UCase(typed))
            area.SetText(head + vb::UCase(term));
        // Any other mix of capitals leaves the text as typed.
    }
    area.SetSelStart(w.WordStart + w.WordLength);
    area.SetSelLength(static_cast<int>(w.CompletionTerm.size()));
}

// Offers the first term that begins with the typed word, in either case.
void CompleteTypedWord(PageWindow& w, vb::TextBox& area, const QString& head)
{
    const QString typedUpper = vb::UCase(w.TypedWord);
    const std::vector<CompletionTerm>& terms = CompletionTerms();
    for (int t = 0; t <= gTermCount && t < static_cast<int>(terms.size()); ++t) {
        const CompletionTerm& candidate = terms[static_cast<size_t>(t)];
        const QStringView start = QStringView(candidate.text).left(w.WordLength);
        const bool sameCase = start == w.TypedWord;
        const bool otherCase = !sameCase
                               && (candidate.upperByPrefix ? QStringView(candidate.upper).left(w.WordLength) == typedUpper
                                                           : vb::UCase(start.toString()) == typedUpper);
        if (!sameCase && !otherCase)
            continue;
        OfferTerm(w, area, head, candidate, sameCase);
        return;
    }
    // No term matched: the last one compared stays the remembered term, as
    // the comparison leaves it.
    const int last = std::min(gTermCount, static_cast<int>(terms.size()) - 1);
    if (last >= 0) {
        w.CompletionTerm = terms[static_cast<size_t>(last)].text;
        w.CompletionPrice = terms[static_cast<size_t>(last)].price;
    }
}

void RowAreaKeyUp(const RowPage& rows, int i, int KeyCode)
{
    if (gBoxSelectMode)
        return;
    PageWindow& w = *rows.window;
    vb::TextBox& area = w.txt(i);
    ShowAreaState(w, i);
    if (!gAutoComplete || !KeyMayComplete(KeyCode))
        return;
    const QString text = area.Text();
    if (gCaretPos != text.size() && area.SelLength() == 0)
        return;  // typing inside the text
    AcceptOfferedCompletion(w, i, text, KeyCode);
    TrackWordStart(w, KeyCode);
    if (!rows.IsRow(i) || !w.WordOpen)
        return;

    w.WordLength = gCaretPos - w.WordStart;
    if (w.WordLength <= 0)
        return;
    const QString current = area.Text();
    const QString head = vb::Left(current, w.WordStart);
    w.TypedWord = vb::Mid(current, w.WordStart + 1, w.WordLength);
    if (w.WordLength <= gAutoCompleteStart)
        return;
    CompleteTypedWord(w, area, head);
}

}  // namespace

void RowPageWindow::txt_KeyUp(int Index, int& KeyCode, int Shift) { RowAreaKeyUp(Rows(), Index, KeyCode); }
