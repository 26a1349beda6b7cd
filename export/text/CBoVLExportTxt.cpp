#include "export/text/CBoVLExportTxt.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kVlChyba = 6373;
constexpr int kVlTitulTiskarna = 5145;
constexpr int kVlTitulSoubor = 5142;
constexpr int kVlUspechTiskarna = 5144;
constexpr int kVlUspechSoubor = 5143;
constexpr int kVlVychoziParametry = 6020;
constexpr int kVlDodatecneParametry = 6151;
constexpr int kVlBezListku = 5140;
constexpr int kVlNadpis = 5078;
constexpr int kVlPokracovani = 5079;
constexpr int kVlZpracovava = 5080;
constexpr int kVlAdresa = 1661;
constexpr int kVlStranka = 6858;
constexpr int kVlPrubehTitul = 6831;
constexpr int kVlPrubehText = 5133;

// The kinds of slip lines (bits 0 to 5 of the line's kind byte).
constexpr quint8 kVlTitul = 1;
constexpr quint8 kVlPracovnik = 2;
constexpr quint8 kVlDvojiceLeva = 4;
constexpr quint8 kVlSloupceLeva = 5;
constexpr quint8 kVlCaraLeva = 6;
constexpr quint8 kVlRam = 7;
constexpr quint8 kVlDvojicePrava = 8;
constexpr quint8 kVlSloupcePrava = 9;
constexpr quint8 kVlVolny = 11;
constexpr quint8 kVlCaraPrava = 12;
constexpr quint8 kVlAdresaRadek = 20;
// The last line whose second field is shown in a widened column.
constexpr quint8 kVlSiroky = 0x80;

int vlProcento(int sirka, int procento)
{
    // Half away from zero; both are not negative.
    return (sirka * procento + 50) / 100;
}

// The five fields of a slip line, found once, and whether the line holds no tab: then no field
// made of its parts (with the writer's blanks and bars) looks for one again, nor for its texts
// in the line being made, as they lie in the read's blocks (or the writer's own texts).
struct VlPole
{
    VlPole() = default;
    explicit VlPole(const CBoVLExportTxt::Polozka& p)
        : bezTabu(!GetSubStringsTrimViewMaTab(p.text, u'\n', pole, 5))
    {
    }
    QStringView operator()(int k) const { return pole[k]; }
    QStringView pole[5];
    bool bezTabu = false;
};

// The text made again as `text` in its own room: one resize and a copy, where clearing it and
// appending cost a call each. A null text stays null while `text` is empty, as it would after
// the clearing and the append.
void vlZnovu(QString& cil, QStringView text)
{
    if (text.isEmpty()) {
        cil.truncate(0);
        return;
    }
    cil.resize(text.size());
    std::memcpy(static_cast<void*>(cil.data()), text.data(),
                std::size_t(text.size()) * sizeof(QChar));
}

// `pocet` (none when not positive) of `znak` and then `konec` appended.
void vlDoplnit(RadekTextu& cil, int pocet, char16_t znak, char16_t konec)
{
    const qsizetype znaku = qMax(pocet, 0);
    char16_t* const kam = cil.Pridat(znaku + 1);
    VyplnitZnaky(kam, znaku, znak);
    kam[znaku] = konec;
}

} // namespace

