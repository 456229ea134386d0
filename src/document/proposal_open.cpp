#include "document/proposal_open.h"

#include "pages/page_windows.h"
#include "pages/item_rows.h"
#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "document/page_titles.h"
#include "document/proposal_on_view.h"
#include "platform/files.h"
#include "document/totals.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "storage/file_writes.h"
#include "storage/folder_sweep.h"
#include "storage/footnotes_file.h"
#include "storage/layout_props.h"
#include "pages/columns.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/proposal_format.h"
#include "document/collect_features.h"
#include "document/property_file.h"
#include "shared/proposal_state.h"
#include "storage/sales_tax.h"
#include "storage/save_journal.h"
#include "storage/terms_file.h"
#include "document/companion_files.h"
#include "document/journal_report.h"
#include "document/terms_reading.h"


namespace {

const QString kMoney = QStringLiteral("##,##0.00");

// Shows a stored quantity row: its quantity and unit amount in their boxes,
// the four column controls shown, the row's text beside them.
void ShowPackedRow(PageWindow& window, int page, int area, const PackedRowParts& parts)
{
    const RowPage rows = RowPageOfIndex(page);
    if (!rows.ColumnsLoaded()) rows.LoadColumns();
    rows.Qty(area).SetText(parts.qty);
    rows.Amt(area).SetText(parts.amt);
    rows.Qty(area).SetTag(QString());
    rows.Amt(area).SetTag(QString());
    (*rows.lblAt)(area).SetTag(QString());
    (*rows.lblEach)(area).SetTag(QString());
    rows.Qty(area).SetVisible(true);
    rows.Amt(area).SetVisible(true);
    (*rows.lblAt)(area).SetVisible(true);
    (*rows.lblEach)(area).SetVisible(true);
    vb::TextBox& row = window.txt(area);
    row.SetText(parts.text);
    row.SetLeft(1440);
    row.SetWidth(6270);
}

double NumberOf(const QString& text) { return vb::CDbl(text); }

// Pages 1 to 5: one area's field.
void FillArea(int page, int area, const QString& field)
{
    PageWindow& window = PageWindowOf(page);
    const std::span<QString> texts = PageTexts(page);
    const std::span<QString> saved = PageSavedTexts(page);

    if (!gFormatTextProps(page, area).FixedByFormat) {
        saved[area] = field;
        texts[area] = field;
        PackedRowParts parts;
        if (SplitPackedItemLine(field, &parts))
            ShowPackedRow(window, page, area, parts);
        else if (!field.isEmpty())
            window.txt(area).SetText(field);
    }

    if (!IsProposalAmountArea(page, area) || vb::Trim(texts[area]).isEmpty()) return;
    QString amount = texts[area];
    bool numeric = false;
    if (TakeTaxExemptMark(amount)) {
        texts[area] = amount;
        saved[area].remove(0, saved[area].startsWith(kTaxExemptMarker) ? 1 : 0);
        const QString shown = vb::Trim(amount);
        window.txt(area).SetText(shown);
        numeric = vb::IsNumeric(shown);
        if (numeric) {
            gItemTaxable[page][area] = 0;
            gTextProps(page, area).TaxExempt = true;
            gItemAmounts[page][area] = NumberOf(shown);
            window.imgNoTax(area).SetTag(QString());
            window.imgNoTax(area).SetVisible(true);
        }
    } else {
        const QString shown = vb::Trim(amount);
        numeric = vb::IsNumeric(shown);
        if (numeric) {
            gItemAmounts[page][area] = NumberOf(shown);
            gItemTaxable[page][area] = gItemAmounts[page][area];
        }
    }
    // The currency label beside the amount shows with the page.
    if (numeric) window.lbl(page == 0 ? area + 1 : area - 32).SetTag(QString());
}

void ComputeOpenedTotals()
{
    for (int page = 0; page <= 4; ++page) {
        for (int area = 0; area <= kItemPageLastArea; ++area) {
            gPageSubTotals[page] += gItemAmounts[page][area];
            gPageTaxable[page] += gItemTaxable[page][area];
        }
    }
    gTotal = gSalesTax = gSubTotal = gTaxableSubTotal = 0;

    const QString deposit = vb::Trim(gPage6Texts[4]);
    if (deposit.isEmpty()) {
        gDeposit = 0;
    } else if (vb::IsNumeric(deposit)) {
        gDeposit = NumberOf(deposit);
    } else {
        vb::MsgBox(QStringLiteral("Deposit is not numeric. Zero will be entered. Please\r\n"
                                  "double-check the Deposit amount from previous records."),
                   vb::vbOKOnly);
        gDeposit = 0;
    }

    gBalance = 0;
    for (double s : gPageSubTotals) gSubTotal += s;
    for (double s : gPageTaxable) gTaxableSubTotal += s;
    if (gTaxableSubTotal < 0) gTaxableSubTotal = 0;
    gSalesTax = gTaxRate * 0.01 * gTaxableSubTotal;
    gTotal = gSubTotal + gSalesTax;

    frmP6& p6 = vb::Instance<frmP6>();
    frmP6_1& copy = vb::Instance<frmP6_1>();
    if (!gHideTotals) {
        gBalance = gTotal - gDeposit;
        const double values[6] = {gSubTotal, gTaxableSubTotal, gSalesTax, gTotal, gDeposit, gBalance};
        for (int i = 0; i <= 5; ++i) p6.txt(i).SetText(vb::Format(values[i], kMoney));
        MainWindow().lblTotal.SetCaption(QStringLiteral("Running Sub-Total = ") + gCurrencySymbol
                                                    + QStringLiteral(" ") + vb::Format(gSubTotal, kMoney));
        for (int i = 0; i <= 5; ++i) copy.txt(i).SetText(vb::Format(values[i], kMoney));
    }
    p6.txt(4).SetText(vb::Format(gDeposit, kMoney));
    copy.txt(4).SetText(vb::Format(gDeposit, kMoney));
    // Page 6 now shows the totals of the amounts; the proposal counts as unchanged.
    for (int i = 0; i <= 5; ++i) {
        gPage6Texts[i] = p6.txt(i).Text();
        gPage6SavedTexts[i] = gPage6Texts[i];
    }
}

// Why the proposal at `path` is not opened while a save of it that was cut
// short cannot be settled from here.
QString CutShortSaveDescription(const QString& path, bool heldElsewhere)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    QString why;
    // A lock file left there by a program that ended cannot be taken over
    // either where no file can be made.
    if (!heldElsewhere || vb::NewFileFailure(path, 1) != 0) {
        heldElsewhere = false;
        why = QStringLiteral("no lock file can be made in its folder (it may be read-only here)");
    } else {
        const QString holder = vb::LockHolderComputer(path);
        why = holder.isEmpty() ? QStringLiteral("its lock cannot be taken, and its lock file names no computer")
                               : QStringLiteral("the computer ") + holder + QStringLiteral(" holds its lock");
    }
    return QStringLiteral("A save of ") + name + QStringLiteral(" was cut short and cannot be finished or undone from here: ")
           + why + QStringLiteral(". Its text and its layout come from different saves, so it is not opened. ")
           + (heldElsewhere ? QStringLiteral("Please try again later.")
                            : QStringLiteral("Please open it on a computer that can write to its folder."));
}

