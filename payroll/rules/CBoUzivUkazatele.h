#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class CAoSestParam;
class CBoCasovyStav;
class CBoUzivatel;
class CDaoZulpasData;

// The report-run manager that computes the indicators, as the indicator holder sees it: the
// sources of reports 41 and 42 by their data code. The report framework implements it; the
// manager and its sources are released with the object.
class CBoUUZdroje
{
public:
    virtual ~CBoUUZdroje() = default;
    // The columns the source of the data code loaded when it was made; null when the manager
    // made no source for the code.
    virtual const CBoVector<CAoUSestSloupec>* GetSloupce(quint16 kodData) const = 0;
    // The user-report key (kod_lst) of the source's definition.
    virtual quint16 GetKodLst(quint16 kodData) const = 0;
    // Lets the source run over the months from `od` to `po`.
    virtual void SetRozsah(quint16 kodData, const CAoObdobi& od, const CAoObdobi& po) = 0;
    // Moves the end of the source's months to `po`.
    virtual void SetObdobiDo(quint16 kodData, const CAoObdobi& po) = 0;
    // Runs both sources over the payroll engine's open employee, which fills its indicator
    // values of the sources' months; nothing without an open employee.
    virtual void RunOtevreny() = 0;
    // Runs both sources over every employee of the firm up to the latest end of their months;
    // each employee's indicator values of the sources' months are computed and stored.
    virtual void RunFirma() = 0;
    // The period state whose firm the sources read; its engine computes the indicator values.
    virtual CBoCasovyStav& GetCasovyStav() const = 0;
};

// The list the configuration of one report is shown in: one row per column, five cells.
class CBoUUSeznam
{
public:
    virtual ~CBoUUSeznam() = default;
    virtual void DeleteAllRows() = 0;
    // Appends a row with its first cell and its item data; false when the row cannot be made.
    virtual bool AddRow(int row, const QString& text, qint64 data) = 0;
    virtual bool SetCell(int row, int subItem, const QString& text) = 0;
};

// The user-defined indicators of the logged-in user: the columns of the user reports 41 (per
// employee) and 42 (per relation), whose values are kept month by month from the indicator
// period on. Both reports must stand in the user's report list for the indicators to exist.
// While the configuration is edited the holder keeps, per report, the columns as the sources
// loaded them (the reference) and the copy the user edits.
class CBoUzivUkazatele
{
public:
    static constexpr quint16 kSestavaPracovniku = 41;
    static constexpr quint16 kSestavaPomeru = 42;
    // The column switch "Neukládat sloupec": the column's values are shown, never stored.
    static constexpr quint32 kNeukladat = 1u << 11;

    // Makes the report-run manager with the sources of both reports.
    using TvurceZdroju = std::function<std::unique_ptr<CBoUUZdroje>()>;
    // The answers of the period-range request of a recomputation.
    enum class Volba
    {
        Potvrzeno,
        Zruseno,
        Nenabidnuto
    };
    // Asks for the months of a recomputation: `od` and `po` come preset and are left with the
    // chosen range on confirmation. Nenabidnuto when the request could not be shown (a
    // period-processing job runs, the firm has no month to choose).
    using ZadaniRozsahu = std::function<Volba(CAoObdobi& od, CAoObdobi& po)>;

    CBoUzivUkazatele() = default;
    // Takes the indicator period from the user's stored selection of report 41.
    explicit CBoUzivUkazatele(const CBoUzivatel& uzivatel);
    CBoUzivUkazatele(const CBoUzivUkazatele&) = delete;
    CBoUzivUkazatele& operator=(const CBoUzivUkazatele&) = delete;
    virtual ~CBoUzivUkazatele();

    void SetTvurceZdroju(TvurceZdroju tvurce) { m_tvurce = std::move(tvurce); }

    // The first month covered by the stored values: a month 1 to 12 of a year after 1990.
    bool IsPlatneObdobi() const;
    const CAoObdobi& GetObdobi() const { return m_obdobi; }
    // Closing a month moves the end of the period that both reports' data cover to `konec`;
    // nothing without a valid indicator period or without one of the reports. The sources, when
    // the holder has them, run up to `konec` from then on.
    void ChangeObdobiDo(CDaoZulpasData& data, const CAoObdobi& konec);

    // Makes the manager again and, when it has both sources and the user a stored selection
    // of report 41, takes that selection's start as the indicator period.
    void InitZdroje();
    // Drops the manager with its sources; the editing ends.
    void ReleaseZdroje();
    bool HasZdroje() const { return m_zdroje && m_pracovnici && m_pomery; }
    // A manager is made (with or without the sources).
    bool HasBeh() const { return m_zdroje != nullptr; }

