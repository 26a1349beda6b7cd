#pragma once

#include "platform/PrivateFile.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>

class CDaoProgress;

// The file form the media settings share: one "|"-separated record a line, "@id||" first, in
// the program's code page with CR LF. A faulty line ends a reading and goes, with its message,
// to a log beside the file (same name, ".log").
namespace NastaveniSoubor {

// A line with a wrong count of fields (the message takes the difference), a line of an
// unknown record, and a reading ended by a faulty line.
constexpr int kChybaPocet = 15474;
constexpr int kChybaSekce = 15475;
constexpr int kChybaImport = 15476;
// A line holding a byte that Windows-1250 leaves unassigned.
constexpr int kChybaZnakKodoveStranky = 16986;
// A layout group already holding the 255 items that its 8-bit order numbers can count.
constexpr int kChybaPlnaSkupina = 16982;
constexpr std::size_t kMaxPolozekSkupiny = 255;

// Inserts the item into the group by its order number: 0, or kChybaPlnaSkupina when the group
// is full, since numbering the items behind it one up would wrap their order numbers.
template <class Skupina, class Polozka> int VlozitPolozku(Skupina& skupina, const Polozka& p)
{
    if (skupina.GetSize() >= kMaxPolozekSkupiny)
        return kChybaPlnaSkupina;
    skupina.InsertByPoradi(p);
    return 0;
}

// The record `id` with its fields.
QString Zaznam(int id, const QStringList& pole);
// The message line of an import for an accepted record: "Importuje se - %s" with its name.
constexpr int kTextImportujeSe = 5859;

// The name a record carries in its first data field (its third "|"-separated field).
QString NazevZaznamu(const QString& radek);
// The text the progress shows for a record line.
using Popisek = std::function<QString(const QString& radek)>;

// Writes the records; false when the file cannot be written or is the database of an open
// data set (CBoExportTxt::OtevrenaSada), which is left as it was. With a progress its range is the
// count of records, the message line shows each record's name before it and the bar steps
// after it.
bool Zapsat(const QString& cesta, const QStringList& zaznamy, CDaoProgress* prubeh = nullptr,
            const Popisek& popisek = NazevZaznamu);
QString CestaLogu(const QString& cesta);

// A settings file read line by line, its log emptied when it is opened.
class Cteni
{
public:
    // Applies one line: 0, or a result code with the count difference in `rozdil` for
    // kChybaPocet.
    using CtiRadek = std::function<int(const QString& radek, int& rozdil)>;

    // False when the file or its log cannot be opened.
    bool Otevrit(const QString& cesta);
    // Applies the lines up to the first faulty one, which is logged: 0, or kChybaImport. With
    // a progress its range is the count of lines; each line steps the bar, and its message
    // line names the record, or is emptied for a line with a wrong count of fields.
    int Cist(const CtiRadek& ctiRadek, CDaoProgress* prubeh = nullptr,
             const Popisek& popisek = NazevZaznamu);
    // Ends the log, so that it can be read before the reading goes out of scope. The log is
    // written as a file of its own put in its place when it ends, never through a link.
    void ZavritLog()
    {
        if (m_log && m_log->isOpen())
            m_log->Commit();
    }
    ~Cteni() { ZavritLog(); }

private:
    QFile m_vstup;
    std::optional<platform::PrivateFile> m_log;
};

} // namespace NastaveniSoubor
