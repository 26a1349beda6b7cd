// Employee master rows (table PRAC).

#include "common/CAoPracovnik.h"
#include "common/TextUtils.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/DataSqlNames.h"
#include "db/TextWidthRule.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/PomerDovolenaRecordsets.h"
#include "db/recordsets/PomerMesicRecordsets.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/PrijmyRecordsets.h"
#include "db/recordsets/ReldpRecordsets.h"

namespace {

const QString kPPracovnikId = QStringLiteral("ppracovnik_id");

CAoPracovnik CtiPracovnika(const CDaoPrac& rs)
{
    CAoPracovnik p;
    p.ppracovnik_id = rs.m_ppracovnik_id;
    p.logicky_zrusen = rs.m_logicky_zrusen;
    p.person_info = rs.m_person_info;
    p.logicky_neuplny = rs.m_logicky_neuplny;
    p.rodne_cislo = rs.m_rodne_cislo;
    p.rodne_prijmeni = rs.m_rodne_prijmeni;
    p.prijmeni = rs.m_prijmeni;
    p.jmeno = rs.m_jmeno;
    p.titul_pred = rs.m_titul_pred;
    p.titul_za = rs.m_titul_za;
    p.misto_narozeni = rs.m_misto_narozeni;
    p.stat_narozeni = rs.m_stat_narozeni;
    p.datum_narozeni = rs.m_datum_narozeni;
    p.pohlavi = rs.m_pohlavi;
    p.nema_rodcis = rs.m_nema_rodcis;
    p.rodst_kod = rs.m_rodst_kod;
    p.osamel_ziv = rs.m_osamel_ziv;
    p.dovjenodpr = rs.m_dovjenodpr;
    p.zap_puv_datum = rs.m_zap_puv_datum;
    p.zap_puv_roku = rs.m_zap_puv_roku;
    p.zap_puv_dnu = rs.m_zap_puv_dnu;
    p.zapocet_datum = rs.m_zapocet_datum;
    p.zapocet_roku = rs.m_zapocet_roku;
    p.zapocet_dnu = rs.m_zapocet_dnu;
    p.osobni_cislo = rs.m_osobni_cislo;
    p.evid_cislo = rs.m_evid_cislo;
    p.duchod_pob = rs.m_duchod_pob;
    p.duchod_pobn = rs.m_duchod_pobn;
    p.duchod_nar = rs.m_duchod_nar;
    p.duchod_spl = rs.m_duchod_spl;
    p.vychov_deti = rs.m_vychov_deti;
    p.prukaz_obc = rs.m_prukaz_obc;
    p.prukaz_pas = rs.m_prukaz_pas;
    p.cizinec_rc = rs.m_cizinec_rc;
    p.pocitane_obdobi = ObdobiFromKod(quint16(rs.m_pocitane_obdobi));
    p.obcan_kod = rs.m_obcan_kod;
    p.duchod_kod = rs.m_duchod_kod;
    p.zdrav_kod = rs.m_zdrav_kod;
    p.zpsst_kod = rs.m_zpsst_kod;
    p.duchod_eld = rs.m_duchod_eld;
    p.duchod_vyp = rs.m_duchod_vyp;
    p.duchod_vek = rs.m_duchod_vek;
    p.duchod_pos = rs.m_duchod_pos;
    return p;
}

// A text longer than its PRAC column keeps its first characters, in an insert as in an update.
QString Oriznuty(QStringView sloupec, const QString& text)
{
    return CutToWidth(text, TextColumnWidth(u"PRAC", sloupec));
}

// The new row's columns; the texts cut to their columns.
void NastavPracovnika(CDaoPrac& rs, qint32 firma, const CAoPracovnik& p)
{
    rs.m_firma_id = firma;
    rs.m_logicky_zrusen = quint8(p.logicky_zrusen);
    rs.m_person_info = p.person_info;
    rs.m_logicky_neuplny = p.logicky_neuplny;
    rs.m_rodne_cislo = Oriznuty(u"rodne_cislo", p.rodne_cislo);
    rs.m_rodne_prijmeni = Oriznuty(u"rodne_prijmeni", p.rodne_prijmeni);
    rs.m_prijmeni = Oriznuty(u"prijmeni", p.prijmeni);
    rs.m_jmeno = Oriznuty(u"jmeno", p.jmeno);
    rs.m_titul_pred = Oriznuty(u"titul_pred", p.titul_pred);
    rs.m_titul_za = Oriznuty(u"titul_za", p.titul_za);
    rs.m_misto_narozeni = Oriznuty(u"misto_narozeni", p.misto_narozeni);
    rs.m_stat_narozeni = p.stat_narozeni;
    rs.m_datum_narozeni = p.datum_narozeni;
    rs.m_pohlavi = p.pohlavi;
    rs.m_nema_rodcis = p.nema_rodcis;
    rs.m_rodst_kod = p.rodst_kod;
    rs.m_osamel_ziv = p.osamel_ziv;
    rs.m_dovjenodpr = p.dovjenodpr;
    rs.m_zap_puv_datum = p.zap_puv_datum;
    rs.m_zap_puv_roku = p.zap_puv_roku;
    rs.m_zap_puv_dnu = p.zap_puv_dnu;
    rs.m_zapocet_datum = p.zapocet_datum;
    rs.m_zapocet_roku = p.zapocet_roku;
    rs.m_zapocet_dnu = p.zapocet_dnu;
    rs.m_osobni_cislo = Oriznuty(u"osobni_cislo", p.osobni_cislo);
    rs.m_evid_cislo = Oriznuty(u"evid_cislo", p.evid_cislo);
    rs.m_duchod_pob = p.duchod_pob;
    rs.m_duchod_pobn = p.duchod_pobn;
    rs.m_duchod_nar = p.duchod_nar;
    rs.m_duchod_spl = p.duchod_spl;
    rs.m_vychov_deti = p.vychov_deti;
    rs.m_prukaz_obc = Oriznuty(u"prukaz_obc", p.prukaz_obc);
    rs.m_prukaz_pas = Oriznuty(u"prukaz_pas", p.prukaz_pas);
    rs.m_cizinec_rc = Oriznuty(u"cizinec_rc", p.cizinec_rc);
    rs.m_pocitane_obdobi = qint16(GetObdobiKod(p.pocitane_obdobi));
    rs.m_obcan_kod = p.obcan_kod;
    rs.m_duchod_kod = p.duchod_kod;
    rs.m_zdrav_kod = p.zdrav_kod;
    rs.m_zpsst_kod = p.zpsst_kod;
    rs.m_duchod_eld = p.duchod_eld;
    rs.m_duchod_vyp = p.duchod_vyp;
    rs.m_duchod_vek = p.duchod_vek;
    rs.m_duchod_pos = p.duchod_pos;
}

// The columns the update writes, in its order; the texts cut to their columns.
CDaoRowValues SloupceUpdate(const CAoPracovnik& p)
{
    CDaoRowValues v;
    const auto text = [&v](const QString& sloupec, const QString& hodnota) {
        v.Text(sloupec, Oriznuty(sloupec, hodnota));
    };
    v.Long(QStringLiteral("person_info"), p.person_info);
    text(QStringLiteral("rodne_cislo"), p.rodne_cislo);
    v.Short(QStringLiteral("pocitane_obdobi"), qint16(GetObdobiKod(p.pocitane_obdobi)));
    text(QStringLiteral("rodne_prijmeni"), p.rodne_prijmeni);
    text(QStringLiteral("prijmeni"), p.prijmeni);
    text(QStringLiteral("jmeno"), p.jmeno);
    text(QStringLiteral("titul_pred"), p.titul_pred);
    text(QStringLiteral("titul_za"), p.titul_za);
    text(QStringLiteral("misto_narozeni"), p.misto_narozeni);
    v.Short(QStringLiteral("stat_narozeni"), p.stat_narozeni);
    v.Date(QStringLiteral("datum_narozeni"), p.datum_narozeni);
    v.Byte(QStringLiteral("pohlavi"), p.pohlavi);
    v.Byte(QStringLiteral("nema_rodcis"), p.nema_rodcis);
    v.Short(QStringLiteral("rodst_kod"), p.rodst_kod);
    v.Byte(QStringLiteral("osamel_ziv"), p.osamel_ziv);
    v.Byte(QStringLiteral("dovjenodpr"), p.dovjenodpr);
    v.Date(QStringLiteral("zapocet_datum"), p.zapocet_datum);
    v.Byte(QStringLiteral("zapocet_roku"), p.zapocet_roku);
    v.Short(QStringLiteral("zapocet_dnu"), p.zapocet_dnu);
    v.Date(QStringLiteral("zap_puv_datum"), p.zap_puv_datum);
    v.Byte(QStringLiteral("zap_puv_roku"), p.zap_puv_roku);
    v.Short(QStringLiteral("zap_puv_dnu"), p.zap_puv_dnu);
    text(QStringLiteral("osobni_cislo"), p.osobni_cislo);
    text(QStringLiteral("evid_cislo"), p.evid_cislo);
    v.Byte(QStringLiteral("logicky_zrusen"), quint8(p.logicky_zrusen));
    v.Short(QStringLiteral("logicky_neuplny"), p.logicky_neuplny);
    v.Short(QStringLiteral("duchod_kod"), p.duchod_kod);
    v.Byte(QStringLiteral("duchod_eld"), p.duchod_eld);
    v.Byte(QStringLiteral("duchod_vyp"), p.duchod_vyp);
    v.Short(QStringLiteral("duchod_vek"), p.duchod_vek);
    v.Short(QStringLiteral("duchod_pos"), p.duchod_pos);
    v.Date(QStringLiteral("duchod_nar"), p.duchod_nar);
    v.Date(QStringLiteral("duchod_spl"), p.duchod_spl);
    v.Date(QStringLiteral("duchod_pob"), p.duchod_pob);
    v.Date(QStringLiteral("duchod_pobn"), p.duchod_pobn);
    v.Short(QStringLiteral("vychov_deti"), p.vychov_deti);
    text(QStringLiteral("prukaz_obc"), p.prukaz_obc);
    text(QStringLiteral("prukaz_pas"), p.prukaz_pas);
    text(QStringLiteral("cizinec_rc"), p.cizinec_rc);
    v.Short(QStringLiteral("obcan_kod"), p.obcan_kod);
    v.Short(QStringLiteral("zdrav_kod"), p.zdrav_kod);
    v.Short(QStringLiteral("zpsst_kod"), p.zpsst_kod);
    return v;
}

// The key of one employee's PRAC row, in the order the statements name it.
CDaoRowValues KlicPracovnika(qint32 firma, qint32 pracovnik)
{
    CDaoRowValues key;
    key.Long(kPPracovnikId, pracovnik).Long(kFirmaId, firma);
    return key;
}

// The other employees' rows (not `bez`) with the given values.
CDaoRowFilter JiniPracovnici(qint32 firma, qint32 bez, const CDaoRowValues& hodnoty)
{
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    CDaoRowFilter filtr(key);
    filtr.NotLong(kPPracovnikId, bez).Equal(hodnoty);
    return filtr;
}

// The first other employee with the values; 0 when none.
qint32 PrvniJiny(CDaoZulpasData& data, qint32 firma, qint32 bez, const CDaoRowValues& hodnoty)
{
    CDaoPracJmeno rs(&data.GetDatabase());
    CDaoRowMapper(data).Open(rs, JiniPracovnici(firma, bez, hodnoty));
    return rs.IsEOF() ? 0 : rs.m_ppracovnik_id;
}

CDaoRowValues OsobniCislo(const QString& osobniCislo)
{
    CDaoRowValues hodnoty;
    hodnoty.Text(QStringLiteral("osobni_cislo"), osobniCislo);
    return hodnoty;
}

// Deletes the employee's rows from the tables of the recordsets, in the order given.
template <class... Recordsets>
void SmazRadkyPracovnika(CDaoZulpasData& data, const CDaoRowValues& key)
{
    CDaoRowMapper mapper(data);
    (mapper.Delete(Recordsets(&data.GetDatabase()), key), ...);
}

// Sets the period computed of the rows the key selects; errors reach the caller.
void NastavPocitaneObdobi(CDaoZulpasData& data, const CDaoRowValues& key, const CAoObdobi& obdobi)
{
    CDaoPrac rs(&data.GetDatabase());
    CDaoSqlText statement;
    data.BeginUpdate(rs, statement);
    data.AddSetShort(statement, {}, QStringLiteral("[pocitane_obdobi]"),
                     qint16(GetObdobiKod(obdobi)));
    data.BeginWhere(statement);
    key.ComposeConditions(data, statement);
    data.RunSQL(statement);
}

} // namespace

