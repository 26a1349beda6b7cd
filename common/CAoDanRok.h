#pragma once

#include "common/CAoProhlaseniPolozka.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <list>

// Month masks hold two bits per month (month m in bits 2m - 2 and 2m - 1). The merge keeps the
// larger value of each month; bits above the twelve months are kept from both masks.
qint32 MergeMesicniPriznaky(qint32 a, qint32 b);
// The value 0 to 3 of a month 1 to 12 in a mask, and the mask with it replaced.
int GetMesicniPriznak(qint32 maska, int mesic);
qint32 SetMesicniPriznak(qint32 maska, int mesic, int hodnota);

// One year of an employee's income-tax data from one payer (table PRIJMY) with the year's
// declaration items (table PROHLASENI). Payer 1 is the employer itself.
class CAoDanRok
{
public:
    // Item 0 of user code list 2, the countries.
    static constexpr qint16 kStatNezadan = 512;

    // Payer numbers of the employer itself, of the first other payer and of the record that
    // holds the annual settlement's own items.
    static constexpr quint8 kPlatceZamestnavatel = 1;
    static constexpr quint8 kPrvniJinyPlatce = 5;
    static constexpr quint8 kPlatceZuctovani = 120;
    // The past-month mark of an item's month mask.
    static constexpr qint32 kMinulyMesic = 1 << 24;
    // Item codes: the taxpayer's declaration, and the items its months never cut.
    static constexpr quint16 kKodProhlaseni = 1;
    static constexpr quint16 kKodNeupravovany = 50;

    // The amounts of a computation in field order: nez_prijem to deti_bonus, penzppr, kzivppr.
    using Vypocet = std::array<qint32, 14>;
    // The same with every amount from nez_prijem to kzivppr, then hypodpoc.
    using VypocetVse = std::array<qint32, 17>;

    static CAoDanRok CreateRok(quint16 rok, quint8 cislo_platce, bool zal_zuctovat);
    static CAoDanRok CreateRokPrijmy(quint16 rok, quint8 cislo_platce, bool zal_zuctovat,
                                     const QString& platce, const QString& dic_platce,
                                     qint32 obdobi, const Vypocet& vypocet);

    void Assign(const CAoDanRok& other) { *this = other; }
    // Every field and the items, in the same order, equal.
    bool IsEqual(const CAoDanRok& other) const;
    bool IsSameKey(const CAoDanRok& other) const
    {
        return rok == other.rok && cislo_platce == other.cislo_platce;
    }
    // Years ascending; within a year the payers ascending, an unnumbered record after them
    // and the settlement's record (120) last.
    bool IsAfter(const CAoDanRok& other) const;
    // Numbers a new payer after the record before its insertion point: from 5 upward.
    void SetNovyPlatce(const CAoDanRok* predchozi);

    void SetRezident(const QString& dic_drezid, qint16 stat_rezident, qint32 rezidadr_id);
    // The first twelve amounts of `vypocet` (nez_prijem to deti_bonus).
    void SetPrijmy(const QString& platce, const QString& dic_platce, qint32 obdobi,
                   const Vypocet& vypocet);
    void SetObdobi(qint32 maska) { obdobi = maska; }
    void SetVypocet(const Vypocet& vypocet);
    void ClearVypocet();
    // The additions refuse a sum a 32-bit amount cannot hold and then change nothing.
    void AddVypocet(const Vypocet& vypocet);
    void AddVypocetVse(const VypocetVse& vypocet);
    void AddVypocetObdobi(qint32 maska, const VypocetVse& vypocet);
    void SetOdpocty(qint32 penzpoj, qint32 kzivpoj, qint32 duchod, qint32 dar, qint32 dar_povod,
                    qint32 odbory, qint32 zkousky, quint8 osobaozp, qint32 hypodpoc,
                    bool zal_zuctovat, bool sraz_zuctovat);
    void SetPojisteni(qint32 penzpoj, qint32 kzivpoj, qint32 hypodpoc);
    void AddPojisteni(qint32 penzpoj, qint32 kzivpoj, qint32 hypodpoc);
    void SetHypoteka(qint32 hypoteka, quint8 pocmeshyp, quint8 pocucasthyp);
    void SetZuctovani(bool zal_zuctovat, quint16 mesic_zuctovani, quint8 den_zuctovani);
    // The tax base of the advance-taxed income in hundredths x 100: the insurance was
    // deducted before 2008 and is added from 2008 on.
    qint64 GetZakladDaneZal() const;

    // The first item with the code (and number, or family member), or none.
    CAoProhlaseniPolozka* FindPolozka(quint16 kod);
    CAoProhlaseniPolozka* FindPolozkaCislo(quint16 kod, quint8 cislo);
    CAoProhlaseniPolozka* FindPolozkaKod2(quint16 kod, qint16 cislo_prisl);
    // Cuts the items to the months of the signed declaration (code 1) in the processed
    // month of the record's year: months before it keep a past-month mark, an item left with
    // no month and no mark is removed. Items of code 50 are left alone.
    void UpravPolozky(quint8 zpracovanyMesic);
    // Inserts the item in code and number order; a number 0 becomes the previous item's
    // number of the same code + 1, else 1. An item whose code and number are present already
    // is not inserted again. Returns the item in the list.
    CAoProhlaseniPolozka& AddPolozka(const CAoProhlaseniPolozka& polozka);

    quint16 rok = 0;
    quint8 cislo_platce = 0;
    QString platce;
    QString dic_platce;
    QString dic_drezid;
    qint16 stat_rezident = kStatNezadan;
    qint32 rezidadr_id = 0;
    qint32 obdobi = 0;
    qint32 nez_prijem = 0;
    qint32 nez_pojistne = 0;
    qint32 zal_prijem = 0;
    qint32 zal_pojistne = 0;
    qint32 zaloha = 0;
    qint32 sraz_prijem = 0;
    qint32 sraz_pojistne = 0;
    qint32 srazka = 0;
    qint32 popl_sleva = 0;
    qint32 popl_bonus = 0;
    qint32 deti_sleva = 0;
    qint32 deti_bonus = 0;
    qint32 penzpoj = 0;
    qint32 penzppr = 0;
    qint32 kzivpoj = 0;
    qint32 kzivppr = 0;
    qint32 duchod = 0;
    qint32 dar = 0;
    qint32 dar_povod = 0;
    qint32 odbory = 0;
    qint32 zkousky = 0;
    quint8 osobaozp = 0;
    bool zal_zuctovat = false;
    bool sraz_zuctovat = false;
    quint16 mesic_zuctovani = 0; // period key of the settlement
    quint8 den_zuctovani = 0;
    qint32 hypodpoc = 0;
    qint32 hypoteka = 0;
    quint8 pocmeshyp = 0;
    quint8 pocucasthyp = 0;
    std::list<CAoProhlaseniPolozka> polozky;
};
