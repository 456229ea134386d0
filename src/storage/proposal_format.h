// The fixed-width proposal file (".qef"): the text of every text area of
// pages 1 to 6, each in a field as wide as the area's character limit, in page
// and area order, followed by 100 blank bytes. No header, no separators, no
// line ends. Three older layouts with narrower amount and row fields are read
// (never written); they are recognised by their exact length.
//
// This is the pure codec: page texts to bytes and back. The procedures that
// take the texts from the pages and put them back are in proposal_save.h and
// proposal_open.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Length of a file in the current layout; the byte (1-based) inside the blank
// tail that marks a wedding proposal when it holds "1".
constexpr int kProposalFileLength = 20630;
constexpr int kProposalKindBytePos = 20629;
constexpr int kProposalTailLength = 100;
constexpr int kProposalFieldCount = 300;

// The marker characters of the file (bytes A5, A7 and D8 in Windows-1252).
inline constexpr QChar kTaxExemptMarker = QChar(0x00D8);

// Highest text-area index of page index 0 to 5 (29, 65, 65, 65, 65, 5).
int ProposalAreaMax(int page);

// The field width of an area in the current layout: the limit digits of the
// area's Tag ("Date.025" 25, "Name.060" 60, "Push.120"/"Stop.120" 120, every
// amount and page 6 box 20).
int ProposalFieldWidth(int page, int area);

// Amount areas of pages 1 to 5 (page 1: 20 to 29; pages 2 to 5: 33 to 65).
bool IsProposalAmountArea(int page, int area);
// Item rows of pages 1 to 5 (page 1: 10 to 19; pages 2 to 5: 0 to 32).
bool IsProposalRowArea(int page, int area);

// The widths a layout gives the amount fields (pages 1 to 5 and all of page 6)
// and the item-row fields; date and name fields are 25 and 60 in every layout.
struct ProposalLayout {
    int amountWidth = 20;
    int rowWidth = 120;
};
// 17880: amounts 10; 17170: amounts 10, rows 100; 17770: rows 100; any other
// length: the current widths.
ProposalLayout ProposalLayoutForLength(qint64 length);
int ProposalFieldWidth(int page, int area, const ProposalLayout& layout);

// Page texts of one proposal as the file holds them, by page index 0 to 5 and
// area index (only 0 to ProposalAreaMax(page) are used).
struct ProposalTexts {
    std::array<std::array<QString, 66>, 6> text;
    // Tax-exempt flags of pages 1 to 5; a flagged field starts with byte D8.
    std::array<std::array<bool, 66>, 5> taxExempt{};
    // The proposal kind read from the kind byte (never written: the writer
    // leaves the tail blank).
    bool wedding = false;
};

// The stored form of one field of the current layout before it is padded:
// the text cut to the width, on pages 1 to 5 with the tax-exempt mark in
// front and cut again.
QString ProposalStoredValue(const QString& text, bool taxExempt, int width);

// True when the stored form of the text (with the mark) would not fit its
// field, so part of it would be lost: trailing blanks don't count.
bool ProposalValueTooLong(const QString& text, bool taxExempt, int width);

// The 20630 bytes of a proposal in the current layout. Characters outside
// Windows-1252 are written as "?".
QByteArray EncodeProposalFile(const ProposalTexts& texts);

// The field texts of a proposal file of any length: a field of NUL bytes (or
// lying past the end of the file) reads as empty; trailing NUL bytes of a field
// that the end of the file cuts in two are dropped; pages 1 to 5 lose trailing
// blanks, page 6 leading and trailing blanks. Texts keep their marks (A5, A7,
// D8); `taxExempt` is left false (see TakeTaxExemptMark); `wedding` is set
// from the kind byte.
ProposalTexts DecodeProposalFile(const QByteArray& bytes);

// A stored row "A5 qty A5 text A7 amount": true and its three parts when the
// text starts with A5 and holds a second A5 and an A7 after that one.
struct PackedRowParts {
    QString qty;
    QString text;
    QString amt;
};
bool SplitPackedItemLine(const QString& stored, PackedRowParts* parts);

// An amount field's text starting with the tax-exempt mark: removes the mark
// and returns true.
bool TakeTaxExemptMark(QString& stored);
