#pragma once

#include "common/CAoTLong.h"
#include "common/UserPrompt.h"
#include "reports/CAoDanHodnoty.h"
#include "reports/CAoSocPojHodnoty.h"
#include "reports/CAoZdrojParam.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

class CAoSestParam;
class CDBSestavyRekapit;
class CDaoZulpasDataFirma;
class CBoMesicKontext;
class CBoSlozkyStav;

// Nine values summed field by field (value 1 to value 9); in a health insurer's record the
// base, the countable income, the employee's, the employer's and the total premium, two
// further values and the bases paid wholly by the organisation and by the employee.
struct CAoFinHodnoty
{
    std::array<qint32, 9> h{};
    qint32 Hodnota(int n) const { return h[std::size_t(n - 1)]; }
    void Add(const CAoFinHodnoty& jiny)
    {
        for (std::size_t i = 0; i < h.size(); ++i)
            h[i] += jiny.h[i];
    }
};

// A health insurer's record of a month: the month's own items and those of earlier months.
struct CAoZdrPojHodnoty
{
    CAoFinHodnoty mesic;
    CAoFinHodnoty minulost;
    void Add(const CAoZdrPojHodnoty& jiny)
    {
        mesic.Add(jiny.mesic);
        minulost.Add(jiny.minulost);
    }
    qint32 Celkem(int n) const { return mesic.Hodnota(n) + minulost.Hodnota(n); }
};

// The amounts of a column by row code in code order, kept in one block: a column holds a few
// dozen codes, and every amount collected looks its code up.
class CAoRekapSumy
{
public:
    using value_type = std::pair<qint32, qint32>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    // The amount of the code, a new entry of 0 when it has none.
    qint32& operator[](qint32 kod);
    iterator find(qint32 kod);
    const_iterator find(qint32 kod) const;
    std::size_t count(qint32 kod) const { return find(kod) != end() ? 1 : 0; }
    void erase(qint32 kod);
    bool empty() const { return m_sumy.empty(); }
    std::size_t size() const { return m_sumy.size(); }
    iterator begin() { return m_sumy.begin(); }
    iterator end() { return m_sumy.end(); }
    const_iterator begin() const { return m_sumy.begin(); }
    const_iterator end() const { return m_sumy.end(); }

private:
    // The first entry whose code is not below `kod`.
    std::size_t pozice(qint32 kod) const;
    std::vector<value_type> m_sumy;
};

// The sums of one column of the recapitulation (a group, or the firm total): the amount of
// every row code. An entry may hold 0: a row that must appear.
class CAoRekapSkupina
{
public:
    // Adds when forced or the amount is not 0.
    void AddSuma(qint32 kod, qint32 castka, bool vzdy);
    // Adds when forced, or the amount or its companion is not 0.
    void AddSumaDvojice(qint32 kod, qint32 castka, qint32 druha, bool vzdy);
    // Adds when forced or the companion is not 0.
    void AddSumaZavisla(qint32 kod, qint32 castka, qint32 druha, bool vzdy);
    void RemoveSuma(qint32 kod) { m_mapSumy.erase(kod); }
    qint32 GetSuma(qint32 kod) const;

    CAoRekapSumy m_mapSumy;
    // Tax records per month and tax office.
    std::map<CAoTLong<quint16>, CAoDanHodnoty> m_mapDan;
    // Health insurance per month and insurer.
    std::map<CAoTLong<quint16>, CAoZdrPojHodnoty> m_mapZdrPoj;
    // Social insurance per month and office.
    std::map<CAoTLong<quint16>, CAoSocPojHodnoty> m_mapSocPoj;
    // Statutory liability insurance per month and payee: value 1 the quarter's base, 8, 3
    // and 4 the bases of its months, 9 the employees counted, 5 the levy.
    std::map<CAoTLong<quint16>, CAoFinHodnoty> m_mapZakPoj;
    // The levy for not employing disabled persons per month and payee: value 1 the average
    // number of employees, 8 the mandatory share, 9 the fulfilled obligation, 3 the persons
    // the levy is due for, 5 the levy.
    std::map<CAoTLong<quint16>, CAoFinHodnoty> m_mapOzp;
    // The FKSP contribution per month and payee: value 1 the base, 9 the employees counted,
    // 5 the contribution.
    std::map<CAoTLong<quint16>, CAoFinHodnoty> m_mapFksp;

private:
    void pridat(qint32 kod, qint32 castka);
};

