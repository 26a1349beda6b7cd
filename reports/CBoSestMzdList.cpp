#include "reports/CBoSestMzdList.h"

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/RekapKody.h"
#include "reports/stores/CAoMlPomerRadek.h"
#include "reports/stores/CDBSestavy.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kMlHorni = 160;
constexpr int kMlMez = 1700;
constexpr int kMlSirka = 2700;
constexpr int kMlRadek = 40;
constexpr int kMlFont = 8;
constexpr int kMlFontPomer = 10;
constexpr int kMlFontTucne = 266;

// The captions of the sheet's sections by their number.
int mlTextSekce(int cislo)
{
    static constexpr std::array<int, 13> kTexty = {1257, 1258, 1283, 1259, 1260, 1261, 1262,
                                                   1263, 1264, 1265, 1266, 1284, 1285};
    return cislo >= 0 && cislo < int(kTexty.size()) ? kTexty[std::size_t(cislo)] : 0;
}

int mlSloupec(int mesic)
{
    return 500 + 180 * (mesic - 1);
}

} // namespace

CBoSestMzdList::CBoSestMzdList(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    m_opravyText = LoadText(1830);
    m_rokOd = param.obdobiOd.rok;
    m_rokDo = param.obdobiDo.rok != 0 ? param.obdobiDo.rok : param.obdobiOd.rok;
    m_sudeStrany = GetSubString(param.lst_param, 1, u'\n') == QLatin1String("1");
}

int CBoSestMzdList::PreparePages(int firstPage)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_pracovnikStran.clear();
    m_nacteny = -1;
    if (m_sestavy) {
        for (const qint32 pracovnik : m_sestavy->ListMlPracovnici()) {
            loadPracovnik(pracovnik, false);
            if (m_pomery.empty() && m_pracovnik.empty() && m_nahrady.empty() && m_davky.empty())
                continue;
            std::vector<CAoSestStrana> strany;
            layoutPracovnik(strany);
            // The count needs the pages alone; their elements come when they are drawn.
            for (std::size_t i = 0; i < strany.size(); ++i) {
                CAoSestStrana prazdna(strany[i]);
                prazdna.ClearPrvky();
                m_definice.AppendStrana(prazdna);
                m_pracovnikStran.push_back(pracovnik);
            }
        }
    }
    m_nacteny = -1;
    return CBoSestava::PreparePages(firstPage);
}

void CBoSestMzdList::DrawPage(CAoTiskInfo& info)
{
    const int index = info.m_nCurPage - PrvniStrana();
    if (index < 0 || std::size_t(index) >= m_definice.PocetStran())
        return;
    const qint32 pracovnik = m_pracovnikStran[std::size_t(index)];
    if (pracovnik != m_nacteny) {
        // Only one employee's pages hold their elements at a time.
        for (std::size_t i = 0; i < m_pracovnikStran.size(); ++i) {
            if (m_pracovnikStran[i] == m_nacteny)
                m_definice.GetStrana(i).ClearPrvky();
        }
        loadPracovnik(pracovnik, true);
        std::vector<CAoSestStrana> strany;
        layoutPracovnik(strany);
        const auto prvni =
            std::size_t(std::find(m_pracovnikStran.begin(), m_pracovnikStran.end(), pracovnik) -
                        m_pracovnikStran.begin());
        for (std::size_t i = 0; i < strany.size() && prvni + i < m_definice.PocetStran(); ++i) {
            CAoSestStrana& cil = m_definice.GetStrana(prvni + i);
            cil.ClearPrvky();
            for (const CAoSestPrvek& prvek : strany[i].Prvky())
                cil.AddPrvekCopy(prvek);
        }
    }
    const CAoSestStrana& strana = m_definice.GetStrana(std::size_t(index));
    DrawHlavickaStrany(info, &strana);
    // The sheet's positions count from the top of the drawing area below the header.
    if (m_print)
        strana.Print(QPoint(info.m_left, info.m_top), *m_print);
}

