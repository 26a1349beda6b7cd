/*
 * Draws and fills what the tax forms share, in tenths of a millimetre with y growing upwards: comb
 * fields, payer, settled period, contact and closing block. A build starts with ZacitStavbu, which
 * empties m_definice, and PridatList then adds the sheets. At print time TiskStrana finds the
 * sheet of the current page and UmisteniFormulare gives the point where it is placed. Frames and
 * values are drawn by separate methods, so both must work from the same rectangles for the
 * characters to fall into their boxes. Master data come through m_sestavy, and without it the
 * payer's parts stay blank.
 */
#include "reports/CBoSestDpzVd2.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"

#include <QPoint>
#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>
#include <set>

namespace {

// Box frames of the forms are drawn with pen 2, ticks with pen 1.
constexpr int kDpzvRamecek = 2;
constexpr int kDpzvCarka = 1;

// Two tick heights, then two steps. With the defaults both heights are 15 and the ticks look
// alike; passing 30 makes every second one taller, which marks off pairs of boxes.
SestCellTicks dpzvZuby(int vyska2 = 15, int krok = 50)
{
    return {15, vyska2, krok, krok};
}

} // namespace

// The caption sits 40 above the top edge, so the caller has to leave that strip free over the
// field.
void DpzvHreben(CAoSestStrana& page, const SestRect& r, const QString& popis)
{
    if (!popis.isEmpty()) {
        page.SetFont(8);
        page.TextLeft(r.left, r.top + 40, popis);
    }
    DrawSestCellOval(page, r, -1, 0, 0, QString(), 0, dpzvZuby(), kDpzvRamecek, kDpzvCarka,
                     kDpzvCarka);
}

void DpzvDatumHreben(CAoSestStrana& page, int l, int t, const QString& popis, int font)
{
    SestRect rc;
    // The bottom is t - 60 because y grows upwards. The width of 400 at a step of 50 gives eight
    // boxes, one for each digit from FormatDatum8.
    SetSestRect(rc, l, t, l + 400, t - 60);
    DrawSestCellOval(page, rc, -2, -20, -15, popis, font, dpzvZuby(30), kDpzvRamecek, kDpzvCarka,
                     kDpzvCarka);
}

void DpzvRadkyNaStred(CAoSestStrana& page, int x, const QString& text, int font, int y, int krok)
{
    page.SetFont(font);
    const QStringList radky = text.split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i)
        page.TextCenter(x, y - i * krok, radky.at(i));
}

// The font is chosen again for each line, so one overlong line is narrowed without changing its
// neighbours. The spacing stays `krok` whatever font is picked.
void DpzvRadkyNaStred(CAoSestStrana& page, CAoSestavyPrint* print, int x, const QString& text,
                      int font, int y, int krok, int sirka)
{
    const QStringList radky = text.split(QLatin1Char('\n'));
    for (int i = 0; i < radky.size(); ++i) {
        page.SetFont(FontDoMista(print, quint16(font), {radky.at(i)}, sirka));
        page.TextCenter(x, y - i * krok, radky.at(i));
    }
}

// An id missing from the string table gives an empty text, not an error.
QString DpzvText(int id)
{
    return platform::StringTables::compiled().find(id).value_or(QString());
}

std::optional<qint64> DpzvNahrada(const QString& text, int radek, QStringList& odmitnute)
{
    if (text.isEmpty())
        return std::nullopt;
    // At most 15 digits are let through, so the later toLongLong cannot overflow a qint64. " -250
    // " is accepted and gives -250, while "12 000", "1,5" and a line of spaces alone are refused.
    static const QRegularExpression cislo(QStringLiteral("^\\s*[+-]?\\d{1,15}\\s*$"));
    if (!cislo.match(text).hasMatch()) {
        odmitnute << DpzvText(kDpzvTextNahrada).arg(radek + 1).arg(text);
        return std::nullopt;
    }
    return text.trimmed().toLongLong();
}

// A value right-aligned `odsazeni` before the cell's right edge, centred in the cell.
void DpzvVpravo(CAoSestStrana& s, int l, int t, int r, int b, const QString& text, int odsazeni)
{
    if (text.isEmpty())
        return;
    SestRect rc;
    // The offset is taken off the right edge before aligning: with r = 1000 and the default 30 the
    // text ends at 970.
    SetSestRect(rc, l, t, r - odsazeni, b);
    DrawTextInRect(s, rc, -2, 0, text, 10, 0, 0, 0, 0);
}

// The step of 50 must equal the tick step of dpzvZuby, otherwise the characters drift off their
// boxes.
void DpzvDoBoxu(CAoSestStrana& page, const SestRect& r, const QString& text, int font)
{
    DrawTextInRect(page, r, -3, 0, text, font, 50, 50, 0, 0);
}

