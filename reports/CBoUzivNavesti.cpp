/*
 * Works out the value of a report variable for the month in hand. GetHodnota sets the origin
 * scope, checks the range and passes the variable to the getter of its level; the employee and
 * relation getters try the Uziv getter first and the Stat getter when that one does not know the
 * number. Component helpers turn a code's mask into a field index, and the sums walk the items of
 * a relation month. The scope stays in m_pouzeVlastni, so a sum called on its own obeys the last
 * variable evaluated.
 */
#include "reports/CBoUzivNavesti.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoZdroj.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/SlozkaValue.h"

namespace {

// The variables whose range check is off: the year totals and the days towards the next
// salary step.
bool IsBezKontroly(qint32 id)
{
    return (id >= 12440 && id <= 12453) || id == 13100;
}

// The variables whose range check stays on only when the component's field is not the year
// total field.
bool IsKontrolaRocnihoPole(qint32 id)
{
    return id == 12201 || id == 12301 || id == 12207 || id == 12307 || id == 13006;
}

// Mask of the year total field, which GetIndexMasky turns into index 9.
constexpr quint32 kMaskaRok = 0x800000;

} // namespace

CBoUzivNavesti::CBoUzivNavesti() : m_vytvoreno(COleDateTime::GetCurrentTime()) {}

CBoCasovyStav* CBoUzivNavesti::GetCasovyStav() const
{
    // A state set on the object goes before that of the source's run. With neither the result is
    // null, which callers have to expect.
    if (m_stav)
        return m_stav;
    return m_zdroj ? m_zdroj->GetStavBehu() : nullptr;
}

const CBoMesicKontext* CBoUzivNavesti::FindKontext() const
{
    // A source's variables are of the month the run handed it; the evaluator used outside a
    // run follows the month its engine computes.
    if (const CBoMesicKontext* kontext = m_zdroj ? m_zdroj->FindKontext() : nullptr)
        return kontext;
    CBoCasovyStav* stav = GetCasovyStav();
    return stav ? stav->GetMzdyStrojRef().FindKontext() : nullptr;
}

CAoObdobi CBoUzivNavesti::GetObdobi() const
{
    // Without a context the result is a default period, not an error.
    const CBoMesicKontext* kontext = FindKontext();
    return kontext ? kontext->GetObdobi() : CAoObdobi();
}

bool CBoUzivNavesti::IsMimoRozsah(quint16 rozsah, quint8 mesic)
{
    // Range 0 sets no limit, so it is never outside.
    if (rozsah == 0)
        return false;
    return !IsMesicVRozsahu(rozsah, mesic);
}

bool CBoUzivNavesti::IsMimoPulroku(quint16 rozsah) const
{
    // The family dispatchers check only the half-years and the single months.
    const bool kontrolovany = rozsah == 21 || rozsah == 22 || (rozsah >= 1 && rozsah <= 12);
    // Range 13, for example, is let through here whatever the month, while range 3 is compared
    // with it.
    return kontrolovany && IsMimoRozsah(rozsah, GetObdobi().mesic);
}

bool CBoUzivNavesti::GetMesicFlag(quint16 seznam, bool vychozi)
{
    // A list other than 1, 2 or 4 leaves the caller's default in force.
    switch (seznam) {
    case 1:
    case 2:
        return true;
    case 4:
        return false;
    default:
        return vychozi;
    }
}

CAoHodnotaNavesti CBoUzivNavesti::GetHodnota(const CAoUSestNavesti::Polozka& polozka,
                                             const CAoArgNavesti& a)
{
    const quint8 mesic = GetObdobi().mesic;
    const qint32 id = polozka.id;
    // The origin scope: 1 lets the component sums count only the month's own items.
    m_pouzeVlastni = polozka.souhrn == 1;

    // The second test depends on the component code too, so one variable can be checked for one
    // component and exempt for another whose field is the year total.
    bool kontrola = !IsBezKontroly(id);
    if (kontrola && IsKontrolaRocnihoPole(id))
        kontrola = GetKontext().GetSlozkyStav().GetDruhNavesti(a.kod, id) != kMaskaRok;
    // Outside its range a variable is empty rather than 0, so that it does not pass for a computed
    // zero.
    if (kontrola && IsMimoRozsah(a.rozsah, mesic))
        return {};

    switch (polozka.uroven) {
    case 1:
        return GetHodnotaFirma(id);
    case 2:
        return GetHodnotaPracovnik(id, a);
    case 4:
        // A relation's variable has no meaning without a relation month. Level 8 differs: without
        // one it adds up the relations.
        if (!a.pomerMes)
            return {};
        return GetHodnotaPomer(id, a);
    case 16:
        return GetHodnotaMzda(id, a);
    case 8: {
        CAoHodnotaNavesti v = a.pomerMes ? GetHodnotaPomerSoucet(id, a) : SumPomery(polozka, a);
        // A zero over a longer range than the month so far shows empty; the month's own zero
        // stays 0.
        if (a.rozsah != 0 && a.rozsah > mesic) {
            if ((v.IsCele() && v.ToLong() == 0) || (v.IsRealne() && v.ToReal() == 0.0))
                return {};
        }
        return v;
    }
    default:
        return {};
    }
}

