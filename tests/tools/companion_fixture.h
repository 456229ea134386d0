// A fixture for the companion windows of the proposal (deposits, footnotes,
// titles, preferences, printers, event dates, contract language): the main
// window opened as the splash opens it, the windows' own state reset, and
// keys typed into the control that has the focus as the keyboard gives them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include "support/main_window_fixture.h"
#include "support/run_tool.h"
#include "shared/file_helpers.h"
#include "output/word_export.h"
#include "platform/keys_owner.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "document/companion_files.h"

namespace testing_support {

class CompanionFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        gDepositsWindow = DepositsWindowLink{};
        PrintToPdfFiles();
    }
    void TearDown() override
    {
        vb::ResetAllForms();
        // The window's link outlives the reset (the window fills it as it is
        // built and empties it as it unloads, which the forms' removal skips).
        gDepositsWindow = DepositsWindowLink{};
        MainWindowFixture::TearDown();
    }

    // A window its command has shown, made the active one.
    template <class F>
    static F& Activated()
    {
        F& f = vb::Instance<F>();
        QApplication::setActiveWindow(f.WindowWidget());
        return f;
    }

    static vb::Control* Focused() { return vb::FocusedControl(); }
    static void Key(Qt::Key key)
    {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyClick(Focused()->Widget(), key);
    }
    static void Type(const QString& text)
    {
        for (QChar c : text) {
            ASSERT_NE(Focused(), nullptr);
            QTest::keyClick(Focused()->Widget(), c.toLatin1());
        }
    }
    // Puts the focus into a box with its whole text selected, as a user
    // does before typing over it.
    static void Into(vb::TextBox& box)
    {
        box.SetFocus();
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(box.Text().size()));
    }
    static void Click(vb::Control& control)
    {
        QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // A click on line `index` of a list, as the mouse gives it.
    static void ClickLine(vb::ListBox& list, int index)
    {
        auto* w = qobject_cast<QListWidget*>(list.Widget());
        ASSERT_NE(w, nullptr);
        ASSERT_LT(index, w->count());
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(index)).center());
    }

    // The lines of every PDF written in this test, as pdftotext reads them.
    static QString PdfText(const QString& path, const QStringList& extra = {})
    {
        return RunTool(QStringLiteral("pdftotext"), extra + QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")});
    }
    static int PdfPages(const QString& path)
    {
        for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {path}).split('\n'))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return -1;
    }
    static QStringList Written() { return vb::ThePrinter().PdfFilesWritten(); }

    // Runs `print` once with a printer that fails when the job opens and once
    // with one that fails when it is sent: each time the error box tells it,
    // no job stays open and no PDF file is left in the folder.
    void ExpectPrintFailuresTold(const std::function<void()>& print)
    {
        for (const vb::PrintStep step : {vb::PrintStep::kOpen, vb::PrintStep::kSend}) {
            SCOPED_TRACE(step == vb::PrintStep::kOpen ? "failing at the first drawing" : "failing at EndDoc");
            vb::SetPrintFailureForTesting([step](const QString&, vb::PrintStep s) { return s == step; });
            const size_t asked = dialogs.Asked().size();
            dialogs.Answer(vb::vbOK);
            print();
            vb::SetPrintFailureForTesting({});
            ASSERT_EQ(dialogs.Asked().size(), asked + 1);
            const QString prompt = dialogs.Asked().back().prompt;
            EXPECT_TRUE(prompt.contains("An error occurred in PrintToolDocument.")) << prompt.toStdString();
            EXPECT_TRUE(prompt.contains("Error Number: 482")) << prompt.toStdString();
            EXPECT_EQ(dialogs.Asked().back().title, "Program Error");
            EXPECT_FALSE(vb::ThePrinter().JobOpen());
            EXPECT_TRUE(Written().isEmpty());
            EXPECT_TRUE(vb::Dir(gProposalsFolder + "Printed/", "*").isEmpty());
        }
    }

    // A preferences file of 34 lines; line 27 holds `title`.
    static QByteArray PrefsFile(const QString& title, const char* autoStart = "3")
    {
        QStringList lines = {"App First Instance:False",  "Shared Directory:",
                             "Company Name:Blossom & Vine Events", "Company Address 1:1 Main St",
                             "Company Address 2:",        "Company City, State Zip:Town, ST 00000",
                             "Company Phone:555",         "Company Fax:556",
                             "Company Website:w",         "Company Email:e",
                             "Page Title:Floral",         "Logo File:",
                             "Logo Left:0",               "Logo Top:0",
                             "Auto Complete Word:True",   QString("Auto Start Position:") + autoStart,
                             "Show FUT:True",             "Minimize FUT:False",
                             "Show Calc:False",           "Default File Format:",
                             "Load Default Format:True",  "Software Install Date:1/1/2021",
                             "Default Printer:",          "Reserved:",
                             "Currency Symbol:$",         "Frequent Terms File:Default Terms.fut",
                             "Load FUT:False",            "Page Titles:" + title,
                             "FUT Position:",             "Font Name:Arial",
                             "Font Size:10",              "Font Color:0",
                             "Font Italic:False",         "Logo Visible:False"};
        return lines.join("\r\n").toLatin1();
    }
};

// The companion windows' fixture with the main window already open as at
// start-up, its opening's questions forgotten.
using OpenedCompanionFixture = OpenedMainWindow<CompanionFixture>;

}  // namespace testing_support
