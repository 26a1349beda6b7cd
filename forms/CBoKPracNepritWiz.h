#pragma once

#include "common/CAoVeta.h"
#include "common/Datum.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoPracNepritS;

// An absence interval of the open employee (sickness, maternity, care, unpaid leave and the
// like) with its first and last day, its calendar days, its kind and whether it counts as an
// excluded period. The payroll engine keeps an interval as one record per calendar month; the
// controller edits the interval as one and hands it to the engine, which splits it again and
// recomputes the month.
class CBoKPracNepritWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaInterval = 15238;
    static constexpr int kChybaKonecPredZacatkem = 15241;
    // The choice of the excluded-period combo: none, counted as excluded, not counted.
    static constexpr quint16 kVyloucenaNezadano = 0;
    static constexpr quint16 kVyloucenaAno = 4;
    static constexpr quint16 kVyloucenaNe = 2;
    static constexpr int kIdTyp = 4059;
    static constexpr int kIdVyloucena = 4061;
    static constexpr int kIdPomer = 1001;

    CBoKPracNepritWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // A new interval of the component; a component whose summation marks it as an excluded
    // period starts with that choice.
    void InitNew(quint16 kod);
    // The record to change, with its values.
    void InitEdit(CAoPracNepritS* zaznam);
    // The record to change, with the values of the whole interval the caller joined from the
    // series of records; only the automatic flags come from the record itself.
    void InitEditInterval(CAoPracNepritS* zaznam, const CAoPracNepritS& interval);
    // Loads an exchange record of an absence interval (always a new interval).
    void ImportVeta(const CAoVeta& veta);

    // Change handlers: the dates recompute the calendar days, the combos store their value.
    int OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The component chosen in the dialog: a new interval takes that component's excluded
    // period as a new interval of it would start.
    int OnTyp(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    CAoPracNepritS* GetZaznam() const { return m_pZaznam; }
    // The choice read from information flags: "not counted" wins over "counted".
    static quint16 VyloucenaZInformace(quint16 informace);

    quint16 m_cisloSer = 0;
    quint16 m_cislo = 0;
    quint16 m_cisloObj = 0;
    quint16 m_informace = 0;
    quint16 m_inforauto = 0;
    quint16 m_mesic = 0;
    COleDateTime m_zacat = InitDatumNull();
    COleDateTime m_konec = InitDatumNull();
    quint16 m_pocetDny = 0;
    qint32 m_hodnota = 0;
    COleDateTime m_porod = InitDatumNull();
    QString m_doklad;
    QString m_nazevZam;
    QString m_icZam;
    quint16 m_kod = 0;
    quint16 m_vyloucena = kVyloucenaNezadano;
    quint16 m_cisloPp = 0;

private:
    void NactiZaznam(const CAoPracNepritS& z);
    void NastavVychoziVyloucenou();
    CAoPracNepritS Hodnoty() const;

    // The engine's record being changed; none for a new interval.
    CAoPracNepritS* m_pZaznam = nullptr;
};