CBoSestDpzVd2::CBoSestDpzVd2(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

void CBoSestDpzVd2::ParseParams(const CAoSestParam& param)
{
    SetVyrizujeRadky(param.txt_param);
}

QPoint CBoSestDpzVd2::UmisteniFormulare(const CAoTiskInfo& info, const CAoSestStrana& strana) const
{
    // A lying sheet is as wide as a standing one is high, so the width compared with the paper is
    // 2880 instead of 2020.
    const int w = strana.m_portrait != 0 ? kSirkaNaVysku : kVyskaNaVysku;
    const int p = info.m_right - info.m_left;
    // Zero or negative: a printable width of 1900 against a form of 2020 gives -120, so the form
    // moves 60 to the left and overhangs equally on both sides. On wider paper only the print
    // shift counts, and the height is never compared.
    const int d = p < w ? p - w : 0;
    return {Param().GetPosunX() + d / 2, Param().GetPosunY()};
}

CAoSestStrana* CBoSestDpzVd2::TiskStrana(const CAoTiskInfo& info)
{
    // Page numbers of the job start at PrvniStrana, stored sheets at 0. The null returned for a
    // page outside the list makes TisknoutSFormularem print nothing.
    const int index = info.m_nCurPage - PrvniStrana();
    if (index < 0 || static_cast<std::size_t>(index) >= m_definice.PocetStran())
        return nullptr;
    return &m_definice.GetStrana(static_cast<std::size_t>(index));
}

void CBoSestDpzVd2::DrawPage(CAoTiskInfo& info)
{
    // Here there is no static form to put underneath, so the callback only agrees and the stored
    // page is printed alone.
    TisknoutSFormularem(info, [](const CAoSestStrana&, QPoint) { return true; });
}

std::vector<qint32> CBoSestDpzVd2::PrijemciDane(quint16 kod) const
{
    return m_sestavy ? DpzvPrijemciDane(*m_sestavy, kod) : std::vector<qint32>{};
}

CBoSestDpzVd2::UcetUradu CBoSestDpzVd2::GetUcetUradu(qint32 urad, const QString& predcisli) const
{
    return m_sestavy ? DpzvNacistUcetUradu(*m_sestavy, urad, predcisli) : UcetUradu{};
}

// A rectangle of the payer's boxes written as left, top, right, bottom.
static SestRect dpzvPlatceObdelnik(const std::array<int, 4>& a)
{
    SestRect rc;
    return SetSestRect(rc, a[0], a[1], a[2], a[3]);
}

void CBoSestDpzVd2::DrawUradObdobi(CAoSestStrana& s, qint32 urad, const UmisteniPlatce& u) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return;
    s.SetFont(9);
    DrawTextInRect(s, dpzvPlatceObdelnik(u.urad), -1, 20, data->GetOrganAdresa(urad).GetMisto(), 10,
                   0, 0, 0, 0);
    // Looks the master data up again, because DrawDicObdobi can also be called on its own.
    DrawDicObdobi(s, u);
}

void CBoSestDpzVd2::DrawDicObdobi(CAoSestStrana& s, const UmisteniPlatce& u) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return;
    s.SetFont(9);
    DpzvDoBoxu(s, dpzvPlatceObdelnik(u.dic),
               FormatDic(data->GetOrganAdresa(GetOrgFirmy()).organizace.dic));
    DrawObdobi(s, u.od, u.po);
}

void CBoSestDpzVd2::DrawObdobi(CAoSestStrana& s, const std::array<int, 4>& odBox,
                               const std::array<int, 4>& poBox) const
{
    const CAoObdobi& od = Param().obdobiOd;
    const CAoObdobi& po = Param().obdobiDo;
    DpzvDoBoxu(s, dpzvPlatceObdelnik(odBox),
               FormatDatum8(InitDatum(od.GetRok(), od.GetMesic(), 1)));
    // The end date needs the length of its own month: a period from 1/2023 to 12/2023 is written
    // as 01012023 and 31122023.
    DpzvDoBoxu(s, dpzvPlatceObdelnik(poBox),
               FormatDatum8(InitDatum(po.GetRok(), po.GetMesic(),
                                      quint16(GetPocetDnu(po.GetMesic(), po.GetRok())))));
}

void CBoSestDpzVd2::FillKontakt(CAoSestStrana& s, int jmeno, int telefon, int email) const
{
    QString j;
    QString t;
    QString e;
    FormatKontaktEmail(j, t, e, false, false);
    SestRect rc;
    // With 50 per character the name and the e-mail have 35 boxes each and the telephone 9; the
    // arguments are the top edges, each box reaching 60 below.
    DpzvDoBoxu(s, SetSestRect(rc, 60, jmeno, 1810, jmeno - 60), j);
    DpzvDoBoxu(s, SetSestRect(rc, 60, telefon, 510, telefon - 60), t);
    DpzvDoBoxu(s, SetSestRect(rc, 60, email, 1810, email - 60), e);
}