void CBoSestMzdList::loadPracovnik(qint32 pracovnik, bool kresleni)
{
    m_kresleni = kresleni;
    m_pomery.clear();
    m_pracovnik.clear();
    m_nahrady.clear();
    m_davky.clear();
    m_osoba = CAoMlPracovnikRadek();
    if (kresleni)
        m_sestavy->ReadPracovnik(pracovnik, m_osoba);
    const bool klice = !kresleni;
    m_sestavy->OpenMlPomery(pracovnik, klice);
    CAoMlPomerRadek pomer;
    while (m_sestavy->NextMlPomeryRadek(pomer))
        m_pomery.push_back({pomer.pomer_id, kresleni ? pomer.popis : QString(), {}});
    m_sestavy->CloseMlPomery();

    m_sestavy->OpenMlMesice(pracovnik, klice);
    qint32 skupina = 0;
    qint32 kod = 0;
    CAoMlHodnoty hodnoty;
    while (m_sestavy->NextMlMesiceRadek(skupina, kod, hodnoty.oprava, hodnoty.mesice,
                                        hodnoty.celkem)) {
        std::vector<CAoMlSkupina>* cil = nullptr;
        if (skupina >= 1 && skupina <= 65535) {
            cil = &m_pomery;
        } else if (skupina <= 131071) {
            cil = &m_pracovnik;
        } else {
            // Currency groups: no source writes them and the sheet has no section for them.
            continue;
        }
        auto it = std::find_if(cil->begin(), cil->end(),
                               [&](const CAoMlSkupina& s) { return s.klic == skupina; });
        if (it == cil->end()) {
            // A line of a relation without its relation block is not printed.
            if (cil == &m_pomery)
                continue;
            cil->push_back({skupina, {}, {}});
            it = cil->end() - 1;
        }
        it->radky.emplace(kod, hodnoty);
    }
    m_sestavy->CloseMlMesice();
    // Benefits are the absences of the subgroups 3, 4, 5 and 8, compensations the others.
    for (CAoMlNepritRadek& r : m_sestavy->ListMlNeprit(pracovnik)) {
        const int podskupina = (r.kod % 1000) / 100;
        const bool davka = podskupina == 3 || podskupina == 4 || podskupina == 5 || podskupina == 8;
        (davka ? m_davky : m_nahrady).push_back(std::move(r));
    }
    m_nacteny = pracovnik;
}

void CBoSestMzdList::ensure(int vyska)
{
    if (m_y + vyska >= kMlMez)
        closePage();
}

void CBoSestMzdList::closePage()
{
    zavritSvislou(m_sablona);
    if (m_kresleni) {
        // The employee's line above every page's tables.
        m_sablona.SetFont(kMlFont);
        m_sablona.TextLeft(0, -40, m_osoba.osobni_cislo, 300);
        m_sablona.TextLeft(300, -40, m_osoba.uplne_jmeno, 700);
        m_sablona.TextLeft(1000, -40, m_osoba.utvar_nazev);
        m_sablona.TextRight(kMlSirka, -40, m_osoba.rodne_cislo);
    }
    m_vystup->push_back(m_sablona);
    m_sablona.ClearPrvky();
    m_y = kMlHorni;
}

void CBoSestMzdList::caption(int cislo, int x, int linka, bool posunout)
{
    ensure(kMlRadek);
    m_sablona.SetFont(kMlFontTucne);
    m_sablona.TextLeft(x, -m_y, LoadText(mlTextSekce(cislo)));
    m_sablona.SetFont(kMlFont);
    if (linka != 0)
        m_sablona.Line(x, -m_y - 35, linka, 0, 1);
    if (posunout)
        m_y += kMlRadek;
}

void CBoSestMzdList::hlavickaMesicu()
{
    m_sablona.SetFont(kMlFont);
    for (int m = 1; m <= 12; ++m)
        m_sablona.TextRight(mlSloupec(m), -m_y, CAoObdobi(quint8(m), 2000).FormatNazevMesice(0));
    m_sablona.TextRight(kMlSirka, -m_y, LoadText(5289));
}

void CBoSestMzdList::tabulka(int cislo)
{
    prazdnyRadek();
    ensure(80);
    hlavickaMesicu();
    caption(cislo, 0, kMlSirka);
}

void CBoSestMzdList::radekPomeru(const CAoMlSkupina& skupina)
{
    ensure(kMlRadek);
    m_sablona.SetFont(kMlFontPomer);
    m_sablona.TextLeft(0, -m_y, skupina.popis);
    m_sablona.SetFont(kMlFont);
    m_sablona.Line(0, -m_y - 35, kMlSirka, 0, 1);
    m_y += kMlRadek;
}

void CBoSestMzdList::addRow(const QString& popis, qint32 kod)
{
    ensure(kMlRadek);
    if (m_y == kMlHorni) {
        // Every table page begins with the month names.
        hlavickaMesicu();
        m_y += kMlRadek;
    }
    drawRow(m_sablona, -m_y, kod, popis);
    m_y += kMlRadek;
}

