/*
 * Translates a report's stored settings into the values of the settings sheet and back. The
 * constructor chooses the pages by code, type, data code and rights, takes the report lock where
 * it is needed, then reads the two line-based texts and the packed print word. The Get methods
 * compose the same texts and numbers again, IsZmeneno compares them with the stored ones, and
 * Ulozit writes them in one transaction. A value has a fixed line or bit on both sides, so a
 * reader and its writer must be changed together.
 */
#include "reports/CBoSestParametry.h"

#include "common/CItemSink.h"
#include "db/CDaoException.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/SestParRadky.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Bits of the lower half of tisknout. Several share a value, because the report decides the
// meaning: 0x0100 is the totals option of a recapitulation, the summary page of a user report and
// the hidden amounts of a payout list. A bit may therefore be tested only after the kind of
// report.
constexpr quint16 kBitAutoMesicni = 0x0002;
constexpr quint16 kBitAutoDan = 0x0004;
constexpr quint16 kBitAutoRocni = 0x0008;
constexpr quint16 kBitNaSirku = 0x0080;
constexpr quint16 kBitCelkem = 0x0100;
constexpr quint16 kBitSumarniStranka = 0x0100;
constexpr quint16 kBitJenSumarniStranka = 0x0200;
constexpr quint16 kBitJenSumarniRadky = 0x0400;
constexpr quint16 kBitHodnotySkupin = 0x1000;
constexpr quint16 kBitCrystal = 0x2000;
constexpr quint16 kBitBezLoga = 0x0400;
constexpr quint16 kBitBezHlavicky = 0x4000;
constexpr quint16 kBitVelkaPismena = 0x8000;
// Bits 5 to 7 of informace, which hold the choice that UpdateInformace writes and oouZInformace
// reads.
constexpr quint16 kMaskaOou = 0xE0;
constexpr int kZpravaZamek = 6821;

// Both ends belong to the range.
bool mezi(quint16 kod, quint16 od, quint16 az)
{
    return kod >= od && kod <= az;
}

bool jeden(quint16 kod, std::initializer_list<quint16> kody)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

// Reports with the landscape option of the orientation page.
bool sOrientaci(quint16 kod, quint8 typ)
{
    // Types 1 to 6 have the option whatever their code. This covers the same reports as page 12 in
    // Slozeni; nastavitStranky reads the bit by the page and GetTisknout writes it by this test,
    // so the two have to agree.
    return mezi(kod, 5, 8) || jeden(kod, {29, 30, 38, 39, 84, 93, 99}) || mezi(kod, 50, 63) ||
           mezi(typ, 1, 6);
}

// The same codes get page 9 in Slozeni, and their list text is that page's ten lines.
bool sRekapitulaci(quint16 kod)
{
    return mezi(kod, 5, 8) || kod == 29 || kod == 30 || mezi(kod, 50, 63);
}

// For these codes page 2 owns the list text and the bits 0x0100 to 0x0800, and the text parameter
// stays empty.
bool sVyplatniListinou(quint16 kod)
{
    return jeden(kod, {16, 20, 21, 32, 33});
}

// Report codes whose list parameter text the sheet composes by the code itself.
bool sRadkemSeznamu(quint16 kod)
{
    // A code named here keeps the general layouts out: GetLstParam uses the forms of pages 14, 26
    // and 27 only for codes outside this list.
    return mezi(kod, 1, 10) || kod == 12 || mezi(kod, 14, 18) || mezi(kod, 20, 25) || kod == 29 ||
           kod == 30 || kod == 32 || kod == 33 || kod == 38 || kod == 39 || kod == 47 ||
           kod == 48 || mezi(kod, 50, 63) || mezi(kod, 75, 80) || kod == 82 || mezi(kod, 84, 87) ||
           jeden(kod, {92, 93, 95, 96, 97, 99});
}

// Only for these codes does 0x0400 mean that the logo is left out.
bool sLogem(quint16 kod)
{
    return jeden(kod, {4, 10, 28, 43, 44});
}

// Types 4 and 5 use the bits from 0x0100 upwards for page 13 and the kBitCrystal option.
bool uzivatelska(quint8 typ)
{
    return typ == 4 || typ == 5;
}

// Appends in the given order and skips a page that is already there, so overlapping rules of
// Slozeni cannot show a page twice.
void pridat(std::vector<int>& stranky, std::initializer_list<int> nove)
{
    for (const int s : nove)
        if (std::find(stranky.begin(), stranky.end(), s) == stranky.end())
            stranky.push_back(s);
}

} // namespace

// The order of the steps matters: the page list must exist before the texts and bits are read,
// since both readers ask MaStranku what applies to this report.
CBoSestParametry::CBoSestParametry(quint16 kodLst, const CAoSestParam& definice, quint8 prava,
                                   int viewId, const Kontext& kontext)
    : m_kod(kodLst), m_definice(definice), m_prava(prava), m_kontext(kontext), m_view(viewId)
{
    // The access page needs the right to employees or to reports, and for type 4 also that nobody
    // else holds the report lock.
    const bool pristup = (prava & (kPravoZamestnanci | kPravoSestavy)) != 0 &&
                         (definice.typ_lst != 4 || !IsZamekJineho(m_kontext));
    m_stranky =
        Slozeni(m_kod, m_definice.typ_lst, m_definice.kod_data, m_definice.tridit, prava, pristup);
    // The access page of a user overview is shown under the report lock.
    if (m_definice.typ_lst == 4 && pristup)
        Zamknout();
    // Has to be known before nastavitStranky, which reads the conversion and capital letters only
    // for reports with a text export.
    m_textExport = CanExportTxt(m_kod, m_definice.typ_lst, viewId);
    nacistTexty();
    nastavitStranky();
}

CBoSestParametry::CBoSestParametry(quint16 kodLst, const CAoSestParam& definice, quint8 prava,
                                   int viewId)
    : CBoSestParametry(kodLst, definice, prava, viewId, Kontext())
{
}

// A holder of 0 means that the lock is free. With user 7 at the sheet, holder 7 gives false and
// holder 9 gives true; without a data connection nobody is taken to hold it.
bool CBoSestParametry::IsZamekJineho(const Kontext& kontext)
{
    if (!kontext.data)
        return false;
    const qint32 drzitel = DataCast<CDaoZulpasDataPrihlaseni>(kontext.data)
                               ->GetSemaforHolder(kontext.firma, CBoCasovyStav::kSemaforSestavy);
    return drzitel != 0 && drzitel != kontext.uzivatel;
}

// Collects the codes of the first map that LoadSestavy fills; the codes of the second one, word,
// are not included. Without data the set is empty.
std::set<quint16> CBoSestParametry::KodySestav(const Kontext& kontext)
{
    std::set<quint16> kody;
    CAoSestParamMap vsechny, word;
    if (kontext.data)
        DataCast<CDaoZulpasDataSestavy>(kontext.data)
            ->LoadSestavy(kontext.firma, std::nullopt, vsechny, word);
    for (const auto& [kod, param] : vsechny)
        kody.insert(kod);
    return kody;
}