CAoHodnotaNavesti CBoUzivNavesti::SumPomery(const CAoUSestNavesti::Polozka& polozka,
                                            const CAoArgNavesti& a)
{
    CAoSoucetPomeru soucet(polozka.druh);
    if (!a.stroj)
        return soucet.GetHodnota();
    CBoMzdyStroj& stroj = *a.stroj;
    // GetObdobi returns a value; the const reference keeps that temporary alive to the end of the
    // method.
    const CAoObdobi& obdobi = GetObdobi();
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        // A relation with state -2 for the period is passed over before its month is looked up,
        // and so is one with no month found.
        if (pos->GetStavObdobi(obdobi) == -2)
            continue;
        CBoPomerMes* mes = stroj.FindPomerMes(pos, m_mesicFlag);
        if (!mes)
            continue;
        // The copy leaves the caller's arguments without a relation and changes nothing else, so
        // every relation is evaluated with the same range, list and mode.
        CAoArgNavesti pomer = a;
        pomer.pomerMes = mes;
        soucet.Pridej(GetHodnotaPomerSoucet(polozka.id, pomer));
    }
    return soucet.GetHodnota();
}

CAoHodnotaNavesti CBoUzivNavesti::GetHodnotaPracovnik(qint32 id, const CAoArgNavesti& a)
{
    // This check exempts only the variables of IsBezKontroly. One that GetHodnota let through
    // because of its year total field is still held to the half-years and single months.
    if (!IsBezKontroly(id) && IsMimoPulroku(a.rozsah))
        return {};
    if (!a.stroj)
        return CAoHodnotaNavesti(platform::tr(6371));
    CAoHodnotaNavesti v;
    // The Stat getter is asked only when the first one reports that it does not handle the number,
    // so a number known to both is answered by the first.
    if (!GetHodnotaPracovnikUziv(v, id, a))
        GetStatHodnotaPracovnik(v, id, a);
    return v;
}

CAoHodnotaNavesti CBoUzivNavesti::GetHodnotaPomer(qint32 id, const CAoArgNavesti& a)
{
    if (!a.stroj || !a.pomerMes)
        return CAoHodnotaNavesti(QString());
    if (!IsBezKontroly(id) && IsMimoPulroku(a.rozsah))
        return {};
    CAoHodnotaNavesti v;
    if (!GetHodnotaPomerUziv(v, id, a))
        GetStatHodnotaPomer(v, id, a);
    return v;
}

CAoHodnotaNavesti CBoUzivNavesti::GetHodnotaPomerSoucet(qint32 id, const CAoArgNavesti& a)
{
    // The answer is a number even without an engine, as values of this level are added up. There
    // is no range check here; the one in GetHodnota has to come first.
    if (!a.stroj || !a.pomerMes)
        return CAoHodnotaNavesti(qint32(0));
    CAoHodnotaNavesti v;
    if (!GetHodnotaPomerSoucetUziv(v, id, a))
        GetStatHodnotaPomerSoucet(v, id, a);
    return v;
}

CAoHodnotaNavesti CBoUzivNavesti::GetHodnotaMzda(qint32 id, const CAoArgNavesti& a)
{
    if (IsMimoPulroku(a.rozsah))
        return {};
    if (!a.stroj)
        return CAoHodnotaNavesti(platform::tr(6371));
    CAoHodnotaNavesti v;
    // This level has no second getter: a number the first one does not know leaves the value
    // empty.
    GetHodnotaMzdaUziv(v, id, a);
    return v;
}

