/*
 * Prints one collecting medium from its payment rows: BuildPages goes through the bank's branches,
 * and BuildPobocka reads a branch, adds its counts and sums to m_pobocky and m_celkem and draws
 * its section. The company recapitulation, the medium's recapitulation and the cover sheet come
 * last because they print those totals. Output follows the line cursor m_radek; a method that
 * wants a fresh page to follow sets it to m_radkuNaStranu, so that the next NextRadek opens one.
 * The 20 counters are addressed by offset: the transaction code picks the group of five and the
 * account kind the slot in it.
 */
#include "export/text/CBoSestOpisCS.h"

#include "common/CAoBankSpojeni.h"
#include "common/CisloUctu.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <vector>

namespace {

constexpr int kOpisCsNeznamy = 1288;
constexpr int kOpisCsTitul = 6423;
constexpr int kOpisCsUhrada = 6424;
constexpr int kOpisCsSrazky = 6425;
constexpr int kOpisCsKontrolni = 6426;
constexpr int kOpisCsCisloSouboru = 6427;
constexpr int kOpisCsPodnik = 6428;
constexpr int kOpisCsVytvoreni = 6429;
constexpr int kOpisCsUcet = 6430;
constexpr int kOpisCsStrana = 6431;
constexpr int kOpisCsKodObratu = 6432;
constexpr int kOpisCsCisloPodniku = 6433;
constexpr int kOpisCsPobocka = 6434;
constexpr int kOpisCsPredcisli = 6435;
constexpr int kOpisCsBanka = 6436;
constexpr int kOpisCsSoucetPobocky = 6437;
constexpr int kOpisCsZahlaviDruhu = 6438;
constexpr int kOpisCsPocetPolozek = 6439;
constexpr int kOpisCsRekapPodniku = 6440;
constexpr int kOpisCsPotvrzeni = 6441;
constexpr int kOpisCsSoucetDruhu = 6442;
constexpr int kOpisCsPocPol = 6443;
constexpr int kOpisCsSuma = 6444;
constexpr int kOpisCsRekapMedia = 6445;
constexpr int kOpisCsTyp11 = 6446;
constexpr int kOpisCsCelkem = 6447;
constexpr int kOpisCsTyp32 = 6448;
constexpr int kOpisCsPotvrzeniMedia = 6449;
constexpr int kOpisCsPruvodka = 6450;
constexpr int kOpisCsRadkyPruvodky = 6451; // 6451 to 6472 in the order of the cover sheet
constexpr int kOpisCsNespocteno = 6473;
constexpr int kOpisCsCrc = 6474;
constexpr int kOpisCsOznaceni = 6475;

constexpr int kKodPripis = 11;
constexpr int kKodOdpis = 32;

// A count or a whole-crown sum as the savings bank's forms print both: with ",00".
QString opisCsCela(qint32 n)
{
    return QString::number(n) + QStringLiteral(",00");
}

} // namespace