// Frees the report lock also when the sheet is closed without saving; Odemknout does nothing if
// this sheet never got it.
CBoSestParametry::~CBoSestParametry()
{
    Odemknout();
}

void CBoSestParametry::nacistTexty()
{
    const QString& lst = m_definice.lst_param;
    if (MaStranku(2)) {
        m_s2.bankovka = SestParCislo(lst, 0);
        m_s2.hotove = SestParPriznakKromeNuly(lst, 1) ? 1 : 0;
        // Code 33 knows address and bank only as yes or no; the other payout lists keep a number
        // on the same lines.
        if (m_kod == 33) {
            m_s2.adresa = SestParPriznakKromeNuly(lst, 2) ? 1 : 0;
            m_s2.banka = SestParPriznakKromeNuly(lst, 3) ? 1 : 0;
        } else {
            m_s2.adresa = SestParCislo(lst, 2);
            m_s2.banka = SestParCislo(lst, 3);
        }
    }
    if (MaStranku(6)) {
        const QString splatnost = SestParText(lst, 0);
        // A stored "0" stands for no due date and is shown as an empty field.
        m_s6.splatnost = splatnost == QStringLiteral("0") ? QString() : splatnost;
        // Keeps the low 16 bits, so a stored -1 appears as 65535.
        m_s6.pocet = int(quint16(SestParCislo(lst, 1)));
        m_s6.formular = SestParCislo(lst, 2);
        m_s6.maxCastka = SestParCislo(lst, 3);
    }
    if (MaStranku(11))
        m_s11 = CistStranku11(lst);
    if (MaStranku(9)) {
        CistRozvrzeni9(lst, m_s9);
        m_s9.rozpocet = SestParCislo(lst, 4);
        m_s9.podrobneSP = SestParCislo(lst, 5) != 0 ? 1 : 0;
        m_s9.puvodni = SestParCislo(lst, 6) == 0 ? 1 : 0;
        // The one flag of this page that is on when its line is missing, hence the default of 1.
        m_s9.tarif = SestParCislo(lst, 7, 1) != 0 ? 1 : 0;
        m_s9.mezisoucet = SestParCislo(lst, 8) != 0 ? 1 : 0;
        m_s9.podrobnePomery = SestParCislo(lst, 9) != 0 ? 1 : 0;
    }
    if (MaStranku(28))
        for (std::size_t i = 0; i < m_s28.zdroje.size(); ++i)
            m_s28.zdroje[i] = SestParCislo(lst, int(i));
    // Behind the corrections' page the units' types start at line 6.
    const int prvniTyp = MaStranku(36) ? 6 : 0;
    if (MaStranku(36)) {
        const QString& txt = m_definice.txt_param;
        for (std::size_t i = 0; i < m_s36.jednotky.size(); ++i)
            m_s36.jednotky[i] = SestParCislo(txt, int(i));
        m_s36.bezNakladu = SestParCislo(txt, 4) != 0 ? 1 : 0;
        m_s36.bezOdvodu = SestParCislo(txt, 5) != 0 ? 1 : 0;
    }
    if (MaStranku(35))
        for (std::size_t i = 0; i < m_s35.typy.size(); ++i)
            m_s35.typy[i] = quint16(SestParCislo(m_definice.txt_param, prvniTyp + int(i)));
    if (MaStranku(10)) {
        const QString& txt = m_definice.txt_param;
        m_s10.denVyplaty = SestParCislo(txt, 0);
        m_s10.prazdneFormulare = SestParCislo(txt, 1);
        const QString splatnost = SestParText(lst, 0);
        m_s10.splatnost = splatnost == QStringLiteral("0") ? QString() : splatnost;
    }
    if (MaStranku(29)) {
        // Code 79 shows only the sickness items.
        if (m_kod == 79)
            m_s29.viditelne = {false, true, false, false};
        // Inverted on the way in and out: 0 or a missing line means that the item is printed, so a
        // report without stored settings prints them all.
        for (std::size_t i = 0; i < m_s29.tisk.size(); ++i)
            m_s29.tisk[i] = SestParCislo(lst, int(i)) == 0 ? 1 : 0;
        if (!m_s29.viditelne[0]) {
            m_s29.tisk[0] = 1;
            m_s29.tisk[1] = 0;
        }
        // The reverse of GetTxtParam, which sends line breaks as tabs so that the free text fills
        // a single line.
        m_s29.jinaSdeleni = SestParText(m_definice.txt_param, 0);
        m_s29.jinaSdeleni.replace(QLatin1Char('\t'), QLatin1Char('\n'));
    }
    // Behind the employer's confirmation the clerk's lines start at line 1.
    if (MaStranku(38)) {
        const int prvni = MaStranku(29) ? 1 : 0;
        for (std::size_t i = 0; i < m_s38.texty.size(); ++i)
            m_s38.texty[i] = SestParText(m_definice.txt_param, prvni + int(i));
    }
    if (MaStranku(21)) {
        m_s21.volby[0] = SestParPriznakKromeNuly(lst, 0) ? 1 : 0;
        for (std::size_t i = 1; i < m_s21.volby.size(); ++i)
            m_s21.volby[i] = SestParPriznakJenJedna(lst, int(i)) ? 1 : 0;
    }
    // These lines lie behind the options of page 21. Codes 84 and 93 have both pages, and
    // GetLstParam writes the options first.
    if (MaStranku(32)) {
        m_s21.smerX = SestParCislo(lst, 6);
        m_s21.posunX = SestParCislo(lst, 7);
        m_s21.smerY = SestParCislo(lst, 8);
        m_s21.posunY = SestParCislo(lst, 9);
    }
    if (MaStranku(22))
        m_davky.pocet22 = SestParCislo(lst, 0, 2);
    if (MaStranku(31))
        m_davky.pocet31 = SestParCislo(lst, 0, 1);
    if (MaStranku(24)) {
        const QString datum = SestParText(lst, 1);
        m_davky.datum = datum == QStringLiteral("0") ? QString() : datum;
    }
    if (MaStranku(25))
        m_davky.prah = SestParCislo(lst, 0);
    if (MaStranku(3)) {
        m_s3 = CistStranku3(lst);
        CistStranku5(lst, m_s5);
        m_s4.zpracovani = SestParText(lst, 17);
        m_s4.misto = SestParCislo(lst, 18);
        m_s4.sloupecMezd = SestParCislo(lst, 19);
        for (std::size_t i = 0; i < m_s4.volby.size(); ++i)
            m_s4.volby[i] = SestParCislo(lst, 20 + int(i)) != 0 ? 1 : 0;
        m_s4.sloupecDohod = SestParCislo(lst, 26);
        m_s4.zprava = m_definice.txt_param;
    }
    if (MaStranku(14)) {
        m_s14.omezitPlatby = SestParCislo(lst, 0) != 0 ? 1 : 0;
        m_s14.ciselnaRada = SestParCislo(lst, 1) != 0 ? 1 : 0;
        m_s14.maxPlateb = quint16(SestParCislo(lst, 2));
        m_s14.podrobne = SestParCislo(lst, 3) != 0 ? 1 : 0;
        m_s14.maxPolozek = quint16(SestParCislo(lst, 4));
    }
    // The data code gives a report either page 26 or page 27. Both share m_s26; the flag says
    // whether the text has the short layout.
    if (MaStranku(26))
        m_s26 = CistStranku26(lst, false);
    else if (MaStranku(27))
        m_s26 = CistStranku26(lst, true);
    if (MaStranku(37))
        for (std::size_t i = 0; i < m_s37.duvody.size(); ++i)
            m_s37.duvody[i] = quint16(SestParCislo(lst, int(i)));
    // Stored inverted: 0, or nothing, is ticked.
    if (MaStranku(33))
        m_s33 = SestParCislo(lst, 0) == 0 ? 1 : 0;
    // In the sheet the template pages show the definition's name and group name, which they
    // leave as they are.
    const auto dokument = [this](StrankaDokumentu& s) {
        // The description may have several lines, and the first one is the name.
        s.nazev = m_definice.popis.section(u'\n', 0, 0);
        s.trideni = m_definice.trideni;
        s.skrytTrideni = true;
    };
    if (MaStranku(30)) {
        CistStranku30(lst, m_definice.txt_param, m_s30);
        dokument(m_s30);
    }
    if (MaStranku(34)) {
        m_s34.sablona = SestParText(lst, 0);
        m_s34.slozka = SestParText(lst, 1);
        m_s34.list = SestParText(lst, 2);
        dokument(m_s34);
    }
    if (MaStranku(7)) {
        m_s7.svisla = SestParPriznakJenJedna(lst, 0) ? 1 : 0;
        m_s7.suda = SestParPriznakJenJedna(lst, 1) ? 1 : 0;
        // The note and the personal lines are stored inverted, unlike the two flags before them: a
        // 1 in the text switches them off.
        m_s7.poznamka = SestParPriznakJenJedna(lst, 2) ? 0 : 1;
        m_s7.osobni = SestParPriznakJenJedna(lst, 3) ? 0 : 1;
    }
}

