#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CAoImportLog;
class CAoImportParam;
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
    static constexpr int kChybaPrekroceniUvazku = 15245;
    static constexpr int kVarovaniDuchodVek = 10013;
    static constexpr int kVarovaniDuchodPodminky = 10014;
    static constexpr int kVarovaniDuchodPobira = 10015;

    CBoKNeprWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    void SetInterval(CBoInterval* interval) { m_interval = interval; }
    CBoInterval* GetInterval() const { return m_interval; }

    int Validate(int mode) override;
    int Save(int mode) override;
    // Also writes the questions that the interval queued in the payroll engine as warnings
    // (a result of 1 to 254 counts them) and empties the engine's list.
    int WriteLog(int kod, CAoImportLog& log, const QString& argument) override;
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
    int ZmenVolbaDavek(quint8 volba);
    int ZmenVolbaZakladu(qint32 index);
    int ZmenVolba(quint8 volba);
    int ZmenCastka(qint32 koruny);
    int ZmenSvatek(qint32 kod);
    int ZmenPlatbaPar(quint16 par);
    int ZmenVojenskyPar(quint16 par);
    int ZmenCivilniSluzba(bool priznak);

    // One absence interval from an exchange record (record 20) into the interval that the
    // payroll engine prepares: 0, or the first error id. Nothing is stored: Validate and Save
    // follow as for a typed absence.
    int ImportInterval(const CAoVeta& veta, const CAoImportParam* param = nullptr);
    // The headless form of ImportInterval for the check-first record import (ImportZaznamu.h):
    // an error of the reading is Validate's result.
    void LoadFromVeta(const CAoVeta& veta);
    // The absence days of the processed month from an exchange record (record 60): the
    // component's entered absences of the relation month are replaced by the intervals the
    // days make, each checked, stored and written to the log; `radek` is the record's line for
    // the log. The record is checked as a whole first: a record that names no relation month or
    // component, or whose minutes exceed a day's working time, changes nothing. True when the
    // import met a problem (an error was logged).
    bool ImportDny(const CAoVeta& veta, const QString& radek, CAoImportLog& log);

    // The control of the rate, and the rates (hundredths of a percent) it offers for the
    // interval: none (-1) and 0 first, then those of the interval's code and period.
    static constexpr int kIdSazba = 4059;
    std::vector<qint32> GetNabidkaSazeb() const;

    // Minutes as the time-span text of the messages ("7:30").
    static QString FormatMinuty(qint32 minuty);

    // The control of the public holiday, and the lines it offers: each public holiday of the
    // context's period in use (while the current period is in use, also of the month after it) with
    // its date and holiday code for one day, and after each run of consecutive holidays a line for
    // the whole run ("24. - 26.12.2009", its code with the run's days).
    static constexpr int kIdSvatek = 4070;
    struct NabidkaSvatku
    {
        QString text;
        qint32 kod = 0;
        bool operator==(const NabidkaSvatku&) const = default;
    };
    static std::vector<NabidkaSvatku> GetNabidkaSvatku(const CBoFormKontext& kontext);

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
    // 1 = pay the sickness benefits, 0 = do not.
    quint8 m_volbaDavek = 0;
    // The interval's option byte (health-insurance payment mode of some methods).
    quint8 m_volba = 0;
    // The chosen public holiday: day + 100 x month + 10000 x year + 100000000 x days.
    qint32 m_svatek = 0;
    // Low byte: pay the sickness benefits; high byte: pay the loss of earnings.
    quint16 m_platbaPar = 0;
    // Low byte: pay in the month before the start; high byte: already paid.
    quint16 m_vojenskyPar = 0;
    qint32 m_civilniSluzba = 0;
    // Shown only: the relation's working time lets a holiday fall on a public holiday.
    qint32 m_dovolenaVeSvatek = 0;
    // Set by the interval-record import when an inserted absence meets one of its component.
    qint32 m_existujici = 0;

private:
    void NactiDenniZaklad(qint64& zaklad);
    void NactiPrumer();
    void NactiRedukovaneZaklady(qint64 zaklad);
    int NactiPoleMetody(const CAoVeta& veta, const CAoImportParam* param, quint8 vypocet);

    // The error that LoadFromVeta met, for Validate, and the code the record named.
    int m_chybaImportu = 0;
    quint16 m_kodVety = 0;

    CBoInterval* m_interval = nullptr;
};