CBoSestOpisCS::CBoSestOpisCS(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestOpisMedia(druh, sestavy, param, QString())
{
    m_medium.smedium_id = param.subjekt_id;
    if (!MaData())
        return;
    m_sestavy->LoadSberneMedium(m_medium);
    CAoBankSpojeni spojeni;
    // Any return other than 1 leaves m_ucet empty, and the heading and cover sheet then print no
    // account.
    if (m_sestavy->GetData<CDaoZulpasDataMedia>()->LoadBankSpoj(
            m_sestavy->GetFirmaId(), m_medium.bezny_bkspoj_id, &spojeni) == 1)
        m_ucet = spojeni.ucet;
}

quint8 CBoSestOpisCS::GetDruh(const CAoPlatbaRadek& platba)
{
    // The values 10 to 12 fall into the same kinds as 0 to 2, so 1 and 11 both give 2. Whatever is
    // left gives 0, which has no section of its own in a listing by kind.
    switch (GetDruhUctu(platba.c_ucet)) {
    case 0:
    case 10:
        return 1;
    case 1:
    case 11:
        return 2;
    case 2:
    case 12:
        return 3;
    default:
        return 0;
    }
}

QString CBoSestOpisCS::GetDruhText(int druh) const
{
    // 1289 passbooks, 1290 savings-giro accounts, 1291 loans, 1292 in total.
    return LoadText(druh >= 1 && druh <= 4 ? 1288 + druh : kOpisCsNeznamy);
}

int CBoSestOpisCS::GetCisloSouboru() const
{
    // soubor_next is the number the next file will get, so the last one is one lower, wrapping
    // round at the start of the range: with 1 to 99, next 5 gives 4 and next 1 gives 99.
    const int cislo = int(m_medium.soubor_next) - 1;
    return cislo < int(m_medium.soubor_start) ? int(m_medium.soubor_stop) : cislo;
}

QString CBoSestOpisCS::CisloSouboruText() const
{
    return QString(LoadText(kOpisCsCisloSouboru))
        .replace(QStringLiteral("%02d"), QString::asprintf("%02d", GetCisloSouboru()));
}

QString CBoSestOpisCS::NazevFirmy() const
{
    const CBoCasovyStav* stav = GetCasovyStav();
    return stav ? stav->GetFirmaNazev() : QString();
}

int CBoSestOpisCS::BuildPages()
{
    ZacitStranky();
    m_pobocky.clear();
    m_celkem = {};
    if (!MaData())
        return 0;
    QStringList pobocky;
    CDBSestavyPlatby(*m_sestavy).ListPlatbyPobocky(m_medium.smedium_id, pobocky);
    for (const QString& pobocka : std::as_const(pobocky)) {
        m_radek = m_radkuNaStranu;
        BuildPobocka(pobocka);
    }
    if (!pobocky.isEmpty()) {
        DrawRekapPodniku();
        DrawRekapMedia();
        DrawPruvodka();
    }
    return int(m_definice.PocetStran());
}

void CBoSestOpisCS::BuildPobocka(const QString& pobocka)
{
    m_pobocka = pobocka;
    // Creates the branch's counters at zero; the reference stays good because entries of a
    // std::map do not move.
    struPobData& data = m_pobocky[pobocka];
    std::vector<CAoPlatbaRadek> platby;
    CDBSestavyPlatby ulozistePlateb(*m_sestavy);
    ulozistePlateb.OpenPlatbyPobocka(m_medium.smedium_id, pobocka);
    // The row is reset after each pass so that no field of the previous payment carries over. The
    // rows are kept in memory because a listing by kind goes through them up to three times, after
    // the counts are known.
    for (CAoPlatbaRadek platba; ulozistePlateb.ReadPlatbaDalsi(platba); platba = {}) {
        const quint8 t = GetDruh(platba);
        // A credit of 500 to kind 2 raises n[2] and n[4] by 1 and n[12] and n[14] by 500; a debit
        // of the same kind goes to n[7], n[9], n[17] and n[19]. A row with another code is not
        // counted here.
        if (platba.platba == kKodPripis) {
            ++data.n[t];
            ++data.n[4];
            data.n[10 + t] += platba.castka;
            data.n[14] += platba.castka;
        } else if (platba.platba == kKodOdpis) {
            ++data.n[5 + t];
            ++data.n[9];
            data.n[15 + t] += platba.castka;
            data.n[19] += platba.castka;
        }
        platby.push_back(platba);
    }
    ulozistePlateb.ClosePlatbyCursor();
    // Kind 0 reaches the medium's totals only through the total counters.
    for (int i = 1; i < 20; ++i)
        if (i % 5 != 0)
            m_celkem.n[std::size_t(i)] += data.n[std::size_t(i)];

    // Listing by kind gives each kind that has counted items a new page with the heading and a
    // total of its own; otherwise one section lists the rows in the order read.
    if (Param().GetTisknout() != 0) {
        for (quint8 t = 1; t <= 3; ++t) {
            if (data.n[t] == 0 && data.n[5u + t] == 0)
                continue;
            m_druhUctu = t;
            DrawHlavickaPobocky(t);
            DrawZahlavi();
            qint32 pocet = 0;
            qint32 suma = 0;
            for (const CAoPlatbaRadek& platba : platby) {
                if (GetDruh(platba) != t)
                    continue;
                ++pocet;
                suma += platba.castka;
                DrawPolozka(platba);
            }
            DrawSoucetDruhu(pocet, suma);
        }
    } else {
        m_druhUctu = 255;
        DrawHlavickaPobocky(255);
        DrawZahlavi();
        for (const CAoPlatbaRadek& platba : platby)
            DrawPolozka(platba);
    }
    DrawSoucetPobocky();
}

void CBoSestOpisCS::NovaStrana()
{
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0, {});
    m_definice.SetFont(kFontCS);
    m_radek = 0;
}

