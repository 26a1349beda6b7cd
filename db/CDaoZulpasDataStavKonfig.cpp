// The firm's configuration row: read into the period state, its settings, the year-closed flag
// and the row of a new firm written.

#include "common/CAoObdobi.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoException.h"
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

int CDaoZulpasDataFirma::LoadStavKonfig(qint32 firma, CDaoStavKonfigPrijemce& stav)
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

namespace {

// The information word and the split of the period, which the period state saves alone.
struct VazbaInformaci
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& k) const
    {
        p("informace", k.informace);
        p("rozobdob_ppv", k.rozobdob_ppv);
    }
};

// The firm's offices, 0 as NULL, in the order SaveKonfigUrady gets them.
using UradyKonfigu = std::array<qint32, 6>;

struct VazbaUradu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& u) const
    {
        using CDaoVazbaRadku::CisloNeboNull;
        CisloNeboNull(p, "fin_urad", u[0]);
        CisloNeboNull(p, "soc_sprava", u[1]);
        CisloNeboNull(p, "zdr_pojist", u[2]);
        CisloNeboNull(p, "poj_kooper", u[3]);
        CisloNeboNull(p, "org_plfksp", u[4]);
        CisloNeboNull(p, "zps_odvody", u[5]);
    }
};

// The row of a new firm: its periods start at the month given, the other settings are the
// program's defaults (the average-earnings switches are left to the table's defaults).
struct NovyKonfig
{
    quint8 mesic = 0;
    quint16 rok = 0;
};

struct VazbaNovehoKonfigu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        const quint8 ne = 0;
        const qint32 zadny = 0;
        using CDaoVazbaRadku::CisloNeboNull;
        p("meszacatek", r.mesic);
        p("rokzacatek", r.rok);
        p("mesdatazac", r.mesic);
        p("rokdatazac", r.rok);
        p("pocitanymes", r.mesic);
        p("pocitanyrok", r.rok);
        p("uzavrenrok", ne);
        p("denvyplaty", quint8(10));
        p("vpocmesv", ne);
        p("denvyplpred", ne);
        p("vpocmesvpred", ne);
        p("denzaloh", quint8(25));
        p("zpusodmen", ne);
        p("pracuvazek", ne);
        p("zpusvyplaty", ne);
        p("narokdovol", quint8(40));
        p("zvysdovol", quint8(10));
        p("zaklddovol", quint8(40));
        p("dovjenodpr", ne);
        p("jazyk", quint8(1));
        p("slozka_mkod", ne);
        p("informace", zadny);
        p("vyuctkde", ne);
        p("vyuctmzdl", ne);
        CisloNeboNull(p, "vyuctprac", zadny);
        p("konvpkde", ne);
        p("konvpprac", zadny);
        CisloNeboNull(p, "fin_urad", zadny);
        CisloNeboNull(p, "soc_sprava", zadny);
        CisloNeboNull(p, "zdr_pojist", zadny);
        CisloNeboNull(p, "zps_odvody", zadny);
        CisloNeboNull(p, "poj_kooper", zadny);
        CisloNeboNull(p, "org_plfksp", zadny);
    }
};

} // namespace

void CDaoZulpasDataFirma::SaveUzavrenRok(qint32 firma, bool uzavren)
{
    UpdateSloupce<"STAV_KONFIG", "uzavrenrok">(*this, {firma}, quint8(uzavren ? 1 : 0));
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

void CDaoZulpasDataFirma::SaveKonfig(qint32 firma, const CAoStavKonfigHodnoty& k)
{
    konfig().Update(*this, {firma}, k);
}

void CDaoZulpasDataFirma::SaveKonfigInformace(qint32 firma, const CAoStavKonfigHodnoty& k)
{
    TabulkaRadku<CAoStavKonfigHodnoty, VazbaInformaci, "STAV_KONFIG">().Update(*this, {firma}, k);
}

void CDaoZulpasDataFirma::SaveKonfigUrady(qint32 firma, const std::array<qint32, 6>& urady)
{
    TabulkaRadku<UradyKonfigu, VazbaUradu, "STAV_KONFIG">().Update(*this, {firma}, urady);
}

void CDaoZulpasDataFirma::InsertStavKonfig(qint32 firma, quint8 mesic, quint16 rok)
{
    // Every month row of the firm is keyed by the period code from the start month on.
    OverObdobiVKodu(CAoObdobi(mesic, rok));
    // A firm whose row exists already keeps it.
    TabulkaRadku<NovyKonfig, VazbaNovehoKonfigu, "STAV_KONFIG">().TryInsert(*this, {firma},
                                                                            {mesic, rok});
}
