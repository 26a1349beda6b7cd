#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportLog;
class CBoInterval09;

// The controller of one maternity absence of the open employee's month under the
// sickness-insurance rules valid from 2009. A thin adaptor over the payroll engine's 2009
// interval, as the sickness controller is: every entered value goes to the interval, which
// checks it; the form adds the actual date of birth and a choice of the benefit period in
// weeks (14, 22, 28, 31 or 37), which sets the interval's calendar days. Saving writes the
// absence into the relation month and recomputes the month. The interval belongs to the
// engine.
class CBoKNeprMAT09Wiz : public CAoKontrolaData
{
public:
    CBoKNeprMAT09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    void SetInterval(CBoInterval09* interval) { m_interval = interval; }
    CBoInterval09* GetInterval() const { return m_interval; }

    // Loads one absence-interval record of an exchange file (relation, component, dates,
    // worked times of the first and last day, document number, cost centre, activity, job
    // order) into a new interval. A relation or component the record does not name leaves no
    // interval (0; Validate then reports it); an error of the interval ends the import with it.
    int ImportInterval(const CAoVeta& veta);
    // Replaces the month's entered maternity absences of the record's relation by those its
    // days make, logged line by line; true when an error was logged.
    bool ImportDny(const CAoVeta& veta, const QString& radek, CAoImportLog& log);

    int Validate(int mode) override;
    int Save(int mode) override;
    void GetMessageText(QString& text, int kod, const QString& argument) const override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The field operations: each stores the entered value and hands it to the interval. A
    // date, length or time that did not change is not handed again, so that refilling the
    // form neither repeats the interval's checks nor queues their questions twice.
    int ZmenDatumOd(const COleDateTime& datum);
    int ZmenDatumDo(const COleDateTime& datum);
    int ZmenDatumPorodu(const COleDateTime& datum);
    int ZmenPrvniDen(qint16 minuty);
    int ZmenPosledniDen(qint16 minuty);
    int ZmenDokladAuto(bool priznak);
    int ZmenDoklad(qint32 doklad);
    int ZmenKalendarniDny(quint16 dny);
    // Weeks 0 ("Počet dnů") leave the days as they are.
    int ZmenTydny(quint16 tydny);
    int ZmenNavazuje(bool priznak);
    int ZmenHlaseni(bool priznak);
    int ZmenRozhodnuti(const QString& text);
    int ZmenZdroj(qint32 cislo);
    int ZmenStredisko(qint32 cislo);
    int ZmenCinnost(qint32 cislo);
    int ZmenZakazka(qint32 cislo);

    COleDateTime m_datumOd;
    COleDateTime m_datumDo;
    qint16 m_posledniDen = -1;
    qint16 m_prvniDen = -1;
    COleDateTime m_datumPorodu;
    qint32 m_dokladAuto = 0;
    QString m_dokladText;
    qint32 m_doklad = 0;
    quint16 m_kalendarniDny = 0;
    quint16 m_tydny = 0;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_zakazka = 0;
    qint32 m_cinnost = 0;
    qint32 m_navazuje = 0;
    qint32 m_hlaseni = 0;
    QString m_rozhodnuti;
    COleDateTime m_cekajiciDen;

private:
    CBoInterval09* m_interval = nullptr;
};
