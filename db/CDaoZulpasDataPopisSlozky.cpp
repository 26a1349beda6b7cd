// Wage-component definitions and texts (POPIS_SLOZKA, POPIS_SLOZKA_H, POPIS_SLOZKA_T): loads
// into the catalogue, writers, the bulk change of a code range, usage counts, and the texts of
// the other languages.

#include "common/Language.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoPopisSlozkaZmena.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSlozkyCil.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/SlozkaRecordsets.h"

#include <vector>

namespace {

// Code column of POPIS_SLOZKA_H and POPIS_SLOZKA_T. POPIS_SLOZKA itself calls it ppsloz_kod, so
// the filters on that table spell the name out.
const QString kKodSlozky = QStringLiteral("[psloz_kod]");
const QString kJazyk = QStringLiteral("[jazyk]");
// A code is given a row in this language on insert, and FillPopisSlozkaJazyky fills the other
// languages from it.
constexpr quint8 kCestina = 1;
// The information bit that lets a bulk change write the accounts.
constexpr quint16 kInfoUcty = 0x0008;
// Bits 0 to 5 of the information word are the built-in ones.
constexpr quint16 kInfoUzivatelske = 0xFFC0;

// Filter on one component for the row mapper. The code is held as a signed 16-bit number, so 40000
// is looked up as -25536, the same value klicSlozky() gives the writers.
CDaoRowValues klic(qint32 firma, quint16 kod)
{
    return CDaoRowValues().Long(kFirma, firma).Short(kKodSlozky, qint16(kod));
}

// With the language added the filter names one text row; klic() alone covers the component's texts
// in every language, as DeletePopisSlozka needs.
CDaoRowValues klicTextu(qint32 firma, quint16 kod, quint8 jazyk)
{
    return klic(firma, kod).Byte(kJazyk, jazyk);
}

// A null QChar becomes an empty text, where QString(QChar()) would hold one character of value 0.
// LoadPopisSlozkaT turns the empty text back into a null QChar.
QString znak(QChar zkrklav)
{
    return zkrklav.isNull() ? QString() : QString(zkrklav);
}

// Every definition column but the keys and the check word, accounts of 0 as NULL. The
// information word is stored as the signed 16-bit number the column holds, as the recordset
// writes it too. The firm and the code come with each call as the key.
struct VazbaDefinice
{
    // Some columns are passed as computed values and not as members, so this list serves writing;
    // loads go through the recordset and definiceZ().
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& d) const
    {
        using CDaoVazbaRadku::CisloNeboNull;
        p("vypocet", d.vypocet);
        p("danzapocet", d.danzapocet);
        p("sazbaproc", d.sazbaproc);
        p("informace", qint16(d.informace));
        p("infsumace", d.infsumace);
        p("infstatist", d.infstatist);
        p("infstat104", d.infstat104);
        p("infkategor", d.infkategor);
        p("rozp_kapitola", d.rozp_kapitola);
        p("rozp_paragraf", d.rozp_paragraf);
        p("rozp_polozka", d.rozp_polozka);
        p("rozp_podpoloz", d.rozp_podpoloz);
        p("rozp_zazpoloz", d.rozp_zazpoloz);
        p("rozp_ucelzdroj", d.rozp_ucelzdroj);
        p("rozp_kompetent", d.rozp_kompetent);
        p("rozp_akce", d.rozp_akce);
        p("default_sazba", d.default_sazba);
        p("default_pocjed", d.default_pocjed);
        p("default_str", d.default_str);
        p("default_cin", d.default_cin);
        p("default_zak", d.default_zak);
        p("default_info", d.default_info);
        p("default_org", d.default_org);
        CisloNeboNull(p, "dal_ucet_kod", d.dal_ucet_kod);
        CisloNeboNull(p, "dat_ucet_kod", d.dat_ucet_kod);
    }
};

