/*
 * Keeps the form's copy of the values of a 2009 interval and moves them both ways. SetInterval
 * attaches the interval, NactiSpolecne copies it into the fields, and each change operation stores
 * the entered value first and then hands it on, returning the interval's result code. The import
 * helpers fill the same fields from a record and need ImportZacatek to have succeeded first.
 * m_navazujeCeka links the operations: a start entered before the end leaves the continuation open
 * until an end or a length arrives.
 */
#include "forms/CBoKNepr09Zaklad.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/ImportDnu09.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaText.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/core/CBoInterval09.h"

CBoKNepr09Zaklad::CBoKNepr09Zaklad(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param), m_datumOd(InitDatumNull()), m_datumDo(InitDatumNull()),
      m_cekajiciDen(InitDatumNull())
{
}

void CBoKNepr09Zaklad::ResetSpolecne()
{
    // The interval is detached, not deleted, so whatever still has to be written to it must come
    // before this call.
    m_interval = nullptr;
    m_datumOd = InitDatumNull();
    m_datumDo = InitDatumNull();
    m_prvniDen = m_posledniDen = -1;
    m_dokladAuto = 0;
    m_dokladText.clear();
    m_doklad = 0;
    m_kalendarniDny = 0;
    m_zdroj = m_stredisko = m_zakazka = m_cinnost = 0;
    m_navazuje = m_hlaseni = 0;
    m_navazujeCeka = false;
    m_rozhodnuti.clear();
}

// Needs an attached interval: the pointer is dereferenced untested, and the AfterLoad overrides
// check it beforehand.
void CBoKNepr09Zaklad::NactiSpolecne()
{
    const CBoInterval09& i = *m_interval;
    m_datumOd = i.m_zacatek;
    m_datumDo = i.m_konec;
    m_prvniDen = i.GetOdpracZac();
    m_posledniDen = i.GetOdpracKon();
    m_kalendarniDny = i.m_kalDny;
    m_dokladAuto = i.m_dokladAuto ? 1 : 0;
    m_doklad = qint32(i.m_dokladCislo);
    // The text is written for an automatic number; otherwise m_dokladText keeps its content, which
    // is empty after ResetSpolecne.
    if (m_dokladAuto)
        m_dokladText = nepr09::FormatDoklad(m_doklad);
    m_rozhodnuti = i.m_rozhodnuti;
    m_hlaseni = i.m_hlaseniK ? 1 : 0;
    // The interval stores the opposite flag: m_nenavazuje true becomes 0 in the form, false
    // becomes 1. ZmenNavazuje turns it round again on the way back.
    m_navazuje = i.m_nenavazuje ? 0 : 1;
    m_zdroj = i.m_zdroj;
    m_stredisko = i.m_stredisko;
    m_zakazka = i.m_zakazka;
    m_cinnost = i.m_cinnost;
}

int CBoKNepr09Zaklad::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    // Must precede SetDefaults, which in the derived controllers runs ResetSpolecne and drops the
    // pointer.
    if (m_interval)
        m_interval->m_kod = 0;
    SetDefaults();
    return vysledek;
}

int CBoKNepr09Zaklad::Validate(int mode)
{
    return IsReadOnly() ? 0 : nepr09::Validate(GetKontext(), m_interval, mode);
}

int CBoKNepr09Zaklad::Save(int)
{
    return IsReadOnly() ? 0 : nepr09::Save(GetKontext(), m_interval);
}

bool CBoKNepr09Zaklad::ImportDny(const CAoVeta& veta, const QString& radek, CAoImportLog& log)
{
    // The lambda calls the virtual SetInterval, so a derived override, such as the one that fills
    // the insurance text, also runs for intervals the import attaches.
    return ImportujDny09(
        *this, m_cekajiciDen, [this](CBoInterval09* interval) { SetInterval(interval); }, veta,
        radek, log);
}

void CBoKNepr09Zaklad::GetMessageText(QString& text, int kod, const QString& argument) const
{
    // An unknown code that comes with its argument gets the plain text with the argument filled
    // in. Other messages are offered to nepr09::FormatZprava, and the base class answers those it
    // declines.
    if (kod == nepr09::kChybaNeznamyKod && !argument.isEmpty()) {
        text = GetKodText(kod, argument);
        return;
    }
    if (!nepr09::FormatZprava(GetKontext(), text, kod, m_interval, m_datumOd, m_datumDo,
                              m_cekajiciDen, GetParamDDX()))
        CAoKontrolaData::GetMessageText(text, kod, argument);
}

bool CBoKNepr09Zaklad::ImportZacatek(const CAoVeta& veta, int& vysledek)
{
    nepr09::ImportZacatek z;
    vysledek = nepr09::ImportIntervalZacatek(GetKontext(), veta, z);
    // Interval, dates and times are taken over before the result is tested, so the form shows what
    // was read even when the import ends here. The interval can be null, in which case `vysledek`
    // need not be an error; callers must go by the returned bool.
    SetInterval(z.interval);
    m_datumOd = z.od;
    m_datumDo = z.do_;
    m_prvniDen = z.prvniDen;
    m_posledniDen = z.posledniDen;
    if (!m_interval || IsKodChyba(vysledek))
        return false;
    m_navazuje = 1;
    return true;
}

int CBoKNepr09Zaklad::ImportDoklad(const CAoVeta& veta)
{
    GetVetaPoleLong(m_doklad, veta, 13, nullptr, -1);
    m_dokladAuto = 0;
    // The pointer is not tested: this helper may run only after ImportZacatek has returned true.
    return m_interval->SetDokladCislo(quint32(m_doklad));
}

