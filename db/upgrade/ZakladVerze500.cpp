/*
 * Builds a data set of version 5.00, holding no rows but its version number, by taking the current
 * schema and undoing what the upgrade steps changed. The changes are a text with one change on a
 * line; they are applied in order to a copy of the schema, while indexes and relations are kept in
 * lists of their own beside the tables. The result is then turned into SQL and run, with the
 * relations made last, all in one transaction. A line that names a table, column or index the
 * schema does not have at that point mostly ends in std::invalid_argument, so a change of the
 * current schema may call for a change of the text.
 */
#include "db/upgrade/ZakladVerze500.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <algorithm>
#include <stdexcept>

namespace {

// Reads one column from a word such as psc:L or stat_nuts:T10. A word without a colon has an empty
// kind and ends in the exception, like an unknown letter.
CDaoColumnInfo zakladSloupec(const QString& popis)
{
    CDaoColumnInfo sloupec;
    sloupec.name = popis.section(u':', 0, 0);
    QString druh = popis.section(u':', 1);
    // Cuts off marks after the kind, so that a column text in the style of the steps, such as
    // pomer:I~, is read as plain I. What the mark says is not carried over.
    while (!druh.isEmpty() && !druh.back().isLetterOrNumber())
        druh.chop(1);
    if (druh == u"L")
        sloupec.type = CDaoColumnType::Long;
    else if (druh == u"I")
        sloupec.type = CDaoColumnType::Short;
    else if (druh == u"B")
        sloupec.type = CDaoColumnType::Byte;
    else if (druh == u"O")
        sloupec.type = CDaoColumnType::Bool;
    else if (druh == u"D")
        sloupec.type = CDaoColumnType::DateTime;
    else if (druh == u"F")
        sloupec.type = CDaoColumnType::Double;
    else if (druh == u"M")
        sloupec.type = CDaoColumnType::Memo;
    else if (druh.startsWith(u'T')) {
        sloupec.type = CDaoColumnType::Text;
        // T10 gives a width of 10; a T without a number gives 0, as toInt does for an empty text.
        sloupec.width = druh.mid(1).toInt();
    } else
        throw std::invalid_argument("unknown column kind: " + popis.toStdString());
    return sloupec;
}

// Finds a table without regard to case and throws if there is none. The reference points into
// schema.tables, so it must not be used after a table has been added or removed.
SchemaTable& zakladTabulka(SchemaDescription& schema, const QString& nazev)
{
    for (SchemaTable& t : schema.tables)
        if (t.name.compare(nazev, Qt::CaseInsensitive) == 0)
            return t;
    throw std::invalid_argument("no table in the base: " + nazev.toStdString());
}

void zakladOdebratSloupec(SchemaTable& t, const QString& sloupec)
{
    // The size is kept to tell whether anything was removed. A line whose column is no longer in
    // the schema is thus reported instead of doing nothing.
    const auto pred = t.columns.size();
    t.columns.removeIf(
        [&](const CDaoColumnInfo& c) { return c.name.compare(sloupec, Qt::CaseInsensitive) == 0; });
    if (t.columns.size() == pred)
        throw std::invalid_argument("no column in the base: " + t.name.toStdString() + "." +
                                    sloupec.toStdString());
    const auto jeSloupec = [&](const QString& c) {
        return c.compare(sloupec, Qt::CaseInsensitive) == 0;
    };
    // A key that loses one of its columns is cleared whole, since the columns left over need not
    // be unique by themselves.
    if (std::any_of(t.key.begin(), t.key.end(), jeSloupec))
        t.key.clear();
    if (jeSloupec(t.identity))
        t.identity.clear();
}

// Goes from today's name to the older one: for "=C PRAC cizinec_rc prukaz_dic" the column
// cizinec_rc becomes prukaz_dic. Its type and place stay, and the key and the identity follow the
// new name. Indexes are not held in the table at this point, so the caller renames their columns.
void zakladPrejmenovat(SchemaTable& t, const QString& sloupec, const QString& starsi)
{
    for (CDaoColumnInfo& c : t.columns)
        if (c.name.compare(sloupec, Qt::CaseInsensitive) == 0) {
            c.name = starsi;
            for (QString& k : t.key)
                if (k.compare(sloupec, Qt::CaseInsensitive) == 0)
                    k = starsi;
            if (t.identity.compare(sloupec, Qt::CaseInsensitive) == 0)
                t.identity = starsi;
            return;
        }
    throw std::invalid_argument("no column to rename: " + t.name.toStdString() + "." +
                                sloupec.toStdString());
}

} // namespace

