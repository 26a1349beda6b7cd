#pragma once

#include "common/CAoObdobi.h"
#include "db/CDaoSqlText.h"
#include "platform/COleDateTime.h"
#include "reports/CBoKSqlParamWiz.h"
#include "reports/CBoZdrojeTovarna.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CAoSestParam;
class CBoCasovyStav;
class CBoMesicKontext;
class CBoPrubehSeZrusenim;
class CBoZdroj;
class CDBSestavy;
class CDaoODBCRecordset;
class CDaoTransScopeGuard;
class CDaoZulpasDataPracovnik;

// The employee a report run walks, as the payroll engine holds it: opened read-only one at a
// time.
class CBoZdrojeStroj
{
public:
    virtual ~CBoZdrojeStroj() = default;
    // 0 when the employee is open (the one open before is closed), else the engine's error.
    virtual int OpenPracovnik(qint32 pracovnik) = 0;
    virtual void ClosePracovnik() = 0;
    virtual bool IsOtevren() const = 0;
    // "(%d) Zpracovává pracovník - %s [%s]": the id, the name and the month's unit.
    virtual QString FormatPracovnik() = 0;
    // The same text for the progress window, made only when it is shown or read.
    virtual std::function<QString()> ZpravaPracovnika()
    {
        return [text = FormatPracovnik()] { return text; };
    }
    // The user-defined indicators of the open employee are stored (after list type 7).
    virtual void UlozUkazatele() = 0;
    // The employees are opened narrowed from now on (CBoZdroj::IsZuzeneCteni), or in full.
    virtual void SetZuzeneCteni(bool /*zuzene*/) {}
    // The employees opened from now on are read for their months' items alone (their taxes and
    // employee items; of the employee his master, relation, yearly tax and address records:
    // CBoZdroj::IsJenPolozkyMesicu), or in full.
    virtual void SetJenPolozkyMesicu(bool /*jen*/) {}
};

// A source of a user SQL query: it gets the rows of the query one by one.
class CBoZdrojDotaz
{
public:
    virtual ~CBoZdrojDotaz() = default;
    // Before the first row; `prepsat` asks the report's columns to follow the query's.
    virtual void BeginDotaz(CDaoODBCRecordset& radky, bool prepsat) = 0;
    virtual void ProcessRadek(CDaoODBCRecordset& radky) = 0;
};

// The user's values for the placeholders ":1" to ":5" of a query, and whether the report's
// columns are to be rewritten by the query's.
class CBoDotazParametry
{
public:
    virtual ~CBoDotazParametry() = default;
    // False when the user gave no values (the query is then not run).
    virtual bool Zadat(const QString& sql, CAoDotazHodnoty& hodnoty) = 0;
};

// The report-run manager: turns the report definitions of a command into filled work tables.
// The caller adds the sources of the definitions it wants, runs them over employees and
// months, then releases them; printing and export later read the work tables alone.
class CZulpasZdrojeSestav
{
public:
    using Zdroje = std::map<quint16, std::unique_ptr<CBoZdroj>>;

    // `sestavy` may be null (no report data service: no store recordsets are kept open).
    // The run is started in the month the clerk works in.
    CZulpasZdrojeSestav(CBoCasovyStav& stav, CDBSestavy* sestavy, CBoZdrojeStroj& stroj,
                        int ulozitNastaveni = -1);
    // The run is started in the month `kontext` (of `stav`): its sources take their months
    // from it, and its month walk starts and ends there; the period state is left as it is.
    CZulpasZdrojeSestav(CBoCasovyStav& stav, const CBoMesicKontext& kontext, CDBSestavy* sestavy,
                        CBoZdrojeStroj& stroj, int ulozitNastaveni = -1);
    CZulpasZdrojeSestav(const CZulpasZdrojeSestav&) = delete;
    CZulpasZdrojeSestav& operator=(const CZulpasZdrojeSestav&) = delete;
    virtual ~CZulpasZdrojeSestav();

