// The record sheets valid to 2008, second phase: the rows of one employee and year, from the
// work table or a stored batch, become the image of one sheet page.

#include "common/CAoAdresa.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "db/CDaoDataCache.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/VyberReldpRecordsets.h"
#include "db/recordsets/ZsestEldp04.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyUloziste.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace {

bool eldp04ListekPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// A hexadecimal pair read case-insensitively; an empty pair, "0" or "00" is 0.
quint8 eldp04ListekBajt(const QString& text, int pozice)
{
    // A position past the end of the text gives an empty pair, the conversion fails and the result
    // is 0. A shorter or empty day text or month-flag text therefore reads as zeros, with no
    // length check in the callers.
    bool ok = false;
    const uint v = text.mid(pozice, 2).toUInt(&ok, 16);
    return ok ? quint8(v) : 0;
}

// The flag word of day `den` (from 0) of a month's day text: low byte first.
quint16 eldp04ListekDen(const QString& dny, int den)
{
    // Four characters belong to one day, so "2301" at day 0 gives 0x23 | 0x01 << 8 = 0x0123, and
    // day 30 starts at character 120. FillEldp04Zaznam writes the same order; both sides have to
    // change together.
    return quint16(eldp04ListekBajt(dny, den * 4) | (eldp04ListekBajt(dny, den * 4 + 2) << 8));
}

// A stored line of a batch, bound as a line of the work table.
void eldp04ListekPrevzit(const CDaoVyberReldpData& rs, CAoEldp04Zaznam& r)
{
    r.pracovnik = rs.m_pracovnik_id;
    r.pomer = rs.m_pomer_id;
    r.rodne_cislo = rs.m_rodne_cislo;
    r.rodne_prijmeni = rs.m_rodne_prijmeni;
    r.uplne_jmeno = rs.m_uplne_jmeno;
    r.misto_narozeni = rs.m_misto_narozeni;
    r.posledni_prijmeni = rs.m_posledni_prijmeni;
    r.adresa1_3 = rs.m_adresa1_3;
    r.eldpRok = rs.m_eldpRok;
    r.eldpTyp = rs.m_eldpTyp;
    r.eldpOd = rs.m_eldpOd;
    r.eldpDo = rs.m_eldpDo;
    r.eldpPoj = rs.m_eldpPoj;
    r.eldpVCM = rs.m_eldpVCM;
    r.datum_narozeni = rs.m_datum_narozeni;
    r.eldpKod = rs.m_eldpKod;
    r.eldpPgn = rs.m_eldpPgn;
    r.zacatek = rs.m_zacatek;
    r.eldpOprZeDne = rs.m_eldpOprZeDne;
    // Index 0 is January. The day texts and the bases share this index, and the calculation reads
    // month m at m - 1 in both.
    r.eldpDny = {rs.m_eldpDnyM01, rs.m_eldpDnyM02, rs.m_eldpDnyM03, rs.m_eldpDnyM04,
                 rs.m_eldpDnyM05, rs.m_eldpDnyM06, rs.m_eldpDnyM07, rs.m_eldpDnyM08,
                 rs.m_eldpDnyM09, rs.m_eldpDnyM10, rs.m_eldpDnyM11, rs.m_eldpDnyM12};
    r.zaklVym = {rs.m_zaklVym01, rs.m_zaklVym02, rs.m_zaklVym03, rs.m_zaklVym04,
                 rs.m_zaklVym05, rs.m_zaklVym06, rs.m_zaklVym07, rs.m_zaklVym08,
                 rs.m_zaklVym09, rs.m_zaklVym10, rs.m_zaklVym11, rs.m_zaklVym12};
}

// Whether the employed-since date of a row of activity kind `h` is left off a sheet of the
// year `rok` that the date lies in.
bool eldp04ListekBezZacatku(quint8 h, quint16 rok)
{
    switch (h) {
    case 0:
    case 9:
    case 10:
    case 11:
        return true;
    case 1:
    case 4:
    case 5:
    case 7:
    case 8:
        return rok < 2007;
    default:
        break;
    }
    // Kinds not decided above are folded by fifty, so 52 is judged as 2. In 2010 kind 18 gives
    // true, in 2008 it falls through to the last line and gives false, and in 2006 the last line
    // gives true.
    const quint8 d = h % 50;
    if (rok > 2008)
        return (d >= 1 && d <= 6) || d == 18;
    if (d <= 2 || (d >= 9 && d <= 12) || d == 21 || d == 22)
        return true;
    return rok < 2007;
}

