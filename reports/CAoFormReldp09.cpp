/*
 * Draws the newer record sheet, up to two on a page, from a request that says whose data to load
 * and how. DrawListPair splits the request into an upper and a lower sheet, loads the person for
 * each and calls DrawList, which draws the background unless only data are wanted, then the
 * values; the rows of section 2 are loaded while they are drawn. ListPlocha turns positions on the
 * form into page positions for both passes. The origin moves down for the lower sheet and is put
 * back afterwards. The base class's correction of data positions is defined here as well.
 */
#include "reports/CAoFormReldp09.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestReldp09.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoEldpListParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <cmath>

namespace {

// Fonts: 6 pt bold captions, 8 pt bold data, the others as the form has them.
constexpr int kEl09Popis = 262;
constexpr int kEl09Data = 264;
// Bold 6 points in the narrow face, for data longer than their box.
constexpr int kEl09DataUzke = 0x4106;
// The letters of the data font that a box of 15 mm surely holds, wide ones among them.
constexpr int kEl09ZnakuDat = 6;
constexpr int kEl09Obycejny6 = 6;
constexpr int kEl09Kurziva = 4102;
// A caption stands 2.3 mm above its box, data 1.5 mm below its top edge.
constexpr int kEl09NadBoxem = 23;
constexpr int kEl09PodHranou = 15;
// The three line rows of section 2, 8.5 mm apart, and their month cells.
constexpr int kEl09PrvniRadek = 595;
// The third row thus starts at 595 + 2 * 85 = 765 and its 60 high boxes end at 825, just above the
// captions of the totals, at 850 - 23 = 827.
constexpr int kEl09Krok = 85;
constexpr int kEl09PrvniMesic = 728;
constexpr int kEl09KrokMesice = 50;
constexpr int kEl09SirkaMesice = 25;
constexpr int kEl09VyskaMesice = 42;
// The tops of the month cells in the three rows.
constexpr int kEl09TopyMesicu[3] = {605, 689, 773};

enum class Zarovnani
{
    Vlevo,
    Stred
};

// One sheet at its origin: x to the right, d downwards, in 0.1 mm.
class ListPlocha
{
public:
    ListPlocha(CAoSestStrana& s, int x, int y) : m_s(s), m_x(x), m_y(y) {}

    int X(int x) const { return m_x + x; }
    int Y(int d) const { return m_y - d; }

