#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

namespace platform {
class SettingsStore;
}

// The employee pre-selection: the criteria that narrow the employee selection of the
// document, its sort kind and which criteria are negated. Kept in the user's profile
// section "VYBER_PRAC\".
class CAoPracVyberFiltr
{
public:
    // Bits of the negation word, one per check box of the pre-selection's reversed selection;
    // the record-id list is reversed with the personal-number list.
    enum Negace : quint32
    {
        kNegJmeno = 0x0001,
        kNegUtvar = 0x0002,
        kNegStredisko = 0x0004,
        kNegCinnost = 0x0008,
        kNegZakazka = 0x0010,
        kNegOsCisla = 0x0020,
        kNegPkCisla = kNegOsCisla,
        kNegUkonceno = 0x0040,
        kNegDruh = 0x0080,
        kNegRCislo = 0x0100,
        kNegZacatekKonec = 0x0200,
        kNegZdroj = 0x0400,
        kNegZamestnan = 0x0800,
    };

    // The sort kinds of "Tridit".
    static constexpr int kTriditMax = 5;

    CAoPracVyberFiltr();

    // Every criterion off: kinds -1, the rest 0 or empty, dates null.
    void Reset();
    // Reads the stored settings (missing values keep their defaults).
    void Load(const platform::SettingsStore& store, const QString& profileKey);
    // Writes them; nothing when the store may not be written.
    bool Save(platform::SettingsStore& store, const QString& profileKey, bool writable) const;
    // Whether any criterion narrows the selection.
    bool IsActive() const;

    QString m_jmeno;   // Jmeno: the beginning of the surname
    QString m_rCislo;  // RCislo: the beginning of the birth number
    QString m_osCisla; // OsCisla: personal numbers separated by commas
    QString m_pkCisla; // PkCisla: employee record ids separated by commas
    qint32 m_druh = -1;
    qint32 m_druh07 = -1;
    qint32 m_utvar = 0;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    COleDateTime m_prZacat1; // relation start from
    COleDateTime m_prZacat2; // relation start to
    qint32 m_prZKAndOr = 0;  // 0: start and end ranges both hold, 1: either
    COleDateTime m_prKonec1; // relation end from
    COleDateTime m_prKonec2; // relation end to
    COleDateTime m_prZamPOd; // employed at some day from
    COleDateTime m_prZamPDo; // employed at some day to
    qint32 m_prUkonceno = 0; // ended relations too
    qint32 m_presVlastni = 0;
    qint32 m_tridit = 0;
    qint32 m_descending = 0;
    quint32 m_negVyber = 0;
};
