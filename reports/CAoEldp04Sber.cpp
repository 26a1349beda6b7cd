// The collector of the record sheets valid to 2008: sheets, their lines and line slots.

#include "reports/CAoEldp04Sber.h"

#include "common/DatumInline.h"

namespace {

bool eldp04SberPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// Whether `d` lies inside [od, do_], an empty end open.
bool eldp04SberUvnitr(const COleDateTime& d, const COleDateTime& od, const COleDateTime& do_)
{
    // An empty day lies outside every span, so an empty insurance start or end never causes a
    // collision.
    return eldp04SberPlatne(d) && !IsDatumLessOd(d, od) && !IsDatumGreaterDo(d, do_);
}

} // namespace

// The relations' own labels win over the split: kind 21 gives 71 with labels, 10 with the split
// alone and 0 with neither.
quint8 UrciDruhCinnosti04(bool oznaceni, bool rozdelit, quint8 kodDruhu)
{
    if (oznaceni)
        return quint8(kodDruhu + 50);
    if (!rozdelit)
        return 0;
    switch (kodDruhu) {
    case 3:
    case 6:
    case 40:
        return 1;
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
        return kodDruhu;
    case 21:
        return 10;
    case 22:
        return 11;
    default:
        return kodDruhu >= 13 && kodDruhu <= 20 ? 1 : 0;
    }
}

quint8 UrciDruhCinnosti09(bool oznaceni, bool rozdelit, quint8 kodDruhu)
{
    if (oznaceni)
        return quint8(kodDruhu + 50);
    if (!rozdelit)
        return 0;
    if (kodDruhu >= 7 && kodDruhu <= 16)
        return 1;
    switch (kodDruhu) {
    case 17:
        return 4;
    case 18:
        return 9;
    case 21:
    case 22:
        return 8;
    case 23:
    case 24:
        return 7;
    default:
        return 0;
    }
}

quint8 UrciDruhCinnosti(quint16 rok, bool oznaceni, bool rozdelit, quint8 kodDruhu)
{
    return rok < 2009 ? UrciDruhCinnosti04(oznaceni, rozdelit, kodDruhu)
                      : UrciDruhCinnosti09(oznaceni, rozdelit, kodDruhu);
}

// The activity is not compared, so two keys differing only in it name the same line, and the map
// keeps the activity of the key inserted first.
bool CAoEldp04Klic::operator<(const CAoEldp04Klic& b) const
{
    if (druh != b.druh)
        return druh < b.druh;
    if (!IsDatumEqual(zacatek, b.zacatek))
        return IsDatumLessOd(zacatek, b.zacatek);
    return pomer < b.pomer;
}

const CAoEldp04Mesic* CAoEldp04Usek::FindMesic(quint16 kod) const
{
    const auto it = mesice.find(kod);
    return it == mesice.end() ? nullptr : &it->second;
}

qint64 CAoEldp04Usek::SumZaklad() const
{
    qint64 suma = 0;
    for (const auto& [kod, mesic] : mesice)
        suma += mesic.zaklad;
    return suma;
}

void CAoEldp04Sber::Reset(quint16 rok)
{
    m_rok = rok;
    m_listy.clear();
}