// The language (the last key column) and the texts; the description is left as it is.
struct VazbaTextu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& t) const
    {
        // klicSlozky() stops at the code, so an update finds the right language's row through this
        // value.
        p("jazyk", t.jazyk);
        p("mnemo", t.mnemo);
        p("nazev", t.nazev);
        p("zkratka", t.zkratka);
        p("zkrklav", znak(t.zkrklav));
    }
};

const auto& definice()
{
    return TabulkaRadku<CDaoPopisSlozkaHodnoty, VazbaDefinice, "POPIS_SLOZKA_H">();
}

const auto& texty()
{
    return TabulkaRadku<CDaoPopisSlozkaTexty, VazbaTextu, "POPIS_SLOZKA_T">();
}

// The key values of a component's rows.
QVariantList klicSlozky(qint32 firma, quint16 kod)
{
    // The inner cast gives the signed number the column holds: 40000 becomes -25536. Without it
    // the key would ask for 40000, which a signed 16-bit column cannot hold.
    return {firma, qint32(qint16(kod))};
}

// The insert of a text row; the description is left empty.
void vlozitTexty(CDaoZulpasData& data, qint32 firma, quint16 kod, const CDaoPopisSlozkaTexty& t)
{
    texty().Insert(data, klicSlozky(firma, kod), t);
}

CDaoPopisSlozkaHodnoty definiceZ(CDaoZulpasSQL& sql, CDaoPopisSlozkaH& rs)
{
    // Filled by position, so the order must follow the members of CDaoPopisSlozkaHodnoty, which is
    // not the order of the column list above; two neighbours of one type could be swapped and
    // still compile. The casts undo the signed storage (-64 becomes 0xFFC0), and a NULL account
    // comes back as 0, the reverse of the writing.
    return {rs.m_vypocet,
            rs.m_danzapocet,
            rs.m_sazbaproc,
            quint16(rs.m_informace),
            quint32(rs.m_infsumace),
            quint32(rs.m_infkategor),
            quint32(rs.m_infstatist),
            quint32(rs.m_infstat104),
            sql.GetLongOrDefault(rs, rs.m_dat_ucet_kod, 0),
            sql.GetLongOrDefault(rs, rs.m_dal_ucet_kod, 0),
            rs.m_default_info,
            rs.m_default_sazba,
            rs.m_default_pocjed,
            rs.m_default_str,
            rs.m_default_cin,
            rs.m_default_zak,
            rs.m_default_org,
            rs.m_rozp_kapitola,
            rs.m_rozp_kompetent,
            rs.m_rozp_paragraf,
            rs.m_rozp_podpoloz,
            rs.m_rozp_polozka,
            rs.m_rozp_ucelzdroj,
            rs.m_rozp_zazpoloz,
            rs.m_rozp_akce};
}

// The name, the short name and the shortcut text of a string-table entry of a component.
struct TextyZTabulky
{
    QString nazev;
    QString zkratka;
    QString zkrklav;
};

TextyZTabulky rozdelit(const QString& text)
{
    // value() returns an empty text for a part that is not there, so an entry of two lines gives a
    // name and a short name with an empty shortcut. A fourth line would be ignored.
    const QStringList casti = text.split(u'\n');
    return {casti.value(0), casti.value(1), casti.value(2)};
}

} // namespace

// ---- loads ----

void CDaoZulpasDataFirma::LoadPopisSlozkaH(qint32 firma, CDaoSlozkyCil& katalog)
{
    CDaoPopisSlozkaH rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), kKodSlozky,
                [&] { katalog.SetPopis(quint16(rs.m_psloz_kod), definiceZ(*this, rs)); });
}

void CDaoZulpasDataFirma::LoadPopisSlozkaT(qint32 firma, quint8 jazyk, CDaoSlozkyCil& katalog)
{
    CDaoPopisSlozkaT rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma).Byte(kJazyk, jazyk), {}, [&] {
        // The test on the shortcut keeps front() from being called on an empty text.
        katalog.SetText(quint16(rs.m_psloz_kod), rs.m_mnemo, rs.m_nazev, rs.m_zkratka,
                        rs.m_zkrklav.isEmpty() ? QChar() : rs.m_zkrklav.front());
    });
    katalog.AddVestaveneRozlozeni();
}

