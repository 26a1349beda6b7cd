#pragma once

#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CBoInterval;

// The controller of one absence of the open employee's month under the sickness-insurance
// rules before 2009. It is a thin adaptor over the payroll engine's interval: every value the
// clerk enters goes straight to the interval, which checks it against the month and the other
// absences and answers with a result code; the controller keeps the values the form shows,
// re-reads them from the interval, and on saving lets the interval split itself into the
// month's absence items and recompute the month. The interval belongs to the engine.
class CBoKNeprWiz : public CAoKontrolaData
{
public:
    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaBezIntervalu = 15490;
    static constexpr int kChybaNeznamyKod = 15484;
    static constexpr int kVarovaniExistuje = 10204;
    static constexpr int kVarovaniNepracovniDen = 10074;
    static constexpr int kZpravaVlozeno = 10075;
    static constexpr int kVarovaniKolize = 10123;
    static constexpr int kChybaKolize = 15204;
    static constexpr int kVarovaniUvazekPrvni = 10125;
    static constexpr int kChybaUvazekPrvni = 15208;
    static constexpr int kVarovaniUvazekPosledni = 10126;
    static constexpr int kChybaUvazekPosledni = 15209;
    static constexpr int kVarovaniUvazekOba = 10127;
    static constexpr int kChybaUvazekOba = 15210;

    CBoKNeprWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    void SetInterval(CBoInterval* interval) { m_interval = interval; }
    CBoInterval* GetInterval() const { return m_interval; }

    int Validate(int mode) override;
    int Save(int mode) override;
    void GetMessageText(QString& text, int kod, const QString& argument) const override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The field operations: each stores the entered value and hands it to the interval; the
    // result is the interval's (0, a count of queued questions, a warning or an error id).
    int ZmenDatumOd(const COleDateTime& datum);
    int ZmenDatumDo(const COleDateTime& datum);
    int ZmenPrvniDen(qint16 hodnota);
    int ZmenPosledniDen(qint16 hodnota);
    int ZmenDoklad(qint32 doklad);
    int ZmenKalendarniDny(quint16 dny);
    int ZmenTydny(qint16 tydny);
    int ZmenHlaseni(bool priznak);
    int ZmenNelzeKratit(bool priznak);
    int ZmenNavazuje(bool priznak);
    int ZmenNavazuje2003(bool priznak);
    int ZmenNavazuje2007(bool priznak);
    int ZmenNoveHlaseny(bool priznak);
    int ZmenSazba(qint32 sazba);
    int ZmenSazbaProcenta(double procenta);
    int ZmenDenniZaklad(double zaklad);
    int ZmenPlatiOrganizace(bool priznak);
    int ZmenOsamely(bool priznak);
    int ZmenZdroj(qint32 cislo);
    int ZmenStredisko(qint32 cislo);
    int ZmenCinnost(qint32 cislo);
    int ZmenZakazka(qint32 cislo);

    // The control of the rate, and the rates (hundredths of a percent) it offers for the
    // interval: none (-1) and 0 first, then those of the interval's code and period.
    static constexpr int kIdSazba = 4059;
    std::vector<qint32> GetNabidkaSazeb() const;

    // Whether the component's form shows the first and last day as whole or half days.
    bool IsDovolenaMetoda() const;

    COleDateTime m_datumOd;
    COleDateTime m_datumDo;
    COleDateTime m_cekajiciDen;
    qint16 m_posledniDen = -1;
    qint16 m_prvniDen = -1;
    qint32 m_doklad = 0;
    quint16 m_pracovniDny = 0;
    quint16 m_kalendarniDny = 0;
    qint16 m_tydny = 0;
    qint32 m_hlaseni = 0;
    qint32 m_nelzeKratit = 0;
    qint32 m_navazuje = 0;
    qint32 m_navazuje2003 = 0;
    qint32 m_navazuje2007 = 0;
    qint32 m_noveHlaseny = 0;
    qint32 m_osamely = 0;
    qint32 m_platiOrganizace = 0;
    qint32 m_sazba = -1;
    qint32 m_volbaZakladu = 1;
    double m_denniZaklad = 0.0;
    QString m_denniZakladText;
    double m_prumer = 0.0;
    QString m_prumerText;
    double m_sazbaProcenta = 0.0;
    qint32 m_castka = 0;
    double m_dovolenaZbyva = 0.0;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_zakazka = 0;
    qint32 m_cinnost = 0;
    qint32 m_redukovanyZaklad = 0;
    qint32 m_redukovanyZaklad90 = 0;
    // Set by the interval-record import when an inserted absence meets one of its component.
    qint32 m_existujici = 0;

private:
    void NactiDenniZaklad(qint64& zaklad);
    void NactiPrumer();
    void NactiRedukovaneZaklady(qint64 zaklad);

    CBoInterval* m_interval = nullptr;
};
