#pragma once

#include "reports/CBoZdroj.h"
#include "reports/naklady/CAoDistribuceNakladu.h"
#include "reports/naklady/CAoPrehVyuctTabulky.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CAoDanSouhrn;
class CBoMzdaS;
class CBoPomerMes;
class CBoPracMes;
class CBoZdrojeTovarna;

// The overview of the settlement of financial means (data code 99): every employee month's
// wage costs by row code and column (up to four cost dimensions), written as value rows, and
// once per run the firm's own values, the column captions, the columns and the row table. An
// employee's rows are written when he is finished, the firm's in the run's finishing step.
class CBoZdrojPrehVyuctFin : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 99;

    // The row codes an amount feeds besides its own code: current, past and total.
    struct Radky
    {
        std::set<qint32> bezne;
        std::set<qint32> minule;
        std::set<qint32> celkem;
    };
    // The caption rows of one run by running number.
    using SeznamRadku = std::map<qint32, CAoPrehVyuctPopis>;

    CBoZdrojPrehVyuctFin(CDBSestavy* sestavy, const CAoZdrojParam& param,
                         const CAoSestParam* definice);

    void Init(const CAoSestParam* definice) override;
    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    void FlushData() override;

    // The ten lines of the parameter text: the report key, the two options, the dimensions.
    void ParseParams(const QString& text);
    const CAoPrehVyuctKontext& GetKontext() const { return m_kontext; }
    const keyNaklady& GetKlicSestavy() const { return m_klicSestavy; }

    // ---- cost keys, splits and row codes ----
    keyNaklady GetKlicPolozky(const CBoMzdaS& mzda) const;
    // The relation's split: the cost-distribution items' shares, the rest to the relation's own
    // key, capped at 100 %.
    void BuildRozdeleniPomeru(CAoDistribuceNakladu& rozdeleni,
                              const std::list<CBoMzdaS>* parametry) const;
    bool IsRozdeleniPodlePomeru(quint16 kod) const;
    static void GetRadkyKodu(quint16 kod, quint8 vypocet, quint8 kanal, Radky& radky);
    static void GetRadkyVyrovnani(quint16 kod, quint8 vypocet, Radky& radky);
    static void GetRadkyNahrady(quint16 kod, quint8 vypocet, Radky& radky);
    static void GetRadkyPoloviny(quint16 kod, quint8 vypocet, std::set<qint32>& refundace,
                                 std::set<qint32>& naklad);
    // Books an amount under its own code and the row sets, by the item key or spread by the
    // relation's split.
    void BookKod(const CAoObdobi& mesic, quint16 kod, bool minule, qint32 castka,
                 const keyNaklady& klicPolozky, const CAoDistribuceNakladu* rozdeleni,
                 const Radky& radky);

    // ---- the row table ----
    // The row codes a row may have: headings, components, payee tables, category, hundred,
    // health-base and settlement rows.
    static bool IsPrijatyKod(qint32 kod);
    bool HasData(qint32 kod) const
    {
        return IsPrijatyKod(kod) && m_kontext.polozky.count(kod) != 0;
    }
    bool HasDataRozsah(qint32 od, qint32 po) const;
    bool AddRadek(SeznamRadku& s, qint32 kod, quint16 formatHod, quint16 formatRad,
                  const QString& popis, qint32 mezera, bool zobrazit, bool kontrola);
    bool AddOddelovac(SeznamRadku& s, qint32 kod, bool priznak);
    bool AddRadekText(SeznamRadku& s, qint32 kod, quint16 formatHod, quint16 formatRad, int popisId,
                      qint32 mezera, bool zobrazit, bool kontrola);
    bool AddRadkyRozsah(SeznamRadku& s, qint32 od, qint32 po, qint32 mezera);
    bool AddDefinitionRows(SeznamRadku& s, const CAoPrehVyuctRadek& d);
    bool AddWideDefinitionRows(SeznamRadku& s, const CAoPrehVyuctRadek& d,
                               const std::array<quint16, 6>* formaty, bool predchozi);
    bool AddGroup(const std::vector<CAoPrehVyuctRadek>& definice, SeznamRadku& s, qint32 kod,
                  const QString& nadpis);
    bool AddSingleGroup(const CAoPrehVyuctRadek& d, SeznamRadku& s, qint32 kod,
                        const QString& nadpis);
    bool AddWideGroup(const CAoPrehVyuctRadek& d, SeznamRadku& s, qint32 kod, const QString& nadpis,
                      const std::array<quint16, 6>* formaty);
    // The codes of the range with data that feed one of the definition's six keys: the first
    // as current, the second as past, the others as totals.
    bool FindKodySkupiny(std::vector<qint32>& kody, const CAoPrehVyuctRadek& d) const;
    // The cost groups 900 to 910, the organisations' sections and the groups 911 to 916 in
    // their order.
    void AddCostGroups(SeznamRadku& s);
    // The caption as the row format completes it.
    QString FormatPopis(const CAoPrehVyuctPopis& radek) const;
    QString GetTextDimenze(const keyNaklady& klic, int uroven, qint32 kod) const;

    // The employer's pension premium of a base: 21.5 % rounded up in magnitude.
    static qint32 PensionPremium(qint32 zaklad, const CAoObdobi& mesic);
    // The FKSP levy of the rows of each payee: the base and the levy.
    bool AddFkspSection(SeznamRadku& s);

