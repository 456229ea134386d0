// The values of a frequent terms list: whether a term is listed already,
// and the price in brackets a term may carry.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "storage/terms_file.h"

TEST(TermAlreadyInList, ComparesTrimmedItemsIgnoringCase)
{
    const QStringList items = {"  Roses  ", "Arch"};
    EXPECT_TRUE(TermAlreadyInList(items, "ROSES"));
    EXPECT_TRUE(TermAlreadyInList(items, "arch"));
    EXPECT_FALSE(TermAlreadyInList(items, " roses"));  // the argument is not trimmed
    EXPECT_FALSE(TermAlreadyInList(items, "Vase"));
    EXPECT_FALSE(TermAlreadyInList(items.mid(0, 1), "arch"));  // only the items given count
}

TEST(TermPrice, OnlyWellFormedBracketsGiveAPrice)
{
    struct Case {
        QString term;
        bool priced;
        QString text, price;
    } cases[] = {
        {"Roses [12.50]", true, "Roses ", "12.50"},
        {"Arch[100]", true, "Arch", "100"},
        {"[5]", true, "", "5"},
        {"Tent [1,200.00] extra", true, "Tent ", "1,200.00"},
        {"a]b[c", false, "a]b[c", ""},
        {"a]b[c]", false, "a]b[c]", ""},
        {"open [only", false, "open [only", ""},
        {"close] only", false, "close] only", ""},
        {"plain", false, "plain", ""},
    };
    for (const Case& c : cases) {
        QString text, price;
        EXPECT_EQ(SplitTermPrice(c.term, &text, &price), c.priced) << c.term.toStdString();
        EXPECT_EQ(text, c.text) << c.term.toStdString();
        EXPECT_EQ(price, c.price) << c.term.toStdString();
    }
}