CBoVLExportTxt::CBoVLExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                               const QString& tiskAdresar)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kVlChyba);
    // Only blanks give way: the target's own cleaning keeps the name inside its folder.
    QString soubor = QStringLiteral("LISTKYW");
    if (!m_param.vytvor_txt.isEmpty())
        soubor += u'-' + m_param.vytvor_txt;
    soubor += QStringLiteral(".TXT");
    soubor.replace(u' ', u'_');
    const int sirkaDialogu = GetSubStringLong(m_param.lst_param, 5, u'\n', 0);
    const bool tiskarna = ZvolitVystup(soubor, tiskAdresar, sirkaDialogu);
    m_titul = platform::tr(tiskarna ? kVlTitulTiskarna : kVlTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kVlUspechTiskarna : kVlUspechSoubor);
    if (GetSubStringLong(m_param.lst_param, 0, u'\n', 0) == 0) {
        m_param.lst_param = platform::tr(kVlVychoziParametry);
        m_uspech = platform::tr(kVlDodatecneParametry) + QStringLiteral("\r\n") + m_uspech;
    }
    const auto cislo = [this](int n) { return GetSubStringLong(m_param.lst_param, n, u'\n', 0); };
    m_trideni = quint8(cislo(11));
    m_identifikace = quint8(cislo(18));

    Rozmery& r = m_r;
    r.listkuNaStranu = qMax(cislo(0), 1);
    r.prvniRadek = cislo(1);
    r.delkaHlavicky = cislo(2);
    r.radkuListku = cislo(3);
    r.krokListku = cislo(4);
    r.sirka = cislo(5);
    r.hlavickaL = vlProcento(r.sirka, cislo(6));
    r.hlavickaS = vlProcento(r.sirka, cislo(7));
    r.hlavickaP = r.sirka - r.hlavickaL - r.hlavickaS;
    r.levaOblast = vlProcento(r.sirka, cislo(8));
    r.pravaOblast = r.sirka - r.levaOblast;
    r.sloupecA = vlProcento(r.levaOblast, cislo(9));
    r.sloupecB = vlProcento(r.levaOblast, cislo(10));
    r.mezera = r.krokListku - r.radkuListku + 1;

    // The message for the employees, then the processing text, each wrapped to the width.
    QString zprava = m_param.txt_param;
    zprava.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    zprava.replace(u'\r', u' ');
    zprava.replace(u'\n', u' ');
    m_zprava = ZalomitText(zprava);
    if (!m_zprava.isEmpty())
        m_zprava += m_konecRadku;
    m_zprava += ZalomitText(GetSubString(m_param.lst_param, 17, u'\n'));
    r.radkuZpravy = m_zprava.isEmpty() ? 0 : int(m_zprava.count(m_konecRadku)) + 1;
    if (r.radkuZpravy > 0)
        m_zprava += m_konecRadku;
    r.kapacita = r.radkuListku - r.delkaHlavicky - r.radkuZpravy - 3;
    // Room for a line and its fields made again and again, so that they never grow.
    for (RadekTextu* radek :
         {&m_radek, &m_titulRadek, &m_pracovnikRadek, &m_adresaRadek, &m_zapati1, &m_zapati2,
          &m_posledni, &m_identifikaceText, &m_zacatekTitulu})
        radek->Rezervovat(2 * qMax(r.sirka, 0) + 16);

    if (CDaoZulpasDataPracovnik* db = m_data.GetData<CDaoZulpasDataPracovnik>())
        db->GetFirmaOrganizaceText(m_textFirmy);
    m_nadpis = u'|' + platform::tr(kVlNadpis);
    m_adresa = platform::tr(kVlAdresa);
    m_pokracovani = u'|' + platform::tr(kVlPokracovani);
}

QString CBoVLExportTxt::ZalomitText(const QString& vstup) const
{
    const int w = qMax(m_r.sirka, 1);
    const QString& konec = m_konecRadku;
    QString text = vstup;
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    if (text.isEmpty())
        return {};
    text += u' ';
    QString vysledek;
    QString radek;
    QString slovo;
    const auto doVysledku = [&](const QString& kus) {
        if (!vysledek.isEmpty())
            vysledek += konec;
        vysledek += kus;
    };
    for (const QChar znak : std::as_const(text)) {
        if (znak != u' ') {
            slovo += znak;
            continue;
        }
        if (!slovo.isEmpty()) {
            if (radek.size() + slovo.size() > w) {
                if (radek.isEmpty()) {
                    // A word longer than the line goes in pieces of the width.
                    if (!vysledek.isEmpty())
                        vysledek += konec;
                    for (qsizetype od = 0; od < slovo.size(); od += w) {
                        vysledek += slovo.mid(od, w);
                        if (od + w < slovo.size())
                            vysledek += konec;
                    }
                } else {
                    doVysledku(radek);
                    radek = slovo;
                }
            } else {
                radek += slovo;
            }
            slovo.clear();
        }
        if (radek.size() == w) {
            doVysledku(radek);
            radek.clear();
        }
        radek += znak;
    }
    if (!radek.trimmed().isEmpty())
        doVysledku(radek);
    while (!vysledek.isEmpty() &&
           (vysledek.back() == u' ' || vysledek.back() == u'\r' || vysledek.back() == u'\n'))
        vysledek.chop(1);
    return vysledek;
}