    void Text(int font, int x, int d, const QString& text, Zarovnani z = Zarovnani::Vlevo)
    {
        m_s.SetFont(font);
        if (z == Zarovnani::Stred)
            m_s.TextCenter(X(x), Y(d), text);
        else
            m_s.TextLeft(X(x), Y(d), text);
    }
    void Box(int a, int b, int c, int e, int pero) { m_s.Box(X(a), Y(c), b - a, e - c, pero); }
    // A box of the row height with its caption above it, left (moved by dx) or centred.
    void Pole(int a, int b, int c, const QString& popis, Zarovnani z, int pero = 2, int dx = 0,
              int font = kEl09Popis, int vyska = 60)
    {
        // The shift dx moves the caption alone; the box keeps its edges. With centring it is added
        // to the middle of the box.
        if (z == Zarovnani::Stred)
            Text(font, (a + b) / 2 + dx, c - kEl09NadBoxem, popis, z);
        else
            Text(font, a + dx, c - kEl09NadBoxem, popis);
        Box(a, b, c, c + vyska, pero);
    }
    void Sekce(int a, int b, int c, int e, const QString& titul, int pero, int sedi)
    {
        DrawTitledField(m_s, SestRect{X(a), Y(c), X(b), Y(e)}, 35, titul, kEl09Data, pero, sedi);
    }
    // Data in a box a..b of top c: left 2 mm inside, centred, or right 2.5 mm inside.
    void DataVlevo(int a, int c, const QString& t)
    {
        Text(kEl09Data, a + 20, c + kEl09PodHranou, t);
    }
    void DataStred(int a, int b, int c, const QString& t)
    {
        Text(kEl09Data, (a + b) / 2, c + kEl09PodHranou, t, Zarovnani::Stred);
    }
    // Data that may be longer than their box a..b of top c: the data font while the text is
    // short enough for it, a longer one in the narrow face two points smaller, wrapped and held
    // within the box, so that it never runs into the next box.
    void DataDoBoxu(int a, int b, int c, const QString& t)
    {
        // The choice goes by the number of characters, not by measured width. Seven or more go to
        // a block 10 inside the left edge with the width b - a - 15: for a box from 840 to 990 it
        // runs from 850 to 985.
        if (t.size() <= kEl09ZnakuDat) {
            DataVlevo(a, c, t);
            return;
        }
        m_s.SetFont(kEl09DataUzke);
        m_s.TextBlock(X(a + 10), Y(c + 3), t, b - a - 15, 60 - 6);
    }
    void DataVpravo(int b, int c, const QString& t)
    {
        m_s.SetFont(kEl09Data);
        m_s.TextRight(X(b - 25), Y(c + kEl09PodHranou), t);
    }
    // The month cross over a cell of top c: two diagonals 0.5 mm and 1 mm inside it, moved by
    // (dx, dy) on the page.
    void Krizek(int a, int c, int dx, int dy)
    {
        // A cell of 25 by 42 gets a cross of 15 by 22. The shift is added after the conversion to
        // page coordinates, so a negative dy moves the cross down.
        m_s.Cross(X(a + 5) + dx, Y(c + 10) + dy, kEl09SirkaMesice - 10, kEl09VyskaMesice - 20);
    }

private:
    CAoSestStrana& m_s;
    int m_x;
    int m_y;
};

QString rodneCisloFormulare(const QString& rc)
{
    QString t = rc;
    // Position 6 is served before position 3, as an insertion at 3 would push the later digits
    // along: 7051011234 ends as 705 101 1234.
    if (t.size() > 6)
        t.insert(6, u' ');
    if (t.size() > 3)
        t.insert(3, u' ');
    return t;
}

// A five-digit code as "586 01"; any other text as typed, not split as if it were one.
QString pscFormulare(const QString& psc)
{
    if (ParsePsc(psc) == 0)
        return psc.trimmed();
    QString t = psc;
    // An existing space is removed first, so that 58601 and 586 01 both end as 586 01.
    t.remove(u' ');
    t.insert(3, u' ');
    return t;
}

QString denMesicListu(const COleDateTime& d)
{
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    return QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth());
}

QString cisloNeNula(qint32 n)
{
    return n != 0 ? QString::number(n) : QString();
}

} // namespace

int CAoFormReldpSest::CorrectX(int v) const
{
    // The shift applies only when just the data are printed and the correction is switched on;
    // otherwise positions pass unchanged.
    if (!m_jenData || !m_korekce || v == 0)
        return v;
    // The factor is about 0.00698. Working on the absolute value and putting the sign back makes
    // the shift symmetric: 1000 becomes 1007 and -1000 becomes -1007.
    const double t = std::tan(0.4 * 0.01745328888888889);
    const int s = v > 0 ? 1 : -1;
    return v + s * int(std::lround(std::abs(v) * t));
}

int CAoFormReldpSest::CorrectY(int v) const
{
    if (!m_jenData || !m_korekce || v == 0)
        return v;
    const double t = std::tan(0.4 * 0.01745328888888889);
    const int s = v > 0 ? 1 : -1;
    // The opposite sign to CorrectX: y shrinks towards zero where x grows away from it, so -1000
    // becomes -993.
    return v - s * int(std::lround(std::abs(v) * t));
}

// The store may be null: each use of it is guarded, and the form then draws its background with
// sample or empty values.
CAoFormReldp09::CAoFormReldp09(CDBSestavy* sestavy) : m_sestavy(sestavy)
{
    Setup(15, 20, m_sirka, m_vyskaRadku, 0, 0);
}

