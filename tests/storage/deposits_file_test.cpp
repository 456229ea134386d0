// The amount of a line of the deposits file.
#include <gtest/gtest.h>

#include <QString>

#include "storage/deposits_file.h"
#include "storage/preferences.h"

TEST(DepositsFile, DepositAmountsTakeTheTextAfterTheLastTab)
{
    // Amounts are read after the currency symbol, here set to the euro sign. A dollar-prefixed
    // amount still reads as 3. A line with no tab is read whole, and text that is no number, or
    // nothing after the last tab, gives 0.
    gCurrencySymbol = QStringLiteral("\u20AC");
    struct Case {
        QString line;
        double amount;
    } cases[] = {
        {"Jun 01\t\t\u20AC 1,500.00", 1500},
        {"Jun 01\tnote\t\u20AC 12.5", 12.5},
        {"250.00", 250},
        {"Jun 01\t\tabc", 0},
        {"Jun 01\t\t", 0},
        {"Jun 01\t\t$ 3.00", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(DepositLineAmount(c.line), c.amount) << c.line.toStdString();
}
