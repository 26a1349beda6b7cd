// The unprocessed rows of an import batch rebuilt as records of the exchange format, person by
// person, with defaults for a person new to the firm and the marking key of each record.

#include "common/Language.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoImpZpracovane.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ImpRecordsets.h"

#include <QStringList>
#include <set>
#include <vector>

namespace {

// Stands in a record field for which nothing is given; an empty text is a value of its own and is
// kept apart from it.
const QString kImpVetaNezadano = QStringLiteral("#");
// Person number of the template rows, which are stored under batch 0.
const QString kImpVychoziPnr = QStringLiteral("defaults");

// Fields of the rebuilt record of each type (0 to the highest field of its layout).
int impPocetPoli(quint32 typ)
{
    // The sizes must cover the layouts, since fields are written by index: vychoziUvazek fills
    // type 18 up to field 79 and needs its 80. A type without a case gets the 9 fields of 101 and
    // 102.
    switch (typ) {
    case 1:
        return 37;
    case 2:
        return 18;
    case 3:
        return 15;
    case 31:
        return 12;
    case 5:
        return 7;
    case 6:
        return 5;
    case 7:
        return 16;
    case 8:
        return 7;
    case 9:
        return 14;
    case 17:
        return 35;
    case 18:
        return 80;
    case 19:
        return 18;
    case 20:
        return 19;
    case 21:
        return 34;
    default:
        return 9; // 101, 102
    }
}

QString impKlic(const QString& prvni, const QString& druhy)
{
    // Both parts end with a line break, the last one too: relation 2 and row 845 give "2", break,
    // "845", break.
    return prvni + u'\n' + druhy + u'\n';
}

// Builds the records of one batch into the list.
class ImpSestaveniVet
{
public:
    ImpSestaveniVet(CDaoZulpasData& data, qint32 firma, qint32 davka,
                    std::vector<CDaoImpVeta>& vety, const CDaoImpVychozi& vychozi)
        : m_data(data), m_firma(firma), m_davka(davka), m_vety(vety), m_vychozi(vychozi)
    {
    }

    // Collects the person numbers from the tables one after another. The set found so far goes
    // into the filter of the next table, and it also drops repeats and sorts the persons. Rows
    // without a number are left out.
    std::set<QString> Osoby()
    {
        std::set<QString> osoby;
        for (const quint32 typ : {1u, 2u, 3u, 31u, 5u, 6u, 7u, 9u, 17u, 18u, 19u, 20u, 21u}) {
            CDaoImpRecordset rs(&m_data.GetDatabase(), *ImpTabulkaTypu(typ));
            m_data.SetImpPnrScanFilter(rs, m_firma, m_davka, osoby);
            rs.Open();
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (!rs.Text("pnr").isEmpty())
                    osoby.insert(rs.Text("pnr"));
            }
        }
        return osoby;
    }

    void FiremniVety()
    {
        ListImp101Utvar();
        ListImp102Strcz();
    }

    // Appends the records of one person. ListImp01Prac must come first, because it sets znamy, and
    // later steps read that flag to decide whether a missing record is replaced by defaults. The
    // staged rows are found by pnr, while the records carry pnrOk.
    void Osoba(const QString& pnr, const QString& pnrOk)
    {
        bool znamy = false;
        ListImp01Prac(pnr, pnrOk, znamy, true);
        ListImp02ZpVyplaty(pnr, pnrOk, znamy);
        ListJednaVeta(3, pnr, pnrOk);
        ListJednaVeta(31, pnr, pnrOk);
        ListImp05ZdrPoj(pnr, pnrOk, znamy);
        ListJednaVeta(6, pnr, pnrOk);
        ListJednaVeta(7, pnr, pnrOk);
        ListImp08ProhlMes(pnr, pnrOk, znamy);
        ListImp09Dite(pnr, pnrOk);
        ListImp17Pomer(pnr, pnrOk, znamy);
        ListVsechnyRadky(19, pnr, pnrOk, QStringLiteral("impRadek_id"));
        ListVsechnyRadky(20, pnr, pnrOk, QStringLiteral("impRadek_id"));
        ListVsechnyRadky(21, pnr, pnrOk, QStringLiteral("kod asc, kod_text asc, impRadek_id desc"));
    }

private:
    // A record of the type with every field "#" but the type, field 1 and the person.
    static CDaoImpVeta prazdna(quint32 typ, const QString& pnrOk)
    {
        CDaoImpVeta veta;
        veta.typ = typ;
        veta.pole.fill(kImpVetaNezadano, impPocetPoli(typ));
        veta.pole[0] = QStringLiteral("@%1").arg(typ);
        veta.pole[1] = QString();
        // Records 101 and 102 belong to the firm and not to a person, so their field 2 is left for
        // a column of the table.
        if (typ != 101 && typ != 102)
            veta.pole[2] = pnrOk;
        return veta;
    }

