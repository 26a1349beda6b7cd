// The report list of a user and the per-user report settings: VYBERSESTAVY, SESTAVY_ULST and
// SESTAVY_UDATA.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "common/TextUtils.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/SestavyRecordsets.h"

#include <utility>

namespace {

// Reads the reports of a user or a whole firm into maps of report parameters, and writes the print
// settings, texts and period data back by firm, user and report or data code. On the way in, each
// recordset row becomes one CAoSestParam with a ready-made description; on the way out, long texts
// are split to fit the text columns. The binding structs name the columns an operation touches, so
// separate updates of one table leave each other's columns alone. Some writers only call
// BeginTrans and commit nothing themselves, others commit through a scope guard or use the
// mapper's own scope.
constexpr int kSloupecParametru = 255;    // width of each text parameter column
constexpr int kTextVyplatniListky = 5335; // "Výplatní lístky"
constexpr quint16 kSestavaVyplatniListky = 12;
constexpr quint8 kTypWord = 8;
constexpr quint8 kTypDatabazovyDotaz = 6;
constexpr int kDilyTextu = 4;

const QString kRazeniSeznamu =
    QStringLiteral("[skupina],[trideni],[typ_lst],[druh],[kod_data],[nazev],[kod_lst]");

// The period line of a report's description.
QString obdobiText(quint16 mesicOd, quint16 mesicDo, quint8 jazyk)
{
    // A start month of 0 gives an empty line, even when an end month is set.
    if (mesicOd == 0)
        return {};
    const CAoObdobi od = ObdobiFromKod(mesicOd);
    // A missing end month is shown like a period of a single month, the same result as for two
    // equal months below.
    if (mesicDo == 0)
        return od.FormatNazevMesice(1, jazyk);
    const CAoObdobi do_ = ObdobiFromKod(mesicDo);
    if (od.IsEqual(do_))
        return od.FormatNazevMesice(1, jazyk);
    // Within one year the start needs only its month number, because the year comes with the end:
    // for March to June this gives "3-" followed by the formatted June. Across years both ends are
    // written in full.
    if (od.rok == do_.rok)
        return QString::number(od.mesic) + u'-' + do_.Format();
    return od.Format() + u'-' + do_.Format();
}

CAoSestParam sestParam(const CDaoSestavyVyber& rs, const QString& nazev, quint8 jazyk)
{
    // The description has four lines, each closed by a line break: name, creation date, period,
    // vyuct_dat. An empty period still leaves its own blank line, so the last date keeps its
    // place.
    const QString popis = nazev + u'\n' + FormatDatum(rs.m_vytvor_dat) + u'\n' +
                          obdobiText(quint16(rs.m_mesic_od), quint16(rs.m_mesic_do), jazyk) +
                          u'\n' + FormatDatum(rs.m_vyuct_dat) + u'\n';
    // Joining txt_param and msg_param restores the one text that dilyTextovehoParametru split: 300
    // plain characters stored as 255 and 45 come back as 300. The parts are joined with nothing
    // between them, so the split must not add or drop a character at the seam.
    return CAoSestParam(rs.m_druh, quint16(rs.m_kod_data), rs.m_trideni, rs.m_typ_lst, rs.m_tridit,
                        rs.m_tisknout, rs.m_pg_margins, rs.m_filtr_zobr, rs.m_skupina, popis,
                        rs.m_subjekt_id, quint16(rs.m_mesic_od), quint16(rs.m_mesic_do),
                        rs.m_lst_param, rs.m_txt_param + rs.m_msg_param, quint16(rs.m_informace),
                        rs.m_vytvor_dat, rs.m_vyuct_dat, rs.m_vytvor_txt);
}

// The text parameter is kept in two columns of 255 characters: txt_param, then msg_param.
std::pair<QString, QString> dilyTextovehoParametru(const QString& text)
{
    // The second part starts where the first really ended, not at a fixed 255. When the first cut
    // is shortened to keep a surrogate pair whole, the pair then opens the second part. Whatever
    // exceeds both columns is not stored: of 600 plain characters, 255 and 255 are kept and the
    // last 90 are left out.
    QString prvni = CutToWidth(text, kSloupecParametru);
    QString druhy = CutToWidth(QStringView(text).mid(prvni.size()), kSloupecParametru);
    return {std::move(prvni), std::move(druhy)};
}

void addTextParametr(CDaoRowValues& values, const QString& text)
{
    // Both columns are written even when the text fits into the first. Otherwise a shorter text
    // would leave the old tail in msg_param, and loading would append it.
    const auto [prvni, druhy] = dilyTextovehoParametru(text);
    values.Text("txt_param", prvni).Text("msg_param", druhy);
}

// A user's row of a report; its four text columns together hold one long text, or each the
// export path and the parameters.
struct RadekSestavyULst
{
    qint32 uzivatel = 0;
    quint16 kodLst = 0;
    qint32 tisknout = 0;
    quint8 tridit = 0;
    quint8 papir = 0;
    QString texty[kDilyTextu]; // exp_cesta, lst_param, txt_param, msg_param
};

// The user and report part of the key, shared by the three bindings below. The firm is not part of
// the row struct; callers pass it separately in front.
template <class P, class R> void KlicSestavyULst(P& p, R& r)
{
    p("uzivatel_id", r.uzivatel);
    p("kod_lst", r.kodLst);
}

// The index order here is a contract with the output array in LoadSestavaTexty and with the order
// in which SaveSestavaText fills the parts.
template <class P, class R> void TextySestavyULst(P& p, R& r)
{
    p("exp_cesta", r.texty[0]);
    p("lst_param", r.texty[1]);
    p("txt_param", r.texty[2]);
    p("msg_param", r.texty[3]);
}

// A new row: its margins and filter display start at 0.
struct VazbaNoveSestavyULst
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        KlicSestavyULst(p, r);
        p("tisknout", r.tisknout);
        p("tridit", r.tridit);
        p("pg_margins", qint16(0));
        p("filtr_zobr", qint16(0));
        TextySestavyULst(p, r);
        p("papir", r.papir);
    }
};

