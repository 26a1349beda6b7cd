#include "reports/CBoZdrojMzdList.h"

#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "common/CBoSrazkaS.h"
#include "common/FormatPocty.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/MesicniSouhrn.h"
#include "payroll/rules/PracovniDoba.h"
#include "platform/StringTable.h"
#include "reports/MesicniData.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/SlozkaValue.h"

namespace {

// Sheet rows of the employee's own part.
constexpr qint32 kMlPojistovna = 30037;
constexpr qint32 kMlNazvyMesicu = 30107;
constexpr qint32 kMlZalohyCelkem = 30121;
constexpr qint32 kMlSrazkyCelkem = 30122;
constexpr qint32 kMlVyplatyCelkem = 30123;
constexpr qint32 kMlPreplatek = 30124;
constexpr qint32 kMlCistaMzda = 30031;
constexpr qint32 kMlCistaDopl = 30032;
constexpr qint32 kMlNezdanitelne = 30019;

// The declaration entry a reduction or relief item is for: the first entry of the item's
// kind, for the employee himself or for the family member the item names.
const CAoProhlaseniPolozka* mlNajdiProhlaseni(const CAoDanRok& danRok, quint16 kod, qint32 osoba)
{
    for (const CAoProhlaseniPolozka& p : danRok.polozky) {
        bool shoda = false;
        switch (kod) {
        case 3037:
        case 3062:
            // The disability degree is the item's link.
            shoda = p.kod == osoba && p.kod >= 3 && p.kod <= 5;
            break;
        case 3035:
        case 3060:
            shoda = p.kod == 1;
            break;
        case 3036:
        case 3065:
            shoda = p.kod == 2 && p.cislo_prisl == osoba;
            break;
        case 3038:
        case 3063:
            shoda = p.kod == 6 && p.cislo_prisl == osoba;
            break;
        case 3039:
            shoda = p.kod == 7 && p.cislo_prisl == osoba;
            break;
        default:
            break;
        }
        if (shoda)
            return &p;
    }
    return nullptr;
}

bool mlMezi(qint32 kod, qint32 od, qint32 po)
{
    return kod >= od && kod <= po;
}

// The sum of the list's items whose code lies in the range, of any origin.
template <class Seznam> qint64 mlSoucet(const Seznam& seznam, qint32 od, qint32 po)
{
    qint64 soucet = 0;
    for (const auto& p : seznam) {
        if (mlMezi(p.kod, od, po))
            soucet += p.hodnota;
    }
    return soucet;
}

// The relations' range subtotals of the wage items: range code, first and last code; the
// codes 7108 and 7109 leave out the natural wages 1100-1199.
struct MlRozsah
{
    qint32 kod;
    qint32 od;
    qint32 po;
};
constexpr MlRozsah kMlRozsahyMezd[] = {
    {7100, 1000, 1099}, {7111, 1100, 1199}, {7123, 1200, 1399}, {7144, 1400, 1499},
    {7156, 1500, 1699}, {7177, 1700, 1799}, {7188, 1800, 1899}, {7199, 1900, 1999},
    {7108, 1000, 1899}, {7109, 1000, 1999},
};
constexpr MlRozsah kMlRozsahyNahrad[] = {
    {7244, 2400, 2499}, {7233, 2300, 2399}, {7255, 2500, 2599}, {7201, 2000, 2199}};

// The items of the second list: absences filed by code without dates.
bool mlDruhySeznam(qint32 kod)
{
    return mlMezi(kod, 2600, 2899);
}

} // namespace

CBoZdrojMzdList::CBoZdrojMzdList(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                 const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    m_definice = definice;
    if (m_sestavy) {
        m_uloziste.emplace(*m_sestavy);
        m_uloziste->OpenMzdList(true);
    }
}

CBoZdrojMzdList::~CBoZdrojMzdList()
{
    if (m_uloziste)
        m_uloziste->CloseMzdList();
}

QString CBoZdrojMzdList::TextOpravy(quint8 odkud, const CAoObdobi& zpracovane)
{
    if (odkud == 0)
        return {};
    const int rok = odkud < zpracovane.mesic ? zpracovane.rok : zpracovane.rok - 1;
    return QStringLiteral("%1/%2").arg(rok, 4).arg(int(odkud), 2, 10, QLatin1Char('0'));
}

void CBoZdrojMzdList::AddHodnota(qint32 skupina, qint32 kod, qint32 hodnota, quint8 odkud,
                                 bool vzdy)
{
    AddHodnotaJed(skupina, kod, hodnota, 0, odkud, vzdy);
}

void CBoZdrojMzdList::AddHodnotaJed(qint32 skupina, qint32 kod, qint32 hodnota, quint16 jednotky,
                                    quint8 odkud, bool vzdy)
{
    if (hodnota == 0 && jednotky == 0 && !vzdy)
        return;
    const int mesic = m_zpracovane.mesic;
    if (mesic < 1 || mesic > 12)
        return;
    QString klic;
    AppendRadky3(klic, QString::number(skupina), QString::number(kod),
                 TextOpravy(odkud, m_zpracovane));
    auto it = m_radky.find(klic);
    if (it == m_radky.end()) {
        CAoMzdListRadek radek;
        radek.rok = qint16(GetObdobiOd().rok);
        it = m_radky.emplace(klic, radek).first;
    }
    CAoMzdListRadek& radek = it->second;
    const std::size_t i = std::size_t(mesic - 1);
    if (radek.castky[i] == CAoMzdListRadek::kPrazdny) {
        radek.castky[i] = 0;
        radek.jednotky[i] = 0;
    }
    radek.castky[i] += hodnota;
    radek.jednotky[i] = quint16(radek.jednotky[i] + jednotky);
}

