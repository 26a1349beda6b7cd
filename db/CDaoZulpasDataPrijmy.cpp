// The employee's income records for state social support (PRIJMY_SSP), yearly income records
// per payer (PRIJMY) with their declaration items (PROHLASENI), monthly taxable income
// (PRIJMY_MES) and family members (RODINA).

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/Lookups.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/PrijmyRecordsets.h"

namespace {

// The tax items that name a family member in their `cislo_stred`: the reliefs for mortgage
// interest, the spouse, a child and a student.
constexpr const char* kKodyUlevClena = "[kod] in (3039, 3053, 3048, 3036, 3038, 3065, 3063) ";

CDaoRowValues klicRoku(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce)
{
    return klicPracovnika(firma, pracovnik).Word("rok", rok).Byte("cislo_platce", cisloPlatce);
}

quint16 rokKodu(quint16 mesic)
{
    return quint16(GetRokFromKod(mesic));
}

CDaoRowValues hodnotySSP(const CAoPrijmySSPS& p)
{
    CDaoRowValues hodnoty;
    hodnoty.Word("rok", rokKodu(p.mesic))
        .Byte("ctvrtleti", quint8(GetCisloCtvrtleti(GetMesicFromKod(p.mesic))))
        .Long("vzspoj", p.vzspoj)
        .Long("prijem", p.prijem)
        .Long("dnp", p.dnp)
        .Long("nahrzp", p.nahrzp);
    return hodnoty;
}

// A yearly income record of one payer; an address id of 0 is written as NULL.
struct VazbaRoku
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("rok", r.rok);
        p("cislo_platce", r.cislo_platce);
        p("platce", r.platce);
        p("dic_platce", r.dic_platce);
        p("dic_drezid", r.dic_drezid);
        p("stat_rezident", r.stat_rezident);
        CDaoVazbaRadku::CisloNeboNull(p, "rezidadr_id", r.rezidadr_id);
        p("obdobi", r.obdobi);
        p("nez_prijem", r.nez_prijem);
        p("nez_pojistne", r.nez_pojistne);
        p("zal_prijem", r.zal_prijem);
        p("zal_pojistne", r.zal_pojistne);
        p("zaloha", r.zaloha);
        p("sraz_prijem", r.sraz_prijem);
        p("sraz_pojistne", r.sraz_pojistne);
        p("srazka", r.srazka);
        p("popl_sleva", r.popl_sleva);
        p("popl_bonus", r.popl_bonus);
        p("deti_sleva", r.deti_sleva);
        p("deti_bonus", r.deti_bonus);
        p("penzpoj", r.penzpoj);
        p("penzppr", r.penzppr);
        p("kzivpoj", r.kzivpoj);
        p("kzivppr", r.kzivppr);
        p("duchod", r.duchod);
        p("dar", r.dar);
        p("dar_povod", r.dar_povod);
        p("odbory", r.odbory);
        p("zkousky", r.zkousky);
        p("osobaozp", r.osobaozp);
        p("hypodpoc", r.hypodpoc);
        p("hypoteka", r.hypoteka);
        p("pocmeshyp", r.pocmeshyp);
        p("pocucasthyp", r.pocucasthyp);
        p("zal_zuctovat", r.zal_zuctovat);
        p("sraz_zuctovat", r.sraz_zuctovat);
        p("mesic_zuctovani", r.mesic_zuctovani);
        p("den_zuctovani", r.den_zuctovani);
    }
};

const CDaoTabulkaRadku<CAoDanRok, VazbaRoku>& roky()
{
    static const CDaoTabulkaRadku<CAoDanRok, VazbaRoku> tabulka(QStringLiteral("PRIJMY"));
    return tabulka;
}

CDaoRowValues castkyMesice(const CAoPrijmyMesS& p)
{
    CDaoRowValues hodnoty;
    hodnoty.Long("nez_prijem", p.nez_prijem)
        .Long("nez_pojistne", p.nez_pojistne)
        .Long("zal_prijem", p.zal_prijem)
        .Long("zal_pojistne", p.zal_pojistne)
        .Long("zaloha", p.zaloha)
        .Long("sraz_prijem", p.sraz_prijem)
        .Long("sraz_pojistne", p.sraz_pojistne)
        .Long("srazka", p.srazka)
        .Long("popl_sleva", p.popl_sleva)
        .Long("popl_bonus", p.popl_bonus)
        .Long("deti_sleva", p.deti_sleva)
        .Long("deti_bonus", p.deti_bonus)
        .Long("penzppr", p.penzppr)
        .Long("kzivppr", p.kzivppr);
    return hodnoty;
}

