/*
 * Builds the electronic advance-tax statement, attachments included, as one document for the
 * settlement key handed to BuildPisemnost. All seven record sets are read first, and the header
 * row decides whether there is a document at all. Headcounts, overpayment sums and office accounts
 * go into the header; a pass over the months then gives the due and paid amounts for the header
 * totals, the month records and the closing summary. Corrections, non-residents, workplaces and
 * overpayments follow as records of their own. Typed headcounts, payments and payment dates take
 * precedence over stored ones.
 */
#include "export/xml/CBoExportDpzVd2VetaOXML.h"

#include "common/CBoPlatbyKonfig.h"
#include "db/recordsets/CAoDpzvVety.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr CBoExportDpzvXML::Druh kDruhDpzvd{"DPZVD5",
                                            "DPZ",
                                            "VD5",
                                            "DPZVD2-VETAO",
                                            "DPZVD5-VETAO",
                                            CDBSestavyDpzv::DpzvTabulka::D2VetaO,
                                            CBoPlatbyKonfig::kZalohovaDan,
                                            "713",
                                            true};

// Turns a negative amount into 0 and leaves others alone; used for the sums and for typed values,
// not for the amounts shown in the month records.
qint64 kladneDpzvd(qint64 castka)
{
    return std::max<qint64>(castka, 0);
}

// Hundredths to whole crowns, halves away from zero.
qint64 korunyDpzvd(qint64 halere)
{
    // Integer division cuts towards zero, so the added half must carry the sign of the amount: 149
    // gives 1, 150 gives 2 and -150 gives -2.
    return (halere + (halere < 0 ? -50 : 50)) / 100;
}

// Month keys hold the year since 2000 times 100 plus the month: 1203 gives 3.
int mesicKlice(qint16 klic)
{
    return klic % 100;
}

// The other half of the same key: 1203 gives 12 and so 2012.
int rokKlice(qint16 klic)
{
    return klic / 100 + 2000;
}

} // namespace

CBoExportDpzVd2VetaOXML::CBoExportDpzVd2VetaOXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzvXML(param, data, info, tiskAdresar, kDruhDpzvd)
{
}

