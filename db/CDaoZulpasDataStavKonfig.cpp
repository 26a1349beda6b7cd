// The firm's configuration row: read into the period state, its settings, the year-closed flag
// and the row of a new firm written.

#include "common/CAoObdobi.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoStavKonfigPrijemce.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

CDaoStavKonfigObdobi obdobiRadku(const CDaoStavKonfig& rs)
{
    CDaoStavKonfigObdobi o;
    o.mesdatazac = rs.m_mesdatazac;
    o.rokdatazac = quint16(rs.m_rokdatazac);
    o.meszacatek = rs.m_meszacatek;
    o.rokzacatek = quint16(rs.m_rokzacatek);
    o.pocitanymes = rs.m_pocitanymes;
    o.pocitanyrok = quint16(rs.m_pocitanyrok);
    o.uzavrenrok = rs.m_uzavrenrok ? 1 : 0;
    o.vyuctkde = rs.m_vyuctkde;
    o.vyuctmzdl = rs.m_vyuctmzdl ? 1 : 0;
    o.vyuctprac = rs.m_vyuctprac;
    o.konvpkde = rs.m_konvpkde;
    o.konvpprac = rs.m_konvpprac;
    return o;
}

CAoStavKonfigHodnoty hodnotyRadku(const CDaoStavKonfig& rs)
{
    CAoStavKonfigHodnoty h;
    h.slozka_mkod = rs.m_slozka_mkod;
    h.denvyplpred = rs.m_denvyplpred;
    h.vpocmesvpred = rs.m_vpocmesvpred ? 1 : 0;
    h.denvyplaty = rs.m_denvyplaty;
    h.vpocmesv = rs.m_vpocmesv ? 1 : 0;
    h.denzaloh = rs.m_denzaloh;
    h.informace = rs.m_informace;
    h.zpusvyplaty = rs.m_zpusvyplaty;
    h.zpusodmen = rs.m_zpusodmen;
    h.pracuvazek = rs.m_pracuvazek;
    h.dovjenodpr = rs.m_dovjenodpr;
    h.narokdovol = rs.m_narokdovol;
    h.zaklddovol = rs.m_zaklddovol;
    h.zvysdovol = rs.m_zvysdovol;
    h.jazyk = rs.m_jazyk;
    h.fin_urad = rs.m_fin_urad;
    h.soc_sprava = rs.m_soc_sprava;
    h.zdr_pojist = rs.m_zdr_pojist;
    h.poj_kooper = rs.m_poj_kooper;
    h.org_plfksp = rs.m_org_plfksp;
    h.zps_odvody = rs.m_zps_odvody;
    h.nekratit_pvq = rs.m_nekratit_pvq;
    h.skutecne_ppv = rs.m_skutecne_ppv;
    h.neprepoc_ppv = rs.m_neprepoc_ppv;
    h.kontrola_dob = rs.m_kontrola_dob;
    h.rozobdob_ppv = rs.m_rozobdob_ppv;
    return h;
}

} // namespace

int CDaoZulpasData::LoadStavKonfig(qint32 firma, CDaoStavKonfigPrijemce& stav)
{
    CDaoStavKonfigObdobi obdobi;
    CAoStavKonfigHodnoty hodnoty;
    try {
        CDaoStavKonfig rs(&GetDatabase());
        OpenByFirmaUnchecked(rs, firma);
        if (rs.IsEOF())
            return 0;
        obdobi = obdobiRadku(rs);
        hodnoty = hodnotyRadku(rs);
    } catch (const CDaoException&) {
        // The firm then keeps the periods it had; the caller goes on without the row.
        return 0;
    }
    stav.SetKonfigObdobi(obdobi);
    stav.SetKonfig(hodnoty);
    return 1;
}

void CDaoZulpasData::SaveUzavrenRok(qint32 firma, bool uzavren)
{
    CDaoStavKonfig table(nullptr);
    CDaoRowMapper(*this).Update(table, firmaKlic(firma),
                                CDaoRowValues().Bool("uzavrenrok", uzavren));
}

