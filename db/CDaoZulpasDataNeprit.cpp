// Table NEPRIT: the absence items of the employment relations' months, and the pieces of one
// absence across months.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoNeprNavazSeznam.h"
#include "common/CBoNeprS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MzdaRadek.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"

namespace {

// Bit 0x0001 of a correction item: its values add to the corrected item; clear, the corrected
// item is removed.
constexpr quint16 kOpravaPricist = 0x0001;

CBoNeprS nepritZRadku(const CDaoNeprit& rs)
{
    CBoNeprS neprit(MzdaZRadku(rs));
    neprit.zacatek = rs.m_zacatek;
    neprit.minzac = rs.m_minzac;
    neprit.konec = rs.m_konec;
    neprit.minkon = rs.m_minkon;
    // The amount is kept in ten-thousandths: zapvyd 1234 with zapdes 5000 gives 12345000. The
    // multiplication is done in 64 bits because a zapvyd above 214748 would overflow 32. A
    // negative zapvyd means that there are no earnings, which differs from earnings of 0.
    neprit.SetZapVydelek(rs.m_zapvyd < 0 ? CBoNeprS::kBezVydelku
                                         : qint64(rs.m_zapvyd) * 10000 + quint16(rs.m_zapdes));
    neprit.doklad_cislo = rs.m_doklad_cislo;
    neprit.doklad_mater = rs.m_doklad_mater;
    neprit.proc_kratit = rs.m_proc_kratit;
    neprit.prac_dny = rs.m_prac_dny;
    neprit.predkal_dny = rs.m_predkal_dny;
    neprit.predprac_dny = rs.m_predprac_dny;
    neprit.doklad_list = rs.m_doklad_list;
    neprit.infstatis = quint16(rs.m_infstatis);
    return neprit;
}

// The absence item's columns besides those of every wage item.
struct VazbaNepritu
{
    // Pairs each column name with its field, the common wage columns first. nepritZRadku lists the
    // absence fields separately for reading, so a new column has to be added in both places, or it
    // is written but not read back.
    template <class P, class R> void operator()(P& p, R& n) const
    {
        VazbaMzdy()(p, n);
        p("infstatis", n.infstatis);
        p("zacatek", n.zacatek);
        p("minzac", n.minzac);
        p("konec", n.konec);
        p("minkon", n.minkon);
        p("zapvyd", n.zapvyd);
        p("zapdes", n.zapdes);
        p("doklad_cislo", n.doklad_cislo);
        p("doklad_mater", n.doklad_mater);
        p("doklad_list", n.doklad_list);
        p("proc_kratit", n.proc_kratit);
        p("prac_dny", n.prac_dny);
        p("predkal_dny", n.predkal_dny);
        p("predprac_dny", n.predprac_dny);
    }
};

const auto& neprity()
{
    return TabulkaRadku<CBoNeprS, VazbaNepritu, "NEPRIT">();
}

// Sums of two values that keep two signed 16-bit counts in their halves, half by half.
qint32 sumaPulek(qint32 a, qint32 b)
{
    // Each half is added as a signed number, so that no carry passes from the lower to the upper
    // one. 0x0001FFFF (1 and -1) plus 0x00020003 (2 and 3) gives 0x00030002 (3 and 2); a plain
    // addition would give 0x00040002.
    const quint16 dolni = quint16(qint16(a & 0xFFFF) + qint16(b & 0xFFFF));
    const quint16 horni = quint16(qint16(quint32(a) >> 16) + qint16(quint32(b) >> 16));
    return qint32((quint32(horni) << 16) | dolni);
}

} // namespace

void CDaoZulpasDataPracovnik::LoadNeprit(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         CBoMzdyStrojPrijemce& stroj)
{
    // With no rows for the worker's month the recordset is not opened at all, and stroj stays as
    // it was.
    if (BezRadkuPracovnika(GetDatabase(), "NEPRIT", "pracovnik_id", firma, pracovnik, mesic))
        return;
    CDaoNeprit rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    for (; !rs.IsEOF(); rs.MoveNext())
        stroj.AddNeprit(quint16(rs.m_cislo_pp), nepritZRadku(rs));
    rs.Close();
}

void CDaoZulpasDataPracovnik::InsertNeprit(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CBoNeprS& neprit)
{
    neprity().Insert(*this, {firma, pracovnik, cisloPp, mesic}, neprit);
}

void CDaoZulpasDataPracovnik::UpdateNeprit(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CBoNeprS& neprit)
{
    neprity().Update(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), neprit);
}

void CDaoZulpasDataPracovnik::DeleteNeprit(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CBoNeprS& neprit)
{
    neprity().Delete(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), neprit);
}

void CDaoZulpasDataPracovnik::DeleteNepritPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp)
{
    // The key stops before the month, so the items of every month of this relation go.
    // DeleteNepritPrac stops one column earlier and takes all relations.
    neprity().DeletePodle(*this, {firma, pracovnik, int(cisloPp)});
}