std::vector<qint32> CBoUzivNavesti::GetCislaUrovne(quint8 uroven)
{
    // Gathers the numbers from the row tables behind the getters; a new table has to be added
    // under its level here or its variables are not listed. An unknown level gives an empty list.
    std::vector<qint32> cisla;
    const auto pridej = [&](const auto& radky) {
        for (const auto& radek : radky)
            cisla.push_back(radek.id);
    };
    if (uroven == 1) {
        pridej(GetRadkyFirmy());
        pridej(GetRadkyStatFirmy());
    } else if (uroven == 2) {
        pridej(GetRadkyVysledkuPracovnika());
        pridej(GetRadkyOsobyPracovnika());
        pridej(GetRadkyStatPracovnika());
        pridej(GetRadkyDane());
        pridej(GetRadkyPojisteni());
        pridej(GetRadkyStavPracovnika());
        pridej(GetRadkyUtvaruPracovnika());
    } else if (uroven == 4) {
        pridej(GetRadkyPomeru());
        pridej(GetRadkyDoby());
        pridej(GetRadkyDovolene());
        pridej(GetRadkyRadkuPomeru());
        pridej(GetRadkyStatPomeru());
    } else if (uroven == 8) {
        pridej(GetRadkyEvidPomeru());
        pridej(GetRadkyCasu());
        pridej(GetRadkyPlatu());
        pridej(GetRadkyVysledkuPomeru());
        pridej(GetRadkyStatSouctu());
    } else if (uroven == 16) {
        pridej(GetRadkyPolozky());
        pridej(GetRadkyMzdy());
    }
    // Unique removes only neighbouring duplicates, so the sort must come first: 12, 5, 12 becomes
    // 5, 12.
    std::ranges::sort(cisla);
    cisla.erase(std::unique(cisla.begin(), cisla.end()), cisla.end());
    return cisla;
}

// ---- component values by code ----

int CBoUzivNavesti::GetIndexMasky(quint32 maska)
{
    // Expects a mask of a single bit; a combination such as 3 matches nothing and gives -1, no
    // field. The other negative results are not indexes but pairs that GetSlozkaKodImpl adds: -2
    // stands for 2 and 0, -3 for 11 and 1.
    switch (maska) {
    case 1:
        return 2;
    case 2:
        return 0;
    case 4:
        return -2;
    case 8:
        return 3;
    case 16:
        return 4;
    case 32:
        return 1;
    case 128:
        return 5;
    case 256:
        return 6;
    case 512:
        return 12;
    case 1024:
        return 14;
    case 2048:
        return 15;
    case 0x100000:
        return 7;
    case 0x200000:
        return 8;
    case 0x400000:
        return 4;
    case 0x800000:
        return 9;
    case 0x2000000:
        return 10;
    case 0x8000000:
        return 11;
    case 0x10000000:
        return 13;
    case 0x20000000:
        return -3;
    default:
        return -1;
    }
}

CAoVyberSlozky CBoUzivNavesti::GetVyber(const CAoArgNavesti& a) const
{
    CAoVyberSlozky vyber;
    // A variable limited to the month's own items forces mode 0 over the mode the caller asked
    // for.
    vyber.rezim = m_pouzeVlastni ? 0 : a.rezim;
    vyber.druh = 0;
    vyber.mesicFlag = m_mesicFlag;
    // Capped because the field has 8 bits: range 300 becomes 255, where a plain cast would wrap it
    // to 44.
    vyber.mesic = quint8(qMin<quint16>(a.rozsah, 255));
    vyber.oprava = a.oprava;
    vyber.seznam = a.seznam;
    return vyber;
}