// Everything the payroll recapitulation collects in one report run, and the builder that turns
// it into the rows of its work table: one column per group (department, cost centre, ... by
// report kind) and a total column, written in blocks of a few columns that each repeat every
// row.
class CBoRekapData
{
public:
    // The group an amount is booked to: funding source, cost centre, activity, job order in
    // the combined kinds, else the group's id first and zeros. (0,0,0,0) is no group; a first
    // id of -1 takes nothing from lower keys and keeps the row-code sums out of the firm total.
    struct keySkupina
    {
        std::array<qint32, 4> id{};
        keySkupina() = default;
        explicit keySkupina(qint32 prvni) : id{prvni, 0, 0, 0} {}
        keySkupina(qint32 a, qint32 b, qint32 c, qint32 d) : id{a, b, c, d} {}
        bool IsCelkem() const { return id[0] == -1; }
        bool IsPrazdny() const { return id[0] == 0 && id[1] == 0 && id[2] == 0 && id[3] == 0; }
        // Fills every zero id from the other key, unless the first id is -1.
        void Doplnit(const keySkupina& jiny);
        // The four ids, each followed by a line feed.
        QString FormatKlic() const;
        // Compared id by id: the groups are looked up for every amount collected.
        friend bool operator==(const keySkupina& a, const keySkupina& b)
        {
            return a.id[0] == b.id[0] && a.id[1] == b.id[1] && a.id[2] == b.id[2] &&
                   a.id[3] == b.id[3];
        }
        friend bool operator<(const keySkupina& a, const keySkupina& b)
        {
            for (std::size_t i = 0; i < 4; ++i) {
                if (a.id[i] != b.id[i])
                    return a.id[i] < b.id[i];
            }
            return false;
        }
    };
    static keySkupina Sloucit(const keySkupina& polozka, const keySkupina& pomer,
                              const keySkupina& pracovnik);

    // The run context and the report definition (lines 6 to 8 of its first parameter text).
    CBoRekapData(const CAoZdrojParam& beh, const CAoSestParam* definice);
    virtual ~CBoRekapData() = default;
    CBoRekapData(const CBoRekapData&) = delete;
    CBoRekapData& operator=(const CBoRekapData&) = delete;

    // The tax state's overpayments of the tax offices (cumulative, counted in the period's
    // last month) and their refunds (every month) in the firm total, for the employees the
    // run admits: `prvniCast` those paid on the month's second date (the state after the
    // first payment), `druhaCast` the others (the full state).
    void PridejPreplatkyDane(const CAoObdobi& od, const CAoObdobi& po, qint32 prvniCast,
                             qint32 druhaCast);
    // The same for the tax offices of the list alone.
    void PridejPreplatkyDaneUradu(const CAoObdobi& od, const CAoObdobi& po,
                                  const std::vector<qint32>& urady, qint32 prvniCast,
                                  qint32 druhaCast);

    // ---- accumulating ----
    void AddSlozka(const keySkupina& klic, qint32 kod, qint32 castka, bool vzdy);
    void AddSlozkaDvojice(const keySkupina& klic, qint32 kod, qint32 castka, qint32 druha,
                          bool vzdy);
    void AddSlozkaZavisla(const keySkupina& klic, qint32 kod, qint32 castka, qint32 druha,
                          bool vzdy);

    // A tax item of a month for a tax office: `minuly` for an item of an earlier month,
    // the three keys of the item, its relation and its employee merged here.
    void AddDan(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                const keySkupina& pomer, const keySkupina& polozka, qint32 urad, quint16 kod,
                qint32 castka, quint16 druh);

    // Health insurance of a month for an insurer: x1 the countable income, x2 the base, x3
    // and x4 the bases paid wholly by the organisation and by the employee, x5 the employee's,
    // x6 the employer's and x7 the total premium, x8 and x9 two further values.
    void AddZdrPoj(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                   const keySkupina& pomer, const keySkupina& polozka, qint32 pojistovna,
                   const std::array<qint32, 9>& x);

