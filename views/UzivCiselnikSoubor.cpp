/*
 * Converts the firm's user code lists to and from a text file of records 270 and 271. An export
 * loads the cached items, formats them into one string and writes that to the file. An import
 * hands each line to CBoUzivCiselnikImport, which checks it and applies it to a working copy of
 * the items. Only when the reading succeeded and found records does Ulozit compare that copy with
 * the original and write the differences inside one transaction. Loading the cache must come
 * before either direction, since both start from it.
 */
#include "views/UzivCiselnikSoubor.h"

#include "common/VetaPole.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataUzivCiselnikZapis.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/TextWidthRule.h"
#include "forms/ChybaDat.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/CodePage.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Field counts include the two fields before the list number: "@270||5|" has three. An item needs
// seven, so only its text code at index 7 may be left out.
constexpr int kPoleHlavicky = 3;
constexpr int kMinPolePolozky = 7;
constexpr int kTextPrubeh = 5165;
constexpr int kTextExportu = 5377;
constexpr int kChybaPocet = 15474;
constexpr int kChybaTyp = 15475;
// A text too long for its column (the log shows the field's message).
constexpr int kChybaDelka = 15474;

QString NazevCiselniku(quint8 ciselnik)
{
    return platform::tr(kTextCiselnik + ciselnik);
}

QString TextPrubehu(const QString& nazev)
{
    QString text = platform::tr(kTextPrubeh);
    return text.replace(QStringLiteral("%s"), nazev);
}

// A field of a record 271 taken when given: present and not "#".
bool Zadano(const QStringList& pole, int index)
{
    return index < pole.size() && pole.at(index) != QStringLiteral("#");
}

// A field that is missing and one given as "#" both become an empty text.
QString TextPole(const QStringList& pole, int index)
{
    return Zadano(pole, index) ? pole.at(index) : QString();
}

} // namespace

QString KcSouborCesta(const QString& archiv, int mesic, int rok)
{
    QString slozka = archiv;
    if (!slozka.endsWith(u'/') && !slozka.endsWith(u'\\'))
        slozka += u'/';
    // Month 3 of 2024 gives KC032024.TXT.
    return slozka + QStringLiteral("KC%1%2.TXT").arg(mesic, 2, 10, QChar(u'0')).arg(rok);
}

CAoUzivCiselnikList NacistUzivCiselniky(const CDaoZulpasData& data)
{
    CAoUzivCiselnikList polozky;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would not end.
    // List 0 is not read.
    for (int druh = 1; druh <= 255; ++druh)
        DataCast<CDaoZulpasDataFirma>(&data)->GetUzivCiselnikDruh(quint8(druh), polozky);
    return polozky;
}

int PocetExportu(const CAoUzivCiselnikList& polozky, int ciselnik)
{
    return int(std::count_if(polozky.begin(), polozky.end(), [ciselnik](const CAoUzivCiselnik& p) {
        return ciselnik < 0 || p.GetDruh() == ciselnik;
    }));
}

QString FormatKcSoubor(const CAoUzivCiselnikList& polozky, int ciselnik,
                       const std::function<void(const CAoUzivCiselnik&)>& poPolozce)
{
    QString text;
    int aktualni = -1;
    for (const CAoUzivCiselnik& p : polozky) {
        if (ciselnik >= 0 && p.GetDruh() != ciselnik)
            continue;
        // A header is written when the list number changes, so the items of a list must stand
        // together: lists 2, 2, 5 give two headers. A list split in two would get a second header,
        // and reading that back would empty the list again. A list without items gets no header.
        if (p.GetDruh() != aktualni) {
            aktualni = p.GetDruh();
            text += QStringLiteral("@%1||%2|\r\n").arg(kVetaCiselnik).arg(aktualni);
        }
        // One pass over the format: a "%" and a digit in the item's texts stay as typed.
        text += QStringLiteral("@%1||%2|%3|%4|%5|%6|%7|\r\n")
                    .arg(QString::number(kVetaCiselnikPolozka), QString::number(p.GetDruh()),
                         QString::number(p.GetCislo()), EscapeVetaPole(p.GetNazev()),
                         EscapeVetaPole(p.GetStat()), QString::number(p.GetZruseno()),
                         EscapeVetaPole(p.GetVkod()));
        if (poPolozce)
            poPolozce(p);
    }
    return text;
}

bool ZapsatKcSoubor(const QString& cesta, const QString& text)
{
    // The database of an open data set would be replaced under its connection.
    if (!CBoExportTxt::OtevrenaSada(cesta).isEmpty())
        return false;
    platform::PrivateFile soubor(cesta);
    if (!soubor.Open())
        return false;
    soubor.write(platform::encode(text, platform::CodePage::Windows1250));
    return soubor.Commit();
}