// The number of line breaks in txt tells how many options exist. For example "1\n0\n1\n" offers
// the first and third part and leaves the fourth off; an empty text offers none.
void CBoSestParametry::CistStranku30(QStringView lst, QStringView txt, Stranka30& s)
{
    s.sablona = SestParText(lst, 0);
    s.slozka = SestParText(lst, 1);
    // As many options as the text has lines, four at most; a line with a number other than 0
    // offers the report from that part of the form.
    const int radku = int(std::min<qsizetype>(txt.count(u'\n'), qsizetype(s.pristupne.size())));
    // Clears the options first, so those beyond the end of the text do not keep a value from an
    // earlier reading.
    s.pristupne.fill(false);
    for (int i = 0; i < radku; ++i)
        s.pristupne[std::size_t(i)] = SestParCislo(txt, i) != 0;
}

QString CBoSestParametry::ZapsatStranku30Lst(const Stranka30& s)
{
    return SestParZapis().Text(s.sablona).Text(s.slozka).GetText();
}

// Writes a line for each option, the unset ones too, because the position of a line tells which
// part of the form it means.
QString CBoSestParametry::ZapsatStranku30Txt(const Stranka30& s)
{
    SestParZapis zapis;
    for (const bool pristupna : s.pristupne)
        zapis.Priznak(pristupna);
    return zapis.GetText();
}

namespace {
// Where each page of the tax settlement keeps its changes of the tax liability.
constexpr std::array<int, 4> kZmenyKratke{0, 1, 6, 7}; // members on lines 0-3
constexpr int kPrvniRadekOdvodu = 12;
constexpr int kPrvniMesic = 38;
} // namespace

CBoSestParametry::Stranka26 CBoSestParametry::CistStranku26(QStringView text, bool kratka)
{
    Stranka26 s;
    const auto zmena = [&](int radek, int vychozi) {
        return SestParCislo(text, radek, vychozi) != 0 ? 1 : 0;
    };
    // The income changes are off, the reliefs and the tax-kind changes on by default.
    if (kratka) {
        for (std::size_t i = 0; i < kZmenyKratke.size(); ++i)
            s.zmeny[std::size_t(kZmenyKratke[i])] = zmena(int(i), i < 2 ? 0 : 1);
        s.vyplataCelkem = zmena(4, 0);
    } else {
        for (std::size_t radek = 0; radek < s.zmeny.size(); ++radek)
            s.zmeny[radek] = zmena(int(radek), radek < 2 ? 0 : 1);
        s.misto = SestParCislo(text, 8);
        s.obec = SestParCislo(text, 9);
        s.bezSloupcu = zmena(10, 0);
        s.vyplataCelkem = zmena(11, 0);
        for (std::size_t m = 0; m < s.mesice.size(); ++m)
            s.mesice[m] = SestParText(text, kPrvniMesic + int(m));
    }
    for (std::size_t r = 0; r < s.castky.size(); ++r) {
        s.castky[r] = SestParText(text, kPrvniRadekOdvodu + 2 * int(r));
        s.datumy[r] = SestParText(text, kPrvniRadekOdvodu + 2 * int(r) + 1);
    }
    return s;
}

// The mirror of CistStranku26: called with the same flag it must put each value on the line where
// that method looks for it.
QString CBoSestParametry::ZapsatStranku26(const Stranka26& s, bool kratka)
{
    SestParZapis zapis;
    if (kratka) {
        for (const int clen : kZmenyKratke)
            zapis.Priznak(s.zmeny[std::size_t(clen)] != 0);
        zapis.Priznak(s.vyplataCelkem != 0);
        for (int radek = 5; radek < kPrvniRadekOdvodu; ++radek)
            zapis.Text(QString());
    } else {
        for (const int zmena : s.zmeny)
            zapis.Priznak(zmena != 0);
        zapis.Cislo(s.misto).Cislo(s.obec).Priznak(s.bezSloupcu != 0).Priznak(s.vyplataCelkem != 0);
    }
    for (std::size_t r = 0; r < s.castky.size(); ++r)
        zapis.Text(s.castky[r]).Text(s.datumy[r]);
    if (!kratka)
        for (const QString& mesic : s.mesice)
            zapis.Text(mesic);
    return zapis.GetText();
}

// The values are kept unsigned. GetLstParam casts them back to qint32, which restores the number
// that was stored.
CBoSestParametry::Stranka11 CBoSestParametry::CistStranku11(QStringView text)
{
    Stranka11 s;
    for (std::size_t i = 0; i < s.hodnoty.size(); ++i)
        s.hodnoty[i] = quint32(SestParCislo(text, int(i)));
    return s;
}

CBoSestParametry::Stranka3 CBoSestParametry::CistStranku3(QStringView text)
{
    Stranka3 s;
    for (std::size_t i = 0; i < s.cisla.size(); ++i)
        s.cisla[i] = SestParCislo(text, int(i));
    s.trideni = SestParCislo(text, 11);
    return s;
}