void CDaoZulpasData::LoadPrac(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj)
{
    CDaoPrac rs(&GetDatabase());
    OpenByPPracovnik(rs, firma, pracovnik);
    const CAoPracovnik zaznam = rs.IsEOF() ? CAoPracovnik() : CtiPracovnika(rs);
    stroj.SetPracovnik(zaznam);
    WriteTrace(FormatJmenoPracovnika(zaznam));
}

CAoObdobi CDaoZulpasData::GetPocitaneObdobi(qint32 firma, qint32 pracovnik)
{
    CDaoPrac rs(&GetDatabase());
    OpenByPPracovnik(rs, firma, pracovnik);
    return rs.IsEOF() ? CAoObdobi() : ObdobiFromKod(quint16(rs.m_pocitane_obdobi));
}

qint32 CDaoZulpasData::InsertPrac(qint32 firma, const CAoPracovnik& zaznam)
{
    CDaoPrac rs(&GetDatabase());
    return InsertRowWithId(
        *this, rs, rs.m_ppracovnik_id, [&] { NastavPracovnika(rs, firma, zaznam); }, -1);
}

int CDaoZulpasData::UpdatePrac(qint32 firma, qint32 pracovnik, const CAoPracovnik& zaznam,
                               const CAoPracovnik& precteno)
{
    CDaoPrac rs(&GetDatabase());
    CDaoRowMapper(*this).Update(rs, KlicPracovnika(firma, pracovnik), SloupceUpdate(zaznam),
                                SloupceUpdate(precteno));
    return 1;
}

