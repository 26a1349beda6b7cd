// The employee's side tables: insurer registrations (POJISTITEL), health-insurer notices
// (HLASENI_ZP), the absence register (PRAC_NEPRIT) and the further personal data (OSDATA).

#include "common/CAoDataCache.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracNepritS.h"
#include "common/CItemSink.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/PracRecordsets.h"
#include "platform/StringTable.h"

namespace {

constexpr qint16 kDruhCiziPojistitel = 10;

CDaoRowValues hodnotyPojistitele(const CAoPojistitelS& p)
{
    CDaoRowValues hodnoty;
    hodnoty.Word("stat_kod", p.stat_kod)
        .LongOrNull("adresa_id", p.adresa_id)
        .LongOrNull("org_id", p.org_id)
        .Text("cislo_poj", p.cislo_poj)
        .Short("druh_cssz", p.druh_cssz)
        .Short("info_cssz", p.info_cssz)
        .ShortOrNull("nepritkod", p.nepritkod)
        .Long("pocjed", p.pocjed)
        .Long("sazba", p.sazba)
        .Long("hodnota", p.hodnota)
        .ShortOrNull("zdrav_kod", p.zdrav_kod)
        .ShortOrNull("zpsst_kod", p.zpsst_kod)
        .Date("plati_od", p.plati_od)
        .Date("plati_do", p.plati_do);
    return hodnoty;
}

CDaoRowValues klicHlaseni(qint32 firma, qint32 pracovnik, quint16 mesic, const CAoHlaseniZPS& h)
{
    return klicPracovnika(firma, pracovnik).Word("mesic", mesic).Byte("cislo", h.cislo);
}

// The columns of a notice after its key, in the order of the table's UPDATE.
CDaoRowValues hodnotyHlaseni(const CAoHlaseniZPS& h)
{
    CDaoRowValues hodnoty;
    hodnoty.Date("datum", h.datum)
        .Word("kod", h.kod)
        .Text("cislo_pojist", h.cislo_pojist)
        .Text("cislo_pojist1", h.cislo_pojist1)
        .Byte("cizin_pojist", h.cizin_pojist)
        .Byte("cizin_pojist1", h.cizin_pojist1)
        .Long("zdravpoj_id", h.zdravpoj_id)
        .Word("informace", h.informace)
        .Date("plati_od", h.plati_od)
        .Date("plati_do", h.plati_do)
        .Long("pocjed", h.pocjed)
        .Long("sazba", h.sazba)
        .Long("hodnota", h.hodnota)
        .Word("mesic_zad", h.mesic_zad)
        .Byte("zruseno", h.zruseno);
    return hodnoty;
}

CDaoRowValues hodnotyNepritomnosti(const CAoPracNepritS& n, bool sCislem)
{
    CDaoRowValues hodnoty;
    hodnoty.Word("cislo_ser", n.cislo_ser);
    if (sCislem)
        hodnoty.Word("cislo", n.cislo);
    hodnoty.Word("kod", n.kod)
        .Word("mesic", n.mesic)
        .Word("cislo_pp", n.cislo_pp)
        .Word("cislo_obj", n.cislo_obj)
        .Long("hodnota", n.hodnota)
        .Word("informace", n.informace)
        .Word("inforauto", n.inforauto)
        .Date("zacat", n.zacat)
        .Date("konec", n.konec)
        .Date("porod", n.porod)
        .Word("pocet_dny", n.pocet_dny)
        .Text("nazev_zam", n.nazev_zam)
        .Text("ickod_zam", n.ickod_zam)
        .Text("cisdoklad", n.cisdoklad);
    return hodnoty;
}

CDaoRowValues hodnotyOsobnichUdaju(const CAoPerson& o)
{
    CDaoRowValues hodnoty;
    hodnoty.Text("osd_jkov", o.osd_jkov)
        .Word("osd_vzdel_kod", o.osd_vzdel_kod)
        .Word("osd_oborv_kod", o.osd_oborv_kod)
        .Byte("osd_skup_ridic", o.osd_skup_ridic)
        .Text("osd_telefon1", o.osd_telefon1)
        .Byte("osd_telefon1_typ", o.osd_telefon1_typ)
        .Text("osd_telefon2", o.osd_telefon2)
        .Byte("osd_telefon2_typ", o.osd_telefon2_typ)
        .Byte("osd_vojak", o.osd_vojak)
        .Text("osdata", o.osdata)
        .Text("poznamka", o.poznamka)
        .Text("pracemail", o.pracemail)
        .Text("praccertp", o.praccertp)
        .Text("predchozi", o.predchozi)
        .Bool("prech_adr_eldp", o.prech_adr_eldp)
        .Long("prech_adr", o.prech_adr);
    return hodnoty;
}

} // namespace

