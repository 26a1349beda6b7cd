#include "reports/CBoSestPrilSlSocp.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include <QSize>
#include <algorithm>
#include <map>

namespace {

constexpr int kPlOriginX = 15;
constexpr int kPlOriginY = 20;
// The month slots of the period keys (key modulo 100).
constexpr int kPocetSlotu = 10;

struct Radek
{
    const char* mesic;
    int dole;
    int font;
};

// The rows January to July 2009 and the total, by the bottom edge of their fields.
constexpr Radek kRadky[] = {
    {"leden 2009", -875, 0x4009},     {"únor 2009", -945, 0x4009},
    {"březen 2009", -1015, 0x4009},   {"duben 2009", -1085, 0x4009},
    {"květen 2009", -1165, 0x4009},   {"červen 2009", -1225, 0x4009},
    {"červenec 2009", -1295, 0x4009}, {"Celkem", -1385, 0x4109},
};

} // namespace

CBoSestPrilSlSocp::CBoSestPrilSlSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    InitPole();
    m_datumVyplneni = GetSubString(param.lst_param, 0, QLatin1Char('\n'));
    m_vsechnySpravy = GetSubStringLong(param.txt_param, 1, QLatin1Char('\n'), 0) == 1;
}

void CBoSestPrilSlSocp::InitPole()
{
    m_pole.fill(SestRect{});
}

int CBoSestPrilSlSocp::BuildPages()
{
    m_spravy.clear();
    if (m_sestavy)
        CDBSestavyPrilohaSocp(*m_sestavy).ListSpravy(m_vsechnySpravy, m_spravy);
    // The database gives the offices in no set order: the pages follow the office id.
    std::sort(m_spravy.begin(), m_spravy.end());
    m_spravy.erase(std::unique(m_spravy.begin(), m_spravy.end()), m_spravy.end());
    for (const qint32 sprava : m_spravy)
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, {sprava, 0, 0},
                             {0, 0, 0}, 0);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPrilSlSocp::DrawPage(CAoTiskInfo& info)
{
    NastavitPlochuCssz(info, Param());
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { FillStrana(strana); });
}

void CBoSestPrilSlSocp::FillStrana(CAoSestStrana& strana)
{
    strana.ClearPrvky();
    const CAoObdobi& obdobi = Param().obdobiOd;
    if (Druh() == kDruhFormular) {
        DrawFormular(obdobi, strana, kPlOriginX, kPlOriginY);
    } else if (Druh() == kDruhHodnoty) {
        // The form lays out the value fields; only the values are printed.
        CAoSestStrana pomocna;
        DrawFormular(obdobi, pomocna, kPlOriginX, kPlOriginY);
    } else {
        return;
    }
    DrawHodnoty(obdobi, strana, kPlOriginX, kPlOriginY);
}

bool CBoSestPrilSlSocp::JeVydani(const CAoObdobi& obdobi)
{
    if (obdobi.rok == 0)
        return false;
    return JeRok2009OdSrpna(CAoObdobi::InitFromDatum(InitDatum(obdobi.rok, obdobi.mesic, 1)));
}

bool CBoSestPrilSlSocp::DrawFormular(const CAoObdobi& obdobi, CAoSestStrana& strana, int x0, int y0)
{
    if (!JeVydani(obdobi))
        return false;
    DrawFormular2009(strana, x0, y0);
    return true;
}

void CBoSestPrilSlSocp::DrawHodnoty(const CAoObdobi& obdobi, CAoSestStrana& strana, int x0, int y0)
{
    Q_UNUSED(x0);
    Q_UNUSED(y0);
    if (JeVydani(obdobi))
        DrawHodnoty2009(strana);
}