void CBoSestOpisCS::NextRadek()
{
    // Continuation pages are bare: their first line is the top line of the content area.
    if (++m_radek > m_radkuNaStranu)
        NovaStrana();
}

void CBoSestOpisCS::DrawHlavickaPobocky(quint8 druh)
{
    NovaStrana();
    // The heading is placed by fixed rows of 50 units counted down from the top, not by the
    // cursor; row 9 stands at -450.
    const auto radek = [](int n) { return -50 * n; };
    m_definice.TextLeftRes(0, radek(1), kOpisCsTitul);
    m_definice.TextLeft(550, radek(1), QStringLiteral("-"));
    m_definice.TextRightRes(760, radek(1), kOpisCsUhrada);
    m_definice.TextLeft(900, radek(1), QStringLiteral("-"));
    m_definice.TextLeft(910, radek(1), LoadText(kOpisCsSrazky) + GetObdobiText());
    // Without a valid accounting date the print is marked as a control print; March 2024 gives
    // "OBDOBI : 2403".
    const COleDateTime& vyuct = Param().vyuct_dat;
    if (vyuct.GetStatus() != COleDateTime::valid)
        m_definice.TextLeftRes(610, radek(2), kOpisCsKontrolni);
    else
        m_definice.TextLeft(
            610, radek(2),
            QString::asprintf("OBDOBI : %02d%02d", vyuct.GetYear() % 100, vyuct.GetMonth()));
    m_definice.TextLeft(610, radek(3), CisloSouboruText());
    const auto popis = [this](int n, int id, const QString& hodnota, int sirka = 0) {
        m_definice.TextLeftRes(0, -50 * n, id);
        m_definice.TextLeft(320, -50 * n, QStringLiteral(":"));
        TextVMiste(false, 330, -50 * n, hodnota, sirka);
    };
    popis(5, kOpisCsPodnik, NazevFirmy(), 500);
    m_definice.TextPair(1240, radek(5), LoadText(kOpisCsVytvoreni), GetDatumVytvoreni());
    popis(6, kOpisCsUcet, m_ucet);
    m_definice.TextPair(1240, radek(6), LoadText(kOpisCsStrana),
                        QString::asprintf("%3d", int(m_definice.PocetStran())));
    popis(7, kOpisCsKodObratu, m_medium.par_kod_obr11 + u'/' + m_medium.par_kod_obr32);
    popis(8, kOpisCsCisloPodniku, m_medium.cislo_klienta);
    popis(9, kOpisCsPobocka, m_pobocka);
    if (druh != 255)
        m_definice.TextLeft(1200, radek(9), GetDruhText(druh));
    // Brings the cursor level with the nine fixed rows; the step to row 10 leaves a blank line, so
    // the column captions come on row 11.
    m_radek = 9;
    NextRadek();
}

void CBoSestOpisCS::DrawZahlavi()
{
    NextRadek();
    struct Nadpis
    {
        int x;
        int w;
        const char* text;
    };
    // Positions and widths repeat those in DrawPolozka and must be changed together with them, or
    // the captions no longer stand over their columns. A right-aligned column ending at 500 with
    // 280 of room begins at 220, just past the amounts, which end at 210.
    TextVMiste(true, 500, y(), LoadText(kOpisCsPredcisli), 280);
    TextVMiste(true, 610, y(), LoadText(kOpisCsBanka), 110);
    for (const Nadpis& n :
         {Nadpis{790, 170, "SSYM"}, Nadpis{900, 100, "DATTR"}, Nadpis{1070, 160, "KSYM"},
          Nadpis{1240, 160, "VSYM1"}, Nadpis{1350, 100, "VSYM2"}, Nadpis{1480, 100, "SSYM2"}})
        TextVMiste(true, n.x, y(), QString::fromLatin1(n.text), n.w);
    TextVMiste(false, 1500, y(), QStringLiteral("TEXT"), 300);
}