// ---- POJISTITEL ----

void CDaoZulpasData::LoadPojistitel(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPojistitel rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        stroj.AddPojistitel(CAoPojistitelS(
            quint16(rs.m_cislo), quint16(rs.m_stat_kod), GetLongOrDefault(rs, rs.m_adresa_id, 0),
            GetLongOrDefault(rs, rs.m_org_id, 0), rs.m_cislo_poj, rs.m_druh_cssz, rs.m_info_cssz,
            rs.m_nepritkod, rs.m_pocjed, rs.m_sazba, rs.m_hodnota, rs.m_zdrav_kod, rs.m_zpsst_kod,
            rs.m_plati_od, rs.m_plati_do));
    }
    rs.Close();
}

void CDaoZulpasData::InsertPojistitel(qint32 firma, qint32 pracovnik,
                                      const CAoPojistitelS& pojistitel)
{
    CDaoRowMapper(*this).Insert(CDaoPojistitel(nullptr),
                                klicPracovnika(firma, pracovnik).Word("cislo", pojistitel.cislo),
                                hodnotyPojistitele(pojistitel));
}

void CDaoZulpasData::UpdatePojistitel(qint32 firma, qint32 pracovnik,
                                      const CAoPojistitelS& pojistitel,
                                      const CAoPojistitelS* precteno)
{
    CDaoRowMapper(*this).Update(
        CDaoPojistitel(nullptr), klicPracovnika(firma, pracovnik).Word("cislo", pojistitel.cislo),
        hodnotyPojistitele(pojistitel), ReadColumns(precteno, hodnotyPojistitele));
}

void CDaoZulpasData::DeletePojistitel(qint32 firma, qint32 pracovnik,
                                      const CAoPojistitelS& pojistitel)
{
    CDaoRowMapper(*this).Delete(CDaoPojistitel(nullptr),
                                klicPracovnika(firma, pracovnik).Word("cislo", pojistitel.cislo));
}

void CDaoZulpasData::DeletePojistitelPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPojistitel(nullptr), klicPracovnika(firma, pracovnik));
}

int CDaoZulpasData::FillComboCizPojistitel(CItemSink* combo,
                                           const QList<CAoPojistitelS>& pojistitele,
                                           const CAoDataCache& cache)
{
    AddComboItemTextWord(combo, platform::tr(kTextNezadano), 0);
    int pocet = 0;
    for (const CAoPojistitelS& pojistitel : pojistitele) {
        if (pojistitel.druh_cssz != kDruhCiziPojistitel)
            continue;
        QString text = u'[' + pojistitel.FormatStat(cache) + QStringLiteral("] ");
        if (pojistitel.org_id != 0) {
            if (const CAoOrganAdresa* organizace = cache.GetOrganAdresa(pojistitel.org_id))
                text += organizace->organizace.nazev;
        }
        AddComboItemTextWord(combo, text, pojistitel.cislo);
        ++pocet;
    }
    return pocet;
}

// ---- HLASENI_ZP ----