private:
    // A row of the work table: a value, a caption row or a column row.
    struct Zapis
    {
        enum Druh : quint8
        {
            kHodnota,
            kRadek,
            kSloupec,
        };
        Druh druh = kHodnota;
        qint32 pracovnik = 0;
        qint16 mesic = 0;
        qint32 kod = 0;
        qint16 skupina = 0;
        qint32 hodnota = 0;
        qint32 poradi = 0;
        QString popis;
        qint16 formatRad = 0;
        qint16 formatHod = 0;
    };

    // The row goes to the work table as it is made: an employee's values when he is finished,
    // the firm's rows in the finishing step. A row the database refuses is shown and the
    // others are still written.
    void zapsat(const Zapis& z);
    void ProcessPomer(CBoPomerMes& mesic, const CAoObdobi& obdobi);
    // The relation's social figures into the social table under the employee's office, spread
    // by the items' contributions to the social base.
    // The same of the pension figures into the pension table; both premiums also into the
    // insurance totals, with the social discounts and the discount head count.
    void BookSocial(CBoPomerMes& mesic, const CAoObdobi& obdobi, const CAoNakladyKodu& zaklady,
                    const CAoDistribuceNakladu& rozdeleni, const CAoDistribuceNakladu& vychozi,
                    quint16 kodDane, int tabulka);
    // The relation's health figures into the health table under the employee's insurer, the
    // premiums spread by their weights.
    void BookHealth(CBoPomerMes& mesic, const CAoObdobi& obdobi, const CAoNakladyKodu& zaklady,
                    const CAoDistribuceNakladu& rozdeleni, const CAoDistribuceNakladu& vychozi);
    // The organisations of an index, ordered by identification code, name and id: (id,
    // running number).
    std::vector<std::pair<qint32, qint32>> SeradOrganizace(std::size_t index) const;
    bool AddHealthSection(SeznamRadku& s);
    // The advance-tax or the withholding-tax block of every tax office with a tax value.
    bool AddTaxSection(SeznamRadku& s, bool srazkova);
    // A tax item's amounts into the lines of both taxes.
    void PridejDanPolozku(const CBoMzdaS& mzda, CAoDanSouhrn& dan) const;
    bool AddHealthRows(SeznamRadku& s, qint32 index);
    // 1 when the relation's last current discount item is a discount with an amount.
    qint32 GetPocetSlev(CBoPomerMes& mesic) const;
    // The amounts of one office table as value rows of the employee, keyed by the office's
    // running number.
    void WriteOfficeValues(const CAoTabKodu& tabulka, std::size_t index, qint32 zaklad,
                           qint32 posun, qint32 pracovnik);
    // The relation's contributions to the social (3016) or the pension (3019) base: row 3 of
    // the premium table, and its base and employer premium spread by them (rows 12 and 27).
    void ProcessPomerZaklad(CBoPomerMes& mesic, const CAoObdobi& obdobi, CAoTabKodu& tabulka,
                            quint16 kodDane);
    // The employee's own rounding of the employer's social and pension premiums, of the
    // refundable halves of the sick-pay compensation and of the FKSP levy.
    void CorrectPracovnik(CBoPracMes& mesic, const CAoObdobi& obdobi);
    // Firm-level values, written once with employee 0 in the report's column: the stored tax
    // overpayments and refunds of the offices, and the rounding differences of the premiums,
    // halves and levies computed on the firm's sums.
    void WriteTaxStatementValues();
    void WriteRoundingDifferences();
    void ZapisFirmy(const CAoObdobi& mesic, qint32 kod, qint16 sloupec, qint32 castka);
    // The social section: the block of every social-security office in running order.
    bool AddSocialSection(SeznamRadku& s);
    bool AddSocialOfficeBlock(SeznamRadku& s, qint32 urad, qint32 index);
    // The sickness rows (offset 0) or the pension rows (offset 40) of an office.
    bool AddSicknessRows(SeznamRadku& s, qint32 index, qint32 posun);
    bool AddPremiumTotalRows(SeznamRadku& s, qint32 index);
    QString GetTextOrganizace(qint32 id) const;
    // The employee-level items: tax items, deductions, advances and assignment items, booked by
    // the employee's split.
    void ProcessPracovnik(CBoPracMes& mesic, const CAoObdobi& obdobi);
    void ProcessPolozkaPracovnika(const CBoMzdaS& mzda, const CAoObdobi& obdobi, quint8 kanal,
                                  const CAoDistribuceNakladu& rozdeleni);
    // The item's increase of the health-insurance base: its total under the row 320000 + code
    // and under 3900, the parts paid one third by the employee (3901), by the employee alone
    // (3902) and by the employer alone (3903), all under the relation's keys.
    void BookZvyseniZakladu(const CBoMzdaS& mzda, quint8 vypocet, const CAoObdobi& obdobi);
    void ProcessPolozkaPomeru(const CBoMzdaS& mzda, const CAoObdobi& obdobi,
                              const CAoDistribuceNakladu& rozdeleni, qint32 plzak,
                              CBoPomerMes& mesic, CAoNakladyKodu& zaklady,
                              CAoNakladyKodu& duchodove, CAoNakladyKodu& zdravotni);
    void WriteComponentValues();
    void WriteRows(const SeznamRadku& s);
    void WriteColumnCaptions();
    void WriteColumns();

    CAoPrehVyuctKontext m_kontext;
    CAoPrehVyuctTabulky m_tabulky;
    keyNaklady m_klicSestavy;
    keyNaklady m_klicPracovnika;
    keyNaklady m_klicPomeru;
    std::array<qint32, 4> m_parametry{};
    bool m_bezRozdeleni = false;
    bool m_pojistnePodleRozdeleni = false;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPrehVyuctFin> m_uloziste;
    qint32 m_sprava = 0;
    qint32 m_pocetSlev = 0;
    qint32 m_pojistovna = 0;
    qint32 m_uradZalohy = 0;
    qint32 m_uradSrazky = 0;
    qint32 m_pojistitel = 0;
    qint32 m_prijemceOzp = 0;
    qint32 m_prijemceFksp = 0;
    // Firm-wide over the run, by month and payee: the compensations and their halves (rows 7
    // to 10), the FKSP base and levy (301, 303) and the taxes paid over (436, 462); and the
    // social and pension premium tables (rows 3, 12, 27).
    CAoTabKodu m_pomocna;
    CAoTabKodu m_pojistneSoc;
    CAoTabKodu m_pojistneDuch;
};

// The employer's social-insurance premium of a base in a month: 26 % before 2009, 25 % from
// 2009, rounded up in magnitude to a whole unit of the base.
qint32 GetPojistneZamestnavatel(qint32 zaklad, const CAoObdobi& mesic);

// Registers the financial overview's source with the factory.
void RegisterZdrojPrehVyuctFin(CBoZdrojeTovarna& tovarna);