KcImportVysledek ImportovatKcSoubor(const CBoFormKontext& kontext, const QString& cesta,
                                    CDaoProgress* prubeh)
{
    // The data set is dereferenced at once and the time state further down, so a firm must be open
    // before the call.
    CDaoZulpasData& data = *kontext.GetData();
    const qint32 firma = kontext.GetFirmaId();
    // The cache is filled first because the handler copies it: both the matching of items and the
    // final comparison rest on that copy.
    DataCast<CDaoZulpasDataFirma>(&data)->LoadUzivCiselniky(firma);
    CBoUzivCiselnikImport import(NacistUzivCiselniky(data));
    // The bar runs over the file's length and stands where the reading is.
    qint64 dosazeno = 0;
    // The range takes an int, so a larger file size is capped at INT_MAX.
    if (prubeh)
        prubeh->SetRange(0, int(qMin(QFileInfo(cesta).size(), qint64(INT_MAX))));
    const SeznamImportVysledek cteni = ImportovatSeznam(
        cesta, import, false,
        [prubeh](const QString& text) {
            if (prubeh)
                prubeh->SetMessage(text);
        },
        [prubeh, &dosazeno](qint64 pozice, qint64) {
            // Positions arrive as absolute offsets while the bar moves by steps: 100 followed by
            // 250 makes a step of 150. A position already reached moves nothing, so the bar does
            // not go back.
            if (!prubeh || pozice <= dosazeno)
                return;
            prubeh->SetStep(int(qMin(pozice - dosazeno, qint64(INT_MAX))));
            prubeh->StepIt();
            dosazeno = pozice;
        });
    KcImportVysledek vysledek;
    // Each of these early returns comes before Ulozit, so the tables stay as they were.
    if (cteni.stav == SeznamImportVysledek::kNelzeOtevrit)
        return {KcImportVysledek::kNelzeOtevrit, cteni.chybaCesta, {}};
    if (cteni.stav == SeznamImportVysledek::kChybaRadku)
        return {KcImportVysledek::kChybaRadku, cteni.logCesta, {}};
    if (cteni.vety == 0)
        return {KcImportVysledek::kZadneVety, cesta, {}};
    CDaoUzivCiselnikZapis zapis(data, firma);
    // Without a refusal the result keeps its default state, kUlozeno.
    if (std::optional<QString> chyba = ChybaDat([&] {
            ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
                import.Ulozit(zapis);
                return true;
            });
        })) {
        vysledek = {KcImportVysledek::kChybaDat, {}, std::move(*chyba)};
    }
    // Runs after a refused write too, so that the cache shows what the tables hold in either case.
    DataCast<CDaoZulpasDataFirma>(&data)->ReloadUzivCiselniky(firma);
    return vysledek;
}

bool ExportovatKcSoubor(const CBoFormKontext& kontext, const QString& cesta, int ciselnik,
                        CDaoProgress* prubeh)
{
    CDaoZulpasData& data = *kontext.GetData();
    DataCast<CDaoZulpasDataFirma>(&data)->LoadUzivCiselniky(kontext.GetFirmaId());
    const CAoUzivCiselnikList polozky = NacistUzivCiselniky(data);
    if (!prubeh)
        return ZapsatKcSoubor(cesta, FormatKcSoubor(polozky, ciselnik));
    // "Export číselníku:  " with the list written: the first one's at once, each next one's
    // when its items begin.
    const auto textSeznamu = [](int druh) {
        QString text = platform::tr(kTextExportu);
        text += QStringLiteral(":  ");
        text += NazevCiselniku(quint8(druh));
        return text;
    };
    int aktualni = ciselnik;
    // For all lists the first item names the list to announce; with no items at all it is list 0.
    if (ciselnik < 0)
        aktualni = polozky.empty() ? 0 : polozky.front().GetDruh();
    prubeh->SetMessage(textSeznamu(aktualni));
    // PocetExportu filters as FormatKcSoubor does, so one step per written item ends exactly at
    // the top of the range.
    prubeh->SetRange(0, PocetExportu(polozky, ciselnik));
    const QString text = FormatKcSoubor(polozky, ciselnik, [&](const CAoUzivCiselnik& p) {
        if (p.GetDruh() != aktualni) {
            aktualni = p.GetDruh();
            prubeh->SetMessage(textSeznamu(aktualni));
        }
        prubeh->StepIt();
    });
    return ZapsatKcSoubor(cesta, text);
}

// m_puvodni is declared before m_pracovni and so is filled first; swapping the two declarations
// would copy an empty list.
CBoUzivCiselnikImport::CBoUzivCiselnikImport(CAoUzivCiselnikList polozky)
    : m_puvodni(std::move(polozky)), m_pracovni(m_puvodni)
{
}

