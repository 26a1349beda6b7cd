// Table PPOMER: the employment relations of the employees.

#include "common/CAoObdobi.h"
#include "common/CAoPomerVyber.h"
#include "common/CAoPomeryVyber.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/TextUtils.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/CDaoPPomer.h"

namespace {

CDaoRowValues klicPomeru(qint32 firma, qint32 pracovnik, quint16 cisloPp)
{
    return CDaoRowValues()
        .Long("pracovnik_id", pracovnik)
        .Long("firma_id", firma)
        .Word("cislo_pp", cisloPp);
}

// The columns of PPOMER from `druh` on, in the order of the table's INSERT; `logicky_neuplny`
// and `priorit`, which the INSERT writes with the key, follow the kind codes. Columns that a
// newer data model moved elsewhere keep fixed values.
CDaoRowValues hodnotyPomeru(const CAoPracPomerS& p, bool sPriznaky)
{
    CDaoRowValues h;
    h.Byte("druh", p.GetDruh()).Byte("druh07", p.GetDruh07());
    if (sPriznaky)
        h.Short("logicky_neuplny", p.logicky_neuplny).Word("priorit", p.priorit);
    h.Word("soc_zdr_dan", 0)
        .Word("zapoc_mesice", p.zapoc_mesice)
        .Word("zapoc_mucast", p.zapoc_mucast)
        .Word("zapoc_trvale", p.GetZapocTrvale())
        .Word("flg_dovolena", p.GetFlgDovolena())
        .Word("proc_mm", p.GetProcMm())
        .Date("nastzac", p.GetNastzac())
        .Date("nastzam", p.GetNastzam())
        .Date("evidzac", p.GetEvidzac())
        .Date("praczac", p.GetPraczac())
        .Word("predpom", p.GetPredpom())
        .Date("nempzac", p.GetNempzac())
        .Date("duchzac", p.GetDuchzac())
        .Date("zdrpzac", p.GetZdrpzac())
        .Date("prackon", p.prackon)
        .Date("pracvyp", p.GetPracvyp())
        .Date("pdovzac", InitDatumNull())
        .Date("pdovkon", InitDatumNull())
        .Word("plzak_kod", p.GetPlzakKod())
        .Word("tarzv_kod", p.GetTarzvKod())
        .Long("icse", p.GetIcse())
        .Text("ppomer_cislo", p.GetPpomerCislo())
        .Text("pompopis", p.GetPompopis())
        .Text("kzam", p.GetKzam())
        .Word("konec_kod", p.konec_kod)
        .Word("kvalif_kod", p.GetKvalifKod())
        .Word("prcin_kod", p.GetPrcinKod())
        .Word("cizi_pojist_id", p.GetCiziPojistId())
        .Word("nastup_kod", p.GetNastupKod())
        .Word("pprac_kod", p.GetPpracKod())
        .Word("tdoba_kod", p.GetTdobaKod())
        .Text("funkce", p.GetFunkce())
        .Byte("platova_trtyp", p.GetPlatovaTrtyp())
        .Word("platova_trida", p.GetPlatovaTrida())
        .Byte("platovy_stupen", p.GetPlatovyStupen())
        .Long("stan_pdoba", p.stan_pdoba)
        .Word("praxe_roku", p.GetPraxeRoku())
        .Short("praxe_dnu", p.GetPraxeDnu())
        .Word("narokdovol", p.GetNarokdovol())
        .Word("narokzakld", p.GetNarokzakld())
        .Word("narokdodat", p.GetNarokdodat())
        .Short("proplpocmes", p.GetProplpocmes())
        .Short("vracpocmes", p.GetVracpocmes())
        .Short("kracpocmes", p.GetKracpocmes())
        .Short("vycerppocmes", p.GetVycerppocmes())
        .Word("vycerpbudouc", p.GetVycerpbudouc())
        .Short("l_proplpocmes", p.GetLProplpocmes())
        .Short("l_vracpocmes", p.GetLVracpocmes())
        .Short("l_kracpocmes", p.GetLKracpocmes())
        .Short("l_vycerppocmes", p.GetLVycerppocmes());
    return h;
}

CAoPracPomerS pomerZRadku(const CDaoPPomer& rs)
{
    CAoPracPomerS p(quint16(rs.m_cislo_pp));
    p.logicky_neuplny = rs.m_logicky_neuplny;
    p.priorit = quint16(rs.m_priorit);
    p.druh = rs.m_druh;
    p.druh07 = rs.m_druh07;
    p.zapoc_mesice = quint16(rs.m_zapoc_mesice);
    p.zapoc_mucast = quint16(rs.m_zapoc_mucast);
    p.zapoc_trvale = quint16(rs.m_zapoc_trvale);
    p.flg_dovolena = quint16(rs.m_flg_dovolena);
    p.proc_mm = quint16(rs.m_proc_mm);
    p.nastzac = rs.m_nastzac;
    p.nastzam = rs.m_nastzam;
    p.evidzac = rs.m_evidzac;
    p.praczac = rs.m_praczac;
    p.prackon = rs.m_prackon;
    p.nastup_kod = quint16(rs.m_nastup_kod);
    p.konec_kod = quint16(rs.m_konec_kod);
    p.pracvyp = rs.m_pracvyp;
    p.predpom = quint16(rs.m_predpom);
    p.nempzac = rs.m_nempzac;
    p.duchzac = rs.m_duchzac;
    p.cizi_pojist_id = quint16(rs.m_cizi_pojist_id);
    p.zdrpzac = rs.m_zdrpzac;
    p.pprac_kod = quint16(rs.m_pprac_kod);
    p.tdoba_kod = quint16(rs.m_tdoba_kod);
    p.kvalif_kod = quint16(rs.m_kvalif_kod);
    p.prcin_kod = quint16(rs.m_prcin_kod);
    p.praxe_roku = rs.m_praxe_roku;
    p.praxe_dnu = quint16(rs.m_praxe_dnu);
    p.platova_trtyp = rs.m_platova_trtyp;
    p.platova_trida = quint16(rs.m_platova_trida);
    p.platovy_stupen = rs.m_platovy_stupen;
    p.plzak_kod = quint16(rs.m_plzak_kod);
    p.tarzv_kod = quint16(rs.m_tarzv_kod);
    p.pompopis = rs.m_pompopis;
    p.ppomer_cislo = rs.m_ppomer_cislo;
    p.funkce = rs.m_funkce;
    p.kzam = rs.m_kzam;
    p.icse = rs.m_icse;
    p.narokdovol = quint16(rs.m_narokdovol);
    p.narokzakld = quint16(rs.m_narokzakld);
    p.narokdodat = quint16(rs.m_narokdodat);
    p.stan_pdoba = rs.m_stan_pdoba;
    p.proplpocmes = quint16(rs.m_proplpocmes);
    p.vracpocmes = quint16(rs.m_vracpocmes);
    p.kracpocmes = quint16(rs.m_kracpocmes);
    p.vycerppocmes = quint16(rs.m_vycerppocmes);
    p.vycerpbudouc = quint16(rs.m_vycerpbudouc);
    p.l_proplpocmes = quint16(rs.m_l_proplpocmes);
    p.l_vracpocmes = quint16(rs.m_l_vracpocmes);
    p.l_kracpocmes = quint16(rs.m_l_kracpocmes);
    p.l_vycerppocmes = quint16(rs.m_l_vycerppocmes);
    return p;
}

} // namespace