void CAoFormReldp09::SetOrigin(int x, int y, int sirka, int vyskaRadku, bool jenData, bool korekce)
{
    m_sirka = sirka;
    m_vyskaRadku = vyskaRadku;
    Setup(x, y, sirka, vyskaRadku, 0, 0);
    SetFlags(jenData, korekce);
}

// The whole record is replaced first, so nothing of an earlier person survives in fields the
// sample does not name. The correction date is the current time and so changes from day to day.
void CAoFormReldp09::FillSampleOsoba(CAoReldp09Prac& o)
{
    o = CAoReldp09Prac();
    o.eldp_rok = 2009;
    o.eldp_oprava = COleDateTime::GetCurrentTime();
    o.prijmeni = QStringLiteral("Vzorová");
    o.jmeno = QStringLiteral("Jana");
    o.titul = QStringLiteral("Ing.");
    o.rodne_prijmeni = QStringLiteral("Ukázková");
    o.datum_narozeni = InitDatum(1970, 1, 1);
    o.rodne_cislo = QStringLiteral("7051011234");
    o.ulice = QStringLiteral("Vzorová");
    o.cislo_domu = QStringLiteral("123/4");
    o.obec = QStringLiteral("Vzorov");
    o.posta = QStringLiteral("Vzoro");
    o.psc = QStringLiteral("12345");
    o.stat = QStringLiteral("CZ");
    o.misto_narozeni = QStringLiteral("Vzorov");
}

void CAoFormReldp09::FillSampleRadek(CAoReldp09Poj& r)
{
    r = CAoReldp09Poj();
    r.eldp_typ = 1;
    r.kod = QStringLiteral("1++");
    r.maly_rozsah = 0;
    r.cinn_od = InitDatum(2009, 1, 1);
    r.cinn_do = InitDatum(2009, 12, 31);
    // The sample's own value, not the 365 days of 2009.
    r.dny = 366;
    r.vyd_cinn_od = InitDatum(1990, 1, 1);
    r.mesice.fill(1);
    // The sample rows are all alike, so three of them give totals of 30, 30000 and 30.
    r.vylouc_doby[0] = 10;
    r.vymer_zaklad[0] = 10000;
    r.doby_odecet[0] = 10;
}

void CAoFormReldp09::nactiOsobu(const CAoEldpListParam& p, CAoReldp09Prac& osoba) const
{
    // Cleared first because DrawListPair uses one record for both sheets; without this an early
    // return below would leave the upper person on the lower sheet.
    osoba = CAoReldp09Prac();
    const bool vzor = p.m_volby[0] != 0;
    if (vzor) {
        FillSampleOsoba(osoba);
        return;
    }
    const qint32 sprava = p.m_klic1[0];
    if (sprava == 0 || !m_sestavy)
        return;
    // This option takes the overload without m_hodnota; data() tests the same option when it loads
    // the rows, so the two choices have to stay in step.
    if (p.m_volby[1] != 0)
        CDBSestavyReldp09(*m_sestavy).LoadReldp09Prac(p.m_klic1[1], sprava, osoba);
    else
        CDBSestavyReldp09(*m_sestavy).LoadReldp09Prac(p.m_hodnota, p.m_klic1[1], sprava, osoba);
}

