// Reading the computed months of an employee into the lines of the 2009 record sheets.

#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/OznamyCSSZ.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <set>

using namespace Eldp09;

namespace {

// The warning that the sheets leave insured employees out, and its line of one relation.
constexpr int kEldpBezUcasti = 48702;
constexpr int kEldpBezUcastiPomer = 48703;

// Any status other than valid counts as empty, so a null date and an invalid one are treated alike
// throughout the sheet logic.
bool eldpMesPrazdne(const COleDateTime& d)
{
    return d.GetStatus() != COleDateTime::valid;
}

// The date is taken by value because AddDny changes its argument in place; the caller's date stays
// as it was.
COleDateTime eldpMesPosun(COleDateTime d, qint32 dny)
{
    AddDny(d, dny);
    return d;
}

COleDateTime eldpMesPrvni(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, 1);
}

// The length of the month comes from the calendar, so February follows leap years: 2/2012 gives
// the 29th, 2/2011 the 28th.
COleDateTime eldpMesPosledni(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, quint16(QDate(o.rok, o.mesic, 1).daysInMonth()));
}

bool eldpMesMalyRozsah(const CBoPomerMes& mes, const CAoObdobi& mesic)
{
    return mes.GetTypUcastiKod(mesic) == 1;
}

bool eldpMesFlag200(const CBoPomerMes& mes, const CAoObdobi& mesic)
{
    return mes.IsMesicNemocTuzemske() || mes.IsUcastJenDuchodoveBezVyjimky(mesic);
}

// Stricter than eldpMesFlag200: both conditions must hold here, while either one is enough there.
bool eldpMesFlag200Duch(const CBoPomerMes& mes, const CAoObdobi& mesic)
{
    return mes.IsMesicJenDuchodoveTuzemske() && mes.IsUcastJenDuchodoveBezVyjimky(mesic);
}

// The month's assessment base as the month's premium overview filed it: its own and that of
// the corrections of earlier months settled in it (a closed month corrected after its payment
// keeps the base it was filed with, and its change is insured and filed in the month that
// settles it), so that the year's sheet counts every correction once.
qint64 eldpMesZakladHal(const CBoPomerMes& mes)
{
    // Both items come in whole crowns, so the sum needs no conversion, only the range check of
    // ZakladKoruny before it goes into a sheet field.
    return mes.SumaDanPolozka3016(true) + mes.SumaDanPolozka3019(true);
}

bool eldpMesMetodaNeplacena(quint8 v)
{
    return IsVypocet(v, VypocetSkupina::OdpocetEldp);
}

} // namespace

qint32 CBoZdrojRELDP09::ZakladKoruny(qint64 koruny)
{
    // The engine writes the assessment bases of the items 3016 and 3019 already rounded up to
    // whole crowns; a sum the sheet's 32-bit field cannot hold is refused, never cut.
    return CheckedInt32(koruny);
}

// The base class gets no report store and a parameter block marked as having no period state.
// m_rok stays 0 until VyberParametry sets it, so ZpracujPomer follows the rules for sheet years up
// to 2009.
CBoZdrojRELDP09::CBoZdrojRELDP09(const Volby& volby)
    : CBoZdroj(nullptr,
               [] {
                   CAoZdrojParam p;
                   p.typ_lst = kTypBezStavu;
                   return p;
               }()),
      m_volby(volby)
{
}

CBoZdrojRELDP09::CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                 const CAoSestParam* definice, const Volby& volby)
    : CBoZdroj(sestavy, param), m_volby(volby)
{
    m_definice = definice;
    m_rok = param.obdobi_od.rok;
    // The sheet's parameter page writes its check boxes as lines 0 to 5: line 1 is the two
    // copies of the printed form, line 2 the split by kinds, line 3 the type filter.
    if (definice) {
        // Lines are counted from 0 and only the exact text 1 switches an option on. When there is
        // a definition, its two values replace those passed in volby.
        m_volby.rozdelitDruhy = GetSubString(definice->lst_param, 2, u'\n') == u"1";
        m_volby.filtrTyp = GetSubString(definice->lst_param, 3, u'\n') == u"1";
    }
    // The store exists exactly when m_sestavy does. Finish relies on this: it checks m_sestavy and
    // then dereferences m_uloziste.
    if (m_sestavy) {
        m_uloziste = std::make_unique<CDBSestavyReldp09>(*m_sestavy);
        m_uloziste->OpenReldp09();
    }
}

CBoZdrojRELDP09::CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                 const CAoSestParam* definice, const std::set<qint32>& pracovnici,
                                 IVolbyZdroju* volby)
    : CBoZdrojRELDP09(sestavy, param, definice, Volby{})
{
    // The delegated constructor has already set the year, read the definition's options and opened
    // the work tables, so the selection starts from those values. An employee number is passed on
    // only when the run has exactly one.
    VyberParametry(pracovnici.size() == 1 ? *pracovnici.begin() : 0, volby);
}

CBoZdrojRELDP09::CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                 const CAoSestParam* definice, const CAoObdobi& od,
                                 const CAoObdobi& po, quint8 typ)
    : CBoZdroj(sestavy, param)
{
    m_definice = definice;
    if (definice)
        m_volby.rozdelitDruhy = GetSubString(definice->lst_param, 2, u'\n') == u"1";
    m_volby.eldp_typ = typ;
    // The sheet's months are the two given here, not those in param, and the year is taken from
    // the first of them.
    SetObdobi(od, po);
    m_rok = od.rok;
    // The sheet view's source rewrites the open employee's rows alone.
    if (m_sestavy) {
        m_uloziste = std::make_unique<CDBSestavyReldp09>(*m_sestavy);
        if (param.stav)
            m_uloziste->OpenReldp09Pracovnik(param.stav->GetMzdyStrojRef());
    }
}

