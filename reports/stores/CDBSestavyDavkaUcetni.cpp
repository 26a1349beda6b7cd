#include "reports/stores/CDBSestavyDavkaUcetni.h"

#include "common/CAoObdobi.h"
#include "common/CAoUcetniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "common/TruncateText.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "reports/stores/CAoUcetniZapis.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <vector>

namespace {

// A batch row with what it takes from the medium and the period in use.
struct DavkaUcetniRadek
{
    CAoUcetniZapis zapis;
    qint32 umediumId = 0;
    quint8 mesic = 0;
    qint16 rok = 0;
    QString dokladDruh;
    QString znamenko;
    QString mena;
};

struct VazbaDavkaUcetni
{
    static constexpr const char* kTabulka = "ZSEST_DAVKA_UCETNI";
    using Zapis = DavkaUcetniRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        const CAoUcetniZapis& z = r.zapis;
        const auto cut = [](const QString& text) { return TruncateText(text, 255); };
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("umedium_id", r.umediumId);
        p("ucetni_mes", r.mesic);
        p("ucetni_rok", r.rok);
        p("gener_mes", r.mesic);
        p("gener_rok", r.rok);
        p("doklad_text", cut(z.doklad_text));
        p("doklad_cislo", z.doklad_cislo);
        p("doklad_druh", TruncateText(r.dokladDruh, 6));
        p("doklad_den", z.doklad_den);
        p("splatnost", z.splatnost);
        p("uctovani_klic", TruncateText(z.uctovani_klic, 6));
        p("mducet_skup", cut(z.mducet_skup));
        p("mducet_synt", cut(z.mducet_synt));
        p("mducet_anal", cut(z.mducet_anal));
        p("dalucet_skup", cut(z.dalucet_skup));
        p("dalucet_synt", cut(z.dalucet_synt));
        p("dalucet_anal", cut(z.dalucet_anal));
        p("castka_mddal", z.castka_mddal);
        p("znam_mddal", TruncateText(r.znamenko, 3));
        p("mena_kod", TruncateText(r.mena, 3));
        p("rozp_kapitola", cut(z.rozp_kapitola));
        p("rozp_polozka", cut(z.rozp_polozka));
        p("rozp_paragraf", cut(z.rozp_paragraf));
        p("rozp_podpoloz", cut(z.rozp_podpoloz));
        p("rozp_zazpoloz", cut(z.rozp_zazpoloz));
        p("rozp_ucelzdroj", cut(z.rozp_ucelzdroj));
        p("rozp_kompetent", cut(z.rozp_kompetent));
        p("zdroj", cut(z.zdroj));
        p("stredisko", cut(z.stredisko));
        p("cinnost", cut(z.cinnost));
        p("zakazka", cut(z.zakazka));
        p("divize", cut(z.divize));
        p("prac_usek", cut(z.prac_usek));
        p("radek_text", cut(z.radek_text));
        p("rozp_akce", cut(z.rozp_akce));
        p("evid_cislo", cut(z.evid_cislo));
        p("osobni_cislo", cut(z.osobni_cislo));
        p("uplne_jmeno", cut(z.uplne_jmeno));
        p("banka_text", cut(z.banka_text));
        p("uhrada_typ", z.uhrada_typ.left(255));
        p("ukontace_typ", z.ukontace_typ.left(255));
    }
};

} // namespace