// ---- writers ----

void CDaoZulpasDataFirma::InsertPopisSlozka(qint32 firma, quint16 kod,
                                            const CDaoPopisSlozkaHodnoty& popis,
                                            const CDaoPopisSlozkaTexty& t)
{
    // The code's own row comes before its definition and texts; DeletePopisSlozka goes the other
    // way round.
    InsertSloupcu<"POPIS_SLOZKA">(*this, klicSlozky(firma, kod));
    definice().Insert(*this, klicSlozky(firma, kod), popis);
    vlozitTexty(celek(), firma, kod, t);
    // Every code has its Czech texts.
    if (t.jazyk != kCestina) {
        // For Czech texts this is skipped, as their row has just been inserted and a second insert
        // would repeat its key.
        CDaoPopisSlozkaTexty cesky = t;
        cesky.jazyk = kCestina;
        vlozitTexty(celek(), firma, kod, cesky);
    }
}

void CDaoZulpasDataFirma::InsertPopisSlozkaRes(qint32 firma, quint16 kod,
                                               const CDaoPopisSlozkaHodnoty& popis, quint8 jazyk,
                                               const QString& mnemo, int textId)
{
    QString text;
    // The texts are the Czech ones whatever jazyk is. With another language InsertPopisSlozka
    // files them under that language and under Czech as well.
    LoadStringJazyk(text, textId, kCestina);
    const TextyZTabulky z = rozdelit(text);
    InsertPopisSlozka(
        firma, kod, popis,
        {jazyk, mnemo, z.nazev, z.zkratka, z.zkrklav.isEmpty() ? QChar() : z.zkrklav.front()});
}

void CDaoZulpasDataFirma::UpdatePopisSlozka(qint32 firma, quint16 kod,
                                            const CDaoPopisSlozkaHodnoty& popis,
                                            const CDaoPopisSlozkaTexty& t)
{
    CDaoTransScopeGuard scope(GetTransScope());
    definice().Update(*this, klicSlozky(firma, kod), popis);
    // A component may have no row yet in a language other than Czech. It is inserted first, and
    // the update that follows then writes the same values again. For Czech no such test is made,
    // as the insert of a component gives it that row.
    if (t.jazyk != kCestina && CountPopisSlozkaT(firma, t.jazyk, kod) == 0)
        vlozitTexty(celek(), firma, kod, t);
    texty().Update(celek(), klicSlozky(firma, kod), t);
    scope.Commit();
}