// Options of the request, by index: 0 the sample, 1 the choice of loaders, 2 the same sheet twice,
// 3 data only, 4 the position correction. The last two replace the flags given to SetOrigin.
void CAoFormReldp09::DrawListPair(CAoSestStrana& strana, const CAoEldpListParam& pozadavek)
{
    SetFlags(pozadavek.m_volby[3] != 0, pozadavek.m_volby[4] != 0);
    const bool vzor = pozadavek.m_volby[0] != 0;
    const int y = Y();
    CAoReldp09Prac osoba;
    if (pozadavek.m_volby[2] != 0) {
        nactiOsobu(pozadavek, osoba);
        DrawList(strana, osoba, pozadavek);
        PosunDolu(kOdstupListku);
        DrawList(strana, osoba, pozadavek);
        PosunDolu(-kOdstupListku);
        return;
    }
    CAoEldpListParam horni = pozadavek;
    horni.m_klic2 = {};
    horni.m_varianta2 = 0;
    CAoEldpListParam dolni = pozadavek;
    // Loading and drawing read only the first key and the first variant, so the lower sheet gets
    // the second ones moved into their place.
    dolni.m_klic1 = pozadavek.m_klic2;
    dolni.m_varianta1 = pozadavek.m_varianta2;
    dolni.m_klic2 = {};
    dolni.m_varianta2 = 0;
    // A sample is drawn without a key, but only as the upper sheet; the lower one needs its own
    // key in every case.
    if (horni.m_klic1[0] != 0 || vzor) {
        nactiOsobu(horni, osoba);
        DrawList(strana, osoba, horni);
    }
    // The move happens even when the upper sheet was skipped, so the lower one keeps its place on
    // the page.
    PosunDolu(kOdstupListku);
    if (dolni.m_klic1[0] != 0) {
        nactiOsobu(dolni, osoba);
        DrawList(strana, osoba, dolni);
    }
    // Y() now lies below the saved y and is smaller, so the negative difference moves the origin
    // back up by the same distance.
    PosunDolu(Y() - y);
}

void CAoFormReldp09::DrawList(CAoSestStrana& strana, const CAoReldp09Prac& osoba,
                              const CAoEldpListParam& pozadavek)
{
    if (!IsJenData())
        pozadi(strana);
    data(strana, osoba, pozadavek);
}

