// The chart of accounts (UCETNI_OSNOVA) and the accounting media (UCETNI_MEDIUM, read through
// VYBERUCMEDIA).

#include "common/CAoUcetniMedium.h"
#include "db/CDaoRadkyPodle.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/UcetniRecordsets.h"

namespace {

// Accounts of this kind are on the debit side, every other kind on the credit side.
constexpr quint8 kDruhMaDati = 1;

// An account's row beyond the firm, which comes with each call as the leading key value. The
// two information words are stored as the signed 16-bit numbers their columns hold.
struct RadekUctu
{
    // InsertUcet and UpdateUcet fill this struct by position, so the field order must match their
    // brace lists. Swapping two neighbours of the same type, such as synt and anal, would still
    // compile and put the values into each other's columns.
    qint32 kod = 0;
    quint8 druh = 0;
    qint16 infow = 0;
    QString skup;
    QString synt;
    QString anal;
    QString text;
    qint16 infor = 0;
    quint8 inf1 = 0;
    quint8 inf2 = 0;
    quint8 inf3 = 0;
    QString syn1;
    QString syn2;
    QString syn3;
    QString ana1;
    QString ana2;
    QString ana3;
};

// The pass p and the row u are template parameters, so this one list can serve passes over a const
// row as well as a changeable one. Columns are tied to fields by name, which is why the order may
// differ from that of RadekUctu.
struct VazbaUctu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& u) const
    {
        p("ucet_kod", u.kod);
        p("druh_uctu", u.druh);
        p("ucet_anal", u.anal);
        p("ucet_synt", u.synt);
        p("ucet_text", u.text);
        p("ucet_skup", u.skup);
        p("ucet_infor", u.infor);
        p("ucet_inf1", u.inf1);
        p("ucet_inf2", u.inf2);
        p("ucet_inf3", u.inf3);
        p("ucet_syn1", u.syn1);
        p("ucet_syn2", u.syn2);
        p("ucet_syn3", u.syn3);
        p("ucet_ana1", u.ana1);
        p("ucet_ana2", u.ana2);
        p("ucet_ana3", u.ana3);
        p("ucet_infow", u.infow);
    }
};

const auto& ucty()
{
    return TabulkaRadku<RadekUctu, VazbaUctu, "UCETNI_OSNOVA">();
}

} // namespace

// Returns the new account's id from InsertSId, since the row itself goes in with code 0.
qint32 CDaoZulpasDataMedia::InsertUcet(qint32 firma, quint8 druh, qint32 /*nakladovyUcet*/,
                                       quint16 infow, const QString& skup, const QString& synt,
                                       const QString& anal, const QString& text, quint16 infor,
                                       quint8 inf1, quint8 inf2, quint8 inf3, const QString& syn1,
                                       const QString& syn2, const QString& syn3,
                                       const QString& ana1, const QString& ana2,
                                       const QString& ana3)
{
    // The composed text carries the expense account code as its sixth part already.
    return ucty().InsertSId(*this, {firma},
                            {0, druh, qint16(infow), skup, synt, anal, text, qint16(infor), inf1,
                             inf2, inf3, syn1, syn2, syn3, ana1, ana2, ana3});
}

// Builds the whole row from the arguments, so a caller who changes just the text has to pass the
// other values as they were loaded.
void CDaoZulpasDataMedia::UpdateUcet(qint32 firma, qint32 ucetKod, quint8 druh, quint16 infow,
                                     const QString& skup, const QString& synt, const QString& anal,
                                     const QString& text, quint16 infor, quint8 inf1, quint8 inf2,
                                     quint8 inf3, const QString& syn1, const QString& syn2,
                                     const QString& syn3, const QString& ana1, const QString& ana2,
                                     const QString& ana3)
{
    CDaoScopeGuard scope(GetTransScope());
    ucty().Update(*this, {firma},
                  {ucetKod, druh, qint16(infow), skup, synt, anal, text, qint16(infor), inf1, inf2,
                   inf3, syn1, syn2, syn3, ana1, ana2, ana3});
    scope.Commit();
}

void CDaoZulpasDataMedia::DeleteUcet(qint32 firma, qint32 ucetKod)
{
    CDaoScopeGuard scope(GetTransScope());
    ucty().DeletePodle(*this, {firma, ucetKod});
    scope.Commit();
}

