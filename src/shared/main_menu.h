// The main window's menu bar: eleven menus and their items, nested up to two
// levels deep, with captions, shortcut keys, separators and the states the
// window is designed with. Each command is the Click handler of its item; an
// item whose command does not exist yet stays disabled, so nothing in the
// window pretends to work.
#pragma once

#include <QString>
#include <vector>

#include "platform/form.h"
#include "platform/menu.h"

// Options of the Options menu that equal their items' check marks; both start
// on and are not saved.
extern bool& gUnderlineCategories;  // "Underline Main Categories when Printing"
// Like gUnderlineCategories, this is a reference to storage defined elsewhere, so every file that
// includes this header reads and writes the same flag.
extern bool& gOverwriteFormatText;  // "Enable Overwriting of Format Text Areas"

// What the file browser lists and opens ("*.qef" unless a command sets
// another), and whether it was opened for a file that is not a proposal.
extern QString& gFileDialogPattern;
extern bool& gFileDialogOther;

// Base of MainWindowFace, which passes itself as the form. Every item is a public member so code
// outside the window can set its state directly, and the three methods below act on the whole tree
// at once.
class MainMenuBar {
private:
    vb::Form* menuForm_;  // declared first: the items below are built on it

protected:
    // Protected, so the bar exists only as a base. MainWindowFace lists vb::Form before this base,
    // so the form passed here is already built when the items below attach to it. Reordering those
    // bases would hand the items a form that is not yet built.
    explicit MainMenuBar(vb::Form* form) : menuForm_(form) {}

public:
    // The whole tree in menu order; a caption "-" is a separator.
    vb::Menu mnuFile{menuForm_, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    // Each item takes its parent's address, so it must be declared after that parent, because
    // members are built in declaration order. The optional fourth argument is the shortcut. Twelve
    // items take Ctrl keys (N, O, T, B, S, R, P, E, F, U, D, M), one takes Shift+Del and six take
    // F keys, so a new shortcut must avoid all of them.
    vb::Menu mnuFileNew{&mnuFile, QStringLiteral("mnuFileNew"), QStringLiteral("&New Proposal File"), QStringLiteral("Ctrl+N")};
    // Open only holds the four Open items below, which name it as their parent. It has no
    // shortcut, and as a menu that only opens its items, DisableCommandsNotBuilt leaves it as it
    // is.
    vb::Menu mnuFileOpen{&mnuFile, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open")};
    vb::Menu mnuFileOpenEvent{&mnuFileOpen, QStringLiteral("mnuFileOpenEvent"), QStringLiteral("Open Proposal File"), QStringLiteral("Ctrl+O")};
    vb::Menu mnuFileOpenFootnotes{&mnuFileOpen, QStringLiteral("mnuFileOpenFootnotes"), QStringLiteral("Open Foo&tnotes"), QStringLiteral("Ctrl+T")};
    vb::Menu mnuFileOpenAddressBook{&mnuFileOpen, QStringLiteral("mnuFileOpenAddressBook"), QStringLiteral("Open Address Book"), QStringLiteral("Ctrl+B")};
    vb::Menu mnuFileOpenTextFile{&mnuFileOpen, QStringLiteral("mnuFileOpenTextFile"), QStringLiteral("Open Text File")};
    vb::Menu mnuFileSaveEvent{&mnuFile, QStringLiteral("mnuFileSaveEvent"), QStringLiteral("&Save Proposal Fi&le"), QStringLiteral("Ctrl+S")};
    vb::Menu mnuFileSaveAs{&mnuFile, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As")};
    vb::Menu mnuFileSaveAsText{&mnuFile, QStringLiteral("mnuFileSaveAsText"), QStringLiteral("Save Proposal as Simple &Text File")};
    vb::Menu mnuFileSaveToWord{&mnuFile, QStringLiteral("mnuFileSaveToWord"), QStringLiteral("Export Proposal to &Word for Formatting")};
    vb::Menu mnuFileCopyProposal{&mnuFile, QStringLiteral("mnuFileCopyProposal"), QStringLiteral("Copy Proposal to Memory (to Paste Elsewhere)")};
    vb::Menu mnuFileConvertRTF{&mnuFile, QStringLiteral("mnuFileConvertRTF"), QStringLiteral("Convert Proposal to Rich Text Format")};
    vb::Menu mnuFileSaveRText{&mnuFile, QStringLiteral("mnuFileSaveRText"), QStringLiteral("Save Proposal as Rich Text File")};
    vb::Menu mnuFileRestoreFromBackup{&mnuFile, QStringLiteral("mnuFileRestoreFromBackup"), QStringLiteral("Replace Original Proposal with this Backup Copy")};
    // Separators get their own names and parents like any item, so removing one means deleting its
    // member. DisableCommandsNotBuilt never disables them.
    vb::Menu mnuFileSep1{&mnuFile, QStringLiteral("mnuFileSep1"), QStringLiteral("-")};
    // Sep1 and Sep2 set Delete Displayed Proposal apart from the save items above it and the print
    // items below it.
    vb::Menu mnuFileDelete{&mnuFile, QStringLiteral("mnuFileDelete"), QStringLiteral("Delete Displayed Proposal")};
    vb::Menu mnuFileSep2{&mnuFile, QStringLiteral("mnuFileSep2"), QStringLiteral("-")};
    vb::Menu mnuFilePrintPreview{&mnuFile, QStringLiteral("mnuFilePrintPreview"), QStringLiteral("Print P&review"), QStringLiteral("Ctrl+R")};
    // Print is a submenu: the Ctrl+P shortcut belongs to its first child, Print All Pages, not to
    // Print itself.
    vb::Menu mnuFilePrint{&mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print")};
    vb::Menu mnuFilePrintAll{&mnuFilePrint, QStringLiteral("mnuFilePrintAll"), QStringLiteral("&Print All Pages"), QStringLiteral("Ctrl+P")};
    vb::Menu mnuFilePrintPage1{&mnuFilePrint, QStringLiteral("mnuFilePrintPage1"), QStringLiteral("Print Page 1")};
    vb::Menu mnuFilePrintPage2{&mnuFilePrint, QStringLiteral("mnuFilePrintPage2"), QStringLiteral("Print Page 2")};
    vb::Menu mnuFilePrintPage3{&mnuFilePrint, QStringLiteral("mnuFilePrintPage3"), QStringLiteral("Print Page 3")};
    vb::Menu mnuFilePrintPage4{&mnuFilePrint, QStringLiteral("mnuFilePrintPage4"), QStringLiteral("Print Page 4")};
    vb::Menu mnuFilePrintPage5{&mnuFilePrint, QStringLiteral("mnuFilePrintPage5"), QStringLiteral("Print Page 5")};
    // Named Page6 and, below, Page6_1, like the storage bar's imgP6 and imgP6_1, which are the
    // picture pairs of page buttons 5 and 6 in MainWindowBars.
    vb::Menu mnuFilePrintPage6{&mnuFilePrint, QStringLiteral("mnuFilePrintPage6"), QStringLiteral("Print Totals and Contract Page")};
    vb::Menu mnuFilePrintPage6_1{&mnuFilePrint, QStringLiteral("mnuFilePrintPage6_1"), QStringLiteral("Print Totals and Contract Page Copy")};
    // SetDesignMenuStates starts this item disabled, so some command has to enable it before it
    // can run.
    vb::Menu mnuFileResume{&mnuFile, QStringLiteral("mnuFileResume"), QStringLiteral("Resume &Editing"), QStringLiteral("Ctrl+E")};
    vb::Menu mnuFileExit{&mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit")};
    // Despite its name, File Format hangs off menuForm_. It is therefore the second top-level
    // menu, next to File, not an item inside it.
    vb::Menu mnuFileFormat{menuForm_, QStringLiteral("mnuFileFormat"), QStringLiteral("File &Format")};
    vb::Menu mnuFileFormatNew{&mnuFileFormat, QStringLiteral("mnuFileFormatNew"), QStringLiteral("&Clear Current Format")};
    vb::Menu mnuFileFormatOpen{&mnuFileFormat, QStringLiteral("mnuFileFormatOpen"), QStringLiteral("&Open Existing Format")};
    vb::Menu mnuFileFormatSave{&mnuFileFormat, QStringLiteral("mnuFileFormatSave"), QStringLiteral("&Save Current Format")};
    vb::Menu mnuFileFormatSaveAs{&mnuFileFormat, QStringLiteral("mnuFileFormatSaveAs"), QStringLiteral("Save Current Format &As...")};
    vb::Menu mnuFileFormatDefault{&mnuFileFormat, QStringLiteral("mnuFileFormatDefault"), QStringLiteral("Se&t Current Format as Default")};
    vb::Menu mnuFileFormatDelete{&mnuFileFormat, QStringLiteral("mnuFileFormatDelete"), QStringLiteral("Delete This Format")};
    // Edit is the third top-level menu, and its Find item carries Ctrl+F.
    vb::Menu mnuEdit{menuForm_, QStringLiteral("mnuEdit"), QStringLiteral("&Edit")};
    vb::Menu mnuEditCompInfo{&mnuEdit, QStringLiteral("mnuEditCompInfo"), QStringLiteral("Edit Company Info")};
    vb::Menu mnuEditTitles{&mnuEdit, QStringLiteral("mnuEditTitles"), QStringLiteral("Proposal Page Titles and Subtitles")};
    vb::Menu mnuEditSpellCheck{&mnuEdit, QStringLiteral("mnuEditSpellCheck"), QStringLiteral("Chec&k Spelling")};
    vb::Menu mnuEditFind{&mnuEdit, QStringLiteral("mnuEditFind"), QStringLiteral("&Find"), QStringLiteral("Ctrl+F")};
    // Edit Control is also top-level, not inside Edit. It holds three submenus (Text Box, Label,
    // Logo) followed by one command, Edit All Text Area Fonts.
    vb::Menu mnuEditCtrl{menuForm_, QStringLiteral("mnuEditCtrl"), QStringLiteral("&Edit Control")};
    // Text Box is a second-level submenu, so its items are the deepest in the tree: bar, Edit
    // Control, Text Box, item.
    vb::Menu mnuEditTextBox{&mnuEditCtrl, QStringLiteral("mnuEditTextBox"), QStringLiteral("Text Box")};
    vb::Menu mnuEditTextColumns{&mnuEditTextBox, QStringLiteral("mnuEditTextColumns"), QStringLiteral("Add Columns"), QStringLiteral("F8")};
    // Break0 to Break8 are nine separators that split the Text Box items into ten groups: columns,
    // bold and centring, case, frequent terms, delete and undo, copy/cut/paste, moving, tax,
    // deselect, and properties.
    vb::Menu mnuEditTextBreak0{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak0"), QStringLiteral("-")};
    vb::Menu mnuEditTextBold{&mnuEditTextBox, QStringLiteral("mnuEditTextBold"), QStringLiteral("Make Bold")};
    vb::Menu mnuEditTextNormal{&mnuEditTextBox, QStringLiteral("mnuEditTextNormal"), QStringLiteral("Not Bold")};
    vb::Menu mnuEditTextCenter{&mnuEditTextBox, QStringLiteral("mnuEditTextCenter"), QStringLiteral("Centrally Align for Printing")};
    vb::Menu mnuEditTextBreak1{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak1"), QStringLiteral("-")};
    vb::Menu mnuEditTextSelLCase{&mnuEditTextBox, QStringLiteral("mnuEditTextSelLCase"), QStringLiteral("Lower Case Selected Text")};
    vb::Menu mnuEditTextSelPCase{&mnuEditTextBox, QStringLiteral("mnuEditTextSelPCase"), QStringLiteral("Proper Case Selected Text")};
    vb::Menu mnuEditTextSelUCase{&mnuEditTextBox, QStringLiteral("mnuEditTextSelUCase"), QStringLiteral("Upper Case Selected Text")};
    vb::Menu mnuEditTextBreak2{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak2"), QStringLiteral("-")};
    // Only Add has a shortcut, F9; editing or removing a frequent term has none.
    vb::Menu mnuEditTextAddFUT{&mnuEditTextBox, QStringLiteral("mnuEditTextAddFUT"), QStringLiteral("Add to Frequent Terms"), QStringLiteral("F9")};
    vb::Menu mnuEditTextEditFUT{&mnuEditTextBox, QStringLiteral("mnuEditTextEditFUT"), QStringLiteral("Edit this Frequent Term")};
    vb::Menu mnuEditTextDeleteFUT{&mnuEditTextBox, QStringLiteral("mnuEditTextDeleteFUT"), QStringLiteral("Remove from Frequent Terms")};
    vb::Menu mnuEditTextBreak3{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak3"), QStringLiteral("-")};
    vb::Menu mnuEditTextDelete{&mnuEditTextBox, QStringLiteral("mnuEditTextDelete"), QStringLiteral("Delete Contents"), QStringLiteral("Shift+Del")};
    vb::Menu mnuEditTextUndo{&mnuEditTextBox, QStringLiteral("mnuEditTextUndo"), QStringLiteral("Undo Delete"), QStringLiteral("Ctrl+U")};
    vb::Menu mnuEditTextBreak4{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak4"), QStringLiteral("-")};
    // Copy, Cut and Paste take F2, F3 and F4 in that order. The only other function keys in the
    // tree are F8, F9 and F11.
    vb::Menu mnuEditTextCopy{&mnuEditTextBox, QStringLiteral("mnuEditTextCopy"), QStringLiteral("Copy Selected Text Areas"), QStringLiteral("F2")};
    vb::Menu mnuEditTextCut{&mnuEditTextBox, QStringLiteral("mnuEditTextCut"), QStringLiteral("Cut Selected Text Areas"), QStringLiteral("F3")};
    vb::Menu mnuEditTextPaste{&mnuEditTextBox, QStringLiteral("mnuEditTextPaste"), QStringLiteral("Paste Copied Text Areas"), QStringLiteral("F4")};
    vb::Menu mnuEditTextBreak5{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak5"), QStringLiteral("-")};
    vb::Menu mnuEditTextMoveDown{&mnuEditTextBox, QStringLiteral("mnuEditTextMoveDown"), QStringLiteral("Move Contents Down")};
    vb::Menu mnuEditTextMoveUp{&mnuEditTextBox, QStringLiteral("mnuEditTextMoveUp"), QStringLiteral("Move Contents Up")};
    vb::Menu mnuEditTextBreak6{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak6"), QStringLiteral("-")};
    vb::Menu mnuEditTextTaxExempt{&mnuEditTextBox, QStringLiteral("mnuEditTextTaxExempt"), QStringLiteral("Make this Area Tax Exempt")};
    vb::Menu mnuEditTextTaxable{&mnuEditTextBox, QStringLiteral("mnuEditTextTaxable"), QStringLiteral("Make this Area Taxable")};
    vb::Menu mnuEditTextBreak7{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak7"), QStringLiteral("-")};
    vb::Menu mnuEditTextDeselect{&mnuEditTextBox, QStringLiteral("mnuEditTextDeselect"), QStringLiteral("Deselect Text Areas and Clear Memory"), QStringLiteral("Ctrl+D")};
    vb::Menu mnuEditTextBreak8{&mnuEditTextBox, QStringLiteral("mnuEditTextBreak8"), QStringLiteral("-")};
    vb::Menu mnuEditTextProperties{&mnuEditTextBox, QStringLiteral("mnuEditTextProperties"), QStringLiteral("Properties")};
    // Label and Logo are the other two submenus of Edit Control, so their items sit at the same
    // depth as the Text Box items.
    vb::Menu mnuEditLabel{&mnuEditCtrl, QStringLiteral("mnuEditLabel"), QStringLiteral("Label")};
    vb::Menu mnuEditLabelProps{&mnuEditLabel, QStringLiteral("mnuEditLabelProps"), QStringLiteral("Label &Properties")};
    vb::Menu mnuEditLabelSelectAll{&mnuEditLabel, QStringLiteral("mnuEditLabelSelectAll"), QStringLiteral("&Select All")};
    vb::Menu mnuEditLabelDeselectAll{&mnuEditLabel, QStringLiteral("mnuEditLabelDeselectAll"), QStringLiteral("&DeSelect All")};
    vb::Menu mnuEditLogo{&mnuEditCtrl, QStringLiteral("mnuEditLogo"), QStringLiteral("Logo")};
    vb::Menu mnuEditLogoOpen{&mnuEditLogo, QStringLiteral("mnuEditLogoOpen"), QStringLiteral("Select Different Logo")};
    vb::Menu mnuEditLogoSave{&mnuEditLogo, QStringLiteral("mnuEditLogoSave"), QStringLiteral("Save this Logo as Default")};
    vb::Menu mnuEditLogoVisible{&mnuEditLogo, QStringLiteral("mnuEditLogoVisible"), QStringLiteral("Show Logo")};
    vb::Menu mnuEditLogoBorder{&mnuEditLogo, QStringLiteral("mnuEditLogoBorder"), QStringLiteral("Show Logo with Border")};
    // This is the only command placed directly under Edit Control, after its three submenus.
    vb::Menu mnuEditAllTextFonts{&mnuEditCtrl, QStringLiteral("mnuEditAllTextFonts"), QStringLiteral("Edit &All Text Area Fonts")};
    // View, Manage, Options, Tools, Support, Feedback and Help follow as the fifth to eleventh
    // top-level menus.
    vb::Menu mnuView{menuForm_, QStringLiteral("mnuView"), QStringLiteral("&View")};
    vb::Menu mnuViewEventDates{&mnuView, QStringLiteral("mnuViewEventDates"), QStringLiteral("All Proposals by Date")};
    vb::Menu mnuViewExpiredEvents{&mnuView, QStringLiteral("mnuViewExpiredEvents"), QStringLiteral("Show Expired Proposals")};
    vb::Menu mnuViewNewEvents{&mnuView, QStringLiteral("mnuViewNewEvents"), QStringLiteral("All Proposals within 10 days of Today")};
    // Manage, Options, Support and Feedback mark no access letter with '&', unlike the other
    // top-level captions.
    vb::Menu mnuManage{menuForm_, QStringLiteral("mnuManage"), QStringLiteral("Manage")};
    vb::Menu mnuManageDeposits{&mnuManage, QStringLiteral("mnuManageDeposits"), QStringLiteral("Open &Deposit Manager"), QStringLiteral("Ctrl+M")};
    vb::Menu mnuManageEditor{&mnuManage, QStringLiteral("mnuManageEditor"), QStringLiteral("Open Contract Language Editor")};
    vb::Menu mnuOpt{menuForm_, QStringLiteral("mnuOpt"), QStringLiteral("Options")};
    vb::Menu mnuOptFUT{&mnuOpt, QStringLiteral("mnuOptFUT"), QStringLiteral("Show &Frequently Used Terms")};
    vb::Menu mnuOptCalc{&mnuOpt, QStringLiteral("mnuOptCalc"), QStringLiteral("Show &Calculator")};
    vb::Menu mnuOptPrinterOffset{&mnuOpt, QStringLiteral("mnuOptPrinterOffset"), QStringLiteral("Change Printer Offsets")};
    vb::Menu mnuOptPrinter{&mnuOpt, QStringLiteral("mnuOptPrinter"), QStringLiteral("Change Default Printer")};
    vb::Menu mnuOptACStart{&mnuOpt, QStringLiteral("mnuOptACStart"), QStringLiteral("Change Auto Word Complete Start Position")};
    vb::Menu mnuOptSalesTax{&mnuOpt, QStringLiteral("mnuOptSalesTax"), QStringLiteral("Check Sales &Tax Rate")};
    vb::Menu mnuOptNetwork{&mnuOpt, QStringLiteral("mnuOptNetwork"), QStringLiteral("Set Up Network Share Path")};
    vb::Menu mnuOptCurrencySymbol{&mnuOpt, QStringLiteral("mnuOptCurrencySymbol"), QStringLiteral("Change Currency Symbol")};
    // Its check mark stands for gOverwriteFormatText, and SetDesignMenuStates checks it, so the
    // mark and the flag agree at start. A handler that flips one has to flip the other.
    vb::Menu mnuOptEnableOverwriteFmtTextBoxes{&mnuOpt, QStringLiteral("mnuOptEnableOverwriteFmtTextBoxes"), QStringLiteral("Enable Overwriting of Format Text Areas")};
    vb::Menu mnuOptHideTotals{&mnuOpt, QStringLiteral("mnuOptHideTotals"), QStringLiteral("Hide Grand Totals on Final Page")};
    vb::Menu mnuOptUserPref{&mnuOpt, QStringLiteral("mnuOptUserPref"), QStringLiteral("User Preferences")};
    vb::Menu mnuOptCopyToPersonalAddressBook{&mnuOpt, QStringLiteral("mnuOptCopyToPersonalAddressBook"), QStringLiteral("Add Proposal Client to Personal Style Address Book")};
    vb::Menu mnuOptCopyToBusinessAddressBook{&mnuOpt, QStringLiteral("mnuOptCopyToBusinessAddressBook"), QStringLiteral("Add Proposal Client to Business Style Address Book")};
    // Its check mark stands for gUnderlineCategories, so the item and the flag are changed
    // together.
    vb::Menu mnuOptUnderline{&mnuOpt, QStringLiteral("mnuOptUnderline"), QStringLiteral("Underline Main Categories when Printing")};
    vb::Menu mnuOptSetDefaultFonts{&mnuOpt, QStringLiteral("mnuOptSetDefaultFonts"), QStringLiteral("Save Current Font Properties as Default")};
    vb::Menu mnuOptEmptyBackup{&mnuOpt, QStringLiteral("mnuOptEmptyBackup"), QStringLiteral("Empty Backup Folder")};
    // Tools holds eight commands and then one submenu, Administrator. Recalculate Totals is the
    // only one of them with a shortcut (F11).
    vb::Menu mnuTools{menuForm_, QStringLiteral("mnuTools"), QStringLiteral("&Tools")};
    vb::Menu mnuToolsSnap{&mnuTools, QStringLiteral("mnuToolsSnap"), QStringLiteral("Change Snap")};
    vb::Menu mnuToolsAlignWithSnap{&mnuTools, QStringLiteral("mnuToolsAlignWithSnap"), QStringLiteral("Align Form to Snap")};
    vb::Menu mnuToolsDrawCenterLines{&mnuTools, QStringLiteral("mnuToolsDrawCenterLines"), QStringLiteral("Draw Grid")};
    vb::Menu mnuToolsClearCenterLines{&mnuTools, QStringLiteral("mnuToolsClearCenterLines"), QStringLiteral("Clear Grid")};
    vb::Menu mnuToolsCreateShorcut{&mnuTools, QStringLiteral("mnuToolsCreateShorcut"), QStringLiteral("Create Shorcut on the Desktop")};
    vb::Menu mnuToolsCreateShortcutKV{&mnuTools, QStringLiteral("mnuToolsCreateShortcutKV"), QStringLiteral("Create Shorcut for the Kestrove")};
    // This is a second printer-offset item, besides the Options menu's Change Printer Offsets.
    // Each member is its own item with its own Click handler.
    vb::Menu mnuToolsPrinterOffsets{&mnuTools, QStringLiteral("mnuToolsPrinterOffsets"), QStringLiteral("Adjust Printer Offsets")};
    // This is a menu item separate from the toolbar's cmdReCalc button in MainWindowBars.
    vb::Menu mnuToolsRecalculate{&mnuTools, QStringLiteral("mnuToolsRecalculate"), QStringLiteral("&Recalculate Totals"), QStringLiteral("F11")};
    // Administrator's nine items are named mnuAdmin..., except mnuToolsAdminShowAllLabels. All
    // nine take it as their parent, and that parent, not the name, is what places them.
    vb::Menu mnuToolsAdmin{&mnuTools, QStringLiteral("mnuToolsAdmin"), QStringLiteral("Administrator")};
    vb::Menu mnuAdminDelete{&mnuToolsAdmin, QStringLiteral("mnuAdminDelete"), QStringLiteral("Delete Old Files")};
    vb::Menu mnuAdminDebug{&mnuToolsAdmin, QStringLiteral("mnuAdminDebug"), QStringLiteral("Debug Font Position Descrepancies")};
    vb::Menu mnuAdminCheckAddition{&mnuToolsAdmin, QStringLiteral("mnuAdminCheckAddition"), QStringLiteral("Check Addition")};
    vb::Menu mnuAdminLogon{&mnuToolsAdmin, QStringLiteral("mnuAdminLogon"), QStringLiteral("Logon")};
    vb::Menu mnuAdminTestCode{&mnuToolsAdmin, QStringLiteral("mnuAdminTestCode"), QStringLiteral("Test Code")};
    vb::Menu mnuToolsAdminShowAllLabels{&mnuToolsAdmin, QStringLiteral("mnuToolsAdminShowAllLabels"), QStringLiteral("Show All Labels")};
    vb::Menu mnuAdminConvert{&mnuToolsAdmin, QStringLiteral("mnuAdminConvert"), QStringLiteral("Convert Page 6 Text from 200 to 100 bytes")};
    vb::Menu mnuAdminRecalc{&mnuToolsAdmin, QStringLiteral("mnuAdminRecalc"), QStringLiteral("Manually Force Re-Calculation")};
    vb::Menu mnuAdminPrintAll{&mnuToolsAdmin, QStringLiteral("mnuAdminPrintAll"), QStringLiteral("Force Print of All Pages")};
    vb::Menu mnuSupport{menuForm_, QStringLiteral("mnuSupport"), QStringLiteral("Support")};
    vb::Menu mnuSupportUpdates{&mnuSupport, QStringLiteral("mnuSupportUpdates"), QStringLiteral("Check for Updates (Internet Connection Required)")};
    vb::Menu mnuSupportUpgrade{&mnuSupport, QStringLiteral("mnuSupportUpgrade"), QStringLiteral("Install Upgrade for this Software")};
    vb::Menu mnuSupportErrorLog{&mnuSupport, QStringLiteral("mnuSupportErrorLog"), QStringLiteral("Send Error Log File (Internet Connection Required)")};
    vb::Menu mnuSupportFree{&mnuSupport, QStringLiteral("mnuSupportFree"), QStringLiteral("About Free Technical Support")};
    vb::Menu mnuFeedback{menuForm_, QStringLiteral("mnuFeedback"), QStringLiteral("Feedback")};
    vb::Menu mnuFeedbackReportBug{&mnuFeedback, QStringLiteral("mnuFeedbackReportBug"), QStringLiteral("Report Software Problem (Internet Connection Required)")};
    vb::Menu mnuFeedbackSuggestions{&mnuFeedback, QStringLiteral("mnuFeedbackSuggestions"), QStringLiteral("Offer Product Suggestion (Internet Connection Required)")};
    // Help is the eleventh and last top-level menu, so its items end both the declaration order
    // and the menu order.
    vb::Menu mnuHelp{menuForm_, QStringLiteral("mnuHelp"), QStringLiteral("&Help")};
    vb::Menu mnuHelpAbout{&mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("About")};
    vb::Menu mnuHelpTutorial{&mnuHelp, QStringLiteral("mnuHelpTutorial"), QStringLiteral("Quick Start Tutorial")};
    vb::Menu mnuHelpContents{&mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("Contents")};
    vb::Menu mnuHelpNextVersion{&mnuHelp, QStringLiteral("mnuHelpNextVersion"), QStringLiteral("Features in the Next Version Release")};
    vb::Menu mnuHelpFAQ{&mnuHelp, QStringLiteral("mnuHelpFAQ"), QStringLiteral("Visit Our Website for Frequently Asked Questions")};
    vb::Menu mnuHelpShortCuts{&mnuHelp, QStringLiteral("mnuHelpShortCuts"), QStringLiteral("Show Short&cuts")};
    // A new item goes where it should appear, after its parent and among its siblings, because
    // declaration order is both build order and menu order.
    vb::Menu mnuHelpVersion{&mnuHelp, QStringLiteral("mnuHelpVersion"), QStringLiteral("Get Software Version")};

    // Every menu and item in menu order.
    std::vector<vb::Menu*> MenuItems();
    // The states the window is designed with: the hidden items, Resume
    // Editing disabled, Enable Overwriting of Format Text Areas checked.
    void SetDesignMenuStates();
    // Disables every item that would run a command when none is attached
    // (separators and the menus that only open their items stay as they are).
    void DisableCommandsNotBuilt();
};

// Enables `item` only when it has a command to run; disables it otherwise.
void EnableMenuCommand(vb::Menu& item, bool enabled);
