#include "pages/word_push.h"

#include <vector>

#include "shared/error_report.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "platform/errors.h"
#include "platform/vbstrings.h"

// Errors inside are passed over: a push that cannot be made leaves the
// text where the typing put it.
void CheckTextPush()
{
    vb::Try([] {
        const int n = static_cast<int>(gPushText.size());
        if (n == gCaretPos + 1) {
            // One character added at the end: push once a word is finished.
            gPushFollows = true;
            gPushCaretStep = false;
            gPushPending = gPushText.endsWith(QLatin1Char(' '));
        } else if (gCaretPos < n) {
            // A change inside the text pushes only on the space bar.
            gPushFollows = false;
            if (gLastKeyChar == QStringLiteral(" ")) {
                gPushCaretStep = true;
                gPushPending = true;
            } else {
                gPushPending = false;
            }
        }
        // Otherwise (the caret at or past the new end, as after deleting) the
        // decision of the last change stands.
    });
}

void PushTheText(PageWindow& page, int index)
{
    vb::TryCatch(
        [&] {
            const QString t = gPushText;
            const qsizetype n = t.size();

            // Every space whose text up to and including it is narrower than
            // the row is a place to split; 0 stands for "not even one word".
            std::vector<qsizetype> splits;
            qsizetype pos = 0;
            QString head;
            while (page.TextWidth(head) < gAreaWidth) {
                splits.push_back(pos);
                pos = vb::InStr(pos + 1, t, QStringLiteral(" "));
                if (pos == 0)
                    break;
                head = vb::Left(t, pos);
            }
            const qsizetype s = splits.empty() ? 0 : splits.back();
            if (s == 0)
                return;  // nothing fits: the row stays as it is (and red)

            const QString kept = vb::Left(t, s - 1);
            const QString tail = vb::Mid(t, s + 1, n - s);

            page.txt(index).SetText(kept);
            if (gPushCaretStep) {
                gCaretPos = gCaretPos + 1;
                page.txt(index).SetSelStart(gCaretPos);
            }
            vb::TextBox& next = page.txt(index + 1);
            next.SetText(tail + next.Text());
            if (gPushFollows) {
                next.SetFocus();
                gCaretPos = static_cast<int>(tail.size());
                next.SetSelStart(gCaretPos);
            }
            gPushPending = false;
        },
        [] { ShowProgramError(QStringLiteral("PushTheText")); });
}