void CDaoZulpasData::DeletePrac(qint32 firma, qint32 pracovnik)
{
    // One unit: a failing statement rolls everything back and is reported as fatal, so that no
    // employee is left half deleted.
    CDaoTransScopeGuard scope(GetTransScope());
    const CDaoRowValues key = FirmaKlic(firma, QStringLiteral("pracovnik_id"), pracovnik);
    SmazRadkyPracovnika<CDaoPracRELDP09DataPoj, CDaoPracRELDP09DataPrac, CDaoPracReldpData,
                        CDaoPracReldpListek, CDaoPojistitel, CDaoPPomerMes, CDaoPPomerSum,
                        CDaoPPomerDov, CDaoPPomerOzp, CDaoPPomerPrax, CDaoPPomerDovRok>(*this, key);
    // The relations go with their calendars, absences and wage items of every month.
    DeletePomerPrac(firma, pracovnik);
    SmazRadkyPracovnika<CDaoHlaseniZP, CDaoDan, CDaoSrazka, CDaoPrijmySSP, CDaoPrijmyMes,
                        CDaoPrijmy, CDaoRodina, CDaoPracNeprit>(*this, key);
    DeleteAdresyPrac(firma, pracovnik);
    SmazRadkyPracovnika<CDaoOsdata>(*this, key);
    SmazRadkyPracovnika<CDaoPrac>(*this, KlicPracovnika(firma, pracovnik));
    scope.Commit();
}