bool CBoZdrojMzdList::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                   qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren() || !m_sestavy)
        return false;
    // A closed month as it was paid, withheld and filed (the engine's first history month; the
    // current month itself otherwise): the corrections made after its payment stand, once, in
    // the months that settled them, as their rows of corrections.
    const CBoPracMes* mesic = m_stroj->GetPracMes(true);
    if (!mesic)
        return false;
    m_zpracovane = GetObdobiBehu();
    m_pracovnikId = m_stroj->GetPracovnikId();
    const CAoDanRok* danRok = m_stroj->GetDanRok(m_zpracovane.rok);
    for (auto pomer = m_stroj->m_pomery.begin(); pomer != m_stroj->m_pomery.end(); ++pomer)
        AddNepritomnosti(*pomer, m_stroj->FindPomerMes(pomer, true));
    const bool data = HasPracovnikMesicData(*m_stroj, m_zpracovane);
    // The reductions and reliefs count also in a month without anything else to show.
    for (const CBoMzdaS& dan : mesic->m_dane) {
        if (mlMezi(dan.kod, 3035, 3039)) {
            if (data) {
                AddHodnota(kSkupinaDane, dan.kod, dan.hodnota, dan.GetOdkud());
                AddHodnota(kSkupinaDane, kMlNezdanitelne, dan.hodnota, dan.GetOdkud());
            }
            AddSnizeniZakladu(danRok, dan.kod, dan.hodnota, dan.cislo_stred);
        } else if (dan.kod == 3060 || dan.kod == 3062 || dan.kod == 3063 || dan.kod == 3065) {
            AddSlevaNaDani(danRok, dan.kod, dan.hodnota, dan.cislo_stred);
        }
    }
    if (!data)
        return false;
    addRadkyPracovnika(*mesic);
    AddDanoveRadky(*mesic);
    for (auto pomer = m_stroj->m_pomery.begin(); pomer != m_stroj->m_pomery.end(); ++pomer) {
        if (const CBoPomerMes* pm = m_stroj->FindPomerMes(pomer, true))
            AddPomer(*pomer, *pm, mesic);
    }
    return true;
}

void CBoZdrojMzdList::addRadkyPracovnika(const CBoPracMes& mesic)
{
    qint32 pojistovna = 0;
    QString cislo;
    bool druh = false;
    mesic.GetZarazeniInfo(pojistovna, cislo, druh);
    AddHodnota(kSkupinaPracovnik, kMlPojistovna, pojistovna, 0, true);
    // Every processed month is marked, so the total counts them.
    AddHodnota(kSkupinaPracovnik, kMlNazvyMesicu, 1, 0, true);

    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoSrazkaS& zaloha : mesic.m_zalohy) {
        if (katalog.GetVypocet(zaloha.kod) != Vypocet::ZALOHY_MINUS)
            AddHodnota(kSkupinaPracovnik, zaloha.kod, zaloha.hodnota, zaloha.GetOdkud());
    }
    AddHodnota(kSkupinaPracovnik, kMlZalohyCelkem, qint32(mlSoucet(mesic.m_zalohy, 4000, 4003)), 0);
    for (const CBoSrazkaS& srazka : mesic.m_srazky)
        AddHodnota(kSkupinaPracovnik, srazka.kod, srazka.hodnota, srazka.GetOdkud());
    AddHodnota(kSkupinaPracovnik, kMlVyplatyCelkem, qint32(mlSoucet(mesic.m_srazky, 5097, 5099)), 0,
               true);

    qint64 cista = 0;
    qint64 cistaVse = 0;
    GetMesicniSouhrn(*m_stroj, nullptr, nullptr, nullptr, &cista, nullptr, false, true);
    GetMesicniSouhrn(*m_stroj, nullptr, nullptr, nullptr, &cistaVse, nullptr, true, true);
    // The month summary is in the items' unit, whole crowns, as the sheet shows it.
    AddHodnota(kSkupinaPracovnik, kMlCistaMzda, qint32(cista), 0, true);
    AddHodnota(kSkupinaPracovnik, kMlCistaDopl, qint32(cistaVse - cista), 0);

    qint64 preplatek = 0;
    for (const CBoSrazkaS& zaloha : mesic.m_zalohy) {
        if (zaloha.kod == 4004 && zaloha.GetOdkud() >= 1)
            preplatek += zaloha.hodnota;
    }
    AddHodnota(kSkupinaPracovnik, kMlPreplatek, qint32(preplatek), 0);
    const qint64 srazky = mlSoucet(mesic.m_srazky, 5000, 5096) +
                          mlSoucet(mesic.m_zalohy, 4020, 4020) +
                          mlSoucet(mesic.m_zalohy, 4025, 4025);
    AddHodnota(kSkupinaPracovnik, kMlSrazkyCelkem, qint32(srazky), 0, true);
}

namespace {

constexpr qint32 kMlSkupinaSrazkova = 75536;

qint32 mlSoucetPole(const std::list<CBoMzdaS>& seznam, quint16 kod, qint32 CBoMzdaS::*pole,
                    bool jenVlastni)
{
    qint32 soucet = 0;
    for (const CBoMzdaS& p : seznam) {
        if (p.kod == kod && (!jenVlastni || p.GetOdkud() == 0))
            soucet += p.*pole;
    }
    return soucet;
}

} // namespace

