#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <set>
#include <utility>

class CBoCasovyStav;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoNeprS;
class CBoSlozkyStav;
class CBoSrazkaS;
class COleDateTime;
class CDaoZulpasDataFirma;

// The firm data that an employee's records name, collected while employees are written, so
// that the export can write them as firm records beside the employees.
struct CBoExportPracovnikaSady
{
    std::set<qint32> utvary;
    std::set<qint32> objekty; // cost centres, activities and job orders
    std::set<qint32> organizace;
    std::set<quint16> slozky;
};

// What a wage item exports by the calculation method of its component.
struct CBoExportMzdaHodnoty
{
    qint32 minuty = 0;
    qint32 minutyNorm = 0;
    qint32 jednotky = 0;
    qint32 sazbaKc = 0;
    qint32 sazbaProc = 0;
    qint32 tarifTrida = 0;
    qint32 tarifStupen = 0;
    qint32 tarifAuto = 0;
};

struct CBoExportNepritHodnoty
{
    qint32 sazbaKc = 0;
    qint32 sazbaProc = 0;
    qint32 zapVyd = 0;
    qint32 doklad = 0;
    qint32 platit = 0;
};

struct CBoExportSrazkaHodnoty
{
    qint64 celkem = 0;
    qint64 mesicne = 0;
    qint64 jednotky = 0;
    qint64 posledni = 0;
    qint32 den = 0;
    qint32 mesic = 0;
    qint32 rok = 0;
    // The currency of a deduction in a foreign currency (its number), else 0.
    quint16 mena = 0;
};

// The exchange records of the employee open in the payroll engine: master data (1), pay-out
// (2), personal data (3), health and social insurance (5, 6), tax years, months and children
// (7, 8, 9), each relation with its work load (17, 18), and the wage, absence and deduction
// items of the month in use (19, 20, 21). Reads only; the engine and the data stay as they are.
class CBoExportPracovnika
{
public:
    CBoExportPracovnika(CDaoZulpasDataFirma& data, const CBoCasovyStav& stav);

    // The employee's records, each a line without its line end, in the order another data
    // set's import builds an employee from them; the firm data they name go into `sady`.
    QStringList Vety(CBoMzdyStroj& stroj, CBoExportPracovnikaSady& sady);

    // Whether the item is exported, and its values by the component's method.
    static bool GetMzdaExportHodnoty(quint8 vypocet, const CBoMzdaS& polozka,
                                     CBoExportMzdaHodnoty& hodnoty);
    static bool GetNepritExportHodnoty(quint8 vypocet, const CBoNeprS& polozka,
                                       CBoExportNepritHodnoty& hodnoty);
    static bool GetSrazkaExportHodnoty(quint8 vypocet, const CBoSrazkaS& polozka,
                                       CBoExportSrazkaHodnoty& hodnoty);

    // A date as " 5. 3.2009" (day and month two characters wide); empty for no date.
    static QString FormatDatum(const COleDateTime& datum);
    // Twelve month states, January first.
    static QString FormatMesice(quint32 maska);

private:
    // An organisation's number and place, as an insurer or office record names it.
    struct KodMisto
    {
        QString kod;
        QString misto;
    };

    QString vkod(qint32 kod);
    // The organisation `org` of the firm, empty for 0 or one without a row. The export writes
    // no organisation, so each is read once: most employees name the same few insurers.
    const KodMisto& kodMisto(qint32 firma, qint32 org);

    CDaoZulpasDataFirma& m_data;
    const CBoCasovyStav& m_stav;
    std::map<qint32, QString> m_vkody;
    std::map<std::pair<qint32, qint32>, KodMisto> m_organizace;
};