void CBoSestParametry::CistStranku5(QStringView text, Stranka5& s)
{
    // One number carries two ticks: 1 is one slip per page, 2 is one per page with an envelope,
    // and any other value is neither. GetLstParam packs them again and lets the envelope win.
    const qint32 strana = SestParCislo(text, 12);
    s.jedenNaStranku = strana == 1 || strana == 2 ? 1 : 0;
    s.obalka = strana == 2 ? 1 : 0;
    for (std::size_t i = 0; i < s.abcd.size(); ++i)
        s.abcd[i] = SestParCislo(text, 13 + int(i));
    s.prekroceni = SestParCislo(text, 27);
}

// Returns 0 when the widths fit and otherwise the id of the message. 60 + 30 = 90 passes, 60 + 31
// = 91 does not. The 64-bit sum keeps huge entries from overflowing into a valid width.
int CBoSestParametry::KontrolaHlavicky(const Stranka3& s)
{
    // f and g: the widths of the header's left and middle parts.
    return qint64(s.cisla[6]) + s.cisla[7] > 90 ? 5834 : 0;
}

// The same limit as for the header: for whole numbers ">= 91" is "> 90".
int CBoSestParametry::KontrolaSloupcu(const Stranka3& s)
{
    // i and j: the widths of the left and middle columns.
    return qint64(s.cisla[9]) + s.cisla[10] >= 91 ? 5834 : 0;
}

// Checks two groups of three widths, members 3 to 5 and 6 to 8, each on its own. 30 + 30 + 20 = 80
// still passes, 81 gives the message. The sum is 64 bits wide so that large unsigned values cannot
// wrap round to a small one.
int CBoSestParametry::KontrolaSirek(const Stranka11& s)
{
    constexpr int kZpravaSirky = 5835;
    const auto soucet = [&s](std::size_t od) {
        return quint64(s.hodnoty[od]) + s.hodnoty[od + 1] + s.hodnoty[od + 2];
    };
    return soucet(3) > 80 || soucet(6) > 80 ? kZpravaSirky : 0;
}

void CBoSestParametry::CistRozvrzeni9(QStringView text, Stranka9& s)
{
    s.delka = SestParCislo(text, 0);
    s.sirka = SestParCislo(text, 1);
    s.textovy = SestParCislo(text, 2);
    const qint32 sloupcu = SestParCislo(text, 3);
    // 0, which is also what a missing line reads as, means the default of six columns.
    s.sloupcu = sloupcu == 0 ? 6 : sloupcu;
}

// Data codes 54 to 57 have no selection of this kind.
bool CBoSestParametry::IsRozpocet() const
{
    return !mezi(m_definice.kod_data, 54, 57);
}

// Fills the selection list that fits the report's data code. The entry with value 0 comes first in
// any case, so the list is never empty even without a data connection.
void CBoSestParametry::NaplnitRozpocet(CItemSink& seznam) const
{
    seznam.AddItem(platform::tr(6392), 0);
    // The recapitulation by country lists the firm's countries.
    if (m_definice.kod_data == 62 || m_definice.kod_data == 63) {
        // Countries come from the currency state rather than from the database object, so this
        // branch does not need m_kontext.data.
        if (m_kontext.valuty)
            m_kontext.valuty->FillZemeCombo(&seznam);
        return;
    }
    CDaoZulpasData* data = m_kontext.data;
    if (!data)
        return;
    const qint32 firma = m_kontext.firma;
    // Codes are paired where two reports select by the same list. A code not named here leaves
    // just the first entry.
    switch (m_definice.kod_data) {
    case 3:
    case 50:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboUtvar(&seznam, firma, m_kontext.uzivatel, 0);
        break;
    case 51:
    case 53:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboDivize(&seznam, firma, 0);
        break;
    case 4:
    case 52:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboStred(&seznam, firma, 0);
        break;
    case 6:
    case 58:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboCinnost(&seznam, firma, 0);
        break;
    case 5:
    case 59:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboZakazka(&seznam, firma, 0);
        break;
    case 60:
    case 61:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboZdroj(&seznam, firma, 0);
        break;
    default:
        break;
    }
}

// Only data code 49 gets the firm's sources; other reports see the single entry with value 0.
void CBoSestParametry::NaplnitZdroje(CItemSink& seznam) const
{
    seznam.AddItem(platform::tr(6392), 0);
    if (m_kontext.data && m_definice.kod_data == 49)
        DataCast<CDaoZulpasDataFirma>(m_kontext.data)->FillComboZdroj(&seznam, m_kontext.firma, 0);
}

// Unlike the lists above, this one gets no entry with value 0 here and stays untouched without
// data.
void CBoSestParametry::NaplnitDuvody(CItemSink& seznam) const
{
    constexpr quint8 kDruhDuvodu = 6;
    if (m_kontext.data)
        DataCast<CDaoZulpasDataFirma>(m_kontext.data)
            ->FillComboUzivCiselnik(&seznam, m_kontext.firma, kDruhDuvodu);
}

// Index i is the position of the unit on page 36 and of its line in the text parameter. 0, 1 and 2
// have their own lists, and any other index gets the list of FillComboZakazka.
void CBoSestParametry::NaplnitKorekce(int i, CItemSink& seznam) const
{
    CDaoZulpasData* data = m_kontext.data;
    if (!data)
        return;
    const qint32 firma = m_kontext.firma;
    switch (i) {
    case 0:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboZdroj(&seznam, firma, 0);
        break;
    case 1:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboStred(&seznam, firma, 0);
        break;
    case 2:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboCinnost(&seznam, firma, 0);
        break;
    default:
        DataCast<CDaoZulpasDataFirma>(data)->FillComboZakazka(&seznam, firma, 0);
        break;
    }
}

bool CBoSestParametry::MaStranku(int stranka) const
{
    return std::find(m_stranky.begin(), m_stranky.end(), stranka) != m_stranky.end();
}

// Tells whether a composed page is also shown by this window. Slozeni may name pages that are not,
// such as 18 and 19; their stored texts are then passed on unchanged at the end of GetTxtParam.
bool CBoSestParametry::JeStrankaOkna(int stranka) const
{
    // The access of the designer's reports has its own store, which comes with their run.
    if (stranka == 20 && m_definice.typ_lst == 6)
        return false;
    // Page 35 depends on the code alone: these three codes are the ones for which GetTxtParam
    // writes its lines.
    if (stranka == 35)
        return m_kod == 56 || m_kod == 57 || m_kod == 99;
    // The tax settlement's lines are the report's own only where its code names no page.
    if (stranka == 26 || stranka == 27)
        return !sRadkemSeznamu(m_kod);
    return (stranka >= 1 && stranka <= 7) || stranka == 9 || stranka == 10 || stranka == 11 ||
           stranka == 28 || stranka == 12 || stranka == 13 || stranka == 14 || stranka == 20 ||
           stranka == 21 || stranka == 22 || stranka == 24 || stranka == 25 || stranka == 29 ||
           stranka == 30 || stranka == 31 || stranka == 34 || stranka == 32 || stranka == 33 ||
           stranka == 36 || stranka == 37 || stranka == 38;
}

