/*
 * Builds the electronic statement of tax withheld at the special rate, one document for the
 * settlement key handed to BuildPisemnost. A first pass over the stored months works out what was
 * due and paid, since the header carries totals of the whole set; a second pass writes the month
 * records from those results. Typed payments replace stored ones. Negative amounts are shown as
 * stored in the month records but count as zero in the sums. UcetPlatce finds the account the
 * employer pays from, which goes into VetaP.
 */
#include "export/xml/CBoExportDpzVS2VetaOXML.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/CisloUctu.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/CAoDpzvVety.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr CBoExportDpzvXML::Druh kDruhDpsvd{"DPSVD1",
                                            "DPS",
                                            "VD1",
                                            "DPSVD1-VETAO",
                                            "DPSVD-VETAO",
                                            CDBSestavyDpzv::DpzvTabulka::S2VetaO,
                                            CBoPlatbyKonfig::kSrazkovaDan,
                                            "7720",
                                            false};

// Keeps negative amounts out of the sums: -50 becomes 0, 120 stays 120.
qint64 kladneDpsvd(qint64 castka)
{
    return std::max<qint64>(castka, 0);
}

// The sign of the difference between paid and due ("+" paid more, "-" less) and its size.
QString rozdilDpsvd(qint64 zaplaceno, qint64 dan)
{
    // With 800 due, 750 paid gives "-50" and 900 paid gives "+100"; equal amounts give a bare "0"
    // without a sign.
    const QString znamenko = dan < zaplaceno   ? QStringLiteral("+")
                             : zaplaceno < dan ? QStringLiteral("-")
                                               : QString();
    return znamenko + QString::number(std::llabs(zaplaceno - dan));
}

} // namespace