// The print, sort and paper settings.
struct VazbaTiskuSestavyULst
{
    // The texts, margins and filter display are left out on purpose of this column list, so an
    // update through it does not carry values for them.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        KlicSestavyULst(p, r);
        p("tisknout", r.tisknout);
        p("tridit", r.tridit);
        p("papir", r.papir);
    }
};

// Serves both directions: LoadSestavaTexty reads a row through it and SaveSestavaText writes one,
// so both agree on which column holds which part.
struct VazbaTextuSestavyULst
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        KlicSestavyULst(p, r);
        TextySestavyULst(p, r);
    }
};

// A user's new data row of a report, no months and no year recorded yet.
struct NovaSestavaUData
{
    qint32 uzivatel = 0;
    quint16 kodData = 0;
};

struct VazbaNoveSestavyUData
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("uzivatel_id", r.uzivatel);
        p("kod_data", r.kodData);
        p("mesic_od", quint16(0));
        p("mesic_do", quint16(0));
        p("rok", qint16(0));
    }
};

// One column of a user's row of a report, in the caller's transaction.
template <CDaoNazevTabulky Sloupec, class T>
void ZapisSloupecULst(CDaoZulpasData& data, qint32 firma, qint32 uzivatel, quint16 kodLst,
                      const T& hodnota)
{
    // The column name is a template argument and therefore fixed at compile time; the braces hold
    // the key values in the order firm, user, report.
    UpdateSloupce<"SESTAVY_ULST", Sloupec>(data, {firma, uzivatel, kodLst}, hodnota);
}

} // namespace

// Replaces the content of both maps and returns the number of rows read, which can exceed the
// number of map entries. Without a user the rows of the whole firm are read, and several of them
// may carry the same report code: rows with codes 5, 5 and 7 return 3 but fill two entries.
int CDaoZulpasDataSestavy::LoadSestavy(qint32 firma, std::optional<qint32> uzivatel,
                                       CAoSestParamMap& sestavy, CAoSestParamMap& wordSestavy)
{
    sestavy.clear();
    wordSestavy.clear();
    // Without a loaded state there is no user language to ask for, so language 1 is used.
    const quint8 jazyk = m_casovyStav != nullptr ? m_casovyStav->GetJazyk() : 1;
    CDaoSestavyVyber rs(&GetDatabase());
    if (uzivatel)
        OpenByUuzivatelSorted(rs, firma, *uzivatel, kRazeniSeznamu);
    else
        OpenByFirma(rs, firma, kRazeniSeznamu);
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet) {
        // A copy, because the name of one report is replaced by a text in the user's language and
        // the recordset field should stay as read.
        QString nazev = rs.m_nazev;
        if (rs.m_kod_lst == kSestavaVyplatniListky)
            LoadStringJazyk(nazev, kTextVyplatniListky, jazyk);
        const CAoSestParam param = sestParam(rs, nazev, jazyk);
        const quint16 kod = quint16(rs.m_kod_lst);
        // try_emplace keeps the first row of a report code, so the sort order of the query decides
        // which of several rows wins.
        sestavy.try_emplace(kod, param);
        if (rs.m_typ_lst == kTypWord)
            wordSestavy.try_emplace(kod, param);
    }
    return pocet;
}