std::vector<CAoObdobi> CBoZdrojRELDP09::NabidkaMesicu(const CAoObdobi& prvni,
                                                      const CAoObdobi& aktualni, quint16 rok)
{
    // Walking the twelve months of the year keeps the offer inside one sheet year. With data from
    // 4/2011, a processed month of 2/2012 and the year 2011, the offer is 4/2011 to 12/2011. A
    // year outside the range gives an empty list.
    std::vector<CAoObdobi> nabidka;
    for (quint8 m = 1; m <= 12; ++m) {
        const CAoObdobi o(m, rok);
        if (!o.IsBefore(prvni) && !o.IsAfter(aktualni))
            nabidka.push_back(o);
    }
    return nabidka;
}

bool CBoZdrojRELDP09::VybratVolby(CBoZdroj& zdroj, quint16 rok, Volby& volby, CAoVolbyReldp09& v,
                                  const std::function<bool(CAoVolbyReldp09&)>& zvolit)
{
    const CBoCasovyStav* stav = zdroj.GetStavBehu();
    const CBoMesicKontext* kontext = zdroj.FindKontext();
    const CAoObdobi od = zdroj.GetObdobiOd();
    const CAoObdobi po = zdroj.GetObdobiDo();
    // With a period state and a context the offer runs from the first month of data to the
    // processed month; otherwise only the run's own months of the year are offered.
    v.nabidka = stav && kontext
                    ? NabidkaMesicu(stav->GetObdobiDatZacatek(), kontext->GetAktualniObdobi(), rok)
                    : NabidkaMesicu(od, po, rok);
    v.od = od;
    // The proposed end is never before the proposed start: a run whose end is not later than its
    // start offers the start month for both.
    v.po = po.IsAfter(od) ? po : od;
    // The previous year is set only when the sheet year is the one being processed and the data
    // reach further back. Processing 2012 with data from 2010 gives 2011; with data from 1/2012
    // the field keeps its default.
    if (stav && kontext && rok == kontext->GetAktualniObdobi().rok &&
        stav->GetObdobiDatZacatek().rok != 0 && stav->GetObdobiDatZacatek().rok < rok)
        v.archivRok = quint16(rok - 1);
    v.filtrTyp = volby.filtrTyp;
    v.oznaceniCSSZ = volby.oznaceniCSSZ;
    v.rozdelitDruhy = volby.rozdelitDruhy;
    v.filtrUzivatel = volby.filtrUzivatel;
    v.filtrVse = volby.filtrVse;
    v.eldp_typ = volby.eldp_typ;
    // The evaluation order matters: the user is asked only if there is a callback and no
    // processing job runs. A refusal returns before anything is written back, so volby and the
    // run's months keep their values, although v has already been filled.
    if (zvolit && !oznamy_cssz::IsZpracovaniBezi(stav) && !zvolit(v))
        return false;
    volby.filtrTyp = v.filtrTyp;
    volby.oznaceniCSSZ = v.oznaceniCSSZ;
    volby.rozdelitDruhy = v.rozdelitDruhy;
    volby.filtrUzivatel = v.filtrUzivatel;
    volby.filtrVse = v.filtrVse;
    volby.eldp_typ = v.eldp_typ;
    // A month outside 1 to 12 or a year up to 1990 is taken as not chosen. The two ends are tested
    // separately, so one invalid end falls back to the run's month while the other is still used.
    const auto platny = [](const CAoObdobi& o) {
        return o.mesic >= 1 && o.mesic <= 12 && o.rok > 1990;
    };
    zdroj.SetObdobi(platny(v.od) ? v.od : od, platny(v.po) ? v.po : po);
    return true;
}

void CBoZdrojRELDP09::VyberParametry(qint32 pracovnik, IVolbyZdroju* volby)
{
    CAoVolbyReldp09 v;
    std::function<bool(CAoVolbyReldp09&)> zvolit;
    // The provider's call needs the employee number, which VybratVolby does not know, so the
    // lambda carries it. The lambda is used only within this call.
    if (volby)
        zvolit = [volby, pracovnik](CAoVolbyReldp09& x) {
            return volby->ZvolitReldp09(pracovnik, x);
        };
    // On a cancel the selected relations, the correction date and the year stay untouched, and the
    // source is marked as cancelled, which makes Finish return at once.
    if (!VybratVolby(*this, m_rok, m_volby, v, zvolit)) {
        SetZruseno();
        return;
    }
    m_oprava = v.oprava;
    m_vybranePomery.assign(v.pomery.begin(), v.pomery.end());
    // The selection may have replaced the run's months, so the year has to be read again after it;
    // the sheets and the rules for the year both depend on it.
    m_rok = GetObdobiOd().rok;
}

void RegisterZdrojReldp09(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // The same data code is registered twice. This entry builds the source of the sheet view from
    // the given periods and type and asks nothing; the one below builds the report run with its
    // selection.
    tovarna.RegisterEldp(CBoZdrojRELDP09::kKodData,
                         [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
                             return std::make_unique<CBoZdrojRELDP09>(
                                 v.sestavy, v.param, v.definice, v.eldpOd, v.eldpDo, v.eldpPriznak);
                         });
    // The lambda holds volby as a bare pointer, so a provider must live as long as the factory can
    // still create sources.
    tovarna.Register(CBoZdrojRELDP09::kKodData,
                     [volby](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
                         return std::make_unique<CBoZdrojRELDP09>(v.sestavy, v.param, v.definice,
                                                                  v.pracovnici, volby);
                     });
}