void CBoZdrojMzdList::AddDanoveRadky(const CBoPracMes& mesic)
{
    const qint32 g = kSkupinaDane;
    const qint32 w = kMlSkupinaSrazkova;
    const auto& dane = mesic.m_dane;
    const int rok = m_zpracovane.rok;
    // Insurance of 2008.
    if (rok == 2008) {
        for (const CBoMzdaS& p : dane) {
            if ((p.kod == 3016 || p.kod == 3019 || p.kod == 3025) && p.hodnota != 0)
                AddHodnota(g, p.kod, p.hodnota, p.GetOdkud());
            if ((p.kod == 3017 || p.kod == 3020 || p.kod == 3026) && p.hodnota != 0 &&
                p.GetOdkud() == 0)
                AddHodnota(g, p.kod, p.hodnota, 0);
        }
        AddHodnota(g, 30036, mlSoucetPole(dane, 3024, &CBoMzdaS::pocjed, false), 0);
        AddHodnota(g, 30038,
                   mlSoucetPole(dane, 3027, &CBoMzdaS::pocjed, true) +
                       mlSoucetPole(dane, 3027, &CBoMzdaS::hodnota, true),
                   0);
        AddHodnota(g, 30033, mlSoucetPole(mesic.m_zarazeni, 6006, &CBoMzdaS::sazba, false), 0);
        AddHodnota(g, 30035, mlSoucetPole(mesic.m_zarazeni, 6008, &CBoMzdaS::sazba, false), 0);
    }
    // Income subject to advance tax and to withholding tax, with their corrections.
    const qint32 z = mlSoucetPole(dane, 3004, &CBoMzdaS::hodnota, true);
    qint32 s = mlSoucetPole(dane, 3004, &CBoMzdaS::sazba, true);
    const qint32 x = mlSoucetPole(dane, 3004, &CBoMzdaS::pocdal, true) / 100;
    const CBoMzdaS* t = mesic.GetDanItem();
    // False only for a month computed as not signed and taxed by withholding up to the limit.
    const bool prohlaseni = mesic.IsDanZalohou();
    const bool srazkova = t ? t->kod == 3009 : (z == 0 && !prohlaseni);
    qint32 kz = 0;
    qint32 ks = 0;
    if (srazkova) {
        ks = x;
    } else {
        kz = x;
        s -= z;
    }
    AddHodnota(g, 30005, z, 0, kz != 0);
    AddHodnota(g, 30006, s, 0, ks != 0);
    AddHodnota(g, 30007, kz, 0);
    AddHodnota(g, 30008, ks, 0);
    AddHodnota(g, 30009, z + kz, 0, true);
    AddHodnota(g, 30010, s + ks, 0, true);
    // The tax rows of the items.
    for (const CBoMzdaS& p : dane) {
        const quint8 o = p.GetOdkud();
        const qint32 r = 65536 + qint32(quint32(p.sazba) & 0xFFFF);
        switch (p.kod) {
        case 3000:
            AddHodnota(g, 30003, p.sazba + p.pocjed, o);
            AddHodnota(g, 30000, p.sazba, o);
            break;
        case 3001:
            AddHodnota(g, 30004, p.sazba + p.pocjed, o);
            AddHodnota(g, 30002, p.sazba, o);
            break;
        case 3002:
            AddHodnota(g, 30001, p.sazba + p.pocjed, o);
            break;
        case 3009:
        case 3012:
            if (p.kod == 3009 && p.informace != 0)
                break;
            AddHodnota(r, 30020, p.pocjed, o, true);
            AddHodnota(r, 30022, p.kod == 3009 ? p.pocjed + p.pocdal : p.pocjed, o, true);
            AddHodnota(r, 30021, p.hodnota, o);
            break;
        case 3010:
        case 3011:
        case 3013:
        case 3030:
        case 3031:
        case 3032:
        case 3033:
        case 3095:
        case 3096:
            AddHodnota(g, p.kod, p.hodnota, o);
            break;
        default:
            break;
        }
    }
    const qint32 b = rok < 2008 ? 30017 : 30018;
    const qint32 skupinaDane = srazkova ? w : g;
    for (const CBoMzdaS& p : dane) {
        const quint8 o = p.GetOdkud();
        const auto dalsiMesic = [&](qint32 skupina, qint32 zaklad) {
            AddHodnota(skupina, 30021, p.hodnota, o);
            AddHodnota(skupina, 30020, 0, 0, true);
            AddHodnota(skupina, 30022, 0, 0, true);
            AddHodnota(skupina, 30020, zaklad, o);
            AddHodnota(skupina, 30022, zaklad, o);
        };
        switch (p.kod) {
        case 3004:
            if (o == 0) {
                const qint32 zaklad = p.pocjed + p.pocdal;
                AddHodnota(skupinaDane, b, zaklad >= 0 ? zaklad : 0, 0, true);
            } else {
                const qint32 h = (p.informace & 0x04) != 0 ? w : g;
                AddHodnota(h, b, 0, 0, true);
                AddHodnota(h, b, p.pocjed + p.pocdal, o);
                AddHodnota(g, 30009, p.hodnota, o);
                AddHodnota(g, 30010, p.sazba - p.hodnota, o);
            }
            break;
        case 3008:
            if (o != 0)
                dalsiMesic(g, p.pocjed + p.sazba);
            if (!srazkova)
                AddHodnota(g, 30029, p.hodnota, o, true);
            break;
        case 3009:
            if (o != 0)
                dalsiMesic(w, p.pocjed);
            break;
        case 3070:
        case 3075:
        case 3076:
            if (srazkova)
                break;
            AddHodnota(g, p.kod == 3070 ? 30023 : (p.kod == 3075 ? 30025 : 30027), p.hodnota, o);
            if (o == 0) {
                if (p.kod == 3070)
                    AddHodnota(g, 30024, p.hodnota, o);
                if (p.kod != 3076)
                    AddHodnota(g, 30026, p.hodnota, o);
                AddHodnota(g, 30028, p.hodnota, o);
            }
            AddHodnota(g, 30029, p.hodnota, o, true);
            break;
        default:
            break;
        }
    }
    if (srazkova) {
        if (t) {
            AddHodnota(w, 30020, t->pocjed, t->GetOdkud(), true);
            AddHodnota(w, 30022, t->pocjed, t->GetOdkud(), true);
            AddHodnota(w, 30021, t->hodnota, t->GetOdkud(), true);
        } else {
            AddHodnota(w, 30021, 0, 0, true);
        }
    } else if (t) {
        const quint8 o = t->GetOdkud();
        AddHodnota(g, 30020, t->pocjed + t->sazba, o, true);
        AddHodnota(g, 30022, t->pocjed + t->sazba, o, true);
        AddHodnota(g, 30021, t->hodnota, o, true);
        AddHodnota(g, 30024, t->hodnota, o);
        AddHodnota(g, 30026, t->hodnota, o);
        AddHodnota(g, 30028, t->hodnota, o, true);
    } else {
        AddHodnota(g, 30021, 0, 0, true);
    }
    // The insurance amounts the employer pays, from 2008.
    if (rok >= 2008) {
        const auto v = [&](quint16 kod) {
            return mlSoucetPole(dane, kod, &CBoMzdaS::sazba, false) +
                   mlSoucetPole(dane, kod, &CBoMzdaS::pocdal, false);
        };
        const qint32 soc = v(3005);
        const qint32 duch = v(3006);
        const qint32 zdr = v(3007);
        AddHodnota(skupinaDane, 30012, soc, 0);
        AddHodnota(skupinaDane, 30013, duch, 0);
        AddHodnota(skupinaDane, 30014, zdr, 0);
        AddHodnota(skupinaDane, 30015, soc + duch + zdr, 0);
    } else if (CBoMzdyStroj* stroj = GetStrojBehu(); stroj && stroj->IsOtevren()) {
        // Before 2008 each relation paid its own premiums: the employee's social, pension and
        // health premiums of all his relations, of any origin.
        const CAoVyberSlozky kazdyPuvod;
        qint32 pojistne = 0;
        for (const quint16 kod : {3016, 3019, 3025})
            pojistne += SumSlozkaValuePomery(m_zpracovane, kIndexHodnota, kod, *stroj, kazdyPuvod);
        AddHodnota(g, 30011, pojistne, 0, true);
    }
    // The total tax.
    qint32 celkem = 0;
    for (const CBoMzdaS& p : dane) {
        if ((p.kod >= 3008 && p.kod <= 3013) || p.kod == 3070 || p.kod == 3075 || p.kod == 3076)
            celkem += p.hodnota;
    }
    AddHodnota(g, 30030, celkem, 0, true);
}

