// The rate texts of the sales tax file: the five characters a rate is
// stored as, and the number a stored text is read as.
#include <gtest/gtest.h>

#include <QString>

#include "storage/sales_tax.h"

namespace {

TEST(SalesTaxValues, RateTextsAreFiveCharactersOfTheTwoDecimalForm)
{
    const struct {
        double rate;
        const char* text;
    } cases[] = {
        {7.25, "7.25 "}, {7.5, "7.50 "}, {10, "10.00"}, {0, ".00  "}, {0.5, ".50  "},
        {100, "100.0"}, {123.45, "123.4"}, {7.255, "7.26 "}, {99.999, "100.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaxRateTextOf(c.rate), QString::fromLatin1(c.text)) << c.rate;
}

TEST(SalesTaxValues, LeadingNumbersOfRateTexts)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"7.25 ", 7.25}, {"  7.5", 7.5}, {".00  ", 0}, {"     ", 0}, {"abc  ", 0},
                 {"-2.5 ", -2.5}, {"1.2.3", 1.2}, {"12ab ", 12}, {"1 2  ", 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

}  // namespace
