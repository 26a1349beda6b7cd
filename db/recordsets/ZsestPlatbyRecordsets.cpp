/*
 * Binds the payment work table to the recordset's members and prints the current record as text.
 * The constructor sets the column count and the null dates, GetDefaultSQL names the table, and
 * DoFieldExchange ties each column to its member with its type and text width. GetRecordText reads
 * the same members, so it shows what they hold at that moment and runs no exchange of its own. A
 * new column therefore needs a member, an exchange line, a higher count and a line in the text.
 */
#include "db/recordsets/ZsestPlatbyRecordsets.h"

#include "common/Datum.h"

CDaoSestPlatStyk::CDaoSestPlatStyk(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the number of fx calls in DoFieldExchange, so the two change together.
    m_nFields = 51;
    // Both dates start as null, so a recordset that has not read a row yet carries no date.
    m_datum.SetStatus(COleDateTime::null);
    m_splatnost.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPlatStyk::GetDefaultSQL() const
{
    // The bare table name in brackets, not a SELECT. GetRecordText also uses it as its heading, so
    // a change here shows there too.
    return QStringLiteral("[ZSEST_PLATBY_CR]");
}

void CDaoSestPlatStyk::DoFieldExchange(CDaoFieldExchange& fx)
{
    // Names, types and widths repeat those of VazbaPlatby, which describes the same table, so a
    // changed column has to be changed in both. The six bank identification columns (d_bankabic to
    // c_iban_ucet) that VazbaPlatby marks BezZapisu are not bound here.
    fx.Text("avizo1_4", m_avizo1_4, 255);
    fx.Long("bkmedium", m_bkmedium);
    fx.Text("c_bankakod", m_c_bankakod, 20);
    fx.Text("c_dom_cislo", m_c_dom_cislo, 8);
    fx.Text("c_konst_symbol", m_c_konst_symbol, 10);
    fx.Text("c_kratce", m_c_kratce, 20);
    fx.Text("c_nazev1_4", m_c_nazev1_4, 255);
    fx.Text("c_pred", m_c_pred, 6);
    fx.Text("c_spec_symbol", m_c_spec_symbol, 10);
    fx.Text("c_ucet", m_c_ucet, 15);
    fx.Text("c_zadany_ucet", m_c_zadany_ucet, 20);
    fx.Long("castka", m_castka);
    fx.Text("d_bankakod", m_d_bankakod, 20);
    fx.Text("d_kratce", m_d_kratce, 20);
    fx.Text("d_nazev1_4", m_d_nazev1_4, 255);
    fx.Text("d_pred", m_d_pred, 6);
    fx.Text("d_spec_symbol", m_d_spec_symbol, 10);
    fx.Text("d_ucet", m_d_ucet, 15);
    fx.Text("d_var_symbol", m_d_var_symbol, 10);
    fx.Text("d_zadany_ucet", m_d_zadany_ucet, 20);
    // Rows written through VazbaPlatby hold the day only in datum and splatnost, or null where the
    // source date was not valid.
    fx.Date("datum", m_datum);
    fx.Long("firma_id", m_firma_id);
    fx.Long("group_hprikazy", m_group_hprikazy);
    fx.Long("kod", m_kod);
    fx.Text("mena", m_mena, 3);
    fx.Byte("platba", m_platba);
    // An empty branch is stored as four blanks by VazbaPlatby, so isEmpty() on the member does not
    // recognise it.
    fx.Text("pobocka", m_pobocka, 10);
    fx.Long("poplatky", m_poplatky);
    fx.Long("poz_kontr_sez", m_poz_kontr_sez);
    fx.Long("poz_prikazy", m_poz_prikazy);
    fx.Long("poz_vse", m_poz_vse);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Long("sbmedium", m_sbmedium);
    fx.Date("splatnost", m_splatnost);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("zbyva", m_zbyva);
    fx.Long("minule", m_minule);
    fx.Byte("zpusob", m_zpusob);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Text("evid_cislo", m_evid_cislo, 20);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
    fx.Short("priorita", m_priorita);
    fx.Text("ucetni_klic", m_ucetni_klic, 255);
    fx.Text("c_var_symbol", m_c_var_symbol, 10);
    fx.Text("ppo_skupina", m_ppo_skupina, 255);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("utvar_nazev", m_utvar_nazev, 20);
    fx.Text("office_nazev", m_office_nazev, 20);
    fx.Text("stred_nazev", m_stred_nazev, 20);
    fx.Text("c_psc", m_c_psc, 11);
}

QString CDaoSestPlatStyk::GetRecordText()
{
    QString text = GetDefaultSQL();
    // Captures text by reference, so each call appends to the result and the order of the calls is
    // the order of the lines.
    const auto line = [&text](QStringView type, QStringView name, const QString& value) {
        // The line break comes first, which keeps the table name alone on the first line. Names
        // are padded to 14 characters, the length of c_konst_symbol, so the values line up: kod
        // gets 11 blanks. The angle brackets make empty texts and blanks visible, as in <> or <
        // >.
        text += u"\r\n" + type + u' ' + name.toString().leftJustified(14) + u" = <" + value + u'>';
    };
    line(u"long", u"firma_id", QString::number(m_firma_id));
    line(u"long", u"uzivatel_id", QString::number(m_uzivatel_id));
    line(u"long", u"bkmedium", QString::number(m_bkmedium));
    line(u"long", u"sbmedium", QString::number(m_sbmedium));
    line(u"long", u"kod", QString::number(m_kod));
    // A quint8 is promoted to int here, so the value prints as a decimal number and not as a
    // character.
    line(u"BYTE", u"platba", QString::number(m_platba));
    line(u"Int ", u"priorita", QString::number(m_priorita));
    line(u"BYTE", u"zpusob", QString::number(m_zpusob));
    line(u"long", u"castka", QString::number(m_castka));
    line(u"long", u"poplatky", QString::number(m_poplatky));
    line(u"long", u"zbyva", QString::number(m_zbyva));
    line(u"long", u"minule", QString::number(m_minule));
    line(u"Date", u"datum", FormatDatum(m_datum));
    line(u"Date", u"splatnost", FormatDatum(m_splatnost));
    line(u"CStr", u"mena", m_mena);
    line(u"CStr", u"c_kratce", m_c_kratce);
    line(u"CStr", u"c_zadany_ucet", m_c_zadany_ucet);
    line(u"CStr", u"c_pred", m_c_pred);
    line(u"CStr", u"c_ucet", m_c_ucet);
    line(u"long", u"c_bankakod", m_c_bankakod);
    line(u"CStr", u"c_konst_symbol", m_c_konst_symbol);
    line(u"CStr", u"c_var_symbol", m_c_var_symbol);
    line(u"CStr", u"c_spec_symbol", m_c_spec_symbol);
    line(u"CStr", u"c_nazev1_4", m_c_nazev1_4);
    line(u"CStr", u"c_dom_cislo", m_c_dom_cislo);
    line(u"CStr", u"c_psc", m_c_psc);
    line(u"CStr", u"d_kratce", m_d_kratce);
    line(u"CStr", u"d_zadany_ucet", m_d_zadany_ucet);
    line(u"CStr", u"d_pred", m_d_pred);
    line(u"CStr", u"d_ucet", m_d_ucet);
    line(u"long", u"d_bankakod", m_d_bankakod);
    line(u"CStr", u"d_var_symbol", m_d_var_symbol);
    line(u"CStr", u"d_spec_symbol", m_d_spec_symbol);
    line(u"CStr", u"d_nazev1_4", m_d_nazev1_4);
    line(u"CStr", u"avizo1_4", m_avizo1_4);
    line(u"CStr", u"pobocka", m_pobocka);
    line(u"CStr", u"ucetni_klic", m_ucetni_klic);
    line(u"CStr", u"ppo_skupina", m_ppo_skupina);
    line(u"long", u"pracovnik_id", QString::number(m_pracovnik_id));
    line(u"CStr", u"rodne_cislo", m_rodne_cislo);
    line(u"CStr", u"osobni_cislo", m_osobni_cislo);
    line(u"CStr", u"evid_cislo", m_evid_cislo);
    line(u"CStr", u"uplne_jmeno", m_uplne_jmeno);
    line(u"CStr", u"utvar_nazev", m_utvar_nazev);
    line(u"CStr", u"stred_nazev", m_stred_nazev);
    line(u"CStr", u"office_nazev", m_office_nazev);
    line(u"long", u"group_hprikazy", QString::number(m_group_hprikazy));
    line(u"long", u"poz_kontr_sez", QString::number(m_poz_kontr_sez));
    line(u"long", u"poz_prikazy", QString::number(m_poz_prikazy));
    line(u"long", u"poz_vse", QString::number(m_poz_vse));
    line(u"CStr", u"poznamka", m_poznamka);
    // Closes the last line, so that records printed one after another do not run together.
    text += u"\r\n";
    return text;
}