QChar eldp04ListekZnakCinnosti(quint8 h, quint16 rok, quint8 strana, std::array<int, 2>& citac,
                               std::array<int, 2>& posledni)
{
    // Kinds 0 and 1 take a new character for each new sheet number, not for each row. Kind 1 on
    // sheets 0, 0 and 1 gives '3', '3' and '6'. The test for a zero count is needed because
    // `posledni` starts at 0, which is also the number of the first sheet. Only 0 and 1 may index
    // the two arrays.
    if (h == 0 || h == 1) {
        if (strana != posledni[h] || citac[h] == 0)
            ++citac[h];
        posledni[h] = strana;
        static const QString kZnaky[2] = {QStringLiteral("012ABC"), QStringLiteral("36DEFGHIJKLM")};
        // The position is held at the last character, so a seventh sheet of kind 0 still gets 'C'
        // instead of reading past the end.
        const int pozice = std::min<int>(citac[h], int(kZnaky[h].size())) - 1;
        return kZnaky[h].at(pozice);
    }
    if (h == 4 || h == 5 || h == 7 || h == 8 || h == 9)
        return QChar(u'0' + h);
    if (h == 10)
        return u'T';
    if (h == 11)
        return u'Z';
    // The remaining kinds use the first character of the code formatted for January of the sheet's
    // year, or a blank when the formatted code is empty.
    const QString text = FormatKodCinnostiObdobi(CAoObdobi(1, rok), h);
    return text.isEmpty() ? QChar(u' ') : text.at(0);
}