// Builds the page list from rules that add up: first by code, then by type and data code. Page 1
// is in each report. Code 93 with type 2 gives 1, 12, 21, 32 from the code, then 14 from the type;
// the 12 that the type adds at the end is already there and is skipped.
std::vector<int> CBoSestParametry::Slozeni(quint16 kod, quint8 typ, quint16 kodData, quint8 tridit,
                                           quint8 prava, bool pristup)
{
    std::vector<int> s{1};
    if (kod == 17)
        pridat(s, {25});
    if (sVyplatniListinou(kod))
        pridat(s, {2});
    if (kod == 10)
        pridat(s, {6});
    if (kod == 12)
        pridat(s, {3, 4, 5});
    if (kod == 18)
        pridat(s, {7});
    if (kod == 15)
        pridat(s, {33});
    if (jeden(kod, {38, 39, 84, 93}))
        pridat(s, {12, 21});
    if (kod == 84 || kod == 93)
        pridat(s, {32});
    if (jeden(kod, {24, 25, 47, 48, 86, 87}))
        pridat(s, {22, 24});
    if (kod == 85)
        pridat(s, {31, 24});
    if (jeden(kod, {14, 22, 23}))
        pridat(s, {24});
    if (mezi(kod, 5, 8) || kod == 29 || kod == 30 || mezi(kod, 50, 55) || mezi(kod, 58, 63))
        pridat(s, {12, 9});
    if (kod == 56 || kod == 57)
        pridat(s, {12, 9, 35});
    if (mezi(kod, 1, 4) || jeden(kod, {80, 82, 92, 96, 97}))
        pridat(s, {10});
    if (kod == 9)
        pridat(s, {11});
    if (typ == 5) {
        pridat(s, {12, 13});
        if (prava & kPravoSestavy)
            pridat(s, {20});
        pridat(s, {19});
    }
    if (typ == 4) {
        pridat(s, {12});
        // A user overview with sort code 8 is made from a template and gets page 34 instead of the
        // pages 13 and 19. GetTxtParam makes the same distinction.
        if (tridit == 8)
            pridat(s, {34});
        else
            pridat(s, {13, 19});
        if (pristup)
            pridat(s, {20});
    }
    if (mezi(typ, 1, 3))
        pridat(s, {14});
    if (kodData == 64)
        pridat(s, {26});
    if (kodData == 65)
        pridat(s, {27});
    if (kod == 75)
        pridat(s, {28});
    if (kod == 76)
        pridat(s, {29, 38});
    if (kod == 79)
        pridat(s, {29});
    if (jeden(kod, {72, 73, 77, 78, 83}) || mezi(kod, 64, 71))
        pridat(s, {38});
    if (kod == 95)
        pridat(s, {37, 38});
    if (kod == 99)
        pridat(s, {12, 36, 35});
    if (typ == 6)
        pridat(s, {12, 20, 18});
    if (typ == 8)
        pridat(s, {30});
    // Kept apart from the rule for page 14 above so that page 12 comes last, behind pages such as
    // 26 or 38, unless the code has placed it earlier.
    if (mezi(typ, 1, 3))
        pridat(s, {12});
    return s;
}

// Returns the text ids of the sort choices. Their order is part of the stored data, since the sort
// code is the position plus 1: for code 13 the entry 6728 is stored as 2. A new choice therefore
// belongs at the end.
std::vector<int> CBoSestParametry::SeznamTrideni(quint16 kod)
{
    if (kod == 13 || kod == 91)
        return {6727, 6728, 6729};
    if (kod == 12)
        return {6731, 6732, 6733, 6734, 6735, 6736, 6740};
    if (sVyplatniListinou(kod))
        return {6731, 6733, 6737, 6736, 6739, 6740};
    if (kod == 9 || kod == 10 || kod == 11)
        return {6731, 6733, 6738, 6732};
    return {5582};
}

// The single entry 5582 marks a report without a list of its own, so no real list may begin with
// it.
bool CBoSestParametry::MaSeznamTrideni(quint16 kod)
{
    return SeznamTrideni(kod).front() != 5582;
}

bool CBoSestParametry::IsLogo() const
{
    return sLogem(m_kod);
}

// The reverse of the shift in UpdateInformace: 0x20 is choice 1 and 0x40 is choice 2. With both
// bits set the first wins.
quint16 CBoSestParametry::oouZInformace(quint16 informace)
{
    if (informace & 0x20)
        return 1;
    if (informace & 0x40)
        return 2;
    return 0;
}

// Unpacks the print word, the margins and the sorting into the page values. GetTisknout,
// GetPgMargins and GetTridit pack them again, so a bit read here under some condition has to be
// written there under an equal one, or a mere save would lose it.
void CBoSestParametry::nastavitStranky()
{
    const quint16 nizsi = m_definice.GetTisknout();
    m_s1.autoMesicni = (nizsi & kBitAutoMesicni) ? 1 : 0;
    m_s1.autoRocni = (nizsi & kBitAutoRocni) ? 1 : 0;
    m_s1.autoDan = (nizsi & kBitAutoDan) ? 1 : 0;
    // Four bytes from the lowest: shift X, direction X, shift Y, direction Y. 0x01050103 means 3
    // with direction 1 and 5 with direction 1. The unsigned type keeps the top byte free of sign
    // bits when shifted down.
    const quint32 posun = quint32(m_definice.pg_margins);
    m_s1.posunX = int(posun & 0xFF);
    m_s1.smerX = ((posun >> 8) & 0xFF) == 1 ? 1 : 0;
    m_s1.posunY = int((posun >> 16) & 0xFF);
    m_s1.smerY = ((posun >> 24) & 0xFF) == 1 ? 1 : 0;
    m_s1.oou = oouZInformace(m_definice.informace);
    m_s1.trideni = m_definice.trideni;
    // Two bits, 5 and 6, hold a conversion from 0 to 3; 0x40 is conversion 2.
    m_s1.konverze = m_textExport ? (nizsi >> 5) & 0x3 : 0;
    m_s1.velkaPismena = m_textExport && (nizsi & kBitVelkaPismena) ? 1 : 0;
    m_s1.bezHlavicky = (nizsi & kBitBezHlavicky) ? 1 : 0;
    m_s1.bezLoga = sLogem(m_kod) && (nizsi & kBitBezLoga) ? 1 : 0;
    const int pocet = int(SeznamTrideni(m_kod).size());
    // The stored sort code counts from 1 and the list index from 0, so 3 becomes 2. A code outside
    // the list gives -1, nothing chosen, and a report without a list stays at 0.
    m_s1.trideniIndex = !MaSeznamTrideni(m_kod)             ? 0
                        : mezi(m_definice.tridit, 1, pocet) ? m_definice.tridit - 1
                                                            : -1;
    // The upper half of the print word has a meaning only for code 9, and a value above 3 falls
    // back to 0.
    const quint16 varianta = m_definice.GetTisknoutHorni();
    m_s1.varianta = m_kod == 9 && varianta <= 3 ? varianta : 0;

    const quint8 typ = m_definice.typ_lst;
    m_orientace = MaStranku(12) && (nizsi & kBitNaSirku) ? 1 : 0;
    // From here on the same bits are read by the kind of report, so each group is guarded by its
    // own test and leaves its members alone for other kinds.
    if (uzivatelska(typ)) {
        m_s13.sumarniStranka = (nizsi & kBitSumarniStranka) ? 1 : 0;
        m_s13.jenSumarniStranka = (nizsi & kBitJenSumarniStranka) ? 1 : 0;
        m_s13.jenSumarniRadky = (nizsi & kBitJenSumarniRadky) ? 1 : 0;
        m_s13.hodnotySkupin = (nizsi & kBitHodnotySkupin) ? 1 : 0;
        m_crystal = (nizsi & kBitCrystal) ? 1 : 0;
    }
    m_celkem = sRekapitulaci(m_kod) && (nizsi & kBitCelkem) ? 1 : 0;
    if (sVyplatniListinou(m_kod)) {
        m_s2.bezCastek = (nizsi & 0x0100) ? 1 : 0;
        m_s2.bezJmen = (nizsi & 0x0200) ? 1 : 0;
        m_s2.bezVycetky = (nizsi & 0x0400) ? 1 : 0;
        m_s2.dvojRadky = (nizsi & 0x0800) ? 1 : 0;
    }
}