CDaoRowValues udajeClena(const CAoRodinaS& c)
{
    CDaoRowValues hodnoty;
    hodnoty.Text("rodcislo_ico", c.rodcislo_ico)
        .Date("datum_narozeni", c.datum_narozeni)
        .Byte("pohlavi", c.pohlavi)
        .Byte("nema_rodcis", c.nema_rodcis)
        .Text("prijmeni_nazev", c.prijmeni_nazev)
        .Text("jmeno", c.jmeno)
        .Text("titul_pred", c.titul_pred)
        .Text("titul_za", c.titul_za)
        .Byte("pomer", c.pomer)
        .Long("sniz_urok", c.sniz_urok); // read with the row, so written with it too
    return hodnoty;
}

} // namespace

// ---- PRIJMY_SSP ----

void CDaoZulpasData::LoadPrijmySSP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPrijmySSP rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPrijmySSPS prijem;
        prijem.mesic = GetObdobiKod(ObdobiFromKod(quint16(rs.m_mesic)));
        prijem.vzspoj = rs.m_vzspoj;
        prijem.prijem = rs.m_prijem;
        prijem.dnp = rs.m_dnp;
        prijem.nahrzp = rs.m_nahrzp;
        stroj.AddPrijemSSP(prijem);
    }
    rs.Close();
}

void CDaoZulpasData::InsertPrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS& prijem)
{
    CDaoRowMapper(*this).Insert(CDaoPrijmySSP(nullptr),
                                klicPracovnika(firma, pracovnik).Word("mesic", prijem.mesic),
                                hodnotySSP(prijem));
}

void CDaoZulpasData::UpdatePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS& prijem,
                                     const CAoPrijmySSPS* precteno)
{
    CDaoRowMapper(*this).Update(CDaoPrijmySSP(nullptr),
                                klicPracovnika(firma, pracovnik).Word("mesic", prijem.mesic),
                                hodnotySSP(prijem), ReadColumns(precteno, hodnotySSP));
}

void CDaoZulpasData::DeletePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS* prijem)
{
    CDaoRowValues klic = klicPracovnika(firma, pracovnik);
    if (prijem)
        klic.Word("mesic", prijem->mesic);
    CDaoRowMapper(*this).Delete(CDaoPrijmySSP(nullptr), klic);
}

void CDaoZulpasData::DeletePrijmySSPRok(qint32 firma, quint16 rok)
{
    CDaoRowMapper(*this).Delete(CDaoPrijmySSP(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PRIJMY ----

void CDaoZulpasData::LoadPrijmy(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPrijmy rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext())
        stroj.AddDanRok(roky().Nacti(rs));
    rs.Close();
}

void CDaoZulpasData::InsertPrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    roky().Insert(*this, {firma, pracovnik}, danRok);
}

void CDaoZulpasData::UpdatePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    roky().Update(*this, {firma, pracovnik}, danRok);
}

void CDaoZulpasData::DeletePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok)
{
    DeleteProhlaseniPlatce(firma, pracovnik, danRok.rok, danRok.cislo_platce);
    roky().Delete(*this, {firma, pracovnik}, danRok);
}

void CDaoZulpasData::DeletePrijmyPrac(qint32 firma, qint32 pracovnik)
{
    DeleteProhlaseniPrac(firma, pracovnik);
    roky().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasData::DeletePrijmyRok(qint32 firma, quint16 rok)
{
    DeleteProhlaseniRok(firma, rok);
    CDaoRowMapper(*this).Delete(CDaoPrijmy(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PROHLASENI ----

void CDaoZulpasData::LoadProhlaseni(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoProhlaseni rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoProhlaseniPolozka polozka;
        polozka.kod = quint16(rs.m_kod);
        polozka.cislo = rs.m_cislo;
        polozka.cislo_prisl = GetShortOrDefault(rs, rs.m_cislo_prisl, 0);
        polozka.obdobi = rs.m_obdobi;
        stroj.AddProhlaseni(quint16(rs.m_rok), rs.m_cislo_platce, polozka);
    }
    rs.Close();
}

void CDaoZulpasData::InsertProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                      quint8 cisloPlatce, const CAoProhlaseniPolozka& polozka)
{
    CDaoRowMapper(*this).Insert(CDaoProhlaseni(nullptr),
                                klicRoku(firma, pracovnik, rok, cisloPlatce)
                                    .Word("kod", polozka.kod)
                                    .Byte("cislo", polozka.cislo),
                                CDaoRowValues()
                                    .ShortOrNull("cislo_prisl", polozka.cislo_prisl)
                                    .Long("obdobi", polozka.obdobi));
}

void CDaoZulpasData::UpdateProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                      quint8 cisloPlatce, const CAoProhlaseniPolozka& polozka)
{
    CDaoRowMapper(*this).Update(
        CDaoProhlaseni(nullptr),
        klicRoku(firma, pracovnik, rok, cisloPlatce)
            .Word("kod", polozka.kod)
            .Byte("cislo", polozka.cislo),
        CDaoRowValues().Short("cislo_prisl", polozka.cislo_prisl).Long("obdobi", polozka.obdobi));
}

void CDaoZulpasData::DeleteProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok,
                                      quint8 cisloPlatce, const CAoProhlaseniPolozka& polozka)
{
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr),
                                klicRoku(firma, pracovnik, rok, cisloPlatce)
                                    .Word("kod", polozka.kod)
                                    .Byte("cislo", polozka.cislo));
}

