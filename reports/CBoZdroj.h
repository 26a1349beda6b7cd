#pragma once

#include "platform/COleDateTime.h"
#include "reports/CAoZdrojParam.h"

#include <QtGlobal>

class CAoSestParam;
class CBoMzdyStroj;
class CDBSestavy;
class CDaoZulpasData;

// A report data source: computes the rows of one report while a report run walks employees
// and months, and writes them into the report's work tables through the report data service.
// The run calls, per source: Init once; per employee BeginPracovnik, ProcessMonth for each
// month of the source's period, Finish; after the last employee FlushData when IsActive; then
// it deletes the source, whose destructor may still write what it holds.
class CBoZdroj
{
public:
    // Resets the report's data state (in creation) unless the list type is 7.
    CBoZdroj(CDBSestavy* sestavy, const CAoZdrojParam& param);
    CBoZdroj(const CBoZdroj&) = delete;
    CBoZdroj& operator=(const CBoZdroj&) = delete;

    // The list type that finishes the employee after every month, and the one that keeps the
    // data state as it is at construction.
    static constexpr quint8 kTypKazdyMesic = 6;
    static constexpr quint8 kTypBezStavu = 7;
    // The information bit that finishes the employee after every month.
    static constexpr quint16 kInfoKazdyMesic = 4;

    virtual void Init(const CAoSestParam* definice);
    virtual void BeginPracovnik(qint32 argument);
    // The base keeps the run flags and the month and tells whether the subclass should work on
    // the month: not when the source is cancelled or the employee fails the unit selection.
    virtual bool ProcessMonth(qint32 argument, qint32 zalohy, qint32 cast1, qint32 cast2);
    virtual void Finish();
    virtual void FlushData();
    virtual ~CBoZdroj();
    virtual bool IsActive() const { return m_zruseno == 0; }
    // The organisational-unit selection of the run for the engine's month.
    virtual bool MatchesVyberJednotek(qint32 argument);

    const CAoZdrojParam& GetParam() const { return m_param; }
    quint16 GetKodData() const { return m_param.kod_data; }
    const CAoObdobi& GetObdobiOd() const { return m_param.obdobi_od; }
    const CAoObdobi& GetObdobiDo() const { return m_param.obdobi_do; }
    bool IsHotovo() const { return m_hotovo != 0; }
    void ClearHotovo() { m_hotovo = 0; }
    // A subclass cancels itself when the user cancels its own dialog.
    void SetZruseno() { m_zruseno = 1; }

protected:
    // True when the filter is off, else the unit selection for the stored run flag.
    bool CheckVyberJednotek();
    bool IsHodnotaVybrana(qint32 hodnota) const { return m_param.IsHodnotaVybrana(hodnota); }

    CAoZdrojParam m_param;
    CDBSestavy* m_sestavy = nullptr;
    qint32 m_filtrJednotek = 1;
    qint32 m_zruseno = 0;
    const CAoSestParam* m_definice = nullptr;
    CBoMzdyStroj* m_stroj = nullptr;
    qint32 m_argument = 0;
    qint32 m_zalohy = 0;
    qint32 m_cast1 = 0;
    qint32 m_cast2 = 0;
    // The employee month has no assignment (neither item 6100 nor 6101).
    qint32 m_bezDat = 0;
    COleDateTime m_posledniDen;
    COleDateTime m_prvniDen;
    CDaoZulpasData* m_data = nullptr;

private:
    quint8 m_hotovo = 0;
};
