#include "storage/terms_file.h"

#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "shared/preference_targets.h"
#include "shared/state_reset.h"
#include "storage/preferences.h"

QStringList gTerms;
int gTermCount = -1;
bool gNewFUTCreated = false;
TermsWindowLink gTermsWindow;

namespace {

bool TermsWindowOpen() { return gTermsWindow.isOpen && gTermsWindow.isOpen(); }

QStringList TermsListItems() { return gTermsWindow.listItems ? gTermsWindow.listItems() : QStringList(); }

}  // namespace

void ResetTermsState()
{
    gTerms.clear();
    gTermCount = -1;
    gNewFUTCreated = false;
    gTermsWindow = {};
}

namespace {
const bool kResetTermsStateRegistered = RegisterStateReset(&ResetTermsState);
}  // namespace

bool FUTFileExists()
{
    const QString real = vb::ResolveName(gProposalsFolder, gFUTFile);
    if (real.isEmpty() || real != gFUTFile) return false;
    return !(vb::GetAttr(gProposalsFolder + real) & vb::vbHidden);
}

void ReadFrequentlyUsedTerms()
{
    RunReported(QStringLiteral("ReadFrequentlyUsedTerms"), [] {
        gTermCount = 0;
        if (gFUTFile.isEmpty()) return;
        RequireFolder(gProposalsFolder);
        // A file of the name in another letter case (or hidden) is the file:
        // creating one would only add a second file beside it.
        if (!FUTFileExists() && !vb::FileIsThere(gProposalsFolder, gFUTFile))
            vb::WriteAllBytes(gProposalsFolder + gFUTFile, QByteArray());
        const QString path = RealPathOf(gProposalsFolder, gFUTFile);
        if (FileExists(gProposalsFolder, gFUTFile)) vb::ClearAttributes(path);
        if (gTermsWindow.setCaption) gTermsWindow.setCaption(vb::Left(gFUTFile, gFUTFile.size() - 4));

        const QStringList lines = vb::ReadLines(path);
        // An empty file leaves the old elements, which nobody reads past gTermCount.
        if (!lines.isEmpty()) gTerms = lines;
        gTermCount = static_cast<int>(lines.size());

        if (gTermsWindow.enableFileMenu) gTermsWindow.enableFileMenu();
        gTermCount -= 1;
        if (!TermsWindowOpen()) return;
        if (gTermsWindow.fillList) gTermsWindow.fillList(gTerms.mid(0, gTermCount + 1));
    });
}

void SaveFrequentlyUsedTerms(bool emptyListIsWritten)
{
    RunReported(QStringLiteral("SaveFrequentlyUsedTerms"), [emptyListIsWritten] {
        const QStringList items = TermsListItems();
        gTermCount = static_cast<int>(items.size()) - 1;
        if (items.isEmpty() && !emptyListIsWritten) {
            vb::MsgBox(QStringLiteral("There are no Frequently Used Terms to save."), vb::vbOKOnly);
            return;
        }
        ReplaceFileAtomically(gProposalsFolder, gFUTFile, vb::ToAnsi(items.join(QStringLiteral("\r\n"))));
    });
}

bool TermAlreadyInList(const QString& term)
{
    const QStringList items = TermsListItems();
    const QString wanted = vb::UCase(term);
    for (int i = 0; i <= gTermCount && i < items.size(); ++i) {
        if (vb::UCase(vb::Trim(items[i])) == wanted) return true;
    }
    return false;
}

void CreateNewFUTFile()
{
    RunReported(QStringLiteral("CreateNewFUTFile"), [] {
        const QString answer = vb::InputBox(QStringLiteral("Please enter a name for the Frequent Terms File."),
                                            QStringLiteral("Starting New Frequent Terms File"));
        gNewFUTCreated = false;
        if (answer.isEmpty()) return;
        const QString name = answer + QStringLiteral(".fut");
        if (IllegalFileName(name)) return;
        const bool exists = FileExists(gProposalsFolder, name);
        if (exists) {
            const int reply = vb::MsgBox(QStringLiteral("File already exists. Overwrite?"), vb::vbYesNo,
                                         QStringLiteral("Duplicate Frequent Terms File Exists"));
            if (reply != vb::vbYes) return;
        }
        ReplaceFileAtomically(gProposalsFolder, name, QByteArray());
        gFUTFile = name;
        // The new list is empty: no old term may complete a word any more.
        gTermCount = -1;
        gNewFUTCreated = true;
    });
}

bool SplitTermPrice(const QString& term, QString* text, QString* price)
{
    const qsizetype open = term.indexOf(u'[');
    const qsizetype close = term.indexOf(u']');
    if (open < 0 || close < 0 || close < open) {
        if (text) *text = term;
        if (price) price->clear();
        return false;
    }
    if (text) *text = term.left(open);
    if (price) *price = term.mid(open + 1, close - open - 1);
    return true;
}