void CDaoZulpasData::LoadHlaseniZP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoHlaseniZP rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoHlaseniZPS hlaseni;
        hlaseni.cislo = rs.m_cislo;
        hlaseni.datum = rs.m_datum;
        hlaseni.kod = quint16(rs.m_kod);
        hlaseni.cislo_pojist = rs.m_cislo_pojist;
        hlaseni.cizin_pojist = rs.m_cizin_pojist;
        hlaseni.cislo_pojist1 = rs.m_cislo_pojist1;
        hlaseni.cizin_pojist1 = rs.m_cizin_pojist1;
        hlaseni.zdravpoj_id = GetLongOrDefault(rs, rs.m_zdravpoj_id, 0);
        hlaseni.informace = quint16(rs.m_informace);
        hlaseni.plati_od = rs.m_plati_od;
        hlaseni.plati_do = rs.m_plati_do;
        hlaseni.pocjed = rs.m_pocjed;
        hlaseni.sazba = rs.m_sazba;
        hlaseni.hodnota = rs.m_hodnota;
        hlaseni.mesic = quint16(rs.m_mesic);
        hlaseni.mesic_zad = quint16(rs.m_mesic_zad);
        hlaseni.zruseno = quint8(rs.m_zruseno & 0xFF);
        stroj.AddHlaseniZP(hlaseni);
    }
    rs.Close();
}

void CDaoZulpasData::InsertHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                     const CAoHlaseniZPS& hlaseni)
{
    CDaoRowValues hodnoty = klicPracovnika(firma, pracovnik);
    hodnoty.Word("mesic", mesic)
        .Word("mesic_zad", hlaseni.mesic_zad)
        .Date("datum", hlaseni.datum)
        .Word("kod", hlaseni.kod)
        .Text("cislo_pojist", hlaseni.cislo_pojist)
        .Text("cislo_pojist1", hlaseni.cislo_pojist1)
        .Byte("cizin_pojist", hlaseni.cizin_pojist)
        .Byte("cizin_pojist1", hlaseni.cizin_pojist1)
        .Long("zdravpoj_id", hlaseni.zdravpoj_id)
        .Byte("cislo", hlaseni.cislo)
        .Word("informace", hlaseni.informace)
        .Date("plati_od", hlaseni.plati_od)
        .Date("plati_do", hlaseni.plati_do)
        .Long("pocjed", hlaseni.pocjed)
        .Long("sazba", hlaseni.sazba)
        .Long("hodnota", hlaseni.hodnota)
        .Byte("zruseno", hlaseni.zruseno);
    CDaoSqlText sloupce;
    CDaoSqlText literaly;
    BeginInsert(CDaoHlaseniZP(nullptr), sloupce, literaly);
    hodnoty.ComposeInsert(*this, sloupce, literaly);
    CDaoSqlText statement;
    FinishInsert(statement, sloupce, literaly);
    // The notices are rebuilt at every computation; one that the database refuses is left out
    // and the computation goes on.
    try {
        ExecuteStatement(statement);
    } catch (const CDaoException&) {
    }
}

void CDaoZulpasData::UpdateHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                     const CAoHlaseniZPS& hlaseni, const CAoHlaseniZPS* precteno)
{
    CDaoRowMapper(*this).Update(CDaoHlaseniZP(nullptr),
                                klicHlaseni(firma, pracovnik, mesic, hlaseni),
                                hodnotyHlaseni(hlaseni), ReadColumns(precteno, hodnotyHlaseni));
}

void CDaoZulpasData::DeleteHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                                     const CAoHlaseniZPS& hlaseni)
{
    CDaoRowMapper(*this).Delete(CDaoHlaseniZP(nullptr),
                                klicHlaseni(firma, pracovnik, mesic, hlaseni));
}

void CDaoZulpasData::DeleteHlaseniZPPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoHlaseniZP(nullptr), klicPracovnika(firma, pracovnik));
}

