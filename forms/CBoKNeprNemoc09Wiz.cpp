#include "forms/CBoKNeprNemoc09Wiz.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/VetaPole.h"
#include "forms/KontrolaText.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoPracMesKroky.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/relation/PomerPodleTextu.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kTextDokladCislo = 3025;
constexpr int kTextDokladAuto = 5459;
constexpr int kText09ZadanyPrimo = 5554;
constexpr int kText09ZMesice = 5555;
constexpr int kText09ZMesiceHodnota = 5556;
constexpr int kTextCtvrtletiHodnota = 5551;
constexpr int kTextCtvrtleti = 5550;
QString text09(int id, const platform::PrintfArg& a)
{
    return platform::formatPrintf(platform::tr(id), {a});
}

QString text09(int id, const platform::PrintfArg& a, const platform::PrintfArg& b)
{
    return platform::formatPrintf(platform::tr(id), {a, b});
}

// The informace bit of an absence part that starts a new case (does not continue one).
constexpr quint16 kNenavazuje = 0x0002;

bool isPlatne09(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// A 16-bit half of the compensation-hours word, sign-extended.
qint32 polovina(qint32 slovo, int posun)
{
    return qint32(qint16(quint16((quint32(slovo) >> posun) & 0xFFFF)));
}

qint32 naSetiny(double castka)
{
    return qint32(std::llround(castka * 100.0));
}

} // namespace

double VymerovaciZaklad09(quint8 druhMzdy, const CAoObdobi& obdobi, double vydelek)
{
    if (obdobi.rok < 2009)
        return druhMzdy == 6 || druhMzdy == 10 ? vydelek : 0.0;
    switch (druhMzdy) {
    case 6:
    case 10:
        // A daily wage is no average: no reduction.
        return double(std::llround(vydelek * 10000.0)) / 10000.0;
    case 9: {
        // The reduced daily base in hundredths, raised to whole crowns.
        const qint64 setiny =
            ComputeRedukovanyDenniZaklad90(obdobi, qint64(std::llround(vydelek * 10000.0)));
        return double((setiny + 99) / 100);
    }
    default:
        return double(ComputeRedukovanaHodSazba(obdobi, naSetiny(vydelek))) / 100.0;
    }
}

CBoKNeprNemoc09Wiz::CBoKNeprNemoc09Wiz(CAoKontrolaData* vlastnik, qint32 id,
                                       const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param), m_datumOd(InitDatumNull()), m_datumDo(InitDatumNull()),
      m_cekajiciDen(InitDatumNull())
{
    CBoKNeprNemoc09Wiz::SetDefaults();
}

void CBoKNeprNemoc09Wiz::SetDefaults()
{
    m_interval = nullptr;
    m_datumOd = InitDatumNull();
    m_datumDo = InitDatumNull();
    m_prvniDen = m_posledniDen = -1;
    m_dokladAuto = 0;
    m_dokladText.clear();
    m_doklad = 0;
    m_pracovniDny = m_kalendarniDny = m_kalendarniDnyPred = m_pracovniDnyPred = 0;
    m_typDavky = -1;
    m_vymerovaciZaklad = m_vydelekZadany = m_vydelekMesice = 0.0;
    m_vydelekText.clear();
    m_hodinyNahrady1 = m_hodinyNahrady2 = -1;
    m_nahrada = m_nahradaJed = -1.0;
    m_zdroj = m_stredisko = m_zakazka = m_cinnost = 0;
    m_neplatit = m_nevylouceno = m_navazuje = m_hlaseni = m_novyPripad = 0;
    m_rozhodnuti.clear();
    m_ucastText.clear();
}

int CBoKNeprNemoc09Wiz::ClearResults()
{
    const int vysledek = CAoKontrolaData::ClearResults();
    if (m_interval)
        m_interval->m_kod = 0;
    SetDefaults();
    return vysledek;
}