bool CDaoZulpasData::LoadPomery(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPPomer rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    bool nacteno = false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        stroj.AddPomer(pomerZRadku(rs));
        nacteno = true;
    }
    rs.Close();
    return nacteno;
}

void CDaoZulpasData::InsertPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Insert(CDaoPPomer(nullptr),
                                klicPomeru(firma, pracovnik, pomer.cislo_pp)
                                    .Short("logicky_neuplny", pomer.logicky_neuplny)
                                    .Word("priorit", pomer.priorit),
                                hodnotyPomeru(pomer, false));
}

void CDaoZulpasData::UpdatePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    CDaoRowMapper(*this).Update(CDaoPPomer(nullptr), klicPomeru(firma, pracovnik, pomer.cislo_pp),
                                hodnotyPomeru(pomer, true));
}

void CDaoZulpasData::DeletePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer)
{
    DeleteUvazekPomer(firma, pracovnik, pomer.cislo_pp);
    DeleteNepritPomer(firma, pracovnik, pomer.cislo_pp);
    DeleteMzdaPomer(firma, pracovnik, pomer.cislo_pp);
    CDaoRowMapper(*this).Delete(CDaoPPomer(nullptr), klicPomeru(firma, pracovnik, pomer.cislo_pp));
}

void CDaoZulpasData::DeletePomerPrac(qint32 firma, qint32 pracovnik)
{
    DeleteUvazekPrac(firma, pracovnik);
    DeleteNepritPrac(firma, pracovnik);
    DeleteMzdaPrac(firma, pracovnik);
    CDaoRowMapper(*this).Delete(
        CDaoPPomer(nullptr),
        CDaoRowValues().Long("pracovnik_id", pracovnik).Long("firma_id", firma));
}

quint16 CDaoZulpasData::LoadPomeryVyber(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi,
                                        CAoPomeryVyber& pomery)
{
    CDaoPPomer rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    quint16 pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString text;
        AppendRadky4(text, rs.m_pompopis, FormatDatum(rs.m_praczac), FormatDatum(rs.m_prackon),
                     FormatDruhObdobi(obdobi, rs.m_druh, rs.m_druh07));
        pomery.Insert(
            CAoPomerVyber(quint8(rs.m_cislo_pp & 0xFF), rs.m_druh, rs.m_praczac, rs.m_prackon),
            text);
        ++pocet;
    }
    rs.Close();
    return pocet;
}

int CDaoZulpasData::ExistsPomerPopis(qint32 firma, const QString& osobniCislo, const QString& popis)
{
    CDaoSqlText dotaz(QStringLiteral("SELECT COUNT(*) as pocet FROM [PRAC] t, [PPOMER] p  WHERE "));
    const QString kAnd = QStringLiteral(" AND");
    AddWhereLong(dotaz, kAnd, QStringLiteral("[t].[firma_id]"), firma);
    AddWhereLong(dotaz, kAnd, QStringLiteral("[p].[firma_id]"), firma);
    AddWhereString(dotaz, kAnd, QStringLiteral("[t].[osobni_cislo]"), osobniCislo);
    dotaz += QStringLiteral(" [t].[ppracovnik_id]=[p].[pracovnik_id] AND ");
    AddWhereString(dotaz, {}, QStringLiteral("[p].[pompopis]"), popis);
    return CountRecords(dotaz, true) >= 1 ? 1 : 0;
}