// The name an open reports its errors by.
QString OpenProcedureName() { return gProposalFileName + QStringLiteral(":OpenEventFile"); }

// Reads the proposal file and its property file while no other computer
// writes them (a save holds the proposal's lock over both), so that the two
// come from one save of whichever computer saved last; the property file is
// kept for ReadFileProperties. Remembers the proposal file as read, so that a
// later save can tell whether another computer wrote it.
QByteArray ReadProposalPair()
{
    const QString folder = ProposalFolder();
    const QString path = ProposalFilePath();
    const QString propsFolder = LayoutFileFolder();
    const QString propsPath = propsFolder + LayoutFileName();
    // A save of this pair killed half-way is made whole before it is read.
    const JournalSettling settling = SettleCutShortSaveOf(path);
    QStringList setAside;
    if (!settling.setAside.isEmpty()) setAside << settling.setAside;
    // A backup copy reads its proposal's layout file: a save of the proposal
    // cut short is settled before that file is read too.
    if (propsFolder != folder) {
        const JournalSettling shared = SettleCutShortSaveOf(propsFolder + gOnView.fileName);
        if (!shared.setAside.isEmpty()) setAside << shared.setAside;
    }
    SweepProposalFolder(folder, &setAside);
    ReportSetAsideJournals(setAside, OpenProcedureName());
    QByteArray bytes;
    vb::FileStamp read;
    vb::FileStamp propsRead;
    vb::ReadWithoutWriters(
        path,
        [&] {
            read = vb::StampOf(path);
            propsRead = vb::StampOf(propsPath);
            bytes = ReadFileBytes(RealPathOf(folder, gOnView.fileName));
            KeepPropertyFileRead(propsFolder, LayoutFileName());
        },
        [&] { return vb::StampOf(path) == read && vb::StampOf(propsPath) == propsRead; });
    // A save cut short that could not be settled here (no lock) leaves a
    // pair that is not whole: it is not shown as if it were.
    if (!settling.lockTaken && CutShortSaveMixes(path, settling.journal, bytes))
        vb::Raise(vb::errPermissionDenied, CutShortSaveDescription(path, settling.heldElsewhere));
    gProposalStampPath = path;
    gProposalStamp = read;
    gLayoutStampPath = propsPath;
    gLayoutStamp = propsRead;
    return bytes;
}

}  // namespace