void CBoSestPrilSlSocp::DrawFormular2009(CAoSestStrana& s, int x0, int y0)
{
    const QPoint o(x0, y0);
    const auto rect = [&o](int left, int top, int right, int bottom) {
        return SestRect{o.x() + left, o.y() + top, o.x() + right, o.y() + bottom};
    };
    s.SetFont(9);
    s.BoxAt(o, 50, -50, 500, 250, 1001);
    s.SetFont(0x4008);
    s.TextCenterAt(o, 300, -160, QStringLiteral("Evidenční štítek"));
    s.BoxAt(o, 50, -370, 1910, 205, 2, true);
    s.SetFont(0x4110);
    s.TextCenterAt(o, 1005, -400,
                   QStringLiteral("Příloha k Přehledu o výši pojistného a vyplacených dávkách"));
    s.BoxAt(o, 50, -370, 1910, 205, 2, true);
    s.TextCenterAt(o, 1005, -470, QStringLiteral("za kalendářní měsíc srpen 2009"));
    s.BoxAt(o, 50, -625, 1910, 800, 2, true);
    s.SetFont(0x400B);
    s.TextLeftAt(o, 80, -640,
                 QStringLiteral("Uplatnění mimořádné slevy na pojistném (řádka 5 Přehledu) za "
                                "kalendářní měsíce leden až červenec 2009 v tomto rozpisu:"));
    DrawTextLinesCentered(s, QPoint(o.x() + 80, o.y()), QSize(160, 70),
                          QStringLiteral("Kalendářní\nměsíc"), 0x4008, -725, 45);
    DrawTextLinesCentered(s, QPoint(o.x() + 900, o.y()), QSize(200, 70),
                          QStringLiteral("Počet\nzaměstnanců*"), 0x4008, -725, 45);
    // The third caption's box: the amount column's 14 mm moved 5 mm left and widened by 10 mm.
    SestRect sloupec;
    SestRect castka = rect(1670, -725, 1810, -795);
    OffsetSestRect(castka, sloupec, -50, 0, 100, 0);
    DrawTextLinesCentered(s, QPoint(sloupec.left, o.y()), QSize(sloupec.right - sloupec.left, 70),
                          QStringLiteral("Výše\nmimořádné slevy"), 0x4008, -725, 45);

    for (std::size_t i = 0; i < std::size(kRadky); ++i) {
        const Radek& r = kRadky[i];
        s.LineAt(o, 900, r.dole, 200, 0, 1001);
        m_pole.at(2 * i) = rect(900, r.dole + m_vyskaPole, 1100, r.dole);
        s.LineAt(o, 1550, r.dole, 260, 0, 1001);
        m_pole.at(2 * i + 1) = rect(1550, r.dole + m_vyskaPole, 1810, r.dole);
        s.SetFont(r.font);
        s.TextLeftAt(o, 100, r.dole + 35, QString::fromUtf8(r.mesic));
        s.TextLeftAt(o, 1830, r.dole + 35, QStringLiteral("Kč"));
    }
    s.LineAt(o, 80, -815, 1850, 0, 1);
    s.LineAt(o, 80, -1325, 1850, 0, 1);

    s.BoxAt(o, 50, -1520, 1910, 450, 2, true);
    s.SetFont(0x4008);
    s.TextLeftAt(o, 80, -1450,
                 QStringLiteral("*  Uvede se počet zaměstnanců v jednotlivých kalendářních "
                                "měsících, za které byla mimořádná sleva na pojistném "
                                "uplatněna."));
    s.SetFont(0x4009);
    s.LineAt(o, 110, -1610, 460, 0, 1001);
    s.TextLeftAt(o, 80, -1566, QStringLiteral("V"));
    m_pole[kPoleMisto] = rect(110, -1550, 570, -1610);
    s.LineAt(o, 650, -1610, 210, 0, 1001);
    s.TextLeftAt(o, 590, -1566, QStringLiteral("dne"));
    m_pole[kPoleDatum] = rect(650, -1550, 860, -1610);
    s.TextLeftAt(o, 870, -1566, QStringLiteral("2009"));
    s.LineAt(o, 80, -1900, 440, 0, 1001);
    s.TextCenterAt(o, 300, -1900, QStringLiteral("Variabilní symbol"));
    m_pole[kPoleVarSymbol] = rect(80, -1840, 520, -1900);
    s.LineAt(o, 1310, -1900, 610, 0, 1001);
    s.TextCenterAt(o, 1615, -1900, QStringLiteral("Razítko a podpis zaměstnavatele"));
    m_pole[kPoleRazitko] = rect(1310, -1840, 1920, -1900);

    s.SetFont(0x4008);
    s.TextRightAt(o, 1960, -2770, QStringLiteral("ČSSZ  –  89  540  0"));
    s.TextRightAt(o, 1960, -2800, QStringLiteral("III/2009"));
    s.BoxAt(o, 50, -2680, 340, 140, 2);
    s.SetFont(0x108);
    s.TextCenterAt(o, 220, -2780, QStringLiteral("6  4  2  3  1  5  9  7  2  9"));
}