void CDaoZulpasData::DeleteProhlaseniPlatce(qint32 firma, qint32 pracovnik, quint16 rok,
                                            quint8 cisloPlatce)
{
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr),
                                klicRoku(firma, pracovnik, rok, cisloPlatce));
}

void CDaoZulpasData::DeleteProhlaseniPracRok(qint32 firma, qint32 pracovnik, quint16 rok)
{
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr),
                                klicPracovnika(firma, pracovnik).Word("rok", rok));
}

void CDaoZulpasData::DeleteProhlaseniPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr), klicPracovnika(firma, pracovnik));
}

void CDaoZulpasData::DeleteProhlaseniRok(qint32 firma, quint16 rok)
{
    CDaoRowMapper(*this).Delete(CDaoProhlaseni(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- PRIJMY_MES ----

void CDaoZulpasData::LoadPrijmyMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPrijmyMes rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPrijmyMesS p;
        p.mesic = quint16(rs.m_mesic);
        p.cislo_platce = rs.m_cislo_platce;
        p.nez_prijem = rs.m_nez_prijem;
        p.nez_pojistne = rs.m_nez_pojistne;
        p.zal_prijem = rs.m_zal_prijem;
        p.zal_pojistne = rs.m_zal_pojistne;
        p.zaloha = rs.m_zaloha;
        p.sraz_prijem = rs.m_sraz_prijem;
        p.sraz_pojistne = rs.m_sraz_pojistne;
        p.srazka = rs.m_srazka;
        p.popl_sleva = rs.m_popl_sleva;
        p.popl_bonus = rs.m_popl_bonus;
        p.deti_sleva = rs.m_deti_sleva;
        p.deti_bonus = rs.m_deti_bonus;
        p.penzppr = rs.m_penzppr;
        p.kzivppr = rs.m_kzivppr;
        stroj.AddPrijemMes(p);
    }
    rs.Close();
}

void CDaoZulpasData::InsertPrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem)
{
    CDaoRowMapper(*this).Insert(CDaoPrijmyMes(nullptr),
                                klicPracovnika(firma, pracovnik)
                                    .Word("mesic", prijem.mesic)
                                    .Byte("cislo_platce", prijem.cislo_platce)
                                    .Word("rok", rokKodu(prijem.mesic)),
                                castkyMesice(prijem));
}

void CDaoZulpasData::UpdatePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem,
                                     const CAoPrijmyMesS* precteno)
{
    CDaoRowMapper(*this).Update(CDaoPrijmyMes(nullptr),
                                klicPracovnika(firma, pracovnik)
                                    .Word("mesic", prijem.mesic)
                                    .Byte("cislo_platce", prijem.cislo_platce),
                                castkyMesice(prijem), ReadColumns(precteno, castkyMesice));
}

void CDaoZulpasData::DeletePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem)
{
    CDaoRowMapper(*this).Delete(CDaoPrijmyMes(nullptr),
                                klicPracovnika(firma, pracovnik)
                                    .Word("mesic", prijem.mesic)
                                    .Byte("cislo_platce", prijem.cislo_platce));
}

void CDaoZulpasData::DeletePrijmyMesPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPrijmyMes(nullptr), klicPracovnika(firma, pracovnik));
}

