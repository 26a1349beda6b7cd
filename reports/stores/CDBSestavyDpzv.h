#pragma once

// The store of the employer's annual tax settlements (ZSEST_DPZVS2_*, ZSEST_DPZVD2_* and the
// bonus requests ZSEST_ZADOST_BONUSMR), per firm and report user: the sources of the
// settlements replace a run's rows, the sheets and the documents read them back by office,
// group and year or month.

#include "common/CAoTLong.h"
#include "db/recordsets/ZsestDpzv.h"
#include "reports/stores/SestavyUloziste.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CDBSestavyDpzv
{
public:
    using keyDpzvG = DpzvKlice::keyDpzvG;
    using keyDpzvM = DpzvKlice::keyDpzvM;
    using keyDpzvE = DpzvKlice::keyDpzvE;
    // The settlement work tables whose offices and groups a sheet or document lists.
    enum class DpzvTabulka
    {
        S2VetaO,
        S2VetaE,
        D2VetaO,
        D2VetaB,
        D2VetaC,
        D2VetaE,
        D2VetaF,
        ZadostBonusMR,
    };
    template <class Veta> using DpzvZapis = ::DpzvZapis<Veta>;
    // The rows of a run of the settlement of tax on employment income, per table.
    struct DpzvD2Zapisy
    {
        std::vector<DpzvZapis<CAoDpzv2VetaO>> vetyO;
        std::vector<CAoDpzv2VetaD> vetyD;
        std::vector<DpzvZapis<CAoDpzv2VetaB>> vetyB;
        std::vector<DpzvZapis<CAoDpzv2VetaC>> vetyC;
        std::vector<DpzvZapis<CAoDpzv2VetaE>> vetyE;
        std::vector<DpzvZapis<CAoDpzv2VetaF>> vetyF;
        std::vector<CAoDpzv2VetaG> vetyG;
        // The year of the processed period: that of the place-of-work and identity rows.
        quint16 rok = 0;
    };

    explicit CDBSestavyDpzv(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

    // The opens of a run's tables: the firm's and report user's rows of an earlier run deleted,
    // so that a run that ends without its write (cancelled in its walk) leaves none for the
    // sheets and documents; a failed delete is shown and the run goes on.
    void OpenDpzvS2();
    void OpenDpzvD2();

    // Replaces the firm's and report user's rows of both tables of the settlement of tax
    // withheld at the special rate with the run's rows, all or none.
    void WriteDpzvS2(const std::vector<DpzvZapis<CAoDpzvS2VetaO>>& vetyO,
                     const std::vector<DpzvZapis<CAoDpzvS2VetaE>>& vetyE);
    // Appends rows of the settlement of tax on employment income to its seven tables (after
    // OpenDpzvD2 emptied them): a row the database refuses is shown and the others are still
    // written. A header row without a valid period is not written.
    void InsertDpzvD2(const DpzvD2Zapisy& zapisy);
    // Replaces the firm's and report user's rows of the bonus requests, all or none.
    void WriteZadostBonusMR(const std::vector<CAoZadostBonusMR>& radky);

    // The offices and groups present in a table in the year, with their row counts, in order.
    void ReadPocetFuorgVyuctgrRok(quint16 rok, DpzvTabulka tabulka,
                                  std::vector<CAoTLong<keyDpzvG>>& seznam) const;
    // The offices and groups of a table in one month (a period key), with their row counts.
    void ReadPocetFuorgVyuctgrMesic(quint16 mesic, DpzvTabulka tabulka,
                                    std::vector<CAoTLong<keyDpzvG>>& seznam) const;
    // The months of one office and group: the employees' sums, with the summary row's column
    // 2, 5 and 9 laid over them (a month of a summary row alone comes last).
    void ReadDpzvS2VetaO(quint16 rok, const keyDpzvG& klic,
                         std::vector<CAoDpzvS2VetaO>& seznam) const;
    // The corrections of one office and group, merged per months and kind.
    void ReadDpzvS2VetaE(quint16 rok, const keyDpzvG& klic,
                         std::vector<CAoDpzvS2VetaE>& seznam) const;
    // The request row of one month, office and group; zero amounts and dates without one.
    void ReadZadostBonusMR(quint16 mesic, const keyDpzvG& klic, CAoZadostBonusMR& radek) const;
    // Removes the report user's request rows: a run begins with none, so that a run cut short
    // shows no earlier run's figures.
    void VyprazdnitZadostBonusMR();
    // The months of the settlement of tax on employment income: the employees' sums (column 8
    // and the amount remitted not below 0), with the tax-office row's columns 3, 4, 5, 5a, the
    // amount remitted and the two dates laid over them.
    void ReadDpzv2VetaO(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaO>& seznam) const;
    // The places of work with their employees, per name, municipality and district.
    void ReadDpzv2VetaB(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaB>& seznam) const;
    // The foreign employees, by country, surname and first name (the list is replaced).
    void ReadDpzv2VetaC(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaC>& seznam) const;
    // The header rows (the list is replaced).
    void ReadDpzv2VetaD(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaD>& seznam) const;
    void ReadDpzv2VetaE(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaE>& seznam) const;
    void ReadDpzv2VetaF(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaF>& seznam) const;
    // The overpayment rows (the list is replaced).
    void ReadDpzv2VetaG(quint16 rok, const keyDpzvG& klic,
                        std::vector<CAoDpzv2VetaG>& seznam) const;

private:
    template <class Vazba> void otevrit()
    {
        SestavyUloziste<Vazba> tabulka(m_uloziste.GetRozsah());
        tabulka.Zacit(std::nullopt);
        tabulka.Zavrit();
    }
    // Rows appended one by one, each refusal shown.
    template <class Vazba> void vlozit(const std::vector<typename Vazba::Zapis>& radky)
    {
        SestavyUloziste<Vazba> tabulka(m_uloziste.GetRozsah());
        for (const auto& radek : radky)
            tabulka.Vlozit(radek);
    }
    // The report user's rows of one table replaced by `radky`, in one transaction.
    template <class Vazba> void nahradit(const std::vector<typename Vazba::Zapis>& radky)
    {
        SestavyUloziste<Vazba>(m_uloziste.GetRozsah()).Nahradit(m_uloziste.Filtr(), radky);
    }

    SestavyUlozisteZaklad m_uloziste;
};