CDBSestavyDavkaUcetni::CDBSestavyDavkaUcetni(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyDavkaUcetni::~CDBSestavyDavkaUcetni() = default;

void CDBSestavyDavkaUcetni::WriteDavkaUcetni(const CAoUcetniMedium& medium, const CAoObdobi& obdobi,
                                             const std::vector<CAoUcetniZapis>& radky)
{
    const bool banka = medium.IsBeznyUcetProBanku();
    // The sign text follows the posting's own sign where the written amount lost it.
    const bool znamenkoZapisu = medium.IsZaporneObracene() != 0 && medium.IsZachovatZnamenko() != 0;
    std::vector<DavkaUcetniRadek> zapisy;
    zapisy.reserve(radky.size());
    for (const CAoUcetniZapis& z : radky) {
        if (z.castka_mddal == 0 || (banka && z.castka_mddal < 0))
            continue;
        const qint32 rozhoduje = znamenkoZapisu ? z.castka_znamenko : z.castka_mddal;
        zapisy.push_back({z, medium.umedium_id, obdobi.GetMesic(), qint16(obdobi.GetRok()),
                          medium.doklad_druh, rozhoduje >= 0 ? medium.znam_plus : medium.znam_minus,
                          medium.domaci_mena});
    }
    CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
    filtr += QStringLiteral("AND umedium_id=") + SqlCislo(medium.umedium_id);
    SestavyUloziste<VazbaDavkaUcetni, CDaoSestDavkaUcetni>(m_zaklad.GetRozsah())
        .Nahradit(filtr, zapisy);
}

void CDBSestavyDavkaUcetni::ReadDavkaUcetni(qint32 umediumId,
                                            std::vector<CAoUcetniDavkaRadek>& radky) const
{
    radky.clear();
    CDaoSestDavkaUcetni rs(m_zaklad.GetDatabase());
    CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
    filtr += QStringLiteral("AND umedium_id=") + SqlCislo(umediumId);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("doklad_cislo");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoUcetniDavkaRadek r;
        CAoUcetniZapis& z = r.zapis;
        r.ucetni_mes = rs.m_ucetni_mes;
        r.ucetni_rok = rs.m_ucetni_rok;
        r.gener_mes = rs.m_gener_mes;
        r.gener_rok = rs.m_gener_rok;
        r.doklad_druh = rs.m_doklad_druh;
        r.znam_mddal = rs.m_znam_mddal;
        r.mena_kod = rs.m_mena_kod;
        z.doklad_text = rs.m_doklad_text;
        z.doklad_cislo = rs.m_doklad_cislo;
        z.doklad_den = rs.m_doklad_den;
        z.splatnost = rs.m_splatnost;
        z.uctovani_klic = rs.m_uctovani_klic;
        z.mducet_skup = rs.m_mducet_skup;
        z.mducet_synt = rs.m_mducet_synt;
        z.mducet_anal = rs.m_mducet_anal;
        z.dalucet_skup = rs.m_dalucet_skup;
        z.dalucet_synt = rs.m_dalucet_synt;
        z.dalucet_anal = rs.m_dalucet_anal;
        z.castka_mddal = rs.m_castka_mddal;
        z.rozp_kapitola = rs.m_rozp_kapitola;
        z.rozp_polozka = rs.m_rozp_polozka;
        z.rozp_paragraf = rs.m_rozp_paragraf;
        z.rozp_podpoloz = rs.m_rozp_podpoloz;
        z.rozp_zazpoloz = rs.m_rozp_zazpoloz;
        z.rozp_ucelzdroj = rs.m_rozp_ucelzdroj;
        z.rozp_kompetent = rs.m_rozp_kompetent;
        z.rozp_akce = rs.m_rozp_akce;
        z.zdroj = rs.m_zdroj;
        z.stredisko = rs.m_stredisko;
        z.cinnost = rs.m_cinnost;
        z.zakazka = rs.m_zakazka;
        z.divize = rs.m_divize;
        z.prac_usek = rs.m_prac_usek;
        z.radek_text = rs.m_radek_text;
        z.evid_cislo = rs.m_evid_cislo;
        z.osobni_cislo = rs.m_osobni_cislo;
        z.uplne_jmeno = rs.m_uplne_jmeno;
        z.banka_text = rs.m_banka_text;
        z.uhrada_typ = rs.m_uhrada_typ;
        z.ukontace_typ = rs.m_ukontace_typ;
        radky.push_back(std::move(r));
    }
    rs.Close();
}

// The accounting medium's definition and layout, which the report data service reads for the
// writers of the batch.
int CDBSestavy::LoadUcetniMedium(CAoUcetniMedium& medium)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadUcetniMedium(medium);
}

int CDBSestavy::LoadDetailUcMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                                  CBoVector<CAoVetnaPolozka>& zaznam)
{
    CBoVector<CAoVetnaPolozka> pata;
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadDetailMedia(
        m_firmaId, medium, hlavicka, zaznam, pata, CAoVetnaPolozka::kUcetniMedium);
}