    // Takes the sources' columns as reference and edited lists, unless they are taken already
    // (a repeated call keeps the edits); nothing without both sources.
    void PrepareSloupce();
    void ClearSloupce();
    bool IsPripraveno() const { return m_pripraveno != 0; }
    // Writes the edited columns of both reports against their references. The caller holds
    // the period state's transaction scope.
    void SaveSloupce(CDaoZulpasData& data) const;
    // Whether a column of either source keeps its values (switch 11 clear).
    bool HasUkladaneSloupce() const;
    // Whether the edits change the columns whose values are stored.
    bool IsPrepocetNutny() const;
    // Whether an edited list differs from its reference in anything.
    bool IsZmeneno() const;
    // Fills the list with the columns; the index of the last row, -1 for none, 0 when a row or
    // cell cannot be set.
    static int FillSeznamSloupcu(CBoUUSeznam& seznam, const CBoVector<CAoUSestSloupec>& sloupce);
    // Lets both sources run over the months from `od` to `po`.
    void SetObdobiZdroju(const CAoObdobi& od, const CAoObdobi& po);
    // Computes the open employee's indicators from `od`, but not before the indicator period,
    // to the current period `aktualni`; nothing without a valid indicator period or the sources.
    void RunOdObdobi(const CAoObdobi& od, const CAoObdobi& aktualni);
    // Computes the open employee's indicators of the shown period (the selected past period,
    // else the current one) alone; nothing without the sources.
    void RunAktualniObdobi(const CAoObdobi& zobrazene);
    // Asks for the first month of a recomputation ending with the current period `aktualni`
    // (asking again after a cancel), takes it as the indicator period and computes and stores
    // the indicators of every employee over that range. False, with nothing computed, when
    // the request could not be shown or the sources are missing.
    bool PrepocetZaObdobi(const ZadaniRozsahu& zadat, const CAoObdobi& aktualni);

    // The columns the source of the per-relation or the per-employee report loaded; null
    // without both sources.
    const CBoVector<CAoUSestSloupec>* GetSloupceZdroje(bool pomery) const
    {
        return HasZdroje() ? (pomery ? m_pomery : m_pracovnici) : nullptr;
    }
    // The edited and the reference columns of the per-relation or the per-employee report.
    CBoVector<CAoUSestSloupec>& GetUpravene(bool pomery)
    {
        return pomery ? m_upravenePomery : m_upraveneZamestnanci;
    }
    const CBoVector<CAoUSestSloupec>& GetReferencni(bool pomery) const
    {
        return pomery ? m_referencniPomery : m_referencniZamestnanci;
    }

private:
    // The payroll engine of the period state keeps the values from the indicator period on and
    // has them computed after its saves; an empty period and no computation while the holder
    // has no sources, so that nothing is kept then.
    void predatObdobi();

    // Marks a run of the manager for as long as it lasts.
    class Beh
    {
    public:
        explicit Beh(bool& bezi) : m_bezi(bezi), m_predtim(bezi) { m_bezi = true; }
        Beh(const Beh&) = delete;
        Beh& operator=(const Beh&) = delete;
        ~Beh() { m_bezi = m_predtim; }

    private:
        bool& m_bezi;
        const bool m_predtim;
    };

    qint32 m_pripraveno = 0;
    bool m_bezi = false;
    CAoObdobi m_obdobi;
    std::unique_ptr<CBoUUZdroje> m_zdroje;
    // The period state of the sources made last: its engine is handed the indicator period
    // and the recomputation, and given them back when the sources go.
    CBoCasovyStav* m_stavZdroju = nullptr;
    const CBoVector<CAoUSestSloupec>* m_pracovnici = nullptr;
    CBoVector<CAoUSestSloupec> m_referencniZamestnanci;
    CBoVector<CAoUSestSloupec> m_upraveneZamestnanci;
    const CBoVector<CAoUSestSloupec>* m_pomery = nullptr;
    CBoVector<CAoUSestSloupec> m_referencniPomery;
    CBoVector<CAoUSestSloupec> m_upravenePomery;
    TvurceZdroju m_tvurce;
    // The user's selections of both reports (ChangeObdobiDo rewrites their data rows).
    const CAoSestParam* m_nastaveniPracovnici = nullptr;
    const CAoSestParam* m_nastaveniPomery = nullptr;
};