CBoZdrojRELDP09::~CBoZdrojRELDP09()
{
    // A source made without a report store has no tables to close.
    if (m_uloziste)
        m_uloziste->CloseReldp09();
}

void CBoZdrojRELDP09::BeginPracovnik(qint32 argument)
{
    Q_UNUSED(argument);
    // Resetting the marker is what separates employees: the next ProcessMonth sees 0 and discards
    // the groups collected before it.
    m_pracovnikZnacka = 0;
}

bool CBoZdrojRELDP09::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                   qint32 cast1, qint32 cast2)
{
    // A month that the base class turns down, or one without an engine, leaves both the groups and
    // the marker unchanged.
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
        return false;
    // While the marker is 0, no month of this employee has been collected. It is set at the end of
    // the first one, so later months add to the same groups.
    if (m_pracovnikZnacka == 0)
        m_pomery.clear();
    const CAoObdobi mesic = kontext.GetObdobi();
    // A closed month corrected later is filed with the base it was paid with, its change in the
    // month that settles it; its days (a sickness typed into it afterwards) are the month's as
    // it now stands.
    CBoPracMes* podany = m_stroj->GetPracMes(true);
    CBoPracMes* pracMes = m_stroj->GetPracMes(false);
    // R1 and RL bound the whole run, not the month being read; they stay the same for each month
    // of the employee.
    const COleDateTime R1 = eldpMesPrvni(GetObdobiOd());
    const COleDateTime RL = eldpMesPosledni(GetObdobiDo());

    // The sort works on small copies, so the engine's own list keeps its order; each relation is
    // looked up again by its number afterwards.
    struct Vstup
    {
        quint16 cislo;
        quint8 druh;
        COleDateTime zacatek;
        COleDateTime konec;
    };
    std::vector<Vstup> vstupy;
    for (const CAoPracPomerS& p : m_stroj->m_pomery) {
        if (p.GetStavObdobi(mesic) == -2)
            continue;
        COleDateTime zacatek = p.praczac;
        // Relations older than the run all get its first day as their start. In a run from 1/2012,
        // relations from 2005 and 2010 therefore tie here, and the end date decides between them.
        if (IsDatumLessOd(zacatek, R1))
            zacatek = R1;
        vstupy.push_back({p.cislo_pp, p.GetDruhKod(mesic), zacatek, p.prackon});
    }
    // Relations are read by earlier start, then later end, then lower kind, then lower number. The
    // number as the last key makes the order independent of the engine's list.
    std::sort(vstupy.begin(), vstupy.end(), [](const Vstup& a, const Vstup& b) {
        if (!IsDatumEqual(a.zacatek, b.zacatek))
            return IsDatumLessOd(a.zacatek, b.zacatek);
        if (!IsDatumEqual(a.konec, b.konec))
            return IsDatumGreaterDo(a.konec, b.konec);
        if (a.druh != b.druh)
            return a.druh < b.druh;
        return a.cislo < b.cislo;
    });
    const CAoPracovnik& pr = m_stroj->m_pracovnik;
    // The values are assigned by position, first the entitlement date, then the date since which a
    // pension is drawn, so the field order of DatumyDuchodu must not change.
    const DatumyDuchodu duchod{pr.duchod_nar, pr.duchod_pob, pr.duchod_eld != 0};
    for (const Vstup& v : vstupy) {
        const auto pos = m_stroj->FindPomer(v.cislo);
        if (!m_stroj->IsPomerPos(pos))
            continue;
        const CBoPomerMes* mesPodany = podany ? podany->FindPomer(v.cislo) : nullptr;
        // The days come from the current month. If the relation is found only in the filed month,
        // that one serves for both, and if it is in neither, ZpracujPomer returns without
        // collecting anything.
        const CBoPomerMes* mes = pracMes ? pracMes->FindPomer(v.cislo) : nullptr;
        if (!mes)
            mes = mesPodany;
        // Every relation counts while the selection names none.
        const bool vybran = m_vybranePomery.empty() ||
                            std::find(m_vybranePomery.begin(), m_vybranePomery.end(), v.cislo) !=
                                m_vybranePomery.end();
        // A relation that was not chosen is still processed, with the flag 0, and the flag travels
        // with its periods and bases to the groups.
        const quint8 vyber = vybran ? 1 : 0;
        ZpracujPomer(mes, *pos, vyber, mesic, R1, RL, duchod, mesPodany);
    }
    m_pracovnikZnacka = m_stroj->GetPracovnikId();
    return true;
}

QString CBoZdrojRELDP09::textStatuEldp(quint16 kod) const
{
    return oznamy_cssz::GetTextStatu(m_sestavy, kod);
}