int CBoVLExportTxt::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    // The export shows a window of its own, stepped once per stored slip line.
    Q_UNUSED(prubeh);
    m_prubeh = nullptr;
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    CDBSestavyVyplListky::VyplListkyCteni listky;
    // The sheet's sort choices 0 to 6 are the stored slips' sort codes 1 to 7; the order and
    // the lines come from one read of the stored slips, their texts in one block.
    CDBSestavyVyplListky(m_data).LoadVyplListkyPoradi(poradi, velikosti, skupiny,
                                                      quint8(m_trideni + 1), listky);
    if (poradi.empty()) {
        if (m_zpravaUzivateli)
            m_zpravaUzivateli(platform::tr(kVlBezListku));
        m_chyba += u'\n' + platform::tr(kVlBezListku);
        return 0;
    }
    SetFilePath(QString(), disketa, 0);
    m_pocetListku = 0;
    m_stavZacatkuTitulu = ZacatekTitulu::Neznamy;
    // The lines every slip repeats, encoded once for the run.
    m_hranice = PripravitRadek(QString(m_r.sirka, u'-'));
    m_ram = PripravitRadek(u'|' + QString(m_r.sirka - 2, u'-') + u'|');
    // A slip's body has at most its capacity of empty lines, written at once.
    m_prazdnyRadek = PripravitRadek(u'|' + QString(m_r.levaOblast - 1, u' ') + u'|' +
                                        QString(m_r.pravaOblast - 2, u' ') + u'|',
                                    m_r.kapacita);
    std::unique_ptr<CDaoProgress> okno;
    const int zapsano = ZapisVystup([&] {
        if (m_vlastniPrubeh)
            okno = m_vlastniPrubeh();
        m_okno = okno.get();
        // Its Cancel is polled after each slip.
        m_prubeh = okno.get();
        if (okno) {
            int radku = 0;
            for (const qint32 pracovnik : poradi)
                radku += int(listky.Listek(pracovnik).size());
            okno->Create(kVlPrubehTitul, QString());
            okno->SetMessage(platform::tr(kVlPrubehText));
            okno->SetRange(0, radku);
            ZacitDotazy(int(poradi.size()));
        }
        for (const qint32 pracovnik : poradi) {
            const std::span<const Polozka> polozky = listky.Listek(pracovnik);
            // One line alone passes 0 as its last line number.
            WriteListek(polozky, polozky.size() > 1 ? polozky.back().radek : 0);
            if (okno) {
                for (size_t k = 0; k < polozky.size(); ++k)
                    okno->StepIt();
                ZkontrolovatZruseni();
            }
        }
        WriteText(QStringLiteral("\f"));
    });
    // The window closes before the result is shown.
    m_okno = nullptr;
    m_prubeh = nullptr;
    okno.reset();
    if (zapsano == 0)
        return 0;
    if (!GetPreteceni().empty() && m_zobrazitNahrady)
        m_zobrazitNahrady(GetPreteceni());
    return 1;
}

void CBoVLExportTxt::WriteRadek(RadekTextu& text, bool reset)
{
    WriteRadekTextu(text);
    if (reset) {
        // The next line starts again in the same text, which keeps its room: every line of the
        // slip begins with its frame's bar, which is left where it is.
        Q_ASSERT(!text.isEmpty() && text[0] == u'|');
        text.Zkratit(1);
    }
    ++m_radkuCasti;
}

void CBoVLExportTxt::WriteHotovy(const HotovyRadek& radek)
{
    WriteHotovyRadek(radek);
    ++m_radkuCasti;
}

void CBoVLExportTxt::WriteRadekKopie(QStringView text)
{
    WriteRadekTextu(text);
    ++m_radkuCasti;
}

QString CBoVLExportTxt::Pole(const QString& popis, const QString& hodnota, int sirka, int minimum,
                             bool zalomit)
{
    return FormatField(popis, hodnota, sirka, minimum, zalomit);
}

void CBoVLExportTxt::Umistit()
{
    if (m_pocetListku % m_r.listkuNaStranu != 0) {
        WriteKonceRadku(m_r.mezera - 1);
    } else {
        if (m_pocetListku > 0)
            WriteText(QStringLiteral("\f"));
        for (int i = 0; i < m_r.prvniRadek - 1; ++i) {
            if (i == 0)
                WriteText(
                    Pole(QStringLiteral(" "),
                         platform::formatPrintf(platform::tr(kVlStranka), {qint64(GetStrana())}),
                         m_r.sirka));
            WriteText(m_konecRadku);
        }
    }
    WriteHotovy(m_hranice);
}

