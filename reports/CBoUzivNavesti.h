#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoPlatTarifInfo.h"
#include "common/CAoUSestNavesti.h"
#include "platform/COleDateTime.h"
#include "reports/variables/HodnotaNavesti.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <span>
#include <vector>

class CAoPracPomerS;
class CBoCasovyStav;
class CBoMesicKontext;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoNeprS;
class CBoSlozkyStav;
class CBoSrazkaS;
class CDaoZulpasDataFirma;
class CBoPomerMes;
class CBoZdroj;
struct CAoVyberSlozky;

// What a report column asks of a variable besides its id: the payroll engine with the open
// employee, the relation month and the wage item of the row (each may be absent), the detail
// code of the column, how component sums match an item's origin (0 only the month's own items,
// 1 and 2 every origin), the period-range code, the correction selector (2 own items, 4
// corrections, other values all) and the list selector (1, 2 and 4 the first, second and third
// history month in a past period).
struct CAoArgNavesti
{
    CBoMzdyStroj* stroj = nullptr;
    CBoPomerMes* pomerMes = nullptr;
    const CBoMzdaS* mzda = nullptr;
    quint16 kod = 0;
    quint8 rezim = 2;
    quint16 rozsah = 0;
    quint16 oprava = 0;
    quint16 seznam = 0;
};

// The item filter of the user report that owns an evaluator: the variables with negative ids
// sum only the items that it accepts.
class CBoFiltrPolozekSestavy
{
public:
    virtual ~CBoFiltrPolozekSestavy() = default;
    // An item of the employee's lists (tested with the catalogue of its month), and an item of
    // the relation at the position.
    virtual bool TestPolozka(const CBoMzdaS& polozka, quint16 kod,
                             const CBoSlozkyStav& slozky) const = 0;
    virtual bool TestPolozkaPomeru(const CBoMzdaS& polozka, quint16 kod, CBoMzdyStroj& stroj,
                                   std::list<CAoPracPomerS>::iterator pomer) const = 0;
};

// One variable of a level's table: its number and the function that gives its value from what
// the level's rows share (`Stav`); the function answers false when the variable gives no value
// here, and the level's next table is asked.
template <class Stav> struct CAoRadekNavesti
{
    qint32 id = 0;
    bool (*hodnota)(Stav&) = nullptr;
};

// A level's table is sorted by number, each number once, so that a variable is found by halving.
template <class Radky> constexpr bool IsTabulkaNavesti(const Radky& radky)
{
    return std::ranges::adjacent_find(radky, [](const auto& a, const auto& b) {
               return a.id >= b.id;
           }) == std::ranges::end(radky);
}

// The rows of the variables `Od` to `Do` whose value one function gives (a family of numbered
// days, months or groups).
template <qint32 Od, qint32 Do, class Stav> constexpr auto RadkyRozsahu(bool (*hodnota)(Stav&))
{
    std::array<CAoRadekNavesti<Stav>, std::size_t(Do - Od + 1)> radky{};
    for (qint32 id = Od; id <= Do; ++id)
        radky[std::size_t(id - Od)] = {id, hodnota};
    return radky;
}

// One table of a level from lists of its rows, sorted by number.
template <class Stav, std::size_t... N>
constexpr auto SpojRadky(const std::array<CAoRadekNavesti<Stav>, N>&... casti)
{
    std::array<CAoRadekNavesti<Stav>, (N + ...)> radky{};
    auto it = radky.begin();
    ((it = std::ranges::copy(casti, it).out), ...);
    std::ranges::sort(radky, {}, &CAoRadekNavesti<Stav>::id);
    return radky;
}

// The row of the variable `id` in the table; null when the table has none.
template <class Stav>
const CAoRadekNavesti<Stav>* FindRadek(std::span<const CAoRadekNavesti<Stav>> radky, qint32 id)
{
    const auto it = std::ranges::lower_bound(radky, id, {}, &CAoRadekNavesti<Stav>::id);
    return it != radky.end() && it->id == id ? &*it : nullptr;
}

// The value of the variable `stav.id` from the table; false when the table has no row for it
// or its row gives no value.
template <class Stav> bool GetHodnotaRadku(std::span<const CAoRadekNavesti<Stav>> radky, Stav& stav)
{
    const CAoRadekNavesti<Stav>* radek = FindRadek(radky, stav.id);
    return radek && radek->hodnota(stav);
}