void CBoZdrojRELDP09::naplnOsobu(CBoMzdyStroj& stroj)
{
    const CAoPracovnik& p = stroj.m_pracovnik;
    // Starting from a fresh record keeps fields that are filled only under a condition, such as
    // the address or the correction date, from carrying over from the previous employee.
    m_osoba = CAoReldp09Prac();
    m_osoba.prijmeni = p.prijmeni;
    m_osoba.jmeno = p.jmeno;
    m_osoba.rodne_prijmeni = p.rodne_prijmeni;
    m_osoba.titul = p.titul_pred;
    if (!p.titul_pred.isEmpty() && !p.titul_za.isEmpty())
        m_osoba.titul += u' ' + p.titul_za;
    // The insured person's number the month's assignment item carries, else the birth number.
    QString cislo;
    if (const CBoPracMes* mesic = stroj.GetPracMes())
        mesic->GetCisloPojistenceSoc(cislo);
    m_osoba.rodne_cislo = cislo.trimmed().isEmpty() ? stroj.FormatRodneCislo() : cislo.trimmed();
    m_osoba.datum_narozeni = p.datum_narozeni;
    // A foreign state of birth follows the place of birth as its short name.
    m_osoba.misto_narozeni = p.misto_narozeni;
    if (!p.misto_narozeni.isEmpty() && p.stat_narozeni != 512 && p.stat_narozeni != 513) {
        const QString stat = textStatuEldp(quint16(p.stat_narozeni));
        if (stat != u"CZ" && stat != u"CZE" && !stat.isEmpty())
            m_osoba.misto_narozeni += QStringLiteral(", ") + stat;
    }
    // The permanent address, or the person's own one when the permanent one is abroad and the
    // own one at home, or when the person asks for it.
    const CAoAdresa* adresa = nullptr;
    if (const auto pos = stroj.FindAdresaTrvalaPos(); pos != stroj.m_adresy.end())
        adresa = &*pos;
    QString stat = adresa ? textStatuEldp(adresa->stat_kod) : QString();
    const bool vlastni = stroj.m_person.prech_adr_eldp;
    // A permanent address abroad gives way to a Czech own address. If the own address is abroad
    // too, the permanent one stays unless the person asked for the own one. With no permanent
    // address and an unrequested own address abroad, none is chosen.
    if (!adresa || stat != u"CZ" || vlastni) {
        if (const CAoAdresa* osoby = stroj.FindAdresaOsoby()) {
            const QString statOsoby = textStatuEldp(osoby->stat_kod);
            if (statOsoby == u"CZ" || vlastni) {
                adresa = osoby;
                stat = statOsoby;
            }
        }
    }
    // Without a chosen address the state stays CZ and the other address fields stay blank.
    m_osoba.stat = QStringLiteral("CZ");
    if (adresa) {
        m_osoba.stat = stat;
        m_osoba.ulice = adresa->ulice;
        m_osoba.cislo_domu = adresa->FormatCisloDomu();
        m_osoba.psc = adresa->GetPsc();
        if (stat != u"CZ" && m_osoba.psc.isEmpty())
            m_osoba.psc = QStringLiteral("999 99");
        m_osoba.obec =
            adresa->cast_obce.isEmpty() ? adresa->obec : adresa->obec + u' ' + adresa->cast_obce;
        // A post office is filled in only for a Czech address; without a name of its own it takes
        // the town text built above, and either is cut to 50 characters.
        if (stat == u"CZ")
            m_osoba.posta =
                (adresa->nazev_posty.isEmpty() ? m_osoba.obec : adresa->nazev_posty).left(50);
    }
    m_osoba.eldp_rok = qint16(m_rok);
    // The date of issue of the corrected sheet is passed on only for sheet types 51 to 53; for the
    // others the field keeps its default.
    if (m_volby.eldp_typ >= 51 && m_volby.eldp_typ <= 53)
        m_osoba.eldp_oprava = m_oprava;
}

QString CBoZdrojRELDP09::GetUpozorneni() const
{
    // The set gathers entries across employees, since Finish does not empty it. A relation insured
    // for twelve months without a start date still gives one line, because equal texts are stored
    // once.
    if (m_vynechane.empty())
        return {};
    QStringList radky{platform::tr(kEldpBezUcasti)};
    radky.append(QStringList(m_vynechane.begin(), m_vynechane.end()));
    return radky.join(u'\n');
}

void CBoZdrojRELDP09::Finish()
{
    if (m_zruseno != 0)
        return;
    CBoZdroj::Finish();
    // Without an engine, a report store or any collected month there is nothing to write, but the
    // groups and the marker must still be reset for the next employee.
    if (!m_stroj || !m_sestavy || m_pracovnikZnacka == 0) {
        m_pomery.clear();
        m_pracovnikZnacka = 0;
        return;
    }
    naplnOsobu(*m_stroj);
    qint32 sprava = 0;
    // The administration comes from the assignment in the employee's month; a 0 there falls back
    // to the one in the configuration.
    if (const CBoPracMes* mesic = m_stroj->GetPracMes())
        mesic->GetZarazeniUcet(sprava);
    if (sprava == 0)
        sprava = GetKontext().GetKonfig().soc_sprava;
    const qint32 pracovnik = m_stroj->GetPracovnikId();
    const quint16 rok = m_rok;
    CDBSestavy* sestavy = m_sestavy;
    // The check for existing lines goes through a temporary store of its own, not through the one
    // being written. It captures plain values, so it does not depend on this object.
    ZapisListky(*m_uloziste, *m_stroj, m_osoba, sprava,
                [sestavy, pracovnik, sprava, rok](quint16 pomer, bool jenUzivatel) {
                    return CDBSestavyReldp09(*sestavy).ExistsReldp09Poj(pracovnik, pomer, sprava,
                                                                        rok, jenUzivatel);
                });
    m_pomery.clear();
    m_pracovnikZnacka = 0;
}