void CBoSestMzdList::addValueRows(qint32 kod)
{
    if (!m_skupina)
        return;
    const CBoSlozkyStav& slozky = GetSlozky();
    bool nadpis = false;
    const auto [od, po] = m_skupina->radky.equal_range(kod);
    for (auto it = od; it != po; ++it) {
        if (!it->second.oprava.isEmpty() && !nadpis &&
            slozky.GetVypocet(quint16(NormalizeRekapKod(kod))) != 'T') {
            // Corrections of a component computed otherwise than by a table get a heading.
            addRow(FormatRekapKodText(slozky, kod, m_rokDo, false) + m_opravyText, kod);
            nadpis = true;
        }
        addRow(it->second.oprava, kod);
    }
}

void CBoSestMzdList::addRozsah(qint32 od, qint32 po)
{
    if (!m_skupina)
        return;
    for (auto it = m_skupina->radky.lower_bound(od);
         it != m_skupina->radky.end() && it->first <= po;
         it = m_skupina->radky.upper_bound(it->first))
        addValueRows(it->first);
}

void CBoSestMzdList::addSkupinaSlozek(qint32 od, qint32 po)
{
    addRozsah(od, po);
    qint32 souhrn = 0;
    KodRozsahuSlozek(od, po, souhrn);
    if (m_skupina && souhrn != 0) {
        if (const auto it = m_skupina->radky.find(souhrn); it != m_skupina->radky.end())
            addRow(it->second.oprava, souhrn);
    }
}

