#include "forms/CBoKNeprOCR09Wiz.h"

#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/ImportDnu09.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/KontrolaText.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval09.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr int kOcrTextNespecifikovano = 9530;
constexpr int kOcrTextDavky = 9536;
constexpr int kOcrTextNeplacene = 9537;

// The interval keeps the care type as its rate, with all bits set for none.
constexpr quint32 kOcrBezSazby = 0xFFFFFFFFu;

} // namespace

CBoKNeprOCR09Wiz::CBoKNeprOCR09Wiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param), m_datumOd(InitDatumNull()), m_datumDo(InitDatumNull()),
      m_cekajiciDen(InitDatumNull())
{
    CBoKNeprOCR09Wiz::SetDefaults();
}

bool CBoKNeprOCR09Wiz::IsTypOcr(qint32 typ)
{
    return typ == kTypNespecifikovano || typ == kTypDavky || typ == kTypNeplacene;
}

void CBoKNeprOCR09Wiz::SetDefaults()
{
    m_interval = nullptr;
    m_datumOd = InitDatumNull();
    m_datumDo = InitDatumNull();
    m_prvniDen = m_posledniDen = -1;
    m_osamely = m_dokladAuto = 0;
    m_dokladText.clear();
    m_doklad = 0;
    m_kalendarniDny = m_dnyPred = 0;
    m_typOcr = kTypNespecifikovano;
    m_zdroj = m_stredisko = m_zakazka = m_cinnost = 0;
    m_navazuje = m_hlaseni = 0;
    m_rozhodnuti.clear();
}

int CBoKNeprOCR09Wiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    if (m_interval)
        m_interval->m_kod = 0;
    SetDefaults();
    return vysledek;
}

void CBoKNeprOCR09Wiz::AfterLoad()
{
    if (!m_interval)
        return;
    const CBoInterval09& i = *m_interval;
    m_datumOd = i.m_zacatek;
    m_datumDo = i.m_konec;
    m_prvniDen = i.GetOdpracZac();
    m_posledniDen = i.GetOdpracKon();
    m_kalendarniDny = i.m_kalDny;
    m_dnyPred = i.m_predKalDny;
    m_osamely = i.m_osamely ? 1 : 0;
    m_dokladAuto = i.m_dokladAuto ? 1 : 0;
    m_doklad = qint32(i.m_dokladCislo);
    if (m_dokladAuto)
        m_dokladText = nepr09::FormatDoklad(m_doklad);
    m_rozhodnuti = i.m_rozhodnuti;
    m_hlaseni = i.m_hlaseniK ? 1 : 0;
    m_navazuje = i.m_nenavazuje ? 0 : 1;
    m_typOcr = i.m_sazbaZadana ? qint32(i.m_sazba) : kTypNespecifikovano;
    m_zdroj = i.m_zdroj;
    m_stredisko = i.m_stredisko;
    m_zakazka = i.m_zakazka;
    m_cinnost = i.m_cinnost;
}

int CBoKNeprOCR09Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (nepr09::NaplnNaklady(okno, controlId, m_zdroj, m_stredisko, m_cinnost, m_zakazka))
        return 1;
    if (controlId != nepr09::kIdTyp || !IsWindowValid(okno) || !m_interval ||
        m_interval->GetMetoda() != Vypocet::INT_OCR07_MINZK)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddText(kOcrTextNespecifikovano, quint32(kTypNespecifikovano));
    sink.AddText(kOcrTextDavky, quint32(kTypDavky));
    sink.AddText(kOcrTextNeplacene, quint32(kTypNeplacene));
    return 1;
}

int CBoKNeprOCR09Wiz::ZmenDatumOd(const COleDateTime& datum)
{
    m_datumOd = datum;
    if (!m_interval || !nepr09::IsPlatne(datum) ||
        nepr09::IsStejneDatum(datum, m_interval->m_zacatek))
        return 0;
    return m_interval->SetZacatek(datum);
}

int CBoKNeprOCR09Wiz::ZmenDatumDo(const COleDateTime& datum)
{
    m_datumDo = datum;
    if (!m_interval || !nepr09::IsPlatne(datum) ||
        nepr09::IsStejneDatum(datum, m_interval->m_konec))
        return 0;
    return m_interval->SetKonec(datum);
}

int CBoKNeprOCR09Wiz::ZmenPrvniDen(qint16 minuty)
{
    m_prvniDen = minuty;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return minuty == m_interval->GetOdpracZac() ? 0 : m_interval->SetOdpracZac(minuty);
}

int CBoKNeprOCR09Wiz::ZmenPosledniDen(qint16 minuty)
{
    m_posledniDen = minuty;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return minuty == m_interval->GetOdpracKon() ? 0 : m_interval->SetOdpracKon(minuty);
}