namespace {

// The options the configuration form saves, each in the width of its column (the yes-or-no
// options as 0 or 1); the firm's row is the whole key.
struct VazbaKonfigu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& k) const
    {
        p("informace", k.informace);
        p("jazyk", quint8(k.jazyk));
        p("slozka_mkod", quint8(k.slozka_mkod));
        p("dovjenodpr", k.dovjenodpr);
        p("denvyplaty", k.denvyplaty);
        p("vpocmesv", quint8(k.vpocmesv != 0));
        p("denvyplpred", k.denvyplpred);
        p("vpocmesvpred", quint8(k.vpocmesvpred != 0));
        p("denzaloh", k.denzaloh);
        p("zpusvyplaty", k.zpusvyplaty);
        p("zpusodmen", k.zpusodmen);
        p("pracuvazek", k.pracuvazek);
        p("narokdovol", k.narokdovol);
        p("zaklddovol", k.zaklddovol);
        p("zvysdovol", k.zvysdovol);
        p("nekratit_pvq", quint8(k.nekratit_pvq));
        p("skutecne_ppv", quint8(k.skutecne_ppv));
        p("neprepoc_ppv", quint8(k.neprepoc_ppv));
        p("rozobdob_ppv", k.rozobdob_ppv);
        p("kontrola_dob", quint8(k.kontrola_dob));
    }
};

const auto& konfig()
{
    return TabulkaRadku<CAoStavKonfigHodnoty, VazbaKonfigu, "STAV_KONFIG">();
}

} // namespace

void CDaoZulpasData::SaveKonfig(qint32 firma, const CAoStavKonfigHodnoty& k)
{
    konfig().Update(*this, {firma}, k);
}

void CDaoZulpasData::SaveKonfigInformace(qint32 firma, const CAoStavKonfigHodnoty& k)
{
    CDaoStavKonfig table(nullptr);
    CDaoRowMapper(*this).Update(
        table, firmaKlic(firma),
        CDaoRowValues().Long("informace", k.informace).Byte("rozobdob_ppv", k.rozobdob_ppv));
}

void CDaoZulpasData::SaveKonfigUrady(qint32 firma, const std::array<qint32, 6>& urady)
{
    CDaoStavKonfig table(nullptr);
    CDaoRowMapper(*this).Update(table, firmaKlic(firma),
                                CDaoRowValues()
                                    .LongOrNull("fin_urad", urady[0])
                                    .LongOrNull("soc_sprava", urady[1])
                                    .LongOrNull("zdr_pojist", urady[2])
                                    .LongOrNull("poj_kooper", urady[3])
                                    .LongOrNull("org_plfksp", urady[4])
                                    .LongOrNull("zps_odvody", urady[5]));
}

void CDaoZulpasData::InsertStavKonfig(qint32 firma, quint8 mesic, quint16 rok)
{
    // Every month row of the firm is keyed by the period code from the start month on.
    OverObdobiVKodu(CAoObdobi(mesic, rok));
    CDaoStavKonfig table(nullptr);
    CDaoSqlText sloupce;
    CDaoSqlText hodnoty;
    BeginInsert(table, sloupce, hodnoty);
    // The average-earnings switches are left to the table's defaults.
    firmaKlic(firma)
        .Byte("meszacatek", mesic)
        .Short("rokzacatek", qint16(rok))
        .Byte("mesdatazac", mesic)
        .Short("rokdatazac", qint16(rok))
        .Byte("pocitanymes", mesic)
        .Short("pocitanyrok", qint16(rok))
        .Bool("uzavrenrok", false)
        .Byte("denvyplaty", 10)
        .Bool("vpocmesv", false)
        .Byte("denvyplpred", 0)
        .Bool("vpocmesvpred", false)
        .Byte("denzaloh", 25)
        .Byte("zpusodmen", 0)
        .Byte("pracuvazek", 0)
        .Byte("zpusvyplaty", 0)
        .Byte("narokdovol", 40)
        .Byte("zvysdovol", 10)
        .Byte("zaklddovol", 40)
        .Byte("dovjenodpr", 0)
        .Byte("jazyk", 1)
        .Byte("slozka_mkod", 0)
        .Long("informace", 0)
        .Byte("vyuctkde", 0)
        .Bool("vyuctmzdl", false)
        .LongOrNull("vyuctprac", 0)
        .Byte("konvpkde", 0)
        .Long("konvpprac", 0)
        .LongOrNull("fin_urad", 0)
        .LongOrNull("soc_sprava", 0)
        .LongOrNull("zdr_pojist", 0)
        .LongOrNull("zps_odvody", 0)
        .LongOrNull("poj_kooper", 0)
        .LongOrNull("org_plfksp", 0)
        .ComposeInsert(*this, sloupce, hodnoty);
    try {
        ExecuteInsertRaw(sloupce, hodnoty);
    } catch (const CDaoException&) {
        // A firm whose row exists already keeps it.
    }
}
