#include "export/text/CBoVLExportTxt.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasData.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"

#include <map>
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

QString vlPole(const CBoVLExportTxt::Polozka& p, int n)
{
    return GetSubStringTrim(p.text, n, u'\n');
}

} // namespace

CBoVLExportTxt::CBoVLExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                               const QString& tiskAdresar)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kVlChyba);
    QString soubor =
        CleanExportName(QStringLiteral("LISTKYW"), m_param.vytvor_txt, QStringLiteral(".TXT"));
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

    if (CDaoZulpasData* db = m_data.GetData())
        db->GetFirmaOrganizaceText(m_textFirmy);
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
    std::map<qint32, std::vector<Polozka>> listky;
    // The sheet's sort choices 0 to 6 are the stored slips' sort codes 1 to 7; the order and
    // the lines come from one read of the stored slips.
    m_data.LoadVyplListkyPoradi(poradi, velikosti, skupiny, quint8(m_trideni + 1), 0, &listky);
    if (poradi.empty()) {
        if (m_zpravaUzivateli)
            m_zpravaUzivateli(platform::tr(kVlBezListku));
        m_chyba += u'\n' + platform::tr(kVlBezListku);
        return 0;
    }
    SetFilePath(QString(), disketa, 0);
    m_pocetListku = 0;
    // The lines every slip repeats, encoded once for the run.
    m_hranice = PripravitRadek(QString(m_r.sirka, u'-'));
    m_ram = PripravitRadek(u'|' + QString(m_r.sirka - 2, u'-') + u'|');
    m_prazdnyRadek = PripravitRadek(u'|' + QString(m_r.levaOblast - 1, u' ') + u'|' +
                                    QString(m_r.pravaOblast - 2, u' ') + u'|');
    std::unique_ptr<CDaoProgress> okno;
    const int zapsano = ZapisVystup([&] {
        if (m_vlastniPrubeh)
            okno = m_vlastniPrubeh();
        if (okno) {
            int radku = 0;
            for (const qint32 pracovnik : poradi)
                radku += int(listky[pracovnik].size());
            okno->Create(kVlPrubehTitul, QString());
            okno->SetMessage(platform::tr(kVlPrubehText));
            okno->SetRange(0, radku);
        }
        for (const qint32 pracovnik : poradi) {
            const std::vector<Polozka>& polozky = listky[pracovnik];
            // One line alone passes 0 as its last line number.
            WriteListek(polozky, polozky.size() > 1 ? polozky.back().radek : 0);
            if (okno)
                for (size_t k = 0; k < polozky.size(); ++k)
                    okno->StepIt();
        }
        WriteText(QStringLiteral("\f"));
    });
    // The window closes before the result is shown.
    okno.reset();
    if (zapsano == 0)
        return 0;
    if (!GetPreteceni().empty() && m_zobrazitNahrady)
        m_zobrazitNahrady(GetPreteceni());
    return 1;
}

void CBoVLExportTxt::WriteRadek(QString& text, bool reset)
{
    WriteText(text);
    WriteText(m_konecRadku);
    if (reset)
        text = QStringLiteral("|");
    ++m_radkuCasti;
}

void CBoVLExportTxt::WriteHotovy(const HotovyRadek& radek)
{
    WriteHotovyRadek(radek);
    ++m_radkuCasti;
}

void CBoVLExportTxt::WriteRadekKopie(const QString& text)
{
    QString kopie = text;
    WriteRadek(kopie, false);
}

QString CBoVLExportTxt::Pole(const QString& popis, const QString& hodnota, int sirka, int minimum,
                             bool zalomit)
{
    return FormatField(popis, hodnota, sirka, minimum, zalomit);
}

