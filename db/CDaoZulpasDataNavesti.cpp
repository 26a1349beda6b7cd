// User labels (NAVESTI_UZIV) and their filters (NAVESTI_FILTR).

#include "common/CAoNavestiUziv.h"
#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoFiltryNavestiCil.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/SestavyRecordsets.h"

#include <set>
#include <vector>

namespace {

const QString kKod = QStringLiteral("[kod_navesti]");
const QString kNazev = QStringLiteral("[nazev]");
// The largest value a qint16 holds. InsertNavestiUziv counts in 32 bits and compares with this
// before narrowing, so 32767 + 1 is refused instead of wrapping to a negative code.
constexpr qint16 kPosledniKod = 32767;
constexpr int kPouzitoVSestave = 16028;
constexpr int kPouzitoVNavesti = 16029;

// Firm and code select one row in the label table but every item of the label in the filter table,
// so this key also serves for loading or deleting a whole filter.
CDaoRowValues klic(qint32 firma, qint16 kod)
{
    return CDaoRowValues().Long(kFirma, firma).Short(kKod, kod);
}

// An item is identified by its label, its filter type and its order.
CDaoRowValues klicPolozky(qint32 firma, const CDaoFiltrNavestiPolozka& p)
{
    return CDaoRowValues()
        .Short(kKod, p.kod_navesti)
        .Long(kFirma, firma)
        .Byte(QStringLiteral("[poradi]"), p.poradi)
        .Byte(QStringLiteral("[typ_filtru]"), p.typ_filtru);
}

// The columns outside klicPolozky. An update therefore changes what an item selects but cannot
// move it to another filter type or order; that takes a delete and an insert.
CDaoRowValues vyber(const CDaoFiltrNavestiPolozka& p)
{
    CDaoRowValues values;
    values.Short(QStringLiteral("typ_vyberu"), p.typ_vyberu)
        .Byte(QStringLiteral("kategorie"), p.kategorie)
        .Byte(QStringLiteral("druh"), p.druh)
        .Short(QStringLiteral("kod_polozky"), p.kod_polozky)
        .Short(QStringLiteral("kod_begin"), p.kod_begin)
        .Short(QStringLiteral("kod_end"), p.kod_end)
        .Long(QStringLiteral("zapocty"), p.zapocty)
        .Long(QStringLiteral("sazba_pr"), p.sazba_pr);
    return values;
}

// A flat filter set: just the items, in the order they were loaded.
class PlochyFiltr : public CDaoFiltryNavestiCil
{
public:
    void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) override { polozky.push_back(polozka); }
    CDaoFiltryNavestiCil& GetVnorene(quint8) override { return *this; }

    std::vector<CDaoFiltrNavestiPolozka> polozky;
};

} // namespace

// The labels whose filters are being loaded, from the first one down to the current one.
struct CDaoZulpasDataFirma::NavestiCesta
{
    qint16 kod;
    // Points into the stack frame of the calling nacistFiltrNavesti and is null for the first
    // label. The chain is valid only while those calls run, so it must not be stored.
    const NavestiCesta* predchozi;

    bool Obsahuje(qint16 hledany) const
    {
        for (const NavestiCesta* cesta = this; cesta; cesta = cesta->predchozi) {
            if (cesta->kod == hledany)
                return true;
        }
        return false;
    }
};

// The labels met as targets of references during one CheckNavestiCyklus walk. Unlike NavestiCesta
// it does not shrink when a branch is left.
struct CDaoZulpasDataFirma::NavestiNavstivene
{
    std::set<qint16> kody;
};

// ---- labels ----

