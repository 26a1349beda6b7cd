/*
 * Lays out and draws the lists of insured relations per office and category. BuildPages fixes the
 * number of pages from database counts alone and stores in each page's two keys the office, the
 * row count, the category and the page's place within it. DrawPage passes FillStrana to
 * KreslitTiskStranu, and the drawing reads back from those keys what the page is to show. Rows and
 * office heads are fetched on first use and kept in two maps until the next BuildPages empties
 * them.
 */
#include "reports/CBoSestSocPoj09.h"

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CAoPrehlSocpRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// Initial district number for the code list lookup, which stays in use unless LoadOrganizace
// overwrites it. It fits in qint16, so the casts there and back keep its value.
constexpr quint16 kSpOkresNeznamy = 4608;
constexpr int kSpRadek = 50;
// Bottom edge of the caption row; y falls down the page. The first relation stands at -410 and the
// 45th at -410 - 44 * 50 = -2610, just above the totals line at -2650, so the row height, this
// edge and kRadkuNaStranu can only be changed together.
constexpr int kSpHlavaDole = -400;

// Indexed by category minus one. The order has to agree with kKodKategorie and with the flags
// FiltrKategorie returns, or a page would show one category's caption over another's rows.
const char* const kPopisKategorie[] = {
    "činnosti nemocensky pojištěné s účastí",
    "činnosti nemocensky pojištěné bez účasti",
    "činnosti důchodově pojištěné s účastí",
    "činnosti důchodově pojištěné bez účasti",
};
const char* const kKodKategorie[] = {"N-A", "N-N", "D-A", "D-N"};

// Guards the two caption tables, which have entries for categories 1 to 4 only.
bool jeKategorie(int kategorie)
{
    return kategorie >= 1 && kategorie <= 4;
}

} // namespace

CBoSestSocPoj09::CBoSestSocPoj09(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

// Turns the category into the flags the queries take, in the order participation, sickness,
// pension only. Category 3 gives true, false, true; a number outside 1 to 4 gives three false
// flags. Counting, reading and summing all take their flags from here, so they select by the same
// conditions.
CBoSestSocPoj09::Filtr CBoSestSocPoj09::FiltrKategorie(int kategorie)
{
    return Filtr{kategorie == 1 || kategorie == 3, kategorie == 1 || kategorie == 2,
                 kategorie == 3 || kategorie == 4};
}

int CBoSestSocPoj09::BuildPages()
{
    // Drops the cached rows and office heads together with the pages, so that a rebuilt report
    // reads fresh data.
    m_spravy.clear();
    m_radky.clear();
    m_urady.clear();
    // AddStrana appends, so pages of an earlier build have to go first or they would stay in front
    // of the new ones.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy)
        return 0;
    CDBSestavyPrehlSocp(*m_sestavy).ListPrehlSocpSpravy(Param().kod_data, m_spravy, 0, false);
    // The database gives the offices in no set order: the pages follow the office id.
    std::sort(m_spravy.begin(), m_spravy.end());
    for (const qint32 sprava : m_spravy)
        for (int kategorie = 1; kategorie <= 4; ++kategorie)
            AddStranyKategorie(sprava, kategorie);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestSocPoj09::AddStranyKategorie(qint32 sprava, int kategorie)
{
    const Filtr f = FiltrKategorie(kategorie);
    qint32 pocet = 0;
    CDBSestavyPrehlSocp(*m_sestavy)
        .CountPrehlSocp(Param().kod_data, sprava, f.ucast, f.nemocenske, f.duchodove, false, false,
                        false, pocet);
    // Rounds up: 45 relations give (45 + 44) / 45 = 1 page, 46 give 2, and 0 gives none, so an
    // empty category leaves no page behind.
    const int stran = (pocet + kRadkuNaStranu - 1) / kRadkuNaStranu;
    // The page number runs on across offices and categories, while the second key counts within
    // the category. DrawPrehled09 finds the last page by comparing the second key's page with its
    // number of pages, and takes the total count from the first key.
    for (int p = 1; p <= stran; ++p)
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, {sprava, pocet, 0},
                             {kategorie, p, stran}, 0);
}

void CBoSestSocPoj09::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { FillStrana(strana); });
}