// Applies the lines of zmeny one after another, so a line sees the schema as the lines before it
// left it: after -T of a table, a later -C for that table throws.
ZakladSchema ZakladVerze500(const QString& zmeny)
{
    ZakladSchema zaklad;
    SchemaDescription& schema = zaklad.schema;
    schema = CurrentSchema();
    // The current views are left out entirely; the +V lines supply those of the base.
    schema.views.clear();
    // The indexes keep the names a new data set gives them, also when others of their table
    // are left out.
    for (SchemaTable& t : schema.tables) {
        // The number comes from the place in the current schema: the second index of ORGANIZACE is
        // XIF2ORGANIZACE, and a third stays XIF3ORGANIZACE when the second is taken out. An index
        // put in ahead of others shifts their numbers, and a -I line would then hit a different
        // one.
        for (qsizetype i = 0; i < t.indexes.size(); ++i)
            zaklad.indexy.append(
                {QStringLiteral("XIF%1").arg(i + 1) + t.name, t.name, t.indexes[i]});
        // From here on the indexes live in zaklad.indexy alone, and Prikazy writes them from
        // there.
        t.indexes.clear();
    }
    for (const QString& radek : zmeny.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList casti = radek.simplified().split(u' ', Qt::SkipEmptyParts);
        // Headings such as "# 5.04" are skipped, and so is a line of a single word, without an
        // error.
        if (casti.size() < 2 || casti.front().startsWith(u'#'))
            continue;
        const QString& co = casti[0];
        if (co == u"-T") {
            const SchemaTable& t = zakladTabulka(schema, casti[1]);
            // Copied before the removal, because t refers to the very entry that goes and the name
            // is still needed for the indexes.
            const QString nazev = t.name;
            schema.tables.removeIf([&](const SchemaTable& x) { return &x == &t; });
            zaklad.indexy.removeIf([&](const ZakladIndex& i) { return i.tabulka == nazev; });
        } else if (co == u"-I" && casti.size() == 2) {
            // removeIf returns how many entries went; 0 means the line names an index that is not
            // there, perhaps because a -C line has already taken it out with its column.
            if (zaklad.indexy.removeIf([&](const ZakladIndex& i) {
                    return i.nazev.compare(casti[1], Qt::CaseInsensitive) == 0;
                }) == 0)
                throw std::invalid_argument("no index in the base: " + radek.toStdString());
        } else if (co == u"-C" && casti.size() == 3) {
            SchemaTable& t = zakladTabulka(schema, casti[1]);
            zakladOdebratSloupec(t, casti[2]);
            // An index over the column goes with it: the step that adds the column makes it.
            zaklad.indexy.removeIf([&](const ZakladIndex& i) {
                return i.tabulka == t.name &&
                       std::any_of(i.index.columns.begin(), i.index.columns.end(),
                                   [&](const QString& c) {
                                       return c.compare(casti[2], Qt::CaseInsensitive) == 0;
                                   });
            });
        } else if (co == u"=C" && casti.size() == 4) {
            SchemaTable& t = zakladTabulka(schema, casti[1]);
            zakladPrejmenovat(t, casti[2], casti[3]);
            // An index stays when its column is renamed, unlike with -C, so it has to take the
            // older name too; otherwise CREATE INDEX would name a column the table does not have.
            for (ZakladIndex& i : zaklad.indexy)
                if (i.tabulka == t.name)
                    for (QString& k : i.index.columns)
                        if (k.compare(casti[2], Qt::CaseInsensitive) == 0)
                            k = casti[3];
        } else if (co == u"+C" && casti.size() == 3) {
            // The table has to exist, and the column comes last in it. A column of the same name
            // already there is not looked for.
            zakladTabulka(schema, casti[1]).columns.append(zakladSloupec(casti[2]));
        } else if (co == u"+T") {
            SchemaTable t;
            t.name = casti[1];
            for (qsizetype i = 2; i < casti.size(); ++i)
                t.columns.append(zakladSloupec(casti[i]));
            schema.tables.append(t);
        } else if (co == u"+I" && (casti.size() == 4 || casti.size() == 5)) {
            SchemaIndex index;
            // The columns are parted by commas because spaces part the words of a line:
            // "firma_id,rok unique" gives a unique index over two columns. Whatever the fifth word
            // is, its presence makes the index unique. The table and columns are not checked here.
            index.columns = casti[3].split(u',');
            index.unique = casti.size() == 5;
            zaklad.indexy.append({casti[1], casti[2], index});
        } else if (co == u"+R" && casti.size() == 6) {
            // The field pairs are written with commas for the same reason and turned into the
            // spaced form KonverzeRelace is given elsewhere:
            // "firma_id=firma_id,ppracovnik_id=pracovnik_id" becomes "firma_id=firma_id
            // ppracovnik_id=pracovnik_id". The last word is the attribute number, 0 if it cannot
            // be read as one.
            zaklad.relace.append({casti[1], casti[2], casti[3],
                                  QString(casti[4]).replace(u',', u' '), casti[5].toInt()});
        } else if (co == u"~C" && casti.size() == 3) {
            // Replaces the whole column description in its place: "~C ADRESA psc:L" makes psc a
            // Long, and anything the description held besides name, type and width falls back to
            // its default.
            const CDaoColumnInfo starsi = zakladSloupec(casti[2]);
            SchemaTable& t = zakladTabulka(schema, casti[1]);
            const auto it = std::find_if(t.columns.begin(), t.columns.end(), [&](const auto& c) {
                return c.name.compare(starsi.name, Qt::CaseInsensitive) == 0;
            });
            if (it == t.columns.end())
                throw std::invalid_argument("no column to retype: " + radek.toStdString());
            *it = starsi;
        } else if (co == u"+V" && casti.size() == 3) {
            SchemaView v;
            v.name = casti[1];
            v.select = QStringLiteral("SELECT * FROM [%1]").arg(casti[2]);
            schema.views.append(v);
        } else {
            // A known sign with the wrong number of words mostly ends here too, for example a -C
            // line that names no column.
            throw std::invalid_argument("unknown change of the base: " + radek.toStdString());
        }
    }
    return zaklad;
}

