/*
 * Edits one filter item in memory, inside a filter set that belongs to the caller. SetNova or
 * SetPolozka fills the fields from outside, the control callbacks then keep dependent fields in
 * step, and ValidatePolozka judges the values by filter type. Validate has to run before Save,
 * because it is the step that brings m_typFiltru in line with m_negace, and Save compares that
 * type with the item's old one to choose between changing it in place and moving it. A null
 * m_polozka means that Save inserts a new item.
 */
#include "forms/CBoKPolfiltrWiz.h"

#include "common/CAoFiltrPolozka.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/CAoFiltryNavesti.h"
#include "payroll/rules/CAoMapTypVecFiltr.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr int kPolfiltrKategorie = 27100;
constexpr int kPolfiltrNezadano = 6528;
constexpr int kPolfiltrJedinyDruh = 28099;

// The names of the kinds of categories 1 and 2: string 28000 + 100 x category + 10 x kind.
constexpr int polfiltrDruhText(quint8 kategorie, int druh)
{
    // Category 2 with kind 3 gives 28000 + 200 + 30 = 28230.
    return 28000 + 100 * kategorie + 10 * druh;
}

} // namespace

CBoKPolfiltrWiz::CBoKPolfiltrWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPolfiltrWiz::SetDefaults();
}

void CBoKPolfiltrWiz::SetDefaults()
{
    // Both pointers are just forgotten, since the set and its items belong to the caller. After
    // this, SetNova or SetPolozka has to be called again before Save can store anything.
    m_filtry = nullptr;
    m_polozka = nullptr;
    m_kod = 0;
    m_typFiltru = 0;
    m_typVyberu = 0;
    m_kategorie = 0;
    m_druh = kDruhLibovolny;
    m_nazevPolozky.clear();
    m_nazevOd.clear();
    m_nazevDo.clear();
    m_kategoriePolozky = 0;
    m_kodPolozky = 0;
    m_kodOd = 0;
    m_kodDo = 0;
    m_soc = m_socVolba = 0;
    m_zdr = m_zdrVolba = 0;
    m_dan = m_danVolba = 0;
    m_sazba = 0;
    m_sazbaSuper = 0;
    m_vlastnik = 0;
    m_negace = 0;
}

int CBoKPolfiltrWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

QString CBoKPolfiltrWiz::nazevSlozky(quint16 kod) const
{
    // The catalogue is asked for only when the context has a time state; otherwise the name stays
    // empty, as it does for an unknown code.
    if (!GetKontext().GetCasovyStav())
        return {};
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    return slozky.ExistsSlozka(kod) ? slozky.GetNazev(kod) : QString();
}

void CBoKPolfiltrWiz::SetNova(qint32 vlastnik, quint16 kod, quint8 typFiltru,
                              CAoMapTypVecFiltr* filtry)
{
    // Category, kind, codes and rates are not touched here, so the values of SetDefaults are
    // expected to be in place.
    m_filtry = filtry;
    m_polozka = nullptr;
    m_vlastnik = vlastnik;
    m_kod = kod;
    m_typFiltru = typFiltru;
    // In the three choice fields -1 means that no option is selected; options count from 0.
    m_socVolba = m_zdrVolba = m_danVolba = -1;
    m_negace = typFiltru > 100 ? 1 : 0;
}