// Builds a title from the office number, district code, abbreviation, town and category code,
// joined by hyphens. For office 12 in category 1 with none of the texts known it is
// 12-KOD-ZKR-MISTO-N-A.
QString CBoSestSocPoj09::GetPageTitle(const CAoTiskInfo* info) const
{
    if (!info || !m_sestavy)
        return {};
    const int index = info->m_nCurPage - PrvniStrana();
    // The negative index is refused before the cast, which would turn it into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= m_definice.PocetStran())
        return {};
    const CAoSestStrana& strana = m_definice.GetStrana(static_cast<std::size_t>(index));
    const qint32 sprava = strana.m_klic1[0];
    const int kategorie = strana.m_klic2[0];
    CAoOrganizace ossz;
    qint16 okres = static_cast<qint16>(kSpOkresNeznamy);
    QString kod;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        data->LoadOrganizace(m_sestavy->GetFirmaId(), sprava, &ossz, &okres);
        kod = data->GetUzivCiselnikZkratka(m_sestavy->GetFirmaId(), static_cast<quint16>(okres));
    }
    // Puts a fixed word in place of an empty text, so that each part of the title keeps its
    // position.
    const auto neboText = [](const QString& text, const char* nahrada) {
        return text.isEmpty() ? QString::fromLatin1(nahrada) : text;
    };
    QString titul = QString::number(sprava) + QLatin1Char('-') + neboText(kod, "KOD") +
                    QLatin1Char('-') + neboText(ossz.zkratka, "ZKR") + QLatin1Char('-') +
                    neboText(ossz.misto, "MISTO") + QLatin1Char('-');
    if (jeKategorie(kategorie))
        titul += QString::fromLatin1(kKodKategorie[kategorie - 1]);
    return titul;
}

// Returns the rows of one office and category, reading them on the first request. The reference
// stays valid while other categories are added, because a std::map does not move its elements, but
// BuildPages ends it by clearing the map. An empty result is kept too and is not read again.
const std::vector<CAoPrehlSocpRadek>& CBoSestSocPoj09::radkyKategorie(qint32 sprava, int kategorie)
{
    const auto klic = std::make_pair(sprava, kategorie);
    if (const auto it = m_radky.find(klic); it != m_radky.end())
        return it->second;
    std::vector<CAoPrehlSocpRadek> radky;
    const Filtr f = FiltrKategorie(kategorie);
    if (m_sestavy)
        CDBSestavyPrehlSocp(*m_sestavy)
            .ReadPrehlSocp(Param().kod_data, sprava, f.ucast, f.nemocenske, f.duchodove, radky, 1,
                           std::numeric_limits<int>::max());
    return m_radky.emplace(klic, std::move(radky)).first->second;
}

void CBoSestSocPoj09::FillStrana(CAoSestStrana& strana)
{
    // Drawing appends elements, so a page filled a second time would otherwise carry everything
    // twice.
    strana.ClearPrvky();
    DrawPrehled09(strana, QPoint(0, 100));
}