void CBoVLExportTxt::Umistit()
{
    if (m_pocetListku % m_r.listkuNaStranu != 0) {
        for (int i = 0; i < m_r.mezera - 1; ++i)
            WriteText(m_konecRadku);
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

void CBoVLExportTxt::DoplnitLevou(QString& f, int& i)
{
    if (f.size() <= 1)
        return;
    f += QString(m_r.pravaOblast - 2, u' ') + u'|';
    WriteRadek(f);
    ++i;
}

void CBoVLExportTxt::PrazdnaLeva(QString& f) const
{
    if (f.size() <= 1)
        f += QString(m_r.levaOblast - 1, u' ') + u'|';
}

QString CBoVLExportTxt::PravaCast(const Polozka& p)
{
    const int a = m_r.sloupecA;
    const int b = m_r.sloupecB;
    const int rw = m_r.pravaOblast;
    return Pole(vlPole(p, 0), vlPole(p, 1) + u' ', a) + Pole(vlPole(p, 2), QStringLiteral(" "), b) +
           Pole(QStringLiteral(" "), vlPole(p, 3) + u'|', rw - a - b - 1);
}

void CBoVLExportTxt::PrepareZapati(const std::vector<Polozka>& polozky)
{
    // A slip of fewer than four lines reads the missing ones as empty lines.
    const auto odKonce = [&polozky](std::size_t n) {
        return polozky.size() >= n ? polozky[polozky.size() - n] : Polozka{};
    };
    const Polozka g1 = odKonce(1);
    const Polozka g2 = odKonce(2);
    const Polozka g3 = odKonce(3);
    const Polozka g4 = odKonce(4);
    const int v = m_r.levaOblast;
    const int rw = m_r.pravaOblast;
    const int a = m_r.sloupecA;
    const int b = m_r.sloupecB;
    const int e1 = qMax(a - 17, 0);
    const int e3 = qMax(rw - a - b - 13, 0);
    const auto leva = [&](const Polozka& x) -> QString {
        return Pole(vlPole(x, 0), vlPole(x, 1) + u' ', v / 2) +
               Pole(vlPole(x, 2), vlPole(x, 3) + u'|', v - v / 2);
    };
    QString posledni;
    if (g1.typ & kVlSiroky) {
        const QString s = QString(vlPole(g1, 1)).remove(u' ');
        const int d = qMax(int(s.size()) - (b + e1 + e3), 0);
        const int x = d < 4 ? d : 3;
        posledni = Pole(vlPole(g1, 0), QStringLiteral(" "), a - e1 - x) +
                   Pole(QStringLiteral(" "), s, b + e1 + e3 + x) +
                   Pole(QStringLiteral(" "), vlPole(g1, 3) + u'|', rw - a - b - e3 - 1);
    } else {
        posledni = PravaCast(g1);
    }
    m_dvaRadkyZapati = (g4.typ & 0x3F) == kVlRam;
    if (m_dvaRadkyZapati) {
        m_zapati1 = u'|' + leva(g3) + PravaCast(g2);
        m_zapati2 = u'|' + QString(v - 1, u' ') + u'|' + posledni;
    } else {
        m_zapati1 = u'|' + leva(g2) + posledni;
        m_zapati2.clear();
    }
}

QString CBoVLExportTxt::Identifikace(const Polozka& p) const
{
    QString prvni;
    QString druha;
    switch (m_identifikace) {
    case 0:
    case 3:
        prvni = vlPole(p, 1);
        druha = vlPole(p, 2);
        break;
    case 1:
        prvni = vlPole(p, 1);
        druha = vlPole(p, 3);
        break;
    case 2:
        prvni = vlPole(p, 0);
        druha = vlPole(p, 2);
        break;
    case 4:
        prvni = vlPole(p, 2);
        druha = vlPole(p, 1);
        break;
    default:
        prvni = vlPole(p, 1);
        break;
    }
    return druha.isEmpty() ? prvni : prvni + u'/' + druha;
}

void CBoVLExportTxt::WriteListek(const std::vector<Polozka>& polozky, int posledni)
{
    const Rozmery& r = m_r;
    const int w = r.sirka;
    const int v = r.levaOblast;
    const int rw = r.pravaOblast;
    const int a = r.sloupecA;
    const int b = r.sloupecB;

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
    QString f = QStringLiteral("|");
    QString titul;
    QString pracovnik;
    QString adresa;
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
    for (std::size_t n = 0; n < telo; ++n) {
        const Polozka& p = polozky[n];
        const auto pole = [&p](int k) { return vlPole(p, k); };
        switch (p.typ & 0x3F) {
        case kVlTitul:
            f = Pole(u'|' + platform::tr(kVlNadpis), QStringLiteral(" "), r.hlavickaL) +
                Pole(m_textFirmy, QStringLiteral(" "), r.hlavickaS) +
                Pole(Identifikace(p), pole(4) + u'|', r.hlavickaP, 0, false);
            titul = f;
            WriteRadek(f);
            break;
        case kVlPracovnik:
            m_kontextPreteceni = pole(0);
            f += Pole(pole(1), QStringLiteral(" "), r.hlavickaL - 1) +
                 Pole(pole(0), QStringLiteral(" "), r.hlavickaS) +
                 Pole(pole(2), QStringLiteral("|"), r.hlavickaP);
            pracovnik = f;
            WriteRadek(f);
            break;
        case kVlAdresaRadek:
            f += Pole(platform::tr(kVlAdresa), QStringLiteral(" "), r.hlavickaL - 1) +
                 Pole(pole(0), QStringLiteral(" "), r.hlavickaS + r.hlavickaP);
            adresa = f;
            sAdresou = true;
            WriteRadek(f);
            break;
        case kVlDvojiceLeva:
            DoplnitLevou(f, i);
            f += Pole(pole(0), pole(1) + u' ', v / 2, 7) +
                 Pole(pole(2), pole(3) + u'|', v - v / 2, 7);
            break;
        case kVlSloupceLeva:
            DoplnitLevou(f, i);
            f += Pole(pole(0), pole(1) + u' ', a, 7) + Pole(pole(2), QStringLiteral(" "), b, -1) +
                 Pole(QStringLiteral(" "), pole(3) + u'|', v - a - b);
            break;
        case kVlCaraLeva:
            DoplnitLevou(f, i);
            f += QString(v - 1, u'-') + u'|';
            break;
        case kVlRam:
            WriteHotovy(m_ram);
            break;
        case kVlDvojicePrava:
            PrazdnaLeva(f);
            f += Pole(pole(0), pole(1) + u' ', rw / 2, 7) +
                 Pole(pole(2), pole(3) + u'|', rw - rw / 2 - 1, 7);
            WriteRadek(f);
            ++i;
            break;
        case kVlSloupcePrava:
            PrazdnaLeva(f);
            f += Pole(pole(0), pole(1) + u' ', a, 7) + Pole(pole(2), QStringLiteral(" "), b, -1) +
                 Pole(QStringLiteral(" "), pole(3) + u'|', rw - a - b - 1);
            WriteRadek(f);
            ++i;
            break;
        case kVlVolny:
            f = p.text;
            WriteRadek(f);
            break;
        case kVlCaraPrava:
            PrazdnaLeva(f);
            f += QString(rw - 2, u'-') + u'|';
            WriteRadek(f);
            ++i;
            break;
        default:
            break;
        }
        // The body is one line short of full and more lines follow: a continuation part.
        if (q == i + 1 && q < zbyva) {
            WriteRadekKopie(Pole(u'|' + platform::tr(kVlPokracovani), QStringLiteral("|"), w));
            zapati();
            Umistit();
            m_radkuCasti = 0;
            // The border came with the placement; the header lines are repeated under it.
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
    while (i < q) {
        WriteHotovy(m_prazdnyRadek);
        ++i;
    }
    zapati();
}