QStringList ZakladSchema::Prikazy() const
{
    // The tables have to come first, since each index statement below refers to one.
    QStringList prikazy = SqliteSchemaStatements(schema);
    // The index XPKSTAV_ZPS becomes CREATE UNIQUE INDEX [XPKSTAV_ZPS] ON [STAV_ZPS] ([firma_id],
    // [rok]).
    for (const ZakladIndex& i : indexy)
        prikazy.append(QStringLiteral("CREATE ") +
                       (i.index.unique ? QStringLiteral("UNIQUE ") : QString()) +
                       QStringLiteral("INDEX [") + i.nazev + QStringLiteral("] ON [") + i.tabulka +
                       QStringLiteral("] ([") + i.index.columns.join(QStringLiteral("], [")) +
                       QStringLiteral("])"));
    return prikazy;
}

// Runs the statements one by one without a transaction of its own, so an error leaves behind what
// was made before it; CreateZakladVerze500 supplies the transaction. The relations are not part of
// Prikazy and follow once all tables exist.
void ZakladSchema::Vytvorit(CDaoODBCDatabase& database) const
{
    for (const QString& prikaz : Prikazy())
        database.Execute(CDaoSqlText(prikaz));
    const CErDatabase db(&database);
    for (const ZakladRelace& r : relace) {
        // Named variables keep the bytes alive while KonverzeRelace reads them through plain
        // pointers.
        const QByteArray nazev = r.nazev.toLatin1(), tabulka = r.tabulka.toLatin1(),
                         cizi = r.cizi.toLatin1(), pole = r.pole.toLatin1();
        db.CreateRelation(KonverzeRelace(nazev.constData(), tabulka.constData(), cizi.constData(),
                                         pole.constData(), r.atributy));
    }
}

