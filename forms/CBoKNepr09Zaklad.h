#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoImportLog;
class CBoInterval09;

// What the controllers of the absences under the sickness-insurance rules valid from 2009
// (sickness, maternity, care of a family member) share: a thin adaptor over the payroll
// engine's 2009 interval. Every entered value goes to the interval, which checks it; the check
// and the save are the interval's, and the day-record import is the same for all of them. The
// interval belongs to the engine.
class CBoKNepr09Zaklad : public CAoKontrolaData
{
public:
    virtual void SetInterval(CBoInterval09* interval) { m_interval = interval; }
    CBoInterval09* GetInterval() const { return m_interval; }

    // Replaces the month's entered absences of the record's relation and component by those
    // its days make, logged line by line; true when an error was logged.
    bool ImportDny(const CAoVeta& veta, const QString& radek, CAoImportLog& log);

    int Validate(int mode) override;
    int Save(int mode) override;
    int ClearResults() override;
    void GetMessageText(QString& text, int kod, const QString& argument) const override;

    // The field operations: each stores the entered value and hands it to the interval. A
    // date, length or time that did not change is not handed again, so that refilling the
    // form neither repeats the interval's checks nor queues their questions twice.
    int ZmenDatumOd(const COleDateTime& datum);
    int ZmenDatumDo(const COleDateTime& datum);
    int ZmenPrvniDen(qint16 minuty);
    int ZmenPosledniDen(qint16 minuty);
    int ZmenDokladAuto(bool priznak);
    int ZmenDoklad(qint32 doklad);
    int ZmenKalendarniDny(quint16 dny);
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
    qint32 m_dokladAuto = 0;
    QString m_dokladText;
    qint32 m_doklad = 0;
    quint16 m_kalendarniDny = 0;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_zakazka = 0;
    qint32 m_cinnost = 0;
    qint32 m_navazuje = 0;
    // The start was typed before the end: whether the absence continues an earlier one waits
    // for the end (or the length).
    bool m_navazujeCeka = false;
    qint32 m_hlaseni = 0;
    QString m_rozhodnuti;
    COleDateTime m_cekajiciDen;

protected:
    CBoKNepr09Zaklad(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    // The shared fields empty, without an interval.
    void ResetSpolecne();
    // The shared fields from the attached interval.
    void NactiSpolecne();
    // The first steps of an interval record: the interval with its dates and the worked times
    // of the first and last day. False when the import ends with the result (no interval, or
    // an error).
    bool ImportZacatek(const CAoVeta& veta, int& vysledek);
    // Field 13, the document number, given by hand.
    int ImportDoklad(const CAoVeta& veta);
    // Fields 15 to 17: cost centre, activity and job order.
    int ImportNaklady(const CAoVeta& veta);

    CBoInterval09* m_interval = nullptr;

private:
    // After the end or the length of an interval whose start came first: the continuation
    // decided on the absence that ends the day before; `vysledek` is the setter's result.
    int NavazujePoKonci(int vysledek);
};