// The value of the variable `id` from the table, with the state its rows share made by
// `vytvor` only when the table has a row for it (the state reads what the rows have in common).
template <class Stav, class Vytvor>
bool GetHodnotaRadku(std::span<const CAoRadekNavesti<Stav>> radky, qint32 id, Vytvor&& vytvor)
{
    const CAoRadekNavesti<Stav>* radek = FindRadek(radky, id);
    if (!radek)
        return false;
    Stav stav = vytvor();
    return radek->hodnota(stav);
}

// The report-variable evaluator of a data source: it evaluates the variables of user reports
// for the employee and the month that its source is working on, so it is bound to that source
// for the source's whole life. A variable without a value gives the empty value, which stays
// apart from 0 and from an empty text.
class CBoUzivNavesti
{
public:
    CBoUzivNavesti();
    virtual ~CBoUzivNavesti() = default;
    CBoUzivNavesti(const CBoUzivNavesti&) = delete;
    CBoUzivNavesti& operator=(const CBoUzivNavesti&) = delete;

    void SetZdroj(CBoZdroj* zdroj) { m_zdroj = zdroj; }
    // The period state an evaluator of no source evaluates with (a source's evaluator takes
    // its run's).
    void SetCasovyStav(CBoCasovyStav* stav) { m_stav = stav; }
    // The period state the variables are evaluated with: the one handed, else the bound
    // source's run's; null without either.
    CBoCasovyStav* GetCasovyStav() const;
    // The month context of that period state's engine; Get only while there is a state.
    const CBoMesicKontext* FindKontext() const;
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }
    // The item filter of the owning user report; null when no user report owns the evaluator.
    void SetFiltrPolozek(const CBoFiltrPolozekSestavy* filtr) { m_filtrPolozek = filtr; }
    // The source whose employee and month the variables are evaluated for; null until bound.
    CBoZdroj* GetZdroj() const { return m_zdroj; }
    // The text of the constant-text variable (the user report's own text).
    void SetKonstanta(const QString& text) { m_konstanta = text; }
    // The months of the report that the period variable names (the owning source's months).
    void SetMesiceSestavy(int od, int do_)
    {
        m_mesicOd = od;
        m_mesicDo = do_;
        m_maMesice = true;
    }
    // The first period of the owning report's run.
    void SetPrvniObdobi(quint16 rok, quint8 mesic)
    {
        m_prvniRok = rok;
        m_prvniMesic = mesic;
    }
    // The last period of the owning report's run (the processed period when none is set).
    void SetPosledniObdobi(quint16 rok, quint8 mesic)
    {
        m_posledniRok = rok;
        m_posledniMesic = mesic;
    }

    // The value of the variable: the period-range gate, then the family of the entry.
    CAoHodnotaNavesti GetHodnota(const CAoUSestNavesti::Polozka& polozka, const CAoArgNavesti& a);

    // The family dispatchers; other report sources call them with fixed ids.
    CAoHodnotaNavesti GetHodnotaFirma(qint32 id);
    CAoHodnotaNavesti GetHodnotaPracovnik(qint32 id, const CAoArgNavesti& a);
    CAoHodnotaNavesti GetHodnotaPomer(qint32 id, const CAoArgNavesti& a);
    CAoHodnotaNavesti GetHodnotaPomerSoucet(qint32 id, const CAoArgNavesti& a);
    CAoHodnotaNavesti GetHodnotaMzda(qint32 id, const CAoArgNavesti& a);

    // Keeps per relation its sum of tariffs (items of statistics bit 32) and the first day of
    // the month since which it holds; the user-report source calls it month by month.
    void UpdateTarifInfo(CBoMzdyStroj& stroj, CBoPomerMes& pomerMes);
    // The tariff record of the relation, or null when it never had one.
    const CAoPlatTarifInfo* FindTarifInfo(quint16 cisloPp) const;

    // ---- values of a component code (the field that the variable names) ----
    // The value for the employee, and for the relation of the month; -1 (-1.0) when the
    // component has no field of that kind.
    qint32 GetSlozkaKod(qint32 id, const CAoArgNavesti& a);
    double GetSlozkaKodDes(qint32 id, const CAoArgNavesti& a);
    qint32 GetSlozkaKodPomer(qint32 id, const CAoArgNavesti& a);
    double GetSlozkaKodPomerDes(qint32 id, const CAoArgNavesti& a);
    // The sum of the amounts, and of the tariffs, of the relation month's items whose
    // component's statistics mask shares a bit with `maska`.
    qint32 SumStatPomer(quint32 maska, CBoMzdyStroj& stroj, const CBoPomerMes& pomerMes);
    qint32 SumTarifPomer(quint32 maska, CBoMzdyStroj& stroj, const CBoPomerMes& pomerMes,
                         bool prvniVlastni);
    // The sum of the values of the field that the variable names over the relation month's
    // items whose statistics mask shares a bit with `maska`.
    qint32 SumHodnotaStatPomer(quint32 maska, qint32 idNavesti, const CBoPomerMes& pomerMes);
    // The rate in whole crowns of the n-th wage item (from 1) of the relation month whose
    // component has statistics bit 8; 0 when there are fewer.
    qint32 GetSazbaStatPomer(int n, const CBoPomerMes& pomerMes) const;
    // The mnemonic code of the first item of the relation month (wage items, other items,
    // absences) whose component's statistics mask shares a bit with `maska`; empty when none.
    QString GetTextStatPomer(quint32 maska, const CBoPomerMes& pomerMes) const;
    // The mnemonic code of the n-th wage item (from 1) of the relation month whose component
    // has statistics bit 8; empty when there are fewer.
    QString GetTextStatNPomer(int n, const CBoPomerMes& pomerMes) const;
    // One item's value of the field mask under the correction selector.
    static qint32 GetHodnotaPolozky(quint32 maska, const CBoMzdaS& polozka, quint16 oprava);
    static double GetHodnotaPolozkyDes(quint32 maska, const CBoMzdaS& polozka);

    // Whether the relation counts in the headcount: not outside the registered headcount, not
    // an agreement on work activity, and with a share of the month's present days (the options
    // of GetKoefEvidPodilDny) other than 0.
    static bool IsPomerVeStavu(CBoMzdyStroj& stroj, std::list<CAoPracPomerS>::iterator pomer,
                               bool vynechat, bool nemPoj, int desetiny);

    // The value index of the component-value getters for a field mask; -1 for a mask outside
    // the table, -2 for mask 4 (units plus rate), -3 for 0x20000000 (second count plus amount).
    static int GetIndexMasky(quint32 maska);

    // 8-bit values unsigned, 16-bit sign-extended, 32-bit as they are; 0 for any other value.
    static qint32 VariantToLong(const CAoHodnotaNavesti& hodnota) { return hodnota.ToLong(); }

    // The month the variables are evaluated for: the selected past period, else the current;
    // empty without a period state.
    CAoObdobi GetObdobi() const;

    // The last number that a variable computed (an organisation id and the like).
    qint32 GetPracCislo() const { return m_pracCislo; }

    // The numbers of the variables that the tables of a data level (the catalogue's level)
    // give a value function, in ascending order; empty for a level without tables.
    static std::vector<qint32> GetCislaUrovne(quint8 uroven);

