#pragma once

#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "common/CAoSberneMedium.h"
#include "common/CBoZdrojMedia.h"
#include "common/CZuFormat.h"
#include "platform/COleDateTime.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoUzivNavesti.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CAoBankSpojeni;
class CAoPlatba;
class CBoMzdaS;
class CAoSestParam;
class CBoCasovyStav;
class CBoExport;
class CBoMesicKontext;
class CBoMzdyStroj;
class CBoPracMes;
class CBoSlozkyStav;
class CDBSestavy;
class CDaoZulpasDataPrihlaseni;

// The cost source, cost centre, activity and job order of an assignment (the accounting item
// 6101 of an employee month, the working-time item 6000 of a relation month).
struct CAoZarazeniUcet
{
    qint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    qint32 zakazka = 0;
};

// The paying side of an entry of the payment configuration: the paying account, bank code,
// variable and specific symbol as four lines, the organisation whose texts make the advice
// and the organisation that pays.
struct CAoPlatceBlok
{
    QString text;
    qint32 org_avizo = 0;
    qint32 org_platce = 0;
};

// The texts a caller may hand with a paid item: the full name of the payee and the text the
// deduction's symbols are supplied from when their override flags are set.
struct CAoPolozkaTexty
{
    QString celeJmeno;
    QString text;
    // Ways 1 and 6 go to the employee's permanent and temporary address (the temporary way to
    // the permanent one when he has none) rather than to his first address.
    bool adresyOsoby = false;
};

// A report data source: computes the rows of one report while a report run walks employees
// and months, and writes them into the report's work tables through the report data service.
// The run calls, per source: Init once; per employee BeginPracovnik, ProcessMonth for each
// month of the source's period, Finish; after the last employee FlushData when IsActive; then
// it deletes the source, whose destructor may still write what it holds. The source takes its
// month from the month context the run hands it (at creation, with every month and before each
// of these calls), never from the period state.
class CBoZdroj : public CBoZdrojMedia
{
public:
    // Resets the report's data state (in creation) unless the list type is 7.
    CBoZdroj(CDBSestavy* sestavy, const CAoZdrojParam& param);
    CBoZdroj(const CBoZdroj&) = delete;
    CBoZdroj& operator=(const CBoZdroj&) = delete;

    // The list type that finishes the employee after every month, and the one that keeps the
    // data state as it is at construction.
    static constexpr quint8 kTypKazdyMesic = 6;
    static constexpr quint8 kTypBezStavu = 7;
    // The information bit that finishes the employee after every month.
    static constexpr quint16 kInfoKazdyMesic = 4;