void CBoKNeprNemoc09Wiz::SetInterval(CBoInterval09* interval)
{
    m_interval = interval;
    if (!interval || !interval->m_pomerMes)
        return;
    // Whether the relation takes part in sickness insurance in the interval's month.
    const bool ucast =
        interval->m_pomerMes->IsUcastNemocPomeru(interval->GetMesic(), interval->m_pracMes);
    m_ucastText = ucast ? QStringLiteral("ANO, účast na nemocenském pojištění")
                        : QStringLiteral("není účast na nemocenském pojištění");
}

void CBoKNeprNemoc09Wiz::AfterLoad()
{
    if (!m_interval)
        return;
    CBoInterval09& i = *m_interval;
    m_datumOd = i.m_zacatek;
    m_datumDo = i.m_konec;
    m_prvniDen = i.GetOdpracZac();
    m_posledniDen = i.GetOdpracKon();
    m_pracovniDny = quint16(std::max<qint16>(i.m_pracDny, 0));
    m_kalendarniDny = i.m_kalDny;
    m_kalendarniDnyPred = i.m_predKalDny;
    m_pracovniDnyPred = i.m_predPracDny;
    if (i.m_druhZadan)
        m_typDavky = i.m_druh;
    m_dokladAuto = i.m_dokladAuto ? 1 : 0;
    m_doklad = qint32(i.m_dokladCislo);
    if (m_dokladAuto)
        m_dokladText = m_doklad == -1 ? GetKodText(kTextDokladAuto)
                                      : text09(kTextDokladCislo, qint64(m_doklad));
    m_rozhodnuti = i.m_rozhodnuti;
    m_vymerovaciZaklad = 0.0;
    m_nahrada = i.m_nahradaCelkemZadana ? double(i.m_nahradaCelkem) / 100.0 : -1.0;
    m_nahradaJed = i.m_nahradaHodZadana ? double(i.m_nahradaHod) / 100.0 : -1.0;
    m_hodinyNahrady1 = i.m_hodinyZadany ? polovina(i.m_hodinyNahrady, 16) : -1;
    m_hodinyNahrady2 = i.m_hodinyZadany ? polovina(i.m_hodinyNahrady, 0) : -1;

    m_vydelekZadany = -1.0;
    m_vydelekText.clear();
    const CAoObdobi obdobi =
        isPlatne09(m_datumOd) ? CAoObdobi::InitFromDatum(m_datumOd) : CBoCasovyStav::GetObdobi();
    NactiVydelek(obdobi);

    m_hlaseni = i.m_hlaseniK ? 1 : 0;
    m_navazuje = i.m_nenavazuje ? 0 : 1;
    if (!i.IsNavazujeMozne() && i.m_novyPripad)
        i.SetNovyPripad(false);
    m_novyPripad = i.m_novyPripad ? 1 : 0;
    m_neplatit = i.m_neplatitNahradu ? 1 : 0;
    m_nevylouceno = i.m_nevylouceno ? 1 : 0;
    m_zdroj = i.m_zdroj;
    m_stredisko = i.m_stredisko;
    m_zakazka = i.m_zakazka;
    m_cinnost = i.m_cinnost;

    const double v = m_vydelekZadany != -1.0   ? m_vydelekZadany
                     : m_vydelekMesice != -1.0 ? m_vydelekMesice
                                               : 0.0;
    // The relation's pay kind is not kept by the relation yet: every relation is paid by the
    // month, whose base is the reduced average earnings.
    m_vymerovaciZaklad = VymerovaciZaklad09(0, obdobi, v);
}