// A report without its own list gives back the stored code unchanged, because the sheet offers
// nothing to choose.
quint8 CBoSestParametry::GetTridit() const
{
    if (!MaSeznamTrideni(m_kod))
        return m_definice.tridit;
    // The list's entries stand for the sort codes from 1 in their order; nothing chosen is 1.
    return m_s1.trideniIndex < 0 ? 1 : quint8(m_s1.trideniIndex + 1);
}

// Builds the word from zero, so a bit that this report's pages do not know comes back cleared. For
// code 9 with variant 2 and the monthly automatic print the result is (2 << 16) | 0x0002 =
// 0x00020002.
qint32 CBoSestParametry::GetTisknout() const
{
    const quint8 typ = m_definice.typ_lst;
    quint16 bity = 0;
    const auto bit = [&bity](bool zapnuto, quint16 hodnota) {
        if (zapnuto)
            bity |= hodnota;
    };
    bit(m_s1.autoMesicni != 0, kBitAutoMesicni);
    bit(m_s1.autoDan != 0, kBitAutoDan);
    bit(m_s1.autoRocni != 0, kBitAutoRocni);
    if (m_textExport) {
        bity |= quint16((m_s1.konverze & 0x3) << 5);
        bit(m_s1.velkaPismena != 0, kBitVelkaPismena);
    }
    bit(m_s1.bezHlavicky != 0, kBitBezHlavicky);
    bit(sLogem(m_kod) && m_s1.bezLoga != 0, kBitBezLoga);
    bit(sOrientaci(m_kod, typ) && m_orientace != 0, kBitNaSirku);
    bit(sRekapitulaci(m_kod) && m_celkem != 0, kBitCelkem);
    if (sVyplatniListinou(m_kod)) {
        bit(m_s2.bezCastek != 0, 0x0100);
        bit(m_s2.bezJmen != 0, 0x0200);
        bit(m_s2.bezVycetky != 0, 0x0400);
        bit(m_s2.dvojRadky != 0, 0x0800);
    }
    if (uzivatelska(typ)) {
        bit(m_s13.sumarniStranka != 0, kBitSumarniStranka);
        bit(m_s13.jenSumarniStranka != 0, kBitJenSumarniStranka);
        bit(m_s13.jenSumarniRadky != 0, kBitJenSumarniRadky);
        bit(m_s13.hodnotySkupin != 0, kBitHodnotySkupin);
        bit(m_crystal != 0, kBitCrystal);
    }
    const quint32 horni = m_kod == 9 ? quint32(m_s1.varianta & 0x3) : 0;
    return qint32((horni << 16) | bity);
}

// Packs the directions and shifts into the four bytes that nastavitStranky takes apart.
qint32 CBoSestParametry::GetPgMargins() const
{
    return qint32(PackPosunOkraju(m_s1.smerX, m_s1.smerY, m_s1.posunX, m_s1.posunY));
}

// Composes the list parameter text in the line order that nacistTexty expects. The first matching
// branch returns, so the template pages, which depend on the type, are asked before the codes.
QString CBoSestParametry::GetLstParam() const
{
    if (MaStranku(30))
        return ZapsatStranku30Lst(m_s30);
    if (MaStranku(34))
        return SestParZapis().Text(m_s34.sablona).Text(m_s34.slozka).Text(m_s34.list).GetText();
    SestParZapis zapis;
    if (sVyplatniListinou(m_kod))
        return zapis.Cislo(m_s2.bankovka)
            .Cislo(m_s2.hotove)
            .Cislo(m_s2.adresa)
            .Cislo(m_s2.banka)
            .GetText();
    if (m_kod == 10)
        return zapis.Text(m_s6.splatnost)
            .Cislo(m_s6.pocet)
            .Cislo(m_s6.formular)
            .Cislo(m_s6.maxCastka)
            .GetText();
    // The last two flags are written inverted, as they are read.
    if (m_kod == 18)
        return zapis.Priznak(m_s7.svisla != 0)
            .Priznak(m_s7.suda != 0)
            .Priznak(m_s7.poznamka == 0)
            .Priznak(m_s7.osobni == 0)
            .GetText();
    if (mezi(m_kod, 1, 4) || jeden(m_kod, {80, 82, 92, 96, 97}))
        return zapis.Text(m_s10.splatnost).GetText();
    if (sRekapitulaci(m_kod))
        return zapis.Cislo(m_s9.delka)
            .Cislo(m_s9.sirka)
            .Cislo(m_s9.textovy)
            .Cislo(m_s9.sloupcu)
            .Cislo(m_s9.rozpocet)
            .Priznak(m_s9.podrobneSP != 0)
            .Priznak(m_s9.puvodni == 0)
            .Priznak(m_s9.tarif != 0)
            .Priznak(m_s9.mezisoucet != 0)
            .Priznak(m_s9.podrobnePomery != 0)
            .GetText();
    // The items are written inverted: 1 stands for an item that is not printed.
    if (m_kod == 76 || m_kod == 79) {
        for (const int tisk : m_s29.tisk)
            zapis.Priznak(tisk == 0);
        return zapis.GetText();
    }
    if (m_kod == 17)
        return zapis.Cislo(m_davky.prah).GetText();
    if (m_kod == 75) {
        for (const qint32 zdroj : m_s28.zdroje)
            zapis.Cislo(zdroj);
        return zapis.GetText();
    }
    if (jeden(m_kod, {38, 39, 84, 93})) {
        for (const int volba : m_s21.volby)
            zapis.Cislo(volba);
        if (m_kod == 84 || m_kod == 93)
            zapis.Cislo(m_s21.smerX).Cislo(m_s21.posunX).Cislo(m_s21.smerY).Cislo(m_s21.posunY);
        return zapis.GetText();
    }
    if (jeden(m_kod, {24, 25, 47, 48, 86, 87}))
        return zapis.Cislo(m_davky.pocet22).Text(m_davky.datum).GetText();
    if (m_kod == 85)
        return zapis.Cislo(m_davky.pocet31).Text(m_davky.datum).GetText();
    if (jeden(m_kod, {14, 22, 23}))
        return zapis.Text(QString()).Text(m_davky.datum).GetText();
    // The pay slip's text interleaves three pages, so its order follows the line numbers and not
    // the pages: page 3, part of page 5, page 4, and the last value of page 5 at the very end.
    if (m_kod == 12) {
        for (const qint32 cislo : m_s3.cisla)
            zapis.Cislo(cislo);
        zapis.Cislo(m_s3.trideni);
        zapis.Cislo(m_s5.obalka ? 2 : m_s5.jedenNaStranku ? 1 : 0);
        for (const int cislo : m_s5.abcd)
            zapis.Cislo(cislo);
        zapis.Text(m_s4.zpracovani).Cislo(m_s4.misto).Cislo(m_s4.sloupecMezd);
        for (const int volba : m_s4.volby)
            zapis.Priznak(volba != 0);
        return zapis.Cislo(m_s4.sloupecDohod).Cislo(m_s5.prekroceni).GetText();
    }
    if (m_kod == 15)
        return zapis.Cislo(m_s33 != 0 ? 0 : 1).GetText();
    if (m_kod == 95) {
        for (const quint16 duvod : m_s37.duvody)
            zapis.Cislo(duvod);
        return zapis.GetText();
    }
    if (m_kod == 9) {
        for (const quint32 hodnota : m_s11.hodnoty)
            zapis.Cislo(qint32(hodnota));
        return zapis.GetText();
    }
    const quint16 kodData = m_definice.kod_data;
    // The data code counts only when the report code has no text of its own; the flag chooses the
    // short layout for 65.
    if (!sRadkemSeznamu(m_kod) && (kodData == 64 || kodData == 65))
        return ZapsatStranku26(m_s26, kodData == 65);
    if (!sRadkemSeznamu(m_kod) && kodData != 64 && kodData != 65 && mezi(m_definice.typ_lst, 1, 3))
        return zapis.Priznak(m_s14.omezitPlatby != 0)
            .Priznak(m_s14.ciselnaRada != 0)
            .Cislo(m_s14.maxPlateb)
            .Priznak(m_s14.podrobne != 0)
            .Cislo(m_s14.maxPolozek)
            .GetText();
    // The designer's page has no window here: it gives back what it read. A report that no
    // page gives lines to has an empty list text.
    return m_definice.typ_lst == 6 ? m_definice.lst_param : QString();
}

