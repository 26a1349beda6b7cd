/*
 * Spreads one month over a grid of 42 cells and copies day minutes between a caller's array and
 * the cells. Laying out sets the first cell and the number of days, and both copies go by these
 * two numbers. A month therefore has to be set before GetDny can return a day.
 */
#include "forms/CBoKMesKalendWiz.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <QLocale>

CBoKMesKalendWiz::CBoKMesKalendWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKMesKalendWiz::SetDefaults();
}

void CBoKMesKalendWiz::SetDefaults()
{
    m_hodnota = 0;
    m_prvni = 0;
    m_dnu = 0;
    m_bunky.fill(0);
    for (QString& popisek : m_popisky)
        popisek.clear();
}

int CBoKMesKalendWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKMesKalendWiz::rozvrhni(const CAoObdobi& obdobi)
{
    // A month of 31 days that starts on a Wednesday, day 3, gets m_prvni 2, so its labels 1 to 31
    // stand in cells 2 to 32.
    m_prvni = GetDenTydne(InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1)) - 1;
    m_dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int i = 0; i < kBunek; ++i)
        m_popisky[size_t(i)] =
            IsBunkaMesice(i) ? QStringLiteral(" %1 ").arg(i - m_prvni + 1) : QString();
    m_nadpis = obdobi.FormatNazevMesice(1);
    // The Czech names come with Qt's own locale data, whatever locales the system has.
    const QLocale cesky(QLocale::Czech, QLocale::CzechRepublic);
    for (int den = 1; den <= kDnuTydne; ++den)
        m_nazvyDnu[size_t(den - 1)] = cesky.dayName(den, QLocale::ShortFormat);
}

void CBoKMesKalendWiz::SetMesic(quint16 hodnota, const CAoObdobi& obdobi, const Dny& dny)
{
    // Clears the grid first, or cells beyond this month would keep the minutes of the one shown
    // before.
    SetMesicPrazdny(hodnota, obdobi);
    for (int d = 0; d < m_dnu && d < int(dny.size()); ++d)
        m_bunky[size_t(m_prvni + d)] = dny[size_t(d)];
}

void CBoKMesKalendWiz::SetMesicPrazdny(quint16 hodnota, const CAoObdobi& obdobi)
{
    m_hodnota = hodnota;
    rozvrhni(obdobi);
    Vymazat();
}

void CBoKMesKalendWiz::Vymazat()
{
    m_bunky.fill(0);
}

void CBoKMesKalendWiz::GetDny(Dny& cil) const
{
    for (int d = 0; d < m_dnu && d < int(cil.size()); ++d)
        cil[size_t(d)] = m_bunky[size_t(m_prvni + d)];
}

int CBoKMesKalendWiz::OnBunka(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}