    // The record of the current row: every column back into its field.
    static CDaoImpVeta zRadku(const CDaoImpRecordset& rs, const QString& pnrOk)
    {
        const CDaoImpTabulka& tabulka = rs.Tabulka();
        CDaoImpVeta veta = prazdna(tabulka.typ, pnrOk);
        for (const CDaoImpSloupec& s : tabulka.sloupce) {
            // Fields 0 to 2 were set by prazdna. Skipping them keeps the accepted number from
            // being overwritten by the staged one; in a table without persons field 2 is an
            // ordinary column and is copied.
            if (s.pole >= 3 || (!tabulka.maPnr && s.pole == 2))
                veta.pole[s.pole] = rs.Text(s.nazev);
        }
        const QString radek = QString::number(rs.Cislo("impRadek_id"));
        const QString cislo = QString::number(rs.Cislo("cislo"));
        // The key names the staged row by what tells rows of that type apart. For row 845 of
        // relation 2, a child gives 845 and 0, a relation 2 and 0, a wage item 2 and 845. The
        // default branch uses the staged person number twice, not the accepted one.
        switch (tabulka.typ) {
        case 7:
        case 9:
        case 21:
            veta.klic = impKlic(radek, QStringLiteral("0"));
            break;
        case 17:
        case 18:
            veta.klic = impKlic(cislo, QStringLiteral("0"));
            break;
        case 19:
        case 20:
            veta.klic = impKlic(cislo, radek);
            break;
        case 101:
        case 102:
            veta.klic = impKlic(rs.Text("nazev"), rs.Text("nazev"));
            break;
        default:
            veta.klic = impKlic(rs.Text("pnr"), rs.Text("pnr"));
            break;
        }
        return veta;
    }

    // Opens the person's unprocessed rows of the table (of one relation when the number is
    // above 0) in the order given, newest first by default.
    void otevrit(CDaoImpRecordset& rs, const QString& pnr, qint32 cislo = 0,
                 const QString& poradi = {})
    {
        m_data.SetImpRowFilter(rs, m_firma, m_davka, pnr, cislo);
        // The order is replaced after the filter call and before Open, which reads it.
        if (!poradi.isEmpty())
            rs.m_strSort = poradi;
        rs.Open();
    }

    // The newest template row of the table (batch 0, and the number "defaults" when given).
    bool otevritSablonu(CDaoImpRecordset& rs, const QString& pnr)
    {
        m_data.SetImpRowFilter(rs, m_firma, 0, pnr, 0);
        rs.Open();
        return !rs.IsEOF();
    }