// Composes the text parameter, again with one branch per kind of report. The order of the lines is
// the one that nacistTexty reads.
QString CBoSestParametry::GetTxtParam() const
{
    if (MaStranku(30))
        return ZapsatStranku30Txt(m_s30);
    // The payout list's page has no lines of the text parameter.
    if (sVyplatniListinou(m_kod))
        return QString();
    // The pay slip's message to employees is the whole text.
    if (m_kod == 12)
        return m_s4.zprava;
    SestParZapis zapis;
    if (mezi(m_kod, 1, 4) || jeden(m_kod, {80, 82, 92, 96, 97}))
        return zapis.Cislo(m_s10.denVyplaty).Cislo(m_s10.prazdneFormulare).GetText();
    if (m_kod == 99) {
        for (const qint32 jednotka : m_s36.jednotky)
            zapis.Cislo(jednotka);
        zapis.Priznak(m_s36.bezNakladu != 0).Priznak(m_s36.bezOdvodu != 0);
    }
    if (m_kod == 56 || m_kod == 57 || m_kod == 99) {
        for (const quint16 typ : m_s35.typy)
            zapis.Cislo(typ);
        return zapis.GetText();
    }
    if (m_kod == 76 || m_kod == 79) {
        // The free text is one line: its line breaks travel as tabs.
        QString text = m_s29.jinaSdeleni;
        // The pair of carriage return and line feed has to go first; replacing the line feed alone
        // would leave the carriage return in the text.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\t"))
            .replace(QLatin1Char('\n'), QLatin1Char('\t'));
        zapis.Text(text);
        // Code 79 has no page 38, so its text ends with the free line; code 76 goes on with the
        // clerk's lines.
        if (m_kod == 79)
            return zapis.GetText();
        for (const QString& radek : m_s38.texty)
            zapis.Text(radek);
        return zapis.GetText();
    }
    if (mezi(m_kod, 64, 73) || jeden(m_kod, {77, 78, 83, 95})) {
        for (const QString& text : m_s38.texty)
            zapis.Text(text);
        return zapis.GetText();
    }
    // The designer's page and the user report's (page 19) have no window here: they give back
    // what they read, a user summary too, which shows page 19 as well. A report that no page
    // gives lines to has an empty text parameter.
    const quint8 typ = m_definice.typ_lst;
    // A user overview with sort code 8 shows page 34 instead of page 19, so it has no text to hand
    // back and its text parameter is empty.
    const bool sBezOkna = typ == 6 || uzivatelska(typ);
    return sBezOkna && !(typ == 4 && m_definice.tridit == 8) ? m_definice.txt_param : QString();
}

// Replaces bits 5 to 7 and keeps the rest: 0x0043 with choice 1 gives 0x0003 | 0x0020 = 0x0023. It
// changes m_definice, so IsZmeneno no longer reports this choice afterwards and must be asked
// before.
quint16 CBoSestParametry::UpdateInformace()
{
    m_definice.informace =
        quint16((m_definice.informace & ~kMaskaOou) | ((GetOouVolba() << 5) & kMaskaOou));
    return m_definice.informace;
}

// There is no flag for edits: the values are composed anew and compared with the stored ones. A
// value changed and set back counts as unchanged, whereas a stored text that would be written
// differently counts as a change.
bool CBoSestParametry::IsZmeneno() const
{
    return m_definice.tisknout != GetTisknout() || m_definice.tridit != GetTridit() ||
           m_definice.lst_param != GetLstParam() || m_definice.txt_param != GetTxtParam() ||
           m_definice.pg_margins != GetPgMargins() || m_definice.trideni != GetTrideni() ||
           oouZInformace(m_definice.informace) != GetOouVolba();
}

// Creates a template report in two steps, first the definition and then its texts from page 30.
// GetLstParam and GetTxtParam write that page's lines only if the sheet was built with it, that is
// for type 8.
bool CBoSestParametry::VlozitWord(CDaoZulpasData& data) const
{
    constexpr quint8 kTypWord = 8;
    constexpr quint8 kDruhWord = 15;
    constexpr quint8 kSkupinaWord = 9;
    if (!DataCast<CDaoZulpasDataSestavy>(&data)->InsertUzivSestava(
            m_kod, m_kod, kTypWord, m_s30.nazev, m_s30.trideni, kDruhWord, 0, 0, 0, kSkupinaWord,
            true))
        return false;
    try {
        // If this step throws, the definition just inserted is deleted again and the caller gets
        // false, as it does when the insertion itself is refused.
        DataCast<CDaoZulpasDataSestavy>(&data)->SaveNovaSestavaNastaveni(
            m_kod, 0, 0, 0, false, GetLstParam(), GetTxtParam());
    } catch (const CDaoException&) {
        // A definition without its template would show as a report that cannot be made.
        DataCast<CDaoZulpasDataSestavy>(&data)->DeleteSestava(m_kod);
        return false;
    }
    return true;
}