void CDaoZulpasDataFirma::ChangePopisSlozkaRange(qint32 firma, const CDaoPopisSlozkaZmena& zmena,
                                                 quint16 kodOd, quint16 kodDo,
                                                 const CDaoPopisSlozkaHodnoty& h)
{
    if (zmena.IsEmpty())
        return;
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoPopisSlozkaH rs(&GetDatabase());
    CDaoRowFilter filter(CDaoRowValues().Long(kFirma, firma));
    // The ends may come in either order: 2010 and 2000 select 2000 to 2010.
    filter.BetweenLong(kKodSlozky, qMin(kodOd, kodDo), qMax(kodOd, kodDo));
    nacistRadky(rs, filter, {}, [&] {
        rs.Edit();
        // A working copy, since two groups of the change alter this word; it goes back into the
        // record once both are done.
        quint16 informace = quint16(rs.m_informace);
        // The masked bits are cleared, then the new ones set: 0x0049 with maska1 0x0009 and bity1
        // 0x0008 gives 0x0048.
        if (zmena.informace)
            informace = (informace & ~zmena.maska1) | zmena.bity1;
        // An account of 0 clears it; another is written only with the information change
        // and where the word lets the component be posted to accounts.
        const bool ucty = zmena.informace && (informace & kInfoUcty) != 0;
        // The clearing does not depend on which groups are being changed, so h must carry a
        // non-zero account wherever the stored one is to stay. ucty looks at the word after bity1
        // was applied, so a change that sets the accounts bit can write accounts in the same pass.
        if (h.dat_ucet_kod == 0)
            rs.SetFieldNull(&rs.m_dat_ucet_kod);
        else if (ucty)
            rs.m_dat_ucet_kod = h.dat_ucet_kod;
        if (h.dal_ucet_kod == 0)
            rs.SetFieldNull(&rs.m_dal_ucet_kod);
        else if (ucty)
            rs.m_dal_ucet_kod = h.dal_ucet_kod;
        if (zmena.rozpocet) {
            rs.m_rozp_kapitola = h.rozp_kapitola;
            rs.m_rozp_kompetent = h.rozp_kompetent;
            rs.m_rozp_paragraf = h.rozp_paragraf;
            rs.m_rozp_podpoloz = h.rozp_podpoloz;
            rs.m_rozp_polozka = h.rozp_polozka;
            rs.m_rozp_ucelzdroj = h.rozp_ucelzdroj;
            rs.m_rozp_zazpoloz = h.rozp_zazpoloz;
            rs.m_rozp_akce = h.rozp_akce;
        }
        if (zmena.infstatist)
            rs.m_infstatist = qint32(h.infstatist);
        if (zmena.infstat104)
            rs.m_infstat104 = qint32(h.infstat104);
        // Alters two words, informace and infsumace, with a mask for each. It follows the first
        // change of informace, so bity2 wins where the two masks overlap. The statistics words
        // above are replaced whole, without a mask.
        if (zmena.sumace) {
            informace = (informace & ~zmena.maska2) | zmena.bity2;
            rs.m_infsumace = qint32((quint32(rs.m_infsumace) & ~zmena.maska3) | zmena.bity3);
        }
        if (zmena.defaulty) {
            rs.m_default_sazba = h.default_sazba;
            rs.m_default_pocjed = h.default_pocjed;
        }
        rs.m_informace = qint16(informace);
        // A row the database refuses is reported; the others are still changed.
        UpdateRecord(rs);
    });
    scope.Commit();
}

void CDaoZulpasDataFirma::UpdatePopisSlozkaTexty(qint32 firma, quint16 kod, const QString& nazev,
                                                 const QString& zkratka, QChar zkrklav)
{
    CDaoTransScopeGuard scope(GetTransScope());
    // Every language's row of the code.
    using Texty = CDaoSloupce<QString, QString, QString>;
    // The key columns named here leave out the language, so one update reaches the code's rows in
    // all languages. mnemo and popis are not listed and stay as they are.
    RadkyPodle<Texty, CDaoVazbaSloupcu<"nazev", "zkratka", "zkrklav">, "POPIS_SLOZKA_T",
               "firma_id psloz_kod">()
        .Update(*this, klicSlozky(firma, kod), Texty{{nazev, zkratka, znak(zkrklav)}});
    scope.Commit();
}

// Code comes before firm here, the reverse of UpdatePopisSlozka; both are integers, so swapped
// arguments would compile. The word is replaced as a whole.
void CDaoZulpasDataFirma::SetPopisSlozkaInformace(quint16 kod, qint32 firma, quint16 informace)
{
    CDaoTransScopeGuard scope(GetTransScope());
    UpdateSloupce<"POPIS_SLOZKA_H", "informace">(*this, klicSlozky(firma, kod), qint16(informace));
    scope.Commit();
}

void CDaoZulpasDataFirma::ResetPopisSlozkaInformace(quint16 kod, qint32 firma,
                                                    const CDaoSlozkyCil& katalog)
{
    // Keeps bits 6 to 15 of the catalogue's word and adds the default bits: 0x0149 with a default
    // of 0x0008 gives 0x0148. The word comes from the catalogue and not from the table, so the
    // catalogue must be up to date.
    const quint16 informace =
        (katalog.GetInformace(kod) & kInfoUzivatelske) | katalog.GetDefaultInformace(kod);
    UpdateSloupce<"POPIS_SLOZKA_H", "informace">(*this, klicSlozky(firma, kod), qint16(informace));
}