int CBoKNeprOCR09Wiz::ZmenDokladAuto(bool priznak)
{
    m_dokladAuto = priznak ? 1 : 0;
    return m_interval ? m_interval->SetDokladAuto(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenDoklad(qint32 doklad)
{
    m_doklad = doklad;
    return m_interval ? m_interval->SetDokladCislo(quint32(doklad)) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenKalendarniDny(quint16 dny)
{
    m_kalendarniDny = dny;
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return dny != 0 && dny == m_interval->m_kalDny ? 0 : m_interval->SetPocetDnu(dny);
}

int CBoKNeprOCR09Wiz::ZmenDnyPred(quint16 dny)
{
    m_dnyPred = dny;
    return m_interval ? m_interval->SetPredKalDny(dny) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenOsamely(bool priznak)
{
    m_osamely = priznak ? 1 : 0;
    return m_interval ? m_interval->SetOsamely(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenTypOcr(qint32 typ)
{
    if (!IsTypOcr(typ))
        return kChybaTypOcr;
    m_typOcr = typ;
    return PredejTypOcr();
}

int CBoKNeprOCR09Wiz::PredejTypOcr()
{
    if (!m_interval)
        return nepr09::kChybaBezIntervalu;
    return m_interval->SetSazba(m_typOcr == kTypNespecifikovano ? kOcrBezSazby : quint32(m_typOcr));
}

int CBoKNeprOCR09Wiz::ZmenNavazuje(bool priznak)
{
    m_navazuje = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNenavazuje(!priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenHlaseni(bool priznak)
{
    m_hlaseni = priznak ? 1 : 0;
    return m_interval ? m_interval->SetHlaseniK(priznak) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenRozhodnuti(const QString& text)
{
    m_rozhodnuti = text;
    return m_interval ? m_interval->SetRozhodnuti(text) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenZdroj(qint32 cislo)
{
    m_zdroj = cislo;
    return m_interval ? m_interval->SetZdroj(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenStredisko(qint32 cislo)
{
    m_stredisko = cislo;
    return m_interval ? m_interval->SetStredisko(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenCinnost(qint32 cislo)
{
    m_cinnost = cislo;
    return m_interval ? m_interval->SetCinnost(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ZmenZakazka(qint32 cislo)
{
    m_zakazka = cislo;
    return m_interval ? m_interval->SetZakazka(cislo) : nepr09::kChybaBezIntervalu;
}

int CBoKNeprOCR09Wiz::ImportInterval(const CAoVeta& veta)
{
    nepr09::ImportZacatek z;
    int vysledek = nepr09::ImportIntervalZacatek(veta, z);
    SetInterval(z.interval);
    m_datumOd = z.od;
    m_datumDo = z.do_;
    m_prvniDen = z.prvniDen;
    m_posledniDen = z.posledniDen;
    if (!m_interval || IsKodChyba(vysledek))
        return vysledek;
    m_navazuje = 1;
    GetVetaPoleLong(m_doklad, veta, 13, nullptr, -1);
    m_dokladAuto = 0;
    if (vysledek = m_interval->SetDokladCislo(quint32(m_doklad)); IsKodChyba(vysledek))
        return vysledek;
    // A record without the field keeps the care type as it was.
    qint32 typ = m_typOcr;
    GetVetaPoleLong(typ, veta, 11, nullptr, kTypNespecifikovano);
    if (!IsTypOcr(typ))
        return kChybaTypOcr;
    m_typOcr = typ;
    if (vysledek = PredejTypOcr(); IsKodChyba(vysledek))
        return vysledek;
    GetVetaPoleLong(m_stredisko, veta, 15, nullptr, 0);
    GetVetaPoleLong(m_cinnost, veta, 16, nullptr, 0);
    GetVetaPoleLong(m_zakazka, veta, 17, nullptr, 0);
    if (vysledek = m_interval->SetStredisko(m_stredisko); IsKodChyba(vysledek))
        return vysledek;
    if (vysledek = m_interval->SetCinnost(m_cinnost); IsKodChyba(vysledek))
        return vysledek;
    return m_interval->SetZakazka(m_zakazka);
}

bool CBoKNeprOCR09Wiz::ImportDny(const CAoVeta& veta, const QString& radek, CAoImportLog& log)
{
    return ImportujDny09(
        *this, m_cekajiciDen, [this](CBoInterval09* interval) { SetInterval(interval); }, veta,
        radek, log);
}

int CBoKNeprOCR09Wiz::Validate(int mode)
{
    return IsReadOnly() ? 0 : nepr09::Validate(m_interval, mode);
}

int CBoKNeprOCR09Wiz::Save(int)
{
    return IsReadOnly() ? 0 : nepr09::Save(m_interval);
}

void CBoKNeprOCR09Wiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    if (kod == nepr09::kChybaNeznamyKod && !argument.isEmpty()) {
        text = GetKodText(kod, argument);
        return;
    }
    if (!nepr09::FormatZprava(text, kod, m_interval, m_datumOd, m_datumDo, m_cekajiciDen,
                              GetParamDDX()))
        CAoKontrolaData::GetMessageText(text, kod, argument);
}
