#pragma once

#include "common/DatumInline.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <algorithm>

// The dates of the days of one month, each as InitDatum(rok, mesic, den) gives it. The
// computation walks the days of a month many times over; the first day's date and day of the
// week are made once, and each further day of a real month is one day number later.
class DatumyMesice
{
public:
    DatumyMesice(quint16 rok, quint16 mesic)
        : m_rok(rok), m_mesic(mesic), m_prvni(InitDatum(rok, mesic, 1)),
          m_dnu(m_prvni.GetStatus() == COleDateTime::valid ? GetPocetDnuMesice(rok, mesic) : 0),
          m_nedelePrvni(m_prvni.GetDayOfWeek())
    {
    }

    // InitDatum(rok, mesic, den).
    COleDateTime Den(quint16 den) const
    {
        if (!jeDnem(den))
            return InitDatum(m_rok, m_mesic, den);
        // Midnights are whole day numbers, so the next day is the number plus one either side
        // of the epoch.
        return COleDateTime(m_prvni.GetValue() + double(den - 1));
    }

    // Den(den).GetDayOfWeek(): Sunday 1 ... Saturday 7, -1 when not a valid date.
    int DenTydneNedele(quint16 den) const
    {
        if (!jeDnem(den))
            return Den(den).GetDayOfWeek();
        return (m_nedelePrvni - 1 + den - 1) % 7 + 1;
    }

    // GetDenTydne(Den(den)): Monday 1 ... Sunday 7, 0 when not a valid date.
    int DenTydne(quint16 den) const
    {
        if (!jeDnem(den))
            return GetDenTydne(Den(den));
        const int nedele = DenTydneNedele(den);
        return nedele == 1 ? 7 : nedele - 1;
    }

    // The days from `od` (at least 1) to `do_` whose DenTydne is 1 to 5 (Monday to Friday).
    // The month's real days are counted by whole weeks; a day past them, which is no date,
    // by its own DenTydne.
    int PocetDnuPoPa(int od, int do_) const
    {
        int pocet = 0;
        const int posledni = std::min(do_, m_dnu);
        if (od <= posledni) {
            const int dnu = posledni - od + 1;
            pocet = dnu / 7 * 5;
            const int pondeli = DenTydne(quint16(od)) - 1; // Monday 0 ... Sunday 6
            for (int i = 0; i < dnu % 7; ++i)
                pocet += (pondeli + i) % 7 < 5 ? 1 : 0;
        }
        for (int d = std::max(od, m_dnu + 1); d <= do_; ++d) {
            const int denTydne = DenTydne(quint16(d));
            pocet += denTydne >= 1 && denTydne <= 5 ? 1 : 0;
        }
        return pocet;
    }

private:
    bool jeDnem(quint16 den) const { return den >= 1 && den <= m_dnu; }

    quint16 m_rok;
    quint16 m_mesic;
    COleDateTime m_prvni;
    int m_dnu;
    int m_nedelePrvni;
};