void CBoVLExportTxt::DoplnitLevou(RadekTextu& f, int& i)
{
    if (f.size() <= 1)
        return;
    vlDoplnit(f, m_r.pravaOblast - 2, u' ', u'|');
    WriteRadek(f);
    ++i;
}

void CBoVLExportTxt::PrazdnaLeva(RadekTextu& f) const
{
    if (f.size() <= 1) {
        vlDoplnit(f, m_r.levaOblast - 1, u' ', u'|');
    }
}

void CBoVLExportTxt::PravaCast(RadekTextu& f, const Polozka& p)
{
    const int a = m_r.sloupecA;
    const int b = m_r.sloupecB;
    const int rw = m_r.pravaOblast;
    const VlPole pole(p);
    PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, a, 0, true, pole.bezTabu);
    PoleDo(f, pole(2), m_mezera, b, 0, true, pole.bezTabu);
    PoleDo(f, m_mezera, HodnotaSKoncem{pole(3), u'|'}, rw - a - b - 1, 0, true, pole.bezTabu);
}

void CBoVLExportTxt::PrepareZapati(std::span<const Polozka> polozky)
{
    // A slip of fewer than four lines reads the missing ones as empty lines.
    static const Polozka kPrazdna{};
    const auto odKonce = [&polozky](std::size_t n) -> const Polozka& {
        return polozky.size() >= n ? polozky[polozky.size() - n] : kPrazdna;
    };
    const Polozka& g1 = odKonce(1);
    const Polozka& g2 = odKonce(2);
    const Polozka& g3 = odKonce(3);
    const Polozka& g4 = odKonce(4);
    const int v = m_r.levaOblast;
    const int rw = m_r.pravaOblast;
    const int a = m_r.sloupecA;
    const int b = m_r.sloupecB;
    const int e1 = qMax(a - 17, 0);
    const int e3 = qMax(rw - a - b - 13, 0);
    const auto leva = [&](RadekTextu& f, const Polozka& x) {
        const VlPole pole(x);
        PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, v / 2, 0, true, pole.bezTabu);
        PoleDo(f, pole(2), HodnotaSKoncem{pole(3), u'|'}, v - v / 2, 0, true, pole.bezTabu);
    };
    const auto posledni = [&](RadekTextu& f) {
        if (g1.typ & kVlSiroky) {
            const VlPole pole(g1);
            const QString s = pole(1).toString().remove(u' ');
            const int d = qMax(int(s.size()) - (b + e1 + e3), 0);
            const int x = d < 4 ? d : 3;
            PoleDo(f, pole(0), m_mezera, a - e1 - x, 0, true, pole.bezTabu);
            PoleDo(f, m_mezera, s, b + e1 + e3 + x, 0, true, pole.bezTabu);
            PoleDo(f, m_mezera, HodnotaSKoncem{pole(3), u'|'}, rw - a - b - e3 - 1, 0, true,
                   pole.bezTabu);
        } else {
            PravaCast(f, g1);
        }
    };
    // The fields are made in the order they are read, for the list of values that did not fit.
    m_posledni.Zkratit(0);
    m_dvaRadkyZapati = (g4.typ & 0x3F) == kVlRam;
    m_zapati1.Znovu(u"|");
    m_zapati2.Zkratit(0);
    if (m_dvaRadkyZapati) {
        leva(m_zapati1, g3);
        PravaCast(m_zapati1, g2);
        posledni(m_posledni);
        vlDoplnit(m_zapati2, 0, u' ', u'|');
        vlDoplnit(m_zapati2, v - 1, u' ', u'|');
        m_zapati2.Pripojit(m_posledni);
    } else {
        leva(m_zapati1, g2);
        posledni(m_posledni);
        m_zapati1.Pripojit(m_posledni);
    }
}