qint32 CDaoZulpasData::ListPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                            QList<qint32>& ids)
{
    ids.clear();
    CDaoRowValues hodnoty;
    hodnoty.Text(QStringLiteral("rodne_cislo"), rodneCislo);
    CDaoPracJmeno rs(&GetDatabase());
    CDaoRowMapper(*this).Load(rs, JiniPracovnici(firma, bez, hodnoty), {},
                              [&] { ids.append(rs.m_ppracovnik_id); });
    return qint32(ids.size());
}

qint32 CDaoZulpasData::FindPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                            const QString* rodnePrijmeni)
{
    CDaoRowValues hodnoty;
    if (rodnePrijmeni)
        hodnoty.Text(QStringLiteral("rodne_prijmeni"), *rodnePrijmeni);
    hodnoty.Text(QStringLiteral("rodne_cislo"), rodneCislo);
    return PrvniJiny(*this, firma, bez, hodnoty);
}

qint32 CDaoZulpasData::FindPracByOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo)
{
    return PrvniJiny(*this, firma, bez, OsobniCislo(osobniCislo));
}

qint32 CDaoZulpasData::CountPracOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo)
{
    CDaoPrac rs(&GetDatabase());
    return CDaoRowMapper(*this).Count(rs, JiniPracovnici(firma, bez, OsobniCislo(osobniCislo)));
}

void CDaoZulpasData::SetPocitaneObdobiPrac(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi)
{
    NastavPocitaneObdobi(*this, KlicPracovnika(firma, pracovnik), obdobi);
}

void CDaoZulpasData::SetPocitaneObdobi(qint32 firma, const CAoObdobi& obdobi)
{
    CDaoRowValues key;
    key.Long(kFirmaId, firma);
    NastavPocitaneObdobi(*this, key, obdobi);
}

QString CDaoZulpasData::GetPracJmenoRadky(qint32 firma, qint32 pracovnik)
{
    CDaoPracJmeno rs(&GetDatabase());
    OpenByPPracovnik(rs, firma, pracovnik);
    QString text;
    if (rs.IsEOF())
        return text;
    AppendRadky3(text, rs.GetCeleJmeno(), rs.m_osobni_cislo, rs.m_prijmeni);
    AppendRadky2(text, rs.m_jmeno, rs.GetTituly());
    return text;
}