void CDaoZulpasData::DeletePrijmyMesRok(qint32 firma, quint16 rok)
{
    CDaoRowMapper(*this).Delete(CDaoPrijmyMes(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("rok", rok));
}

// ---- RODINA ----

void CDaoZulpasData::LoadRodina(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoRodina rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoRodinaS clen;
        clen.cislo_prisl = quint16(rs.m_cislo_prisl);
        clen.rodcislo_ico = rs.m_rodcislo_ico;
        clen.datum_narozeni = rs.m_datum_narozeni;
        clen.pohlavi = rs.m_pohlavi;
        clen.nema_rodcis = rs.m_nema_rodcis;
        clen.prijmeni_nazev = rs.m_prijmeni_nazev;
        clen.jmeno = rs.m_jmeno;
        clen.titul_pred = rs.m_titul_pred;
        clen.titul_za = rs.m_titul_za;
        clen.pomer = rs.m_pomer;
        clen.sniz_dan = CAoObdobi(rs.m_sniz_danmes, quint16(rs.m_sniz_danrok));
        clen.sniz_urok = rs.m_sniz_urok;
        stroj.AddRodina(clen);
    }
    rs.Close();
}

void CDaoZulpasData::InsertRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen)
{
    CDaoRowValues hodnoty = udajeClena(clen);
    hodnoty.Byte("sniz_danmes", clen.sniz_dan.GetMesic())
        .Word("cislo_prisl", clen.cislo_prisl)
        .Word("sniz_danrok", clen.sniz_dan.GetRok());
    CDaoRowMapper(*this).Insert(
        CDaoRodina(nullptr),
        CDaoRowValues().Long("pracovnik_id", pracovnik).Long("firma_id", firma), hodnoty);
}

void CDaoZulpasData::UpdateRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen,
                                  const CAoRodinaS* precteno)
{
    const auto hodnoty = [](const CAoRodinaS& c) {
        CDaoRowValues v = udajeClena(c);
        v.Word("sniz_danrok", c.sniz_dan.GetRok()).Byte("sniz_danmes", c.sniz_dan.GetMesic());
        return v;
    };
    CDaoRowMapper(*this).Update(
        CDaoRodina(nullptr), klicPracovnika(firma, pracovnik).Word("cislo_prisl", clen.cislo_prisl),
        hodnoty(clen), ReadColumns(precteno, hodnoty));
}

void CDaoZulpasData::DeleteRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen)
{
    // A member that a relief item of the employee's months names stays: the delete then
    // removes nothing.
    CDaoRowFilter filtr(klicPracovnika(firma, pracovnik).Word("cislo_prisl", clen.cislo_prisl));
    filtr.Condition(CDaoSqlText(QStringLiteral(
        "NOT EXISTS (SELECT * FROM [DAN] WHERE [DAN].[kod] in (3039, 3053, 3048, 3036, 3038, "
        "3065, 3063)  AND [DAN].[firma_id]=[RODINA].[firma_id] AND "
        "[DAN].[pracovnik_id]=[RODINA].[pracovnik_id] AND "
        "[DAN].[cislo_stred]=[RODINA].[cislo_prisl])")));
    CDaoRowMapper(*this).Delete(CDaoRodina(nullptr), filtr);
}

void CDaoZulpasData::DeleteRodinaPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoRodina(nullptr), klicPracovnika(firma, pracovnik));
}

void CDaoZulpasData::DeleteRodinaBezProhlaseni(qint32 firma, quint8 pomer)
{
    CDaoRowFilter filtr(CDaoRowValues().Long("firma_id", firma).Byte("pomer", pomer));
    filtr.Condition(
        CDaoSqlText(QStringLiteral("NOT EXISTS (SELECT * FROM [PROHLASENI] WHERE "
                                   "[PROHLASENI].[firma_id]=[RODINA].[firma_id] AND "
                                   "[PROHLASENI].[pracovnik_id]=[RODINA].[pracovnik_id] AND "
                                   "[PROHLASENI].[cislo_prisl]=[RODINA].[cislo_prisl])")));
    CDaoRowMapper(*this).Delete(CDaoRodina(nullptr), filtr);
}

qint32 CDaoZulpasData::CountDanRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen)
{
    CDaoRowFilter filtr(
        klicPracovnika(firma, pracovnik).Long("cislo_stred", qint32(clen.cislo_prisl)));
    filtr.Condition(CDaoSqlText(QString::fromLatin1(kKodyUlevClena)));
    return CDaoRowMapper(*this).Count(CDaoDan(nullptr), filtr);
}
