// Text in the single-byte Windows-1252 code page, the encoding of every text
// file the program reads and writes. Every byte maps to one character and back,
// so reading and writing a file never changes a byte; a character outside the
// code page is written as '?'.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace vb {

// Encodes text as Windows-1252 bytes; characters outside the code page become '?'.
QByteArray ToAnsi(const QString& text);

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters of the same
// number, so every byte sequence survives a round trip.
QString FromAnsi(const QByteArray& bytes);

// One character's byte ('?' when the character is outside the code page).
char AnsiByte(QChar c);

// One byte's character.
QChar AnsiChar(unsigned char byte);

// Whether the code page holds `c`, so that it survives a file unchanged.
bool IsAnsi(QChar c);

// `text` without the characters the code page can't hold (a character beyond
// the first 65536, such as an emoji, goes whole).
QString KeepAnsi(const QString& text);

}  // namespace vb