    // Social insurance of a month for an office: of the employees insured for sickness, or
    // for pension only (x1 the countable income, x2 the base, x3 the employee's premium, x4 a
    // further value, x5 the employer's premium adjustment); the compensation of wages for
    // incapacity (x1 its base value, x2 the compensation, x3 sickness benefits); the discounts
    // (discount sum, extraordinary discount sum, count switch, count, returned discounts).
    void AddSocPojNemoc(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                        const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                        const std::array<qint32, 5>& x);
    void AddSocPojDuchod(const CAoObdobi& obdobi, bool minuly, const keySkupina& pracovnik,
                         const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                         const std::array<qint32, 5>& x);
    void AddSocPojNahrady(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                          const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                          const std::array<qint32, 3>& x);
    void AddSocPojSlevy(const CAoObdobi& obdobi, const keySkupina& pracovnik,
                        const keySkupina& pomer, const keySkupina& polozka, qint32 sprava,
                        const std::array<qint32, 6>& x);
    // Derives the employer's premiums of every group and of the firm, and gives the remainder
    // group (line 4 of the definition's first text, else the empty key) what the rounding per
    // group left between their sum and the firm's.
    void DorovnejSocPoj();
    // The liability insurance of an employee's quarter-end month for its payee: x1 the
    // quarter's base, x2 to x4 the bases of its months, x5 1 when the employee is counted.
    void AddZakPoj(const CAoObdobi& obdobi, const keySkupina& pracovnik, const keySkupina& pomer,
                   const keySkupina& polozka, qint32 platce, const std::array<qint32, 5>& x);
    // The levy of every quarter-end record, per group without and for the firm with the
    // minimum levy, the difference balanced into the remainder group.
    void DorovnejZakPoj();
    // The levy for not employing disabled persons of an employee's December for its payee:
    // x1 the average number of employees, x2 the mandatory share, x3 the fulfilled obligation,
    // x4 the persons the levy is due for.
    void AddOzp(const CAoObdobi& obdobi, const keySkupina& pracovnik, const keySkupina& pomer,
                const keySkupina& polozka, qint32 platce, const std::array<qint32, 4>& x);
    // The levy of every December record; the firm's from the year's quota statement when the
    // period state keeps one; the differences balanced into the remainder group.
    void DorovnejOzp();
    // The FKSP base of an employee month for its fund: x1 the base, x2 1 when counted.
    void AddFksp(const CAoObdobi& obdobi, const keySkupina& pracovnik, const keySkupina& pomer,
                 const keySkupina& polozka, qint32 platce, const std::array<qint32, 2>& x);
    // The contribution of every record at the year's rate, the difference balanced.
    void DorovnejFksp();

    // ---- reading ----
    qint32 GetCastka(const keySkupina& klic, qint32 kod) const;
    void VyradKod(const keySkupina& klic, qint32 kod);
    bool JeKodPouzit(qint32 kod) const { return m_setKody.count(kod) != 0; }
    bool JeVPoradi(qint32 kod) const;
    bool JeVPoradiRozsah(qint32 od, qint32 po) const;

    // ---- output ----
    // The captions of the groups come from `data`; the rows go to `sestavy`, `sloupcu`
    // columns a block.
    // Recipients beyond the row codes of their section are named to `chyby` (an error box
    // without one) and left out of the table.
    void ZapisRekapitulaci(CDaoZulpasDataFirma* data, quint8 sloupcu, CDBSestavyRekapit& sestavy,
                           const ShowMessage& chyby = {});
    // The texts in order, each followed by a line feed; nothing for no texts.
    static QString JoinTexty(const std::vector<QString>& texty);
    // The caption of a column: line 0 the whole caption, 1 to 5 one line of it.
    QString TextSloupce(CDaoZulpasDataFirma* data, quint16 kodLst, const keySkupina& klic,
                        int radek) const;
    // The rows of each tax office (`urady` in their list order) and, with several offices,
    // their totals, for every column.
    void VytvorRadkyDan(const std::vector<keySkupina>& sloupce, const std::vector<qint32>& urady);
    // The rows of each social-security office and, with several offices, their totals.
    void VytvorRadkySocPoj(const std::vector<keySkupina>& sloupce,
                           const std::vector<qint32>& spravy);
    // The total column's rows of a social-security office or its rate rows, from the firm's
    // records.
    void PridejCelkemSocPoj(qint32 kod, qint32 suma, const std::vector<qint32>& spravy);
    // The rows of each liability-insurance payee and, with several payees, their totals.
    void VytvorRadkyZakPoj(const std::vector<keySkupina>& sloupce,
                           const std::vector<qint32>& platci);
    // The rows of each OZP payee and of each FKSP fund and, with several, their totals.
    void VytvorRadkyOzp(const std::vector<keySkupina>& sloupce, const std::vector<qint32>& platci);
    void VytvorRadkyFksp(const std::vector<keySkupina>& sloupce, const std::vector<qint32>& fondy);
    // The rows of each health insurer and, with several insurers, their totals.
    void VytvorRadkyZdrPoj(const std::vector<keySkupina>& sloupce,
                           const std::vector<qint32>& pojistovny);
    // The total column "Celkem" from the firm total.
    void VytvorCelkem(const std::vector<qint32>& urady, const std::vector<qint32>& spravy,
                      const std::vector<qint32>& platci, const std::vector<qint32>& ozp = {},
                      const std::vector<qint32>& fksp = {});
    void PrumerujPocty();
    void VyradShodneOpravy();
    void SestavPoradi();
    void PoradiMzdyA();
    void PoradiMzdyB();
    quint8 VyskaRadku(qint32 kod, quint16 rok) const;