void CAoFormReldp09::pozadi(CAoSestStrana& s) const
{
    ListPlocha f(s, X(), Y());
    using enum Zarovnani;
    s.SetFont(9);
    f.Text(272, 490, 2, QStringLiteral("Evidenční list důchodového pojištění"));
    DrawNastaveniPsacihoStroje(s, SestRect{f.X(15), f.Y(0), f.X(395), f.Y(60)},
                               SestRect{f.X(15), f.Y(80), f.X(395), f.Y(140)}, kEl09NadBoxem,
                               false);
    // Head row.
    f.Pole(485, 615, 90, QStringLiteral("Technický kód"), Vlevo, 2, 0, kEl09Obycejny6);
    f.Pole(870, 1090, 90, QStringLiteral("za rok"), Stred, 4);
    f.Pole(1350, 1430, 90, QStringLiteral("Typ ELDP"), Vlevo, 2, -10);
    f.Pole(1455, 1785, 90, QStringLiteral("Oprava ELDP ze dne"), Stred, 2);
    s.BlackSquare(f.X(670), f.Y(85), 42);
    s.BlackSquare(f.X(1270), f.Y(85), 42);
    // Office row.
    f.Pole(15, 115, 175, QStringLiteral("Kód OSSZ"), Vlevo);
    f.Pole(150, 1945, 175, QStringLiteral("Místně příslušná OSSZ (ÚP PSSZ)"), Vlevo);
    f.Text(kEl09Popis, 125, 195, QStringLiteral("-"));

    // 1. The insured person.
    f.Sekce(0, 1975, 240, 535, QStringLiteral("1. Identifikace pojištěnce"), 1, 200);
    f.Sekce(1605, 1975, 240, 370, QStringLiteral("Rodné číslo pojištěnce"), 4, 100);
    f.Box(1620, 1950, 300, 360, 4);
    f.Pole(15, 595, 300, QStringLiteral("Příjmení (poslední)"), Vlevo);
    f.Pole(620, 995, 300, QStringLiteral("Jméno"), Vlevo);
    f.Pole(1010, 1310, 300, QStringLiteral("Titul"), Stred);
    f.Pole(1320, 1595, 300, QStringLiteral("Datum narození"), Vlevo);
    f.Pole(15, 995, 385, QStringLiteral("Ulice"), Vlevo);
    f.Pole(1010, 1310, 385, QStringLiteral("Číslo domu"), Stred);
    f.Pole(1320, 1950, 385, QStringLiteral("Rodné příjmení"), Vlevo);
    f.Pole(15, 820, 470, QStringLiteral("Obec"), Vlevo);
    f.Pole(840, 990, 470, QStringLiteral("Pošta"), Vlevo);
    f.Pole(1010, 1310, 470, QStringLiteral("PSČ (Post Code)"), Stred);
    f.Pole(1320, 1390, 470, QStringLiteral("Stát"), Stred);
    f.Pole(1400, 1945, 470, QStringLiteral("Místo narození"), Vlevo);

    // 2. The insurance of the year: three line rows, the totals below them.
    f.Sekce(0, 1975, 535, 910, QStringLiteral("2. Průběh pojištění v daném roce"), 1, 200);
    for (int i = 0; i < 3; ++i) {
        const int c = kEl09PrvniRadek + kEl09Krok * i;
        const bool popisy = i == 0;
        // Rows two and three pass an empty caption and so get the same boxes without text. The
        // captions are UTF-8 literals with Czech letters, hence fromUtf8.
        const auto pole = [&](int a, int b, const char* popis, Zarovnani z, int dx = 0) {
            f.Pole(a, b, c, popisy ? QString::fromUtf8(popis) : QString(), z, 2, dx);
        };
        pole(15, 115, "Kód", Stred);
        pole(150, 195, "MR", Stred);
        pole(240, 390, "Od", Stred);
        pole(415, 565, "Do", Stred);
        pole(590, 690, "Dny", Stred);
        for (int k = 0; k < 13; ++k) {
            const int a = kEl09PrvniMesic + kEl09KrokMesice * k;
            // The tops come from the table, since the cells are 84 apart while the rows are 85
            // apart.
            const int top = kEl09TopyMesicu[i];
            f.Box(a, a + kEl09SirkaMesice, top, top + kEl09VyskaMesice, 2);
            if (!popisy)
                continue;
            const QString cislo = k == 12 ? QStringLiteral("1-12") : QString::number(k + 1);
            // One-digit captions are centred on the cell; 10 to 12 start at its left edge, and
            // 1-12 starts 7 further left, at 1321 for the cell at 1328.
            if (k < 9)
                f.Text(kEl09Popis, a + kEl09SirkaMesice / 2, top - kEl09NadBoxem, cislo, Stred);
            else
                f.Text(kEl09Popis, a - (k == 12 ? 7 : 0), top - kEl09NadBoxem, cislo);
        }
        pole(1393, 1493, "Vylouč. doby", Vlevo, -15);
        pole(1543, 1798, "Vyměřovací základ", Stred);
        pole(1838, 1938, "Doby odečt.", Vlevo, -5);
        f.Text(kEl09Popis, 125, c + 20, QStringLiteral("-"));
        f.Text(kEl09Popis, 215, c + 20, QStringLiteral(":"));
        f.Text(kEl09Popis, 400, c + 20, QStringLiteral("-"));
    }
    f.Pole(1393, 1493, 850, QStringLiteral("Celkem"), Stred, 4);
    f.Pole(1543, 1798, 850, QStringLiteral("Celkem"), Stred, 4);
    f.Pole(1838, 1938, 850, QStringLiteral("Celkem"), Stred, 4);

    // 3. The employer and the signatures.
    f.Sekce(0, 1975, 910, 1365, QStringLiteral("3. Identifikační údaje zaměstnavatele a podpisy"),
            1, 200);
    f.Pole(15, 1250, 975, QStringLiteral("Název zaměstnavatele"), Vlevo);
    f.Pole(1270, 1595, 975, QStringLiteral("IČ"), Stred);
    f.Pole(1620, 1945, 975, QStringLiteral("Variabilní symbol"), Stred);
    f.Pole(15, 340, 1060, QStringLiteral("Výdělečná činnost od"), Stred);
    f.Pole(15, 340, 1145, QStringLiteral("Datum vyhotovení ELDP"), Stred);
    const auto podpis = [&f](int a, int b, int c, int e, const char* popis) {
        f.Box(a, b, c, e, 2);
        // This caption lies inside the box, 23 above its bottom edge: at 1182 for a box ending at
        // 1205.
        f.Text(kEl09Kurziva, (a + b) / 2, e - kEl09NadBoxem, QString::fromUtf8(popis),
               Zarovnani::Stred);
    };
    podpis(360, 740, 1060, 1205, "Datum a podpis pojištěnce");
    podpis(785, 1305, 1060, 1350, "Podpis a razítko zaměstnavatele");
    podpis(1340, 1860, 1060, 1350, "Pro potřeby OSSZ");
    s.BlackSquare(f.X(25), f.Y(1265), 42);
    s.BlackSquare(f.X(1900), f.Y(1265), 42);
    s.SetFont(kEl09Kurziva);
    s.TextRight(f.X(1975), f.Y(1367), QStringLiteral("ČSSZ - 89 387 2          I/2007"));
}