// The counted, excluded and deducted days, the marks and the base of one row.
void eldp04ListekSpocitej(const CAoEldp04Zaznam& z, CAoEldp04Radek& r, bool duchodovy, bool radekP,
                          quint16 rok)
{
    r.od = z.eldpOd;
    r.do_ = z.eldpDo;
    // A start that is not before 31 December 2999 blanks both dates. This also keeps the row from
    // passing the whole-year test further down.
    if (eldp04ListekPlatne(r.od) && !IsDatumLessOd(r.od, InitDatum(2999, 12, 31))) {
        r.od = InitDatumNull();
        r.do_ = InitDatumNull();
    }
    // The totals grow month by month in two passes over the day words. The first pass may still
    // raise f8, and the second needs its final value to decide which days are excluded, so the
    // passes cannot be merged.
    int dny = 0;
    int vylouceno = 0;
    int odecteno = 0;
    qint64 zaklad = 0;
    for (int m = 1; m <= 12; ++m) {
        const quint8 F = eldp04ListekBajt(z.eldpPoj, (m - 1) * 2);
        const bool f2 = (F & 0x02) != 0;
        const bool f4 = (F & 0x04) != 0;
        bool f8 = (F & 0x80) != 0;
        // The day text has room for 31 days whatever the month, so the real length of the month in
        // `rok` bounds both passes.
        const int delka = QDate(rok, m, 1).daysInMonth();
        const QString& text = z.eldpDny[std::size_t(m - 1)];
        int K1 = 0;
        int K2 = 0;
        for (int d = 0; d < delka; ++d) {
            const quint16 w = eldp04ListekDen(text, d);
            if (w & 0x0001)
                ++K1;
            if (!(w & 0x0004) && (w & 0x0022) && (w & 0x0200))
                ++K2;
        }
        // The mark 0x80 is also taken as set when the days with 0x0001 are as many as the days
        // with 0x0002 or 0x0020 that carry 0x0200 and lack 0x0004. Thirty days of 0x0203 give 30
        // and 30. An empty month gives 0 and 0, so f8 is set there too.
        if (K1 == K2)
            f8 = true;
        int I = 0;
        int B = 0;
        int V = 0;
        int X = 0;
        int D = 0;
        for (int d = 0; d < delka; ++d) {
            const quint16 w = eldp04ListekDen(text, d);
            if (w & 0x0001)
                ++I;
            if (w & 0x0002)
                ++B;
            if (w & 0x0040)
                ++V;
            // An excluded day needs 0x0010 but not 0x0001 and 0x0004 together. The month marks can
            // switch the count off as a whole: f2 with f8, or f4 without f8.
            if ((w & 0x0010) && (w & 0x0005) != 0x0005 && (!f2 || !f8) && (!f4 || f8))
                ++X;
            // Deducted days exist only on a pension line. They are not counted under f2, because
            // such a month may add all its B days to D below and a day would be deducted twice.
            if (duchodovy && !f2 && (w & 0x0080))
                ++D;
        }
        if (f4 && !f8)
            X = 0;
        if (f2 && f8) {
            if (duchodovy)
                D += B;
            else
                I = 0;
            r.mesice[std::size_t(m - 1)] = quint8(m);
        }
        if ((X == 0 || V == X) && B > 0 && B + V == I && f8) {
            if (!duchodovy)
                I -= B;
            r.mesice[std::size_t(m - 1)] = quint8(m);
        }
        dny += I - D;
        odecteno += D;
        vylouceno += X;
        zaklad += z.zaklVym[std::size_t(m - 1)];
    }
    // Only the first twelve places are months. The thirteenth holds the whole-year mark and must
    // stay out of the count.
    const auto oznaceno =
        std::count_if(r.mesice.begin(), r.mesice.begin() + 12, [](quint8 v) { return v != 0; });
    const bool celyRok = eldp04ListekPlatne(r.od) && eldp04ListekPlatne(r.do_) &&
                         r.od.GetMonth() == 1 && r.od.GetDay() == 1 && r.do_.GetMonth() == 12 &&
                         r.do_.GetDay() == 31;
    // Twelve marked months are replaced by the single value 13, but only if the row runs from 1
    // January to 31 December. A row marked in all months with another start or end keeps the
    // separate marks.
    if (oznaceno == 12 && celyRok) {
        r.mesice.fill(0);
        r.mesice[12] = 13;
    } else {
        r.mesice[12] = 0;
    }
    // A "P" line reports no days of any sort and keeps only its base.
    r.dny = qint16(radekP ? 0 : dny);
    r.vylouceno = qint16(radekP ? 0 : vylouceno);
    r.odecteno = qint16(radekP ? 0 : odecteno);
    r.zaklad = qint32(zaklad);
}