// Makes the base completely or not at all. The connection must not have a transaction open
// already, as SQLite does not nest them, and the tables of the base must not exist yet.
void CreateZakladVerze500(CDaoODBCDatabase& database)
{
    static constexpr qint32 kVerzeZakladu = 500;
    // A copy of a QSqlDatabase stands for the same connection, so this transaction also covers
    // what is run through database.
    QSqlDatabase connection = database.connection();
    if (!connection.transaction())
        throw CDaoException::fromSqlError(connection.lastError(), QStringLiteral("QSQLITE"));
    try {
        ZakladVerze500(ZmenyKVerzi500()).Vytvorit(database);
        // The table comes from the schema just made, so the version row can only be written after
        // Vytvorit.
        CDaoSqlText verze(QStringLiteral("INSERT INTO [STAV_DATABAZE] ([verze]) VALUES ("));
        verze.appendValue(kVerzeZakladu);
        verze += ")";
        database.Execute(verze);
        // A failed commit throws inside the try block and so is followed by the rollback as well;
        // its error text is read before that.
        if (!connection.commit())
            throw CDaoException::fromSqlError(connection.lastError(), QStringLiteral("QSQLITE"));
    } catch (...) {
        // Catches every type, because a bad line of the text throws std::invalid_argument and not
        // CDaoException. SQLite takes back created tables too, and the bare throw passes the error
        // on with its type unchanged.
        connection.rollback();
        throw;
    }
}