// Loads the users with and without the report once, on first need. The flag is set before the
// load, so a load that throws is not repeated by the next call.
void CBoSestParametry::NacistUzivatele(CDaoZulpasData& data)
{
    if (m_uzivateleNacteni)
        return;
    m_uzivateleNacteni = true;
    DataCast<CDaoZulpasDataPrihlaseni>(&data)->LoadSestavaUzivatele(m_kod, m_maji, m_nemaji);
}

// Only remembers the two lists; the database is not touched before Ulozit, which also takes a
// non-empty list as a reason to save.
void CBoSestParametry::SetPristup(std::vector<qint32> pridani, std::vector<qint32> odebrani)
{
    m_pridani = std::move(pridani);
    m_odebrani = std::move(odebrani);
}

// Asks for the report lock at most once. Only the result 1 means that it was granted; with
// anything else m_zamceno stays false, and Ulozit then refuses to change the access to a user
// overview.
void CBoSestParametry::Zamknout()
{
    CBoCasovyStav* stav = m_kontext.stav;
    if (m_zamceno || !stav || !m_kontext.data)
        return;
    qint32 vysledek = 0;
    stav->AcquireSemafor(CBoCasovyStav::kSemaforSestavy, 0, vysledek);
    m_zamceno = vysledek == 1;
}

// Releases only a lock this sheet obtained itself. The flag falls first, so a second call does
// nothing.
void CBoSestParametry::Odemknout()
{
    if (!m_zamceno)
        return;
    m_zamceno = false;
    if (CBoCasovyStav* stav = m_kontext.stav)
        stav->ReleaseSemafor(CBoCasovyStav::kSemaforSestavy);
}

// Stores the sheet and returns true when nothing had to be stored or everything was. On false,
// zprava holds a message id if the report lock was lost, and 0 if only the database failed, which
// ReportDaoError has then already reported.
bool CBoSestParametry::Ulozit(CDaoZulpasData& data, CAoSestParamMap& seznam, int& zprava)
{
    zprava = 0;
    // From these views, and from 44185 below, the settings are stored even when nothing differs.
    const bool uzivatelskyPohled = m_view == 44148 || m_view == 44179 || m_view == 44152;
    if (!IsZmeneno() && !uzivatelskyPohled && m_view != 44185 && m_pridani.empty() &&
        m_odebrani.empty())
        return true;
    const quint8 tridit = GetTridit();
    const qint32 tisknout = GetTisknout();
    const qint32 okraje = GetPgMargins();
    const QString lst = GetLstParam();
    const QString txt = GetTxtParam();
    // Comes after IsZmeneno on purpose, because it overwrites the stored choice that IsZmeneno
    // compares with.
    const quint16 informace = UpdateInformace();
    bool vysledek = true;
    // Who has the report: with rights bit 0x04 only, and the access page of a user overview
    // only while this sheet still holds the report lock.
    if (IsSpravaSestav() && MaStranku(20) && JeStrankaOkna(20) &&
        (!m_pridani.empty() || !m_odebrani.empty())) {
        // For type 4 the own flag is not enough: the database is asked again whether this user
        // still holds the lock. If not, the access lists are left unsaved and the message is set,
        // while the settings below are still stored.
        const bool zamekPlati =
            m_definice.typ_lst != 4 ||
            (m_zamceno &&
             DataCast<CDaoZulpasDataPrihlaseni>(&data)->GetSemaforHolder(
                 m_kontext.firma, CBoCasovyStav::kSemaforSestavy) == m_kontext.uzivatel);
        if (zamekPlati) {
            DataCast<CDaoZulpasDataPrihlaseni>(&data)->SaveSestavaUzivatele(m_kod, tridit,
                                                                            m_pridani, m_odebrani);
        } else {
            zprava = kZpravaZamek;
            vysledek = false;
        }
    }
    try {
        // The scope is left without Commit when a statement throws, so the settings of this report
        // and of those sharing its texts are stored together or not at all.
        CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(&data)->GetTransScope());
        auto it = seznam.find(m_kod);
        // Works on a copy of the list's entry, or of the sheet's own definition if the list lacks
        // this code, so that the list stays as it was until the commit.
        CAoSestParam definice = it != seznam.end() ? it->second : m_definice;
        if (IsSpravaSestav()) {
            definice.SetInformace(informace);
            definice.SetTrideni(GetTrideni());
            DataCast<CDaoZulpasDataSestavy>(&data)->SetSestavaInformace(m_kod, definice.informace);
            DataCast<CDaoZulpasDataSestavy>(&data)->SetSestavaTrideni(m_kod, definice.trideni);
        }
        // Group 6 is stored with the flag for having no text; the same test is repeated for each
        // report that shares the texts.
        const bool bezTextu = definice.skupina == 6;
        definice.SetTisk(0, tridit, tisknout, okraje, bezTextu ? 1 : 0, lst, txt);
        DataCast<CDaoZulpasDataSestavy>(&data)->SaveSestavaNastaveni(
            m_kod, tridit, tisknout, okraje, bezTextu, lst, txt, definice.skupina == 7);
        std::vector<std::pair<quint16, CAoSestParam>> sdilene;
        const quint16 kodData = definice.kod_data;
        // Reports with one of these data codes share both texts. If two reports have data code 64,
        // saving one also writes its texts to the other, which keeps its own sorting, print word
        // and margins.
        if (kodData == 64 || kodData == 29 || kodData == 84) {
            for (const auto& [kod, jina] : seznam) {
                if (kod == m_kod || jina.kod_data != kodData)
                    continue;
                CAoSestParam kopie = jina;
                const bool bez = kopie.skupina == 6;
                kopie.SetTisk(0, kopie.tridit, kopie.tisknout, kopie.pg_margins, bez ? 1 : 0, lst,
                              txt);
                DataCast<CDaoZulpasDataSestavy>(&data)->SaveSestavaNastaveni(
                    kod, kopie.tridit, kopie.tisknout, kopie.pg_margins, bez, lst, txt,
                    kopie.skupina == 7);
                // The copies wait here until the commit; writing them into seznam now would leave
                // it changed after a failed transaction.
                sdilene.emplace_back(kod, kopie);
            }
        }
        scope.Commit();
        // The user's list takes the stored values only once they are in the database.
        if (it != seznam.end())
            it->second = definice;
        // The codes were taken from seznam itself, so this replaces existing entries and adds
        // none.
        for (auto& [kod, kopie] : sdilene)
            seznam[kod] = kopie;
    } catch (const CDaoException& chyba) {
        // Nothing of this transaction is stored; the user's list keeps its values.
        ReportDaoError(chyba, nullptr, nullptr, 0, QStringLiteral("[SESTAVY_ULST]"));
        return false;
    }
    // Still false if the lock was lost, although the settings themselves have been stored.
    return vysledek;
}
