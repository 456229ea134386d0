/*
 * Carries out the Options, Tools and Admin menu commands: toggles tied to global flags, the
 * currency symbol kept on a preference line, emptying the backup folder, snapping page 1 to the
 * grid, desktop shortcuts and administration tools unlocked by a password. AttachOptionCommands
 * connects each menu item to its command. Several of the lambdas capture the main window by
 * reference, so it must outlive its menu. The admin password lives in a per-program state struct
 * that the reset puts back, and gAdminPassword is a reference bound to its field.
 */
#include "core/option_commands.h"
#include "platform/program_state.h"

#include <cmath>

#include "document/preference_reread.h"
#include "shared/core_state.h"
#include "core/frmMain.h"
#include "shared/document_state.h"
#include "document/page_guides.h"
#include "document/totals.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/shell_links.h"
#include "platform/vbformat.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "tools/frmFile.h"
#include "tools/frmACStart.h"
#include "tools/frmSnap.h"
#include "tools/tax_window.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct OptionCommandsState {
    // Empty by default, which keeps Logon from unlocking the admin items until a password is set.
    QString adminPassword{};
    bool operator==(const OptionCommandsState&) const = default;
};
OptionCommandsState& TheOptionCommandsState() { return vb::ProgramState<OptionCommandsState>(); }

}  // namespace

QString& gAdminPassword = TheOptionCommandsState().adminPassword;

namespace {

// Index into gPrefs of the "Currency Symbol:" line.
constexpr int kCurrencySymbolLine = 24;

// Why a typed preference value cannot be stored: a line break would split
// the preferences file, and the file holds only Windows-1252 characters.
QString RefusalOfPreferenceValue(const QString& value)
{
    // Each character is checked in turn and the first bad one decides the message; an empty value
    // yields no refusal.
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("The Currency Symbol cannot contain line breaks or other control characters.");
        if (!vb::IsAnsi(c))
            return QStringLiteral("The Currency Symbol can only contain characters of the Western European "
                                  "(Windows-1252) character set.");
    }
    return {};
}

void ToggleCheck(vb::Menu& item, bool& flag)
{
    // The flag is read back from the item after the flip, so the menu check and the flag agree.
    item.SetChecked(!item.Checked());
    flag = item.Checked();
}

void ShowShortcutFailure()
{
    // Reads the pending error's description and number, so it belongs in the catch branch of a
    // TryCatch.
    vb::MsgBox(QStringLiteral("Unable to Create Shortcut : ") + vb::Err().Description + QStringLiteral(" : ")
               + QString::number(vb::Err().Number));
}

void DebugFontPositions()
{
    vb::MsgBox(QStringLiteral("Please inform the software manufacturer as to the message that follows."));
    frmP1& page = vb::Instance<frmP1>();
    auto size = [](double s) { return vb::CStrNum(s); };
    // Reports the font name and size of page 1, of its first text area and of its first label.
    vb::MsgBox(QStringLiteral("Form Font = ") + page.FontName() + QStringLiteral(": Fontsize = ") + size(page.FontSize())
               + QStringLiteral(" | Text Font = ") + page.txt(0).FontName() + QStringLiteral(": Fontsize = ")
               + size(page.txt(0).FontSize()) + QStringLiteral(" | Label Font = ") + page.lbl(0).FontName()
               + QStringLiteral(": Fontsize = ") + size(page.lbl(0).FontSize()));
}

void CheckAddition()
{
    const QString entry = vb::InputBox(QStringLiteral("Please enter value"));
    if (!vb::IsNumeric(entry))
        return;  // nothing to add up
    const float v = static_cast<float>(vb::Val(entry));
    PageWindow& page2 = PageWindowOf(1);
    // Text areas 34 to 65 of the second page are cleared. Area 33 then gets the value, and each
    // following area gets the one before it plus the value: for 2, area 33 holds 2, area 34 holds
    // 4 and area 65 holds 66.
    for (int k = 34; k <= 65; ++k)
        page2.txt(k).SetText(QString());
    page2.txt(33).SetText(vb::CStrSingle(v));
    for (int k = 34; k <= 65; ++k)
        page2.txt(k).SetText(vb::CStrSingle(static_cast<float>(vb::Val(page2.txt(k - 1).Text())) + v));
    // The loop adds the same 33 terms on its own: for 2 it sums 2 + 4 + ... + 66 = 1122, which is
    // the value shown.
    float a = v;
    float sum = a;
    for (int k = 1; k <= 32; ++k) {
        a += v;
        sum += a;
    }
    vb::MsgBox(vb::CStrSingle(sum));
}

void Logon(frmMain& main)
{
    const QString entry = vb::InputBox(QStringLiteral("Please enter password."), QStringLiteral("Password Required"));
    // An empty stored password never unlocks, even against an empty entry.
    if (gAdminPassword.isEmpty() || entry != gAdminPassword)
        return;
    main.mnuAdminConvert.SetEnabled(true);
    main.mnuAdminPrintAll.SetEnabled(true);
    main.mnuAdminRecalc.SetEnabled(true);
}