void CBoSestDpzVd2::DrawPlatce(CAoSestStrana& s, qint32 urad, const UmisteniPlatce& u) const
{
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return;
    DrawUradObdobi(s, urad, u);
    const CAoOrganAdresa& platce = data->GetOrganAdresa(GetOrgFirmy());
    const CAoOrganizace& org = platce.organizace;
    // Bit 2 of info_org chooses between the person's boxes and the name and place of an
    // organisation. The boxes of the other kind stay empty, while the address is written for both.
    if ((org.info_org & 2) == 2) {
        DpzvDoBoxu(s, dpzvPlatceObdelnik(u.prijmeni), org.GetPrijmeni());
        DpzvDoBoxu(s, dpzvPlatceObdelnik(u.jmeno), org.GetJmeno());
        DpzvDoBoxu(s, dpzvPlatceObdelnik(u.titul), org.GetTitul());
    } else {
        DpzvDoBoxu(s, dpzvPlatceObdelnik(u.nazev), org.GetNazev());
        DpzvDoBoxu(s, dpzvPlatceObdelnik(u.misto), org.misto);
    }
    DpzvDoBoxu(s, dpzvPlatceObdelnik(u.adresa), platce.adresa.FormatRadek(true));
}

void CBoSestDpzVd2::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_bPortrait != 0 ? 1 : 2, info);
}

CAoSestStrana& CBoSestDpzVd2::PridatList(qint32 urad, quint8 skupina, int druh,
                                         const std::array<int, 3>& klic2)
{
    // The group goes into the first key with two zeros; callers that need to tell sheets of one
    // group apart use `klic2`.
    m_definice.AddStrana(m_bPortrait, urad, {skupina, 0, 0}, klic2, druh);
    return *m_definice.Aktualni();
}

void CBoSestDpzVd2::Upozornit(const QString& text)
{
    // The message is kept before the handler is tried, so GetUpozorneni returns it even when no
    // handler is set.
    m_upozorneni << text;
    if (m_hlaseni)
        m_hlaseni(text);
}

bool CBoSestDpzVd2::ZacitStavbu(const QStringList& odmitnute)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // Refusals are reported even when there are no tables to read; only the return value tells the
    // caller whether to go on building.
    for (const QString& t : odmitnute)
        Upozornit(t);
    return m_sestavy != nullptr;
}

QString CBoSestDpzVd2::FormatDatum8(const COleDateTime& datum)
{
    // An empty result leaves the boxes blank. Otherwise day and month are padded with zeros to
    // keep eight digits: 5 March 2024 becomes 05032024.
    if (datum.GetStatus() != COleDateTime::valid || datum.GetYear() < 1900)
        return {};
    return QStringLiteral("%1%2%3")
        .arg(datum.GetDay(), 2, 10, QLatin1Char('0'))
        .arg(datum.GetMonth(), 2, 10, QLatin1Char('0'))
        .arg(datum.GetYear(), 4, 10, QLatin1Char('0'));
}

// An empty number also gets the prefix and comes out as "CZ" alone.
QString CBoSestDpzVd2::FormatDic(const QString& dic)
{
    // Compared as typed: a number stored as "cz…" still gets "CZ" in front.
    if (dic.startsWith(QStringLiteral("CZ")))
        return dic;
    return QStringLiteral("CZ") + dic;
}

namespace {

// The fields of the closing block, from its rectangle.
struct DpzvPodpisPole
{
    // In order: the representative's name, the representative's code, the birth date or
    // identification number, the signing person, and the date.
    SestRect f1, f2, f3, f4, f5;
};

// Shared by DrawPodpisProhlaseni and FillPodpis, so a field moved here moves together with its
// value. The tops are chained and must be set in this order: for r.top = 1000, f1 lies at 850, f3
// at 750, f4 at 580 and f5 at 450. Only f2 hangs directly on the rectangle, at 960.
DpzvPodpisPole dpzvPodpisPole(const SestRect& r)
{
    DpzvPodpisPole p;
    SetSestRectWH(p.f1, r.left + 20, r.top - 150, 1700, 60);
    SetSestRectWH(p.f2, r.left + 530, r.top - 40, 100, 60);
    SetSestRectWH(p.f3, p.f1.left, p.f1.top - 100, 1700, 60);
    SetSestRectWH(p.f4, p.f1.left, p.f3.top - 170, 1700, 60);
    SetSestRectWH(p.f5, p.f1.left, p.f4.top - 130, 400, 60);
    return p;
}

} // namespace