qint16 CDaoZulpasDataFirma::InsertNavestiUziv(qint32 firma, const QString& nazev,
                                              const QString& poznamka, bool dolniRada)
{
    CDaoSqlText query(
        QStringLiteral("SELECT MAX(kod_navesti) AS pocet FROM [NAVESTI_UZIV] WHERE "));
    AddWhereLong(query, dolniRada ? QStringLiteral(" AND") : QString(), kFirma, firma);
    if (dolniRada)
        AddWhereLessShort(query, {}, kKod, kPrvniNavesti);
    const qint32 maximum = CountRecords(query, true);
    qint32 kod = 0;
    if (dolniRada) {
        // The lower range ends just below kPrvniNavesti. The highest code alone decides, so gaps
        // are not filled: with 3 and 7 stored the next code is 8, although 4 is free.
        if (maximum >= kPrvniNavesti - 1)
            return 0;
        kod = maximum + 1;
    } else {
        // Here the maximum covers both ranges. When a firm has labels in the lower range alone, it
        // lies below kPrvniNavesti, and qMax lifts the new code to the start of the upper range.
        kod = qMax<qint32>(kPrvniNavesti, maximum + 1);
    }
    if (kod > kPosledniKod)
        return 0;
    InsertSloupcu<"NAVESTI_UZIV", "kod_navesti", "nazev", "poznamka">(*this, {firma}, qint16(kod),
                                                                      nazev, poznamka);
    return qint16(kod);
}

void CDaoZulpasDataFirma::UpdateNavestiUziv(qint32 firma, qint16 kod, const QString& nazev,
                                            const QString& poznamka)
{
    UpdateSloupcu<"NAVESTI_UZIV", "nazev", "poznamka">(*this, {firma, int(kod)}, nazev, poznamka);
}

void CDaoZulpasDataFirma::DeleteNavestiUziv(qint32 firma, qint16 kod)
{
    // The labels of the lower range come with imported reports and stay.
    if (kod < kPrvniNavesti)
        return;
    CDaoRowMapper mapper(*this);
    CDaoNavestiFiltr filtr(nullptr);
    // The items go before their label, so that at no moment do items exist whose label is already
    // gone.
    mapper.Delete(filtr, klic(firma, kod));
    DeletePodleKlice<"NAVESTI_UZIV">(*this, {firma, int(kod)});
}

int CDaoZulpasDataFirma::CheckNavestiPouziti(qint32 firma, qint16 kod)
{
    CDaoRowMapper mapper(*this);
    CDaoSestUDetaily sloupce(nullptr);
    CDaoRowFilter vSestave(CDaoRowValues().Long(kFirma, firma));
    // kod_detail is compared with the label's code only in rows whose navesti_id is negative; the
    // same number in other rows does not count as a use.
    vSestave.LessShort(QStringLiteral("[navesti_id]"), 0)
        .Equal(CDaoRowValues().Short(QStringLiteral("[kod_detail]"), kod));
    if (mapper.Count(sloupce, vSestave) > 0)
        return kPouzitoVSestave;
    CDaoNavestiFiltr filtr(nullptr);
    // The types whose kod_polozky is taken as the code of another label. The outer brackets keep
    // the OR together when further conditions are joined to it. A label that refers to itself
    // counts as used too.
    CDaoSqlText odkaz(QStringLiteral("([typ_filtru] = 3 OR [typ_filtru] = 103)"));
    CDaoRowFilter vNavesti(CDaoRowValues().Long(kFirma, firma));
    vNavesti.Condition(odkaz).Equal(CDaoRowValues().Short(QStringLiteral("[kod_polozky]"), kod));
    if (mapper.Count(filtr, vNavesti) > 0)
        return kPouzitoVNavesti;
    return 0;
}

qint16 CDaoZulpasDataFirma::FindNavestiUziv(qint32 firma, const QString& nazev)
{
    CDaoNavestiUziv rs(&GetDatabase());
    qint16 kod = 0;
    nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firma).Text(kNazev, nazev),
                     [&] { kod = rs.m_kod_navesti; });
    return kod;
}

// The map is walked in ascending code order, so of several labels with the same name the lowest
// code is returned; 0 means no match.
qint16 CDaoZulpasDataFirma::FindNavestiInMap(const std::map<qint16, CAoNavestiUziv>& navesti,
                                             const QString& nazev)
{
    for (const auto& [kod, zaznam] : navesti) {
        if (zaznam.nazev == nazev)
            return kod;
    }
    return 0;
}