CAoXMLNodePtr CBoExportDpzVd2VetaOXML::BuildPisemnost(const CAoXMLNodePtr& rodic,
                                                      const CDBSestavyDpzv::keyDpzvG& klic)
{
    std::vector<CAoDpzv2VetaD> hlavicky;
    std::vector<CAoDpzv2VetaO> mesice;
    std::vector<CAoDpzv2VetaB> provozovny;
    std::vector<CAoDpzv2VetaC> nerezidenti;
    std::vector<CAoDpzv2VetaE> opravy;
    std::vector<CAoDpzv2VetaF> opravyBonusu;
    std::vector<CAoDpzv2VetaG> preplatky;
    CDBSestavyDpzv(m_data).ReadDpzv2VetaD(Rok(), klic, hlavicky);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaO(Rok(), klic, mesice);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaB(Rok(), klic, provozovny);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaC(Rok(), klic, nerezidenti);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaE(Rok(), klic, opravy);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaF(Rok(), klic, opravyBonusu);
    CDBSestavyDpzv(m_data).ReadDpzv2VetaG(Rok(), klic, preplatky);
    // Without a header row a null node is returned and nothing is attached to the parent, even if
    // other records were found. Missing months do not stop the document.
    if (hlavicky.empty())
        return {};
    // Just the first header row counts. The reference points into the vector, so hlavicky must
    // stay unchanged until the end of the method.
    const CAoDpzv2VetaD& h = hlavicky.front();
    const CAoXMLNodePtr dokument = AddPisemnost(rodic);
    const CAoXMLNodePtr d = AddVeta(dokument, "VetaD");

    AddHlavickaVetyD(d, klic.fuorg_id, false);
    SetAttributeText("zdobd_od", FormatDatumEpo(h.zdobd_od), d);
    SetAttributeText("zdobd_do", FormatDatumEpo(h.zdobd_do), d);
    // Headcounts of the months up to the period's end; the later ones stand empty.
    const int posledni = FormatDatumEpo(h.zdobd_do).isEmpty() ? 0 : h.zdobd_do.GetMonth();
    // All twelve attributes are written. For a period ending in September the first nine carry
    // numbers and the last three are empty; an end date that formats to nothing makes posledni 0
    // and leaves all twelve empty.
    for (int m = 1; m <= 12; ++m) {
        const QByteArray nazev = QByteArray("poc_zam") + QByteArray::number(m);
        QString pocet;
        if (m <= posledni) {
            // A typed headcount wins over the stored one, with a negative entry taken as 0. The
            // stored array starts at 0, hence month less one.
            const std::optional<qint64> zadano = PocetZamestnancu(m);
            pocet = QString::number(zadano ? kladneDpzvd(*zadano) : h.poc_zam[std::size_t(m - 1)]);
        }
        SetAttributeText(nazev.constData(), pocet, d);
    }
    // Gathered outside the month block because the header needs both sums even when there are no
    // months; rs enters the settlement total below as well.
    qint64 rs = 0;
    qint64 rb = 0;
    for (const CAoDpzv2VetaG& g : preplatky) {
        rs += g.uhrnprepl_s;
        rb += g.uhrnprepl_b;
    }
    // The signs are turned for filing: rows adding up to -500 are filed as 500.
    SetAttributeLong("uhrnprepl", -rs, d);
    SetAttributeLong("uhrndopl", -rb, d);
    const std::vector<DpzvUcetUradu> ucty = UctyUradu();
    static constexpr std::array<std::array<const char*, 3>, 2> kUcty{
        {{"pbu", "c_komds", "k_bank"}, {"pbu2", "c_komds2", "k_bank2"}}};
    // The position in the list fixes the attribute set. An empty first account is skipped without
    // moving the second one up, which still goes to pbu2.
    for (std::size_t i = 0; i < ucty.size() && i < kUcty.size(); ++i) {
        const DpzvUcetUradu& u = ucty[i];
        if (u.predcisli.isEmpty() && u.cislo.isEmpty() && u.ustav.isEmpty())
            continue;
        SetAttributeText(kUcty[i][0], u.predcisli, d);
        SetAttributeText(kUcty[i][1], u.cislo, d);
        SetAttributeText(kUcty[i][2], u.ustav, d);
    }

    // Without months the header gets no kc_dpzii totals, and VetaP, the month records and the
    // summary are left out; the attachments below are still written.
    if (!mesice.empty()) {
        // Negative sums are filed as stored but count as nothing in the totals.
        struct Mesic
        {
            qint64 dan = 0;
            qint64 zaplaceno = 0;
        };
        // Kept index for index with mesice, so that the writing loop can take each month's result
        // by position.
        std::vector<Mesic> vypocet;
        // S02, S03, S04, S05, S05a, S05b, S06, S07
        std::array<qint64, 8> s{};
        qint64 zaplaceno = 0;
        for (const CAoDpzv2VetaO& r : mesice) {
            const std::array<qint64, 8> c{kladneDpzvd(r.kc_dpzi02),  kladneDpzvd(r.kc_dpzi03),
                                          kladneDpzvd(r.kc_dpzi04),  kladneDpzvd(r.kc_dpzi05),
                                          kladneDpzvd(r.kc_dpzi05a), kladneDpzvd(r.kc_dpzi05b),
                                          kladneDpzvd(r.kc_dpzi06),  kladneDpzvd(r.kc_dpzi07)};
            for (std::size_t i = 0; i < c.size(); ++i)
                s[i] += c[i];
            Mesic m;
            // S02, S04 and S07 less S05, S05a and S06; S03 and S05b stay out. With 1000, 50 and 0
            // less 200, 0 and 100 the month owes 750.
            m.dan = c[0] + c[2] + c[7] - c[3] - c[4] - c[6];
            const int cislo = mesicKlice(r.mesic);
            // Index 13 belongs to the typed total, so a key whose month lies outside 1 to 12 falls
            // back to the stored payment.
            const std::optional<qint64> zadano =
                cislo >= 1 && cislo <= 12 ? Zaplaceno(cislo) : std::nullopt;
            // The clamp applies to a typed payment; the stored one is taken with its sign.
            m.zaplaceno = zadano ? kladneDpzvd(*zadano) : r.kc_odvedeno;
            zaplaceno += m.zaplaceno;
            vypocet.push_back(m);
        }
        // The typed total stands as typed, a negative one too.
        if (const std::optional<qint64> celkem = Zaplaceno(13))
            zaplaceno = *celkem;
        // The same formula as for a month, applied to the clamped sums, so it equals the sum of
        // the months' due.
        const qint64 dan = s[0] + s[2] + s[7] - s[3] - s[4] - s[6];
        // The header's total follows another formula than dan: S05b and the two header amounts
        // stand in place of S05 and S05a, and rs joins with its stored sign. With S02 1000, S04
        // 50, rs -100, S05b 20, S06 30 and the rest 0 it comes to 900.
        const qint64 l8 = s[0] + s[2] + rs - s[5] + h.kc_dpzi04 + h.kc_dpzi4a - s[6] + s[7];
        SetAttributeLong("kc_dpzii01", s[0], d);
        SetAttributeLong("kc_dpzii02", s[2], d);
        // Left out entirely when there are no overpayment records, unlike uhrnprepl above, which
        // is then filed as 0.
        if (!preplatky.empty())
            SetAttributeLong("kc_dpzii03", -rs, d);
        SetAttributeLong("kc_dpzii03a", s[5], d);
        SetAttributeLong("kc_dpzii04", h.kc_dpzi04, d);
        SetAttributeLong("kc_dpzii04a", h.kc_dpzi4a, d);
        SetAttributeLong("kc_dpzii05", s[6], d);
        SetAttributeLong("kc_dpzii06", s[7], d);
        SetAttributeLong("kc_dpzii08", l8, d);
        SetAttributeLong("kc_dpzii09", zaplaceno, d);
        // Paid 950 against a total of 900 gives "+50", 880 gives "-20", and equal amounts give "0"
        // without a sign.
        const QString znamenko = l8 < zaplaceno   ? QStringLiteral("+")
                                 : zaplaceno < l8 ? QStringLiteral("-")
                                                  : QString();
        SetAttributeText("kc_dpzii10", znamenko + QString::number(std::llabs(zaplaceno - l8)), d);

        AddVetaP(dokument, klic.fuorg_id, Rok() < 2009, nullptr);

        // Shared by the month records and the summary. The order must match both kc below and the
        // sums in s, as the three are paired by index.
        static constexpr std::array<const char*, 8> kNazvy{"kc_dpzi02", "kc_dpzi03",  "kc_dpzi04",
                                                           "kc_dpzi05", "kc_dpzi05a", "kc_dpzi05b",
                                                           "kc_dpzi06", "kc_dpzi07"};
        for (std::size_t i = 0; i < mesice.size(); ++i) {
            const CAoDpzv2VetaO& r = mesice[i];
            const CAoXMLNodePtr o = AddVeta(dokument, "VetaO");
            const int cislo = mesicKlice(r.mesic);
            SetAttributeLong("mesic", cislo, o);
            SetAttributeText("d_srazeno", FormatDatumEpo(r.d_srazeno), o);
            // Taken from the row again and not from the clamped copies, so a negative amount stays
            // visible in its month.
            const std::array<qint32, 8> kc{r.kc_dpzi02,  r.kc_dpzi03,  r.kc_dpzi04, r.kc_dpzi05,
                                           r.kc_dpzi05a, r.kc_dpzi05b, r.kc_dpzi06, r.kc_dpzi07};
            for (std::size_t j = 0; j < kc.size(); ++j)
                SetAttributeLong(kNazvy[j], kc[j], o);
            SetAttributeLong("kc_dpzi08", vypocet[i].dan, o);
            // A typed payment date wins over the latest one of the rows.
            QString odvedeno = cislo >= 1 && cislo <= 12 ? DatumZaplaceni(cislo) : QString();
            if (odvedeno.isEmpty())
                odvedeno = FormatDatumEpo(r.d_odvedeno);
            SetAttributeText("d_odvedeno", odvedeno, o);
            SetAttributeLong("kc_odvedeno", vypocet[i].zaplaceno, o);
            AppendLineBreak(dokument);
        }
        // Statements for 2009 and later close with VetaS and attributes prefixed "s_"; for earlier
        // years the summary is one more VetaO under month 13 with the plain names.
        const bool souhrnVetouS = Rok() > 2008;
        const CAoXMLNodePtr t = AddVeta(dokument, souhrnVetouS ? "VetaS" : "VetaO");
        if (!souhrnVetouS)
            SetAttributeText("mesic", QStringLiteral("13"), t);
        // The prefixed name is a temporary that lives until the call ends, which keeps the pointer
        // from constData valid; stored in a variable first, that pointer would dangle.
        for (std::size_t j = 0; j < s.size(); ++j)
            SetAttributeLong(souhrnVetouS ? QByteArray("s_" + QByteArray(kNazvy[j])).constData()
                                          : kNazvy[j],
                             s[j], t);
        SetAttributeLong(souhrnVetouS ? "s_kc_dpzi08" : "kc_dpzi08", dan, t);
        SetAttributeLong(souhrnVetouS ? "s_kc_odvedeno" : "kc_odvedeno", zaplaceno, t);
        AppendLineBreak(dokument);
    }

    // A correction of kind 1 names the wrong month and its year, one of kind 2 the year before.
    const auto mesicOpravy = [this](const CAoXMLNodePtr& v, const char* mesic, const char* rok,
                                    quint8 druh, qint16 klic) {
        // Key 1203 gives month 3 and year 2012 for kind 1, and just the year 2011 for kind 2. With
        // another kind neither attribute is written.
        if (druh == 1) {
            SetAttributeLong(mesic, mesicKlice(klic), v);
            SetAttributeLong(rok, rokKlice(klic), v);
        } else if (druh == 2) {
            SetAttributeLong(rok, rokKlice(klic) - 1, v);
        }
    };
    for (const CAoDpzv2VetaF& f : opravyBonusu) {
        const CAoXMLNodePtr v = AddVeta(dokument, "VetaF");
        // Kind 1 is lettered M here but Z in VetaE; kind 2 is D in both, and other kinds give an
        // empty text.
        SetAttributeText("b_pr_opr",
                         f.pr_opr == 1   ? QStringLiteral("M")
                         : f.pr_opr == 2 ? QStringLiteral("D")
                                         : QString(),
                         v);
        mesicOpravy(v, "b_mesic_nespr", "b_rok_nespr", f.pr_opr, f.mesic_nespr);
        SetAttributeText("b_d_puvsraz", FormatDatumEpo(f.d_puvsraz), v);
        SetAttributeLong("b_mesic_opr", mesicKlice(f.mesic_opr), v);
        SetAttributeText("b_d_dodsraz", FormatDatumEpo(f.d_dodsraz), v);
        SetAttributeText("b_d_zadosti", FormatDatumEpo(f.b_d_zadosti), v);
        SetAttributeLong("b_kc_castka", f.kc_castka, v);
        AppendLineBreak(dokument);
    }
    for (const CAoDpzv2VetaE& e : opravy) {
        const CAoXMLNodePtr v = AddVeta(dokument, "VetaE");
        SetAttributeText("pr_opr",
                         e.pr_opr == 1   ? QStringLiteral("Z")
                         : e.pr_opr == 2 ? QStringLiteral("D")
                                         : QString(),
                         v);
        mesicOpravy(v, "mesic_nespr", "rok_nespr", e.pr_opr, e.mesic_nespr);
        SetAttributeText("d_puvsraz", FormatDatumEpo(e.d_puvsraz), v);
        SetAttributeLong("mesic_opr", mesicKlice(e.mesic_opr), v);
        SetAttributeText("d_dodsraz", FormatDatumEpo(e.d_dodsraz), v);
        SetAttributeLong("kc_castka", e.kc_castka, v);
        AppendLineBreak(dokument);
    }
    for (const CAoDpzv2VetaC& c : nerezidenti) {
        const CAoXMLNodePtr v = AddVeta(dokument, "VetaC");
        SetAttributeText("m_k_stat", c.k_stat, v);
        SetAttributeText("m_prijmeni", c.prijmeni, v);
        SetAttributeText("m_jmeno", c.jmeno, v);
        SetAttributeText("m_naz_obce", c.naz_obce, v);
        SetAttributeText("m_ulice", c.ulice, v);
        SetAttributeText("m_c_pop_or", c.c_pop_or, v);
        SetAttributeText("m_psc", c.psc, v);
        SetAttributeText("m_d_naroz", FormatDatumEpo(c.d_naroz), v);
        SetAttributeText("m_dic", c.dic, v);
        SetAttributeText("m_rod_c", c.rod_c, v);
        SetAttributeText("m_c_pasu", c.c_pasu, v);
        SetAttributeLong("m_kc_prijmy", c.kc_prijmy, v);
        // Each month gets an explicit A or N, so a month without the flag is filed as N and not
        // omitted.
        for (int m = 1; m <= 12; ++m)
            SetAttributeText(
                QByteArray("m_mes_zuct" + QByteArray::number(m)).constData(),
                c.mes_zuct[std::size_t(m - 1)] != 0 ? QStringLiteral("A") : QStringLiteral("N"), v);
        SetAttributeLong("m_kc_pojistne", c.kc_pojistne, v);
        // This amount is rounded from hundredths, while the other amounts of the record are
        // written as they stand: 123450 becomes 1235.
        SetAttributeLong("m_kc_zakldane", korunyDpzvd(c.kc_zakldane), v);
        SetAttributeLong("m_kc_zalohy", c.kc_zalohy, v);
        AppendLineBreak(dokument);
    }
    for (const CAoDpzv2VetaB& b : provozovny) {
        // The codes of the place's municipality and district where the rows carry them.
        const CAoXMLNodePtr v = AddVeta(dokument, "VetaB");
        SetAttributeText("naz_vykonu", b.naz_vykonu, v);
        SetAttributeLong("poc_zam", b.poc_zam, v);
        SetAttributeText("naz_obce_zuj", b.naz_obce_zuj, v);
        SetAttributeText("c_obce_zuj", b.c_obce_zuj, v, true);
        SetAttributeText("naz_zko", b.naz_zko, v);
        SetAttributeText("c_zko", b.c_zko, v, true);
        AppendLineBreak(dokument);
    }
    for (const CAoDpzv2VetaG& g : preplatky) {
        const CAoXMLNodePtr v = AddVeta(dokument, "VetaG");
        SetAttributeLong("mesic_06", mesicKlice(g.mesic), v);
        // Filed with the sign turned, like the header sum of the same field. Widening comes before
        // the negation, so the lowest 32-bit value would not overflow.
        SetAttributeLong("uhrnprepl_c", -qint64(g.uhrnprepl_s), v);
        SetAttributeLong("uhrnprepl_z", -qint64(g.uhrnprepl_z), v, true);
        SetAttributeText("d_zadosti_06", FormatDatumEpo(g.d_zadosti_06), v, true);
        AppendLineBreak(dokument);
    }
    return dokument;
}