// Splits the firm's accounts between the two maps by kind, keyed by account code. Neither map is
// emptied first: entries already there stay unless an account with the same code replaces them.
void CDaoZulpasDataMedia::LoadUcetniOsnova(qint32 firma, CDaoUcty& md, CDaoUcty& dal)
{
    CDaoUcetniOsnova rs(&GetDatabase());
    OpenByFirma(rs, firma, QStringLiteral("ucet_skup,ucet_synt,ucet_anal"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Kind 1 goes to md; 0, 2 or an unexpected value falls to dal, so no row is dropped.
        CDaoUcty& strana = rs.m_druh_uctu == kDruhMaDati ? md : dal;
        // The casts undo those made when the row was written: an information word of 40000 is
        // stored as -25536 and comes back as 40000. Values up to 32767 look the same in both
        // forms.
        strana[rs.m_ucet_kod] =
            CAoUcet::FromRadek(rs.m_ucet_skup, rs.m_ucet_synt, rs.m_ucet_anal, rs.m_ucet_text,
                               quint16(rs.m_ucet_infow), quint16(rs.m_ucet_infor), rs.m_ucet_inf1,
                               rs.m_ucet_inf2, rs.m_ucet_inf3, rs.m_ucet_syn1, rs.m_ucet_syn2,
                               rs.m_ucet_syn3, rs.m_ucet_ana1, rs.m_ucet_ana2, rs.m_ucet_ana3);
    }
}

// The caller sets medium.umedium_id beforehand; it selects the row together with the current firm
// and user. Returns 1 when a row was found; otherwise returns 0 and leaves medium as it was.
int CDaoZulpasDataMedia::LoadUcetniMedium(CAoUcetniMedium& medium)
{
    CDaoVyberUCMedia rs(&GetDatabase());
    OpenVyberUCMedia(rs, aktualniFirma(), aktualniUzivatel(), medium.umedium_id);
    if (rs.IsEOF())
        return 0;
    // NULL in these eight columns is loaded as 0, the value that an update turns back into NULL.
    // The first entry names std::pair so that the list's type can be deduced; the others must
    // therefore have the same pointer types.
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
    // The file and the export path are not among the columns of VazbaUcetnihoMedia; they are saved
    // with the list entry, through CreateMediumLst and RenameMediumLst.
    medium.soubor = rs.m_soubor;
    medium.exp_cesta = rs.m_exp_cesta;
    return 1;
}

namespace {

// The kind of the report-list entry of an accounting medium.
constexpr qint32 kDruhUcetniMedium = 1;

} // namespace

namespace {

// The columns of an accounting medium; the firm comes with each call as the leading key value.
// An update writes the cost objects and accounts of 0 as NULL, a new medium keeps its 0.
template <bool kNulaJakoNull> struct VazbaUcetnihoMedia
{
    // The branch is chosen at compile time. For korekce_str of 0 an update writes NULL while an
    // insert writes 0, and LoadUcetniMedium gives 0 in both cases. A value such as 15 is written
    // as 15 either way.
    template <class Pruchod, class T> static void korekce(Pruchod& p, const char* sloupec, T& id)
    {
        if constexpr (kNulaJakoNull)
            CDaoVazbaRadku::CisloNeboNull(p, sloupec, id);
        else
            p(sloupec, id);
    }

    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& m) const
    {
        p("umedium_id", m.umedium_id);
        korekce(p, "korekce_zdr", m.korekce_zdr);
        korekce(p, "korekce_str", m.korekce_str);
        korekce(p, "korekce_cin", m.korekce_cin);
        korekce(p, "korekce_zak", m.korekce_zak);
        korekce(p, "bezny_ucet_md", m.bezny_ucet_md);
        korekce(p, "bezny_ucet_dal", m.bezny_ucet_dal);
        korekce(p, "spoj_ucet_md", m.spoj_ucet_md);
        korekce(p, "spoj_ucet_dal", m.spoj_ucet_dal);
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

// The default suits updates, and deletes can use it too because they work from the key values
// alone. InsertUcetniMedium has to ask for false explicitly.
template <bool kNulaJakoNull = true> const auto& ucetniMedia()
{
    return TabulkaRadku<CAoUcetniMedium, VazbaUcetnihoMedia<kNulaJakoNull>, "UCETNI_MEDIUM">();
}

} // namespace

// An accounting medium lives in two places, its row and its entry in the report list, so both are
// written here. The name comes separately because the row has no column for it.
void CDaoZulpasDataMedia::UpdateUcetniMedium(const CAoUcetniMedium& m, const QString& nazev)
{
    ucetniMedia().Update(*this, {aktualniFirma()}, m);
    RenameMediumLst(m.umedium_id, nazev, m.soubor, m.exp_cesta, kDruhUcetniMedium);
}

qint32 CDaoZulpasDataMedia::InsertUcetniMedium(const CAoUcetniMedium& m, const QString& nazev)
{
    // The row goes first because the list entry is created under the id it gets. m is const and
    // keeps its old umedium_id, so the caller has to take the new id from the return value.
    const qint32 id = ucetniMedia<false>().InsertSId(*this, {aktualniFirma()}, m);
    CreateMediumLst(id, nazev, m.soubor, m.exp_cesta, kDruhUcetniMedium);
    return id;
}

// Removes what hangs on the medium before the medium itself: the list entry, then the detail rows,
// then the row.
void CDaoZulpasDataMedia::DeleteUcetniMedium(qint32 umediumId)
{
    DeleteMediumLst(umediumId, kDruhUcetniMedium);
    const qint32 firma = aktualniFirma();
    // The column names in the template argument and the values in the braces pair up by position,
    // firma_id with firma and umedium_id with umediumId.
    DeleteRadkyPodle<"DETAIL_MEDIA", "firma_id umedium_id">(*this, {firma, umediumId});
    ucetniMedia().DeletePodle(*this, {firma, umediumId});
}