int CBoKNepr09Zaklad::ImportNaklady(const CAoVeta& veta)
{
    // All three fields are read before the first is handed over, so after an error the form still
    // holds the whole record while the interval has just the numbers up to the failing one.
    // Results that IsKodChyba does not count as errors are overwritten by the next setter's; the
    // last one is returned.
    GetVetaPoleLong(m_stredisko, veta, 15, nullptr, 0);
    GetVetaPoleLong(m_cinnost, veta, 16, nullptr, 0);
    GetVetaPoleLong(m_zakazka, veta, 17, nullptr, 0);
    int vysledek = m_interval->SetStredisko(m_stredisko);
    if (IsKodChyba(vysledek))
        return vysledek;
    if (vysledek = m_interval->SetCinnost(m_cinnost); IsKodChyba(vysledek))
        return vysledek;
    return m_interval->SetZakazka(m_zakazka);
}

int CBoKNepr09Zaklad::ZmenDatumOd(const COleDateTime& datum)
{
    m_datumOd = datum;
    // A missing interval, an unusable date and an unchanged date all end with 0 here, unlike the
    // flag and number operations, which answer kChybaBezIntervalu without an interval.
    if (!m_interval || !nepr09::IsPlatne(datum) ||
        nepr09::IsStejneDatum(datum, m_interval->m_zacatek))
        return 0;
    const int vysledek = m_interval->SetZacatek(datum);
    if (IsKodChyba(vysledek))
        return vysledek;
    // A start without an end or a length is only stored: the absence that ends the day before
    // is looked for once the interval has both, so the continuation is decided then.
    m_navazujeCeka = !nepr09::IsPlatne(m_interval->m_konec);
    if (m_navazujeCeka)
        return vysledek;
    // An error of the continuation replaces the setter's result; otherwise the setter's own
    // result, which may be a message below an error, is passed on.
    const int navazuje = nepr09::NastavNavazujeNovy(*m_interval, m_navazuje);
    return IsKodChyba(navazuje) ? navazuje : vysledek;
}

int CBoKNepr09Zaklad::NavazujePoKonci(int vysledek)
{
    // Passes the result through unless a start is waiting, the setter succeeded and the interval
    // now has an end. Entering the start 10 March first sets the flag; a length of 5 days entered
    // next gets here through ZmenKalendarniDny, and the continuation is decided if that gave the
    // interval an end.
    if (!m_navazujeCeka || IsKodChyba(vysledek) || !nepr09::IsPlatne(m_interval->m_konec))
        return vysledek;
    // Cleared before deciding, so that a later change of the end does not decide again over what
    // the user has set since.
    m_navazujeCeka = false;
    const int navazuje = nepr09::NastavNavazujeNovy(*m_interval, m_navazuje);
    return IsKodChyba(navazuje) ? navazuje : vysledek;
}

int CBoKNepr09Zaklad::ZmenDatumDo(const COleDateTime& datum)
{
    m_datumDo = datum;
    if (!m_interval || !nepr09::IsPlatne(datum) ||
        nepr09::IsStejneDatum(datum, m_interval->m_konec))
        return 0;
    return NavazujePoKonci(m_interval->SetKonec(datum));
}

int CBoKNepr09Zaklad::ZmenPrvniDen(qint16 minuty)
{
    m_prvniDen = minuty;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return minuty == m_interval->GetOdpracZac() ? 0 : m_interval->SetOdpracZac(minuty);
}

int CBoKNepr09Zaklad::ZmenPosledniDen(qint16 minuty)
{
    m_posledniDen = minuty;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return minuty == m_interval->GetOdpracKon() ? 0 : m_interval->SetOdpracKon(minuty);
}

int CBoKNepr09Zaklad::ZmenDokladAuto(bool priznak)
{
    m_dokladAuto = priznak ? 1 : 0;
    return m_interval ? m_interval->SetDokladAuto(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenDoklad(qint32 doklad)
{
    m_doklad = doklad;
    return m_interval ? m_interval->SetDokladCislo(quint32(doklad)) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenKalendarniDny(quint16 dny)
{
    m_kalendarniDny = dny;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    // A length of 0 is handed over even if the interval has 0 already. With 14 days stored,
    // entering 14 returns 0 at once, while 15 or 0 reaches SetPocetDnu.
    return dny != 0 && dny == m_interval->m_kalDny ? 0
                                                   : NavazujePoKonci(m_interval->SetPocetDnu(dny));
}

int CBoKNepr09Zaklad::ZmenNavazuje(bool priznak)
{
    m_navazuje = priznak ? 1 : 0;
    // An explicit choice ends the waiting; otherwise the end entered later would decide the
    // continuation anew and could override it.
    m_navazujeCeka = false;
    return m_interval ? m_interval->SetNenavazuje(!priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenHlaseni(bool priznak)
{
    m_hlaseni = priznak ? 1 : 0;
    return m_interval ? m_interval->SetHlaseniK(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenRozhodnuti(const QString& text)
{
    m_rozhodnuti = text;
    return m_interval ? m_interval->SetRozhodnuti(text) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenZdroj(qint32 cislo)
{
    m_zdroj = cislo;
    return m_interval ? m_interval->SetZdroj(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenStredisko(qint32 cislo)
{
    m_stredisko = cislo;
    return m_interval ? m_interval->SetStredisko(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenCinnost(qint32 cislo)
{
    m_cinnost = cislo;
    return m_interval ? m_interval->SetCinnost(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNepr09Zaklad::ZmenZakazka(qint32 cislo)
{
    m_zakazka = cislo;
    return m_interval ? m_interval->SetZakazka(cislo) : nepr09::kChybaBezIntervalu;
}
