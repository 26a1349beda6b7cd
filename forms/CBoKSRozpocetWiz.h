#pragma once

#include "common/Datum.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CAoObdobi;

// One budget of an accounting unit of the firm (a source, cost centre, activity or job order)
// for a year: the approved budget or a change of it, with its date, the kind of change, a note
// and fifteen values whose captions the firm names in a user code list. It is kept in the
// period state's budget rows (table STRED_ROZPOCET).
class CBoKSRozpocetWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaJednotka = 16056;
    static constexpr int kChybaRok = 16057;
    static constexpr int kIdJednotka = 2338;
    static constexpr int kIdTyp = 2339;
    static constexpr int kIdDruh = 2342;
    static constexpr int kIdDruhZmeny = 2343;
    // The user code list of the kinds of change.
    static constexpr quint8 kCiselnikZmen = 20;
    static constexpr int kDesetinnych = 3;
    static constexpr int kCelych = 12;

    CBoKSRozpocetWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // A new budget of the unit (0 none) for the year of the period (none: the current one).
    void SetNovy(const CAoObdobi* obdobi, qint32 jednotka);
    // The stored budget of the id; nothing changes when there is none.
    void SetRozpocet(qint32 id, int rezim);
    // The unit's exchange: another unit gives its type, validity and the budget's kind anew.
    int OnJednotka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    qint32 m_id = 0;
    qint32 m_jednotka = 0;
    quint8 m_typ = 0;
    COleDateTime m_platiOd = InitDatumNull();
    COleDateTime m_platiDo = InitDatumNull();
    quint16 m_rok = 0;
    COleDateTime m_datum = InitDatumNull();
    quint8 m_druh = 0;
    quint16 m_druhZmeny = 0;
    std::array<double, kDesetinnych> m_desetinne{};
    std::array<qint32, kCelych> m_cele{};
    QString m_poznamka;

private:
    // The unit's type and validity, and the kind: approved when the year has no other budget
    // of the unit, else a change.
    void Odvodit();
};