void CDaoZulpasDataFirma::SetPopisSlozkaVypocet(quint16 kod, qint32 firma, quint8 vypocet)
{
    UpdateSloupce<"POPIS_SLOZKA_H", "vypocet">(*this, klicSlozky(firma, kod), vypocet);
}

// Changes one bit with a single UPDATE, without reading the row first. The WHERE clause matches
// the row when the bit has the opposite state, so adding or subtracting its value is right and a
// repeated call changes nothing. bit must have exactly one bit set.
void CDaoZulpasDataFirma::zmenitInfoBit(quint16 kod, qint32 firma, quint16 bit, bool nastavit)
{
    // The bit's value (0 or 1) in the dialect of the kind.
    const QString dvojnasobek = QString::number(2 * qint32(bit));
    const QString hodnota = QString::number(bit);
    QString test;
    // Kinds 6 and 10 differ in how they write a remainder. With bit 8, a word of 13 gives 13 mod
    // 16 = 13, divided by 8 and rounded down 1; a word of 5 gives 0.
    switch (GetDatabaseKind()) {
    case 6:
        test = QStringLiteral("FLOOR(MOD([informace],%1)/%2)").arg(dvojnasobek, hodnota);
        break;
    case 10:
        test = QStringLiteral("FLOOR(([informace]% %1)/%2)").arg(dvojnasobek, hodnota);
        break;
    default:
        // SQLite has the bit operator; it also reads a word that was stored negative.
        test = QStringLiteral("(([informace] & %1)/%1)").arg(hodnota);
        break;
    }
    CDaoPopisSlozkaH rs(nullptr);
    CDaoSqlText statement;
    BeginUpdate(rs, statement);
    // Adding amounts to setting the bit just because of the test at the end of the statement: with
    // bit 8 already set, 13 + 8 = 21 would clear it and set bit 16.
    AddSetExpression(statement, {}, QStringLiteral("[informace]"),
                     QStringLiteral("[informace]") + (nastavit ? u'+' : u'-') +
                         QString::number(bit));
    BeginWhere(statement);
    AddWhereLong(statement, QStringLiteral(" AND"), kFirma, firma);
    AddWhereShort(statement, QStringLiteral(" AND"), kKodSlozky, qint16(kod));
    statement += test + (nastavit ? QStringLiteral(" < 1") : QStringLiteral(" >= 1"));
    ExecuteSQL(statement);
}

void CDaoZulpasDataFirma::SetPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit)
{
    zmenitInfoBit(kod, firma, bit, true);
}

void CDaoZulpasDataFirma::ClearPopisSlozkaInfoBit(quint16 kod, qint32 firma, quint16 bit)
{
    zmenitInfoBit(kod, firma, bit, false);
}

void CDaoZulpasDataFirma::SetPopisSlozkaInfStatist(quint16 kod, qint32 firma, quint32 maska)
{
    UpdateSloupce<"POPIS_SLOZKA_H", "infstatist">(*this, klicSlozky(firma, kod), qint32(maska));
}

void CDaoZulpasDataFirma::SetPopisSlozkaInfStat104(quint16 kod, qint32 firma, quint32 maska)
{
    UpdateSloupce<"POPIS_SLOZKA_H", "infstat104">(*this, klicSlozky(firma, kod), qint32(maska));
}

// ---- counts and delete ----

qint32 CDaoZulpasDataFirma::CountPopisSlozkaUsage(qint32 firma, quint16 kod)
{
    CDaoMzda mzda(nullptr);
    CDaoNeprit neprit(nullptr);
    CDaoDan dan(nullptr);
    CDaoSrazka srazka(nullptr);
    const CDaoRowValues filter =
        CDaoRowValues().Long(kFirma, firma).Short(QStringLiteral("[kod]"), qint16(kod));
    CDaoRowMapper mapper(*this);
    qint32 pocet = 0;
    // Stops at the first table with rows, so the result is that table's count and not a total:
    // none in the first, 3 in the second and 5 in the fourth gives 3. It answers whether the code
    // is used, not how often.
    for (const CDaoODBCRecordset* tabulka :
         std::initializer_list<const CDaoODBCRecordset*>{&mzda, &neprit, &dan, &srazka}) {
        pocet = mapper.Count(*tabulka, filter);
        if (pocet > 0)
            return pocet;
    }
    return pocet;
}