void CBoSestMzdList::layoutPracovnik(std::vector<CAoSestStrana>& strany)
{
    m_vystup = &strany;
    m_sablona = CAoSestStrana({}, {}, 0, 0, {0, 0, 0}, {0, 0, 0}, 0);
    m_y = kMlHorni;
    m_svislaHorni = m_svislaDolni = 0;
    const auto kody = [&](std::initializer_list<qint32> seznam) {
        for (const qint32 kod : seznam)
            addValueRows(kod);
    };
    const auto skupinaPracovnika = [&](qint32 klic) -> const CAoMlSkupina* {
        const auto it = std::find_if(m_pracovnik.begin(), m_pracovnik.end(),
                                     [&](const CAoMlSkupina& s) { return s.klic == klic; });
        return it == m_pracovnik.end() ? nullptr : &*it;
    };
    const CAoMlSkupina* zamestnanec = skupinaPracovnika(0);

    if (!m_pomery.empty()) {
        if (zamestnanec && zamestnanec->radky.count(30037) > 0) {
            m_skupina = zamestnanec;
            tabulka(12);
            kody({30037});
        }
        // The time data of each relation.
        prazdnyRadek();
        caption(4, 0, kMlSirka);
        for (const CAoMlSkupina& pomer : m_pomery) {
            m_skupina = &pomer;
            prazdnyRadek();
            ensure(2 * kMlRadek);
            hlavickaMesicu();
            radekPomeru(pomer);
            addRozsah(30052, 30096);
            addRozsah(30097, 30106);
            kody({30113, 30112, 30114, 30115, 30116, 30117});
        }
        // The wages of each relation.
        prazdnyRadek();
        ensure(120);
        caption(3, 0, kMlSirka);
        for (const CAoMlSkupina& pomer : m_pomery) {
            if (pomer.radky.empty())
                continue;
            m_skupina = &pomer;
            prazdnyRadek();
            ensure(120);
            hlavickaMesicu();
            radekPomeru(pomer);
            kody({30119, 30120});
            prazdnyRadek();
            addSkupinaSlozek(1100, 1199);
            prazdnyRadek();
            addSkupinaSlozek(1000, 1099);
            addSkupinaSlozek(1200, 1399);
            addSkupinaSlozek(1400, 1499);
            addSkupinaSlozek(1500, 1699);
            addSkupinaSlozek(1700, 1799);
            addSkupinaSlozek(1800, 1899);
            kody({7108});
            for (const auto& [od, po] : {std::pair{2000, 2029},
                                         {2030, 2031},
                                         {2032, 2033},
                                         {2040, 2099},
                                         {2100, 2199},
                                         {2600, 2699},
                                         {2900, 2999}})
                addRozsah(od, po);
            kody({7804, 7803});
            addSkupinaSlozek(1900, 1999);
            prazdnyRadek();
            addRozsah(2200, 2299);
            addRozsah(2700, 2799);
            kody({7805});
            addRozsah(2400, 2499);
            addRozsah(2500, 2599);
            addRozsah(2800, 2899);
            kody({7806});
            prazdnyRadek();
            kody({30016});
            if (m_rokOd < 2008)
                kody({30033, 3016, 30035, 30036, 30038, 3025});
            else if (m_rokOd == 2008)
                kody({30048, 30033, 3016, 30050, 30035, 3025, 3030, 3032, 3033});
            else
                kody({30048, 30033, 30190, 3016, 30049, 30034, 30191, 3019, 30050, 30035, 30192,
                      30036, 30038, 3025, 3030, 3032, 3033});
        }
    }

    // The income tax of the year.
    if (!m_pracovnik.empty()) {
        prazdnyRadek();
        ensure(80);
        hlavickaMesicu();
        caption(5, 0, kMlSirka);
        const CAoMlSkupina* dan = skupinaPracovnika(65536);
        if (dan) {
            m_skupina = dan;
            if (m_rokDo > 2007)
                kody({3030, 3032, 3033});
            if (m_rokDo == 2008) {
                kody({30033, 3016, 30035, 30036, 30038, 3025});
                prazdnyRadek();
            }
            kody({30003, 30000, 30004, 30002, 30001, 30005, 30007, 30009, 30006, 30008, 30010});
            if (m_rokOd < 2008)
                kody({30011});
            if (m_rokDo > 2007)
                kody({30012, 30013, 30014, 30015});
            kody({3035, 3036, 3037, 3038, 3039, 30016, 30019});
            if (m_rokDo > 2007)
                kody({30018});
            if (m_rokDo > 2005 && m_rokOd < 2008)
                kody({30022});
            if (m_rokOd < 2006)
                kody({30020});
            kody({30021});
            if (m_rokDo > 2005)
                kody({3060});
            if (m_rokDo > 2004)
                kody({3065});
            if (m_rokDo > 2005)
                kody({3062, 3063, 30023, 30024});
            if (m_rokDo > 2004)
                kody({30025, 30026, 30027, 30028});
            kody({30029});
        }
        for (const CAoMlSkupina& skupina : m_pracovnik) {
            if (skupina.klic <= 65536)
                continue;
            m_skupina = &skupina;
            prazdnyRadek();
            kody({30017});
            if (skupina.klic == 75536) {
                if (m_rokDo > 2007)
                    kody({30012, 30013, 30014, 30015, 30018, 30022});
            } else {
                kody({30020});
                if (m_rokDo > 2007)
                    kody({30015});
                kody({30022});
            }
            kody({30021});
        }
        if (dan) {
            // The total tax rows stand under the employee's own key.
            m_skupina = dan;
            prazdnyRadek();
            kody({3012, 3011, 3010, 3013, 30030});
        }
    }

    // Advances, deductions and the summary.
    if (zamestnanec) {
        m_skupina = zamestnanec;
        const auto& radky = zamestnanec->radky;
        const auto zalohy = radky.lower_bound(4000);
        if (zalohy != radky.end() && zalohy->first <= 4004) {
            tabulka(6);
            addRozsah(4000, 4003);
            kody({30121});
        }
        tabulka(7);
        const CBoSlozkyStav& slozky = GetSlozky();
        for (const auto& [prvni, metoda] : {std::pair{4020, 'U'}, {4025, 'V'}}) {
            for (qint32 kod = prvni; kod < 4099; ++kod) {
                const quint8 vypocet = slozky.GetVypocet(quint16(kod));
                if (vypocet == 0)
                    break;
                if (vypocet == quint8(metoda))
                    addValueRows(kod);
            }
        }
        addRozsah(5000, 5096);
        kody({30122});
        addRozsah(5097, 5099);
        kody({30123});
        tabulka(8);
        kody({30124, 30031, 30032});
    }
    tabulkyNepritomnosti(m_nahrady, false);
    tabulkyNepritomnosti(m_davky, true);
    if (m_y != kMlHorni || strany.empty())
        closePage();
    // So that every employee starts on an odd page when printed on both sides.
    if (m_sudeStrany && strany.size() % 2 != 0)
        closePage();
    m_skupina = nullptr;
    m_vystup = nullptr;
}