void ShowAllLabels()
{
    // Only windows 0 to 5 are walked, and Exists skips gaps in each label array.
    for (int p = 0; p < 6; ++p) {
        PageWindow& page = PageWindowOf(p);
        for (int i = 0; i <= page.lbl.UBound(); ++i)
            if (page.lbl.Exists(i))
                page.lbl(i).SetVisible(true);
    }
}

void DeleteOldFiles()
{
    // The flag is set before Show so it is in place when the browser opens.
    gFileDeleteMode = true;
    frmFile& browser = vb::Instance<frmFile>();
    browser.SetCaption(QStringLiteral("Selecting Files to Delete"));
    browser.Show();
}

void ClearGrid(frmMain& main)
{
    // With no active page, nothing is cleared or drawn.
    if (PageWindow* page = main.ActiveForm())
        page->Cls();
}

void DrawGridOnActivePage(frmMain& main)
{
    if (PageWindow* page = main.ActiveForm()) {
        DrawCenterLines(*page);
        DrawGrid(*page);
    }
}

}  // namespace

void ChangeCurrencySymbol()
{
    const QString entry = vb::InputBox(
        QStringLiteral("The current Currency Symbol is ") + gCurrencySymbol
            + QStringLiteral(". Please enter the new Currency Symbol in the text area provided and click OK or "
                             "Cancel to exit."),
        QStringLiteral("Changing Currency Designator"));
    // An empty entry, as from Cancel, changes nothing.
    if (entry.isEmpty())
        return;
    const QString refusal = RefusalOfPreferenceValue(entry);
    if (!refusal.isEmpty()) {
        vb::MsgBox(refusal);
        return;
    }
    vb::TryCatch(
        [&] {
            gCurrencySymbol = entry;
            // A preferences list too short to hold the line raises subscript out of range, which
            // the catch branch reports.
            if (gPrefs.size() <= kCurrencySymbolLine)
                vb::Raise(vb::errSubscriptOutOfRange);
            gPrefs[kCurrencySymbolLine] = QStringLiteral("Currency Symbol:") + entry;
            // The confirmation appears only when the save succeeded.
            const bool saved = SavePreferencesKeepingProposalLook();
            if (!saved) return;
            vb::MsgBox(QStringLiteral("Changes will be applied in the next \"New\" or \"Open\" session."));
        },
        [] {
            vb::MsgBox(QStringLiteral("Error encountered while creating new Currency Symbol.\r\nError Number: ")
                       + QString::number(vb::Err().Number) + QStringLiteral("\r\nError Description: ")
                       + vb::Err().Description);
        });
}

void ToggleHideTotals()
{
    frmMain& main = vb::Instance<frmMain>();
    ToggleCheck(main.mnuOptHideTotals, gHideTotals);
    main.cmdReCalc.SetVisible(!gHideTotals);
    // Text areas 0, 1, 2, 3 and 5 of both totals pages are cleared; area 4 is left as it is.
    for (PageWindow* page : {static_cast<PageWindow*>(&vb::Instance<frmP6>()), static_cast<PageWindow*>(&vb::Instance<frmP6_1>())})
        for (int area : {0, 1, 2, 3, 5})
            page->txt(area).SetText(QString());
}

void EmptyBackupFolder()
{
    if (vb::MsgBox(QStringLiteral("Are you sure you want to delete all the Backup files?"), vb::vbYesNo,
                   QStringLiteral("Preparing to Delete Backup Files"))
        == vb::vbNo)
        return;
    // The folder the backup copies are written to, whatever its letter case.
    const QString folder = gProposalsFolder.isEmpty() ? QString() : ProposalBackupFolder();
    QStringList files;
    // Empty Backup Folder ignores its errors and goes on with the next step;
    // what could not be listed or deleted is counted in the message.
    // A Backup folder that is a link leads out of the proposals folder: it is
    // not emptied. A folder named like a backup copy is listed too: it stays,
    // and the count of what could not be deleted says so.
    if (!folder.isEmpty() && !vb::IsLink(folder.chopped(1)))
        vb::Try([&] { files = vb::Dir(folder, QStringLiteral("*.qef"), vb::vbDirectory); });
    if (files.isEmpty()) {
        vb::MsgBox(QStringLiteral("No Backup Files Found"));
        return;
    }
    int left = 0;
    for (const QString& name : files) {
        // Only the copies themselves: a link is left where it is.
        const bool deleted = vb::IsPlainFile(folder + name) && vb::Try([&] { vb::Kill(folder + name); });
        if (!deleted)
            ++left;
    }
    // Otherwise the message gives the count left out of the listed total, for example "2 of the 5
    // files".
    if (left == 0)
        vb::MsgBox(QStringLiteral("All files have been deleted from Backup"));
    else
        vb::MsgBox(QString::number(left) + QStringLiteral(" of the ") + QString::number(files.size())
                       + QStringLiteral(" files in Backup could not be deleted."),
                   vb::vbOKOnly | vb::vbExclamation);
}

