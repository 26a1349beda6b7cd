// The chart of accounts (UCETNI_OSNOVA) and the accounting media (UCETNI_MEDIUM, read through
// VYBERUCMEDIA).

#include "common/CAoUcetniMedium.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/UcetniRecordsets.h"

namespace {

// Accounts of this kind are on the debit side, every other kind on the credit side.
constexpr quint8 kDruhMaDati = 1;

CDaoRowValues ucetKlic(qint32 firma, qint32 ucetKod)
{
    return CDaoRowValues().Long("firma_id", firma).Long("ucet_kod", ucetKod);
}

} // namespace

qint32 CDaoZulpasData::InsertUcet(qint32 firma, quint8 druh, qint32 /*nakladovyUcet*/,
                                  quint16 infow, const QString& skup, const QString& synt,
                                  const QString& anal, const QString& text, quint16 infor,
                                  quint8 inf1, quint8 inf2, quint8 inf3, const QString& syn1,
                                  const QString& syn2, const QString& syn3, const QString& ana1,
                                  const QString& ana2, const QString& ana3)
{
    // The composed text carries the expense account code as its sixth part already.
    GetTransScope().BeginTrans();
    CDaoUcetniOsnova rs(&GetDatabase());
    SetFilterFirma(rs, firma);
    const int kind = GetDatabaseKind();
    const qint32 sekvence = rs.AddNewWithId(true, true, &GetDatabase(), kind, rs.m_ucet_kod);
    rs.m_firma_id = firma;
    rs.m_druh_uctu = druh;
    rs.m_ucet_anal = anal;
    rs.m_ucet_infow = qint16(infow);
    rs.m_ucet_skup = skup;
    rs.m_ucet_synt = synt;
    rs.m_ucet_text = text;
    rs.m_ucet_infor = qint16(infor);
    rs.m_ucet_inf1 = inf1;
    rs.m_ucet_inf2 = inf2;
    rs.m_ucet_inf3 = inf3;
    rs.m_ucet_syn1 = syn1;
    rs.m_ucet_syn2 = syn2;
    rs.m_ucet_syn3 = syn3;
    rs.m_ucet_ana1 = ana1;
    rs.m_ucet_ana2 = ana2;
    rs.m_ucet_ana3 = ana3;
    UpdateRecord(rs);
    return rs.GetNewId(kind, sekvence, rs.m_ucet_kod);
}

void CDaoZulpasData::UpdateUcet(qint32 firma, qint32 ucetKod, quint8 druh, quint16 infow,
                                const QString& skup, const QString& synt, const QString& anal,
                                const QString& text, quint16 infor, quint8 inf1, quint8 inf2,
                                quint8 inf3, const QString& syn1, const QString& syn2,
                                const QString& syn3, const QString& ana1, const QString& ana2,
                                const QString& ana3)
{
    CDaoUcetniOsnova table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, ucetKlic(firma, ucetKod),
                CDaoRowValues()
                    .Byte("druh_uctu", druh)
                    .Text("ucet_anal", anal)
                    .Text("ucet_synt", synt)
                    .Text("ucet_text", text)
                    .Text("ucet_skup", skup)
                    .Word("ucet_infor", infor)
                    .Byte("ucet_inf1", inf1)
                    .Byte("ucet_inf2", inf2)
                    .Byte("ucet_inf3", inf3)
                    .Text("ucet_syn1", syn1)
                    .Text("ucet_syn2", syn2)
                    .Text("ucet_syn3", syn3)
                    .Text("ucet_ana1", ana1)
                    .Text("ucet_ana2", ana2)
                    .Text("ucet_ana3", ana3)
                    .Word("ucet_infow", infow));
}

void CDaoZulpasData::DeleteUcet(qint32 firma, qint32 ucetKod)
{
    CDaoUcetniOsnova table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own).Delete(table, ucetKlic(firma, ucetKod));
}