int CDaoZulpasDataFirma::ReadNavestiUziv(qint32 firma, qint16 kod, QString* nazev,
                                         QString* poznamka)
{
    CDaoNavestiUziv rs(&GetDatabase());
    return nacistPrvniRadek(rs, klic(firma, kod), [&] {
        if (nazev)
            *nazev = rs.m_nazev;
        if (poznamka)
            *poznamka = rs.m_poznamka;
    });
}

int CDaoZulpasDataFirma::LoadNavestiUziv(qint32 firma, CAoNavestiUziv& navesti)
{
    // The object is both question and answer: kod_navesti must be set before the call, the two
    // texts are filled.
    return ReadNavestiUziv(firma, navesti.kod_navesti, &navesti.nazev, &navesti.poznamka);
}

int CDaoZulpasDataFirma::LoadNavestiNames(std::map<qint16, QString>& nazvy, qint32 firma)
{
    CDaoNavestiUziv rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), kKod, [&] {
        // The map is not cleared first, and emplace keeps a name already stored under the code,
        // while LoadNavestiUzivMap replaces it. The result counts the rows read, not the entries
        // added.
        nazvy.emplace(rs.m_kod_navesti, rs.m_nazev);
        ++pocet;
    });
    return pocet;
}

int CDaoZulpasDataFirma::LoadNavestiUzivMap(std::map<qint16, CAoNavestiUziv>& navesti, qint32 firma)
{
    CDaoNavestiUziv rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), kKod, [&] {
        CAoNavestiUziv zaznam(rs.m_kod_navesti);
        zaznam.nazev = rs.m_nazev;
        zaznam.poznamka = rs.m_poznamka;
        navesti.insert_or_assign(rs.m_kod_navesti, zaznam);
        ++pocet;
    });
    return pocet;
}

int CDaoZulpasDataFirma::FillNavestiList(CListRowSink* list, int image, int imageDolniRada)
{
    CDaoNavestiUziv rs(&GetDatabase());
    int row = 0;
    bool refused = false;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firmaSluzeb()), kNazev, [&] {
        // The callback cannot end the reading, so after a refused item the remaining rows are
        // passed over here.
        if (refused)
            return;
        const int obrazek = rs.m_kod_navesti >= kPrvniNavesti ? image : imageDolniRada;
        if (SetListItem(list, row, 0, rs.m_nazev, rs.m_kod_navesti, obrazek) < 0) {
            refused = true;
            return;
        }
        QString poznamka = rs.m_poznamka;
        poznamka.replace(u'\r', u' ').replace(u'\n', u' ');
        SetListItem(list, row, 1, poznamka);
        ++row;
    });
    // After a refusal the result is 0 even if some rows were already added; those stay in the
    // list.
    return refused ? 0 : row;
}

int CDaoZulpasDataFirma::FillNavestiCombo(CItemSink* combo, qint32 firma, qint16 vynechat)
{
    CDaoNavestiUziv rs(&GetDatabase());
    int pocet = 0;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), kNazev, [&] {
        // Counted before the comparison, so the result includes the label left out of the combo
        // box.
        ++pocet;
        if (rs.m_kod_navesti != vynechat)
            AddComboItemTextWord(combo, rs.m_nazev, quint16(rs.m_kod_navesti));
    });
    return pocet;
}

// ---- filter items ----

int CDaoZulpasDataFirma::InsertNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka)
{
    CDaoNavestiFiltr rs(nullptr);
    CDaoRowMapper(*this).Insert(rs, klicPolozky(firma, polozka), vyber(polozka));
    return 0;
}

void CDaoZulpasDataFirma::UpdateNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka)
{
    CDaoNavestiFiltr rs(nullptr);
    CDaoRowMapper(*this).Update(rs, klicPolozky(firma, polozka), vyber(polozka));
}