    virtual void Init(const CAoSestParam* definice);
    virtual void BeginPracovnik(qint32 argument);
    // The base keeps the month context, the run flags and the month and tells whether the
    // subclass should work on the month: not when the source is cancelled or the employee fails
    // the unit selection.
    virtual bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                              qint32 cast1, qint32 cast2);
    // The base's step, then the run's payout filter on the engine's open employee month:
    // `cast1` admits the months whose payout carries the flag, `cast2` the others.
    bool ProcessMonthVyplaty(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                             qint32 cast1, qint32 cast2);
    // The base's step (with the payout filter when `vyplaty`), then the engine's open employee
    // month; null where the month is not to be worked on or the engine holds no employee.
    CBoPracMes* ProcessMonthPracMes(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                    qint32 cast1, qint32 cast2, bool vyplaty = false);
    virtual void Finish();
    virtual void FlushData();
    // What the run is to tell the clerk when it has ended (whom the source left out and why);
    // empty for nothing.
    virtual QString GetUpozorneni() const { return {}; }
    // The source reads the last month of its period alone (its finishing step works from it,
    // its month steps keep nothing): the run need not load its other months.
    virtual bool IsJenPosledniMesic() const { return false; }
    // The source reads of the open employee only his names and birth number, his relations'
    // numbers and dates, the months and amounts of his stored state-social-support incomes
    // and the employee items of a month (the department): the run may open him narrowed
    // (CBoMzdyStroj::SetZuzeneCteni) when every source of it says so. A source that reads
    // anything more must not say so: a narrowed open leaves the rest empty.
    virtual bool IsZuzeneCteni() const { return false; }
    // The source reads of the open employee only his master record, relation records, yearly
    // tax records and addresses, and of a month only its taxes and employee items (of a past
    // month with what the later months and the current month changed in them): no other row
    // of his, no relation or deduction row, no working calendar or participation list, nothing
    // taken over from the month before. The run may have the engine skip the rest
    // (CBoMzdyStroj::SetJenPolozkyMesicu) when all its sources say so; one reading more not.
    virtual bool IsJenPolozkyMesicu() const { return false; }
    ~CBoZdroj() override;
    virtual bool IsActive() const { return m_zruseno == 0; }
    // The organisational-unit selection of the run for the engine's month.
    virtual bool MatchesVyberJednotek(qint32 argument);

    const CAoZdrojParam& GetParam() const { return m_param; }
    // The run's period state (see CAoZdrojParam::stav) for what is not the month (firm, user,
    // configuration, locks); null for a source outside a run.
    CBoCasovyStav* GetStavBehu() const { return m_param.stav; }
    // The run hands the source the month it works on: at creation (CAoZdrojParam::kontext),
    // with every month (ProcessMonth) and before it calls the source outside a month.
    void SetKontext(const CBoMesicKontext& kontext);
    // The month context handed last; null while none was handed.
    const CBoMesicKontext* FindKontext() const { return m_kontext.get(); }
    // Only while a context was handed.
    const CBoMesicKontext& GetKontext() const { return *m_kontext; }
    quint16 GetKodData() const { return m_param.kod_data; }
    const CAoObdobi& GetObdobiOd() const { return m_param.obdobi_od; }
    const CAoObdobi& GetObdobiDo() const { return m_param.obdobi_do; }
    bool IsHotovo() const { return m_hotovo != 0; }
    void ClearHotovo() { m_hotovo = 0; }
    // A subclass cancels itself when the user cancels its own dialog.
    void SetZruseno() { m_zruseno = 1; }
    // The run moves the months of a one-employee run on with the current period.
    void SetObdobi(const CAoObdobi& od, const CAoObdobi& po)
    {
        m_param.obdobi_od = od;
        m_param.obdobi_do = po;
    }

    // ---- shared helpers of the sources ----
    // The cost source, cost centre, activity and job order of the accounting item 6101 of the
    // engine's employee month (zeros without the item).
    static CAoZarazeniUcet GetZarazeniUcet(CBoMzdyStroj& stroj);
    // The same four values of the working-time item 6000 of the relation's month.
    static CAoZarazeniUcet GetPomerZarazeni(CBoMzdyStroj& stroj, quint16 cisloPp);
    // An amount of hundredths for a year's form: for 2008 always with two decimals, for other
    // years with decimals only when the hundredths are not zero.
    static QString FormatCastkaRok(quint16 rok, qint64 halere);
    // The months of the source's period that fall in a sub-period: code 0 the whole period;
    // 20 the year, 21 and 22 its halves, 25 to 28 its quarters, any other value v the month v.
    int GetPocetMesicu(qint32 kod) const;
    // The months of a mask (bit 0 January ... bit 11 December) as numbers and ranges joined by
    // commas, "1-3,5"; empty for an empty mask.
    static QString FormatMesice(quint16 maska);

    // ---- what the source carries for its subclasses ----
    const CZuFormat& GetFormat() const { return m_format; }
    // The report-variable evaluator, bound to this source.
    CBoUzivNavesti& GetNavesti() { return m_navesti; }
    // The export writer of a source that exports directly; the source owns it.
    void SetExport(std::unique_ptr<CBoExport> zapisovac);
    CBoExport* GetExport() const { return m_export.get(); }

    // ---- payment data of the paying sources ----
    // The payment class of a code: the payment configuration's key for its bank connection,
    // way, due days and priority; 0 for a code that is not paid. `vypocet` is the calculation
    // method of the code's component.
    static quint16 GetTridaPlatby(quint16 kod, quint8 vypocet);
    quint16 GetTridaPlatby(quint16 kod) const;
    // The calculation method of a code in the run's catalogue; 0 without a period state.
    quint8 GetVypocetKodu(quint16 kod) const;
    // The code under which a levy is booked.
    static quint16 GetKodOdvodu(quint16 kod);
    // Replaces the period placeholders ("+R00MM", "+MRR00", "+RMM", "+R00", "+MRR", "+R",
    // "+M") in the item's specific and variable symbols with the period (the period in use).
    static void SetObdobiSymbolu(CAoPlatba& platba, const CAoObdobi& obdobi);
    void SetObdobiSymbolu(CAoPlatba& platba) const;
    // An empty pattern matches anything, else both texts trimmed are equal.
    static bool IsShodaVzoru(const QString& vzor, const QString& hodnota);
    // The payment-medium rules of the firm, by rule id (a paying source loads them once).
    void SetFiltryPMedia(std::map<qint32, CAoFiltrPMedia> filtry)
    {
        m_filtryPMedia = std::move(filtry);
    }
    // The first rule, by ascending id, whose payment medium takes the item; null for none.
    const CAoFiltrPMedia* FindFiltrPMedia(const CAoPlatba& platba) const;
    // The collecting-medium rules and the collecting media of the firm, by id.
    void SetFiltryMedia(std::map<qint32, CAoFiltrMedia> filtry,
                        std::map<qint32, CAoSberneMedium> media)
    {
        m_filtryMedia = std::move(filtry);
        m_sberneMedia = std::move(media);
    }
    // The first rule, by ascending id, whose collecting medium serves one of the run's
    // pay-outs and takes the item of the employee's department and cost objects; null for
    // none.
    const CAoFiltrMedia* FindFiltrMedia(const CAoPlatba& platba, qint32 utvar, qint32 divize,
                                        qint32 stred, qint32 cinnost, qint32 zakazka) const;
    // The pay-out date of a code in the run's month state of the period: the first pay-out's
    // for codes 502 and 503 or with `prvni`, else the second's; empty without a month state.
    COleDateTime GetDatumVyplatyKodu(const CAoObdobi& obdobi, quint16 kod, bool prvni) const;

    // Fills an empty or invalid date, unless a past period is selected: the configured advance
    // date for components of calculation method 82 or 83, the configured pay date for codes
    // 502 and 503 or with `prvni`, else the pay date of the second pay-day setting.
    void DoplnDatumVyplaty(COleDateTime& datum, quint16 kod, bool prvni) const;

    // ---- payer and payee of a payment item ----
    // A bank connection of the open firm by its id; false (the record untouched) when none.
    bool LoadBankSpojeni(qint32 bspojId, CAoBankSpojeni& spojeni) const;
    // The paying side from an entry of the payment configuration; nothing for a code that is
    // not paid.
    void SetPlatceZBloku(const CAoPlatceBlok& blok, CAoPlatba& platba) const;
    // The paying side from the bank connection the payment configuration gives the item's
    // class and department; nothing for a code that is not paid or without a connection.
    void SetPlatceZKonfigurace(CAoPlatba& platba) const;
    // The receiving side from the bank connection used for the organisation; nothing without
    // one.
    void SetPrijemceZOrganizace(CAoPlatba& platba, qint32 orgId) const;
    // The receiving side from one of the open employee's bank connections; nothing when the
    // employee has no connection of the id.
    void SetPrijemceZeSpojeni(CAoPlatba& platba, qint32 bspojId) const;
    // The paying side from the firm's connection `platceSpojeni`, the receiving side from the
    // medium's connection `mediumSpojeni`; for a Česká pošta medium the variable symbol made of
    // the medium's client number, the moved payment date and its next file number.
    void SetStranyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba, qint32 mediumSpojeni,
                         qint32 platceSpojeni) const;
    // Payment date and due date from the collecting medium for the run: the transaction date,
    // or with a liability code the transfer date of that code.
    void SetDatumyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba) const;
    void SetDatumyZMedia(const CAoSberneMedium& medium, CAoPlatba& platba, quint16 trida) const;

    // ---- what a collecting medium asks of the source ----
    bool IsBehCast1() const override { return m_cast1 != 0; }
    bool IsBehCast2() const override { return m_cast2 != 0; }
    COleDateTime GetDatumMesice(Vyplata vyplata) const override;
    bool IsMinuleObdobi() const override;
    COleDateTime GetDatumVyplatyKonfig() const override;
    COleDateTime GetDatumVyplatyPredKonfig() const override;
    COleDateTime GetDatumZalohyKonfig() const override;
    COleDateTime AddPracovniDny(const COleDateTime& datum, int n) const override;
    qint32 GetSplatDnyFirmy(quint16 kod) const override;

    // ---- cost objects of a paid wage item ----
    // The first of: the item's own number when it is an ordinary component and the number is
    // known, the relation's, the employee month's, the department's default, the payment
    // configuration's for the item's payment class (of the department, else of the firm).
    qint32 GetNakladZdroj(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                          const CAoZarazeniUcet& pomer) const;
    qint32 GetNakladStred(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                          const CAoZarazeniUcet& pomer) const;
    qint32 GetNakladCinnost(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                            const CAoZarazeniUcet& pomer) const;
    qint32 GetNakladZakazka(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                            const CAoZarazeniUcet& pomer) const;

    // ---- payment of a paid wage item ----
    // The payment item of a wage item or deduction of the employee month for the accounting
    // postings: the collecting medium whose rule takes it (its total grows by the amount),
    // else none. The finished item is appended to `platby` when it goes on a medium or is a
    // transfer to a bank connection (ways 3 and 5); an item of amount 0 or of a payment class
    // that the configuration does not pay gives nothing.
    // The payment item of a wage item, advance or deduction before any medium takes it: code,
    // amount, way, payer and payee sides, pay-out and due dates, symbols and priority; false
    // for an item of amount 0.
    bool PripravitPlatbu(const CBoMzdaS& polozka, qint32 utvar, const CAoPolozkaTexty* texty,
                         CAoPlatba& platba);
    const CAoSberneMedium* GetMediumPolozky(const CBoMzdaS& polozka, const CAoZarazeniUcet& mesic,
                                            const CAoZarazeniUcet& pomer, qint32 utvar,
                                            const CAoPolozkaTexty* texty,
                                            std::vector<CAoPlatba>& platby);
    // Puts a paid item on the collecting medium whose rule takes it for the department and
    // cost objects: its medium, branch and the medium's dates and, with `poplatky` and a medium
    // that charges them, its fee; the medium's totals grow. Null, the item untouched, when no
    // rule takes it.
    const CAoSberneMedium* PriraditSberneMedium(CAoPlatba& platba, qint32 utvar,
                                                const CAoZarazeniUcet& naklady, bool poplatky);
    // The collecting media the source has loaded, by id.
    const std::map<qint32, CAoSberneMedium>& GetSberneMedia() const { return m_sberneMedia; }
    // The amounts and the fees of the items assigned to each collecting medium, by medium id.
    const std::map<qint32, qint32>& GetCastkyMedii() const { return m_castkyMedii; }
    const std::map<qint32, qint32>& GetPoplatkyMedii() const { return m_poplatkyMedii; }