// Refreshes one report inside maps that are already filled: nothing is cleared, and
// insert_or_assign overwrites the entry that LoadSestavy would have kept. A result of 0 means that
// no row matched and both maps are unchanged.
int CDaoZulpasDataSestavy::LoadSestava(qint32 firma, qint32 uzivatel, quint16 kodLst,
                                       CAoSestParamMap& sestavy, CAoSestParamMap& wordSestavy)
{
    CDaoSestavyVyber rs(&GetDatabase());
    int pocet = 0;
    CDaoRowMapper(*this).Load(
        rs,
        CDaoRowValues()
            .Long("firma_id", firma)
            .Word("kod_lst", kodLst)
            .Long("uuzivatel_id", uzivatel),
        {},
        [&] {
            ++pocet;
            const CAoSestParam param = sestParam(rs, rs.m_nazev, 1);
            sestavy.insert_or_assign(quint16(rs.m_kod_lst), param);
            if (rs.m_typ_lst == kTypWord)
                wordSestavy.insert_or_assign(quint16(rs.m_kod_lst), param);
        },
        CDaoRowMapper::OpenType::Snapshot);
    return pocet;
}

// Each output pointer may be null when the caller does not need that text. If the user has no row
// for the report, the outputs keep their previous values, so the caller has to initialise them.
void CDaoZulpasDataSestavy::LoadSestavaTexty(quint16 kodLst, qint32 uzivatel, QString* expCesta,
                                             QString* lstParam, QString* txtParam,
                                             QString* msgParam)
{
    // Declared outside the try block so that the handler can still read the SQL text of the failed
    // query.
    CDaoSestavyULst rs(&GetDatabase());
    try {
        CDaoRowMapper(*this).Open(rs, CDaoRowValues()
                                          .Long("firma_id", aktualniFirma())
                                          .Long("uzivatel_id", uzivatel)
                                          .Word("kod_lst", kodLst));
    } catch (const CDaoException& exception) {
        FailFatally(exception, rs.GetSQL().text());
    }
    if (rs.IsEOF())
        return;
    const RadekSestavyULst radek =
        TabulkaRadku<RadekSestavyULst, VazbaTextuSestavyULst, "SESTAVY_ULST">().Nacti(rs);
    // The position in this array must match the index in texty.
    QString* const vystupy[kDilyTextu] = {expCesta, lstParam, txtParam, msgParam};
    for (int i = 0; i < kDilyTextu; ++i) {
        if (vystupy[i] != nullptr)
            *vystupy[i] = radek.texty[i];
    }
}

void CDaoZulpasDataSestavy::InsertSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst,
                                              quint8 tisknout, quint8 tridit, quint8 papir,
                                              const QString& expCesta, const QString& lstParam,
                                              const QString& txtParam)
{
    // Starts the transaction before the insert; there is no commit in this method, so the new row
    // depends on a later one. UpdateSestavaULst, SetSestavaTridit and InsertSestavaUData work the
    // same way.
    GetTransScope().BeginTrans();
    const auto [txt, msg] = dilyTextovehoParametru(txtParam);
    const RadekSestavyULst radek{
        uzivatel, kodLst, tisknout,
        tridit,   papir,  {expCesta, CutToWidth(lstParam, kSloupecParametru), txt, msg}};
    TabulkaRadku<RadekSestavyULst, VazbaNoveSestavyULst, "SESTAVY_ULST">().Insert(*this, {firma},
                                                                                  radek);
}