void CBoZdrojMzdList::AddSnizeniZakladu(const CAoDanRok* danRok, quint16 kod, qint32 hodnota,
                                        qint32 osoba)
{
    addNezdan(m_snizeni, danRok, kod, hodnota, osoba);
}

void CBoZdrojMzdList::AddSlevaNaDani(const CAoDanRok* danRok, quint16 kod, qint32 hodnota,
                                     qint32 osoba)
{
    addNezdan(m_slevy, danRok, kod, hodnota, osoba);
}

void CBoZdrojMzdList::addNezdan(std::map<QString, CAoMzdListNezdan>& cil, const CAoDanRok* danRok,
                                quint16 kod, qint32 hodnota, qint32 osoba)
{
    if (!danRok || !m_stroj)
        return;
    const CAoProhlaseniPolozka* prohlaseni = mlNajdiProhlaseni(*danRok, kod, osoba);
    if (!prohlaseni)
        return;
    QString jmeno;
    QString rodneCislo;
    QString klicRc;
    if (kod == 3035 || kod == 3037 || kod == 3060 || kod == 3062) {
        const CAoPracovnik& pracovnik = m_stroj->m_pracovnik;
        jmeno = pracovnik.FormatJmenoTituly();
        rodneCislo = pracovnik.GetRodneCisloText();
        klicRc = pracovnik.rodne_cislo;
    } else {
        const auto clen = m_stroj->FindPolozkaId(quint16(osoba));
        if (clen == m_stroj->m_rodina.end())
            return;
        jmeno = clen->FormatCeleJmeno();
        // A child's or spouse's birth number is shown as written on forms; a school's or a
        // lender's number as stored.
        rodneCislo = clen->GetRodCisloText();
        klicRc = clen->rodcislo_ico;
    }
    const QString klic = QStringLiteral("%1\n%2\n%3\n%4")
                             .arg(m_pracovnikId)
                             .arg(kod)
                             .arg(prohlaseni->kod)
                             .arg(klicRc);
    CAoMzdListNezdan& nezdan = cil[klic];
    nezdan.rodneCislo = rodneCislo;
    nezdan.duvod = GetSlozkyBehu().GetZkratka(kod).left(25);
    nezdan.jmeno = jmeno;
    nezdan.druh = prohlaseni->kod;
    nezdan.castka += hodnota;
    // The months of the report period the entry applies in.
    nezdan.mesice = 0;
    const int od = GetObdobiOd().rok == GetObdobiDo().rok ? GetObdobiOd().mesic : 1;
    for (int m = od; m <= GetObdobiDo().mesic && m <= 12; ++m) {
        if (GetMesicniPriznak(prohlaseni->obdobi, m) != 0)
            nezdan.mesice = quint16(nezdan.mesice | (1u << (m - 1)));
    }
}

void CBoZdrojMzdList::zapsatNezdan(const std::map<QString, CAoMzdListNezdan>& zdroj, int skupina)
{
    for (const auto& [klic, n] : zdroj)
        m_uloziste->AddMlNezdanRadek(
            m_pracovnikId, QStringLiteral("%1\n%2\n").arg(n.druh).arg(n.jmeno), n.rodneCislo,
            skupina, n.duvod, FormatMesice(n.mesice), QString::number(n.castka));
}