void CDaoZulpasData::LoadUcetniOsnova(qint32 firma, CDaoUcty& md, CDaoUcty& dal)
{
    CDaoUcetniOsnova rs(&GetDatabase());
    OpenByFirma(rs, firma, QStringLiteral("ucet_skup,ucet_synt,ucet_anal"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CDaoUcty& strana = rs.m_druh_uctu == kDruhMaDati ? md : dal;
        strana[rs.m_ucet_kod] =
            CAoUcet::FromRadek(rs.m_ucet_skup, rs.m_ucet_synt, rs.m_ucet_anal, rs.m_ucet_text,
                               quint16(rs.m_ucet_infow), quint16(rs.m_ucet_infor), rs.m_ucet_inf1,
                               rs.m_ucet_inf2, rs.m_ucet_inf3, rs.m_ucet_syn1, rs.m_ucet_syn2,
                               rs.m_ucet_syn3, rs.m_ucet_ana1, rs.m_ucet_ana2, rs.m_ucet_ana3);
    }
}

int CDaoZulpasData::LoadUcetniMedium(CAoUcetniMedium& medium)
{
    CDaoVyberUCMedia rs(&GetDatabase());
    OpenVyberUCMedia(rs, aktualniFirma(), aktualniUzivatel(), medium.umedium_id);
    if (rs.IsEOF())
        return 0;
    for (auto [cil, sloupec] : {std::pair{&medium.korekce_zdr, &rs.m_korekce_zdr},
                                {&medium.korekce_str, &rs.m_korekce_str},
                                {&medium.korekce_cin, &rs.m_korekce_cin},
                                {&medium.korekce_zak, &rs.m_korekce_zak},
                                {&medium.bezny_ucet_md, &rs.m_bezny_ucet_md},
                                {&medium.bezny_ucet_dal, &rs.m_bezny_ucet_dal},
                                {&medium.spoj_ucet_md, &rs.m_spoj_ucet_md},
                                {&medium.spoj_ucet_dal, &rs.m_spoj_ucet_dal}})
        *cil = GetLongOrDefault(rs, *sloupec, 0);
    medium.info_medium = rs.m_info_medium;
    medium.doklad_cis1 = rs.m_doklad_cis1;
    medium.doklad_cis2 = rs.m_doklad_cis2;
    medium.doklad_cis3 = rs.m_doklad_cis3;
    medium.doklad_txt1 = rs.m_doklad_txt1;
    medium.doklad_txt2 = rs.m_doklad_txt2;
    medium.doklad_txt3 = rs.m_doklad_txt3;
    medium.soub_cis1 = rs.m_soub_cis1;
    medium.soub_cis2 = rs.m_soub_cis2;
    medium.soub_cis3 = rs.m_soub_cis3;
    medium.soub_txt1 = rs.m_soub_txt1;
    medium.soub_txt2 = rs.m_soub_txt2;
    medium.soub_txt3 = rs.m_soub_txt3;
    medium.ucto_klicmd = rs.m_ucto_klicmd;
    medium.ucto_klicdal = rs.m_ucto_klicdal;
    medium.znam_plus = rs.m_znam_plus;
    medium.znam_minus = rs.m_znam_minus;
    medium.domaci_mena = rs.m_domaci_mena;
    medium.doklad_druh = rs.m_doklad_druh;
    medium.soubor = rs.m_soubor;
    medium.exp_cesta = rs.m_exp_cesta;
    return 1;
}

namespace {

// The kind of the report-list entry of an accounting medium.
constexpr qint32 kDruhUcetniMedium = 1;

CDaoRowValues mediumKlic(qint32 firma, qint32 umediumId)
{
    return CDaoRowValues().Long("firma_id", firma).Long("umedium_id", umediumId);
}

} // namespace

namespace {

// The columns an accounting medium's update writes, the cost objects and accounts of 0 as NULL;
// the firm comes with each call as the leading key value.
struct VazbaUcetnihoMedia
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& m) const
    {
        using CDaoVazbaRadku::CisloNeboNull;
        p("umedium_id", m.umedium_id);
        CisloNeboNull(p, "korekce_zdr", m.korekce_zdr);
        CisloNeboNull(p, "korekce_str", m.korekce_str);
        CisloNeboNull(p, "korekce_cin", m.korekce_cin);
        CisloNeboNull(p, "korekce_zak", m.korekce_zak);
        CisloNeboNull(p, "bezny_ucet_md", m.bezny_ucet_md);
        CisloNeboNull(p, "bezny_ucet_dal", m.bezny_ucet_dal);
        CisloNeboNull(p, "spoj_ucet_md", m.spoj_ucet_md);
        CisloNeboNull(p, "spoj_ucet_dal", m.spoj_ucet_dal);
        p("info_medium", m.info_medium);
        p("doklad_cis1", m.doklad_cis1);
        p("doklad_cis2", m.doklad_cis2);
        p("doklad_cis3", m.doklad_cis3);
        p("doklad_txt1", m.doklad_txt1);
        p("doklad_txt2", m.doklad_txt2);
        p("doklad_txt3", m.doklad_txt3);
        p("soub_cis1", m.soub_cis1);
        p("soub_cis2", m.soub_cis2);
        p("soub_cis3", m.soub_cis3);
        p("soub_txt1", m.soub_txt1);
        p("soub_txt2", m.soub_txt2);
        p("soub_txt3", m.soub_txt3);
        p("ucto_klicmd", m.ucto_klicmd);
        p("ucto_klicdal", m.ucto_klicdal);
        p("znam_plus", m.znam_plus);
        p("znam_minus", m.znam_minus);
        p("domaci_mena", m.domaci_mena);
        p("doklad_druh", m.doklad_druh);
    }
};