void CDaoZulpasDataSestavy::UpdateSestavaULst(qint32 firma, qint32 uzivatel, quint16 kodLst,
                                              quint8 tisknout, quint8 tridit, quint8 papir)
{
    GetTransScope().BeginTrans();
    // The empty texts at the end only complete the row struct. The binding does not list the text
    // columns, so they do not overwrite stored texts.
    TabulkaRadku<RadekSestavyULst, VazbaTiskuSestavyULst, "SESTAVY_ULST">().Update(
        *this, {firma}, {uzivatel, kodLst, tisknout, tridit, papir, {}});
}

void CDaoZulpasDataSestavy::SetSestavaTridit(qint32 firma, qint32 uzivatel, quint16 kodLst,
                                             quint8 tridit)
{
    GetTransScope().BeginTrans();
    ZapisSloupecULst<"tridit">(celek(), firma, uzivatel, kodLst, tridit);
}

void CDaoZulpasDataSestavy::SetSestavaFiltrZobr(qint32 firma, qint32 uzivatel, quint16 kodLst,
                                                quint8 filtrZobr)
{
    // Unlike SetSestavaTridit, this setter commits its own scope. The commit comes after the
    // write, so an exception from the write skips it.
    CDaoScopeGuard scope(GetTransScope());
    ZapisSloupecULst<"filtr_zobr">(celek(), firma, uzivatel, kodLst, filtrZobr);
    scope.Commit();
}

// The key holds no user, so the value is set in the rows of all users of the current firm for this
// report. Report code 0 is ignored.
void CDaoZulpasDataSestavy::SetSestavaTisknout(quint16 kodLst, qint32 tisknout)
{
    if (kodLst == 0)
        return;
    CDaoSestavyULst table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own)
        .Update(table, CDaoRowValues().Long("firma_id", aktualniFirma()).Word("kod_lst", kodLst),
                CDaoRowValues().Long("tisknout", tisknout));
}

// Updates existing rows only; a report without a row gets none here. The key is built in two steps
// because the user part is optional.
void CDaoZulpasDataSestavy::SaveSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout,
                                                 qint32 pgMargins, bool jenNastaveni,
                                                 const QString& lstParam, const QString& txtParam,
                                                 bool vsichniUzivatele)
{
    if (kodLst == 0)
        return;
    CDaoScopeGuard scope(GetTransScope());
    CDaoRowValues hodnoty;
    hodnoty.Long("tisknout", tisknout).Long("pg_margins", pgMargins).Byte("tridit", tridit);
    // With jenNastaveni set, the text columns are left out of the update and keep their stored
    // content, whatever lstParam and txtParam contain.
    if (!jenNastaveni) {
        hodnoty.Text("lst_param", CutToWidth(lstParam, kSloupecParametru));
        addTextParametr(hodnoty, txtParam);
    }
    CDaoRowValues klic;
    // Leaving out the user widens the update to every user's row of this report in the firm.
    if (!vsichniUzivatele)
        klic.Long("uzivatel_id", aktualniUzivatel());
    klic.Long("firma_id", aktualniFirma()).Word("kod_lst", kodLst);
    CDaoSestavyULst table(nullptr);
    CDaoRowMapper(*this).Update(table, klic, hodnoty);
    scope.Commit();
}

void CDaoZulpasDataSestavy::SaveNovaSestavaNastaveni(quint16 kodLst, quint8 tridit, qint32 tisknout,
                                                     qint32 pgMargins, bool jenNastaveni,
                                                     const QString& lstParam,
                                                     const QString& txtParam)
{
    if (kodLst == 0)
        return;
    // The database queries are shared by every user.
    const CAoSestParam* nastaveni =
        m_casovyStav != nullptr ? m_casovyStav->FindUzivNastaveni(kodLst) : nullptr;
    // A report that is not found, or a missing state, counts as not shared, so the narrower update
    // of the current user's row is the default.
    const bool vsichni = nastaveni != nullptr && nastaveni->typ_lst == kTypDatabazovyDotaz;
    SaveSestavaNastaveni(kodLst, tridit, tisknout, pgMargins, jenNastaveni, lstParam, txtParam,
                         vsichni);
}