// The boxes of the sheet's service periods.
void eldp04ListekBoxy(CAoEldp04Listek& l)
{
    const auto& s = l.sluzby;
    l.sluzba1 = {};
    l.sluzba2 = {};
    if (s.empty())
        return;
    // Up to two periods go into the boxes unchanged, in the order in which they were read. The
    // grouping below can therefore rely on at least three.
    if (s.size() <= 2) {
        l.sluzba1 = s[0];
        if (s.size() == 2)
            l.sluzba2 = s[1];
        return;
    }
    std::vector<CAoEldp04Sluzba> M;
    std::vector<CAoEldp04Sluzba> V;
    std::vector<CAoEldp04Sluzba> C;
    // Whatever is neither 'M' nor 'V' is grouped with 'C'.
    for (const CAoEldp04Sluzba& x : s)
        (x.druh == 'M' ? M : x.druh == 'V' ? V : C).push_back(x);
    // A kind's first period ended at the end of its last, with the count of its periods.
    const auto souhrn = [](const std::vector<CAoEldp04Sluzba>& k) {
        // The list must not be empty. The start comes from the first entry and the end from the
        // last, with no sorting here, so the order of `sluzby` decides the span.
        CAoEldp04Sluzba b = k.front();
        b.do_ = k.back().do_;
        b.pocet = quint8(k.size());
        return b;
    };
    const auto pocetDruhu = int(!M.empty()) + int(!V.empty()) + int(!C.empty());
    const auto omez = [](CAoEldp04Sluzba& b) {
        // A box that stands for a single period carries no count, so 1 becomes 0.
        if (b.pocet < 2)
            b.pocet = 0;
    };
    if (pocetDruhu == 1) {
        // With one kind, at least three entries are in `k`, so k[1] exists. Four periods give the
        // first alone in box 1, and box 2 runs from the start of the second to the end of the
        // fourth with the count 4, which includes the first.
        const std::vector<CAoEldp04Sluzba>& k = !M.empty() ? M : !V.empty() ? V : C;
        l.sluzba1 = k[0];
        l.sluzba2 = k[1];
        l.sluzba2.do_ = k.back().do_;
        l.sluzba2.pocet = quint8(k.size());
        omez(l.sluzba1);
        omez(l.sluzba2);
    } else if (pocetDruhu == 2) {
        // The two choices cannot name the same list: M with V gives M and V, M with C gives M and
        // C, and V with C gives V and C.
        const std::vector<CAoEldp04Sluzba>& a = !M.empty() ? M : V;
        const std::vector<CAoEldp04Sluzba>& b = !C.empty() ? C : V;
        // The kind that starts earlier gets box 1. On equal starts `b` goes first.
        const bool prvni = IsDatumLessOd(a.front().od, b.front().od);
        l.sluzba1 = souhrn(prvni ? a : b);
        l.sluzba2 = souhrn(prvni ? b : a);
        omez(l.sluzba1);
        omez(l.sluzba2);
    } else {
        // With all three kinds present 'M' keeps box 1 whatever its dates. 'V' and 'C' share box
        // 2, from the earlier start to the later end, under the letter of the one that starts
        // first. Two 'V' and one 'C' give the count 3.
        l.sluzba1 = souhrn(M);
        const bool vojenska = IsDatumLessOd(V.front().od, C.front().od);
        l.sluzba2 = vojenska ? V.front() : C.front();
        l.sluzba2.do_ = IsDatumGreaterDo(V.back().do_, C.back().do_) ? V.back().do_ : C.back().do_;
        l.sluzba2.pocet = quint8(V.size() + C.size());
        omez(l.sluzba2);
    }
}

} // namespace

void CDBSestavyEldp04::ReadEldp04Zaznamy(qint32 pracovnik, quint16 rok,
                                         std::vector<CAoEldp04Zaznam>& radky)
{
    QString filtr =
        m_rozsah->GetUzivFiltr() + QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    // Year 0 means no limit, and the rows of all years are read.
    if (rok != 0)
        filtr += QStringLiteral(" AND eldpRok=") + SqlCislo(rok);
    // Rows are read into a local list and appended, so rows already in `radky` stay in front.
    std::vector<CAoEldp04Zaznam> prectene;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaEldp04>(*m_rozsah).Cist(
        CDaoSqlText(filtr), QStringLiteral("eldpPgn,eldpOd,eldpKod"), prectene, false);
    radky.insert(radky.end(), prectene.begin(), prectene.end());
}

// The report kind picks the source: 38 and 39 read the user's work table, 45 and 46 a stored batch
// of the firm. Another kind returns false before `listek` is touched. Both sources end in
// BuildEldp04Listek, so a page is built by the same rules from either.
bool CDBSestavyEldp04::ReadEldp04Listek(quint16 druhSestavy, qint32 pracovnik, quint16 rok,
                                        qint32 davka, CAoEldp04Listek& listek, quint16 stranka,
                                        qint32 ulozitDoDavky)
{
    std::vector<CAoEldp04Zaznam> radky;
    if (druhSestavy == 38 || druhSestavy == 39) {
        ReadEldp04Zaznamy(pracovnik, rok, radky);
    } else if (druhSestavy == 45 || druhSestavy == 46) {
        CDaoVyberReldpData rs(m_rozsah->GetDatabase());
        rs.m_strFilter =
            CDaoSqlText(QStringLiteral(" firma_id=") + SqlCislo(m_rozsah->GetFirmaId()) +
                        QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                        QStringLiteral(" AND eldprok=") + SqlCislo(rok) +
                        QStringLiteral(" AND davka_reldp_id =") + SqlCislo(davka));
        // The same order as for the work table. BuildEldp04Listek numbers the sheets of kinds 0
        // and 1 by the order of rows, so a different sort would change the characters printed.
        rs.m_strSort = QStringLiteral("eldppgn,eldpod,eldpkod");
        rs.Open();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            radky.emplace_back();
            eldp04ListekPrevzit(rs, radky.back());
        }
        rs.Close();
    } else {
        return false;
    }
    return BuildEldp04Listek(radky, listek, stranka, ulozitDoDavky);
}

