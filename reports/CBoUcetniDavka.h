#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoUcet.h"
#include "common/CAoUcetniMedium.h"
#include "db/recordsets/ZsestDavkaUcetni.h"
#include "platform/COleDateTime.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <utility>
#include <vector>

class CDBSestavy;

// Posting keys ordered text by text without regard to case, so that keys differing only in
// the case of a letter are one posting.
struct CAoUctovaniKlicLess
{
    bool operator()(const QStringList& a, const QStringList& b) const;
};

// The postings of a run: posting key (29 texts) to its two summed amounts in hundredths.
using CAoUctovaniMapa = std::map<QStringList, std::pair<qint32, qint32>, CAoUctovaniKlicLess>;

// The text before the first tab and the text between the first and the second tab, trimmed.
std::pair<QString, QString> SplitRadekTab(const QString& text);

// The accounting batch of one run of the accounting postings source for its medium. The run
// adds postings (summed by key) and the rows of itemised accounts, each row appended to the
// medium's batch as it is made; the finishing step appends the postings in key order. A row
// the database refuses is shown and the others are still written; a run stopped by a Storno
// keeps the rows made before it.
class CBoUcetniDavka
{
public:
    // Positions in the posting key.
    enum KlicCast : int
    {
        kDivize = 0,
        kDruh = 1,
        kDatumDokladu = 2,
        kDatumSplatnosti = 3,
        kStrana = 4,
        kMd = 5,        // group, synthetic, its expansion, analytic, its expansion
        kDal = 10,      // the same of the credit account
        kRozpocet = 15, // chapter, item, paragraph, sub-item, record item, purpose source,
                        // competent person, action
        kDivize2 = 23,
        kZdroj = 24, // source, centre, activity, job order
        kBanka = 28,
        kPocetCasti = 29,
    };

    // `sestavy` is the report data service whose batch table takes the rows (none: the rows go
    // nowhere), `obdobi` the period in use, `ucetMd` and `ucetDal` the chart's debit and credit
    // accounts in their order.
    CBoUcetniDavka(CDBSestavy* sestavy, const CAoUcetniMedium& medium, const CAoObdobi& obdobi,
                   std::vector<CAoUcet> ucetMd, std::vector<CAoUcet> ucetDal);

    // Adds a posting to the entry of its key (created with 0, 0).
    void AddUctovani(const QStringList& klic, qint32 castka1, qint32 castka2);
    // The rows of one posting (of an itemised account during the run, of a postings entry in
    // the finishing step), numbered on the run's counters; an amount of 0 makes none.
    // `texty` are the employee's texts ([0] personal number, [1] register number, [4] full
    // name) or null; the flags say which side's account carries the personal number or name.
    void WriteZapis(const QStringList* texty, const QStringList& klic, qint32 castka,
                    bool mdOsobniCislo, bool dalOsobniCislo, bool mdJmeno, bool dalJmeno,
                    const QString& radekText);
    // The finishing step of a complete run: the postings in key order after the rows made
    // during the run.
    void Dokoncit();

    const CAoUctovaniMapa& GetUctovani() const { return m_uctovani; }

    // The chart entry behind the key's debit (texts 5, 6, 8) or credit (10, 11, 13) account:
    // the first whose group is empty, or the wanted one is, or both are equal, and whose
    // synthetic and analytic parts are equal; null for none.
    const CAoUcet* FindUcetMdKlic(const QStringList& klic) const;
    const CAoUcet* FindUcetDalKlic(const QStringList& klic) const;
    // The two halves of key text `cast` at the separator (SplitRadekTab's rule).
    static std::pair<QString, QString> SplitKlicPart(const QStringList& klic, int cast,
                                                     QChar oddelovac);
    // The line text of a postings entry: the names of its accounts by the record format.
    QString GetRadekText(const QStringList& klic) const;
    // A date of the key as text and back: ISO, so that it reads the same in every locale.
    static QString FormatKlicDatum(const COleDateTime& datum);
    static COleDateTime ParseKlicDatum(const QString& text);

private:
    void cisluj(CAoUcetniZapis& zapis, bool md);
    // Appends the row to the medium's batch (nowhere without a report data service).
    void zapsat(const CAoUcetniZapis& zapis);
    void zapsatPohybove(CAoUcetniZapis z, const QStringList& klic, const QStringList* texty,
                        qint32 castka, bool osobniCislo, bool jmeno);
    void zapsatObratove(CAoUcetniZapis z, const QStringList& klic, const QStringList* texty,
                        qint32 castka, bool osobniCislo, bool jmeno);
    void zapsatPodvojne(CAoUcetniZapis z, const QStringList& klic, const QStringList* texty,
                        qint32 castka, bool mdOsobniCislo, bool dalOsobniCislo, bool mdJmeno,
                        bool dalJmeno, const QString& radekText);

    CDBSestavy* m_sestavy;
    CAoUcetniMedium m_medium;
    CAoObdobi m_obdobi;
    std::vector<CAoUcet> m_ucetMd;
    std::vector<CAoUcet> m_ucetDal;
    CAoUctovaniMapa m_uctovani;
    qint32 m_poradi = 1;
    qint32 m_poradiMd = 1;
    qint32 m_poradiDal = 1;
};
