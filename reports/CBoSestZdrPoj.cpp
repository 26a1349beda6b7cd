#include "reports/CBoSestZdrPoj.h"

#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoZulpasData.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CAoZdravRadek.h"
#include "reports/stores/CDBSestavy.h"

#include <QPoint>
#include <algorithm>

namespace {

// Font words: 9 pt, 9 pt bold, 7 pt.
constexpr int kZpFont9 = 9;
constexpr int kZpTucne9 = 265;
constexpr int kZpFont7 = 7;
constexpr int kZpRamecek = 3;
// The rows from 30 mm below the top, 5 mm apart; the totals line.
constexpr int kZpPrvniRadek = -300;
constexpr int kZpRozestup = 50;
constexpr int kZpCelkem = -2550;

QString zpCislo(qint64 hodnota)
{
    return QString::number(hodnota);
}

QString zpTitulek(qint32 pojistovna, const CAoOrganizace& org)
{
    const auto neboText = [](const QString& hodnota, const char* nahrada) {
        return hodnota.isEmpty() ? QString::fromLatin1(nahrada) : hodnota;
    };
    return QStringLiteral("%1-%2-%3-%4")
        .arg(pojistovna)
        .arg(neboText(org.ico_kod, "KOD"), neboText(org.zkratka, "ZKR"),
             neboText(org.misto, "MISTO"));
}

// The insurer's organisation record; empty when it has none.
CAoOrganizace zpPojistovna(CDaoZulpasData* data, qint32 firma, qint32 pojistovna)
{
    CAoOrganizace org;
    if (!data || data->LoadOrganizace(firma, pojistovna, &org) == 0)
        org = CAoOrganizace();
    return org;
}

} // namespace

QString FormatTitulekZP(CDaoZulpasData& data, qint32 firma, qint32 pojistovna)
{
    return zpTitulek(pojistovna, zpPojistovna(&data, firma, pojistovna));
}

CBoSestZdrPoj::CBoSestZdrPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    BuildSablona();
}

QString CBoSestZdrPoj::FormatKodStatu(int kod)
{
    static const char* const pismena[] = {"G", "D", "M", "M", "I", "V", "2", "L", "3", "4"};
    if (kod < 1 || kod > 10)
        return {};
    return QString::fromLatin1(pismena[kod - 1]);
}

void CBoSestZdrPoj::BuildSablona()
{
    CAoSestStrana& s = m_sablona;
    s.SetFont(kZpTucne9);
    s.TextLeft(50, -30, LoadText(1632));
    s.TextLeft(50, -80, LoadText(1633));
    s.TextLeft(50, -130, LoadText(1634));
    // "Číslo pojištěnce" on two lines, split at its blank.
    const QString cislo = LoadText(6918);
    const qsizetype mezera = cislo.indexOf(QLatin1Char(' '));
    s.TextLeft(50, -210, mezera < 0 ? cislo : cislo.left(mezera));
    if (mezera >= 0)
        s.TextLeft(50, -250, cislo.mid(mezera + 1));
    s.TextLeft(270, -230, LoadText(1635));
    s.TextRight(1190, -230, LoadText(1636));
    s.TextRight(1490, -210, LoadText(1637));
    s.TextRight(1490, -250, LoadText(1638));
    s.TextRight(1800, -230, LoadText(1639));
    s.SetFont(kZpFont7);
    s.TextLeft(50, -2610, LoadText(1640) + LoadText(1641));
    s.Box(0, 0, 1840, 2600, kZpRamecek);
    for (const int y : {-200, -290, -2540})
        s.Line(0, y, 1840, 0, kZpRamecek);
    for (const int x : {250, 890})
        s.Line(x, -200, 0, 2400, kZpRamecek);
}

int CBoSestZdrPoj::BuildPages()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_pojistovny.clear();
    if (Druh() != kDruhSeznam)
        return Druh() == kDruhPrehled ? CBoSestava::BuildPages() : 0;
    if (!m_sestavy)
        return 0;
    m_sestavy->GetZdravPojistovny(Param().kod_data, -1, m_pojistovny, Param().expInfo.m_hodnota);
    return BuildSeznam();
}