// Builds one page out of all rows of the employee. Rows of other pages are still walked through,
// because they go into the batch and move the sheet counters on. Lines and service periods are
// appended, so `listek` has to come in without any. The result is false when no line landed on the
// page, although `vytvoren` is set even then.
bool CDBSestavyEldp04::BuildEldp04Listek(const std::vector<CAoEldp04Zaznam>& radky,
                                         CAoEldp04Listek& listek, quint16 stranka,
                                         qint32 ulozitDoDavky)
{
    listek.vytvoren = 1;
    std::array<int, 2> citac{};
    std::array<int, 2> posledni{};
    QString adresaFirmy;
    if (m_rozsah->GetHlavickaOrganizace() && m_rozsah->GetData())
        adresaFirmy = m_rozsah->GetHlavickaOrganizace()->adresa.FormatRadkyExport(
            CDaoDataCache(*m_rozsah->GetData()));
    for (const CAoEldp04Zaznam& z : radky) {
        // Every row of the employee's year goes into the batch, whichever page it is on.
        if (ulozitDoDavky != 0)
            StoreReldp04Radek(ulozitDoDavky, z);
        // Type 0 is what FillEldp04Zaznam stores for a row that was not chosen. Such a row keeps
        // its place on a page but is not printed.
        const bool vybran = z.eldpTyp >= 1;
        const bool naStrane = quint16(z.eldpPgn) == stranka;
        // Undoes activity * 256 + kind: 266 gives h = 1 and c = 10. The unsigned type matters,
        // since an activity of 128 or more is stored as a negative number.
        const quint16 kod = quint16(z.eldpKod);
        const quint8 h = quint8(kod >> 8);
        const quint8 c = quint8(kod & 0xFF);
        const quint16 rok = quint16(z.eldpRok);
        if (vybran && naStrane) {
            // The heading is filled again by each chosen row of the page, so the values of the
            // last one remain.
            listek.rok = z.eldpRok;
            listek.typ = quint8(z.eldpTyp);
            listek.oprava = z.eldpOprZeDne;
            listek.prijmeni = GetSubString(z.uplne_jmeno, 0, u'\n');
            listek.jmeno = GetSubString(z.uplne_jmeno, 1, u'\n');
            listek.titul = GetSubString(z.uplne_jmeno, 2, u'\n');
            listek.datum_narozeni = z.datum_narozeni;
            listek.rodne_cislo = z.rodne_cislo;
            listek.rodne_prijmeni = GetSubString(z.rodne_prijmeni, 0, u'\n');
            // Part 0 is the variable symbol put in front by FillEldp04Zaznam, which is why the
            // address itself starts at part 1.
            listek.org_varsym = GetSubString(z.adresa1_3, 0, u'\n');
            listek.ulice = GetSubString(z.adresa1_3, 1, u'\n');
            listek.cislo_domu = GetSubString(z.adresa1_3, 2, u'\n');
            listek.obec = GetSubString(z.adresa1_3, 3, u'\n');
            QString posta = GetSubString(z.adresa1_3, 4, u'\n');
            // Separators are removed before the cut, so the five characters are not spent on them:
            // "Brno - 2" becomes "Brno2".
            posta.remove(QRegularExpression(QStringLiteral("[ \\-,;/]")));
            listek.posta = posta.left(5);
            listek.psc = GetSubString(z.adresa1_3, 5, u'\n');
            listek.misto_narozeni = z.misto_narozeni;
            if (m_rozsah->GetHlavickaOrganizace()) {
                listek.org_nazev = m_rozsah->GetHlavickaOrganizace()->organizace.GetNazev();
                listek.org_ico = m_rozsah->GetHlavickaOrganizace()->organizace.ico_kod;
            }
            listek.org_ulice = GetSubString(adresaFirmy, 0, u'\n');
            listek.org_cislo_domu = GetSubString(adresaFirmy, 1, u'\n');
            listek.org_obec = GetSubString(adresaFirmy, 2, u'\n');
            listek.org_psc = GetSubString(adresaFirmy, 4, u'\n');
            SetDnes(listek.vyhotoveno);
            listek.zamestnan_od = z.zacatek;
            if (eldp04ListekPlatne(z.zacatek) && z.zacatek.GetYear() == z.eldpRok &&
                eldp04ListekBezZacatku(h, rok))
                listek.zamestnan_od = InitDatumNull();
        }
        CAoEldp04Radek radek;
        radek.pomer = z.pomer;
        // The code: the activity, the kind of line and the "S" flag of a month.
        QString znaky;
        // Called before the page test on purpose. If rows of other pages were skipped first, the
        // character of a sheet would depend on which page was asked for.
        znaky += eldp04ListekZnakCinnosti(h, rok, quint8(quint16(z.eldpPgn) >> 8), citac, posledni);
        // The kind is split into its tens digit and the rest. 210 gives t = 10 and k = 200, hence
        // 'P'; 111 gives t = 10 and k = 101, hence 'D', because a pension line is decided first;
        // 101 gives t = 0 and k = 101, hence 'N'.
        const int t = (c % 100) / 10 * 10;
        const int k = c % 10 + (c % 1000 / 100) * 100;
        const bool duchodovy = t == 10;
        QChar druhy = u'+';
        if (duchodovy)
            druhy = k == 200 ? u'P' : u'D';
        else if (k == 101)
            druhy = u'N';
        else if (k == 102)
            druhy = u'M';
        else if (k == 103)
            druhy = u'R';
        else if (k == 200)
            druhy = u'P';
        znaky += druhy;
        bool s = false;
        for (int m = 0; m < 12; ++m)
            s = s || (eldp04ListekBajt(z.eldpPoj, m * 2) & 0x40) != 0;
        znaky += s ? u'S' : u'+';
        radek.kod = znaky;
        // A row with no base and no day flag is left off the page. All 31 places are scanned here,
        // whatever the length of the month.
        bool data = std::any_of(z.zaklVym.begin(), z.zaklVym.end(), [](qint32 v) { return v; });
        for (int m = 0; m < 12 && !data; ++m) {
            for (int d = 0; d < 31 && !data; ++d)
                data = eldp04ListekDen(z.eldpDny[std::size_t(m)], d) != 0;
        }
        if (!data || !vybran || !naStrane)
            continue;
        eldp04ListekSpocitej(z, radek, duchodovy, druhy == u'P', rok);
        listek.radky.push_back(radek);
        // Periods are stored as three lines each: kind, start, end. Reading stops at the first
        // kind that is empty or blank, or after twenty periods. The rows of one sheet repeat the
        // same list, so a period already present is not added again.
        for (int i = 0; i < 20; ++i) {
            const QString druh = GetSubString(z.eldpVCM, 3 * i, u'\n');
            if (druh.isEmpty() || druh.startsWith(u' '))
                break;
            CAoEldp04Sluzba sluzba;
            sluzba.druh = char(druh.at(0).toLatin1());
            sluzba.od = InitDatumFromInt(GetSubString(z.eldpVCM, 3 * i + 1, u'\n').toInt());
            sluzba.do_ = InitDatumFromInt(GetSubString(z.eldpVCM, 3 * i + 2, u'\n').toInt());
            if (std::find(listek.sluzby.begin(), listek.sluzby.end(), sluzba) ==
                listek.sluzby.end())
                listek.sluzby.push_back(sluzba);
        }
    }
    // The boxes need the periods of all rows, so they are set after the loop.
    eldp04ListekBoxy(listek);
    return !listek.radky.empty();
}