void CBoZdrojMzdList::addRozsah(qint32 pomer, qint32 kod, qint64 soucet)
{
    AddHodnota(pomer, kod, qint32(soucet), 0);
}

void CBoZdrojMzdList::AddPomer(const CAoPracPomerS& pomer, const CBoPomerMes& mesic,
                               const CBoPracMes* pracMes)
{
    const qint32 cislo = pomer.cislo_pp;
    const qint8 stav = pomer.GetStavObdobi(m_zpracovane);
    bool polozky = false;
    for (const CBoMzdaS& p : mesic.m_mzdy)
        polozky = polozky || p.hodnota != 0;
    for (const CBoNeprS& p : mesic.m_neprit)
        polozky = polozky || p.hodnota != 0;
    // A relation outside the month shows only what its month still carries.
    if ((stav < 0 || stav > 3) && !polozky)
        return;
    if (stav >= 0 && stav <= 3) {
        addPomerRezim(pomer, mesic);
        AddHodnota(cislo, kMlNazvyMesicu, 1, 0);
    }

    // The absence-group items kept among the wage items are filed by their code: they merge
    // into the month's own line.
    for (const CBoMzdaS& p : mesic.m_mzdy)
        AddHodnota(cislo, p.kod, p.hodnota, mlMezi(p.kod, 2000, 2999) ? 0 : p.GetOdkud());
    // The month's average earnings (hundredths) and the counted earnings with their
    // ten-thousandths.
    for (const CBoMzdaS& p : mesic.m_polozky) {
        if (p.GetOdkud() != 0)
            continue;
        if (p.kod == 6002)
            AddHodnota(cislo, 30119, p.hodnota, 0, true);
        else if (p.kod == 6003)
            AddHodnotaJed(cislo, 30120, p.hodnota, quint16(quint32(p.pocdal) & 0xFFFF), 0, true);
    }
    if (!mesic.m_mzdy.empty()) {
        for (const MlRozsah& r : kMlRozsahyMezd) {
            qint64 soucet = mlSoucet(mesic.m_mzdy, r.od, r.po);
            if (r.kod == 7108 || r.kod == 7109)
                soucet -= mlSoucet(mesic.m_mzdy, 1100, 1199);
            addRozsah(cislo, r.kod, soucet);
        }
    }
    qint64 druhe = 0;
    for (const CBoNeprS& p : mesic.m_neprit) {
        if (mlDruhySeznam(p.kod)) {
            // Items filed by code merge into the month's own line.
            AddHodnota(cislo, p.kod, p.hodnota, 0);
            druhe += mlMezi(p.kod, 2600, 2699) ? p.hodnota : 0;
        } else {
            AddHodnota(cislo, p.kod, p.hodnota, p.GetOdkud());
        }
    }
    for (const MlRozsah& r : kMlRozsahyNahrad)
        addRozsah(cislo, r.kod, mlSoucet(mesic.m_neprit, r.od, r.po));
    // Days of the month's own absences, kept in the upper half of their units.
    const auto dny = [&mesic](qint32 od, qint32 po) {
        qint32 soucet = 0;
        for (const CBoNeprS& p : mesic.m_neprit) {
            if (p.GetOdkud() == 0 && mlMezi(p.kod, od, po))
                soucet += qint32(quint32(p.pocjed) >> 16);
        }
        return soucet;
    };
    // Sickness in hundredths of a day, shown with two decimals.
    AddHodnota(cislo, 30114, (dny(2400, 2405) + dny(2300, 2305)) * 100, 0);
    AddHodnota(cislo, 30115, dny(2406, 2406) + dny(2306, 2306), 0);
    AddHodnota(cislo, 30116, dny(2450, 2450) + dny(2350, 2350), 0);
    AddHodnota(cislo, 30117, dny(2500, 2501), 0);
    // The holiday taken by the absence records, half days as hundredths of a day.
    AddHodnota(cislo, 30112, qint32(mesic.SumaDovolenaNepr(m_zpracovane, false) * 50), 0);
    addNedaneneCastky(cislo, mesic);
    const auto& n = mesic.m_neprit;
    const auto& m = mesic.m_mzdy;
    // The items filed by code: those of the absences and those kept among the wage items.
    const auto podleKodu = [&](qint32 od, qint32 po) {
        return mlSoucet(n, od, po) + mlSoucet(m, od, po);
    };
    addRozsah(cislo, 7266, druhe + mlSoucet(m, 2600, 2699));
    addRozsah(cislo, 7806, mlSoucet(n, 2300, 2599) + podleKodu(2800, 2899));
    addRozsah(cislo, 7804,
              mlSoucet(n, 2000, 2033) + mlSoucet(n, 2040, 2199) + podleKodu(2600, 2699));
    addRozsah(cislo, 7805, mlSoucet(n, 2200, 2299) + podleKodu(2700, 2799));
    addRozsah(cislo, 7803,
              mlSoucet(m, 1000, 1099) + mlSoucet(m, 1200, 1899) + mlSoucet(n, 2000, 2199) +
                  podleKodu(2600, 2699) + podleKodu(2900, 2999));

    addPojisteniPomeru(pomer, mesic, pracMes);

    CAoMlPomerRadek& blok = m_pomery[cislo];
    blok.pracovnik_id = m_pracovnikId;
    blok.pomer_id = quint8(cislo);
    blok.popis = pomer.GetPompopis();
    blok.druh = pomer.FormatDruh(m_zpracovane).left(31);
    blok.funkce = pomer.GetFunkce();
    blok.kzam = pomer.GetKzam();
    blok.plat_stupen = QString::number(pomer.GetPlatovyStupen());
    blok.plat_trida = QString::number(pomer.GetPlatovaTrida());
    blok.zacatek = pomer.GetPraczac();
    blok.konec = pomer.prackon;
    blok.ucast_nem_poj = pomer.GetNempzac();
    pridatUdajePomeru(blok, pomer);
}