    void ListImp01Prac(const QString& pnr, const QString& pnrOk, bool& znamy, bool vychozi)
    {
        // Set before the first return, as the later steps need it even when the batch has no
        // employee row for the person.
        znamy = m_data.CountPracOsobniCislo(m_firma, 0, pnrOk) > 0;
        CDaoImp01Prac rs(&m_data.GetDatabase());
        otevrit(rs, pnr);
        if (rs.IsEOF())
            return;
        CDaoImpVeta veta = zRadku(rs, pnrOk);
        // Slash and spaces go, so "123456/7890" becomes "1234567890"; the bare text decides below
        // whether a new person gets this record.
        QString rodneCislo = rs.Text("rodne_cislo");
        rodneCislo.remove(u'/');
        rodneCislo.remove(u' ');
        veta.pole[3] = rodneCislo;
        veta.pole[13] = kImpVetaNezadano;
        // A known person gets no defaults: an empty rodne_prijmeni becomes "#", and the other
        // empty columns go out as staged.
        if (znamy) {
            if (rs.Text("rodne_prijmeni").isEmpty())
                veta.pole[4] = kImpVetaNezadano;
            m_vety.push_back(veta);
            return;
        }
        if (!vychozi || rodneCislo.isEmpty())
            return;
        if (rs.Text("rodne_prijmeni").isEmpty())
            veta.pole[4] = rs.Text("prijmeni");
        if (rs.Text("vychov_deti").isEmpty())
            veta.pole[28] = QStringLiteral("0");
        CDaoImp01Prac sablona(&m_data.GetDatabase());
        const bool maSablonu = otevritSablonu(sablona, kImpVychoziPnr);
        static const char* const zeSablony[] = {
            "utvar_nazev",      "str_nazev",        "cin_nazev",          "zak_nazev",
            "rodst_kod",        "zapocet_roky",     "zapocet_dny",        "zapocet_datum",
            "adr_tr_obec",      "adr_tr_cast_obce", "adr_tr_cisdom_hod",  "adr_tr_cisdom_typ",
            "adr_tr_ulice",     "adr_tr_psc",       "adr_tr_nazev_posty", "adr_tr_cisor_hod",
            "adr_tr_stat_kod",  "duchod_kod",       "zdrav_kod",          "obcan_kod",
            "stat_narozeni_kod"};
        // An empty column is taken from the template, or stays empty without one; a staged value
        // wins over the template. The column lookup is used without a test, so each name in the
        // list must be a column of table 1.
        for (const char* sloupec : zeSablony) {
            if (!rs.Text(sloupec).isEmpty())
                continue;
            veta.pole[rs.Tabulka().sloupec(sloupec)->pole] =
                maSablonu ? sablona.Text(sloupec) : QString();
        }
        m_vety.push_back(veta);
    }

    // The newest row of a table of one row per person, or nothing.
    bool ListJednaVeta(quint32 typ, const QString& pnr, const QString& pnrOk)
    {
        // The answer tells the callers whether to add defaults. Older rows of the person are not
        // listed.
        CDaoImpRecordset rs(&m_data.GetDatabase(), *ImpTabulkaTypu(typ));
        otevrit(rs, pnr);
        if (rs.IsEOF())
            return false;
        m_vety.push_back(zRadku(rs, pnrOk));
        return true;
    }

    // A record of built-in values, keyed by the accepted number.
    void vychoziVeta(quint32 typ, const QString& pnrOk, const QStringList& pole)
    {
        // The values go into fields 3 onwards, so there may be at most three fewer than the type
        // has fields: 15 for type 2, 4 for types 5 and 8.
        CDaoImpVeta veta = prazdna(typ, pnrOk);
        for (int i = 0; i < pole.size(); ++i)
            veta.pole[3 + i] = pole[i];
        veta.klic = impKlic(pnrOk, pnrOk);
        m_vety.push_back(veta);
    }

    void ListImp02ZpVyplaty(const QString& pnr, const QString& pnrOk, bool znamy)
    {
        if (ListJednaVeta(2, pnr, pnrOk) || znamy)
            return;
        QStringList pole{QString::number(m_vychozi.zpusVyplaty)};
        // Padded to 15 values so that fields 4 to 17 go out empty and not as "#".
        while (pole.size() < 15)
            pole.append(QString());
        vychoziVeta(2, pnrOk, pole);
    }