void CBoSestPrilSlSocp::DrawHodnoty2009(CAoSestStrana& s)
{
    s.SetFont(9);
    const qint32 sprava = s.m_klic1[0];
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    CAoOrganizace ossz;
    if (data)
        data->LoadOrganizace(m_sestavy->GetFirmaId(), sprava, &ossz);
    QString misto;
    if (const CAoOrganAdresa* zam = m_sestavy ? m_sestavy->GetHlavickaOrganizace() : nullptr)
        misto = zam->organizace.misto;
    QString varSymbol;
    if (sprava != 0 && m_sestavy) {
        if (const CAoBankSpojeni* spoj = m_sestavy->FindBankSpojeni(sprava))
            varSymbol = spoj->varsymb;
        if (!ossz.dic.isEmpty())
            varSymbol = ossz.dic;
    }

    // One entry per period key of the office, the first row of a key kept.
    std::map<qint16, PrilohaSocpZapis> mesice;
    if (m_sestavy)
        CDBSestavyPrilohaSocp(*m_sestavy).ReadPrilohaSocp(sprava, mesice);
    struct Slot
    {
        qint32 pocet = 0;
        qint32 sleva = 0;
        qint32 oprava = 0;
    };
    std::array<Slot, kPocetSlotu> sloty{};
    Slot celkem;
    for (const auto& [klic, r] : mesice) {
        const int mesic = klic % 100;
        // A key whose month part has no slot still counts in the totals.
        if (mesic >= 0 && mesic < kPocetSlotu)
            sloty.at(static_cast<std::size_t>(mesic)) = Slot{r.pocet, r.sleva, r.oprava};
        celkem.pocet += r.pocet;
        celkem.sleva += r.sleva;
        celkem.oprava += r.oprava;
    }

    const auto vpravo = [&s](const SestRect& pole, qint64 hodnota, int font) {
        DrawTextLinesRight(s, QPoint(pole.right - 25, pole.top), FormatCastka(hodnota), font, -15,
                           0);
    };
    const auto koruny = [](const Slot& slot) {
        return CeilKoruny(static_cast<double>(slot.sleva + slot.oprava));
    };
    for (int m = 1; m <= 7; ++m) {
        const Slot& slot = sloty.at(static_cast<std::size_t>(m));
        vpravo(GetPole(2 * m - 2), slot.pocet, 8);
        vpravo(GetPole(2 * m - 1), koruny(slot), 8);
    }
    vpravo(GetPole(14), celkem.pocet, 0x108);
    // The total is rounded once from the summed hundredths.
    vpravo(GetPole(15), koruny(celkem), 0x108);

    QString datum = (m_datumVyplneni.isEmpty() || m_datumVyplneni == QLatin1String("0"))
                        ? GetDatumVytvoreni()
                        : m_datumVyplneni;
    // The form prints the year 2009 after the date field.
    datum.replace(QLatin1String(".2009"), QLatin1String("."));
    const auto stred = [&s](const SestRect& pole, const QString& text) {
        DrawTextLinesCentered(s, QPoint(pole.left, pole.top), QSize(pole.right - pole.left, 0),
                              text, 0x108, -15, 0);
    };
    stred(GetPole(kPoleMisto), misto);
    stred(GetPole(kPoleDatum), datum);
    stred(GetPole(kPoleVarSymbol), varSymbol);
}
