#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

class CAoImportParam;
class CAoPracPomerS;
class CBoMzdyStroj;

// The working time of one employment relation of the open employee in the processed month:
// remuneration kind and working schedule, the weekly regime and load (per month for
// remuneration without a calendar), the weekly working time, the hours of each weekday, the
// holiday options and the month's regime and load figures with the planned minutes of every
// day. It loads them from the relation month that the payroll engine holds and hands every
// change back at once (the engine recomputes the month and stores it with the employee).
class CBoKXPuvazWiz : public CAoKontrolaData
{
public:
    // The controls whose lists the controller fills.
    static constexpr int kIdOdmenovani = 5500;
    static constexpr int kIdRozvrh = 5507;
    static constexpr int kIdPracovniDoba = 5642;
    static constexpr int kIdRezim = 5501;
    static constexpr int kIdUvazek = 5522;

    // Result codes; each is also the id of its message.
    static constexpr int kRezimNedelitelny = 15116;
    static constexpr int kBezRezimu = 15126;
    static constexpr int kUvazekNedelitelny = 15130;
    static constexpr int kBezUvazku = 15131;
    static constexpr int kBezPracovniDoby = 15132;
    static constexpr int kPracovniDobaNedelitelna = 15133;
    static constexpr int kChybaPomer = 15490;

    // Remuneration kinds and working schedules of the lists.
    static constexpr quint8 kOdmenaBezKalendare = 3;
    static constexpr quint8 kOdmenaBezUvazku = 50;
    static constexpr quint8 kRozvrhIndividualni = 2;
    static constexpr quint8 kRozvrhMesicPlny = 40;
    static constexpr quint8 kRozvrhBezUvazku = 50;
    // The weekly working time as the firm sets it, or as the regime gives it.
    static constexpr qint32 kDobaFirmy = -2;
    static constexpr qint32 kDobaRezimu = -1;

    CBoKXPuvazWiz(void*, qint32 id, const CAoParamDDX& param);

    // The working time of the relation in the engine's current month; 0 and nothing changed
    // for none.
    int LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    // A relation of the guided sequence starts with the defaults of its remuneration kind
    // (without a work load: none) and is bound to the relation.
    void InitNovy(CBoMzdyStroj& stroj);
    void SetPomer(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer);
    // Exchange record 18 over the loaded working time: remuneration and working-time kind, the
    // full and agreed daily minutes, the cost objects by name and the rota with the month's
    // days, each when given and allowed by the import switches.
    void LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param);
    quint16 GetCisloPP() const { return m_cisloPP; }
    // A controller used once and dropped (the exchange import's record) is shown by no form:
    // its load leaves out the month's totals only a form shows (days and minutes of the
    // regime, the load and their holidays stay 0), and it is not loaded again from the engine
    // after its save. Set before the load.
    void SetNezobrazeny() { m_zobrazeny = false; }

    // The immediate save after a change: validates, reports, saves and loads the relation
    // again. A regime or load that cannot be split over five days is never handed on: its
    // message stands and the relation keeps what it had. Returns 0 or a code from 14999.
    int UlozitZmenu();
    // The planned minutes of the month's days taken back from the month work-load entry:
    // the controller is marked modified and saves at once.
    int SetDnyMesice(const std::array<quint16, 31>& dny);
    // The rota confirmed in its dialog: its days, length and start day, and the month's days it
    // was laid over; saved at once.
    int SetTurnus(const std::array<quint16, 28>& cyklus, quint8 delka, quint8 zacatek,
                  const std::array<quint16, 31>& dny);
    const std::array<quint16, 28>& GetCyklus() const { return m_cyklus; }
    quint8 GetDelkaTurnusu() const { return m_delkaTurnusu; }
    quint8 GetZacatekTurnusu() const { return m_zacatekTurnusu; }
    // The code a change handler refused its value with last, taken once (0 for none): the
    // window puts the focus on the field of its message.
    int TakeOdmitnuto() { return std::exchange(m_odmitnuto, 0); }

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks (see the control table of the working-time form).
    int OnOdmenovani(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnRozvrh(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPracovniDoba(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPracovniDobaHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ,
                             const KontrolaPole& pole);
    int OnRezim(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnRezimHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUvazek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUvazekHodiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUvazekProcenta(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnHodinyDne(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDovolenaVeSvatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDovolenaDleRezimu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Regime and load are per week, or per month with remuneration without a calendar.
    bool IsMesicni() const { return m_odmenovani == kOdmenaBezKalendare; }

    quint8 m_odmenovani = 0;
    quint8 m_rozvrh = 0;
    qint32 m_pracDobaPolozka = kDobaFirmy;
    qint32 m_pracDobaMinut = 0;
    qint32 m_rezimPolozka = 2400;
    qint32 m_rezimMinut = 2400;
    qint32 m_uvazekPolozka = 2400;
    qint32 m_uvazekMinut = 2400;
    qint32 m_uvazekDenne = 480;
    double m_uvazekProcenta = 100.0;
    // Minutes of Monday to Sunday.
    std::array<quint16, 7> m_dnyTydne{};
    QString m_nazevTurnusu;
    quint16 m_standardSmena = 0;
    qint32 m_dovolenaVeSvatek = 0;
    qint32 m_dovolenaDleRezimu = 0;
    // The month's figures: regime and load, and the same on public holidays.
    quint8 m_rezimDny = 0;
    qint32 m_rezimMinutMesic = 0;
    quint8 m_uvazekDny = 0;
    qint32 m_uvazekMinutMesic = 0;
    quint8 m_rezimSvatkyDny = 0;
    qint32 m_rezimSvatkyMinut = 0;
    quint8 m_uvazekSvatkyDny = 0;
    qint32 m_uvazekSvatkyMinut = 0;
    // Planned minutes of the month's days, day 1 first.
    std::array<quint16, 31> m_dnyMesice{};

private:
    void SetVychoziDruhu();
    void SpocitatProcenta();
    void SpocitatDny();
    qint32 PolozkaMinut(qint32 minuty) const;
    int Odmitnout(int kod)
    {
        m_odmitnuto = kod;
        return kod;
    }
    int ZmenaAUlozeni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    quint16 m_cisloPP = 0;
    int m_odmitnuto = 0;
    bool m_zobrazeny = true;
    // The shift cycle and cost objects of the loaded item, handed back unchanged.
    quint8 m_delkaTurnusu = 0;
    std::array<quint16, 28> m_cyklus{};
    quint8 m_zacatekTurnusu = 0;
    bool m_vazanyNaDny = false;
    quint32 m_zdroj = 0;
    qint32 m_stred = 0;
    qint32 m_cinnost = 0;
    quint32 m_zakazka = 0;
};