protected:
    // True when the filter is off, else the unit selection for the stored run flag.
    bool CheckVyberJednotek();
    bool IsHodnotaVybrana(qint32 hodnota) const { return m_param.IsHodnotaVybrana(hodnota); }
    // The engine of the run: the one of the month being processed, else the one of the month
    // context handed; null without either.
    CBoMzdyStroj* GetStrojBehu() const;
    // The month the run works on, as its month context gives it; empty without a context.
    CAoObdobi GetObdobiBehu() const;
    // The wage-component catalogue of the month context; Get only while a context was handed,
    // Find null without one.
    const CBoSlozkyStav& GetSlozkyBehu() const;
    const CBoSlozkyStav* FindSlozkyBehu() const;
    // Reads the firm's chart of accounts into the run's catalogue, so that the components'
    // accounts are those of the data set as it stands; nothing without the data access.
    void LoadUcetniOsnovaBehu();

    CAoZdrojParam m_param;
    CDBSestavy* m_sestavy = nullptr;
    qint32 m_filtrJednotek = 1;
    qint32 m_zruseno = 0;
    const CAoSestParam* m_definice = nullptr;
    CBoMzdyStroj* m_stroj = nullptr;
    qint32 m_argument = 0;
    qint32 m_zalohy = 0;
    qint32 m_cast1 = 0;
    qint32 m_cast2 = 0;
    // The employee month has no assignment (neither item 6100 nor 6101).
    qint32 m_bezDat = 0;
    COleDateTime m_posledniDen;
    COleDateTime m_prvniDen;
    CDaoZulpasDataPrihlaseni* m_data = nullptr;
    CZuFormat m_format;
    // Spare values of the word-processor and confirmation sources: empty or 0 at construction.
    COleDateTime m_datumNavic;
    QVariant m_hodnotaNavic;
    qint32 m_cisloNavic1 = 0;
    qint32 m_cisloNavic2 = 0;

private:
    enum class DruhNakladu
    {
        Zdroj,
        Stred,
        Cinnost,
        Zakazka
    };
    // The first and the last day of a month of the year: every employee is handed the same
    // months one after another, and each source works them out at the first.
    struct DnyMesice
    {
        quint16 rok = 0; // 0: not worked out yet
        COleDateTime prvni;
        COleDateTime posledni;
    };
    std::array<DnyMesice, 12> m_dnyMesicu;

    qint32 naklad(DruhNakladu druh, const CBoMzdaS& polozka, qint32 utvar,
                  const CAoZarazeniUcet& mesic, const CAoZarazeniUcet& pomer) const;

    quint8 m_hotovo = 0;
    // Held apart so that this header needs no period state; assigned in place once made.
    std::unique_ptr<CBoMesicKontext> m_kontext;
    CBoUzivNavesti m_navesti;
    std::unique_ptr<CBoExport> m_export;
    std::map<qint32, CAoFiltrPMedia> m_filtryPMedia;
    std::map<qint32, CAoFiltrMedia> m_filtryMedia;
    std::map<qint32, CAoSberneMedium> m_sberneMedia;
    std::map<qint32, qint32> m_castkyMedii;
    std::map<qint32, qint32> m_poplatkyMedii;
};