void CBoSestOpisCS::DrawPolozka(const CAoPlatbaRadek& platba)
{
    NextRadek();
    const auto [koruny, halere] = platba.GetCastka();
    TextVMiste(true, 210, y(), FormatCastkaKcHalBezMezer(koruny, halere), 210);
    TextVMiste(true, 500, y(), platba.c_zadany_ucet, 280);
    TextVMiste(true, 610, y(), platba.c_bankakod.rightJustified(4, u'0'), 110);
    TextVMiste(true, 790, y(), platba.c_spec_symbol, 170);
    const COleDateTime& s = platba.splatnost;
    // If either date is invalid or null the due date is replaced by the control-print mark;
    // otherwise 15 March 2024 prints as "240315".
    const bool kontrolni =
        platba.datum.GetStatus() != COleDateTime::valid || s.GetStatus() != COleDateTime::valid;
    TextVMiste(true, 900, y(),
               kontrolni
                   ? QStringLiteral("K.TISK")
                   : QString::asprintf("%02d%02d%02d", s.GetYear() % 100, s.GetMonth(), s.GetDay()),
               100);
    TextVMiste(true, 1070, y(), platba.c_konst_symbol, 160);
    TextVMiste(true, 1240, y(), platba.c_var_symbol, 160);
    TextVMiste(false, 1500, y(), platba.uplne_jmeno, 300);
}

void CBoSestOpisCS::DrawSoucetDruhu(qint32 pocet, qint32 suma)
{
    NextRadek();
    NextRadek();
    m_definice.TextLeft(0, y(), GetDruhText(m_druhUctu));
    m_definice.TextPair(600, y(), LoadText(kOpisCsSoucetDruhu), m_pobocka);
    m_definice.TextPair(900, y(), LoadText(kOpisCsPocPol), QString::number(pocet));
    m_definice.TextPair(1600, y(), LoadText(kOpisCsSuma), opisCsCela(suma));
    NextRadek();
}

void CBoSestOpisCS::DrawSoucetPobocky()
{
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsSoucetPobocky);
    m_definice.TextLeft(330, y(), m_pobocka);
    DrawZahlaviDruhu();
    DrawKody(m_pobocky[m_pobocka]);
    // Whatever follows starts on a new page.
    m_radek = m_radkuNaStranu;
}

void CBoSestOpisCS::DrawZahlaviDruhu()
{
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsZahlaviDruhu);
    // The kind captions have hand-placed starts, while the numbers below end at 400 * i for the
    // count and 190 further for the sum: 800 and 990 for kind 2. DrawPocty uses the same stops.
    const int x[4] = {350, 720, 1150, 1550};
    for (int i = 1; i <= 4; ++i)
        m_definice.TextLeft(x[i - 1], y(), GetDruhText(i));
    NextRadek();
    for (int i = 1; i <= 4; ++i) {
        m_definice.TextRightRes(400 * i, y(), kOpisCsPocetPolozek);
        m_definice.TextRight(400 * i + 190, y(), QStringLiteral("SUMA"));
    }
}

void CBoSestOpisCS::DrawPocty(const struPobData& data, int pocty, int sumy)
{
    // With pocty 6 and sumy 16 the third kind prints n[8] and n[18] and the fourth column the
    // totals n[9] and n[19]. The totals include items of kind 0, so they can exceed the three
    // columns beside them.
    for (int i = 1; i <= 4; ++i) {
        m_definice.TextRight(400 * i, y(), opisCsCela(data.n[std::size_t(pocty + i - 1)]));
        m_definice.TextRight(400 * i + 190, y(), opisCsCela(data.n[std::size_t(sumy + i - 1)]));
    }
}