void CBoKPolfiltrWiz::SetPolozka(CAoFiltrPolozka* polozka, CAoMapTypVecFiltr* filtry)
{
    m_filtry = filtry;
    m_polozka = polozka;
    if (!polozka)
        return;
    m_vlastnik = polozka->vlastnik;
    m_kod = polozka->kod_lst;
    m_typFiltru = polozka->typ_filtru;
    m_typVyberu = polozka->typ_vyberu;
    m_kategorie = polozka->kategorie;
    m_druh = polozka->druh;
    // The thousands digit of the code is its category: 2345 / 1000 gives 2, and code 0 gives 0.
    m_kategoriePolozky = quint8(polozka->kod_polozky / 1000);
    m_kodPolozky = polozka->kod_polozky;
    m_nazevPolozky = nazevSlozky(m_kodPolozky);
    m_kodOd = polozka->kod_begin;
    m_nazevOd = nazevSlozky(m_kodOd);
    m_kodDo = polozka->kod_end;
    m_nazevDo = nazevSlozky(m_kodDo);
    m_socVolba = m_zdrVolba = m_danVolba = -1;
    m_sazba = m_sazbaSuper = 0;
    m_soc = polozka->IsSocA() || polozka->IsSocN() ? 1 : 0;
    if (m_soc)
        m_socVolba = polozka->IsSocA() ? 0 : 1;
    m_zdr = polozka->IsZdrA() || polozka->IsZdrN() ? 1 : 0;
    if (m_zdr)
        m_zdrVolba = polozka->IsZdrA() ? 0 : 1;
    // Any of the bits 4 to 8 ticks the tax box; the chain below then takes the first tax choice
    // that applies, or leaves -1.
    m_dan = (polozka->zapocty & 0x1F0) != 0 ? 1 : 0;
    if (polozka->IsDanNe())
        m_danVolba = 0;
    else if (polozka->IsDanZakl())
        m_danVolba = 1;
    else if (polozka->IsDanRocni())
        m_danVolba = 2;
    else if (polozka->IsDanZvl())
        m_danVolba = 3;
    else if (polozka->IsDanSup())
        m_danVolba = 4;
    // The item keeps its rate in hundredths, so 1550 is shown as 15.5. Both rate fields receive
    // it, while Save later reads just the one that goes with the choice.
    if (m_danVolba == 3 || m_danVolba == 4)
        m_sazba = m_sazbaSuper = polozka->sazba_pr / 100.0;
    m_negace = m_typFiltru > 100 ? 1 : 0;
}

void CBoKPolfiltrWiz::AfterLoad()
{
    if (!IsVyberKodu())
        return;
    // What belongs to the two other ways of choosing is cleared.
    if (m_typVyberu == 0) {
        m_kategoriePolozky = 0;
        m_kodPolozky = 0;
        m_nazevPolozky.clear();
        m_kodOd = m_kodDo = 0;
        m_nazevOd.clear();
        m_nazevDo.clear();
    } else if (m_typVyberu == 1) {
        m_kategorie = 0;
        // The kind 255 would fail the check in ValidatePolozka, but that check is made only when
        // choosing by category. OnKategorie puts a valid kind back once a category is picked.
        m_druh = kDruhZadny;
        m_kodOd = m_kodDo = 0;
        m_nazevOd.clear();
        m_nazevDo.clear();
    } else {
        m_kategorie = 0;
        m_druh = kDruhZadny;
        m_kategoriePolozky = 0;
        m_kodPolozky = 0;
        m_nazevPolozky.clear();
    }
}

int CBoKPolfiltrWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case kIdKategorie:
    case kIdKategoriePolozky:
        // A list that already has entries is kept, as its content does not depend on other fields.
        // The list of kinds below is rebuilt on each call instead.
        if (!prvek->m_polozky.isEmpty())
            return 0;
        // The item's category list has one entry more than the filter's own. Category 3 takes the
        // string 27100 + 200 = 27300.
        for (quint8 k = 1; k <= (controlId == kIdKategorie ? 5 : 6); ++k)
            sink.AddText(kPolfiltrKategorie + 100 * (k - 1), k);
        return 1;
    case kIdDruh:
        // The kinds follow the category chosen.
        sink.ResetContent();
        // Categories 1 and 2 offer the "any kind" entry and ten kinds, categories 3 to 5 a single
        // kind 0. Category 0 leaves the list empty.
        if (m_kategorie == 1 || m_kategorie == 2) {
            sink.AddText(kPolfiltrNezadano, kDruhLibovolny);
            for (int druh = 0; druh <= 9; ++druh)
                sink.AddText(polfiltrDruhText(m_kategorie, druh), quint32(druh));
        } else if (m_kategorie >= 3 && m_kategorie <= 5) {
            sink.AddText(kPolfiltrJedinyDruh, 0);
        }
        return 1;
    case kIdNavesti:
        if (!prvek->m_polozky.isEmpty() || !GetKontext().GetData<CDaoZulpasDataFirma>())
            return 0;
        GetKontext().GetData<CDaoZulpasDataFirma>()->FillNavestiCombo(
            &sink, GetKontext().GetFirmaId(), qint16(m_kod));
        return 1;
    default:
        return 0;
    }
}