QStringView CBoVLExportTxt::Identifikace(const QStringView* pole)
{
    QStringView prvni;
    QStringView druha;
    switch (m_identifikace) {
    case 0:
    case 3:
        prvni = pole[1];
        druha = pole[2];
        break;
    case 1:
        prvni = pole[1];
        druha = pole[3];
        break;
    case 2:
        prvni = pole[0];
        druha = pole[2];
        break;
    case 4:
        prvni = pole[2];
        druha = pole[1];
        break;
    default:
        prvni = pole[1];
        break;
    }
    // "first/second", or the first alone, made again in one piece.
    const qsizetype delka = prvni.size() + (druha.isEmpty() ? 0 : 1 + druha.size());
    m_identifikaceText.Zkratit(0);
    char16_t* const kam = m_identifikaceText.Pridat(delka);
    std::copy_n(prvni.utf16(), prvni.size(), kam);
    if (!druha.isEmpty()) {
        kam[prvni.size()] = u'/';
        std::copy_n(druha.utf16(), druha.size(), kam + prvni.size() + 1);
    }
    return m_identifikaceText;
}

void CBoVLExportTxt::WriteListek(std::span<const Polozka> polozky, int posledni)
{
    const Rozmery& r = m_r;
    const int w = r.sirka;
    const int v = r.levaOblast;
    const int rw = r.pravaOblast;
    const int a = r.sloupecA;
    const int b = r.sloupecB;

    // The footer is laid out first: what of it does not fit is the slip's own employee's.
    // The body's name line that gave it takes its fields as found here and does not make the
    // same text again.
    const Polozka* jmeno = nullptr;
    VlPole jmenoPole;
    for (const Polozka& p : polozky) {
        if ((p.typ & 0x3F) == kVlPracovnik) {
            jmenoPole = VlPole(p);
            // Made again in the text's own room from slip to slip; the list of values that did
            // not fit keeps a copy of its own.
            vlZnovu(m_kontextPreteceni, jmenoPole(0));
            jmeno = &p;
            break;
        }
    }
    PrepareZapati(polozky);
    int q = r.kapacita;
    int zbyva = posledni - 7;
    if (m_dvaRadkyZapati) {
        --q;
        --zbyva;
    }
    const std::size_t paticka = m_dvaRadkyZapati ? 4 : 3;
    const std::size_t telo = polozky.size() > paticka ? polozky.size() - paticka : 0;

    int i = 0;
    m_radkuCasti = 0;
    Umistit();
    // The line being made and the header lines kept for a continuation part live in texts
    // of the writer that keep their room from slip to slip.
    RadekTextu& f = m_radek;
    f.Znovu(u"|");
    RadekTextu& titul = m_titulRadek;
    RadekTextu& pracovnik = m_pracovnikRadek;
    RadekTextu& adresa = m_adresaRadek;
    titul.Zkratit(0);
    pracovnik.Zkratit(0);
    adresa.Zkratit(0);
    bool sAdresou = false;
    const auto zapati = [&] {
        WriteHotovy(m_ram);
        WriteRadekKopie(m_zapati1);
        if (m_dvaRadkyZapati)
            WriteRadekKopie(m_zapati2);
        WriteHotovy(m_hranice);
        WriteText(m_zprava);
        ++m_pocetListku;
    };
    const QStringView mezera = m_mezera;
    for (std::size_t n = 0; n < telo; ++n) {
        const Polozka& p = polozky[n];
        const quint8 druh = p.typ & 0x3F;
        if (druh == kVlRam) {
            WriteHotovy(m_ram);
        } else if (druh == kVlVolny) {
            WriteRadekKopie(p.text);
            f.Znovu(u"|");
        } else if (druh == kVlTitul || druh == kVlPracovnik || druh == kVlAdresaRadek ||
                   druh == kVlDvojiceLeva || druh == kVlSloupceLeva || druh == kVlCaraLeva ||
                   druh == kVlDvojicePrava || druh == kVlSloupcePrava || druh == kVlCaraPrava) {
            // Each field is appended to the line as it is made, its value's ending added in
            // one text kept for that.
            const VlPole pole = &p == jmeno ? jmenoPole : VlPole(p);
            switch (druh) {
            case kVlTitul:
                // Made in the text kept for a continuation part; the line being made starts
                // again after it.
                if (m_stavZacatkuTitulu == ZacatekTitulu::Hotovy) {
                    titul.Znovu(m_zacatekTitulu);
                } else {
                    const std::size_t nahrad = GetPreteceni().size();
                    titul.Zkratit(0);
                    PoleDo(titul, m_nadpis, mezera, r.hlavickaL);
                    PoleDo(titul, m_textFirmy, mezera, r.hlavickaS);
                    if (m_stavZacatkuTitulu == ZacatekTitulu::Neznamy) {
                        const bool vesel = GetPreteceni().size() == nahrad;
                        if (vesel)
                            m_zacatekTitulu.Znovu(titul);
                        m_stavZacatkuTitulu =
                            vesel ? ZacatekTitulu::Hotovy : ZacatekTitulu::NaKazdemListku;
                    }
                }
                PoleDo(titul, Identifikace(pole.pole), HodnotaSKoncem{pole(4), u'|'}, r.hlavickaP,
                       0, false, pole.bezTabu);
                WriteRadekKopie(titul);
                if (f.size() != 1)
                    f.Znovu(u"|");
                break;
            case kVlPracovnik:
                if (&p != jmeno)
                    m_kontextPreteceni = pole(0).toString();
                if (m_okno)
                    m_okno->SetMessage(platform::tr(kVlZpracovava) + m_kontextPreteceni);
                PoleDo(f, pole(1), mezera, r.hlavickaL - 1, 0, true, pole.bezTabu);
                PoleDo(f, pole(0), mezera, r.hlavickaS, 0, true, pole.bezTabu);
                PoleDo(f, pole(2), m_cara, r.hlavickaP, 0, true, pole.bezTabu);
                pracovnik.Znovu(f);
                WriteRadek(f);
                break;
            case kVlAdresaRadek:
                PoleDo(f, m_adresa, mezera, r.hlavickaL - 1);
                PoleDo(f, pole(0), mezera, r.hlavickaS + r.hlavickaP, 0, true, pole.bezTabu);
                adresa.Znovu(f);
                sAdresou = true;
                WriteRadek(f);
                break;
            case kVlDvojiceLeva:
                DoplnitLevou(f, i);
                PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, v / 2, 7, true, pole.bezTabu);
                PoleDo(f, pole(2), HodnotaSKoncem{pole(3), u'|'}, v - v / 2, 7, true, pole.bezTabu);
                break;
            case kVlSloupceLeva:
                DoplnitLevou(f, i);
                PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, a, 7, true, pole.bezTabu);
                PoleDo(f, pole(2), mezera, b, -1, true, pole.bezTabu);
                PoleDo(f, mezera, HodnotaSKoncem{pole(3), u'|'}, v - a - b, 0, true, pole.bezTabu);
                break;
            case kVlCaraLeva:
                DoplnitLevou(f, i);
                vlDoplnit(f, v - 1, u'-', u'|');
                break;
            case kVlDvojicePrava:
                PrazdnaLeva(f);
                PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, rw / 2, 7, true, pole.bezTabu);
                PoleDo(f, pole(2), HodnotaSKoncem{pole(3), u'|'}, rw - rw / 2 - 1, 7, true,
                       pole.bezTabu);
                WriteRadek(f);
                ++i;
                break;
            case kVlSloupcePrava:
                PrazdnaLeva(f);
                PoleDo(f, pole(0), HodnotaSKoncem{pole(1), u' '}, a, 7, true, pole.bezTabu);
                PoleDo(f, pole(2), mezera, b, -1, true, pole.bezTabu);
                PoleDo(f, mezera, HodnotaSKoncem{pole(3), u'|'}, rw - a - b - 1, 0, true,
                       pole.bezTabu);
                WriteRadek(f);
                ++i;
                break;
            default: // kVlCaraPrava
                PrazdnaLeva(f);
                vlDoplnit(f, rw - 2, u'-', u'|');
                WriteRadek(f);
                ++i;
                break;
            }
        }
        // The body is one line short of full and more lines follow: a continuation part.
        if (q == i + 1 && q < zbyva) {
            WriteRadekKopie(Pole(m_pokracovani, m_cara, w));
            zapati();
            Umistit();
            m_radkuCasti = 0;
            // The border came with the placement; the header lines are repeated under it. A
            // second border would make the part a line longer than the slip and push every
            // later slip of the page off its place on the form.
            WriteRadekKopie(titul);
            WriteRadekKopie(pracovnik);
            if (sAdresou)
                WriteRadekKopie(adresa);
            WriteHotovy(m_ram);
            zbyva -= i;
            i = 0;
        }
    }
    DoplnitLevou(f, i);
    if (i < q) {
        // The body's empty lines at once.
        WriteHotovyRadek(m_prazdnyRadek, q - i);
        m_radkuCasti += q - i;
        i = q;
    }
    zapati();
}