qint32 CBoUzivNavesti::GetSlozkaKodImpl(qint32 id, const CAoArgNavesti& a, bool pomer)
{
    if (!a.stroj)
        return 0;
    CBoMzdyStroj& stroj = *a.stroj;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const quint32 maska = slozky.GetDruhNavesti(a.kod, id);
    const int index = GetIndexMasky(maska);
    // A code without a field for this variable answers -1, which differs from the 0 given for a
    // missing engine or relation.
    if (index == -1)
        return -1;
    const CAoVyberSlozky vyber = GetVyber(a);
    const CAoObdobi& obdobi = GetObdobi();
    // The position stays at the end for the employee's value, where it is not used. For a relation
    // it is found by number, after making sure that the month has its relation.
    CBoMzdyStroj::PomerPos pos = stroj.m_pomery.end();
    if (pomer) {
        if (!a.pomerMes || !a.pomerMes->GetPomer())
            return 0;
        pos = stroj.FindPomer(a.pomerMes->GetPomer()->cislo_pp);
    }
    const auto hodnota = [&](int i) {
        return pomer ? GetSlozkaValuePomer(obdobi, i, a.kod, stroj, pos, vyber)
                     : GetSlozkaValue(obdobi, i, true, true, a.kod, stroj, vyber);
    };
    qint32 v = 0;
    if (index == -2)
        v = hodnota(2) + hodnota(0);
    else if (index == -3)
        v = hodnota(11) + hodnota(1);
    else
        v = hodnota(index);
    // Only these three variables are doubled, and either mask can cause it: a value of 150 becomes
    // 300 when the field mask is 0x800, and also when the variable's own mask is 0x800000.
    if (id == 12207 || id == 12307 || id == 13006) {
        const quint32 maska2 = slozky.GetPoleNavesti(a.kod, id);
        if (maska2 == 0x800 || maska2 == 0x1000 || maska2 == 0x20000 || maska2 == 0x10000000 ||
            maska == 0x400000 || maska == 0x800000)
            v *= 2;
    }
    return v;
}

qint32 CBoUzivNavesti::GetSlozkaKod(qint32 id, const CAoArgNavesti& a)
{
    return GetSlozkaKodImpl(id, a, false);
}

qint32 CBoUzivNavesti::GetSlozkaKodPomer(qint32 id, const CAoArgNavesti& a)
{
    return GetSlozkaKodImpl(id, a, true);
}

namespace {

// The real getters know only the rate (mask 2) and the amount (mask 32).
int indexDes(quint32 maska)
{
    // The same indexes that GetIndexMasky gives for these two masks; the paired fields have no
    // real counterpart.
    return maska == 2 ? 0 : maska == 32 ? 1 : -1;
}

} // namespace

double CBoUzivNavesti::GetSlozkaKodDes(qint32 id, const CAoArgNavesti& a)
{
    if (!a.stroj)
        return 0.0;
    const int index = indexDes(GetKontext().GetSlozkyStav().GetDruhNavesti(a.kod, id));
    // Here -1.0 says that the field has no real value, while 0.0 above stands for a missing
    // engine.
    if (index < 0)
        return -1.0;
    const CAoVyberSlozky vyber = GetVyber(a);
    return GetSlozkaValueDes(GetObdobi(), index, true, true, a.kod, *a.stroj, vyber);
}

double CBoUzivNavesti::GetSlozkaKodPomerDes(qint32 id, const CAoArgNavesti& a)
{
    // The relation is tested before its number is read through it further down.
    if (!a.stroj || !a.pomerMes || !a.pomerMes->GetPomer())
        return 0.0;
    const int index = indexDes(GetKontext().GetSlozkyStav().GetDruhNavesti(a.kod, id));
    if (index < 0)
        return -1.0;
    const CAoVyberSlozky vyber = GetVyber(a);
    const auto pos = a.stroj->FindPomer(a.pomerMes->GetPomer()->cislo_pp);
    return GetSlozkaValuePomerDes(GetObdobi(), index, a.kod, *a.stroj, pos, vyber);
}

namespace {

// Walks the relation month's wage items, its month items and its absences, in this order.
// The item's tariff in whole crowns: the rate for the tariff methods, the second count for
// method 147, else 0.
qint32 GetTarifPolozky(const CBoSlozkyStav& slozky, const CBoMzdaS& p)
{
    // Hundredths are cut off item by item, before any summing: 1999.50 and 1000.50 count as 1999
    // and 1000, together 2999 and not 3000.
    const quint8 v = slozky.GetVypocet(p.kod);
    // The monthly methods and the amounts of the month keep the amount in the rate.
    if (IsVypocet(v, VypocetSkupina::MesicniMzda | VypocetSkupina::CastkaMesice))
        return p.sazba / 100;
    return v == 147 ? p.pocdal / 100 : 0;
}

template <class Fn> void projdiPomer(const CBoPomerMes& mes, Fn&& fn)
{
    // The flag marks the wage items, which SumTarifPomer treats differently from the other two
    // lists. Items are passed by reference, so an absence keeps its own type.
    for (const CBoMzdaS& p : mes.m_mzdy)
        fn(p, true);
    for (const CBoMzdaS& p : mes.m_polozky)
        fn(p, false);
    for (const CBoMzdaS& p : mes.m_neprit)
        fn(p, false);
}

} // namespace