    // The makers of the sources (the program's own unless a caller gives others).
    void SetTovarna(const CBoZdrojeTovarna& tovarna) { m_tovarna = &tovarna; }
    // The progress window with its Cancel button; without one the run shows nothing.
    void SetPrubeh(CBoPrubehSeZrusenim* prubeh) { m_prubeh = prubeh; }
    // Where the sources created from now on tell the user what they could not make; without
    // one, the program's error box.
    void SetChyby(ShowMessage chyby) { m_chyby = std::move(chyby); }
    void SetDotazParametry(CBoDotazParametry* parametry) { m_parametry = parametry; }
    // Chooses the source periods in the dialog for the kinds that ask.
    void SetVolbaObdobi(IVolbaObdobi* volba) { m_volba = volba; }

    // ---- sources ----
    void AddZdroj(quint16 kodLst);
    void AddZdrojEldp(quint16 kodLst, const CAoObdobi& od, const CAoObdobi& po, quint8 priznak);
    void AddZdrojeAuto();
    void AddAutoZdrojeDruhyA();
    void AddAutoZdrojeDruhyB();
    void AddZdrojeRocni();
    void AddZdrojeZalohy();
    void CheckRocniVMinulosti();
    void ReleaseZdroje();

    void CreateZdroj(quint16 kodData, quint16 kodLst, quint8 typLst, quint8 druh, quint8 tridit,
                     const QString& nazev, quint16 informace, const CAoSestParam* definice);
    void CreateZdrojEldp(quint16 kodData, quint16 kodLst, quint8 typLst, quint8 druh, quint8 tridit,
                         const QString& nazev, quint16 informace, const CAoSestParam* definice,
                         const CAoObdobi& od, const CAoObdobi& po, quint8 priznak);

    // ---- employees and selection ----
    void SetPracovnik(qint32 pracovnik);
    void SetPracovnici(const std::set<qint32>& pracovnici) { m_pracovnici = pracovnici; }
    std::vector<qint32>& GetKriteria() { return m_kriteria; }
    void SetPopis(const QString& popis) { m_popis = popis; }

    // ---- runs ----
    void PrepareRun(const CAoObdobi& obdobi, qint32 argument, qint32 zalohy, qint32 cast1,
                    qint32 cast2, qint32 celaFirma);
    // `popis` is the name of the document's current employee, empty for none; the description
    // of the data becomes "(name)".
    void RunForPracovnik(qint32 pracovnik, qint32 argument, qint32 zalohy, qint32 cast1,
                         qint32 cast2, const QString& popis = {});
    // `popis` is the text of the employee pre-selection.
    void RunForVyber(const CAoObdobi& obdobi, const std::set<qint32>& pracovnici, qint32 argument,
                     qint32 zalohy, qint32 cast1, qint32 cast2, const QString& popis = {});
    void Run(qint32 argument);
    void RunZdroje(qint32 argument);
    void RunDotazy();
    void RunOpenPracovnik(qint32 argument);
    void ProcessOpenPracovnik(qint32 argument);

    // ---- queries ----
    bool NeedsPracovnici() const;
    CAoObdobi GetPosledniObdobi() const;
    CBoZdroj* FindZdroj(quint16 kodData) const;
    QString DescribeKriteria() const;
    const Zdroje& GetZdroje() const { return m_zdroje; }
    const Zdroje& GetDotazy() const { return m_dotazy; }
    const std::set<qint32>& GetPracovnici() const { return m_pracovnici; }
    const QString& GetPopis() const { return m_popis; }
    // Definitions whose data need a source class the program does not have.
    const std::vector<quint16>& GetNedostupne() const { return m_nedostupne; }
    // Whether the clerk's Cancel stopped the run's walk over the employees or a query.
    bool IsZruseno() const { return m_zruseno; }

    // The text of a user SQL query with the period, employee and quoting placeholders
    // replaced: ":M", ":OD", ":DO" and ":P" become bound numbers, ":CO", ":A" and ":Q" the
    // characters they stand for, and ":1" to ":5" the user's values when they are given.
    // Empty when the text is not one read-only statement.
    CDaoSqlText PrepareDotaz(const QString& text, const CBoZdroj& zdroj, qint32 pracovnik,
                             const CAoDotazHodnoty* hodnoty = nullptr) const;