// The start is the date nastzam, or praczac when that is empty. It is reported if it lies before
// the run's first day; a later one is reported only under the conditions for the first month
// below, and otherwise the result is empty.
COleDateTime CBoZdrojRELDP09::UrciVydCinnOd(const CBoPomerMes* mes, const CAoPracPomerS* pomer,
                                            const COleDateTime& R1) const
{
    if (!pomer)
        return InitDatumNull();
    COleDateTime d = eldpMesPrazdne(pomer->nastzam) ? pomer->praczac : pomer->nastzam;
    // A start before 2009 that equals praczac is replaced by the start of participation. With
    // praczac 1.5.2005, no nastzam and nempzac 1.6.2005 the result is 1.6.2005; duchzac is used
    // when nempzac is empty.
    if (IsDatumLessDo(d, InitDatum(2009, 1, 1)) && IsDatumEqual(d, pomer->praczac))
        d = eldpMesPrazdne(pomer->nempzac) ? pomer->duchzac : pomer->nempzac;
    if (IsDatumLessOd(d, R1))
        return d;
    if (mes) {
        // The conditions are tested for the run's first month, not for the month that is being
        // processed.
        const CAoObdobi o(quint8(R1.GetMonth()), quint16(R1.GetYear()));
        if (eldpMesFlag200Duch(*mes, o) || eldpMesMalyRozsah(*mes, o))
            return d;
    }
    return InitDatumNull();
}

// Cuts the relation's participation to the month, splits it at the pension dates and hands each
// part to PridejObdobi. Absences after the end of the relation go through ZpracujNeprit, and bases
// of months without insured days go through PridejZaklad.
void CBoZdrojRELDP09::ZpracujPomer(const CBoPomerMes* mes, const CAoPracPomerS& pomer, quint8 vyber,
                                   const CAoObdobi& mesic, const COleDateTime& R1,
                                   const COleDateTime& RL, const DatumyDuchodu& duchod,
                                   const CBoPomerMes* podany)
{
    const bool pozdni = m_rok > 2009;
    if (!mes)
        return;
    if (!podany)
        podany = mes;
    const COleDateTime M1 = eldpMesPrvni(mesic);
    const COleDateTime ML = eldpMesPosledni(mesic);
    const COleDateTime& E = duchod.E;
    const COleDateTime& P = duchod.P;
    const COleDateTime zacCinn = eldpMesPrazdne(pomer.nastzam) ? pomer.praczac : pomer.nastzam;
    // The kind of participation in the month decides which start date counts. With neither kind
    // the date stays empty and nothing of the month is collected.
    COleDateTime zacPoj = InitDatumNull();
    if (mes->IsUcastSocBezVyjimky(mesic))
        zacPoj = pomer.nempzac;
    else if (mes->IsUcastJenDuchodoveBezVyjimky(mesic))
        zacPoj = pomer.duchzac;
    // From here o and u bound the insured days of the month. For June with participation from
    // 10.6. and an end on 20.6. they are those two days; participation since May moves o to 1.6.
    // An end in May leaves u before o, which means no insured days.
    COleDateTime o = zacPoj;
    if (IsDatumLessOd(o, M1))
        o = M1;
    COleDateTime u = pomer.prackon;
    if (IsDatumAfterDo(u, ML))
        u = ML;
    const COleDateTime G = UrciVydCinnOd(mes, &pomer, R1);
    if (eldpMesPrazdne(zacPoj) && vyber != 0 && m_stroj &&
        (mes->IsUcastSocBezVyjimky(mesic) || mes->IsUcastJenDuchodoveBezVyjimky(mesic))) {
        // Insured in the month, yet without the day his participation began: no sheet can
        // say from when, and the clerk is told whom the filing leaves out.
        const CAoPracovnik& p = m_stroj->m_pracovnik;
        // The set keeps one entry per relation, however many months run into this branch;
        // relations left out by the selection are not reported.
        m_vynechane.insert(
            platform::tr(kEldpBezUcastiPomer).arg(p.prijmeni, p.jmeno).arg(pomer.cislo_pp));
    }
    if (eldpMesPrazdne(zacPoj) || IsDatumGreaterOd(zacPoj, ML))
        return;
    // For sheet years up to 2009 a pension drawn before the reported time excludes the relation,
    // unless duchodEld is set. With participation since 2005, a run from 1.1.2009 and a pension
    // since 1.7.2008, nothing is collected; one drawn from 1.3.2009 passes on to the split.
    COleDateTime F = zacPoj;
    if (IsDatumLessOd(F, R1))
        F = R1;
    if (!eldpMesPrazdne(P) && IsDatumLessDo(P, F) && !duchod.duchodEld && !pozdni)
        return;
    // An insured part of a single day, where u equals o, still counts as an interval.
    const bool interval = !IsDatumLessDo(u, o);
    if (!interval && !duchod.duchodEld && !eldpMesPrazdne(P) && IsDatumLessEqualOd(P, M1) &&
        !pozdni)
        return;

    const bool maly = eldpMesMalyRozsah(*mes, mesic);
    // The base is taken from the filed month, while the days below are counted on the current one.
    const qint32 zaklad = ZakladKoruny(eldpMesZakladHal(*podany));
    const bool ucast = eldpMesFlag200Duch(*mes, mesic) || eldpMesFlag200(*mes, mesic);
    // Without an interval the parts stay empty and stop stays false, so the code goes on to the
    // absences and bases of a month after the end.
    DeleniCasti c;
    if (interval)
        c = RozdelCast(o, u, E, P, pozdni, duchod.duchodEld);
    const auto cast = [&](quint8 druh, const COleDateTime& od, const COleDateTime& do_,
                          bool sZakladem, bool duchodova) {
        // RozdelCast leaves a part's dates empty when the month has no such part; this test turns
        // that into no line.
        if (eldpMesPrazdne(od) || eldpMesPrazdne(do_) || !IsDatumLessEqualOd(od, do_))
            return;
        CAoEldpObdobi klic;
        klic.druh = druh;
        klic.zacatek_pp = pomer.praczac;
        klic.cislo_pp = pomer.cislo_pp;
        klic.maly_rozsah = maly ? 1 : 0;
        klic.prvni_den = od;
        CAoEldpRadek radek;
        radek.od = od;
        radek.do_ = do_;
        radek.priznak_pp = (pomer.zapoc_trvale & 0x10) != 0 ? 1 : 0;
        CAoEldpMesic m;
        m.zaklad = sZakladem ? zaklad : 0;
        m.ucast = ucast;
        const DnyCasti dny = SpoctiMesic(mesic, od, do_, *mes, pomer, duchodova, FindSlozkyBehu());
        m.vylouc_doby = dny.vylouc_doby;
        m.doby_odecet = dny.doby_odecet;
        m.znacka = dny.znacka;
        m.odecist = dny.odecist;
        radek.cviceni = dny.cviceni ? 1 : 0;
        radek.mesice[mesic.mesic] = m;
        PridejObdobi(zacCinn, pomer.prackon, G, pomer, klic, radek, vyber, RL);
    };
    if (interval) {
        cast(EldpDruh::kCinnost, c.S, c.U, c.zakladPrvni, false);
        cast(EldpDruh::kCinnostDuchod, c.V, c.W, true, true);
    }
    if (c.stop)
        return;
    // The relation ended within the month. Absences that end by its last day lie inside the
    // insured part and were already counted there by SpoctiMesic, so only those reaching past it
    // give benefit periods.
    if (interval && IsDatumLessDo(u, ML)) {
        for (const CBoNeprS& n : mes->m_neprit) {
            if (IsDatumLessEqualOd(n.konec, u) || IsDatumGreaterDo(n.zacatek, ML))
                continue;
            const COleDateTime poKonci = eldpMesPosun(u, 1);
            // A benefit period starts no earlier than the day after the end. With an end on 20.6.
            // and an absence from 15.6. to 30.6., the period begins on 21.6.
            const COleDateTime s = IsDatumLessOd(n.zacatek, poKonci) ? poKonci : n.zacatek;
            ZpracujNeprit(n, s, n.konec, pomer.cislo_pp, *mes, pomer, mesic, G, vyber, RL, duchod);
        }
    } else if (!interval) {
        for (const CBoNeprS& n : mes->m_neprit) {
            if (IsDatumLessDo(n.konec, M1) || IsDatumGreaterDo(n.zacatek, ML))
                continue;
            ZpracujNeprit(n, n.zacatek, n.konec, pomer.cislo_pp, *mes, pomer, mesic, G, vyber, RL,
                          duchod);
        }
        // A base of a month without insured days, once per item, with its corrections.
        if (const qint64 a = podany->SumaDanPolozka3016(true); a != 0)
            PridejZaklad(G, pomer, ZakladKoruny(a), vyber, RL);
        if (const qint64 b = podany->SumaDanPolozka3019(true); b != 0)
            PridejZaklad(G, pomer, ZakladKoruny(b), vyber, RL);
    }
}