// Spreads one long text over the four text columns of the row, including exp_cesta and lst_param,
// which hold separate values in other reports. A text of 600 plain characters becomes 255, 255, 90
// and an empty part; what goes beyond four parts is not stored.
void CDaoZulpasDataSestavy::SaveSestavaText(quint16 kodLst, qint32 uzivatel, const QString& text)
{
    RadekSestavyULst radek;
    radek.uzivatel = uzivatel;
    radek.kodLst = kodLst;
    // Each part ends on a whole character, so that no column holds half a surrogate pair.
    QStringView zbytek = text;
    for (int pocet = 0; !zbytek.isEmpty() && pocet < kDilyTextu; ++pocet) {
        radek.texty[pocet] = CutToWidth(zbytek, kSloupecParametru);
        // Advances by the length really stored, which can be below the column width when a cut was
        // moved to keep a character whole.
        zbytek = zbytek.mid(radek.texty[pocet].size());
    }
    CDaoScopeGuard scope(GetTransScope());
    // Parts the loop did not reach are still empty and are written too, which clears the rest of a
    // longer earlier text.
    TabulkaRadku<RadekSestavyULst, VazbaTextuSestavyULst, "SESTAVY_ULST">().Update(
        *this, {aktualniFirma()}, radek);
    scope.Commit();
}

void CDaoZulpasDataSestavy::InsertSestavaUData(qint32 firma, qint32 uzivatel, quint16 kodData)
{
    GetTransScope().BeginTrans();
    TabulkaRadku<NovaSestavaUData, VazbaNoveSestavyUData, "SESTAVY_UDATA">().Insert(
        *this, {firma}, {uzivatel, kodData});
}

namespace {

// Data codes whose state is shared by every user of the firm.
bool jeSpolecnaData(quint16 kodData, bool sTextem)
{
    // Code 13 is shared only when no text is saved: UpdateSestavaData then changes the rows of all
    // users, while UpdateSestavaDataText changes just the current user's. Codes 41 and 42 are
    // shared in both cases.
    return kodData == 41 || kodData == 42 || (!sTextem && kodData == 13);
}

// UpdateSestavaData skips this code, while UpdateSestavaDataText skips only 0.
constexpr quint16 kDataBezStavu = 25000;

} // namespace

void CDaoZulpasDataSestavy::UpdateSestavaData(const CDaoSestavaData& data)
{
    if (data.kod_data == 0 || data.kod_data == kDataBezStavu)
        return;
    updateSestavaData(nullptr, data);
}

void CDaoZulpasDataSestavy::UpdateSestavaDataText(const QString& text, const CDaoSestavaData& data)
{
    if (data.kod_data == 0)
        return;
    updateSestavaData(&text, data);
}

// Common path of both public updates. A null text means that vytvor_txt is not part of the update
// and keeps its value, whereas an empty text is written.
void CDaoZulpasDataSestavy::updateSestavaData(const QString* text, const CDaoSestavaData& data)
{
    const bool sTextem = text != nullptr;
    // The creation time is set here and not taken from the caller. A year of 0 stores the
    // InitDatumNull value instead, so passing zeros resets the row to a state without a creation
    // time.
    const COleDateTime vytvoreno = data.rok != 0 ? COleDateTime::GetCurrentTime() : InitDatumNull();
    CDaoRowValues hodnoty;
    // The text is cut on a whole character, so that no half of a surrogate pair is stored.
    if (sTextem)
        hodnoty.Text("vytvor_txt", CutToWidth(*text, kSloupecParametru));
    hodnoty.Date("vytvor_dat", vytvoreno)
        .Date("vyuct_dat", data.vyuct_dat)
        .Word("mesic_od", data.mesic_od)
        .Word("mesic_do", data.mesic_do)
        .Short("rok", data.rok);
    CDaoRowValues klic;
    // For shared codes the user is missing from the key, so one update reaches the rows of all
    // users of the firm.
    if (!jeSpolecnaData(data.kod_data, sTextem))
        klic.Long("uzivatel_id", aktualniUzivatel());
    klic.Long("firma_id", aktualniFirma()).Word("kod_data", data.kod_data);
    CDaoSestavyData table(nullptr);
    CDaoRowMapper(*this, CDaoRowMapper::Scope::Own).Update(table, klic, hodnoty);
}

// Removes the data rows of this code for all users of the firm, since the key names no user.
void CDaoZulpasDataSestavy::DeleteSestavaUData(qint32 firma, quint16 kodData)
{
    CDaoSestavyData table(nullptr);
    CDaoRowMapper(*this).Delete(table,
                                CDaoRowValues().Word("kod_data", kodData).Long("firma_id", firma),
                                CDaoRowMapper::Runner::Prepared);
}