void CAoFormReldp09::data(CAoSestStrana& s, const CAoReldp09Prac& o,
                          const CAoEldpListParam& p) const
{
    ListPlocha f(s, X(), Y());
    const bool vzor = p.m_volby[0] != 0;
    CDaoZulpasDataFirma* db = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    const qint32 firma = m_sestavy ? m_sestavy->GetFirmaId() : 0;

    f.DataStred(870, 1090, 90, o.eldp_rok != 0 ? QString::number(o.eldp_rok) : QString());
    f.DataStred(1455, 1785, 90, FormatDatum(o.eldp_oprava));

    // The office: its code from the district, its place, and its variable symbol.
    qint32 sprava = p.m_klic1[0];
    // The sample takes the office from the configuration, if there is one; otherwise the key of
    // the request stays in force.
    if (const CBoCasovyStav* stav = m_sestavy ? m_sestavy->GetCasovyStav() : nullptr; vzor && stav)
        sprava = stav->GetKonfigRef().soc_sprava;
    CAoOrganizace urad;
    qint16 okres = 0;
    QString misto;
    // The office record's own place comes first, the town of its address second. Without a store,
    // a key or a record the place stays empty and the default district supplies the code.
    if (db && sprava != 0 && db->LoadOrganizace(firma, sprava, &urad, &okres) != 0) {
        misto = urad.misto.isEmpty() ? db->LoadAdresaOrg(firma, sprava).FormatObec() : urad.misto;
    } else {
        okres = kVychoziOkres;
    }
    if (db)
        f.DataStred(15, 115, 175, db->GetUzivCiselnikZkratka(firma, quint16(okres)));
    f.DataVlevo(150, 175, misto);

    f.DataStred(1620, 1950, 300, rodneCisloFormulare(o.rodne_cislo));
    f.DataVlevo(15, 300, o.prijmeni);
    f.DataVlevo(620, 300, o.jmeno);
    f.DataStred(1010, 1310, 300, o.titul);
    f.DataVlevo(1320, 300, FormatDatum(o.datum_narozeni));
    f.DataVlevo(15, 385, o.ulice);
    f.DataStred(1010, 1310, 385, o.cislo_domu);
    f.DataVlevo(1320, 385, o.rodne_prijmeni);
    f.DataVlevo(15, 470, o.obec);
    f.DataDoBoxu(840, 990, 470, o.posta);
    f.DataStred(1010, 1310, 470, pscFormulare(o.psc));
    f.DataStred(1320, 1390, 470, o.stat);
    f.DataVlevo(1400, 470, o.misto_narozeni);

    // The lines and their totals.
    qint32 typ = vzor ? 1 : 0;
    qint32 vylouceno = 0;
    qint64 zaklad = 0;
    qint32 odecteno = 0;
    // m_varianta1 is the number of rows, cut to the three the form has; zero leaves section 2 and
    // its totals blank.
    const int radku = std::min<int>(p.m_varianta1, 3);
    for (int i = 0; i < radku; ++i) {
        CAoReldp09Poj r;
        if (vzor)
            FillSampleRadek(r);
        else if (m_sestavy && p.m_volby[1] != 0)
            CDBSestavyReldp09(*m_sestavy)
                .LoadReldp09PojSoucet(p.m_klic1[1], p.m_klic1[0], p.m_klic1[2], i + 1, r);
        else if (m_sestavy)
            CDBSestavyReldp09(*m_sestavy)
                .LoadReldp09Poj(p.m_hodnota, p.m_klic1[1], p.m_klic1[0], p.m_klic1[2], i + 1, r);
        // Each row overwrites the type, so the head shows that of the last one; without rows it
        // stays 1 for the sample and 0 otherwise.
        typ = r.eldp_typ;
        const int c = kEl09PrvniRadek + kEl09Krok * i;
        f.DataStred(15, 115, c, r.kod);
        f.DataStred(150, 195, c, r.maly_rozsah != 0 ? QStringLiteral("A") : QStringLiteral("N"));
        f.DataStred(240, 390, c, denMesicListu(r.cinn_od));
        f.DataStred(415, 565, c, denMesicListu(r.cinn_do));
        f.DataStred(590, 690, c, cisloNeNula(r.dny));
        // Crosses are placed from the first row's cells and lowered by 85 per row. In the third
        // row that is 605 + 10 + 170 = 785, still inside the cell from 773 to 815; m_cislo1 and
        // m_cislo2 shift all of them on the page.
        for (int k = 0; k < 13; ++k)
            if (r.mesice[std::size_t(k)] != 0)
                f.Krizek(kEl09PrvniMesic + kEl09KrokMesice * k, kEl09TopyMesicu[0], p.m_cislo1,
                         p.m_cislo2 - kEl09Krok * i);
        f.DataVpravo(1493, c, cisloNeNula(r.vylouc_doby[0]));
        f.DataVpravo(1798, c, r.vymer_zaklad[0] != 0 ? FormatCastka(r.vymer_zaklad[0]) : QString());
        f.DataVpravo(1938, c, cisloNeNula(r.doby_odecet[0]));
        vylouceno += r.vylouc_doby[0];
        zaklad += r.vymer_zaklad[0];
        odecteno += r.doby_odecet[0];
        // Section 3 has one box for this date, so only the first row supplies it.
        if (i == 0)
            f.DataStred(15, 340, 1060, FormatDatum(r.vyd_cinn_od));
    }
    // Types 1 to 3 get a leading zero, 2 as 02; any other value is printed plain, 0 as 0.
    f.DataStred(1350, 1430, 90,
                typ >= 1 && typ <= 3 ? QStringLiteral("0%1").arg(typ) : QString::number(typ));
    f.DataVpravo(1493, 850, cisloNeNula(vylouceno));
    f.DataVpravo(1798, 850, zaklad != 0 ? FormatCastka(zaklad) : QString());
    f.DataVpravo(1938, 850, cisloNeNula(odecteno));

    // The employer.
    if (const CAoOrganAdresa* zam = m_sestavy ? m_sestavy->GetHlavickaOrganizace() : nullptr) {
        // A copy, so adding the town does not change the header record; an empty town leaves the
        // name without a comma.
        QString nazev = zam->organizace.nazev;
        if (!zam->adresa.obec.isEmpty())
            nazev += QStringLiteral(", ") + zam->adresa.obec;
        s.SetFont(kEl09Data);
        // The text starts at 35 and may take 1250 - 15 - 20 = 1215, which ends it at the box's
        // right edge, 1250.
        s.TextLeft(f.X(35), f.Y(975 + kEl09PodHranou), nazev, 1250 - 15 - 20, 0);
        f.DataStred(1270, 1595, 975, zam->organizace.ico_kod);
    }
    // The office record's dic comes first; only when it is empty is the bank connection of the
    // same office asked, and the box stays blank if neither gives a value.
    QString symbol = urad.dic;
    if (symbol.isEmpty() && m_sestavy && sprava != 0)
        if (const CAoBankSpojeni* b = m_sestavy->FindBankSpojeni(sprava))
            symbol = b->varsymb;
    f.DataStred(1620, 1945, 975, symbol);
    f.DataStred(15, 340, 1145, p.m_datum);
}