void CBoZdrojMzdList::pridatUdajePomeru(CAoMlPomerRadek& blok, const CAoPracPomerS& pomer) const
{
    // The holiday account of the year of the report's last period, in half days; the
    // reduction for absences counts with the entitlement, not with the other reductions.
    const CAoObdobi obdobi = GetObdobiDo();
    const qint16 kracenoNeprit = pomer.GetDovKracNepObd(obdobi);
    blok.dov_letos = pomer.GetDovNarokLetosObd(obdobi);
    blok.dov_dodat = pomer.GetDovNarokDodatObd(obdobi);
    blok.dov_loni = pomer.GetDovLonskaObd(obdobi);
    blok.dov_predl = pomer.GetDovRokPole44(obdobi);
    blok.dov_jina = pomer.GetDovRokPole33(obdobi);
    blok.dov_cerpano = pomer.GetDovCerpanoObd(obdobi);
    blok.dov_placeno = pomer.GetDovProplacenoObd(obdobi);
    blok.dov_zbyva = pomer.GetDovZbyvaCelkemObd(obdobi);
    blok.dov_kraceno = qint16(pomer.GetDovKracenoCelkemNep(obdobi) - kracenoNeprit);
    blok.dov_narok = qint16(pomer.GetDovNarokCelkemObd(obdobi) + kracenoNeprit);
    // The texts of the firm's code lists; an entry left unset reads "<nezadáno>" for the
    // reasons of start and end, which the block leaves empty.
    constexpr int kNezadanoZavorky = 6528;
    constexpr int kNezadano = 6235;
    const auto ciselnik = [this](quint16 kod) {
        return m_data && kod != 0 ? m_data->GetUzivCiselnikText(GetKontext().GetFirmaId(), kod)
                                  : QString();
    };
    const auto duvod = [&](quint16 kod) {
        const QString text = ciselnik(kod);
        return text == platform::tr(kNezadanoZavorky) ? QString() : text;
    };
    blok.d_ukonceni = duvod(pomer.konec_kod);
    blok.d_nastupu = duvod(pomer.GetNastupKod());
    blok.prac_pravni_vztah = ciselnik(pomer.GetPpracKod());
    blok.t_doba = ciselnik(pomer.GetTdobaKod());
    blok.kvalif = ciselnik(pomer.GetKvalifKod());
    // The counted practice; -1 in the years or the days means it was not entered.
    const bool praxe = qint8(pomer.GetPraxeRoku()) != -1 && pomer.GetPraxeDnu() != -1;
    blok.praxe =
        praxe ? FormatRokyDny(pomer.GetPraxeRoku(), pomer.GetPraxeDnu()) : platform::tr(kNezadano);
}

void CBoZdrojMzdList::AddNepritomnosti(const CAoPracPomerS& pomer, const CBoPomerMes* mesic)
{
    if (!mesic)
        return;
    // The relation's counted earnings of the month (item 6003) in ten-thousandths, for the
    // items that do not carry their own.
    qint64 vydelekPomeru = 0;
    for (const CBoMzdaS& p : mesic->m_polozky) {
        if (p.kod == 6003 && p.GetOdkud() == 0) {
            vydelekPomeru = p.hodnota < 0
                                ? CBoNeprS::kBezVydelku
                                : qint64(p.hodnota) * 10000 + (quint32(p.pocdal) & 0xFFFF);
        }
    }
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoNeprS& n : mesic->m_neprit) {
        // The compensation list: the month's own items 2000-2599 (the items filed by code
        // without dates are not listed).
        if (n.GetOdkud() != 0 || !mlMezi(n.kod, 2000, 2599))
            continue;
        const quint8 metoda = katalog.GetVypocet(n.kod);
        CAoMlNepritRadek r;
        r.pracovnik_id = m_pracovnikId;
        r.pomer_id = qint16(pomer.cislo_pp);
        r.kod = qint16(n.kod);
        r.datum_od = n.zacatek;
        r.datum_do = n.konec;
        r.doklad = n.doklad_cislo == -1 ? QStringLiteral(" ") : QString::number(n.doklad_cislo);
        r.sazba = QStringLiteral(" ") + katalog.FormatHodnotaPole(metoda, n.sazba, false);
        if (metoda == Vypocet::INT_DOV_MINZKPUL || metoda == Vypocet::INT_KRATD_MINZKPUL)
            r.dny = katalog.FormatHodnotaPole(metoda, n.sazba, false);
        else
            katalog.FormatHodnotaNepr(r.dny, metoda, n, -1, -1, false);
        // The time in the form of the method's own minute field.
        r.minuty = katalog.FormatCasMetody(metoda, qint32(quint32(n.pocjed) & 0xFFFF), -1, -1);
        r.castka = katalog.FormatHodnotaPole2(metoda, n.hodnota, false);
        const bool vlastni = (n.informace & 0x60) != 0;
        const qint64 vydelek = vlastni ? n.GetZapVydelek() : vydelekPomeru;
        r.zap_vydelek =
            vydelek == CBoNeprS::kBezVydelku ? QStringLiteral(" ") : FormatCastkaCurrency(vydelek);
        if (m_uloziste)
            m_uloziste->AddMlNepritRadek(r);
    }
}