void CBoKNeprNemoc09Wiz::NactiVydelek(const CAoObdobi& obdobi)
{
    const CBoInterval09& i = *m_interval;
    if (i.m_vydelekZadan) {
        m_vydelekText = GetKodText(kText09ZadanyPrimo);
        m_vydelekZadany = i.m_vydelek == -1 ? -1.0 : double(i.m_vydelek) / 100.0;
        return;
    }
    if (i.m_neprit && i.m_neprit->odkud != 0) {
        const QString mesic = CBoCasovyStav::GetSlozkyStav().FormatMesicZpet(i.m_neprit->odkud);
        m_vydelekText = i.m_vydelek == -1
                            ? GetKodText(kText09ZMesice, mesic)
                            : text09(kText09ZMesiceHodnota, mesic, i.m_vydelek / 100.0);
        return;
    }
    // The quarter's average earnings of the relation month (item 6002).
    qint32 prumer = -1;
    const CBoMzdaS* polozka =
        i.m_pomerMes ? i.m_pomerMes->FindMzdaPlat(false, &prumer, obdobi, false) : nullptr;
    if (polozka && prumer != -1) {
        m_vydelekMesice = double(prumer) / 100.0;
        m_vydelekText = text09(kTextCtvrtletiHodnota, m_vydelekMesice);
    } else {
        m_vydelekMesice = -1.0;
        m_vydelekText = GetKodText(kTextCtvrtleti);
    }
}

int CBoKNeprNemoc09Wiz::SetupControl(IKontrolaOkno*, int, int)
{
    // The combo boxes belong to the sickness dialog, which fills them from these fields.
    return 0;
}

int CBoKNeprNemoc09Wiz::ZmenDatumOd(const COleDateTime& datum)
{
    m_datumOd = datum;
    return m_interval && isPlatne09(datum) ? m_interval->SetZacatek(datum) : 0;
}

int CBoKNeprNemoc09Wiz::ZmenDatumDo(const COleDateTime& datum)
{
    m_datumDo = datum;
    return m_interval && isPlatne09(datum) ? m_interval->SetKonec(datum) : 0;
}

