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

// The window of page `page` (0 for page 1).
inline PageWindow& PageOf(int page)
{
    if (page == 0) return vb::Instance<frmP1>();
    return ItemPageWindow(page + 1);
}

// `count` proposals, "Client 00000" onwards, in `folder` (ending in "/"):
// each a proposal file and a property file holding `body`. False when one
// could not be written.
inline bool WriteProposalPairs(const QString& folder, int count, const QByteArray& body)
{
    for (int i = 0; i < count; ++i) {
        const QString base = folder + QStringLiteral("Client %1").arg(i, 5, 10, QLatin1Char('0'));
        for (const char* extension : {".qef", ".qpf"}) {
            QFile file(base + QLatin1String(extension));
            if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
                return false;
        }
    }
    return true;
}

// Fills every item row of pages 1 to 5 as typing would leave it and names
// the proposal "Pat Sample".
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
    NameNewProposal(QStringLiteral("Pat Sample"));
}

}  // namespace bench