// Texts and definition go before the code itself, so that no row is left naming a missing code.
// Usage is not looked at here; CountPopisSlozkaUsage answers that separately.
void CDaoZulpasDataFirma::DeletePopisSlozka(quint16 kod, qint32 firma)
{
    CDaoRowMapper mapper(*this);
    CDaoPopisSlozkaT texty_(nullptr);
    mapper.Delete(texty_, klic(firma, kod));
    CDaoPopisSlozkaH definice_(nullptr);
    mapper.Delete(definice_, klic(firma, kod));
    CDaoPopisSlozka kody(nullptr);
    mapper.Delete(
        kody,
        CDaoRowValues().Long(kFirma, firma).Short(QStringLiteral("[ppsloz_kod]"), qint16(kod)));
}

int CDaoZulpasDataFirma::ExistsPopisSlozka(quint16 kod, qint32 firma)
{
    CDaoPopisSlozka rs(nullptr);
    return CDaoRowMapper(*this).Count(rs, CDaoRowValues()
                                              .Long(kFirma, firma)
                                              .Short(QStringLiteral("[ppsloz_kod]"), qint16(kod))) >
                   0
               ? 1
               : 0;
}

qint32 CDaoZulpasDataFirma::CountPopisSlozkaTJazyk(qint32 firma, quint8 jazyk)
{
    CDaoPopisSlozkaT rs(nullptr);
    return CDaoRowMapper(*this).Count(rs, CDaoRowValues().Long(kFirma, firma).Byte(kJazyk, jazyk));
}

qint32 CDaoZulpasDataFirma::CountPopisSlozkaT(qint32 firma, quint8 jazyk, quint16 kod)
{
    CDaoPopisSlozkaT rs(nullptr);
    return CDaoRowMapper(*this).Count(rs, klicTextu(firma, kod, jazyk));
}

// ---- texts of the other languages ----

namespace {

// The codes whose texts the string table holds in every language, as ranges.
constexpr std::pair<quint16, quint16> kVestaveneKody[] = {
    {1000, 1022}, {1100, 1107}, {1115, 1115}, {1120, 1120}, {1200, 1215}, {1300, 1323},
    {1400, 1414}, {1500, 1503}, {1505, 1519}, {1600, 1611}, {1700, 1715}, {1800, 1814},
    {1900, 1904}, {2000, 2007}, {2010, 2012}, {2030, 2033}, {2100, 2107}, {2210, 2211},
    {2230, 2233}, {2300, 2306}, {2350, 2350}, {2400, 2407}, {2450, 2450}, {2500, 2504},
    {2600, 2614}, {2620, 2623}, {2700, 2705}, {2707, 2707}, {2709, 2709}, {2711, 2711},
    {2713, 2713}, {2800, 2801}, {3000, 3027}, {3030, 3033}, {3035, 3039}, {3045, 3056},
    {3060, 3060}, {3062, 3063}, {3065, 3065}, {3070, 3070}, {3075, 3076}, {3080, 3083},
    {3085, 3085}, {3090, 3090}, {3095, 3096}, {3100, 3101}, {3105, 3106}, {4000, 4004},
    {4020, 4021}, {4025, 4026}, {5000, 5020}, {5097, 5099}, {6000, 6008}, {6015, 6023},
    {6030, 6030}, {6063, 6063}, {6100, 6105}, {6110, 6111}, {6120, 6126},
};
// A component's entry in the string table is this number plus its code, so code 1000 has entry
// 21000.
constexpr int kTextySlozek = 20000;

// A component's Czech texts, which the other languages copy: its code and language, the
// mnemonic, the name, the short name, the shortcut and the description.
using KopieTextu = CDaoSloupce<quint16, quint8, QString, QString, QString, QString, QString>;

// Types and column names match by position, and FillPopisSlozkaJazyky unpacks the values in the
// same order; a change to one of the three needs the other two.
const auto& kopieTextu()
{
    return TabulkaRadku<
        KopieTextu,
        CDaoVazbaSloupcu<"psloz_kod", "jazyk", "mnemo", "nazev", "zkratka", "zkrklav", "popis">,
        "POPIS_SLOZKA_T">();
}

// The whole key of a component's texts in the language.
QVariantList klicTextuJazyka(qint32 firma, quint16 kod, quint8 jazyk)
{
    QVariantList klic = klicSlozky(firma, kod);
    klic.append(qint32(jazyk));
    return klic;
}

} // namespace