void CDBSestavyEldp04::ListListyEldpExportu(bool zDavky, qint32 davka, qint32 subjekt,
                                            std::vector<ListEldp04>& listy)
{
    // Batch 0 stands for no batch and gives an empty list. `subjekt` narrows the list for a batch
    // only; for the work table it is ignored.
    listy.clear();
    if (zDavky && davka == 0)
        return;
    std::optional<qint32> pracovnik;
    if (zDavky && subjekt != 0)
        pracovnik = subjekt;
    ListListyEldp(zDavky, davka, pracovnik, listy);
}

QString CDBSestavyEldp04::podminkaListu(bool zDavky, qint32 davka,
                                        std::optional<qint32> pracovnik) const
{
    // The stored batches' view spells the sheet columns in lower case. A batch is the firm's,
    // whichever user stored it; the work table is the report user's.
    QString podminka =
        zDavky ? QString(m_rozsah->GetFirmaFiltr() +
                         QStringLiteral(" AND eldptyp<>0 AND davka_reldp_id=") + SqlCislo(davka))
               : QString(m_rozsah->GetUzivFiltr() + QStringLiteral(" AND eldpTyp<>0"));
    // The employee is optional; without one the condition covers everybody in the batch or in the
    // user's work table.
    if (pracovnik)
        podminka += QStringLiteral(" AND pracovnik_id=") + SqlCislo(*pracovnik);
    return podminka;
}