void CBoUzivCiselnikImport::Zkontrolovat(int cislo, const QStringList& pole,
                                         SeznamImportRadek& radek)
{
    if (cislo == kVetaCiselnik || cislo == kVetaCiselnikPolozka) {
        // A line too short to hold a list number leaves the name of the previous list in the
        // progress text.
        if (pole.size() >= kPoleHlavicky)
            m_nazev = NazevCiselniku(ParseByte(pole.at(2), 0));
        if (cislo == kVetaCiselnik && pole.size() != kPoleHlavicky) {
            radek.kod = kChybaPocet;
            // The difference from the expected count: a header of five fields gives 2, one of two
            // fields gives -1.
            radek.argument = int(pole.size()) - kPoleHlavicky;
        } else if (cislo == kVetaCiselnikPolozka && pole.size() < kMinPolePolozky) {
            radek.kod = kChybaPocet;
            radek.argument = int(pole.size()) - (kMinPolePolozky - 1);
        } else if (cislo == kVetaCiselnikPolozka) {
            ZkontrolovatSirky(pole, radek);
        }
    } else {
        radek.kod = kChybaTyp;
    }
    radek.text = TextPrubehu(m_nazev);
}

// Pairs field positions with their database columns and stops at the first text that is too wide,
// since a line carries one message.
void CBoUzivCiselnikImport::ZkontrolovatSirky(const QStringList& pole, SeznamImportRadek& radek)
{
    // A text longer than its column refuses the line with the field's message: the whole file
    // is checked before anything of it is stored.
    static constexpr std::pair<int, const char16_t*> kSloupce[] = {
        {4, u"uzc_text"}, {5, u"uzc_stat"}, {7, u"czm_vkod"}};
    for (const auto& [index, sloupec] : kSloupce) {
        const QString zprava =
            CheckTextWidth(u"UZIV_CISELNIK", QStringView(sloupec), TextPole(pole, index));
        if (!zprava.isEmpty()) {
            radek.kod = kChybaDelka;
            radek.zprava = zprava;
            return;
        }
    }
}

// Expects lines that passed Zkontrolovat: field 2 is read without a length test, and any number
// other than 270 is taken as an item.
void CBoUzivCiselnikImport::Pouzit(int cislo, const QStringList& pole)
{
    if (cislo == kVetaCiselnik) {
        // The items that follow rebuild the list.
        const quint8 ciselnik = ParseByte(pole.at(2), 0);
        // Only the working copy is emptied. Stored items that the file does not repeat stay in
        // m_puvodni and so show up as differences in Ulozit.
        m_pracovni.remove_if(
            [ciselnik](const CAoUzivCiselnik& p) { return p.GetDruh() == ciselnik; });
        return;
    }
    PouzitPolozku(pole);
}

// An item with a number is matched by that number within its list; one without a number is matched
// by its text, and the first equal text wins. A match is updated in place, anything else becomes a
// new item.
void CBoUzivCiselnikImport::PouzitPolozku(const QStringList& pole)
{
    const quint8 ciselnik = ParseByte(pole.at(2), 0);
    const bool automaticky = !Zadano(pole, 3);
    const quint16 cisloPolozky = automaticky ? 0 : ParseWord(pole.at(3), 0);
    const QString text = TextPole(pole, 4);
    const QString stat = TextPole(pole, 5);
    const quint8 zruseno = Zadano(pole, 6) ? ParseByte(pole.at(6), 0) : 0;
    const QString vkod = TextPole(pole, 7);

    // Starts at -1 so that an empty list can be told from one holding only item 0.
    int nejvyssi = -1;
    CAoUzivCiselnik* shoda = nullptr;
    for (CAoUzivCiselnik& p : m_pracovni) {
        if (p.GetDruh() != ciselnik)
            continue;
        if (automaticky) {
            nejvyssi = std::max<int>(nejvyssi, p.GetCislo());
            if (!shoda && p.GetNazev() == text)
                shoda = &p;
        } else if (p.GetCislo() == cisloPolozky) {
            shoda = &p;
        }
    }
    if (shoda) {
        // All four values are replaced, so a field left out clears the old text, and a missing
        // cancelled flag becomes 0.
        shoda->Set(stat, text, vkod, zruseno);
        return;
    }
    // An automatic item follows the highest number: 0, 3, 7 give 8. A given number is cut to eight
    // bits, so 300 becomes 44.
    int nove = automaticky ? nejvyssi + 1 : cisloPolozky % 256;
    // Item numbers are eight bits: a list already holding number 255 takes no automatic item.
    if (automaticky && nove > 255)
        return;
    // An empty list starts automatic numbering at 1; number 0 comes only from a number given in
    // the file.
    if (automaticky && nove == 0)
        nove = 1;
    const CAoUzivCiselnik polozka(ciselnik, CAoUzivCiselnik::MakeKod(ciselnik, quint8(nove)), stat,
                                  text, vkod, zruseno);
    // An item never replaces one with the same id.
    const bool existuje = std::any_of(m_pracovni.begin(), m_pracovni.end(), [&](const auto& p) {
        return p.GetKod() == polozka.GetKod();
    });
    if (!existuje)
        AddUzivCiselnik(m_pracovni, polozka);
}

void CBoUzivCiselnikImport::Ulozit(CAoUzivCiselnikZapis& zapis) const
{
    SaveUzivCiselnikDiff(m_pracovni, m_puvodni, zapis, 0);
}
