#include "output/word_export.h"
#include "platform/program_state.h"

#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "output/text_report.h"
#include "document/proposal_on_view.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/word_processor.h"
#include "storage/file_names.h"
#include "storage/proposal_pair.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct WordExportState {
    std::shared_ptr<vb::WordProcessor> wordObject{};
    bool operator==(const WordExportState&) const = default;
};
WordExportState& TheWordExportState() { return vb::ProgramState<WordExportState>(); }

}  // namespace

std::shared_ptr<vb::WordProcessor>& gWordObject = TheWordExportState().wordObject;

namespace {

// A call of the check that fails is passed over; the next one runs.
template <class F>
void PassOver(F&& call)
{
    vb::Try([&] { call(); });
}

// The report for the word processor is the proposal's own: never a text
// file opened since, nor the report of the proposal shown before a New. The
// report of that name in the proposals folder is the proposal's own only
// when the proposal is there, or is new and no proposal there has its name.
// A proposal without a name, one from another folder (a past proposal, a
// backup copy) and a new one named after a client whose proposal is in the
// proposals folder have their report written to a temporary file instead.
QString WordReportName()
{
    const QString own = ReportFileName();
    const bool anothers = !own.isEmpty()
                          && (gFileOpen ? !IsProposalsFolder(ProposalFolder())
                                        : IsLegalFileName(own)
                                              && !ProposalFileIn(gProposalsFolder, gOnView.fileName).isEmpty());
    if (!own.isEmpty() && !anothers)
        return own;
    return vb::TemporaryPathFor(gProposalsFolder + QStringLiteral("Word Export.txt")).section(u'/', -1);
}

void CheckArea(vb::TextBox& area)
{
    const QString text = area.Text();
    if (text.size() > 1)
        area.SetText(SpellCheckText(text));
}

}  // namespace

void SaveAsWordDoc()
{
    RunReported(QStringLiteral("SaveAsWordDoc"), [] {
        // The report was written into the proposals folder just before.
        if (gWordReportFile.isEmpty() || !FileExists(gProposalsFolder, gWordReportFile))
            vb::Raise(vb::errFileNotFound);
        const QString path = RealPathOf(gProposalsFolder, gWordReportFile);
        vb::ClearAttributes(path);
        const QString report = vb::FromAnsi(vb::ReadAllBytes(path));
        gWordObject = vb::CreateWordProcessor();
        gWordObject->AppShow();
        gWordObject->FileNew();
        gWordObject->Insert(report);
    });
    gWordExport = false;
}

QString SpellCheckText(const QString& text)
{
    QString selection;
    PassOver([&] { gWordObject->Insert(text); });
    PassOver([] { gWordObject->ToolsSpelling(); });
    PassOver([] { gWordObject->EditSelectAll(); });
    PassOver([&] { selection = gWordObject->Selection(); });
    // The selection ends in the document's closing character. When nothing
    // came back (the word processor was closed meanwhile) the area keeps its text.
    if (selection.isEmpty())
        return text;
    return selection.left(selection.size() - 1);
}

void SpellCheckAll()
{
    // A failure anywhere tells that there is no word processor to check with.
    const bool done = vb::TryCatch(
        [] {
            gWordObject = vb::CreateWordProcessor();
            gWordObject->AppShow();
            gWordObject->FileNew();
            frmP1& page1 = vb::Instance<frmP1>();
            for (int i = 0; i <= 29; ++i)
                CheckArea(page1.txt(i));
            for (int number = 2; number <= 5; ++number) {
                ItemPage& page = ItemPageWindow(number);
                for (int i = 0; i <= 65; ++i)
                    CheckArea(page.txt(i));
            }
            gWordObject->FileClose(2);
            gWordObject->AppClose();
            gWordObject.reset();
        },
        [] { vb::MsgBox(QStringLiteral("Cannot find Microsoft Word which is necessary to perform SpellCheck.")); });
    if (done)
        vb::MsgBox(QStringLiteral("SpellCheck Complete"));
}

void ExportProposalToWord()
{
    gWordReportFile = WordReportName();
    const bool temporary = vb::IsTemporaryFileName(gWordReportFile);
    gWordExport = true;
    SaveFileAsText();
    SaveAsWordDoc();
    // The document holds the text now; a temporary report is no one's file.
    // One that cannot be removed goes with the start's sweep.
    if (temporary)
        vb::Try([] { vb::Kill(gProposalsFolder + gWordReportFile); });
    gWordReportFile.clear();
}