void CBoSestOpisCS::DrawKody(const struPobData& data)
{
    if (data.n[4] != 0) {
        NextRadek();
        m_definice.TextLeft(0, y(), QStringLiteral(" 11"));
        DrawPocty(data, 1, 11);
    }
    if (data.n[9] != 0) {
        NextRadek();
        m_definice.TextLeft(0, y(), QStringLiteral(" 32"));
        DrawPocty(data, 6, 16);
    }
}

void CBoSestOpisCS::TextVMiste(bool vpravo, int x, int y, const QString& text, int sirka)
{
    const quint16 font =
        sirka > 0 ? FontDoMista(m_print, kFontCS, {text}, sirka, kFontCS - 1) : quint16(kFontCS);
    if (font != kFontCS)
        m_definice.SetFont(font);
    if (vpravo)
        m_definice.TextRightIn(x, y, text, sirka, 0);
    else
        m_definice.TextLeftIn(x, y, text, sirka, 0);
    // The font is a setting that later texts inherit, so the form's font has to come back after a
    // narrower one.
    if (font != kFontCS)
        m_definice.SetFont(kFontCS);
}

void CBoSestOpisCS::DrawPotvrzeni(int x, int textId)
{
    // The caption ends at x, where the 630 long line for the signature begins.
    m_definice.TextRightRes(x, y(), textId);
    m_definice.Line(x, y() - 25, 630, 0, 1001);
}

void CBoSestOpisCS::DrawRekapPodniku()
{
    // DrawSoucetPobocky left the cursor at the page end, so the first step opens a new page.
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsRekapPodniku);
    m_definice.TextLeft(500, y(), m_medium.cislo_klienta);
    DrawZahlaviDruhu();
    DrawKody(m_celkem);
    NextRadek();
    NextRadek();
    DrawPotvrzeni(1200, kOpisCsPotvrzeni);
}

void CBoSestOpisCS::DrawRekapMedia()
{
    m_radek = m_radkuNaStranu;
    NextRadek();
    m_definice.TextLeftRes(900, y(), kOpisCsRekapMedia);
    NextRadek();
    m_definice.TextLeft(900, y(), GetDatumVyuctovani());
    NextRadek();
    m_definice.TextLeft(900, y(), CisloSouboruText());
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsPodnik);
    m_definice.TextLeft(320, y(), QStringLiteral(":"));
    TextVMiste(false, 330, y(), NazevFirmy(), 500);
    m_definice.TextPair(1240, y(), LoadText(kOpisCsVytvoreni), GetDatumVytvoreni());
    // Per transaction code the branches in ascending order of their codes, then the total.
    const auto blok = [this](int celkem, int pocty, int sumy) {
        // celkem is the index of the code's total counter: branches without items of that code are
        // passed over, while the closing total row is printed in any case.
        for (const auto& [pobocka, data] : m_pobocky) {
            if (data.n[std::size_t(celkem)] == 0)
                continue;
            NextRadek();
            m_definice.TextLeft(0, y(), pobocka);
            DrawPocty(data, pocty, sumy);
        }
        NextRadek();
        m_definice.TextLeftRes(0, y(), kOpisCsCelkem);
        DrawPocty(m_celkem, pocty, sumy);
    };
    if (m_celkem.n[4] != 0) {
        NextRadek();
        m_definice.TextLeftRes(0, y(), kOpisCsTyp11);
        m_definice.TextLeft(320, y(), QStringLiteral(": 11"));
        NextRadek();
        DrawZahlaviDruhu();
        blok(4, 1, 11);
    }
    if (m_celkem.n[9] != 0) {
        NextRadek();
        m_definice.TextLeftRes(0, y(), kOpisCsTyp32);
        m_definice.TextLeft(320, y(), QStringLiteral(": 32"));
        DrawZahlaviDruhu();
        blok(9, 6, 16);
    }
    NextRadek();
    NextRadek();
    DrawPotvrzeni(1200, kOpisCsPotvrzeniMedia);
}

void CBoSestOpisCS::DrawRadek4(const QString& a, const QString& b, const QString& c,
                               const QString& d)
{
    // The texts start 20 to 30 units right of the vertical lines DrawPruvodka draws at 0, 400, 850
    // and 1250; the rule closes the row below.
    NextRadek();
    m_definice.TextLeft(30, y(), a);
    m_definice.TextLeft(430, y(), b);
    m_definice.TextLeft(870, y(), c);
    m_definice.TextLeft(1270, y(), d);
    m_definice.Line(0, y() - 45, 1650, 0, 2);
}