void AlignFormToSnap()
{
    // A step of 0 or less has no grid to align to.
    if (!(gSnapStep > 0))
        return;
    frmP1& page = vb::Instance<frmP1>();
    const float step = static_cast<float>(gSnapStep);
    // Top is rounded down to a multiple of the step: a top of 1000 with a step of 120 becomes
    // floor(8.33) × 120 = 960.
    page.SetTop(std::floor(static_cast<float>(page.Top()) / step) * step);
}

bool CreateProgramShortcuts(const QString& displayName, const QString& fileName)
{
    QString folder = gProgramFolder;
    // One trailing slash is removed so that exactly one separator joins the folder and the file
    // name.
    if (folder.endsWith(u'/'))
        folder.chop(1);
    const QString target = folder + u'/' + fileName;
    // Both shortcuts are made in one try, so when the desktop one fails the applications one is
    // not attempted and ShowShortcutFailure reports the error; the callers treat the returned
    // value as success before confirming.
    return vb::TryCatch(
        [&] {
            vb::CreateShellLink(vb::ShortcutPlace::Desktop, displayName, target);
            vb::CreateShellLink(vb::ShortcutPlace::Applications, displayName, target);
        },
        ShowShortcutFailure);
}

namespace {
// The names of the shortcuts the program makes.
const QString kProgramShortcut = QStringLiteral("Ambrovel");
const QString kUpgradeShortcut = QStringLiteral("AMBV Kestrove");
const QString kSupportUpgradeShortcut = QStringLiteral("Ambrovel Kestrove");
}  // namespace

void RemoveStaleShortcutTemporaries()
{
    // Passes the three shortcut names this file creates, with an age of 60 * 60.
    vb::RemoveStaleShortcutFiles({kProgramShortcut, kUpgradeShortcut, kSupportUpgradeShortcut}, 60 * 60);
}

void AttachOptionCommands(frmMain& main)
{
    // The sales tax, auto-complete start and snap windows (the toolbar's
    // tax-rate button runs the same item).
    main.mnuOptSalesTax.Click = [] { ShowTaxWindow(false); };
    main.mnuOptACStart.Click = [] { vb::Instance<frmACStart>().Show(); };
    main.mnuToolsSnap.Click = [] { vb::Instance<frmSnap>().Show(); };
    // These toggles capture the main window by reference to flip its own menu check.
    main.mnuOptUnderline.Click = [&main] { ToggleCheck(main.mnuOptUnderline, gUnderlineCategories); };
    main.mnuOptNetwork.Click = RequestNetworkSharePath;
    main.mnuOptCurrencySymbol.Click = ChangeCurrencySymbol;
    main.mnuOptEnableOverwriteFmtTextBoxes.Click = [&main] {
        ToggleCheck(main.mnuOptEnableOverwriteFmtTextBoxes, gOverwriteFormatText);
    };
    main.mnuOptHideTotals.Click = ToggleHideTotals;
    main.mnuOptEmptyBackup.Click = EmptyBackupFolder;
    main.mnuToolsAlignWithSnap.Click = AlignFormToSnap;
    main.mnuToolsDrawCenterLines.Click = [&main] { DrawGridOnActivePage(main); };
    main.mnuToolsClearCenterLines.Click = [&main] { ClearGrid(main); };
    main.mnuToolsCreateShorcut.Click = [] {
        // Each shortcut command confirms only when CreateProgramShortcuts returned true.
        if (CreateProgramShortcuts(kProgramShortcut, QStringLiteral("ambrovel")))
            vb::MsgBox(QStringLiteral("A Shortcut has been successfully added to your Desktop."));
    };
    main.mnuToolsCreateShortcutKV.Click = [] {
        if (CreateProgramShortcuts(kUpgradeShortcut, QStringLiteral("kestrove")))
            vb::MsgBox(QStringLiteral("A Shortcut has been successfully added to your Desktop named AMBV Kestrove."));
    };
    main.mnuSupportUpgrade.Click = [] {
        if (CreateProgramShortcuts(kSupportUpgradeShortcut, QStringLiteral("kestrove")))
            vb::MsgBox(QStringLiteral("A Shortcut has been successfully added to your Desktop."));
    };
    main.mnuToolsRecalculate.Click = [] { RecalculateTotals(); };
    main.mnuAdminDelete.Click = DeleteOldFiles;
    main.mnuAdminDebug.Click = DebugFontPositions;
    main.mnuAdminCheckAddition.Click = CheckAddition;
    // Logon enables the three admin items only for a matching, non-empty password.
    main.mnuAdminLogon.Click = [&main] { Logon(main); };
    main.mnuToolsAdminShowAllLabels.Click = ShowAllLabels;
}
