#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Small text operations shared by the whole program: parts of separator-delimited texts,
// lines and tab-separated columns, and numbers as texts. Operations that return a text
// return a new one; those named Append... add to the given text and return it.

// Parts of texts.
int CountRadky(QStringView text);
int CountZnak(QStringView text, QChar znak);
// The part `index` (from 0) of the text split at `separator`; empty when there is none.
QString GetSubString(QStringView text, int index, QChar separator);
QString GetSubStringTrim(QStringView text, int index, QChar separator);
// The same part as a view into `text`.
QStringView GetSubStringTrimView(QStringView text, int index, QChar separator);
// The first `count` parts as GetSubStringTrimView gives them, found in one pass.
void GetSubStringsTrimView(QStringView text, QChar separator, QStringView* parts, int count);
// The same parts, and whether the whole text (past the last part asked for too) holds a tab.
[[nodiscard]] bool GetSubStringsTrimViewMaTab(QStringView text, QChar separator, QStringView* parts,
                                              int count);
// The part read by the C library's decimal conversion; an empty part gives `fallback`.
qint32 GetSubStringLong(QStringView text, int index, QChar separator, qint32 fallback);
// Returns part `index` at `separator1`; its parts 0 and 1 at `separator2` go, trimmed,
// into `first` and `second`.
QString GetSubStringPair(QStringView text, int index, QChar separator1, QChar separator2,
                         QString& first, QString& second);
// The rest after the `count`-th occurrence of `znak` (after the last one when there are
// fewer); the whole text when there is none or `count` is 0.
QString GetTextZaZnakem(QStringView text, int count, QChar znak);
void ReplaceRadkyTab(QString& text);
void ReplaceTabRadky(QString& text);
void ReplaceTabLf(QString& text);

// Building multi-line texts and tab-separated columns.
QString& AppendRadky4(QString& text, QStringView a, QStringView b, QStringView c, QStringView d);
QString& AppendRadky3(QString& text, QStringView a, QStringView b, QStringView c);
QString& AppendRadky2(QString& text, QStringView a, QStringView b);
QString& AppendRadek(QString& text, QStringView a, bool newLine = true);
// The program's text of `stringId`, then `a`, then a line feed.
QString& AppendRadekTextu(QString& text, int stringId, QStringView a);
QString& AppendSloupec(QString& text, QStringView a);
QString& AppendSloupce2(QString& text, QStringView a, QStringView b);
QString& AppendSloupce3(QString& text, QStringView a, QStringView b, QStringView c);
QString& AppendSloupce4(QString& text, QStringView a, QStringView b, QStringView c, QStringView d);
// Writes the characters QString::fromUtf8 reads from the bytes at `kam`, which has room for as
// many UTF-16 units as there are bytes (no character takes more); the end of what it wrote.
char16_t* Utf8Do(char16_t* kam, QByteArrayView utf8);
// The folder, a path separator unless the folder is empty or already ends with one, then the
// further parts as given.
QString SpojCestu(QStringView folder, QStringView part1 = {}, QStringView part2 = {},
                  QStringView part3 = {});
// Trailing white space removed; then with `append` the character added unless the text ends
// with it, without `append` every trailing occurrence of it removed.
QString EnsureKoncovyZnak(QStringView text, QChar znak, bool append);

// Numbers as texts.
QString LongToString(qint32 value);
// As LongToString; 0 gives an empty text.
QString LongToStringBezNuly(qint32 value);
// Exactly 19 characters, left-padded with "0" (a negative value keeps its "-" in front).
QString LongToString19(qint32 value);
// Ten digits of an account number: blanks and "-" removed, zero-padded on the left, the last
// ten kept; "0000000000" when anything but digits remains.
QString FormatCisloUctu10(QStringView cisloUctu);

// Texts cut to a column width. A width counts characters (code points), so a character
// outside the basic plane is kept or dropped whole, never split into half a surrogate pair.
qsizetype CountZnaky(QStringView text);
// The first `width` characters of the text; the whole text when it is not longer.
QString CutToWidth(QStringView text, qsizetype width);