private:
    // What the firm's variables share: the evaluator, the value being given, the variable, the
    // period and the period state with its year's statistical settings.
    struct StavFirmy;
    using RadekFirmy = CAoRadekNavesti<StavFirmy>;
    static std::span<const RadekFirmy> GetRadkyFirmy();
    static std::span<const RadekFirmy> GetRadkyStatFirmy();
    // What the employee's variables share: the evaluator, the value being given, the variable,
    // the column's arguments (with the origin mode of the employee's results) and the engine.
    struct StavPracovnika
    {
        CBoUzivNavesti& n;
        CAoHodnotaNavesti& v;
        qint32 id;
        const CAoArgNavesti& a;
        CBoMzdyStroj& stroj;
    };
    using RadekPracovnika = CAoRadekNavesti<StavPracovnika>;
    // The results by component code, the personal data, the survey's codes, then the state.
    static std::span<const RadekPracovnika> GetRadkyVysledkuPracovnika();
    static std::span<const RadekPracovnika> GetRadkyOsobyPracovnika();
    static std::span<const RadekPracovnika> GetRadkyStatPracovnika();
    static std::span<const RadekPracovnika> GetRadkyStavPracovnika();
    static std::span<const RadekPracovnika> GetRadkyUtvaruPracovnika();
    // What the survey's codes of a relation share.
    struct StavStatPomeru;
    using RadekStatPomeru = CAoRadekNavesti<StavStatPomeru>;
    static std::span<const RadekStatPomeru> GetRadkyStatPomeru();
    // What a relation's own variables share.
    struct StavPomeru;
    using RadekPomeru = CAoRadekNavesti<StavPomeru>;
    static std::span<const RadekPomeru> GetRadkyPomeru();
    // What the variables of a wage item share: the evaluator, the value being given, the
    // variable, the column's arguments, the item (as an absence or a deduction where it is one),
    // the engine and the period.
    struct StavMzdy
    {
        CBoUzivNavesti& n;
        CAoHodnotaNavesti& v;
        qint32 id;
        const CAoArgNavesti& a;
        const CBoMzdaS& p;
        CBoMzdyStroj& stroj;
        CAoObdobi obdobi;
        const CBoNeprS* neprit;
        const CBoSrazkaS* srazka;
        // The relation's month in the employee month the list selector chooses, else the
        // relation month the row hands over; null without one.
        CBoPomerMes* w;

        CDaoZulpasDataFirma* GetData() const;
        const CBoSlozkyStav& GetSlozky() const;
        int GetSkupina() const;
        // Whether the item is a deduction of groups 4 and 5.
        bool IsSrazka() const;
    };
    using RadekMzdy = CAoRadekNavesti<StavMzdy>;
    StavMzdy MakeStavMzdy(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    // The item's own values and its component's settings, then its further data.
    static std::span<const RadekMzdy> GetRadkyPolozky();
    static std::span<const RadekMzdy> GetRadkyMzdy();

    // The first and second evaluators of the families: true when they know the id.
    bool GetHodnotaPracovnikUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    bool GetStatHodnotaPracovnik(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    // The employee's tax, insurance and wage-cost variables; `a.rezim` is the origin mode.
    bool GetHodnotaPracovnikDan(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    bool GetHodnotaPracovnikPojisteni(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    struct StavDane;
    using RadekDane = CAoRadekNavesti<StavDane>;
    static std::span<const RadekDane> GetRadkyDane();
    static std::span<const RadekDane> GetRadkyPojisteni();
    // The employee's state against the period, headcounts and department assignment.
    bool GetHodnotaPracovnikStav(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    bool GetHodnotaPomerUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    // The salary-statistics survey's codes of a relation that GetHodnotaPomerUziv does not know.
    bool GetStatHodnotaPomer(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    // The relation's working time and practice, its holidays, and the sums of its stored
    // month rows over the months of the range code.
    bool GetHodnotaPomerDoba(CAoHodnotaNavesti& v, qint32 id, const CAoPracPomerS& pomer,
                             const CBoPomerMes& mes);
    bool GetHodnotaPomerDovolena(CAoHodnotaNavesti& v, qint32 id, const CAoPracPomerS& pomer);
    bool GetHodnotaPomerRadky(CAoHodnotaNavesti& v, qint32 id, const CAoPracPomerS& pomer,
                              quint16 rozsah);
    struct StavDoby;
    using RadekDoby = CAoRadekNavesti<StavDoby>;
    static std::span<const RadekDoby> GetRadkyDoby();
    struct StavDovolene;
    using RadekDovolene = CAoRadekNavesti<StavDovolene>;
    static std::span<const RadekDovolene> GetRadkyDovolene();
    struct StavRadkuPomeru;
    using RadekRadkuPomeru = CAoRadekNavesti<StavRadkuPomeru>;
    static std::span<const RadekRadkuPomeru> GetRadkyRadkuPomeru();
    bool GetHodnotaPomerSoucetUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    // What the summed variables of a relation month share; the headcounts and day counts of
    // the relation, and its own results by component code.
    struct StavSouctu;
    using RadekSouctu = CAoRadekNavesti<StavSouctu>;
    static std::span<const RadekSouctu> GetRadkyEvidPomeru();
    static std::span<const RadekSouctu> GetRadkyVysledkuPomeru();
    // The salary-statistics survey's fields of a relation.
    bool GetStatHodnotaPomerSoucet(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);
    struct StavStatSouctu;
    using RadekStatSouctu = CAoRadekNavesti<StavStatSouctu>;
    static std::span<const RadekStatSouctu> GetRadkyStatSouctu();
    // The arguments with the relation month that the list selector chooses.
    CAoArgNavesti GetArgPomeru(const CAoArgNavesti& a) const;
    // The open employee's relation of the argument's relation month, with the arguments the
    // list selector chooses; none when the month belongs to no relation of the employee.
    struct PomerArgu
    {
        std::list<CAoPracPomerS>::iterator pos;
        CAoArgNavesti arg;
    };
    std::optional<PomerArgu> FindPomerArgu(const CAoArgNavesti& a) const;
    // The relation month's working time, absences, headcounts and standing in the period.
    bool GetHodnotaPomerSoucetCas(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
                                  std::list<CAoPracPomerS>::iterator pos);
    // What the evaluators of a relation month's summed variables share, and the state of each.
    struct StavPomerMes;
    struct StavCasu;
    using RadekCasu = CAoRadekNavesti<StavCasu>;
    static std::span<const RadekCasu> GetRadkyCasu();
    // The relation month's pay by statistics masks, tariffs and gross totals; the code sums
    // count the items by the caller's origin mode.
    bool GetHodnotaPomerSoucetMzda(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a,
                                   std::list<CAoPracPomerS>::iterator pos, quint8 rezimVolajiciho);
    struct StavPlatu;
    using RadekPlatu = CAoRadekNavesti<StavPlatu>;
    static std::span<const RadekPlatu> GetRadkyPlatu();
    bool GetHodnotaMzdaUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a);

    // Whether a range code other than the current month excludes the processed month.
    static bool IsMimoRozsah(quint16 rozsah, quint8 mesic);
    bool IsMimoPulroku(quint16 rozsah) const;

public:
    // The sums of the value field that the variable (|id|) names over the items that the
    // owning user report's item filter accepts: the employee's lists and every relation begun
    // by the period, or one relation month (with `jenPomer` without the employee's lists);
    // 0 without an owning report.
    qint32 SumFiltrPrac(qint32 id, const CAoArgNavesti& a);
    qint32 SumFiltrPomer(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes, bool jenPomer);
    double SumFiltrPomerDes(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes,
                            bool jenPomer);

private:
    // The employee's lists through the filter, for SumFiltrPrac and SumFiltrPomer.
    template <class Hodnota>
    auto SumFiltrZamestnance(qint32 id, const CAoArgNavesti& a, Hodnota&& hodnota);
    template <class Hodnota>
    auto SumFiltrRelace(qint32 id, const CAoArgNavesti& a, CBoPomerMes& pomerMes,
                        Hodnota&& hodnota);
    // Which items the component getters count for the column.
    CAoVyberSlozky GetVyber(const CAoArgNavesti& a) const;
    // Family 8 over every relation that has begun by the processed month.
    CAoHodnotaNavesti SumPomery(const CAoUSestNavesti::Polozka& polozka, const CAoArgNavesti& a);
    // The employee month the list selector chooses.
    static bool GetMesicFlag(quint16 seznam, bool vychozi);
    qint32 GetSlozkaKodImpl(qint32 id, const CAoArgNavesti& a, bool pomer);

    CBoZdroj* m_zdroj = nullptr;
    CBoCasovyStav* m_stav = nullptr;
    const CBoFiltrPolozekSestavy* m_filtrPolozek = nullptr;
    bool m_mesicFlag = true;
    qint32 m_pracCislo = 0;
    bool m_pouzeVlastni = false;
    COleDateTime m_vytvoreno;
    QString m_konstanta;
    int m_mesicOd = 0;
    int m_mesicDo = 0;
    bool m_maMesice = false;
    quint16 m_prvniRok = 0;
    quint8 m_prvniMesic = 0;
    quint16 m_posledniRok = 0;
    quint8 m_posledniMesic = 0;
    std::map<quint16, CAoPlatTarifInfo> m_tarify;
};