// Walks the references from the given label with a stack of labels still to read, until one names
// the owner. With owner 12, label 20 referring to 30 and 30 referring to 12, label 20 puts 30 on
// the stack, and reading 30 finds 12, which closes the circle.
bool CBoKPolfiltrWiz::jeCyklus(quint16 navesti) const
{
    if (navesti == m_kod)
        return true;
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    if (!data)
        return false;
    const qint32 firma = GetKontext().GetFirmaId();
    // A result of 0 for the label itself already counts as a circle, before the owner is brought
    // into the search.
    if (data->CheckNavestiCyklus(firma, qint16(navesti)) == 0)
        return true;
    // The owner's filter now refers to the label: a reference of the label's that leads back
    // to the owner closes a circle.
    std::set<quint16> videne{navesti};
    std::vector<quint16> cekajici{navesti};
    while (!cekajici.empty()) {
        const quint16 kod = cekajici.back();
        cekajici.pop_back();
        CAoFiltryNavesti filtry;
        data->LoadNavestiFiltr(qint16(kod), firma, filtry, true);
        for (const auto& [typ, polozky] : filtry.GetFiltry()) {
            // In types 3 and 103 kod_polozky holds the code of another label; in the other types
            // it is no reference and must not be followed.
            if (typ != 3 && typ != 103)
                continue;
            for (const CAoFiltrPolozka& p : polozky) {
                if (p.kod_polozky == m_kod)
                    return true;
                // Each label goes on the stack once. Without this the loop would not end on labels
                // that refer to each other.
                if (videne.insert(p.kod_polozky).second)
                    cekajici.push_back(p.kod_polozky);
            }
        }
    }
    return false;
}

int CBoKPolfiltrWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Type 2 becomes 102 when negated and 103 becomes 3 when the negation is removed. The range
    // tests keep a repeated Validate from shifting the type twice.
    if (m_negace && m_typFiltru < 100)
        m_typFiltru = quint8(m_typFiltru + 100);
    else if (!m_negace && m_typFiltru > 100)
        m_typFiltru = quint8(m_typFiltru - 100);
    if (const int chyba = ValidatePolozka())
        return chyba;
    // The limit matters only when the item joins another type's vector; a change within its own
    // type adds nothing. The type must already be adjusted for negation here.
    if (!m_polozka || m_polozka->typ_filtru != m_typFiltru) {
        const CBoVecFiltr* cil = m_filtry ? m_filtry->GetVector(m_typFiltru) : nullptr;
        if (cil && cil->GetSize() >= 255)
            return kChybaPolozekTypu;
    }
    return 0;
}

int CBoKPolfiltrWiz::ValidatePolozka() const
{
    if (IsVyberKodu()) {
        if (m_typVyberu == 0) {
            // These checks do not return at once, so the last one that fails decides the message:
            // category 0 with kind 12 gives kChybaDruh.
            int vysledek = 0;
            if (m_kategorie == 0)
                vysledek = kChybaBezKategorie;
            if (m_kategorie > 5)
                vysledek = kChybaKategorie;
            if (m_druh > 9 && m_druh != kDruhLibovolny)
                vysledek = kChybaDruh;
            return vysledek;
        }
        // The range 1000 to 6999 matches the six item categories, which are the thousands digit of
        // the code.
        if (m_typVyberu == 1)
            return m_kodPolozky < 1000 || m_kodPolozky > 6999 ? kChybaPolozka : 0;
        if (m_kodOd < 1000 || m_kodOd > 6999 || m_kodDo < 1000 || m_kodDo > 6999)
            return kChybaInterval;
        // Equal bounds are accepted: 2100 to 2100 selects one code.
        return m_kodOd > m_kodDo ? kChybaPoradiIntervalu : 0;
    }
    if (IsVyberZapoctu())
        return m_soc || m_zdr || m_dan ? 0 : kChybaBezVarianty;
    if (IsVyberNavesti()) {
        if (m_kodPolozky == 0)
            return kChybaBezNavesti;
        return jeCyklus(m_kodPolozky) ? kChybaCyklus : 0;
    }
    return 0;
}