int CBoSestZdrPoj::BuildSeznam()
{
    const quint16 kod = Param().kod_data;
    const qint32 pracovnik = Param().expInfo.m_hodnota;
    for (const qint32 pojistovna : m_pojistovny) {
        const CAoOrganizace org =
            zpPojistovna(m_sestavy->GetData(), m_sestavy->GetFirmaId(), pojistovna);
        const QString titulek = zpTitulek(pojistovna, org);
        std::vector<CAoZdravRadek> radky;
        m_sestavy->GetZdravRadky(kod, radky, pojistovna, pracovnik);
        qint64 koeficienty = 0;
        qint64 zaklady = 0;
        qint64 pojistneZam = 0;
        qint64 pojistne = 0;
        CAoSestStrana* strana = nullptr;
        int y = kZpPrvniRadek;
        // An insurer without rows still gets its page.
        for (std::size_t i = 0; i < std::max<std::size_t>(radky.size(), 1); ++i) {
            if (i % kRadkuStrany == 0) {
                m_definice.AddStrana(1, pojistovna, {0, 0, 0}, {0, 0, 0}, 0);
                strana = m_definice.Aktualni();
                strana->m_prenasenyTitul = titulek;
                strana->SetFont(kZpFont9);
                strana->TextLeft(500, -30, org.ico_kod);
                strana->TextLeft(500, -80, org.zkratka);
                strana->TextLeft(500, -130, org.nazev);
                y = kZpPrvniRadek;
            }
            if (i >= radky.size())
                break;
            const CAoZdravRadek& r = radky[i];
            DrawRadek(*strana, y, r);
            koeficienty += r.koef_poj;
            zaklady += r.zap_prijem;
            pojistneZam += r.pojistne_zam;
            pojistne += qint64(r.pojistne_zam) + r.pojist_org;
            y -= kZpRozestup;
        }
        // The totals at the foot of the insurer's last page; the number of insured persons is
        // the shares' total rounded up to whole persons.
        strana->SetFont(kZpTucne9);
        strana->TextRight(200, kZpCelkem, QStringLiteral("CELKEM:"));
        strana->TextLeft(270, kZpCelkem, LoadText(1950));
        strana->TextRight(830, kZpCelkem, zpCislo(CeilAbs(double(koeficienty) / 100.0)));
        strana->TextRight(1190, kZpCelkem, zpCislo(zaklady));
        strana->TextRight(1490, kZpCelkem, zpCislo(std::max<qint64>(pojistneZam, 0)));
        strana->TextRight(1800, kZpCelkem, zpCislo(std::max<qint64>(pojistne, 0)));
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestZdrPoj::DrawRadek(CAoSestStrana& s, int y, const CAoZdravRadek& r) const
{
    s.TextLeft(40, y, r.rodne_cislo);
    s.TextLeft(270, y, r.uplne_jmeno, 500);
    if (r.koef_poj == 0) {
        s.TextRight(840, y, QStringLiteral("***"));
    } else if (r.plati_stat != 0) {
        s.TextRight(840, y, FormatKodStatu(r.plati_stat & 0xFF));
        s.TextRight(880, y, FormatKodStatu((r.plati_stat >> 8) & 0xFF));
    }
    s.TextRight(1190, y, zpCislo(r.zap_prijem));
    if (r.zap_prijem != 0 || r.pojist_org != 0 || r.pojistne_zam != 0) {
        s.TextRight(1490, y, zpCislo(r.pojistne_zam));
        s.TextRight(1800, y, zpCislo(qint64(r.pojistne_zam) + r.pojist_org));
    } else {
        s.TextLeft(1250, y, r.duvod, 550);
    }
}

void CBoSestZdrPoj::DrawPage(CAoTiskInfo& info)
{
    if (Druh() != kDruhSeznam) {
        CBoSestava::DrawPage(info);
        return;
    }
    const CAoSestStrana* strana = GetTiskStrana(&info);
    if (!strana)
        return;
    DrawHlavicka(info);
    if (!m_print)
        return;
    const QPoint roh(info.m_left, info.m_top);
    m_sablona.Print(roh, *m_print);
    strana->Print(roh, *m_print);
}