    qint32 m_zvolitObdobi = 0; // the command lets the user choose the period
    qint32 m_rocni = 0;        // annual reports asked for
    qint32 m_oknoUvolneni = 1; // ReleaseZdroje shows the wait window
    // The run's writes are one transaction from its first source to their release; a holder
    // that keeps its sources while the clerk works commits each write as it goes.
    qint32 m_jednimZapisem = 1;
    // The document's current employee item (":P"), 0 for none.
    qint32 m_aktualniPracovnik = 0;
    // The employee loop reads the engine's rows a block of employees at a time; off, each
    // employee's rows are read by their own selects (the results are the same).
    bool m_blokoveCteni = true;
    // Sources that read only what a narrowed open of the engine gives (CBoZdroj::IsZuzeneCteni)
    // have their employees opened so, and sources that read only the items of the months
    // (CBoZdroj::IsJenPolozkyMesicu) have them read so; off, every run opens them in full
    // (the rows are the same).
    bool m_zuzeneCteni = true;

    // The month the run is started in.
    const CBoMesicKontext& GetKontext() const { return *m_kontext; }

private:
    // The month the walk is on; see the .cpp.
    class MesicBehu;
    void addZdroj(quint16 kodLst, const CAoObdobi* eldpOd, const CAoObdobi* eldpDo, quint8 priznak);
    // Keeps of the run's employees those whom the user's selection shows in the month (its own
    // month when none is given); a user not kept to his own units keeps them all.
    void omezitNaUzivatele(const CAoObdobi* obdobi);
    void walkDefinice(const std::function<bool(quint16, const CAoSestParam&)>& vybrat);
    // The month loop over the open employee; `typKazdyMesic` finishes the sources of list
    // type 6 after every month.
    void mesice(qint32 argument, bool typKazdyMesic, bool jedenPracovnik, MesicBehu& mesic);
    // The employee loop; false when the user cancelled.
    bool pracovnici(qint32 argument, bool potrebaPracovniku, MesicBehu& mesic);
    // Every source is handed the month context.
    void predat(const CBoMesicKontext& kontext);
    // Tells the clerk, after the run, what each source says it left out.
    void OznamitUpozorneni() const;
    // The employees whose work is committed together.
    qint32 velikostBloku() const;
    // The most rows a user query may give.
    qint64 nejviceRadku() const;
    COleDateTime vyuctDatum(const CBoZdroj& zdroj, bool pravidlo20) const;
    template <class Akce> void vTransakci(Akce&& akce);
    // The run's writes, from the first source made to the last one released, are one
    // transaction: the earlier run's rows and their creation dates stay until the new ones are
    // committed, and a run killed or failed on the way leaves them as they were.
    void zacitZapis();
    void dokoncitZapis();
    void zprava(const QString& text);
    void rozsah(int horni);
    void krok();

    CBoCasovyStav& m_stav;
    // Held apart so that this header needs no period state; before the sources, which are
    // handed it at creation.
    std::unique_ptr<CBoMesicKontext> m_kontext;
    CDBSestavy* m_sestavy = nullptr;
    CBoZdrojeStroj& m_stroj;
    CDaoZulpasDataPracovnik* m_data = nullptr;
    const CBoZdrojeTovarna* m_tovarna = nullptr;
    CBoPrubehSeZrusenim* m_prubeh = nullptr;
    ShowMessage m_chyby;
    CBoDotazParametry* m_parametry = nullptr;
    IVolbaObdobi* m_volba = nullptr;
    Zdroje m_zdroje;
    Zdroje m_dotazy;
    std::set<qint32> m_pracovnici;
    qint32 m_zalohy = 0;
    qint32 m_cast1 = 0;
    qint32 m_cast2 = 0;
    std::vector<qint32> m_kriteria;
    QString m_popis;
    std::vector<quint16> m_nedostupne;
    bool m_zruseno = false;
    // Last: gone first, so that a run left by an exception rolls its writes back before its
    // sources go.
    std::unique_ptr<CDaoTransScopeGuard> m_zapis;
};
