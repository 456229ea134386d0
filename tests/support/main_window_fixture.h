// A fixture for tests of the main window and the document state: a program
// folder with a proposals folder, preferences and a sales tax rate as the
// splash would have left them, every program state reset, and the main
// window loaded as the splash opens it (its load builds the seven pages and
// starts an empty proposal).
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "shared/core_state.h"
#include "core/frmMain.h"
#include "document/block_memory.h"
#include "document/block_undo.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "document/new_proposal.h"
#include "document/page_switch.h"
#include "document/proposal_open.h"
#include "document/property_file.h"
#include "document/totals.h"
#include "output/printer_fonts.h"
#include "pages/frmP1.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_page.h"
#include "pages/page1_builder.h"
#include "shared/page_data.h"
#include "pages/text_font.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "platform/vbdates.h"
#include "storage/event_dates.h"
#include "document/format_file.h"
#include "shared/format_open.h"
#include "storage/layout_lines.h"
#include "storage/layout_props.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "storage/sales_tax.h"
#include "shared/state_reset.h"
#include "support/preferences_read.h"
#include "support/program_fixture.h"

namespace testing_support {

class MainWindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        vb::Screen::SetSizeForTesting(1280, 1024);
        MakeFolder(QStringLiteral("Proposals/Backup"));
        SetUpPreferences();
        WriteFile(QStringLiteral("Proposals/SalesTax.txt"), "7.50 ");
        // Today is Wednesday, March 10, 2021.
        vb::SetNowForTesting(QDateTime(QDate(2021, 3, 10), QTime(9, 0)));
    }

    // What reading the preferences and the fonts leaves behind.
    void SetUpPreferences()
    {
        SetPreferencesAsRead(ProgramFolder());
        gDefaultFontColor = 0;
        gDefaultFontItalic = false;
        gLogoVisible = false;
        gPrefShowFUT = true;
        gPrefAutoComplete = true;
        gPrefAutoStartPos = 3;
    }

    // Printing writes PDF files, as on a desktop with a PDF printer; none
    // written yet.
    static void PrintToPdfFiles()
    {
        vb::SetNoPrintersForTesting(false);
        vb::SelectPrinter(vb::kPdfPrinterName);
        vb::ThePrinter().ClearPdfFilesWritten();
    }

    // Unloads every window and puts the program state back as before the
    // first opening (the folders and files stay).
    void StartOver()
    {
        vb::ResetAllForms();
        ResetProgramState();
        UseProgramFolder();
        vb::Screen::SetSizeForTesting(1280, 1024);
        vb::SetNowForTesting(QDateTime(QDate(2021, 3, 10), QTime(9, 0)));
        SetUpPreferences();
    }

    // A proposal file whose event date box holds `date`.
    void WriteProposal(const QString& name, const QByteArray& date)
    {
        WriteFile(QStringLiteral("Proposals/") + name, date.leftJustified(25, ' ', true) + QByteArray(20605, ' '));
    }

    // Shows the main window as the splash does; its load runs now. With no
    // proposal in the folder the load says "No Events Found" (answered here).
    frmMain& OpenMainWindow(bool expectNoEvents = true)
    {
        if (expectNoEvents)
            dialogs.Answer(vb::vbOK);
        frmMain& main = vb::Instance<frmMain>();
        main.Show();
        return main;
    }

    // Opens the proposal file `name` of `folder` as the file browser does:
    // the file and then its layout.
    static void OpenAsTheFileBrowserDoes(const QString& folder, const QString& name)
    {
        gSelectedFile = name;
        gCurrentFolder = folder;
        gFileOpen = true;
        StartNewFile();
        OpenEventFile();
        ReadFileProperties();
    }

    static frmMain& Main() { return vb::Instance<frmMain>(); }
    static frmP1& Page1() { return vb::Instance<frmP1>(); }
    static frmP6& Page6() { return vb::Instance<frmP6>(); }
    static frmP6_1& Page6Copy() { return vb::Instance<frmP6_1>(); }
    static ItemPage& ItemPageNumber(int number) { return ItemPageWindow(number); }
};

// The main window already open as at start-up, on `Fixture` (a
// MainWindowFixture or one built on it). The questions its opening asked
// ("No Events Found") are answered and then forgotten, so that the answers a
// test scripts and the questions it counts are its own.
template <class Fixture>
class OpenedMainWindow : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        Open();
    }

    // What a fixture or a test sets up before the main window opens.
    virtual void BeforeOpening() {}

    // Starts over (StartOver) and opens the main window again as at the
    // case's start: the next row of a table of cases starts as the fixture
    // starts.
    void OpenAgain()
    {
        this->StartOver();
        Open();
    }

private:
    void Open()
    {
        BeforeOpening();
        this->OpenMainWindow();
        vb::DialogResponder::Clear();
    }
};

using OpenedMainWindowFixture = OpenedMainWindow<MainWindowFixture>;

}  // namespace testing_support
