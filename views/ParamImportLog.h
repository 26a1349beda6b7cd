#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>

class CAoImportLog;
class CAoObdobi;

// The lines that the parameter imports write to their logs and the field splitting of their
// text files.

// Messages of the parameter lists' files.
inline constexpr int kParamNelzeOtevrit = 16101;
inline constexpr int kParamNelzeVytvorit = 16102;

// The log of an import beside its input: the folder and base name of the input with ".log".
QString CestaImportLogu(const QString& vstup);

// One result of a record: an error (15000 on) as its message and the input line after it, a
// warning (10000 to 14998) the same way as warning lines, 0 the OK line with the input line. The
// message is the string of the code with the argument in place of its "%s"/"%d". An empty
// input line writes only the message. Returns the code of an error or a warning, else 0.
int ZapsatVysledekImportu(CAoImportLog& log, int kod, const QString& radek,
                          const QString& argument = {});

// Whether a record's date belongs to the import: not before a valid "from", not after a valid
// "to"; an end that is not given is replaced by the test against the current period, so that
// without a range only dates of the current month pass.
bool JeDatumImportu(const COleDateTime& datum, const CAoObdobi& aktualni, const COleDateTime& od,
                    const COleDateTime& doDatum);

// The text of a result code with its argument.
QString TextVysledku(int kod, const QString& argument = {});

// Splits a line of an exchange text file at "|"; the "|" that closes the line gives no field.
// A backslash escapes the next character ("\|" a separator inside a text, "\\" a backslash,
// "\r" and "\n" a line break), so that texts holding them come back as they were exported.
QStringList RozdelitVetu(const QString& radek);
// The reverse for one field: separators, backslashes and line breaks escaped.
QString EscapovatPole(const QString& text);