void CBoSestDpzVd2::DrawPodpis(CAoSestStrana& page, const SestRect& r, bool priloha) const
{
    const QString prohlaseni =
        priloha ? QStringLiteral("PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TÉTO PŘÍLOZE K "
                                 "VYÚČTOVÁNÍ JSOU PRAVDIVÉ A ÚPLNÉ\nA STVRZUJI JE SVÝM PODPISEM")
                : QStringLiteral("PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TOMTO VYÚČTOVÁNÍ "
                                 "JSOU PRAVDIVÉ A ÚPLNÉ\nA STVRZUJI JE SVÝM PODPISEM");
    // The two lines of the declaration stand 70 and 35 above the frame, outside the rectangle, so
    // that space must be free on the sheet.
    DrawPodpisProhlaseni(page, r, prohlaseni, 70, 35);
}

void CBoSestDpzVd2::DrawPodpisProhlaseni(CAoSestStrana& page, const SestRect& r,
                                         const QString& prohlaseni, int dy, int krok) const
{
    DrawSestCell(page, r, -1, 20, -15, QStringLiteral("Údaje o zástupci:"), 0x107, {}, kDpzvRamecek,
                 0, 0, false);
    const int w = std::abs(r.right - r.left);
    DpzvRadkyNaStred(page, r.left + w / 2, prohlaseni, 0x109, r.top + dy, krok);
    const DpzvPodpisPole p = dpzvPodpisPole(r);
    DpzvHreben(page, p.f1, QStringLiteral("Jméno(-a) a příjmení / Název právnické osoby"));
    DpzvHreben(page, p.f2, QStringLiteral("Kód zástupce:"));
    DpzvHreben(page, p.f3,
               QStringLiteral("Datum narození / Evidenční číslo osvědčení daňového poradce / IČ "
                              "právnické osoby"));
    DpzvHreben(page, p.f4, QStringLiteral("Jméno(-a) a příjmení / Vztah k právnické osobě"));
    DpzvHreben(page, p.f5, QStringLiteral("Datum"));
    SestRect den;
    // A second, frameless pass over the date comb adds ticks 30 high at a step of 100, separating
    // day, month and year. It is only 300 wide so that the four boxes of the year are not divided.
    SetSestRectWH(den, p.f5.left, p.f5.top, 300, 60);
    DrawSestCellOval(page, den, -1, 0, 0, QString(), 0, {30, 30, 100, 100}, 0, kDpzvCarka,
                     kDpzvCarka);
    // These two captions stand 110 and 70 above f4, over the comb's own caption at 40.
    DrawStyledText2At(page, QPoint(p.f4.left, p.f4.top), 0, 110,
                      QStringLiteral("Fyzická osoba oprávněná k podpisu \n@(je-li daňový subjekt "
                                     "či zástupce právnickou osobou),"),
                      0x108, 8, 0, 0);
    DrawStyledText2At(page, QPoint(p.f4.left, p.f4.top), 0, 70,
                      QStringLiteral("s uvedením vztahu k právnické osobě \n@(např. jednatel, "
                                     "pověřený pracovník apod.)"),
                      0x108, 8, 0, 0);
    SestRect s;
    // The frame begins 1120 right of r.left and is 600 wide, so it ends at 1720, flush with the
    // right end of the name combs.
    SetSestRectWH(s, p.f5.left + 1100, p.f5.top, 600, 120);
    DrawSestCellOval(page, s, -1, 0, 0, QString(), 0, {}, kDpzvRamecek, 0, 0);
    DrawTextLinesCentered(page, QPoint(s.left, 0), QSize(600, 0),
                          QStringLiteral("Vlastnoruční podpis\ndaňového subjektu / osoby "
                                         "oprávněné k podpisu"),
                          7, s.top + 55, 25);
    DrawTextLinesCentered(page, QPoint(r.left, 0), QSize(w, 0), QStringLiteral("Otisk\nrazítka"), 7,
                          r.bottom + 115, 25);
}

// Needs the same rectangle as the drawn block. Only the signing person and the date are written,
// and the representative's fields stay blank for filling in by hand. The date comes from Dnes, so
// a clock given to SetHodiny decides it.
void CBoSestDpzVd2::FillPodpis(CAoSestStrana& page, const SestRect& r) const
{
    const DpzvPodpisPole p = dpzvPodpisPole(r);
    QString jmeno;
    QString telefon;
    FormatVyrizuje(jmeno, telefon, false, true);
    DpzvDoBoxu(page, p.f4, jmeno, 9);
    DpzvDoBoxu(page, p.f5, FormatDatum8(Dnes()), 9);
}