qint32 CBoUzivNavesti::SumStatPomer(quint32 maska, CBoMzdyStroj& stroj, const CBoPomerMes& pomerMes)
{
    Q_UNUSED(stroj);
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint32 suma = 0;
    projdiPomer(pomerMes, [&](const CBoMzdaS& p, bool) {
        // An item with odkud 0 is the month's own; others count only when the scope is open. One
        // shared bit is enough for the mask: mask 6 takes an item marked 2.
        if ((p.odkud == 0 || !m_pouzeVlastni) && (slozky.GetInfStatist(p.kod) & maska) != 0)
            suma += p.hodnota;
    });
    return suma;
}

qint32 CBoUzivNavesti::SumTarifPomer(quint32 maska, CBoMzdyStroj& stroj,
                                     const CBoPomerMes& pomerMes, bool prvniVlastni)
{
    Q_UNUSED(stroj);
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    qint32 suma = 0;
    projdiPomer(pomerMes, [&](const CBoMzdaS& p, bool mzda) {
        // The extra flag narrows the wage items alone. With the scope open and the flag set, an
        // item with odkud 3 is skipped among the wages but counted among the month items and
        // absences.
        const bool pocita = mzda ? (p.odkud == 0 || (!m_pouzeVlastni && !prvniVlastni))
                                 : (p.odkud == 0 || !m_pouzeVlastni);
        if (pocita && (slozky.GetInfStatist(p.kod) & maska) != 0)
            suma += GetTarifPolozky(slozky, p);
    });
    return suma;
}

qint32 CBoUzivNavesti::GetHodnotaPolozky(quint32 maska, const CBoMzdaS& polozka, quint16 oprava)
{
    // Correction 2 keeps only the own items and 4 only the others; any other number keeps both. An
    // item left out gives 0 and so does not disturb a sum.
    if ((oprava == 2 && polozka.odkud != 0) || (oprava == 4 && polozka.odkud == 0))
        return 0;
    return polozka.GetHodnota(qint32(maska));
}

double CBoUzivNavesti::GetHodnotaPolozkyDes(quint32 maska, const CBoMzdaS& polozka)
{
    // Values are scaled by 10000, hence 64 bits: 32 would end at 214748.3647. For other masks an
    // absence takes its whole part from pocjed and its fraction from the low 16 bits of pocdal, so
    // 7 and 5000 make 75000, that is 7.5.
    qint64 v = 0;
    if (maska == 32)
        v = GetHodnotaDes(polozka);
    else if (maska == 2)
        v = GetSazbaDes(polozka);
    else if (const auto* n = dynamic_cast<const CBoNeprS*>(&polozka))
        v = qint64(n->pocjed) * 10000 + quint16(quint32(n->pocdal) & 0xFFFF);
    else
        return 0.0;
    // A negative value is not passed on as it is: -25000 gives -1.0, not -2.5.
    return v < 0 ? -1.0 : double(v) / 10000.0;
}

void CBoUzivNavesti::UpdateTarifInfo(CBoMzdyStroj& stroj, CBoPomerMes& pomerMes)
{
    if (!pomerMes.GetPomer())
        return;
    // The entry is created on the first update of a relation, and later updates go to the same
    // one. The 32 below is matched against the components' statistics marks; it is not the field
    // mask of the real getters.
    CAoPlatTarifInfo& info = m_tarify[pomerMes.GetPomer()->cislo_pp];
    info.SetTarif(GetObdobi(), SumTarifPomer(32, stroj, pomerMes, false));
}

const CAoPlatTarifInfo* CBoUzivNavesti::FindTarifInfo(quint16 cisloPp) const
{
    // Uses find so that asking about an unknown relation does not create an entry; the result is
    // null until UpdateTarifInfo has run for it.
    const auto it = m_tarify.find(cisloPp);
    return it == m_tarify.end() ? nullptr : &it->second;
}