const auto& ucetniMedia()
{
    return TabulkaRadku<CAoUcetniMedium, VazbaUcetnihoMedia, "UCETNI_MEDIUM">();
}

} // namespace

void CDaoZulpasData::UpdateUcetniMedium(const CAoUcetniMedium& m, const QString& nazev)
{
    CDaoUcetniMedium table(nullptr);
    ucetniMedia().Update(*this, {aktualniFirma()}, m);
    RenameMediumLst(m.umedium_id, nazev, m.soubor, m.exp_cesta, kDruhUcetniMedium);
}

qint32 CDaoZulpasData::InsertUcetniMedium(const CAoUcetniMedium& m, const QString& nazev)
{
    GetTransScope().BeginTrans();
    const qint32 firma = aktualniFirma();
    CDaoUcetniMedium rs(&GetDatabase());
    SetFilterFirma(rs, firma);
    const int kind = GetDatabaseKind();
    const qint32 sekvence = rs.AddNewWithId(true, true, &GetDatabase(), kind, rs.m_umedium_id);
    rs.m_firma_id = firma;
    rs.m_korekce_zdr = m.korekce_zdr;
    rs.m_korekce_str = m.korekce_str;
    rs.m_korekce_cin = m.korekce_cin;
    rs.m_korekce_zak = m.korekce_zak;
    rs.m_bezny_ucet_md = m.bezny_ucet_md;
    rs.m_bezny_ucet_dal = m.bezny_ucet_dal;
    rs.m_spoj_ucet_md = m.spoj_ucet_md;
    rs.m_spoj_ucet_dal = m.spoj_ucet_dal;
    rs.m_info_medium = m.info_medium;
    rs.m_doklad_cis1 = m.doklad_cis1;
    rs.m_doklad_cis2 = m.doklad_cis2;
    rs.m_doklad_cis3 = m.doklad_cis3;
    rs.m_doklad_txt1 = m.doklad_txt1;
    rs.m_doklad_txt2 = m.doklad_txt2;
    rs.m_doklad_txt3 = m.doklad_txt3;
    rs.m_soub_cis1 = m.soub_cis1;
    rs.m_soub_cis2 = m.soub_cis2;
    rs.m_soub_cis3 = m.soub_cis3;
    rs.m_soub_txt1 = m.soub_txt1;
    rs.m_soub_txt2 = m.soub_txt2;
    rs.m_soub_txt3 = m.soub_txt3;
    rs.m_ucto_klicmd = m.ucto_klicmd;
    rs.m_ucto_klicdal = m.ucto_klicdal;
    rs.m_znam_plus = m.znam_plus;
    rs.m_znam_minus = m.znam_minus;
    rs.m_domaci_mena = m.domaci_mena;
    rs.m_doklad_druh = m.doklad_druh;
    UpdateRecord(rs);
    const qint32 id = rs.GetNewId(kind, sekvence, rs.m_umedium_id);
    CreateMediumLst(id, nazev, m.soubor, m.exp_cesta, kDruhUcetniMedium);
    return id;
}

void CDaoZulpasData::DeleteUcetniMedium(qint32 umediumId)
{
    DeleteMediumLst(umediumId, kDruhUcetniMedium);
    const CDaoRowValues klic = mediumKlic(aktualniFirma(), umediumId);
    CDaoRowMapper mapper(*this);
    mapper.Delete(CDaoDetailMedia(nullptr), klic, CDaoRowMapper::Runner::Prepared);
    mapper.Delete(CDaoUcetniMedium(nullptr), klic, CDaoRowMapper::Runner::Prepared);
}
