// Dates and times with the classic run-time rules, in a fixed en-US culture
// (m/d/y, English month and day names) whatever the machine's locale. Dates
// are local QDateTime values; arithmetic works on the calendar fields, so
// daylight-saving changes never shift a result.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace vb {

// The current date and time (local). Tests fix them with SetNowForTesting;
// std::nullopt returns to the clock.
QDateTime Now();
QDate Date();
QTime Time();
void SetNowForTesting(std::optional<QDateTime> now);

// Date recognition as the classic run time does it for en-US:
// "12/25/2026", "12-25-2026", "12/25/26", "12/25" (current year), "12/2026"
// (first of month), "December 25, 2026", "Dec 25 2026", "25 December 2026",
// "25-Dec-2026", "2026-12-25", "Friday, December 25, 2026", times "10:30 PM",
// "22:30", "10:30:15", "10 PM", and a date followed or preceded by a time.
// A day-month order is tried when month-day is impossible ("25/12/2026").
// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
// A text with a time only gives the date 12/30/1899.
bool IsDate(const QString& text);
// Raises 13 (Type mismatch) when the text is not a date.
QDateTime CDate(const QString& text);
// As CDate, without raising: false (and `value` untouched) when the text is
// not a date. For scans over many texts where most are dates.
bool TryCDate(const QString& text, QDateTime* value);
// As TryCDate, the date and the time of day apart, with no local time made
// of them (which costs more than the reading itself).
bool TryDateParts(const QString& text, QDate* date, QTime* time);
// The date part (raises 13), and the time part (raises 13).
QDate DateValue(const QString& text);
QTime TimeValue(const QString& text);

// Classic date serials: days since 12/30/1899, time as the fraction.
double DateToSerial(const QDateTime& value);
double DateToSerial(const QDate& date, const QTime& time);
QDateTime DateFromSerial(double serial);
// DateSerial with the classic carrying of months and days out of range
// (DateSerial(2026, 13, 1) is 1/1/2027, DateSerial(2026, 3, 0) is 2/28/2026).
QDate DateSerial(int year, int month, int day);

// Formats a date: named formats "General Date", "Long Date", "Medium Date",
// "Short Date", "Long Time", "Medium Time", "Short Time" (any letter case), or
// custom tokens d dd ddd dddd ddddd dddddd w ww m mm mmm mmmm q y yy yyyy
// h hh n nn s ss ttttt c AM/PM am/pm A/P a/p AMPM; "m"/"mm" right after an
// hour (or right before seconds) are minutes; "/" and ":" are the separators;
// quoted text and backslash-escaped characters are literal, as is any other
// character. An empty pattern is "General Date".
QString FormatDate(const QDateTime& value, const QString& pattern);
QString FormatDate(const QDate& value, const QString& pattern);

// Intervals: "yyyy" years, "q" quarters, "m" months, "y"/"d" days, "w" weeks
// of seven days, "ww" calendar weeks, "h" hours, "n" minutes, "s" seconds.
// DateDiff counts the boundaries crossed from a to b (DateDiff("d", 11 PM, 1 AM
// the next day) is 1); an unknown interval raises 5.
qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b);
qint64 DateDiff(const QString& interval, const QDate& a, const QDate& b);
// Adds n intervals; a month-based addition keeps the day or takes the last
// day of a shorter month (DateAdd("m", 1, 1/31/2026) is 2/28/2026).
QDateTime DateAdd(const QString& interval, qint64 n, const QDateTime& value);
QDate DateAdd(const QString& interval, qint64 n, const QDate& value);

int Year(const QDateTime& value);
int Month(const QDateTime& value);
int Day(const QDateTime& value);
int Hour(const QDateTime& value);
int Minute(const QDateTime& value);
int Second(const QDateTime& value);
// 1 = Sunday .. 7 = Saturday.
int Weekday(const QDateTime& value);
int Year(const QDate& value);
int Month(const QDate& value);
int Day(const QDate& value);
int Weekday(const QDate& value);

// English month and day names ("December", "Dec"; "Friday", "Fri").
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false);  // 1 = Sunday

// Milliseconds from a monotonic clock (the classic tick count).
qint64 GetTickCount();

}  // namespace vb