void CBoZdrojMzdList::addNedaneneCastky(qint32 cislo, const CBoPomerMes& mesic)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    const auto nedaneno = [&katalog](qint32 kod) {
        const bool skupina =
            mlMezi(kod, 1900, 1999) || mlMezi(kod, 2000, 2199) || mlMezi(kod, 2800, 2899);
        return skupina && katalog.ExistsSlozka(quint16(kod)) && katalog.IsDanTrida(quint16(kod), 0);
    };
    qint64 soucet = 0;
    for (const CBoMzdaS& p : mesic.m_mzdy)
        soucet += nedaneno(p.kod) ? p.hodnota : 0;
    for (const CBoNeprS& p : mesic.m_neprit)
        soucet += nedaneno(p.kod) ? p.hodnota : 0;
    AddHodnota(cislo, 30016, qint32(soucet), 0);
    // The taxable wage is kept in hundredths like the tax items it comes from elsewhere.
    AddHodnota(cislo, 30020, qint32(-soucet * 100), 0, true);
}

namespace {

// The relation's insurance items of 2009 on and their sheet lines: the base of the month's
// item, the year's total line, and the parameter item that carries the month's own base.
struct MlZakladPojisteni
{
    quint16 polozka;
    qint32 radek;
    qint32 celkem;
    quint16 parametr;
};
constexpr MlZakladPojisteni kMlZakladyPojisteni[] = {
    {3015, 30033, 30190, 6006}, {3018, 30034, 30191, 6007}, {3021, 30035, 30192, 6008},
    {3024, 30036, 0, 0},        {3027, 30038, 0, 0},
};

} // namespace

void CBoZdrojMzdList::addPojisteniPomeru(const CAoPracPomerS& pomer, const CBoPomerMes& mesic,
                                         const CBoPracMes* pracMes)
{
    const qint32 cislo = pomer.cislo_pp;
    const int rok = m_zpracovane.rok;
    if (rok == 2008) {
        // 2008 insured the employee's month as a whole: each relation shows its share of the
        // month's capped bases and of the employee's premiums, and its own income.
        if (!pracMes)
            return;
        std::map<quint16, CBoPracMes::RadekSoc> soc;
        std::map<quint16, CBoPracMes::RadekZdr> zdr;
        pracMes->SplitPojisteniSoc(soc);
        pracMes->SplitPojisteniZdr(zdr);
        const auto s = soc.find(quint16(cislo));
        const auto z = zdr.find(quint16(cislo));
        AddHodnota(cislo, 30033, s != soc.end() ? s->second[0] : 0, 0);
        AddHodnota(cislo, 30048, qint32(pracMes->GetVymZakladSoc(pomer, true)), 0);
        AddHodnota(cislo, 3016, s != soc.end() ? s->second[2] : 0, 0);
        AddHodnota(cislo, 30035, z != zdr.end() ? z->second[0] : 0, 0);
        AddHodnota(cislo, 30050, qint32(pracMes->GetVymZakladZdr(pomer, true)), 0);
        AddHodnota(cislo, 3025, z != zdr.end() ? z->second[2] : 0, 0);
        return;
    }
    qint32 stat = 0;
    qint32 minimum = 0;
    for (const CBoMzdaS& p : mesic.m_vysledky) {
        const quint8 o = p.GetOdkud();
        if (p.kod == 3024)
            stat += p.pocjed;
        if (p.kod == 3027 && o == 0)
            minimum += p.pocjed + p.hodnota;
        const MlZakladPojisteni* radky = nullptr;
        for (const MlZakladPojisteni& z : kMlZakladyPojisteni)
            radky = z.polozka == p.kod ? &z : radky;
        if (rok > 2008 && radky) {
            AddHodnota(cislo, radky->radek, p.sazba, o);
            if (radky->celkem != 0)
                AddHodnota(cislo, radky->celkem, p.sazba, 0);
            continue;
        }
        if (p.hodnota != 0)
            AddHodnota(cislo, p.kod, p.hodnota, o);
    }
    AddHodnota(cislo, 30036, stat, 0);
    AddHodnota(cislo, 30038, minimum, 0);
    // The assessment bases of the month's parameter items 6006-6008 (own items only).
    const auto zaklad = [&mesic](quint16 kod) {
        qint32 soucet = 0;
        for (const CBoMzdaS& p : mesic.m_polozky) {
            if (p.kod == kod && p.GetOdkud() == 0)
                soucet += p.sazba;
        }
        return soucet;
    };
    if (rok < 2008) {
        AddHodnota(cislo, 30033, zaklad(6006), 0);
        AddHodnota(cislo, 30035, zaklad(6008), 0);
        return;
    }
    for (const MlZakladPojisteni& z : kMlZakladyPojisteni) {
        if (z.parametr != 0) {
            AddHodnota(cislo, z.radek, zaklad(z.parametr), 0);
            AddHodnota(cislo, z.celkem, zaklad(z.parametr), 0);
        }
    }
    if (!pracMes)
        return;
    // The assessment income: the relation's full base with its share of the taxable
    // contributions; the health income also counts the minimum base and leaves out the part
    // the state pays.
    qint32 a = 0;
    qint32 b = 0;
    AddHodnota(cislo, 30048, qint32(pracMes->GetVymZakladSoc(pomer, true)), 0);
    AddHodnota(cislo, 30049, qint32(pracMes->GetVymZakladDuch(pomer, true)), 0);
    pracMes->GetPomerZdrMin(pomer.cislo_pp, a, b);
    const qint32 zdrMin = a;
    pracMes->GetPomerZdrStat(pomer.cislo_pp, a, b);
    AddHodnota(cislo, 30050, qint32(pracMes->GetVymZakladZdr(pomer, true)) + zdrMin - a, 0);
}