void CBoZdrojRELDP09::ZpracujNeprit(const CBoNeprS& neprit, const COleDateTime& s,
                                    const COleDateTime& t, quint16 cisloPp, const CBoPomerMes& mes,
                                    const CAoPracPomerS& pomer, const CAoObdobi& mesic,
                                    const COleDateTime& vydCinnOd, quint8 vyber,
                                    const COleDateTime& RL, const DatumyDuchodu& duchod)
{
    // An absence that is no benefit yields an empty list and so no line. One that crosses a
    // pension date yields a line for each side, each with its own day count.
    const std::vector<CastDavky> casti = RozdelDavku(neprit.GetKod(), s, t, duchod.E, duchod.P);
    for (const CastDavky& c : casti) {
        CAoEldpObdobi klic;
        klic.druh = c.druh;
        klic.cislo_pp = cisloPp;
        CAoEldpRadek radek;
        radek.od = c.od;
        radek.do_ = c.do_;
        radek.priznak_pp = (pomer.zapoc_trvale & 0x10) != 0 ? 1 : 0;
        // No base is set on a benefit line: the month's base goes with the insured part or through
        // PridejZaklad.
        CAoEldpMesic m;
        m.ucast = eldpMesFlag200Duch(mes, mesic);
        const DnyCasti dny =
            SpoctiMesic(mesic, c.od, c.do_, mes, pomer, c.duchodova, FindSlozkyBehu());
        m.vylouc_doby = dny.vylouc_doby;
        m.doby_odecet = dny.doby_odecet;
        m.znacka = dny.znacka;
        m.odecist = dny.odecist;
        radek.cviceni = dny.cviceni ? 1 : 0;
        radek.mesice[quint16(c.od.GetMonth())] = m;
        PridejDavku(vydCinnOd, pomer, klic, radek, vyber, RL);
    }
}