CAoEldp04Klic CAoEldp04Sber::OpenRadek(CAoEldp04List& list, const CAoEldp04Vstup& v)
{
    if (list.cinnost != UrciDruhCinnosti(m_rok, v.oznaceni, v.rozdelit, v.kodDruhu))
        return {};
    bool maRadek = false;
    bool kolize = false;
    for (const auto& [klic, usek] : list.radky) {
        if (!klic.IsRadek())
            continue;
        // A line the relation already has is returned before the checks below, so it is found even
        // after the relation has ended or while it overlaps another.
        if (klic.pomer == v.pomer)
            return klic;
        maRadek = true;
        // The other line's span runs from its insurance start.
        if (eldp04SberUvnitr(v.zacatekPojisteni, klic.zacatek, usek.do_) ||
            eldp04SberUvnitr(v.konec, klic.zacatek, usek.do_))
            kolize = true;
    }
    // A sheet with no ordinary line yet takes only the relation that began it; one that has some
    // takes a further relation as long as neither of its dates falls into their spans.
    if (!(maRadek || list.prvniPomer == v.pomer) || !v.ucast || v.ukoncen || v.duchodPobira ||
        kolize)
        return {};
    CAoEldp04Klic klic;
    klic.druh = v.vekDuchodu ? CAoEldp04Klic::kDuchodovy : CAoEldp04Klic::kRadek;
    klic.zacatek = v.zacatekPojisteni;
    klic.pomer = v.pomer;
    // The line's activity is worked out as if the split were on, whatever the sheet uses: in 2008
    // kind 3 without labels or split gives a sheet of activity 0 and a line of activity 1.
    klic.cinnost = UrciDruhCinnosti(m_rok, v.oznaceni, true, v.kodDruhu);
    CAoEldp04Usek& usek = list.radky[klic];
    // The key keeps the true insurance start while the data begin no earlier than the collected
    // month: a start of 15 January collected in March gives 1 March.
    usek.od = IsDatumLessOd(v.zacatekPojisteni, v.prvniDen) ? v.prvniDen : v.zacatekPojisteni;
    usek.konecPomeru = v.konec;
    return klic;
}

// The reference points into the vector of sheets, so a later call that adds a sheet can invalidate
// it.
CAoEldp04List& CAoEldp04Sber::GetList(const CAoEldp04Vstup& v)
{
    const COleDateTime zacatek = v.vybran ? v.zacatekCinnosti : InitDatumNull();
    const bool otevrit = v.ucast && !v.ukoncen && !v.duchodPobira;
    CAoEldp04List* nalezeny = nullptr;
    for (CAoEldp04List& list : m_listy) {
        bool maPomer = false;
        // GetRadekP files every code-200 line under relation 1, so counting those lines could hand
        // relation 1 a sheet it has no part in.
        for (const auto& [klic, usek] : list.radky)
            maPomer = maPomer || (klic.pomer == v.pomer && klic.druh != CAoEldp04Klic::kRadekP);
        if (maPomer) {
            nalezeny = &list;
            break;
        }
        if (list.prvniPomer == v.pomer) {
            if (otevrit) {
                if (const CAoEldp04Klic k = OpenRadek(list, v); !k.IsPrazdny())
                    list.slotO = k;
            }
            nalezeny = &list;
            break;
        }
    }
    if (!nalezeny) {
        // OpenRadek inserts the line when it succeeds, so the search has to stop at the first
        // sheet that accepts the relation.
        for (CAoEldp04List& list : m_listy) {
            const CAoEldp04Klic k = OpenRadek(list, v);
            if (k.IsPrazdny())
                continue;
            if (list.slotO.pomer != k.pomer)
                list.slotO = k;
            nalezeny = &list;
            break;
        }
    }
    if (!nalezeny) {
        CAoEldp04List list;
        list.cinnost = UrciDruhCinnosti(m_rok, v.oznaceni, v.rozdelit, v.kodDruhu);
        list.zacatek = zacatek;
        // Must be set before OpenRadek, which lets only the first relation into a sheet without
        // lines.
        list.prvniPomer = v.pomer;
        m_listy.push_back(std::move(list));
        nalezeny = &m_listy.back();
        if (otevrit)
            nalezeny->slotO = OpenRadek(*nalezeny, v);
    }
    // A sheet begun by a relation that was not chosen has no employed-since date; the first
    // chosen relation that joins it gives it its own, so that the printed sheet does not go
    // without the date of employment its relations have. A valid date is only lowered.
    if (eldp04SberPlatne(zacatek) &&
        (!eldp04SberPlatne(nalezeny->zacatek) || IsDatumLessOd(zacatek, nalezeny->zacatek)))
        nalezeny->zacatek = zacatek;
    return *nalezeny;
}

CAoEldp04Usek* CAoEldp04Sber::FindUsek(CAoEldp04List& list, const CAoEldp04Klic& klic)
{
    if (klic.IsPrazdny())
        return nullptr;
    const auto it = list.radky.find(klic);
    return it == list.radky.end() ? nullptr : &it->second;
}

