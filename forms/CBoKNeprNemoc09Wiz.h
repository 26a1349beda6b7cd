#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoVeta.h"
#include "forms/CBoKNepr09Zaklad.h"
#include "forms/Nepr09Spolecne.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportLog;
class CBoInterval09;

// The daily or hourly assessment base that the sickness form shows for earnings V (crowns) in
// the period, by the relation's pay kind: kinds 6 and 10 keep V (four decimals); kind 9 is
// reduced by the daily bands to whole crowns; every other kind by the hourly bands of the
// average earnings (two decimals). Before 2009 nothing is reduced under these rules: 0.
double VymerovaciZaklad09(quint8 druhMzdy, const CAoObdobi& obdobi, double vydelek);

// The controller of one sickness, quarantine or work-injury absence of the open employee's
// month under the sickness-insurance rules valid from 2009. Like the controller of the older
// rules it is a thin adaptor over the payroll engine's 2009 interval: every entered value goes
// to the interval, which checks it and splits the absence into the employer's compensation
// and the benefit period; the controller shows the earnings and the assessment base, and on
// saving writes the absence into the relation month, lets the engine split it and recomputes
// the month.
class CBoKNeprNemoc09Wiz : public CBoKNepr09Zaklad
{
public:
    static constexpr int kChybaBezIntervalu = nepr09::kChybaBezIntervalu;
    static constexpr int kChybaNeznamyKod = nepr09::kChybaNeznamyKod;
    static constexpr int kVarovaniNepracovniDen = nepr09::kVarovaniNepracovniDen;
    static constexpr int kZpravaVlozeno = nepr09::kZpravaVlozeno;
    static constexpr int kVarovaniKolize = nepr09::kVarovaniKolize;
    static constexpr int kChybaKolize = nepr09::kChybaKolize;
    // The longest compensation time: 336 hours.
    static constexpr qint32 kMaxHodinyNahrady = 20160;

    CBoKNeprNemoc09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    // Attaches the engine's interval and works out the participation text.
    void SetInterval(CBoInterval09* interval) override;

    // Loads one absence-interval record of an exchange file (fields from 3: relation,
    // component code or mnemonic, dates, worked times of the first and last day, earnings,
    // certificate, do-not-pay flag, cost centre, activity, job order) into a new interval.
    // A relation or component the record does not name leaves no interval (0; Validate then
    // reports it); an error of the interval ends the import with it.
    int ImportInterval(const CAoVeta& veta);
    // Replaces the month's entered absences of the record's component and relation by those
    // its days make, logged line by line; true when an error was logged.

    void SetDefaults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The field operations: each stores the entered value and hands it to the interval.
    int ZmenKalendarniDnyPred(quint16 dny);
    int ZmenPracovniDnyPred(quint16 dny);
    int ZmenTypDavky(qint16 typ);
    int ZmenVydelek(double vydelek);
    int ZmenHodinyNahrady1(qint32 minuty);
    int ZmenHodinyNahrady2(qint32 minuty);
    int ZmenNahrada(double castka);
    int ZmenNahradaJed(double castka);
    int ZmenNeplatit(bool priznak);
    int ZmenNevylouceno(bool priznak);
    int ZmenNovyPripad(bool priznak);

    quint16 m_pracovniDny = 0;
    quint16 m_kalendarniDnyPred = 0;
    quint16 m_pracovniDnyPred = 0;
    qint16 m_typDavky = -1;
    double m_vymerovaciZaklad = 0.0;
    double m_vydelekZadany = 0.0;
    double m_vydelekMesice = 0.0;
    QString m_vydelekText;
    qint32 m_hodinyNahrady1 = -1;
    qint32 m_hodinyNahrady2 = -1;
    double m_nahrada = -1.0;
    double m_nahradaJed = -1.0;
    qint32 m_neplatit = 0;
    qint32 m_nevylouceno = 0;
    qint32 m_novyPripad = 0;
    QString m_ucastText;

private:
    int PredejHodinyNahrady();
    void NactiVydelek(const CAoObdobi& obdobi);
};