void CDaoZulpasDataPracovnik::DeleteNepritPrac(qint32 firma, qint32 pracovnik)
{
    neprity().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteNepritMesic(qint32 firma, quint16 mesic)
{
    // The month does not follow the firm directly in the key used by the other deletes, so the
    // columns are named here; the rows of all the firm's workers in that month go.
    CDaoRowMapper(*this).Delete(CDaoNeprit(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

bool CDaoZulpasDataPracovnik::ExistsNepritOd(qint32 firma, qint32 pracovnik, quint16 mesic)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Long("pracovnik_id", pracovnik));
    filtr.MinShort("mesic", qint16(mesic));
    return CDaoRowMapper(*this).Count(CDaoNeprit(nullptr), filtr) > 0;
}

void CDaoZulpasDataPracovnik::LoadNepritNavaz(qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                              quint16 kod, CBoNeprNavazSeznam& seznam)
{
    CDaoNeprit rs(&GetDatabase());
    const CDaoRowValues klic = CDaoRowValues()
                                   .Long("firma_id", firma)
                                   .Long("pracovnik_id", pracovnik)
                                   .Word("cislo_pp", cisloPp)
                                   .Word("kod", kod);
    // The order matters to MergeNepritNavaz: earlier months come first, and within a month the
    // items with odkud 0 precede the corrections, so that an original is in the list before its
    // correction arrives.
    CDaoRowMapper(*this).Load(rs, klic, QStringLiteral("[mesic],[odkud],[kod],[cislo]"), [&] {
        const CAoObdobi mesicRadku = ObdobiFromKod(quint16(rs.m_mesic));
        // odkud says how many months back the corrected item lies. A correction stored in May with
        // odkud 2 is filed under March, where the merge looks for its original.
        const quint16 mesicPolozky = GetObdobiKod(mesicRadku.GetMinulyMesic(rs.m_odkud));
        const CBoNeprNavazS polozka(nepritZRadku(rs), mesicPolozky);
        // A piece that begins after the month it is stored in is not part of the case yet.
        if (CAoObdobi::InitFromDatum(polozka.zacatek).IsAfter(mesicRadku))
            return;
        MergeNepritNavaz(polozka, seznam);
    });
}

void CDaoZulpasDataPracovnik::MergeNepritNavaz(const CBoNeprNavazS& polozka,
                                               CBoNeprNavazSeznam& seznam)
{
    if (polozka.odkud == 0) {
        seznam.Insert(polozka);
        return;
    }
    // Stops at the first entry not before the wanted month and number, so the list must be ordered
    // by both. Among (3,1), (3,2) and (5,1) a search for (4,1) stops at (5,1) and counts as not
    // found.
    auto shoda = seznam.begin();
    while (shoda != seznam.end() &&
           (shoda->mesic < polozka.mesic ||
            (shoda->mesic == polozka.mesic && shoda->cislo < polozka.cislo)))
        ++shoda;
    const bool nalezeno =
        shoda != seznam.end() && shoda->mesic == polozka.mesic && shoda->cislo == polozka.cislo;
    if (!nalezeno) {
        // A correction without an original in the list becomes an ordinary item: with odkud 0 and
        // the bit cleared it can itself be the target of a later correction.
        CBoNeprNavazS kopie = polozka;
        kopie.odkud = 0;
        kopie.informace &= quint16(~kOpravaPricist);
        seznam.Insert(kopie);
        return;
    }
    if (!(polozka.informace & kOpravaPricist)) {
        seznam.Remove(shoda);
        return;
    }
    // The old entry is copied before the correction overwrites it, because the sums need both.
    // What is not summed, such as the dates, comes from the correction. A value of 500 corrected
    // by -120 ends as 380.
    const CBoNeprNavazS puvodni = *shoda;
    CBoNeprNavazS& cil = *shoda;
    cil = polozka;
    cil.hodnota += puvodni.hodnota;
    cil.sazba += puvodni.sazba;
    cil.sazba_mes += puvodni.sazba_mes;
    cil.sazba_hod += puvodni.sazba_hod;
    cil.sazba_ext += puvodni.sazba_ext;
    cil.prac_dny = qint16(cil.prac_dny + puvodni.prac_dny);
    cil.predkal_dny = qint16(cil.predkal_dny + puvodni.predkal_dny);
    cil.predprac_dny = qint16(cil.predprac_dny + puvodni.predprac_dny);
    cil.pocjed = sumaPulek(cil.pocjed, puvodni.pocjed);
    cil.pocdal = sumaPulek(cil.pocdal, puvodni.pocdal);
    // The merged entry counts as an original again, so further corrections of the same month and
    // number add to it in turn.
    cil.odkud = 0;
    cil.informace &= quint16(~kOpravaPricist);
}