    void ListImp05ZdrPoj(const QString& pnr, const QString& pnrOk, bool znamy)
    {
        if (ListJednaVeta(5, pnr, pnrOk) || znamy)
            return;
        vychoziVeta(5, pnrOk, {kImpVetaNezadano, kImpVetaNezadano, QString(), QString()});
    }

    void ListImp08ProhlMes(const QString& pnr, const QString& pnrOk, bool znamy)
    {
        if (ListJednaVeta(8, pnr, pnrOk) || znamy)
            return;
        vychoziVeta(
            8, pnrOk,
            {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    }

    void ListImp09Dite(const QString& pnr, const QString& pnrOk)
    {
        CDaoImp09Dite rs(&m_data.GetDatabase());
        // Sorting by rodne_cislo puts repeats side by side, so comparing with the last one listed
        // is enough: A, A, B gives A, B. In another order, such as A, B, A, the repeat would come
        // through.
        otevrit(rs, pnr, 0, QStringLiteral("rodne_cislo"));
        QString posledni;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString rodneCislo = rs.Text("rodne_cislo");
            if (rodneCislo.isEmpty() || rodneCislo == posledni)
                continue;
            posledni = rodneCislo;
            m_vety.push_back(zRadku(rs, pnrOk));
        }
    }

    // A record 18 of a relation without its own: the template's kinds and loads, or the
    // firm's kinds and the working time.
    void vychoziUvazek(const QString& pnrOk, qint32 pracovniDoba)
    {
        CDaoImpVeta veta = prazdna(18, pnrOk);
        veta.pole[3] = QStringLiteral("$");
        CDaoImp18Uvazek sablona(&m_data.GetDatabase());
        if (otevritSablonu(sablona, kImpVychoziPnr)) {
            veta.pole[4] = sablona.Text("druh_odmenovani");
            veta.pole[5] = sablona.Text("druh_uvazku");
            veta.pole[6] = sablona.Text("uvazek_plny");
            veta.pole[7] = sablona.Text("uvazek_skutecny");
        } else {
            veta.pole[4] = QString::number(m_vychozi.zpusOdmen);
            veta.pole[5] = QString::number(m_vychozi.pracUvazek);
            veta.pole[6] = QString::number(pracovniDoba);
            veta.pole[7] = QString::number(pracovniDoba);
        }
        // Fields 9 to 11 go out empty, 12 to 79 as 0, and field 8 keeps its "#".
        for (int i = 9; i <= 11; ++i)
            veta.pole[i] = QString();
        for (int i = 12; i <= 79; ++i)
            veta.pole[i] = QStringLiteral("0");
        // The key is 0 and 0, as no staged row stands behind the record.
        veta.klic = impKlic(QStringLiteral("0"), QStringLiteral("0"));
        m_vety.push_back(veta);
    }

    // Lists the newest load of one relation. If there is none, a new person gets the default load
    // and a known one nothing.
    void ListImp18Uvazek(const QString& pnr, const QString& pnrOk, qint32 cislo, bool znamy)
    {
        CDaoImp18Uvazek rs(&m_data.GetDatabase());
        otevrit(rs, pnr, cislo);
        if (!rs.IsEOF())
            m_vety.push_back(zRadku(rs, pnrOk));
        else if (!znamy)
            vychoziUvazek(pnrOk, m_vychozi.tydenniUvazek);
    }

    // Each relation is followed at once by its work load. Only when the batch has no relation for
    // the person are the loads listed by themselves, older rows included, by relation and newest
    // first.
    void ListImp17Pomer(const QString& pnr, const QString& pnrOk, bool znamy)
    {
        CDaoImp17Pomer rs(&m_data.GetDatabase());
        otevrit(rs, pnr, 0, QStringLiteral("cislo"));
        bool nejaky = false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            nejaky = true;
            m_vety.push_back(zRadku(rs, pnrOk));
            ListImp18Uvazek(rs.Text("pnr"), pnrOk, rs.Cislo("cislo"), znamy);
        }
        if (nejaky)
            return;
        // The work loads of a person whose relations the batch does not carry.
        CDaoImp18Uvazek uvazky(&m_data.GetDatabase());
        otevrit(uvazky, pnr, 0, QStringLiteral("cislo asc, impRadek_id desc"));
        // The 2400 counts just when there is no template row, as the template brings its own
        // loads.
        if (uvazky.IsEOF() && !znamy)
            vychoziUvazek(pnrOk, 2400);
        for (; !uvazky.IsEOF(); uvazky.MoveNext())
            m_vety.push_back(zRadku(uvazky, pnrOk));
    }