std::map<quint16, int> CDaoZulpasDataFirma::GetVestaveneTextySlozek()
{
    std::map<quint16, int> mapa;
    // Both ends belong to a range, so {1115, 1115} stands for one code.
    for (const auto& [od, do_] : kVestaveneKody) {
        for (quint16 kod = od; kod <= do_; ++kod)
            mapa.emplace(kod, kTextySlozek + kod);
    }
    return mapa;
}

bool CDaoZulpasDataFirma::IsChranenyTextSlozky(quint16 kod)
{
    // The firm's own texts of these codes survive a refresh.
    if (kod >= 5016 && kod <= 5020)
        return true;
    // 2145 is protected, being in group 2 with an ending between 41 and 89; 3045 is not because of
    // its group, nor 2190 because of its ending.
    const int skupina = kod / 1000;
    const int konec = kod % 100;
    return skupina != 3 && skupina != 6 && konec >= 41 && konec <= 89;
}

void CDaoZulpasDataFirma::FillPopisSlozkaJazyky(qint32 firma, quint8 jazyk,
                                                const std::function<bool(QString&, int)>& knihovna)
{
    const std::map<quint16, int> vestavene = GetVestaveneTextySlozek();
    // The Czech rows are collected first, so that the loop below does not write to the table while
    // it is being read.
    std::vector<KopieTextu> ceske;
    CDaoPopisSlozkaT rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma).Byte(kJazyk, kCestina), {},
                [&] { ceske.push_back(kopieTextu().Nacti(rs)); });
    for (const KopieTextu& cesky : ceske) {
        const auto& [kod, cestina, mnemo, nazev, zkratka, zkrklav, popis] = cesky.hodnoty;
        // The Czech texts are the starting point and stay for codes outside the built-in ranges
        // and where no translation is found.
        TextyZTabulky texty_{nazev, zkratka, zkrklav};
        if (const auto id = vestavene.find(kod); id != vestavene.end()) {
            QString text;
            // knihovna, when given, takes the place of LoadStringJazyk. Calling an empty
            // std::function would throw, hence the test.
            const bool nalezen =
                knihovna ? knihovna(text, id->second) : LoadStringJazyk(text, id->second, jazyk);
            if (nalezen)
                texty_ = rozdelit(text);
        }
        // An existing row gets new names unless its code is protected; its mnemo and popis are
        // left alone.
        if (CountPopisSlozkaT(firma, jazyk, kod) > 0) {
            if (!IsChranenyTextSlozky(kod))
                UpdateSloupcu<"POPIS_SLOZKA_T", "nazev", "zkratka", "zkrklav">(
                    *this, klicTextuJazyka(firma, kod, jazyk), texty_.nazev, texty_.zkratka,
                    texty_.zkrklav);
        } else {
            // Protection plays no part here: a missing row is created for any code, with the
            // mnemonic and the description of the Czech row.
            InsertSloupcu<"POPIS_SLOZKA_T", "nazev", "zkratka", "zkrklav", "mnemo", "popis">(
                *this, klicTextuJazyka(firma, kod, jazyk), texty_.nazev, texty_.zkratka,
                texty_.zkrklav, mnemo, popis);
        }
    }
}
