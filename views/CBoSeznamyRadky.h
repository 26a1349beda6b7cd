#pragma once

#include "common/CAoObdobi.h"
#include "payroll/core/CBoFormKontext.h"
#include "views/CAoSeznamyRadek.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <list>
#include <vector>

class CAoPracPomerS;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoNeprS;
class CBoPomerMes;
class CBoPracMes;
class CBoSlozkyStav;
class CBoSrazkaS;

// An absence code whose items are entered as intervals (group 2 with hundreds digit below 6,
// 2900 and 2904); the other codes of group 2 are compensation items.
inline bool JeKodSIntervaly(quint16 kod)
{
    return (kod / 1000 == 2 && (kod % 1000) / 100 < 6) || kod == 2900 || kod == 2904;
}

// One row of an employee monthly list as the list shows it: its record, the texts of its
// columns from the left, its icon (resource id) and indent, and the list whose trace line a
// failed insert writes.
struct SeznamyRadek
{
    CAoSeznamyRadek zaznam;
    QStringList texty;
    int ikona = 0;
    int odsazeni = 0;
    const char* seznam = "";
};

// The rows of the open employee's month for one of the five monthly lists: which items become
// rows, in which order and under which relation headers, and the text of every column. It
// reads the payroll engine and never changes it.
class CBoSeznamyRadky
{
public:
    // The five lists.
    static constexpr int kMzdy = 44140;
    static constexpr int kNahrady = 44141;
    static constexpr int kDane = 44133;
    static constexpr int kSlevy = 44510;
    static constexpr int kSrazky = 44134;
    // The pseudo items of the two authorities at the top of the tax list.
    static constexpr quint16 kKodSpravaSoc = 10003;
    static constexpr quint16 kKodPojistovna = 10002;
    // Bits of a list's option word: the optional cost-object columns.
    static constexpr quint16 kVolbaStredisko = 1;
    static constexpr quint16 kVolbaCinnost = 2;
    static constexpr quint16 kVolbaZakazka = 4;

    struct Vstup
    {
        int viewId = 0;
        // The relation the one-relation lists show.
        qint16 pomer = 0;
        // The list's option word (cost-object columns).
        quint16 volby = 0;
        // The period the view took when it was made (participation texts of relation rows).
        CAoObdobi obdobiPohledu;
        // The logged-in user's rights byte; bit 0x10 hides the ordinary absences.
        quint8 prava = 0;
    };

    // The rows of the open employee of the window's period state.
    CBoSeznamyRadky(const CBoFormKontext& kontext, CBoMzdyStroj& stroj, CBoPracMes& mesic);

    // The rows of the list; none for another view id.
    std::vector<SeznamyRadek> Radky(const Vstup& vstup);

    // The text of a cost-object column: kind 1 cost centre, 2 activity, 3 job order; empty for
    // a code without cost objects, and for a tax-group head without a relation.
    static QString GetNakladText(const CBoFormKontext& kontext, int druh, qint32 id, quint16 kod,
                                 const qint16* pomer);
    // An amount in hundredths as the year of the period in use shows it: in 2008 always with
    // two decimals, else only when they are not 0; a blank follows.
    static QString FormatCastkaRoku(qint32 castka, quint16 rok);

private:
    void dane();
    void slevy();
    void srazky();
    void mzdy();
    void nahrady();

    SeznamyRadek& novy(const char* seznam);
    void naklady(SeznamyRadek& radek, const CBoMzdaS& polozka, const qint16* pomer) const;

    void danRadek(const CBoMzdaS& p, const qint16* pomer);
    void slevaRadek(const CBoMzdaS& p, const qint16* pomer);
    void pomerRadek(const CAoPracPomerS& pomer, bool sleva);
    void uradRadek(quint16 kod);
    void mzdaRadek(const CBoMzdaS& p);
    void uvazekRadek(const CBoPomerMes& pomerMes);
    void prumerRadek(quint16 kod, const CBoMzdaS* p);
    void neprRadek(const CBoNeprS& n);
    void nahradaRadek(const CBoMzdaS& p);
    void srazkaRadek(const CBoSrazkaS& p);

    QStringList danTexty(const CBoMzdaS& p, bool pomerovy, const qint16* pomer) const;
    const CBoMzdaS* protejsek(const CBoMzdaS& p, bool pomerovy, const qint16* pomer, quint16 kod,
                              bool jenVlastni) const;
    QString valutaKod(quint16 cislo) const;
    QString adresat(const CBoSrazkaS& p) const;

    CBoFormKontext m_kontext;
    CBoMzdyStroj& m_stroj;
    CBoPracMes& m_mesic;
    const CBoSlozkyStav& m_slozky;
    Vstup m_vstup;
    std::vector<SeznamyRadek> m_radky;
};
