// A program folder and a full proposal for the benchmarks that save and open
// one: every row of pages 1 to 5 filled, with an amount, every third row with
// quantity columns (so a save also writes the property file); page 6 holds
// the totals.
#pragma once

#include <QDir>
#include <cstdio>
#include <QFile>
#include <QString>

#include "shared/core_state.h"
#include "shared/document_state.h"
#include "document/totals.h"
#include "output/printer_fonts.h"
#include "pages/frmP1.h"
#include "pages/item_page.h"
#include "shared/page_data.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "support/preferences_read.h"

namespace bench {

// Answers the program's dialogs while a benchmark runs: "No Events Found" is
// expected when the main window loads over an empty folder; any other is
// printed and counted in the variable returned, which a benchmark's verdict
// checks.
inline int& CountUnexpectedDialogs()
{
    static int unexpected = 0;
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        if (d.prompt != QStringLiteral("No Events Found")) {
            std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(d.prompt));
            ++unexpected;
        }
    });
    return unexpected;
}

// `folder` (ending in "/") as the program folder, with a proposals folder, a
// tax rate and the settings reading the preferences would leave.
inline void SetUpProgramFolder(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("Proposals/Backup"));
    vb::SetAppPathForTesting(folder.chopped(1));
    testing_support::SetPreferencesAsRead(folder);
    vb::Screen::SetSizeForTesting(1280, 1024);
    QFile tax(gProposalsFolder + QStringLiteral("SalesTax.txt"));
    if (tax.open(QIODevice::WriteOnly))
        tax.write("7.50 ");
}

// Fills every item row of pages 1 to 5 as typing would leave it and names
// the proposal "Pat Sample".
inline PageWindow& PageOf(int page)
{
    if (page == 0) return vb::Instance<frmP1>();
    return ItemPageWindow(page + 1);
}

// Fills every item row of pages 1 to 5 as typing would leave it.
inline void TypeFullProposal()
{
    gSuppressPageEvents = true;
    frmP1& p1 = vb::Instance<frmP1>();
    const char* client[] = {"June 14, 2025", "6:30 PM", "Pat Sample", "12 Elm Street", "Springfield, IL 62701",
                            "(217) 555-0100", "(217) 555-0101", "Grand Hall", "400 Main Street", "Springfield"};
    for (int i = 0; i <= 9; ++i) {
        p1.txt(i).SetText(QString::fromLatin1(client[i]));
        gPage1Texts[i] = QString::fromLatin1(client[i]);
    }
    for (int page = 0; page <= 4; ++page) {
        PageWindow& w = PageOf(page);
        const int first = page == 0 ? 10 : 0;
        const int last = page == 0 ? 19 : 32;
        const int amountOffset = page == 0 ? 10 : 33;
        for (int row = first; row <= last; ++row) {
            const QString text = QStringLiteral("Row %1 of page %2: centerpieces with roses, tulips and candles")
                                     .arg(row)
                                     .arg(page + 1);
            const double amount = 10.25 * (row + 1) + page;
            const QString amountText = vb::Format(amount, QStringLiteral("###,##0.00"));
            w.txt(row).SetText(text);
            PageTexts(page)[row] = text;
            if (row % 3 == 0) {
                auto& qty = page == 0 ? p1.txtQty : ItemPageWindow(page + 1).txtQty;
                auto& amt = page == 0 ? p1.txtAmt : ItemPageWindow(page + 1).txtAmt;
                qty(row).SetText(QStringLiteral("2"));
                amt(row).SetText(vb::Format(amount / 2, QStringLiteral("###,###.00")));
                qty(row).SetTag(QString());
                amt(row).SetTag(QString());
                qty(row).SetVisible(true);
                amt(row).SetVisible(true);
                w.txt(row).SetLeft(1440);
                w.txt(row).SetWidth(6270);
                PageTexts(page)[row] = PackedItemLine(qty(row).Text(), text, amt(row).Text());
            }
            const int a = row + amountOffset;
            w.txt(a).SetText(amountText);
            PageTexts(page)[a] = amountText;
            gItemAmounts[page][a] = amount;
            gItemTaxable[page][a] = amount;
        }
        w.CalculateMyTotals();
    }
    gSuppressPageEvents = false;
    UpdateTotals();
    gProposalBaseName = QStringLiteral("Pat Sample");
    gProposalFileName = QStringLiteral("Pat Sample.qef");
}

}  // namespace bench