    // ---- placing rows into the order ----
    void ZaradRadek(qint32 kod, bool vzdy = false);
    void ZaradMinMes();
    void ZaradRozsah(qint32 od, qint32 po);
    void ZaradTrojici(qint32 kod, bool vzdy);
    void ZaradTrojiciSlozek(int x, int y, int z, bool vzdy = false);

    std::map<keySkupina, CAoRekapSkupina> m_mapSkupiny;
    CAoRekapSkupina m_celkem;
    std::set<qint32> m_setKody;
    std::vector<qint32> m_vecPoradi;
    std::vector<qint32> m_vecMinMes;
    std::vector<quint16> m_vecUrovne;
    std::set<keySkupina> m_setSkupiny;
    std::set<qint32> m_setDan;
    std::set<qint32> m_setZdrPoj;
    std::set<qint32> m_setSocPoj;
    std::set<qint32> m_setZakPoj;
    std::set<qint32> m_setOzp;
    std::set<qint32> m_setFksp;
    const CAoSestParam* m_pDefinice = nullptr;
    qint32 m_nVarianta = 0;
    qint32 m_bOddelitPlaty = 1;
    qint32 m_bTarifniPlat = 0;
    qint32 m_bPrazdnaSkupina = 0;
    CAoZdrojParam m_behParam;
    qint32 m_nRadku = 0;
    // The caption of each employee of the employee kinds: full name, personal number, surname,
    // first name and titles, a line each; the source keeps it from the employee it opens.
    std::map<qint32, QString> m_textyPracovniku;

private:
    // Both passes over the tax state; `urady` null admits every office.
    void pridejPreplatky(const CAoObdobi& od, const CAoObdobi& po, const std::vector<qint32>* urady,
                         qint32 prvniCast, qint32 druhaCast);

    std::map<keySkupina, CAoRekapSkupina>::iterator m_posledniSkupina;
    keySkupina zbytkovaSkupina(bool& nalezena);
    using FinZaznamy = std::map<CAoTLong<quint16>, CAoFinHodnoty>;
    // The balancing of one levy's records: `spocitej` derives the records of every group and
    // then of the firm (true), and the remainder group takes the difference of the values
    // `pole` (1 to 9) between the firm's records and the groups' sum.
    void dorovnejFin(FinZaznamy CAoRekapSkupina::*mapa,
                     const std::function<void(FinZaznamy&, bool)>& spocitej,
                     std::initializer_list<int> pole);
    // A levy's record of a month and payee added to the group of the merged key and to the
    // firm's.
    void addFin(FinZaznamy CAoRekapSkupina::*mapa, std::set<qint32>& platci,
                const CAoObdobi& obdobi, const keySkupina& klic, qint32 platce,
                const CAoFinHodnoty& pridat);
    // One recipient block per payee in every column (title row k, forced, then the values
    // `radky` gives for a record) and, with several payees, the section's totals.
    void vytvorRadkyFin(const std::vector<keySkupina>& sloupce, const std::vector<qint32>& platci,
                        FinZaznamy CAoRekapSkupina::*mapa, qint32 zaklad, qint32 krok,
                        const std::vector<std::pair<int, int>>& radky, qint32 nadpisCelkem,
                        const std::vector<std::pair<qint32, int>>& celkem);
    void addSocPoj(const CAoObdobi& obdobi, const keySkupina& pracovnik, const keySkupina& pomer,
                   const keySkupina& polozka, qint32 sprava,
                   const std::function<void(CAoSocPojHodnoty&)>& pridat);
    template <class Pridat>
    void addSlozkaObecne(const keySkupina& klic, qint32 kod, qint32 castka, bool prijmout,
                         bool zastavit, Pridat pridat);
    void oddelit();
    void zaradKodySlozek(qint32 od, qint32 po, std::initializer_list<quint8> vypocty);
    // The month context of the run's period state (the run's parameters carry it); only while
    // the run has one.
    const CBoMesicKontext& kontextBehu() const;
};