void CBoZdrojMzdList::addPomerUvazek(qint32 cislo, const CBoPomerMes& mesic)
{
    quint8 druh = 0;
    quint8 odmenovani = 0;
    const CBoMzdaS* polozka = mesic.GetUvazek(&druh, nullptr, nullptr, &odmenovani);
    CAoUvazekPolozka uvazek;
    uvazek.druh = druh;
    uvazek.hodnota = polozka ? polozka->hodnota : 0;
    uvazek.sazba = polozka ? polozka->sazba : 0;
    const CAoPomerKalendarS* kalendar = nullptr;
    for (const CAoPomerKalendarS& k : mesic.m_kalendare) {
        if (k.odkud == 0 && k.kod == 1)
            kalendar = &k;
    }
    TydenniRozvrh rozvrh{};
    if (kalendar) {
        for (std::size_t d = 0; d < rozvrh.size(); ++d)
            rozvrh[d] = quint16(kalendar->minsmena[d]);
    }
    const qint32 stanovena = mesic.GetStanPracDobaTydne(m_zpracovane);
    const qint32 tydenni = GetTydenniPracDoba(uvazek, kalendar ? &rozvrh : nullptr, stanovena);
    AddHodnota(cislo, 30052, odmenovani, 0, true);
    AddHodnota(cislo, 30056, tydenni, 0, true);
    AddHodnota(cislo, 30055, GetTydenniFond(uvazek, stanovena), 0, true);
    AddHodnota(cislo, 30054, stanovena, 0, true);
    constexpr quint8 kDruhyUvazku[] = {0, 1, 2, 10, 11, 40, 41, 50};
    for (std::size_t i = 0; i < std::size(kDruhyUvazku); ++i) {
        if (kDruhyUvazku[i] == druh)
            AddHodnota(cislo, 30053, qint32(i), 0, true);
    }
    if (druh == 1 || druh == 41) {
        AddHodnota(cislo, 30057, tydenni, 0, true);
        // The load's share in hundredths of a per cent.
        AddHodnota(cislo, 30058, GetUvazekPodil(polozka ? &uvazek : nullptr, nullptr), 0, true);
    } else if (druh == 2 && kalendar) {
        for (std::size_t d = 0; d < rozvrh.size(); ++d)
            AddHodnota(cislo, 30059 + qint32(d), rozvrh[d], 0, true);
    }
}

void CBoZdrojMzdList::addPomerRezim(const CAoPracPomerS& pomer, const CBoPomerMes& mesic)
{
    const qint32 cislo = pomer.cislo_pp;
    addPomerUvazek(cislo, mesic);
    // The worked time of the month's time summaries, in minutes; an irregular agreement counts
    // the hours of its hourly paid items instead.
    qint32 odpracovano = 0;
    qint32 neodpracovano = 0;
    mesic.GetOdpracovano(&odpracovano, nullptr, &neodpracovano, nullptr, nullptr, nullptr);
    if (pomer.IsDohodaNepravidelna()) {
        const CBoSlozkyStav& katalog = GetSlozkyBehu();
        bool hodinove = false;
        qint32 hodiny = 0;
        for (const CBoMzdaS& p : mesic.m_mzdy) {
            if (p.GetOdkud() == 0 && mlMezi(p.kod, 1800, 1899) &&
                katalog.GetVypocet(p.kod) == Vypocet::KCS_HOD) {
                hodinove = true;
                hodiny += p.pocjed;
            }
        }
        if (hodinove)
            odpracovano = hodiny;
    }
    qint32 prescasy = 0;
    qint32 sazba = 0;
    qint32 dalsi = 0;
    qint32 stred = 0;
    mesic.GetPrescasy(&prescasy, &sazba, &dalsi, &stred);
    AddHodnota(cislo, 30097, odpracovano, 0);
    AddHodnota(cislo, 30099, prescasy + dalsi, 0);
    AddHodnota(cislo, 30101, sazba + stred, 0);
    AddHodnota(cislo, 30103, neodpracovano, 0);
    AddHodnota(cislo, 30105, GetDnyPomeruVMesici(pomer, m_zpracovane), 0);
}

void CBoZdrojMzdList::Finish()
{
    CBoZdroj::Finish();
    // The employee's sheet is written as he is finished: a Storno later in the run keeps the
    // sheets of the employees before it, and a row the database refuses is shown while the
    // others are still written.
    if (m_uloziste) {
        for (const auto& [klic, radek] : m_radky) {
            const qint32 skupina = GetSubStringLong(klic, 0, u'\n', 0);
            const qint32 kod = GetSubStringLong(klic, 1, u'\n', 0);
            const quint16 rok = quint16(radek.rok);
            std::array<QString, 12> mesice;
            qint64 soucet = 0;
            for (std::size_t i = 0; i < radek.castky.size(); ++i) {
                if (radek.castky[i] == CAoMzdListRadek::kPrazdny) {
                    mesice[i] = QStringLiteral(" ");
                    continue;
                }
                soucet += radek.castky[i];
                mesice[i] = FormatMzdListHodnota(rok, kod, radek.castky[i], radek.jednotky[i]);
            }
            m_uloziste->AddMlMesiceRadek(m_pracovnikId, skupina, kod, GetSubString(klic, 2, u'\n'),
                                         mesice,
                                         FormatMzdListHodnotaRadku(rok, kod, qint32(soucet)));
        }
        zapsatNezdan(m_snizeni, 0);
        zapsatNezdan(m_slevy, 1);
        for (const auto& [cislo, blok] : m_pomery)
            m_uloziste->AddMlPomeryRadek(blok);
    }
    m_radky.clear();
    m_pomery.clear();
    m_snizeni.clear();
    m_slevy.clear();
}