void CBoSestOpisCS::DrawRadek2(const QString& a, const QString& b)
{
    NextRadek();
    m_definice.TextLeft(30, y(), a);
    m_definice.TextLeft(870, y(), b);
    m_definice.Line(0, y() - 45, 1650, 0, 2);
}

void CBoSestOpisCS::DrawPruvodka()
{
    const auto text = [this](int id) { return LoadText(id); };
    // The sheet needs a page of its own, as the frame lines drawn at the end have fixed positions
    // on it.
    m_radek = m_radkuNaStranu;
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(300, y(), kOpisCsPruvodka);
    m_definice.Line(300, y() - 45, 550, 0, 2);
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsRadkyPruvodky);
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisCsRadkyPruvodky + 1);
    NextRadek();
    m_definice.Line(0, y() - 45, 1650, 0, 2);
    DrawRadek4(text(6453), QStringLiteral(" 1"), text(6454), QStringLiteral(" 1"));
    DrawRadek4(text(6455), text(6456), text(6457), {});
    DrawRadek4(text(6458), {}, text(6459), {});
    DrawRadek4(text(6460), {}, text(6461), {});
    DrawRadek4(text(6462), {}, {}, {});
    NextRadek();
    NextRadek();
    m_definice.TextLeftRes(30, y(), 6463);
    m_definice.Line(0, y() - 45, 1650, 0, 2);

    QString organizace = NazevFirmy() + u'/' + GetKontakt().telefon;
    // The extension is added only when there is one, after the firm's name and telephone, as in "
    // (l. 12)".
    if (!GetKontakt().linka.isEmpty())
        organizace += QStringLiteral(" (l. ") + GetKontakt().linka + u')';
    const CAoObdobi& od = Param().obdobiOd;
    // The file name is asked for with the first day of the report's first month; without a year or
    // month a null date is passed.
    const COleDateTime prvni = od.GetRok() != 0 && od.GetMesic() != 0
                                   ? COleDateTime(od.GetRok(), od.GetMesic(), 1, 0, 0, 0)
                                   : InitDatumNull();
    DrawRadek2(text(6464), QStringLiteral(" 1 "));
    DrawRadek2(text(6465), organizace);
    DrawRadek2(text(6466), m_medium.GetNazevSouboru(0, prvni));
    DrawRadek2(text(6467), m_ucet);
    DrawRadek2(text(6468), QString::asprintf("01%02d", GetCisloSouboru()));
    // Debit items carry transaction code 32, credit items 11.
    DrawRadek2(text(6469), opisCsCela(m_celkem.n[9]));
    DrawRadek2(text(6470), opisCsCela(m_celkem.n[19]));
    DrawRadek2(text(6471), opisCsCela(m_celkem.n[4]));
    DrawRadek2(text(6472), opisCsCela(m_celkem.n[14]));
    // -1 marks a value that has not been computed and prints a text instead; any other, 0
    // included, is printed as a number.
    DrawRadek2(text(kOpisCsCrc), m_medium.crc == -1
                                     ? text(kOpisCsNespocteno)
                                     : QStringLiteral(" (A)  ") + QString::number(m_medium.crc));
    DrawRadek2(text(kOpisCsOznaceni), NazevFirmy());
    NextRadek();
    NextRadek();
    NextRadek();
    DrawPotvrzeni(850, kOpisCsPotvrzeniMedia);
    // The vertical lines have fixed lengths that match the rows drawn above at 50 units each: the
    // rule under row 5 is at -295 and the five rows of four cells take 250, the rule under row 12
    // is at -645 and the eleven rows of two cells take 550. Adding or removing a row, or a page
    // break among them, would put the frame out of step.
    for (int x : {0, 400, 850, 1250, 1650})
        m_definice.Line(x, -295, 0, 250, 2);
    for (int x : {0, 850, 1650})
        m_definice.Line(x, -645, 0, 550, 2);
}