const QString& ZmenyKVerzi500()
{
    // Read backwards from 10.00: what each step creates, adds or renames is taken out, what it
    // drops or reads from an older layout is put in. The saved queries of 5.00 are those the
    // first step drops.
    static const QString zmeny = QStringLiteral(R"(
+V VYBERFIRMY FIRMA
+V VYBERPRACOVNIKY PRAC
+V KROKUJPRACOVNIKY PRAC
+V VYBERSESTAVY SESTAVY_LST
+V VYBERUCMEDIA UCETNI_MEDIUM
+V VYBERPLMEDIA PLATEBNI_MEDIUM
+V VYBERSBMEDIA SBERNE_MEDIUM
+V VYBERUTVARY UTVAR
+V VSEST_VYPL_LISTKY_SORT PRAC
+V VYBERRELDPDATA PRAC
# 5.04
-T POJISTITEL
-T ZSEST_REGISTRCSSZ
-C ADRESA stat_kod
~C ADRESA psc:L
-C ORGANIZACE okres_kod
-C ORGANIZACE stat_kod
-C PRAC duchod_pobn
-C PPOMER cizi_pojist_id
-I XIF2ORGANIZACE
# 6.00
+T STAV_ZPS firma_id:L rok:I mzda1az3q_pm:L rplatbakc_kc:L rozpoc_zam:L rozpoc_plat:L rozpoc_mimo:L fpracdhod_fpd:L fpracdzam_fpd:L pocetprac_fpd:L odprachod_ph:L neodovhod_ph:L neoprehod_ph:L neonemhod_ph:L odpraczps_ph:L neodovzps_ph:L neoprezps_ph:L neonemzps_ph:L odpracztp_ph:L neodovztp_ph:L neopreztp_ph:L neonemztp_ph:L pocetzame_ppz:L pocetzzps_ppz:L pocetzztp_ppz:L pocetboda_bod:L pocetbodb_bod:L pocetbodc_bod:L
+I XPKSTAV_ZPS STAV_ZPS firma_id,rok unique
+I XIF1STAV_ZPS STAV_ZPS firma_id
+I XIF1UZIV_RELDP_DAVKA UZIV_RELDP_DAVKA firma_id
+C PPOMER_DOV_ROK l_krackonrok:L
+C PPOMER_DOV_ROK l_proplkonrok:L
+C PPOMER_DOV_ROK l_vycerpkonrok:L
+C PPOMER_DOV_ROK l_dodatkonrok:L
+C PPOMER_DOV_ROK l_lonskakonrok:L
+R fid_stavzps FIRMA STAV_ZPS ffirma_id=firma_id 0
+R prac_ma_reldp_prac PRAC PRAC_RELDP_LISTEK firma_id=firma_id,ppracovnik_id=pracovnik_id 2
+R prac_reldp_listek_data PRAC_RELDP_LISTEK PRAC_RELDP_DATA firma_id=firma_id,pracovnik_id=pracovnik_id,llistek_reldp_id=listek_reldp_id,eldppgn=eldppgn 0
+R uziv_reldp_davka_listek UZIV_RELDP_DAVKA PRAC_RELDP_LISTEK firma_id=firma_id,ddavka_reldp_id=davka_reldp_id 0
+C FIRMA orop_org:L
=C PRAC cizinec_rc prukaz_dic
-C STAV_KONFIG dovjenodpr
-C PRAC person_info
-C PRAC stat_narozeni
-C PRAC dovjenodpr
-C PRAC duchod_vyp
-C PRAC duchod_vek
-C PRAC duchod_pos
-C PRIJMY dic_drezid
-C PRIJMY stat_rezident
-C PRIJMY rezidadr_id
-C PRIJMY popl_sleva
-C PRIJMY popl_bonus
-C PPOMER_DOV_ROK jenodpr
-C PPOMER_DOV_ROK uvsmrok
-C PPOMER_DOV_ROK nekrnep
-C PPOMER_SUM rokd_nekratdov
-C PPOMER_SUM konh_odpracov
-C PPOMER_SUM konh_prescasc
-C PPOMER_SUM konh_odpracnh
-C PPOMER_SUM konh_prescsnh
-C PPOMER_DOV nekrnep
-C NEPRIT zapdes
-C PRAC_RELDP_LISTEK uzivatel_id
-T STAV_MES_DAN
-T STRED_ROZPOCET
-T UZIV_DATA_PPOMER
+C STAV_MES vraceno_dan:L
+C STAV_MES vraceno_dansr:L
+C STAV_MES prepldan:L
+C STAV_MES prepldanpo1:L
+C STAV_MES prepldansr:L
+C STAV_MES prepldansrpo1:L
+C STAV_KONFIG pracden:I
# 6.04
-C PPOMER_SUM mzvd_kratitnh
-C PPOMER_SUM mzvp_kratitnh
# 7.00
+R tart_h TARIFNI_TRIDA TARIFNI_TRIDA_H firma_id=firma_id,ttrida_id=trida_id 0
-C FIRMA sest_textoou
-C TARIFNI_TRIDA_H trida_zvys
-C TARIFNI_TRIDA_H tt_minimMES
-C TARIFNI_TRIDA_H tt_minimHOD
+I XPKTARIFNI_TRIDA_H TARIFNI_TRIDA_H firma_id,trida_id,platnost_od unique
-T STAV_MESSAGE
-C STAV_KONFIG informace
-C STAV_MES informace
-C UZIVATEL uziv_param_info
-C UZIVATEL uzivfunkce_omez
-C UZIVATEL uzivfunkce_edit
-C UZIVATEL uzivfuncfg_omez
-C UZIVATEL uzivfuncfg_edit
-C ORGANIZACE info_org
-C HLASENI_ZP plati_od
-C HLASENI_ZP plati_do
-C HLASENI_ZP pocjed
-C HLASENI_ZP sazba
-C HLASENI_ZP hodnota
-C PPOMER druh07
-C PPOMER zapoc_mesice
-C PPOMER zapoc_trvale
-C PPOMER flg_dovolena
-C PPOMER zdrpzac
-C PPOMER vracpocmes
-C PPOMER l_vracpocmes
-C PPOMER_DOV vracevmes
-C PPOMER_MES prum_sumames
-C PPOMER_MES prum_sumafix
-C PPOMER_DOV_ROK flg_dovolena
-C PPOMER_DOV_ROK pdovzac
-C PPOMER_DOV_ROK pdovkon
-C PPOMER_DOV_ROK vraczuctov
-C PPOMER_DOV_ROK l_vraczuctov
-C MZDA infoauto
-C DAN infoauto
-C NEPRIT infoauto
-C SRAZKA infoauto
-C ZSEST_PRIJEM_SSP nahrzp
-C ZSEST_ZMENY_ZP mesic
# 7.04
-C UZIV_CISELNIK czm_vkod
-C UTVAR referzp_id
-T IMP_01_PRAC
-T IMP_02_ZP_VYPLATY
-T IMP_03_OSDATA
-T IMP_05_ZDR_POJ
-T IMP_06_SOC_POJ
-T IMP_07_PRIJMY_PROHL
-T IMP_08_PROHL_MES
-T IMP_09_DITE
-T IMP_101_UTVAR
-T IMP_102_STRCZ
-T IMP_17_POMER
-T IMP_18_UVAZEK
-T IMP_19_MZDA
-T IMP_20_NEPRIT
-T IMP_21_SRAZKA
-T IMP_31_PR_ADRESA
-T IMP_51_PRAC
-T IMP_DAVKA
-T IMP_PNR
# 8.00
-T STAV_STAT
-T STAV_DEFAULT
-T STAV_OZP
-T PRIJMY_MES
-T PRIJMY_SSP
-T PPOMER_OZP
-T PPOMER_PRAXE
-T ZSEST_DPZVD2_VETAD
-T ZSEST_DPZVD2_VETAO
-T ZSEST_DPZVS2_VETAO
-T ZSEST_DPZVD2_VETAE
-T ZSEST_DPZVS2_VETAE
-T ZSEST_DPZVD2_VETAF
-T ZSEST_DPZVD2_VETAG
-T ZSEST_DPZVD2_VETAB
-T ZSEST_DPZVD2_VETAC
-C STAV_KONFIG org_plfksp
-C STAV_KONFIG nekratit_pvq
-C STAV_KONFIG skutecne_ppv
-C STAV_KONFIG neprepoc_ppv
-C STAV_KONFIG kontrola_dob
-C DIVIZE_STRED druh_zar
-C STRED_CINZAK druh_zar
-C UTVAR zdroj_id
-C UTVAR stred_id
-C UTVAR cinn_id
-C UTVAR zakaz_id
-C UTVAR druh_zar
-C FILTR_MEDIA filtr_zdr
=C PRIJMY zal_prijem prijem
=C PRIJMY zal_pojistne pojistne
=C PRIJMY penzpoj ppripoj
=C PRIJMY zal_zuctovat zuctovat
-C PRIJMY nez_prijem
-C PRIJMY nez_pojistne
-C PRIJMY sraz_prijem
-C PRIJMY sraz_pojistne
-C PRIJMY srazka
-C PRIJMY penzppr
-C PRIJMY zkousky
-C PRIJMY osobaozp
-C PRIJMY sraz_zuctovat
-C PPOMER_MES rodd_zapocvydl
-C PPOMER_MES rodd_zapocvydw
-C PPOMER_MES rodd_posledden
-C PPOMER_MES prum_uvazekdny
-C PPOMER_MES spoj_sumavzakl
-C PPOMER_MES zpoj_sumavzakl
=C PPOMER_DOV_ROK dletuvaz dodatkova
-C PPOMER_DOV_ROK pdodzac
-C PPOMER_DOV_ROK pdodkon
-C PPOMER_DOV_ROK ddvanact
-C PPOMER_DOV_ROK dkraceno
=C PPOMER_DOV dletosni dodatkova
-C PPOMER_DOV dkraceno
-C PPOMER_DOV plat_praxe
-C PPOMER_DOV plat_pstup
-C POPIS_SLOZKA_H kontrola_info
-C UCETNI_OSNOVA ucet_infow
-C UCETNI_OSNOVA ucet_infor
-C PLATBY_KONFIG ucetni_zdr
-C PLATBY_UTVARY ucetni_zdr
-C UCETNI_MEDIUM korekce_zdr
-C SBERNE_MEDIUM ucetni_zdr
-C RODINA sniz_danrok_ztp
-C RODINA sniz_danmes_ztp
-C MZDA cislo_zdroj
-C MZDA relace_info
-C DAN cislo_zdroj
-C DAN relace_info
-C NEPRIT cislo_zdroj
-C NEPRIT relace_info
-C SRAZKA cislo_zdroj
-C SRAZKA relace_info
-C UZIVATEL uzivfunkce_new
-C UZIVATEL uzivfunkce_del
-C UZIVATEL uzivfuncfg_new
-C UZIVATEL uzivfuncfg_del
-I XIF1ZSEST_UZIV_SEST
+T PRIJEM_SSP firma_id:L pracovnik_id:L rok:I ctvrtleti:B vzspoj:L prijem:L dnp:L
+C FIRMA stat_okec:T6
+C FIRMA stat_vlast:B
+C FIRMA stat_mzak:B
+C FIRMA stat_okres:I
+C FIRMA stat_prfor:I
+C FIRMA stat_nuts:T10
+C FIRMA stat_utvar:T6
+C FIRMA stat_icz:T10
+C STAV_KONFIG velkaorg:O
+C STAV_KONFIG pracmesic:L
+C STAV_KONFIG procnahrsv:I
+C STAV_KONFIG procprekorg:I
+C STAV_KONFIG prockooper:I
+C STAV_KONFIG procdalsip:L
+C STAV_KONFIG procplfksp:I
+C STAV_KONFIG odprac_sm_minut:I
+C STAV_KONFIG odprac_sm_procent:I
+C STAV_KONFIG limit_presc1:L
+C STAV_KONFIG limit_presc2:L
+C STAV_KONFIG limit_pohmimo:L
+C STAV_KONFIG limit_pohotna:L
+C UCETNI_OSNOVA ucet_info:I
+C UCETNI_OSNOVA ucet_infr:I
# 9.00
-C UZIVATEL prijmeni
-C UZIVATEL pjmeno
-C PRAC duchod_eld
-C PPOMER predpom
-C PPOMER priorit
-C PPOMER zapoc_mucast
-C PPOMER duchzac
-C PPOMER_MES dpoj_sumavzakl
-C PPOMER_MES spoj_sumasuper
-C PPOMER_MES dpoj_sumasuper
-C PPOMER_MES zpoj_sumasuper
-C NEPRIT doklad_mater
-C NEPRIT sazba_mes
-C NEPRIT sazba_hod
-C NEPRIT sazba_ext
-C NEPRIT proc_kratit
-C NEPRIT prac_dny
-C NEPRIT predkal_dny
-C NEPRIT predprac_dny
-C SRAZKA exthod
-C UVAZEK odkud
-C UVAZEK kod
-T PRAC_NEPRIT
-C SESTAVY_LST trideni
-T ZSEST_OZNAM_SOCP
-T ZSEST_PREHL_SOCP
-T ZSEST_ZAD_NEM
-T ZSEST_ZAD_NEM_NESCH
-T ZSEST_ZAD_NEM_ROZHOBD
+C NEPRIT kratit:L
# 9.02
-T ZSEST_POTVDAV_SSP
-T ZSEST_RELDP09_PRAC
-T ZSEST_RELDP09_POJ
-T ZSEST_NEM_DAVKY_09
-T PRAC_RELDP09_DATA_PRAC
-T PRAC_RELDP09_DATA_POJ
# 9.06
-C PPOMER pracvyp
-C PPOMER_MES spoj_odvodzakl
-C PPOMER_MES dpoj_odvodzakl
-C PPOMER_MES zpoj_odvodzakl
-C PPOMER_MES prum_rozhodzac
-C STAV_KONFIG rozobdob_ppv
-C NEPRIT doklad_list
-T ZSEST_POTVRZ_HLAV
# 9.08
-C POPIS_SLOZKA_H infstat104
-T ZSEST_PRILOHA_SOCP
-T ZSEST_SLEVY_SOCP
# 10.00
-C MZDA sazba_mes
-C MZDA sazba_hod
-C MZDA sazba_ext
-C DAN sazba_mes
-C DAN sazba_hod
-C DAN sazba_ext
-C SRAZKA sazba_mes
-C SRAZKA sazba_hod
-C SRAZKA sazba_ext
-C SBERNE_MEDIUM soub_cis1
-C SBERNE_MEDIUM soub_cis2
-C SBERNE_MEDIUM soub_cis3
-C SBERNE_MEDIUM soub_txt1
-C SBERNE_MEDIUM soub_txt2
-C SBERNE_MEDIUM soub_txt3
-C SESTAVY_ULST filtr_zobr
-T ZSEST_PREHVYUCTFIN
-T ZSEST_POT_VPT
-T ZSEST_POT_VPT_ROZHOBD
-T ZSEST_PREHL_ZDRP
-T ZSEST_ZADOST_BONUSMR
-T ZSEST_POTVVRZ_OSR111
)");
    return zmeny;
}