int CBoKNeprNemoc09Wiz::ZmenPrvniDen(qint16 minuty)
{
    m_prvniDen = minuty;
    return m_interval ? m_interval->SetOdpracZac(minuty) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenPosledniDen(qint16 minuty)
{
    m_posledniDen = minuty;
    return m_interval ? m_interval->SetOdpracKon(minuty) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenDoklad(qint32 doklad)
{
    m_doklad = doklad;
    return m_interval ? m_interval->SetDokladCislo(quint32(doklad)) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenKalendarniDny(quint16 dny)
{
    m_kalendarniDny = dny;
    return m_interval ? m_interval->SetPocetDnu(dny) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenKalendarniDnyPred(quint16 dny)
{
    m_kalendarniDnyPred = dny;
    return m_interval ? m_interval->SetPredKalDny(dny) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenPracovniDnyPred(quint16 dny)
{
    m_pracovniDnyPred = dny;
    return m_interval ? m_interval->SetPredPracDny(dny) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenTypDavky(qint16 typ)
{
    m_typDavky = typ;
    return m_interval ? m_interval->SetDruh(typ) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenVydelek(double vydelek)
{
    m_vydelekZadany = vydelek;
    return m_interval ? m_interval->SetVydelek(vydelek >= 0, naSetiny(vydelek))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenHodinyNahrady1(qint32 minuty)
{
    m_hodinyNahrady1 = minuty >= 0 ? std::min(minuty, kMaxHodinyNahrady) : minuty;
    return PredejHodinyNahrady();
}

int CBoKNeprNemoc09Wiz::ZmenHodinyNahrady2(qint32 minuty)
{
    m_hodinyNahrady2 = minuty >= 0 ? std::min(minuty, kMaxHodinyNahrady) : minuty;
    return PredejHodinyNahrady();
}

int CBoKNeprNemoc09Wiz::PredejHodinyNahrady()
{
    if (!m_interval)
        return kChybaBezIntervalu;
    const bool zadano = m_hodinyNahrady1 >= 0 || m_hodinyNahrady2 >= 0;
    const qint32 slovo =
        qint32((quint32(m_hodinyNahrady1) & 0xFFFF) << 16 | (quint32(m_hodinyNahrady2) & 0xFFFF));
    const int vysledek = m_interval->SetHodinyNahrady(zadano, slovo);
    if (vysledek == 0) {
        m_hodinyNahrady1 =
            m_interval->m_hodinyZadany ? polovina(m_interval->m_hodinyNahrady, 16) : -1;
        m_hodinyNahrady2 =
            m_interval->m_hodinyZadany ? polovina(m_interval->m_hodinyNahrady, 0) : -1;
    }
    return vysledek;
}

int CBoKNeprNemoc09Wiz::ZmenNahrada(double castka)
{
    m_nahrada = castka;
    return m_interval ? m_interval->SetNahradaCelkem(castka >= 0, naSetiny(castka))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNahradaJed(double castka)
{
    m_nahradaJed = castka;
    return m_interval ? m_interval->SetNahradaHod(castka >= 0, naSetiny(castka))
                      : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNeplatit(bool priznak)
{
    m_neplatit = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNeplatitNahradu(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNevylouceno(bool priznak)
{
    m_nevylouceno = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNevylouceno(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNavazuje(bool priznak)
{
    m_navazuje = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNenavazuje(!priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenHlaseni(bool priznak)
{
    m_hlaseni = priznak ? 1 : 0;
    return m_interval ? m_interval->SetHlaseniK(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenNovyPripad(bool priznak)
{
    m_novyPripad = priznak ? 1 : 0;
    return m_interval ? m_interval->SetNovyPripad(priznak) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ZmenRozhodnuti(const QString& text)
{
    m_rozhodnuti = text;
    return m_interval ? m_interval->SetRozhodnuti(text) : kChybaBezIntervalu;
}

int CBoKNeprNemoc09Wiz::ImportInterval(const CAoVeta& veta)
{
    constexpr int kChyba = 15000;
    CBoMzdyStroj& stroj = CBoCasovyStav::GetMzdyStroj();
    const std::vector<CAoPracPomerS> pomery(stroj.m_pomery.begin(), stroj.m_pomery.end());
    CAoHledaniPomeru hledani;
    hledani.obdobi = CBoCasovyStav::GetObdobi();
    hledani.stavStroje = stroj.GetStav();
    hledani.sPolozkouUvazku = [&stroj](const CAoPracPomerS& p) {
        return stroj.m_mesic.FindPomer(p.cislo_pp) != nullptr;
    };
    qsizetype pozice = 0;
    QString text;
    GetVetaPoleText(text, veta, 3, nullptr);
    if (FindPomerPodleTextu(pomery, hledani, text, pozice) == 0 ||
        pozice >= qsizetype(pomery.size()))
        return 0;
    const quint16 cisloPp = pomery[std::size_t(pozice)].cislo_pp;

    const CBoSlozkyStav& slozky = CBoCasovyStav::GetSlozkyStav();
    quint16 kod = 0;
    GetVetaPoleWord(kod, veta, 4, nullptr, 0);
    if (kod == 0) {
        QString mnemo;
        GetVetaPoleText(mnemo, veta, 5, nullptr);
        kod = slozky.FindKodByMnemo(mnemo);
    }
    if (kod == 0 || !slozky.ExistsSlozka(kod))
        return 0;
    CBoInterval09* interval = nullptr;
    if (const int chyba = stroj.GetNeprInterval09(interval, kod, cisloPp, nullptr); chyba != 0)
        return chyba;
    SetInterval(interval);

    GetVetaPoleDatum(m_datumOd, veta, 6, nullptr, InitDatumNull());
    GetVetaPoleDatum(m_datumDo, veta, 7, nullptr, InitDatumNull());
    if (isPlatne09(m_datumOd) && interval->SetZacatek(m_datumOd) == kChybaKolize) {
        // The start alone may meet the absence the record replaces: the length first.
        if (isPlatne09(m_datumDo))
            interval->SetPocetDnu(quint16(GetRozdilDnu(m_datumDo, m_datumOd)));
        interval->SetZacatek(m_datumOd);
    }
    if (isPlatne09(m_datumDo))
        interval->SetKonec(m_datumDo);
    GetVetaPoleShort(m_prvniDen, veta, 8, nullptr, -1);
    GetVetaPoleShort(m_posledniDen, veta, 9, nullptr, -1);
    interval->SetOdpracZac(m_prvniDen);
    int vysledek = interval->SetOdpracKon(m_posledniDen);
    if (vysledek >= kChyba)
        return vysledek;

    m_navazuje = 1;
    if (vysledek = interval->SetNenavazuje(false); vysledek >= kChyba)
        return vysledek;
    m_novyPripad = 0;
    if (vysledek = interval->SetNovyPripad(false); vysledek >= kChyba)
        return vysledek;
    GetVetaPoleLong(m_doklad, veta, 13, nullptr, -1);
    m_dokladAuto = 0;
    if (vysledek = interval->SetDokladCislo(quint32(m_doklad)); vysledek >= kChyba)
        return vysledek;
    quint8 neplatit = 0;
    GetVetaPoleByte(neplatit, veta, 14, nullptr, 0);
    m_neplatit = neplatit;
    if (vysledek = interval->SetNeplatitNahradu(neplatit != 0); vysledek >= kChyba)
        return vysledek;
    qint32 vydelek = 0;
    if (GetVetaPoleLong(vydelek, veta, 12, nullptr, -1)) {
        // The field holds hundredths of a crown.
        m_vydelekZadany = double(vydelek) / 100.0;
        if (vysledek = interval->SetVydelek(vydelek >= 0, vydelek); vysledek >= kChyba)
            return vysledek;
    }
    GetVetaPoleLong(m_stredisko, veta, 15, nullptr, 0);
    GetVetaPoleLong(m_cinnost, veta, 16, nullptr, 0);
    GetVetaPoleLong(m_zakazka, veta, 17, nullptr, 0);
    if (vysledek = interval->SetStredisko(m_stredisko); vysledek >= kChyba)
        return vysledek;
    if (vysledek = interval->SetCinnost(m_cinnost); vysledek >= kChyba)
        return vysledek;
    return interval->SetZakazka(m_zakazka);
}

int CBoKNeprNemoc09Wiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    if (!m_interval)
        return kChybaBezIntervalu;
    if (m_interval->m_kod == 0 || !CBoCasovyStav::GetSlozkyStav().ExistsSlozka(m_interval->m_kod))
        return kChybaNeznamyKod;
    return m_interval->Kontrola(mode != 0);
}

int CBoKNeprNemoc09Wiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    if (!m_interval)
        return kChybaBezIntervalu;
    if (m_interval->m_kod == 0)
        return kChybaNeznamyKod;
    return Rozdel();
}

// Writes the interval as one absence item of the relation month (replacing the edited
// absence's parts), lets the engine's split step divide it into the employer's compensation
// and the benefit parts, recomputes the employee month and frees the interval.
int CBoKNeprNemoc09Wiz::Rozdel()
{
    CBoInterval09& i = *m_interval;
    if (!i.m_pomerMes || !i.m_pracMes)
        return kChybaBezIntervalu;
    CBoPomerMes& mes = *i.m_pomerMes;
    CBoPracMes& pracMes = *i.m_pracMes;
    // The item keeps the interval's choices in the marks the interval reads back when the
    // absence is opened again.
    CBoMzdaS hodnoty;
    quint16 priznaky = i.m_nenavazuje ? kNenavazuje : 0;
    const auto znacka = [&priznaky](bool zapnuto, quint16 bit) {
        if (zapnuto)
            priznaky |= bit;
    };
    znacka(i.m_priznak4 != 0, 0x0004);
    znacka(i.m_sazbaZadana != 0, 0x0008);
    znacka(i.m_neplatitNahradu != 0, 0x0010);
    znacka(i.m_vydelekZadan != 0, 0x0020);
    znacka(i.m_nevylouceno != 0, 0x0040);
    znacka(i.m_osamely != 0, 0x0100);
    znacka(i.m_nahradaCelkemZadana != 0, 0x0200);
    znacka(i.m_nahradaHodZadana != 0, 0x0400);
    znacka(i.m_hodinyZadany != 0, 0x1000);
    znacka(i.m_hlaseniK != 0, 0x4000);
    hodnoty.informace = priznaky;
    hodnoty.sazba = i.m_sazbaZadana ? qint32(i.m_sazba) : -1;
    hodnoty.sazba_mes = i.m_nahradaCelkemZadana ? i.m_nahradaCelkem : 0;
    hodnoty.sazba_hod = i.m_nahradaHodZadana ? qint32(i.m_nahradaHod) : 0;
    hodnoty.infoauto =
        quint16((i.m_dokladAuto ? 0x0001 : 0) | (i.m_prvniDenNepocitan ? 0x0002 : 0));
    hodnoty.cislo_zdroj = quint32(i.m_zdroj);
    hodnoty.cislo_stred = i.m_stredisko;
    hodnoty.cislo_cinnost = i.m_cinnost;
    hodnoty.cislo_zakazka = quint32(i.m_zakazka);
    if (i.m_neprit) {
        hodnoty.cislo_obj = i.m_neprit->GetCisloObj();
        const CBoNeprS upravovana = *i.m_neprit;
        mes.OdeberNeprInterval(pracMes, upravovana);
    } else {
        hodnoty.cislo_obj = mes.GetNoveCisloObj(i.m_kod);
    }
    const qint64 vydelek = i.m_vydelekZadan && i.m_vydelek >= 0 ? qint64(i.m_vydelek) * 100 : -1;
    const qint32 hodiny = i.m_hodinyZadany ? i.m_hodinyNahrady : 0;
    CBoNeprS& n = mes.PridejNepr(
        i.m_zacatek, i.m_minZac, i.m_konec, i.m_minKon, vydelek, qint32(i.m_dokladCislo), hodiny,
        10000, hodnoty, i.m_pracDny, qint16(i.m_predKalDny), qint16(i.m_predPracDny),
        quint16(i.m_novyPripad ? 0x0001 : 0), i.m_rozhodnuti, 0, i.m_kod, 0);
    CBoPracMesKroky* kroky = CBoCasovyStav::GetMzdyStroj().GetKrokyVypoctu();
    if (kroky) {
        kroky->RozdelNepritomnost(mes, n, true, pracMes);
        pracMes.ComputeMzda(*kroky, 0);
    }
    i.m_kod = 0;
    return 0;
}

void CBoKNeprNemoc09Wiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    const QChar n(u'\n');
    switch (kod) {
    case kVarovaniNepracovniDen:
        text = GetKodText(kod, FormatDenMesic(m_cekajiciDen));
        return;
    case kZpravaVlozeno:
        text = GetKodText(kod, FormatDatum(m_datumOd) + n + FormatDatum(m_datumDo) + n +
                                   CBoCasovyStav::GetMzdyStroj().m_pracovnik.FormatJmenoTituly());
        return;
    case kChybaNeznamyKod:
        text = GetKodText(kod, argument.isEmpty() && m_interval ? QString::number(m_interval->m_kod)
                                                                : argument);
        return;
    case kVarovaniKolize:
    case kChybaKolize:
        if (m_interval) {
            text = GetKodText(kod, FormatDatum(m_interval->m_kolizeOd) + n +
                                       FormatDatum(m_interval->m_kolizeDo));
            return;
        }
        break;
    default:
        break;
    }
    CAoKontrolaData::GetMessageText(text, kod, argument);
}
