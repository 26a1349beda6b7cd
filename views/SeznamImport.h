#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

// The import of list rows from an exchange text file (Windows-1250, one record per line): every
// line is split into fields, handed to the list's record handler, and the first faulty line is
// written with its message to a log beside the input, which ends the reading. The list applies
// what it collected once the reading is over.

// The state of one line as the record handler leaves it.
struct SeznamImportRadek
{
    int kod = 0;      // 0, 15474 (wrong field count) or 15475 (record not handled)
    int argument = 0; // for 15474: the fields of the line minus the fields expected
    QString text;     // the progress text after the line
    QString zprava;   // the message of a faulty line in place of the code's text (a field's)
};

// The record handler of one list.
class ISeznamImportVeta
{
public:
    virtual ~ISeznamImportVeta() = default;
    // Checks the field count of a record (its number from field 1) and sets the line state.
    virtual void Zkontrolovat(int cislo, const QStringList& pole, SeznamImportRadek& radek) = 0;
    // Applies a record without fault to the list's working data.
    virtual void Pouzit(int cislo, const QStringList& pole) = 0;
};

struct SeznamImportVysledek
{
    enum Stav
    {
        kHotovo,      // every line was read
        kChybaRadku,  // a faulty line ended the reading; the log names it
        kNelzeOtevrit // the input or the log could not be opened
    };
    Stav stav = kHotovo;
    QString logCesta;   // the log of the run (also when it stayed empty)
    QString chybaCesta; // the file that could not be opened
    int vety = 0;       // records handed to the handler without fault
};

// Escapes a text for a field: the separator, line breaks and the escape character itself get a
// backslash, so that the text is read back equal.
QString EscapeVetaPole(const QString& text);
// Splits a line into its fields (numbered from 1 in the text, from 0 in the list): a separator
// at the very start opens no field and the separator that ends the line closes none; a
// backslash before the separator or another backslash takes it as text, before "n" and "r" it
// is a line break, before anything else it is text itself. `orezat`
// removes white space around each field; a line without fields gives an empty list.
QStringList RozdelitVetu(QStringView radek, bool orezat);
// A line of an exchange file as the imports read it: the text without the CR of a CR LF end,
// and its fields.
struct RozdelenyRadek
{
    QString radek;
    QStringList pole;
};
// Every line of `radky` with a CR at its end cut and split as RozdelitVetu gives it, in the
// lines' order. A large file is split in pieces that up to `vlakna` threads take in turn (0: as
// many cores as the process may use, four at most); the result does not depend on how many.
// Lines moved in give their texts up to the result, which copies none of them to cut a CR.
std::vector<RozdelenyRadek> RozdelitRadky(QStringList radky, bool orezat, int vlakna = 0);
// The same of a whole file's text, its lines split at each LF: RozdelitRadky(text.split(u'\n')).
// The lines share the text's block, each ending in a terminator where its CR or LF stood, so that
// the file's lines are neither copied nor freed one by one.
std::vector<RozdelenyRadek> RozdelitText(QString text, bool orezat, int vlakna = 0);
// Splits a line of an exchange file of firm and employee data into its fields. Every "|" ends
// exactly one field, so "||" ends an empty one and a line that begins with "|" has an empty
// field 0; the text after the last "|" is a field only when something of it stays after
// trimming; every field is trimmed. With `escape` (a file the program wrote itself) a backslash
// before "|" or before another backslash takes it as text, and "\n" and "\r" are line breaks,
// as its writers put them; a file of another system has no escapes, its backslashes are text.
QStringList RozdelitVetuVymeny(QStringView radek, bool escape);
// The lines of an exchange file split by RozdelitVetuVymeny as RozdelitText splits a list's:
// with escapes when the file begins with the mark of the program's own files.
std::vector<RozdelenyRadek> RozdelitTextVymeny(QString text, int vlakna = 0);
// The text begins with the line that marks the program's own exchange files.
bool JeSouborZulpas(QStringView text);
// The record number of field 1: the digits after "@"; 0 for a key without "@".
int CisloVety(const QStringList& pole);
// The log path of an input: its folder and base name with ".log".
QString LogCesta(const QString& vstup);
// One log entry as the program writes it: for a code from 15000 ">>>Error:   \t", for 10000 to
// 14998 ">>>Warning: \t", the message text with the argument, then the same prefix and the
// line; every line ended by CR LF.
QString FormatLogZaznam(int kod, const QString& radek, const QString& argument);
// The same with the message text given.
QString FormatLogZaznamZpravy(int kod, const QString& zprava, const QString& radek);

// Reads the file through the handler; `prubeh` gets the progress text of each line and `posun`
// the position in the file, in bytes of its length, that the reading has reached after it.
SeznamImportVysledek ImportovatSeznam(const QString& vstup, ISeznamImportVeta& handler, bool orezat,
                                      const std::function<void(const QString&)>& prubeh = {},
                                      const std::function<void(qint64, qint64)>& posun = {});