void OpenEventFile()
{
    vb::TryCatch(
        [] {
            // A backup copy still being written is read as it ends.
            vb::FinishBackgroundWrites();
            ForgetPropertyFileRead();
            if (!gCurrentFolder.isEmpty() && !gCurrentFolder.endsWith(u'/')) gCurrentFolder += u'/';
            // Where the file really comes from decides whether a backup copy is shown.
            ViewProposalFile(gCurrentFolder, gSelectedFile, IsProposalBackupFolder(gCurrentFolder));

            vb::DoEvents();
            MainWindowFace& main = MainWindow();
            main.mnuFileRestoreFromBackup.SetEnabled(gViewingBackup);
            main.lblDir.SetCaption(QStringLiteral("Current Folder = ") + gCurrentFolder);

            const ProposalTexts file = DecodeProposalFile(ReadProposalPair());
            gLoadingFile = true;
            for (int page = 0; page <= 4; ++page) {
                for (int area = 0; area <= ProposalAreaMax(page); ++area) FillArea(page, area, file.text[page][area]);
            }
            for (int area = 0; area <= 5; ++area) {
                gPage6Texts[area] = file.text[5][area];
                gPage6SavedTexts[area] = file.text[5][area];
            }
            gProposalType = file.wedding ? QStringLiteral("Wedding") : QStringLiteral("Event");

            gFileOpen = true;
            main.mnuFileDelete.SetEnabled(true);
            ComputeOpenedTotals();
            gLoadingFile = false;

            const bool wedding = gProposalType == QLatin1String("Wedding");
            gFUTFile = wedding ? QStringLiteral("Wedding Terms.fut") : QStringLiteral("Default Terms.fut");
            const QString titleWord = wedding ? QStringLiteral("Wedding Proposal") : QStringLiteral("Event Proposal");
            gPageTitle = !gDefaultPageTitle.isEmpty()
                             ? gDefaultPageTitle
                             : gCompanyName + QStringLiteral(" - ") + titleWord + QStringLiteral(" - ");

            ShowFootnoteIndicator();
            if (gTermsWindow.isOpen && gTermsWindow.isOpen()) ReadFrequentlyUsedTerms();

            FindHighestPage();
            UpdatePageNumbers();
            UpdateEventNameLabels();
            // The opened proposal counts as unchanged, its captions included.
            TakeSubtitlesAsListed();
            UpdatePageButtons(0);

            EnableMenuCommand(main.mnuOptCopyToBusinessAddressBook, true);
            EnableMenuCommand(main.mnuOptCopyToPersonalAddressBook, true);

            frmP1& page1 = vb::Instance<frmP1>();
            if (gOnView.fileName == QLatin1String("Pat Sample.qef")) {
                page1.pic.SetVisible(false);
                page1.pic.SetTag(kHideTag);
                gLogoVisible = false;
                main.mnuEditLogoVisible.SetChecked(false);
            } else {
                page1.pic.SetVisible(gLogoVisible);
                if (gLogoVisible) page1.pic.SetTag(QString());
            }
        },
        [] {
            ShowProgramError(OpenProcedureName());
            gFileOpen = false;
            gLoadingFile = false;
            // Nothing is on view, and no save or copy writes a file of the
            // chosen name.
            ViewNothingAfterFailedOpen(gSelectedFile);
            MainWindow().mnuFileDelete.SetEnabled(false);
        });
}