void CDBSestavyEldp04::ListListyEldp(bool zDavky, qint32 davka, std::optional<qint32> pracovnik,
                                     std::vector<ListEldp04>& listy)
{
    // Grouping turns the rows of a page into one entry per year, employee and page. Entries are
    // appended; the export variant clears the list before calling.
    const QString podminka = podminkaListu(zDavky, davka, pracovnik);
    SestavyDotaz dotaz = zDavky
                             ? SestavyDotaz("VYBERRELDPDATA")
                                   .Sloupce({"eldprok", "pracovnik_id", "uplne_jmeno", "eldppgn"})
                                   .Seskupit({"eldprok", "pracovnik_id", "uplne_jmeno", "eldppgn"})
                                   .Seradit(QStringLiteral("eldprok, uplne_jmeno, eldppgn"))
                             : SestavyDotaz("ZSEST_ELDP2004")
                                   .Sloupce({"eldpRok", "pracovnik_id", "uplne_jmeno", "eldpPgn"})
                                   .Seskupit({"eldpRok", "pracovnik_id", "uplne_jmeno", "eldpPgn"})
                                   .Seradit(QStringLiteral("eldpRok, uplne_jmeno, eldpPgn"));
    CDaoODBCRecordset rs(m_rozsah->GetDatabase());
    rs.OpenSQL(dotaz.Kde(CDaoSqlText(podminka)).Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        qint32 id = 0;
        qint32 strana = 0;
        rs.GetFieldLong(zDavky ? QStringLiteral("eldprok") : QStringLiteral("eldpRok"), rok);
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), id);
        rs.GetFieldLong(zDavky ? QStringLiteral("eldppgn") : QStringLiteral("eldpPgn"), strana);
        listy.push_back({id, quint16(strana), quint16(rok)});
    }
    rs.Close();
}

std::map<qint32, CDBSestavy::SestavaPracovnik>
CDBSestavyEldp04::ListPracovniciEldp(bool zDavky, qint32 davka, std::optional<qint32> pracovnik)
{
    // Uses the same condition as ListListyEldp, so the employees listed are those who have at
    // least one page there.
    SestavyDotaz dotaz(zDavky ? "VYBERRELDPDATA" : "ZSEST_ELDP2004");
    dotaz.Sloupce({"pracovnik_id", "uplne_jmeno"})
        .Seskupit({"pracovnik_id", "uplne_jmeno"})
        .Kde(CDaoSqlText(podminkaListu(zDavky, davka, pracovnik)));
    return m_rozsah->ReadSestavaPracovnici(dotaz);
}

void CDBSestavyEldp04::ListEldp04Stranky(qint32 pracovnik, std::vector<qint32>& stranky)
{
    // No type is tested here, so pages made up only of rows that were not chosen are returned as
    // well, and the year is not limited either.
    CDaoODBCRecordset rs(m_rozsah->GetDatabase());
    rs.OpenSQL(SestavyDotaz("ZSEST_ELDP2004")
                   .Sloupec("eldpPgn")
                   .Kde(CDaoSqlText(m_rozsah->GetUzivFiltr() +
                                    QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik)))
                   .Seskupit({"eldpPgn"})
                   .Seradit(QStringLiteral("eldpPgn"))
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 strana = 0;
        rs.GetFieldLong(QStringLiteral("eldpPgn"), strana);
        stranky.push_back(strana);
    }
    rs.Close();
}