// Walks the days of the part and weighs each absence covering a day. znacka starts as true and is
// cleared by signs of insured time, though some absences raise it again during the walk; the block
// after the loop turns what is left into odecist. Neither the relation nor the month is changed.
CBoZdrojRELDP09::DnyCasti CBoZdrojRELDP09::SpoctiMesic(
    const CAoObdobi& mesic, const COleDateTime& od, const COleDateTime& do_, const CBoPomerMes& mes,
    const CAoPracPomerS& pomer, bool duchodova, const CBoSlozkyStav* slozky)
{
    DnyCasti v;
    const qint32 dny = PocetDnu(od, do_);
    const qint64 zaklad = eldpMesZakladHal(mes);
    const bool maly = eldpMesMalyRozsah(mes, mesic);
    const bool jenDuch = mes.IsUcastJenDuchodoveBezVyjimky(mesic);
    const COleDateTime M1 = eldpMesPrvni(mesic);
    const COleDateTime ML = eldpMesPosledni(mesic);
    // i counts the excluded days from sickness, maternity and care codes, j those from code 2006.
    // Both add to vylouc_doby, but they are kept apart because the final rules treat them
    // differently.
    qint32 i = 0;
    qint32 j = 0;
    std::set<int> dnyNeprit;
    qint64 navazane = 0;
    bool pracoval = false;
    if (zaklad > 0)
        v.znacka = false;
    // False when the relation does not touch the month at all, as in the months after its end.
    const bool prekryv =
        !IsDatumGreaterOd(pomer.praczac, ML) && !IsDatumBeforeDo(pomer.prackon, M1);
    if (!prekryv)
        v.znacka = false;
    qint32 odprac = 0;
    mes.GetOdpracovano(&odprac, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (odprac != 0)
        pracoval = true;
    std::array<qint32, 31> kPraci{};
    std::array<qint32, 31> absence{};
    const bool maKalendar = mes.GetDnyKalendare(kPraci, absence);
    for (COleDateTime d = od; IsDatumLessEqualOd(d, do_); AddDny(d, 1)) {
        // A 0 means either a day without hours or no calendar for the month, and the rules below
        // cannot tell the two apart.
        const qint32 h = maKalendar ? kPraci[size_t(d.GetDay() - 1)] : 0;
        if (h != 0)
            pracoval = true;
        bool nemoc = false;
        bool nemocNova = false;
        bool materPred = false;
        bool osetrovani = false;
        bool cviceni = false;
        const bool vPomeru =
            !IsDatumGreaterOd(pomer.praczac, d) && !IsDatumBeforeDo(pomer.prackon, d);
        std::vector<const CBoNeprS*> den;
        std::map<quint16, qint32> hodinyKodu;
        for (const CBoNeprS& n : mes.m_neprit) {
            if (n.GetOdkud() != 0 || IsDatumGreaterOd(n.zacatek, d) || IsDatumBeforeDo(n.konec, d))
                continue;
            den.push_back(&n);
            qint32 hod = 0;
            // The first day takes minzac and the last day minkon, unless the value is -1; other
            // days take the calendar's hours. For an absence of one day with both values set,
            // minzac wins.
            if (IsDatumEqual(d, n.zacatek) && n.minzac != -1)
                hod = n.minzac;
            else if (IsDatumEqual(d, n.konec) && n.minkon != -1)
                hod = n.minkon;
            else
                hod = mes.GetHodinyDne(d, n.GetKod());
            // Hours are kept per code, and try_emplace keeps the first value: a second absence of
            // the same code on the same day is judged by the hours of the first.
            hodinyKodu.try_emplace(n.GetKod(), hod);
        }
        for (const CBoNeprS* n : den) {
            const quint16 kod = n->GetKod();
            bool plny = true;
            bool celyDen = true;
            bool pocita = true;
            const bool flag40 = (n->GetPriznaky() & 0x40) != 0;
            const qint32 hodinyDne = mes.GetHodinyDne(d, kod);
            const qint32 zapamatovane = hodinyKodu[kod];
            // The remembered hours are compared with the day's hours for the code. With 8 for the
            // day, a remembered 8 keeps both flags, 4 clears only celyDen, and 0 clears both.
            if (zapamatovane == 0 && hodinyDne != 0)
                plny = false;
            if (hodinyDne - zapamatovane != 0)
                celyDen = false;
            // An item that is not full sets no flag of its own, yet counts below under the
            // flags that the earlier items of the same day set.
            if (kod != 0 && plny) {
                // These codes are left out before the day is recorded. A day with no other full
                // absence therefore counts as uncovered, which clears znacka further down for
                // ordinary participation.
                if (kod == 2502 || kod == 2503)
                    continue;
                // A set, so a day with several absences is counted once when the covered days are
                // compared with the length of the part.
                dnyNeprit.insert(d.GetDay());
                if (kod == 2450 || kod == 2350) {
                    // Days before this date, or all days when it is empty, count as excluded; from
                    // the date on they do not. With a zero base znacka is raised from the month
                    // after it, or in its own month if it falls on the 1st: for 10.6. from July,
                    // for 1.6. from June.
                    const COleDateTime B = InitDatumFromInt(n->doklad_mater);
                    if (eldpMesPrazdne(B) || IsDatumLessDo(d, B)) {
                        materPred = true;
                    } else {
                        pocita = false;
                        if (zaklad == 0 && (B.GetYear() < d.GetYear() ||
                                            B.GetMonth() < d.GetMonth() || B.GetDay() == 1))
                            v.znacka = true;
                    }
                } else if (kod == 2500 || kod == 2501 || kod == 2504) {
                    // These absences never add an excluded day, and with a zero base they raise
                    // znacka even if it was cleared earlier.
                    pocita = false;
                    if (zaklad == 0)
                        v.znacka = true;
                } else if (kod == 2406 || kod == 2306) {
                    osetrovani = true;
                } else if (kod == 2006) {
                    cviceni = true;
                    v.cviceni = true;
                } else if (kod >= 2300 && kod <= 2305) {
                    nemocNova = true;
                } else if (kod >= 2400 && kod <= 2405) {
                    nemoc = true;
                }
                if (n->GetDruhIntervalu() == 1) {
                    for (const CBoMzdaS& p : mes.m_mzdy) {
                        if (p.GetKod() >= 2620 && p.GetKod() <= 2623 &&
                            p.GetCisloObj() == n->GetCisloObj() && p.hodnota != 0) {
                            navazane += p.hodnota;
                            v.znacka = false;
                        }
                    }
                }
                const quint8 metoda = slozky ? slozky->GetVypocet(kod) : 0;
                if (eldpMesMetodaNeplacena(metoda) && vPomeru) {
                    // An item of this method with a value is treated as insured time. One without
                    // a value, on a day with no hours, adds to the deducted days of a pension part
                    // only.
                    if (n->hodnota != 0) {
                        pocita = false;
                        v.znacka = false;
                    } else if (h == 0 && duchodova) {
                        ++v.doby_odecet;
                    }
                }
            }
            // Without the catalogue the flags are 0, so both tests below fail and no excluded day
            // is counted.
            const quint32 sumace = slozky ? slozky->GetInfSumace(kod) : 0;
            const bool bez4 = (n->GetPriznaky() & 0x4) == 0;
            // On a day without hours the absence counts as whole whatever the comparison of hours
            // gave.
            const bool cely = celyDen || h == 0;
            // Each absence adds at most one excluded day, by the first branch that applies. pocita
            // guards this block only; the deducted days below are counted regardless of it.
            if (pocita && (sumace & 0x4) != 0) {
                if (nemoc) {
                    if (!jenDuch && cely) {
                        ++v.vylouc_doby;
                        ++i;
                    }
                } else if (nemocNova) {
                    if (bez4 && !flag40 && !jenDuch && cely) {
                        ++v.vylouc_doby;
                        ++i;
                    }
                } else if (materPred) {
                    if (bez4 && !jenDuch && cely) {
                        ++v.vylouc_doby;
                        ++i;
                    }
                } else if (osetrovani) {
                    // Stricter than the branches above: the absence must really fill the day, so a
                    // day without hours does not make up for it, and a zero rate excludes it.
                    if (celyDen && bez4 && !jenDuch && n->GetSazba() != 0) {
                        ++v.vylouc_doby;
                        ++i;
                    }
                } else if (cviceni && celyDen) {
                    ++v.vylouc_doby;
                    ++j;
                }
            }
            // Deducted days of this kind arise only in pension parts. jenDuch plays no role here,
            // unlike in the block above.
            if (duchodova && (sumace & 0x20) != 0) {
                if (nemoc || materPred) {
                    if (cely)
                        ++v.doby_odecet;
                } else if (nemocNova) {
                    if (bez4 && !flag40 && cely)
                        ++v.doby_odecet;
                } else if (osetrovani ? (celyDen && n->GetSazba() != 0) : celyDen) {
                    ++v.doby_odecet;
                }
            }
        }
    }
    // With a zero base, one excluded day is enough to clear the mark for ordinary participation,
    // while small-scale participation needs the whole part excluded: of 30 days, 10 keep it and 30
    // clear it.
    if (zaklad == 0 && ((i > 0 && !maly) || (i == dny && maly)))
        v.znacka = false;
    // Ordinary participation keeps the mark only if nothing was worked and every day of the part
    // has a recorded absence.
    if ((pracoval || qint32(dnyNeprit.size()) < dny) && !maly && !jenDuch)
        v.znacka = false;
    if (v.znacka) {
        // A part that still has the mark starts with all its days to subtract, and the excluded
        // days are then taken back out. For a small-scale part of 30 days with a zero base and i
        // at 10, odecist ends at 20 beside 10 excluded days.
        v.odecist = qint16(dny);
        if (v.vylouc_doby > 0) {
            // With 12 such days in a part of 30 and no others, odecist falls to 18. If they fill
            // the part, or ordinary participation has days of the other sort too, nothing is
            // subtracted and the mark goes.
            if (j > 0 && j < dny) {
                if (i > 0 && !maly) {
                    v.znacka = false;
                    v.odecist = 0;
                } else {
                    v.odecist = qint16(v.odecist - j);
                }
            } else if (j == dny) {
                v.znacka = false;
                v.odecist = 0;
            }
            if (i > 0 && i < dny && maly && zaklad == 0) {
                v.odecist = qint16(v.odecist - i);
            } else if (i == dny) {
                v.znacka = false;
                v.odecist = 0;
            }
        }
    }
    // A part wholly excluded in a month whose base covers the relation counts as insured
    // time. A benefit part after the end of the relation is not covered by that base: it
    // keeps its excluded days and so its own line, as in the months that follow the end.
    if (dny - v.odecist == v.vylouc_doby && zaklad - navazane > 0 && prekryv &&
        !IsDatumGreaterDo(od, pomer.prackon)) {
        v.vylouc_doby = 0;
        v.doby_odecet = 0;
    }
    // The two counts together may not exceed the part. With 30 days, odecist 30 and 5 deducted
    // days the sum is 35, so all 30 become deducted days and odecist becomes 0.
    if (v.znacka && dny < v.odecist + v.doby_odecet) {
        v.doby_odecet = qint16(dny);
        v.odecist = 0;
    }
    return v;
}