int CBoKPolfiltrWiz::Save(int)
{
    if (IsReadOnly() || !m_filtry)
        return 0;
    // An unticked box must leave no choice behind, because the comparisons passed to SetZapocty
    // turn any choice from 0 up into a credit flag.
    if (!m_soc)
        m_socVolba = -1;
    if (!m_zdr)
        m_zdrVolba = -1;
    if (!m_dan) {
        m_danVolba = -1;
        m_sazba = m_sazbaSuper = 0;
    }
    const double sazba = m_danVolba == 4 ? m_sazbaSuper : m_danVolba == 3 ? m_sazba : 0;
    // Rounding is needed because a decimal rate is not exact in binary: 0.29 * 100 comes out just
    // under 29 and would be cut to 28.
    const qint32 sazba100 = qint32(std::lround(sazba * 100));
    // The order number 0 is provisional and is replaced when the item is inserted. When the item
    // is changed in place, this object serves just to work out the credit flags.
    CAoFiltrPolozka hodnoty(m_vlastnik, m_kod, 0, m_typFiltru, qint16(m_typVyberu), m_kategorie,
                            m_druh, m_kodPolozky, m_kodOd, m_kodDo, 0, sazba100);
    hodnoty.SetZapocty(m_socVolba == 0, m_socVolba == 1, m_zdrVolba == 0, m_zdrVolba == 1,
                       m_danVolba == 0, m_danVolba == 1, m_danVolba == 2, m_danVolba == 3,
                       m_danVolba == 4);
    // With the type unchanged the item keeps its place and order number.
    if (m_polozka && m_polozka->typ_filtru == m_typFiltru) {
        m_polozka->SetAll(m_kod, m_typFiltru, qint16(m_typVyberu), m_kategorie, m_druh,
                          m_kodPolozky, m_kodOd, m_kodDo, hodnoty.zapocty, sazba100);
        return 0;
    }
    // A negated item changes its type: it leaves the items of its old type.
    if (m_polozka) {
        // Type and order number are copied first, because m_polozka points into the vector that is
        // about to lose the item and must not be used after the removal.
        const quint8 staryTyp = m_polozka->typ_filtru;
        const quint8 poradi = m_polozka->poradi;
        m_polozka = nullptr;
        if (CBoVecFiltr* stare = m_filtry->GetVector(staryTyp))
            stare->RemovePoradi(poradi);
    }
    // The number is taken from the target type's items, not carried over from the old type, where
    // it had a different meaning.
    hodnoty.poradi = m_filtry->GetDalsiPoradi(m_typFiltru);
    m_filtry->pracovni[m_typFiltru].InsertByPoradi(hodnoty);
    return 0;
}

int CBoKPolfiltrWiz::OnKategorie(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // A kind of the previous category may not exist in the new one, so it goes back to "any", or
    // to 0 where that is the sole kind.
    m_druh = m_kategorie == 1 || m_kategorie == 2 ? kDruhLibovolny : 0;
    if (m_kategoriePolozky != 0) {
        m_kodPolozky = 0;
        m_nazevPolozky.clear();
    }
    return 0;
}

int CBoKPolfiltrWiz::OnSoc(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // Ticking the box preselects the first option, so a ticked box does not stay without a choice;
    // unticking returns to -1.
    m_socVolba = m_soc ? 0 : -1;
    return 0;
}

int CBoKPolfiltrWiz::OnZdr(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    m_zdrVolba = m_zdr ? 0 : -1;
    return 0;
}

int CBoKPolfiltrWiz::OnDan(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    m_danVolba = m_dan ? 0 : -1;
    // The rates belong to the tax choices and are dropped along with them.
    if (!m_dan)
        m_sazba = m_sazbaSuper = 0;
    return 0;
}

int CBoKPolfiltrWiz::OnKodOd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // The name is looked up after the exchange, when m_kodOd already holds the new code; an
    // unknown code empties the name.
    m_nazevOd = nazevSlozky(m_kodOd);
    return 0;
}

int CBoKPolfiltrWiz::OnKodDo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    m_nazevDo = nazevSlozky(m_kodDo);
    return 0;
}

void CBoKPolfiltrWiz::SetPolozkaKod(quint16 kod)
{
    m_kodPolozky = kod;
    m_nazevPolozky = nazevSlozky(kod);
}