void CDaoZulpasDataFirma::DeleteNavestiFiltr(qint32 firma, const CDaoFiltrNavestiPolozka& polozka)
{
    CDaoNavestiFiltr rs(nullptr);
    CDaoRowMapper(*this).Delete(rs, klicPolozky(firma, polozka));
}

int CDaoZulpasDataFirma::LoadNavestiFiltr(qint16 kod, qint32 firma, CDaoFiltryNavestiCil& filtry,
                                          bool plochy)
{
    return nacistFiltrNavesti(kod, firma, filtry, plochy, nullptr);
}

// Loads depth first and returns the number of items added. Say label 40 has two plain items and a
// reference to 50, which has three plain ones. With plochy set, 40 gives 3, the reference being an
// item itself; otherwise the reference is replaced by the items of 50 and the result is 5.
int CDaoZulpasDataFirma::nacistFiltrNavesti(qint16 kod, qint32 firma, CDaoFiltryNavestiCil& filtry,
                                            bool plochy, const NavestiCesta* cesta)
{
    // Imported labels may refer to each other in a ring; a label that is already being loaded
    // further up adds nothing, so that the load ends.
    if (cesta && cesta->Obsahuje(kod))
        return 0;
    const NavestiCesta tady{kod, cesta};
    // The rows are collected first and references followed afterwards, so the recursion does not
    // start while this label's rows are still being read.
    std::vector<CDaoFiltrNavestiPolozka> polozky;
    CDaoNavestiFiltr rs(&GetDatabase());
    nacistRadky(rs, klic(firma, kod), QStringLiteral("[typ_filtru], [poradi]"), [&] {
        polozky.push_back({1, rs.m_kod_navesti, rs.m_poradi, rs.m_typ_filtru, rs.m_typ_vyberu,
                           rs.m_kategorie, rs.m_druh, rs.m_kod_polozky, rs.m_kod_begin,
                           rs.m_kod_end, rs.m_zapocty, rs.m_sazba_pr});
    });
    int pocet = 0;
    for (const CDaoFiltrNavestiPolozka& polozka : polozky) {
        if (plochy || !polozka.IsOdkaz()) {
            filtry.AddPolozka(polozka);
            ++pocet;
        } else {
            // The path passed on holds only the labels above this reference. A label reached by
            // two separate branches is therefore loaded twice; only one that leads back to itself
            // is cut off.
            pocet += nacistFiltrNavesti(polozka.kod_polozky, firma,
                                        filtry.GetVnorene(polozka.typ_filtru), plochy, &tady);
        }
    }
    return pocet;
}

// Returns 1 when no referenced label repeats, otherwise 0. The starting label is not put in the
// set, so a ring shows one step later: for 40 to 50 to 40 the walk adds 50, then 40, and fails on
// meeting 50 again. As each step down adds a new code, the walk ends.
int CDaoZulpasDataFirma::CheckNavestiCyklus(qint32 firma, qint16 kod)
{
    NavestiNavstivene navstivene;
    return checkNavestiCyklus(firma, kod, navstivene);
}

int CDaoZulpasDataFirma::checkNavestiCyklus(qint32 firma, qint16 kod, NavestiNavstivene& navstivene)
{
    PlochyFiltr filtr;
    // The flat load keeps references as items, which this walk needs; a resolving load would
    // replace them and silently cut a ring. A label without items ends its branch successfully.
    if (LoadNavestiFiltr(kod, firma, filtr, true) == 0)
        return 1;
    for (const quint8 typ : {CDaoFiltrNavestiPolozka::kOdkaz, CDaoFiltrNavestiPolozka::kOdkaz2}) {
        for (const CDaoFiltrNavestiPolozka& polozka : filtr.polozky) {
            if (polozka.typ_filtru != typ)
                continue;
            // The set is shared by the whole walk: a label reached twice also fails.
            if (!navstivene.kody.insert(polozka.kod_polozky).second)
                return 0;
            if (checkNavestiCyklus(firma, polozka.kod_polozky, navstivene) == 0)
                return 0;
        }
    }
    return 1;
}