void CDaoZulpasData::DeleteHlaseniZPMesic(qint32 firma, quint16 mesic)
{
    CDaoRowMapper(*this).Delete(CDaoHlaseniZP(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

// ---- PRAC_NEPRIT ----

void CDaoZulpasData::LoadPracNeprit(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj)
{
    CDaoPracNeprit rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPracNepritS neprit;
        neprit.cislo_ser = quint16(rs.m_cislo_ser);
        neprit.cislo = quint16(rs.m_cislo);
        neprit.kod = quint16(rs.m_kod);
        neprit.mesic = quint16(rs.m_mesic);
        neprit.cislo_pp = quint16(rs.m_cislo_pp);
        neprit.cislo_obj = quint16(rs.m_cislo_obj);
        neprit.hodnota = rs.m_hodnota;
        neprit.informace = quint16(rs.m_informace);
        neprit.inforauto = quint16(rs.m_inforauto);
        neprit.zacat = rs.m_zacat;
        neprit.konec = rs.m_konec;
        neprit.porod = rs.m_porod;
        neprit.pocet_dny = quint16(rs.m_pocet_dny);
        neprit.nazev_zam = rs.m_nazev_zam;
        neprit.ickod_zam = rs.m_ickod_zam;
        neprit.cisdoklad = rs.m_cisdoklad;
        stroj.AddPracNeprit(neprit);
    }
    rs.Close();
}

void CDaoZulpasData::InsertPracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit)
{
    CDaoRowMapper(*this).Insert(CDaoPracNeprit(nullptr), klicPracovnika(firma, pracovnik),
                                hodnotyNepritomnosti(neprit, true));
}

void CDaoZulpasData::UpdatePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit,
                                      const CAoPracNepritS* precteno)
{
    const auto hodnoty = [](const CAoPracNepritS& n) { return hodnotyNepritomnosti(n, false); };
    CDaoRowMapper(*this).Update(CDaoPracNeprit(nullptr),
                                klicPracovnika(firma, pracovnik).Word("cislo", neprit.cislo),
                                hodnoty(neprit), ReadColumns(precteno, hodnoty));
}

void CDaoZulpasData::DeletePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit)
{
    CDaoRowMapper(*this).Delete(CDaoPracNeprit(nullptr),
                                klicPracovnika(firma, pracovnik).Word("cislo", neprit.cislo));
}

void CDaoZulpasData::DeletePracNepritPrac(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoPracNeprit(nullptr), klicPracovnika(firma, pracovnik));
}

// ---- OSDATA ----

int CDaoZulpasData::LoadOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person)
{
    CDaoOsdata rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    if (rs.IsEOF())
        return 0;
    person.osd_jkov = rs.m_osd_jkov;
    person.osd_vzdel_kod = quint16(rs.m_osd_vzdel_kod);
    person.osd_oborv_kod = quint16(rs.m_osd_oborv_kod);
    person.osd_skup_ridic = rs.m_osd_skup_ridic;
    person.osd_telefon1 = rs.m_osd_telefon1;
    person.osd_telefon1_typ = rs.m_osd_telefon1_typ;
    person.osd_telefon2 = rs.m_osd_telefon2;
    person.osd_telefon2_typ = rs.m_osd_telefon2_typ;
    person.osd_vojak = rs.m_osd_vojak;
    person.osdata = rs.m_osdata;
    person.poznamka = rs.m_poznamka;
    person.pracemail = rs.m_pracemail;
    person.praccertp = rs.m_praccertp;
    person.predchozi = rs.m_predchozi;
    person.prech_adr_eldp = rs.m_prech_adr_eldp != 0;
    person.prech_adr = rs.m_prech_adr;
    person.ulozeno = true;
    return 1;
}

void CDaoZulpasData::UpdateOsdata(qint32 firma, qint32 pracovnik, const CAoPerson& person,
                                  const CAoPerson* precteno)
{
    CDaoRowMapper(*this).Update(CDaoOsdata(nullptr), klicPracovnika(firma, pracovnik),
                                hodnotyOsobnichUdaju(person),
                                ReadColumns(precteno, hodnotyOsobnichUdaju));
}

void CDaoZulpasData::InsertOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person)
{
    CDaoRowMapper(*this).Insert(CDaoOsdata(nullptr), klicPracovnika(firma, pracovnik),
                                hodnotyOsobnichUdaju(person));
    person.ulozeno = true;
}

void CDaoZulpasData::DeleteOsdata(qint32 firma, qint32 pracovnik)
{
    CDaoRowMapper(*this).Delete(CDaoOsdata(nullptr), klicPracovnika(firma, pracovnik),
                                CDaoRowMapper::Runner::Prepared);
}