CBoExportDpzVS2VetaOXML::CBoExportDpzVS2VetaOXML(const CAoSestParam& param, CDBSestavy& data,
                                                 CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportDpzvXML(param, data, info, tiskAdresar, kDruhDpsvd)
{
}

// When the data source has no firm database the account comes back with its parts unfilled, and
// the caller passes it on as it is.
DpzvUcetUradu CBoExportDpzVS2VetaOXML::UcetPlatce()
{
    DpzvUcetUradu u;
    CDaoZulpasDataFirma* db = m_data.GetData<CDaoZulpasDataFirma>();
    if (!db)
        return u;
    const CAoBankSpojeni* vychozi = m_data.GetVychoziSpojeni();
    // The payment settings choose the bank connection for withholding tax; the id of the default
    // connection goes in with the request, or 0 when there is no default.
    const qint32 bspoj = CDBSestavyPlatby(m_data).GetPlatbyKonfig().GetBankSpojFirmy(
        CBoPlatbyKonfig::kSrazkovaDan, vychozi ? vychozi->bspoj_id : 0);
    CAoBankSpojeni spojeni;
    db->LoadBankSpoj(m_data.GetFirmaId(), bspoj, &spojeni);
    // The stored account is one string, while the statement files prefix and number apart; the
    // bank code is already a field of its own.
    SplitCisloUctu(spojeni.ucet, u.predcisli, u.cislo);
    u.ustav = spojeni.ustav;
    return u;
}

CAoXMLNodePtr CBoExportDpzVS2VetaOXML::BuildPisemnost(const CAoXMLNodePtr& rodic,
                                                      const CDBSestavyDpzv::keyDpzvG& klic)
{
    std::vector<CAoDpzvS2VetaO> mesice;
    std::vector<CAoDpzvS2VetaE> opravy;
    CDBSestavyDpzv(m_data).ReadDpzvS2VetaO(Rok(), klic, mesice);
    CDBSestavyDpzv(m_data).ReadDpzvS2VetaE(Rok(), klic, opravy);
    // The months decide: with corrections alone the method returns a null node before anything is
    // attached to the parent.
    if (mesice.empty())
        return {};
    const CAoXMLNodePtr dokument = AddPisemnost(rodic);
    const CAoXMLNodePtr d = AddVeta(dokument, "VetaD");

    AddHlavickaVetyD(d, klic.fuorg_id, true);
    const CAoObdobi& od = m_param.obdobiOd;
    const CAoObdobi& po = m_param.obdobiDo;
    // The period runs from the first day of its first month to the last day of its last one, so
    // the closing day depends on the year as well: February needs both month and year.
    SetAttributeText("zdobd_od", FormatDatumEpo(InitDatum(od.GetRok(), od.GetMesic(), 1)), d);
    SetAttributeText("zdobd_do",
                     FormatDatumEpo(InitDatum(po.GetRok(), po.GetMesic(),
                                              quint16(GetPocetDnu(po.GetMesic(), po.GetRok())))),
                     d);

    // Up to three accounts of the offices that receive the tax, each its own record.
    const std::vector<DpzvUcetUradu> ucty = UctyUradu();
    for (std::size_t i = 0; i < ucty.size() && i < 3; ++i)
        AddPrvekAtributu(dokument, "VetaA",
                         {{"fu_pbu", ucty[i].predcisli, true},
                          {"fu_c_komds", ucty[i].cislo, true},
                          {"fu_k_bank", ucty[i].ustav, true}});

    // Negative amounts are filed as stored but count as nothing in the sums.
    struct Mesic
    {
        qint64 dan = 0;
        qint64 zaplaceno = 0;
    };
    // Runs index for index with mesice; the loop that writes the month records relies on that, so
    // a month must not be skipped here.
    std::vector<Mesic> vypocet;
    std::array<qint64, 7> s{};
    qint64 zaplaceno = 0;
    for (const CAoDpzvS2VetaO& r : mesice) {
        const std::array<qint64, 7> c{kladneDpsvd(r.kc_dpzi01), kladneDpsvd(r.kc_dpzi02),
                                      kladneDpsvd(r.kc_dpzi03), kladneDpsvd(r.kc_dpzi04),
                                      kladneDpsvd(r.kc_dpzi05), kladneDpsvd(r.kc_dpzi06),
                                      kladneDpsvd(r.kc_dpzi07)};
        for (std::size_t i = 0; i < c.size(); ++i)
            s[i] += c[i];
        Mesic m;
        // Only the inputs are clamped, the result may still fall below zero. With 1000, 200 and 0
        // added and 300 taken off, the month owes 900.
        m.dan = c[0] + c[3] + c[6] - c[4];
        const int cislo = r.mesic % 100;
        // The key keeps the month in its last two digits, so 1203 asks for month 3. Index 13 is
        // the typed total, which is why a month outside 1 to 12 must not be asked for and takes
        // the stored payment.
        const std::optional<qint64> zadano =
            cislo >= 1 && cislo <= 12 ? Zaplaceno(cislo) : std::nullopt;
        m.zaplaceno = kladneDpsvd(zadano ? *zadano : r.kc_dpzi09);
        zaplaceno += m.zaplaceno;
        vypocet.push_back(m);
    }
    // A typed total replaces the sum of the months, so it need not agree with the payments in the
    // month records.
    if (const std::optional<qint64> celkem = Zaplaceno(13))
        zaplaceno = kladneDpsvd(*celkem);
    const qint64 dan = s[0] + s[3] + s[6] - s[4];
    // The sixth amount is taken off in the header alone, not in the months' due or in VetaS. With
    // 900 due and 100 in s[5], the header files 800 and compares the payment with 800.
    SetAttributeLong("kc_dpsii01", dan - s[5], d);
    SetAttributeLong("kc_dpsii02", zaplaceno, d);
    SetAttributeText("kc_dpsii03", rozdilDpsvd(zaplaceno, dan - s[5]), d);

    const DpzvUcetUradu ucetPlatce = UcetPlatce();
    AddVetaP(dokument, klic.fuorg_id, false, &ucetPlatce);

    for (std::size_t i = 0; i < mesice.size(); ++i) {
        const CAoDpzvS2VetaO& r = mesice[i];
        const CAoXMLNodePtr o = AddVeta(dokument, "VetaO");
        SetAttributeLong("mesic", r.mesic % 100, o);
        // The raw values, not the clamped ones: a month stored as -50 shows -50 here while VetaS
        // counts it as 0.
        const std::array<qint32, 7> kc{r.kc_dpzi01, r.kc_dpzi02, r.kc_dpzi03, r.kc_dpzi04,
                                       r.kc_dpzi05, r.kc_dpzi06, r.kc_dpzi07};
        static constexpr std::array<const char*, 7> kNazvy{"kc_dpsi01", "kc_dpsi02", "kc_dpsi03",
                                                           "kc_dpsi04", "kc_dpsi05", "kc_dpsi06",
                                                           "kc_dpsi07"};
        for (std::size_t j = 0; j < kc.size(); ++j)
            SetAttributeLong(kNazvy[j], kc[j], o);
        SetAttributeLong("kc_dpsi08", vypocet[i].dan, o);
        SetAttributeLong("kc_odvedeno", vypocet[i].zaplaceno, o);
        AppendLineBreak(dokument);
    }

    const CAoXMLNodePtr sv = AddVeta(dokument, "VetaS");
    static constexpr std::array<const char*, 7> kSoucty{"s_kc_dpsi01", "s_kc_dpsi02", "s_kc_dpsi03",
                                                        "s_kc_dpsi04", "s_kc_dpsi05", "s_kc_dpsi06",
                                                        "s_kc_dpsi07"};
    for (std::size_t j = 0; j < s.size(); ++j)
        SetAttributeLong(kSoucty[j], s[j], sv);
    SetAttributeLong("s_kc_dpsi08", dan, sv);
    SetAttributeLong("s_kc_odvedeno", zaplaceno, sv);
    AppendLineBreak(dokument);

    for (const CAoDpzvS2VetaE& e : opravy) {
        const CAoXMLNodePtr b = AddVeta(dokument, "VetaB");
        SetAttributeLong("mesic_nespr", e.mesic_nespr % 100, b);
        // The key holds the year above the month, counted from 2000: 1203 gives month 3 of 2012.
        SetAttributeLong("rok_nespr", e.mesic_nespr / 100 + 2000, b);
        SetAttributeLong("mesic_opr", e.mesic_opr % 100, b);
        // The sign of the amount chooses the attribute for the one stored date: 200 fills
        // d_dodsraz, -200 fills d_vracprepl, and 0 writes neither. The amount itself keeps its
        // sign.
        if (e.kc_castka >= 1)
            SetAttributeText("d_dodsraz", FormatDatumEpo(e.d_dodsraz), b);
        if (e.kc_castka < 0)
            SetAttributeText("d_vracprepl", FormatDatumEpo(e.d_dodsraz), b);
        SetAttributeLong("kc_castka", e.kc_castka, b);
        AppendLineBreak(dokument);
    }
    return dokument;
}