// Draws the office's head, the frame with its captions, the page's slice of rows and, on the
// category's last page, the totals. Coordinates are relative to o, with y negative downwards.
void CBoSestSocPoj09::DrawPrehled09(CAoSestStrana& s, QPoint o)
{
    const qint32 sprava = s.m_klic1[0];
    const qint32 pocet = s.m_klic1[1];
    const int kategorie = s.m_klic2[0];
    const int stranaKategorie = s.m_klic2[1];
    const bool posledni = s.m_klic2[1] == s.m_klic2[2];
    const qint32 firma = m_sestavy ? m_sestavy->GetFirmaId() : 0;
    s.SetFont(9);

    // The head is looked up once per office and then shared by its pages in all categories.
    auto urad = m_urady.find(sprava);
    if (urad == m_urady.end()) {
        Urad u;
        CAoOrganizace ossz;
        qint16 okres = static_cast<qint16>(kSpOkresNeznamy);
        if (CDaoZulpasDataFirma* data =
                m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr) {
            data->LoadOrganizace(firma, sprava, &ossz, &okres);
            u.kod = data->GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres));
            // The town alone serves as the seat until a full address turns out to be available.
            u.sidlo = ossz.misto;
            const QString adresa = data->LoadAdresaOrg(firma, sprava).FormatUlicePscObec();
            if (!adresa.isEmpty())
                u.sidlo = adresa;
        }
        u.nazev = ossz.nazev;
        urad = m_urady.emplace(sprava, u).first;
    }
    const QString& kod = urad->second.kod;
    const QString& sidlo = urad->second.sidlo;
    // Sets the font on the page itself, so it also stays in force for the calls after this one.
    const auto text = [&](int x, int y, const QString& t, int font) {
        s.SetFont(font);
        s.TextLeftAt(o, x, y, t);
    };
    s.BoxAt(o, 0, -110, 1830, 200, 2);
    text(50, -135, QStringLiteral("Kód OSSZ:"), 0x10A);
    text(50, -185, QStringLiteral("Název OSSZ:"), 0x10A);
    text(50, -235, QStringLiteral("Sídlo OSSZ:"), 0x10A);
    text(350, -135, kod, 0x10A);
    text(350, -185, urad->second.nazev, 0x10A);
    text(350, -235, sidlo, 0x10A);
    s.BoxAt(o, 0, -310, 1830, 2400, 2);
    struct Hlava
    {
        int x;
        int y;
        int sirka;
        const char* text;
    };
    static const Hlava hlava[] = {
        {100, -320, 200, "Číslo\npojištěnce"},
        {475, -335, 550, "Příjmení a jméno zaměstnance"},
        {800, -320, 100, "MR\nKR"},
        {925, -320, 150, "Druh\nčinnosti"},
        {1405, -335, 50, "M"},
        {1530, -320, 200, "Vyměřovací\nzáklad"},
        {1730, -320, 200, "Pojistné za\npracovníka"},
        {1190, -335, 380, "Pracovní poměr"},
    };
    // Bold 9 points; a caption that this device's font runs out of its column in the narrow
    // face, and a point smaller at a time where that is still too wide.
    for (const Hlava& h : hlava) {
        // A caption of two lines is split here, and each further line goes 40 units lower.
        const QStringList radky = QString::fromUtf8(h.text).split(QLatin1Char('\n'));
        s.SetFont(FontDoMista(m_print, 0x109, radky, h.sirka));
        for (int i = 0; i < radky.size(); ++i)
            s.TextCenterAt(o, h.x, h.y - 40 * i, radky.at(i), h.sirka);
    }
    s.LineAt(o, 0, kSpHlavaDole, 1830, 0, 1);
    // Column edges; the widths given to the texts below have to fit between them. The name, for
    // instance, starts at 215 and may take 535, which ends at the edge 750.
    for (const int x : {200, 750, 850, 1000, 1380, 1430, 1630, 1830})
        s.LineAt(o, x, -310, 0, 2400, 1);

    if (jeKategorie(kategorie)) {
        s.SetFont(0x10A);
        s.TextRightAt(o, 1815, -135, QString::fromUtf8(kPopisKategorie[kategorie - 1]));
        const Filtr f = FiltrKategorie(kategorie);
        const std::vector<CAoPrehlSocpRadek>& vse = radkyKategorie(sprava, kategorie);
        // The pages were laid out from a count and the rows are read later, so there may be fewer
        // of them. Limiting the start to the size keeps the subtraction below from wrapping
        // around. With 60 rows, page 2 starts at 45 and shows 15.
        const std::size_t od =
            std::min(vse.size(), static_cast<std::size_t>(stranaKategorie - 1) * kRadkuNaStranu);
        const std::size_t pocetRadku = std::min<std::size_t>(vse.size() - od, kRadkuNaStranu);
        for (std::size_t k = 0; k < pocetRadku; ++k) {
            const CAoPrehlSocpRadek& r = vse[od + k];
            const int y = kSpHlavaDole - 10 - kSpRadek * static_cast<int>(k);
            text(15, y, r.rodne_cislo, 8);
            s.SetFont(8);
            s.TextLeftAt(o, 215, y, r.uplne_jmeno, 535, 2250);
            QString mr;
            // A zero koef_poj takes precedence: the row then shows asterisks whatever malkrat
            // says. Other malkrat values than 1 and 3 leave the column empty.
            if (r.koef_poj == 0)
                mr = QStringLiteral("***");
            else if (r.malkrat == 1)
                mr = QStringLiteral("MR");
            else if (r.malkrat == 3)
                mr = QStringLiteral("KR");
            s.TextCenterAt(o, 800, y, mr, 100);
            s.TextCenterAt(o, 925, y, FormatKodCinnosti09(r.druh_cinnosti), 150);
            s.TextLeftAt(o, 1015, y, r.popis_prac_pom, 365, 2250);
            s.TextCenterAt(o, 1405, y, r.max_poj ? QStringLiteral("M") : QString(), 50);
            s.TextRightAt(o, 1615, y, FormatCastka(r.zap_prijem));
            s.TextRightAt(o, 1815, y, FormatCastka(r.pojist_zam));
        }
        // The sums come from a query over the whole category, not from adding up the rows of this
        // page. The number of persons is the count stored in the key when the pages were built.
        // Without a store both sums stay zero.
        if (posledni) {
            qint32 prijem = 0;
            qint32 pojistne = 0;
            if (m_sestavy)
                CDBSestavyPrehlSocp(*m_sestavy)
                    .SumPrehlSocp(Param().kod_data, sprava, f.ucast, f.nemocenske, f.duchodove,
                                  prijem, pojistne);
            s.LineAt(o, 0, -2650, 1830, 0, 1);
            s.SetFont(0x109);
            s.TextCenterAt(o, 100, -2660, QStringLiteral("CELKEM:"), 200);
            s.TextLeftAt(o, 215, -2660, QStringLiteral("pojištěných zaměstnanců:"));
            s.TextLeftAt(o, 675, -2660, FormatCastka(pocet));
            s.TextRightAt(o, 1615, -2660, FormatCastka(prijem));
            s.TextRightAt(o, 1815, -2660, FormatCastka(pojistne));
        }
    }
}