    void ListVsechnyRadky(quint32 typ, const QString& pnr, const QString& pnrOk,
                          const QString& poradi)
    {
        CDaoImpRecordset rs(&m_data.GetDatabase(), *ImpTabulkaTypu(typ));
        otevrit(rs, pnr, 0, poradi);
        for (; !rs.IsEOF(); rs.MoveNext())
            m_vety.push_back(zRadku(rs, pnrOk));
    }

    void ListImp101Utvar()
    {
        CDaoImp101Utvar sablona(&m_data.GetDatabase());
        // The template is looked up with an empty person number, as units have none; if it is not
        // found the user is empty.
        const QString uzivatel =
            otevritSablonu(sablona, QString()) ? sablona.Text("uzivatel_jmeno") : QString();
        CDaoImp101Utvar rs(&m_data.GetDatabase());
        otevrit(rs, QString());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CDaoImpVeta veta = zRadku(rs, QString());
            // A unit new to the firm is given the template's responsible user.
            if (m_data.FindUtvarId(rs.Text("nazev")) == 0)
                veta.pole[6] = uzivatel;
            m_vety.push_back(veta);
        }
    }

    void ListImp102Strcz() { ListVsechnyRadky(102, QString(), QString(), {}); }

    CDaoZulpasData& m_data;
    qint32 m_firma;
    qint32 m_davka;
    std::vector<CDaoImpVeta>& m_vety;
    const CDaoImpVychozi& m_vychozi;
};

QString impTextPrubehu(const QString& stitek)
{
    QString text;
    LoadStringJazyk(text, 5394, 1);
    return text.replace(QStringLiteral("%s"), stitek);
}

} // namespace

void CDaoZulpasDataPracovnik::ListImpDavkaRows(qint32 firma, qint32 davka,
                                               std::vector<CDaoImpVeta>& vety,
                                               const CDaoImpVychozi& vychozi,
                                               CDaoProgress* progress)
{
    // Batch 0 holds the templates and is not listed; the return comes before the clearing, so the
    // caller's list stays as it was.
    if (davka == 0)
        return;
    vety.clear();
    ImpSestaveniVet sestaveni(celek(), firma, davka, vety, vychozi);
    // The persons are gathered before the progress is set up, since its range is their number.
    const std::set<QString> osoby = sestaveni.Osoby();
    if (progress) {
        progress->Create(6219, casovyStav().GetFirmaNazev());
        progress->SetMessage(impTextPrubehu(QString()));
        progress->SetRange(0, int(osoby.size()));
    }
    sestaveni.FiremniVety();
    for (const QString& pnr : osoby) {
        // The staged number is used when the lookup gives none, so the records carry a number
        // either way.
        QString pnrOk = GetImpPnrOk(firma, pnr);
        if (pnrOk.isEmpty())
            pnrOk = pnr;
        sestaveni.Osoba(pnr, pnrOk);
        if (progress) {
            // Both numbers are shown when they differ, as "12 - 0012".
            progress->SetMessage(
                impTextPrubehu(pnrOk == pnr ? pnr : QStringLiteral("%1 - %2").arg(pnr, pnrOk)));
            progress->StepIt();
        }
    }
}