void CBoSestMzdList::tabulkyNepritomnosti(const std::vector<CAoMlNepritRadek>& radky, bool davky)
{
    if (radky.empty())
        return;
    constexpr std::size_t kRadkuBloku = 35;
    const CBoSlozkyStav& slozky = GetSlozky();
    prazdnyRadek();
    for (std::size_t prvni = 0; prvni < radky.size(); prvni += kRadkuBloku) {
        const std::size_t pocet = std::min(kRadkuBloku, radky.size() - prvni);
        const int vyska = int(pocet) * kMlRadek + 80;
        ensure(vyska + 80);
        // The column headings stand on the caption's line.
        m_sablona.SetFont(kMlFont);
        m_sablona.TextRight(700, -m_y, LoadText(6339));
        m_sablona.TextRight(900, -m_y, LoadText(6340));
        if (davky) {
            m_sablona.TextRight(1200, -m_y, LoadText(6341));
            m_sablona.TextRight(1500, -m_y, LoadText(6342));
            m_sablona.TextRight(2400, -m_y, LoadText(6344));
        }
        m_sablona.TextRight(1900, -m_y, LoadText(6343));
        m_sablona.TextRight(2700, -m_y, LoadText(6345));
        caption(davky ? 10 : 9, 0, kMlSirka);
        if (m_kresleni) {
            int y = m_y;
            for (std::size_t i = prvni; i < prvni + pocet; ++i, y += kMlRadek) {
                const CAoMlNepritRadek& r = radky[i];
                m_sablona.TextLeft(0, -y, FormatRekapKodText(slozky, r.kod, m_rokDo, false), 600);
                m_sablona.TextRight(700, -y, FormatDenMesic(r.datum_od));
                m_sablona.TextRight(900, -y, FormatDenMesic(r.datum_do));
                if (davky) {
                    m_sablona.TextRight(1200, -y, r.doklad.trimmed());
                    m_sablona.TextRight(1500, -y, r.sazba.trimmed());
                    m_sablona.TextRight(2400, -y, r.zap_vydelek.trimmed());
                } else {
                    m_sablona.TextRight(2400, -y, r.minuty.trimmed());
                }
                m_sablona.TextRight(1900, -y, r.dny.trimmed());
                m_sablona.TextRight(2700, -y, r.castka.trimmed());
            }
        }
        m_y += vyska;
    }
}

void CBoSestMzdList::drawRow(CAoSestStrana& strana, int y, qint32 kod, const QString& text)
{
    const CAoMlHodnoty* hodnoty = nullptr;
    const auto [od, po] = m_skupina->radky.equal_range(kod);
    for (auto it = od; it != po && !hodnoty; ++it) {
        if (it->second.oprava == text)
            hodnoty = &it->second;
    }
    QString popis = text;
    if (popis.isEmpty())
        popis = FormatRekapKodText(GetSlozky(), kod, m_rokDo, true);
    const bool nadpis = text.contains(m_opravyText) && !m_opravyText.isEmpty();
    if (nadpis)
        hodnoty = nullptr;
    else
        pridatSvislou(strana, y);
    const qint32 nizka = m_skupina->klic % 65536;
    if (kod == 30021 && m_skupina->klic >= 65536 && nizka != 0)
        popis += nizka == 10000 ? QStringLiteral(" 15%")
                                : QString::number(nizka / 100) + QLatin1Char('%');
    strana.SetFont(kMlFont);
    strana.TextLeft(0, y, popis, 310);
    if (hodnoty && m_kresleni) {
        for (int m = 1; m <= 12; ++m)
            strana.TextRight(mlSloupec(m), y, hodnoty->mesice[std::size_t(m - 1)].trimmed(), 180);
        strana.TextRight(kMlSirka, y, hodnoty->celkem.trimmed(), 200);
    }
    if (!text.isEmpty())
        return;
    int styl = 0;
    if (kod == 30003)
        styl = 1;
    else if ((kod >= 7000 && kod <= 7999) || (kod >= 30005 && kod <= 30999))
        styl = 2;
    if (styl != 0)
        strana.Line(0, y + 5, kMlSirka, 0, styl);
}

void CBoSestMzdList::pridatSvislou(CAoSestStrana& strana, int y)
{
    if (m_svislaHorni != 0 && y >= m_svislaDolni) {
        m_svislaDolni = y - kMlRadek;
        return;
    }
    zavritSvislou(strana);
    m_svislaHorni = y;
    m_svislaDolni = y - kMlRadek;
}

void CBoSestMzdList::zavritSvislou(CAoSestStrana& strana)
{
    if (m_svislaHorni == 0 && m_svislaDolni == 0)
        return;
    for (int i = -1; i <= 11; ++i)
        strana.Line(505 + 180 * i, m_svislaHorni, 0, m_svislaDolni - m_svislaHorni, 1);
    m_svislaHorni = m_svislaDolni = 0;
}

void RegisterSestavyMzdList(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestMzdList"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestMzdList>(kod, sestavy, param);
                        });
}