CAoEldp04Klic CAoEldp04Sber::CloseRadek(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                        const COleDateTime& den, qint32 n)
{
    // An end already set stays. With n 1 a day of 1 July gives 30 June, with n 0 it gives 1 July
    // itself.
    if (CAoEldp04Usek* usek = FindUsek(list, klic); usek && !eldp04SberPlatne(usek->do_))
        usek->do_ = SubtractDny(den, n);
    return klic;
}

CAoEldp04Klic CAoEldp04Sber::SplitDuchod(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                         const COleDateTime& den)
{
    // The tens digit marks the pension-age variants: 10 and 111 are returned as they are, 0 and
    // 101 go on to be split.
    if (klic.druh / 10 % 10 == 1)
        return klic;
    CAoEldp04Klic novy = klic;
    novy.druh = CAoEldp04Klic::kDuchodovy;
    novy.zacatek = den;
    // Has to be asked before the index operator below inserts the key.
    const bool existuje = list.radky.count(novy) != 0;
    CAoEldp04Usek& usek = list.radky[novy];
    CAoEldp04Usek* stary = FindUsek(list, klic);
    if (stary) {
        stary->do_ = SubtractDny(den, 1);
        usek.konecPomeru = stary->konecPomeru;
        usek.od = IsDatumLessOd(den, stary->od) ? stary->od : den;
        if (!existuje) {
            // The bases of all months move over while the flags and days stay on the old line, so
            // the sum of both lines does not change. A repeated split at the same date moves
            // nothing.
            for (auto& [kod, mesic] : stary->mesice) {
                usek.GetMesic(kod).zaklad += mesic.zaklad;
                mesic.zaklad = 0;
            }
        }
    } else if (!existuje) {
        usek.od = den;
    }
    return novy;
}

CAoEldp04Klic CAoEldp04Sber::OpenVylouc(CAoEldp04List& list, const CAoEldp04Klic& zaklad,
                                        const COleDateTime& den, quint8 k,
                                        const COleDateTime& konecPomeru)
{
    CAoEldp04Klic klic = zaklad;
    // The parent's pension-age tens carry over: sickness, kind 1, gives 101 under a line of kind 0
    // and 111 under kind 10.
    klic.druh = quint8(CAoEldp04Klic::kVylouceny + k + zaklad.druh % 100 / 10 * 10);
    klic.zacatek = den;
    const CAoEldp04Usek* puvodni = FindUsek(list, zaklad);
    const COleDateTime konec = puvodni ? puvodni->konecPomeru : konecPomeru;
    CAoEldp04Usek& usek = list.radky[klic];
    usek.od = den;
    usek.konecPomeru = konec;
    return klic;
}

CAoEldp04Klic CAoEldp04Sber::CloseVylouc(CAoEldp04List& list, const CAoEldp04Klic& klic,
                                         const COleDateTime& den, quint8 k)
{
    CAoEldp04Usek* usek = FindUsek(list, klic);
    // GetDruhVlastni drops the tens, so 101 and 111 both close as kind 1. Unlike in CloseRadek, an
    // end set earlier is replaced.
    if (!usek || klic.GetDruhVlastni() != CAoEldp04Klic::kVylouceny + k)
        return {};
    usek->do_ = SubtractDny(den, 1);
    return klic;
}

CAoEldp04Klic CAoEldp04Sber::GetRadekP(CAoEldp04List& list, const CAoEldp04Klic& klic)
{
    // The fixed far date and relation make the key equal on every call, so a sheet holds at most
    // one such line. A relation of 0 would make the key count as empty.
    CAoEldp04Klic p;
    p.druh = CAoEldp04Klic::kRadekP;
    p.zacatek = InitDatum(2999, 12, 31);
    p.pomer = 1;
    p.cinnost = klic.cinnost;
    const auto it = list.radky.find(p);
    if (it != list.radky.end())
        return it->first;
    const CAoEldp04Usek* puvodni = FindUsek(list, klic);
    const COleDateTime konec = puvodni ? puvodni->konecPomeru : InitDatumNull();
    CAoEldp04Usek& usek = list.radky[p];
    usek.od = p.zacatek;
    usek.konecPomeru = konec;
    return p;
}
