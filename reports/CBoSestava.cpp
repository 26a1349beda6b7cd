/*
 * Supplies what the individual reports share: the parameters and contact data, access to the
 * session, texts in the user's language, page lookup, and the common header and footer.
 * PreparePages has the derived class build its sheets and then sets the page range on which lookup
 * and numbering rest, so it comes before drawing. On each page DrawHlavickaStrany sets the drawing
 * area in CAoTiskInfo, which DrawPaticka and the report's own drawing then use. The date functions
 * fall back to a text or a null date when a parameter date is not valid, and the last group
 * composes the name and phone of the contact person.
 */
#include "reports/CBoSestava.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/FormatPocty.h"
#include "common/Language.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CAoPlatbaInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>

// The print time is taken once here, so all pages of one run carry the same date.
CBoSestava::CBoSestava(int kind, const CAoSestParam& params)
    : m_druh(kind), m_param(params), m_casTisku(COleDateTime::GetCurrentTime())
{
    m_datumNavic.SetStatus(COleDateTime::null);
}

CBoSestava::CBoSestava(int kind, CDBSestavy* context, const CAoSestParam& params)
    : CBoSestava(kind, params)
{
    // Must be set before GetCasovyStav, which reads the session through it.
    m_kontext = context;
    const CBoCasovyStav* stav = GetCasovyStav();
    // A null context ends here too, which is why context is used below without a test. The
    // contact, language and employer then keep their initial values.
    if (!stav)
        return;
    const CBoUzivatelHodnoty& uzivatel = stav->GetUzivatelRef().GetHodnoty();
    m_kontakt.telefon = uzivatel.telefon;
    m_kontakt.email = uzivatel.uzivemail;
    m_kontakt.linka = uzivatel.tel_linka;
    // A form names who filled it in by his name, never by his login name.
    m_kontakt.celeJmeno = stav->GetUzivatelRef().GetCeleJmeno();
    // A user without a separate surname is represented by the full name, so this field is empty
    // only if that is empty too.
    m_kontakt.prijmeni = uzivatel.prijmeni.isEmpty() ? m_kontakt.celeJmeno : uzivatel.prijmeni;
    m_kontakt.jmeno = uzivatel.pjmeno;
    // Languages 2 (English) and 3 (German) have tables of their own; every other value is the
    // program's own texts.
    const CBoUzivatel& prihlaseny = stav->GetUzivatelRef();
    if (uzivatel.jazyk == 2 || uzivatel.jazyk == 3)
        SetJazyk(uzivatel.jazyk, prihlaseny.GetJazykModul());
    m_textOsobniUdaje = stav->GetSestParam().GetTextOOU();
    m_zamestnavatel = context->GetHlavickaOrganizace();
    if (CDaoZulpasDataFirma* data = context->GetData<CDaoZulpasDataFirma>()) {
        data->GetFirmaOrganizaceText(m_firmaText);
        // A nonzero seat of the user replaces the header organisation taken above with whatever
        // the lookup returns; zero keeps it.
        if (uzivatel.uzivsidlo != 0)
            m_zamestnavatel = data->FindOrganAdresa(uzivatel.uzivsidlo);
    }
}

// From here on this month takes precedence over the session's current one in FindAktualniObdobi.
void CBoSestava::SetMesic(const CBoMesicKontext& mesic)
{
    m_aktualni = mesic.GetAktualniObdobi();
}

// The order is the month given by SetMesic, then the session's, then nothing. Callers must handle
// the empty result, which comes when there is no session either.
std::optional<CAoObdobi> CBoSestava::FindAktualniObdobi() const
{
    if (m_aktualni)
        return m_aktualni;
    if (const CBoCasovyStav* stav = GetCasovyStav())
        return stav->GetAktualni();
    return std::nullopt;
}

CBoCasovyStav* CBoSestava::GetCasovyStav() const
{
    return m_kontext ? m_kontext->GetCasovyStav() : nullptr;
}

qint32 CBoSestava::GetOrgFirmy() const
{
    const CBoCasovyStav* stav = GetCasovyStav();
    // 0 stands for no session, so callers should not take it for the id of an organisation.
    return stav ? stav->GetOrganizaceId() : 0;
}

const CBoMesicKontext* CBoSestava::FindKontext() const
{
    return m_kontext ? m_kontext->FindKontext() : nullptr;
}

// A missing context or month gives null at either step, so the result has to be tested before use.
const CBoSlozkyStav* CBoSestava::FindSlozky() const
{
    const CBoMesicKontext* kontext = FindKontext();
    return kontext ? &kontext->GetSlozkyStav() : nullptr;
}

const CAoSestStrana* CBoSestava::GetTiskStrana(const CAoTiskInfo* info) const
{
    if (!info)
        return nullptr;
    // Page numbers run on from the report's first page: with a first page of 5, page 7 is index 2.
    // Pages outside the report give null. The pointer leads into m_definice, so don't keep it
    // across a rebuild.
    const int index = info->m_nCurPage - m_prvniStrana;
    if (index < 0 || index >= static_cast<int>(m_definice.PocetStran()))
        return nullptr;
    return &m_definice.GetStrana(static_cast<std::size_t>(index));
}

bool CBoSestava::IsPortrait(const CAoTiskInfo* info) const
{
    const CAoSestStrana* strana = GetTiskStrana(info);
    // A page with no definition counts as portrait, which also covers a report that has not built
    // its pages.
    return !strana || strana->m_portrait != 0;
}

QString CBoSestava::GetPageTitle(const CAoTiskInfo* info) const
{
    const CAoSestStrana* strana = GetTiskStrana(info);
    return strana ? strana->m_prenasenyTitul : QString();
}

int CBoSestava::PreparePages(int firstPage)
{
    // The pages are built first because their number decides the range: 4 pages from page 3 on
    // give 3 to 6. With none, the last page is one less than the first, and the total comes out as
    // 0.
    const int count = BuildPages();
    m_prvniStrana = firstPage;
    m_posledniStrana = firstPage + count - 1;
    return count;
}

// Used by reports that do not override it. The header comes first because it also resets the
// origin from which the message is placed.
void CBoSestava::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    if (!m_print)
        return;
    m_print->SelectFont(266);
    m_print->TextLeft(
        m_originX + 200, m_originY - 900,
        QStringLiteral("Sestavu nelze zobrazit - buď slouží pouze pro výstup do souboru, nebo "
                       "není implementována."),
        0, 0);
}

void CBoSestava::SetupDC(CAoTiskInfo& info)
{
    // Landscape pages would each need a report of their own to turn the device; the page's
    // own flag says the same for every report.
    if (m_print)
        m_print->SetOrientation(IsPortrait(&info) ? 1 : 2, info);
}

// Language 1 without a table means that the caller has made no choice, and the report's own
// language and table are filled in. Any other combination is left alone, so a caller can still
// force a language.
void CBoSestava::urcitJazyk(quint8& jazyk, const platform::StringTables*& modul) const
{
    if (jazyk == 1 && !modul) {
        jazyk = m_jazyk;
        modul = m_jazykModul;
    }
}

QString CBoSestava::LoadText(int id, quint8 jazyk, const platform::StringTables* modul) const
{
    urcitJazyk(jazyk, modul);
    QString text;
    LoadStringJazyk(text, id, jazyk, modul);
    return text;
}

// The header resets the origin to zero, so a report that needs another one sets it after drawing
// the header.
void CBoSestava::SetPageOrigin(int x, int y)
{
    m_originX = x;
    m_originY = y;
}

QString CBoSestava::GetStranaText(const CAoTiskInfo& info, const QString& pokracovani) const
{
    // Counts within the report: page 4 of a report on pages 3 to 6 is "2 / 4", and with the
    // continuation "X" it is "(2 / 4)...X".
    const int n = info.m_nCurPage - m_prvniStrana + 1;
    const int m = m_posledniStrana - m_prvniStrana + 1;
    const QString text = QString::number(n) + QStringLiteral(" / ") + QString::number(m);
    if (pokracovani.isEmpty())
        return text;
    return QLatin1Char('(') + text + QStringLiteral(")...") + pokracovani;
}

QString CBoSestava::GetObdobiText(quint8 jazyk, const platform::StringTables* modul) const
{
    const CAoObdobi& od = m_param.obdobiOd;
    // A start month outside 1 to 12, or a year up to 1990, means that no usable period is set, and
    // text 1526 is printed instead.
    if (od.GetMesic() >= 1 && od.GetMesic() <= 12 && od.GetRok() > 1990) {
        // FormatObdobiOdDo is a free function and does not know the report's language, so the
        // language is settled before the call; LoadText does this for itself.
        urcitJazyk(jazyk, modul);
        return FormatObdobiOdDo(od, m_param.obdobiDo, jazyk, modul);
    }
    return LoadText(1526, jazyk, modul);
}

namespace {

bool platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

QString CBoSestava::GetDatumVytvoreni(quint8 jazyk, const platform::StringTables* modul) const
{
    return platne(m_param.vytvor_dat) ? FormatDatum(m_param.vytvor_dat)
                                      : LoadText(5575, jazyk, modul);
}

QString CBoSestava::GetDatumVyuctovani(quint8 jazyk, const platform::StringTables* modul) const
{
    return platne(m_param.vyuct_dat) ? FormatDatum(m_param.vyuct_dat)
                                     : LoadText(5575, jazyk, modul);
}

// Unlike GetDatumVyuctovani, this leaves the text empty when there is no valid date, for places
// where a substitute text would be out of place.
QString CBoSestava::GetDatumVyuctovaniText() const
{
    return platne(m_param.vyuct_dat) ? FormatDatum(m_param.vyuct_dat) : QString();
}

void CBoSestava::DrawPaticka(const CAoTiskInfo& info, const QString& text)
{
    if (!m_print)
        return;
    // The header has set the drawing area, print shift included; the footer line lies 5 mm
    // below its bottom on portrait pages and on it on landscape ones.
    const bool portrait = info.Vyska() > info.Sirka();
    const int paticka = portrait ? info.m_bottom - 50 : info.m_bottom;
    m_print->TextLeft(m_originX + info.m_left, m_originY + paticka + 50, text, 0, 0);
}

void CBoSestava::DrawHlavicka(CAoTiskInfo& info, const QString& pokracovani, bool skrytObdobi,
                              bool skrytStav, quint8 jazyk, const platform::StringTables* modul)
{
    // Without a page definition the period line carries no additions from m_titul1 or m_titul2.
    DrawHlavickaStrany(info, nullptr, pokracovani, skrytObdobi, skrytStav, jazyk, modul);
}

void CBoSestava::DrawHlavickaStrany(CAoTiskInfo& info, const CAoSestStrana* strana,
                                    const QString& pokracovani, bool skrytObdobi, bool skrytStav,
                                    quint8 jazyk, const platform::StringTables* modul)
{
    // This bit drops the header's texts alone. The drawing area is still set, and the personal
    // data notice below does not depend on it.
    const bool bezTextu = (m_param.GetTisknout() & CAoSestParam::kTiskBezHlavicky) != 0;
    const int n = info.m_nCurPage - m_prvniStrana + 1;
    // The print shift of the parameters moves the whole page; turned to landscape, the
    // paper's shifts swap axes.
    const bool portrait = info.Vyska() > info.Sirka();
    const int sirka = info.Sirka();
    const int x0 = portrait ? m_param.GetPosunX() : m_param.GetPosunY();
    const int y0 = portrait ? m_param.GetPosunY() : m_param.GetPosunYNaSirku();
    int y1 = y0 - 50;
    int y2 = y0 - 100;
    int y3 = y0 - 2800;
    if (portrait) {
        info.m_left = x0 + 120;
        info.m_right = x0 + 1950;
        // Pay slips use what the paper gives them, centred when it is narrower than 202 mm.
        if (m_druh == 12) {
            const int d = sirka < 2020 ? sirka - 2020 : 0;
            // The area keeps its width of 1950 and moves left by half of what the paper lacks: at
            // a width of 1900, d is -120, so the edges are x0 - 20 and x0 + 1930.
            info.m_left = x0 + d / 2 + 40;
            info.m_right = x0 + d / 2 + 1990;
        }
        info.m_top = y0 - 150;
        info.m_bottom = y0 - 2750;
    } else {
        // Landscape replaces all three line positions as well as the area, so a change to the
        // portrait values above has no effect here.
        y1 = y0 - 100;
        y2 = y0 - 150;
        y3 = y0 - 1900;
        info.m_left = x0 + 100;
        info.m_right = x0 + 2800;
        info.m_top = y0 - 200;
        info.m_bottom = y0 - 1900;
    }
    m_originX = 0;
    m_originY = 0;
    // The area and the origin are already set at this point, so a caller can rely on them even
    // when nothing is printed.
    if (!m_print)
        return;
    const int left = info.m_left;
    const int right = info.m_right;
    if (!bezTextu) {
        // The report's name prints whole up to two thirds of the line; the firm's name, a value
        // that may be shortened, takes what is left of it, 5 mm apart.
        const QString nazev = m_param.popis.section(QLatin1Char('\n'), 0, 0);
        // The font must be selected before TextWidth, because the measured width decides how the
        // line is shared.
        m_print->SelectFont(8);
        // On a portrait page the line is 1830 wide, so the name gets at most 1220. A name
        // measuring 500 takes 510, which leaves 1830 - 510 - 50 = 1270 for the firm.
        const int sirkaNazvu = std::min(m_print->TextWidth(nazev, 0) + 10, (right - left) * 2 / 3);
        m_print->TextLeft(left, y1, m_firmaText, right - left - sirkaNazvu - 50, 0);
        m_print->TextRight(right, y1, nazev, sirkaNazvu, 0);
        m_print->SelectFont(10);
        m_print->Line(left, y2 + 10, right, y2 + 10, 2, false);
        if (!skrytStav)
            m_print->TextRight(right, y2, GetStavText(jazyk, modul), right - left, 0);
        QString obdobi = LoadText(6642, jazyk, modul) + GetObdobiText(jazyk, modul);
        // The page's own titles are added to the period text before it is printed, so hiding the
        // period hides them too.
        if (strana && !strana->m_titul1.isEmpty())
            obdobi += QStringLiteral(" << ") + strana->m_titul1 + QStringLiteral(" >> ");
        if (strana && !strana->m_titul2.isEmpty())
            obdobi += QStringLiteral(" / ") + strana->m_titul2;
        if (!skrytObdobi)
            m_print->TextLeft(left, y2, obdobi, right - left, 0);
        m_print->TextRight(right, y3, GetStranaText(info, pokracovani), right - left, 0);
        m_print->TextLeft(left, y3, FormatDatum(m_casTisku), right - left, 0);
    }
    // Three bits choose where the notice goes, and MaUpozorneniOsobniUdaje decides for this page.
    // The user's own wording wins over text 7039.
    if (m_param.informace & 0x00E0) {
        m_print->SelectFont(7);
        if (MaUpozorneniOsobniUdaje(n))
            m_print->TextLeft(left + 200, y3 - 10,
                              m_textOsobniUdaje.isEmpty() ? LoadText(7039, jazyk, modul)
                                                          : m_textOsobniUdaje,
                              right - left - 200, 0);
    }
    m_print->SelectFont(8);
    // What the caller draws next starts with font 10, whichever branches ran above.
    m_print->SelectFont(10);
}

QString CBoSestava::GetStavText(quint8 jazyk, const platform::StringTables* modul) const
{
    const bool vyuctovano = platne(m_param.vyuct_dat);
    // These reports print one statement: the settlement date if there is one, otherwise text 6645
    // for a period that starts before the current one, and nothing for a current or later period.
    if (m_druh == 20 || m_param.typ_lst == 4) {
        if (vyuctovano)
            return LoadText(6644, jazyk, modul) + QLatin1Char(' ') + FormatDatum(m_param.vyuct_dat);
        // Without a current period the comparison runs against a default CAoObdobi.
        const CAoObdobi aktualni = FindAktualniObdobi().value_or(CAoObdobi());
        return m_param.obdobiOd.IsBefore(aktualni) ? LoadText(6645, jazyk, modul) : QString();
    }
    QString text;
    if (platne(m_param.vytvor_dat)) {
        const QString cas = FormatDatum(m_param.vytvor_dat) + QLatin1Char(' ') +
                            m_param.vytvor_dat.Format(u"%H:%M:%S");
        // The loaded text is the format string and the time its single argument, so a translation
        // has to keep the placeholder.
        text = platform::formatPrintf(LoadText(6646, jazyk, modul), {cas});
    }
    if (vyuctovano)
        return text + LoadText(6643, jazyk, modul) + QLatin1Char(' ') +
               FormatDatum(m_param.vyuct_dat);
    // Text 5575 follows the creation time directly, or stands alone when the creation date is not
    // valid.
    return text + LoadText(5575, jazyk, modul);
}

bool CBoSestava::MaUpozorneniOsobniUdaje(int n) const
{
    // 0x20 puts the notice on the first page and 0x40 on each page. The three bits are compared as
    // one value, so 0, 0x80 or a combination such as 0x60 gives no notice.
    switch (m_param.informace & 0x00E0) {
    case 0x20:
        return n == 1;
    case 0x40:
        return true;
    default:
        return false;
    }
}

COleDateTime CBoSestava::GetDatumVytvoreniDate() const
{
    // Whatever is wrong with the parameter, callers get the same null date and have one case to
    // test.
    return platne(m_param.vytvor_dat) ? m_param.vytvor_dat : InitDatumNull();
}

COleDateTime CBoSestava::GetDatumVyuctovaniDate() const
{
    return platne(m_param.vyuct_dat) ? m_param.vyuct_dat : InitDatumNull();
}

COleDateTime CBoSestava::GetNow()
{
    return COleDateTime::GetCurrentTime();
}

bool CBoSestava::ObdobiObsahuje(quint16 kod) const
{
    const CAoObdobi& od = m_param.obdobiOd;
    const CAoObdobi& po = m_param.obdobiDo;
    // The loop ends at the last month by equality, so an end before the start has to be refused
    // here or it would step past it.
    if (od.GetMesic() < 1 || od.GetMesic() > 12 || po.IsBefore(od))
        return false;
    // Both ends belong to the period: November to February tests four months, crossing the year
    // through Next.
    for (CAoObdobi mesic = od;; mesic.Next()) {
        if (GetObdobiKod(mesic) == kod)
            return true;
        if (mesic == po)
            return false;
    }
}

COleDateTime CBoSestava::GetDatumVyplaty(int mode) const
{
    // Mode 1 computes the payday from the configuration; any other mode takes the settlement date.
    if (mode != 1)
        return GetDatumVyuctovaniDate();
    const CBoCasovyStav* stav = GetCasovyStav();
    const CAoObdobi& od = m_param.obdobiOd;
    if (!stav || od.GetMesic() < 1 || od.GetMesic() > 12)
        return InitDatumNull();
    const CAoStavKonfig& konfig = stav->GetKonfigRef();
    // The flag places the payday in the period's first month itself; without it the payday falls
    // in the month after.
    const CAoObdobi mesic = konfig.vpocmesv ? od : od.GetNext();
    // A payday beyond the end of the month moves to its last day: 31 in April becomes 30.
    const int den = std::min<int>(konfig.denvyplaty, GetPocetDnu(mesic.GetMesic(), mesic.GetRok()));
    const COleDateTime datum(mesic.GetRok(), mesic.GetMesic(), den, 0, 0, 0);
    return platne(datum) ? datum : InitDatumNull();
}

QString CBoSestava::GetDatumVyplatyText(quint8 jazyk, const platform::StringTables* modul) const
{
    const QString text = GetDatumVyplatyText2();
    return text.isEmpty() ? LoadText(5575, jazyk, modul) : text;
}

QString CBoSestava::GetDatumVyplatyText2() const
{
    // The mode is the first line of the text parameter. An empty or non-numeric line converts to 0
    // and so selects the settlement date.
    const int mode = m_param.txt_param.section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    const COleDateTime datum = GetDatumVyplaty(mode);
    return platne(datum) ? FormatDatum(datum) : QString();
}

QString CBoSestava::GetDatumSplatnosti(quint16 kodPlatby, qint32 vychoziPrijemce) const
{
    // A session can be reached only through m_kontext, so this test also covers the dereference
    // below.
    if (!platne(m_param.vyuct_dat) || !GetCasovyStav())
        return {};
    const CAoBankSpojeni* spojeni = m_kontext->GetVychoziSpojeni();
    const CAoPlatbaInfo info =
        CDBSestavyPlatby(*m_kontext)
            .GetPlatbaInfo(kodPlatby, spojeni ? spojeni->bspoj_id : 0, vychoziPrijemce);
    // The payment's term is counted in working days from the settlement date, by the calendar
    // rules of the configuration.
    return FormatDatum(
        GetCasovyStav()->GetKonfigRef().AddPracovniDny(m_param.vyuct_dat, info.splat_dny));
}

namespace {

// A field with characters but only blanks contributes an empty text.
QString hodnota(const QString& pole)
{
    return pole.trimmed().isEmpty() ? QString() : pole;
}

bool neprazdne(const QString& pole)
{
    return !pole.trimmed().isEmpty();
}

// "123" with "45" gives "123 (l. 45)"; without a phone the extension stands alone as "(l. 45)".
QString sLinkou(const QString& telefon, const QString& linka)
{
    const QString l = QStringLiteral("(l. ") + linka + QLatin1Char(')');
    return telefon.isEmpty() ? l : telefon + QLatin1Char(' ') + l;
}

// The added text is not tested here. Callers do that, since an empty one would leave a trailing
// comma.
void pripojit(QString& jmeno, const QString& text)
{
    jmeno = jmeno.isEmpty() ? text : jmeno + QStringLiteral(", ") + text;
}

} // namespace

// The six lines have a fixed order. For the name and the phone an empty line keeps the user's own
// contact, while a line of blanks erases it, so the lines must not be trimmed on the way in.
void CBoSestava::SetVyrizujeRadky(const QString& text)
{
    const auto radek = [&text](int n) { return GetSubString(text, n, QLatin1Char('\n')); };
    m_vyrizuje.jmeno = radek(0);
    m_vyrizuje.cast1 = radek(1);
    m_vyrizuje.cast2 = radek(2);
    m_vyrizuje.telefon = radek(3);
    m_vyrizuje.linka = radek(4);
    m_vyrizuje.text = radek(5);
}

void CBoSestava::FormatKontakt(QString& jmeno, QString& telefon, bool spojit) const
{
    jmeno = m_kontakt.celeJmeno;
    // The phone is returned in its own variable even when it is also joined to the name, so a
    // caller prints one or the other.
    telefon =
        m_kontakt.linka.isEmpty() ? m_kontakt.telefon : sLinkou(m_kontakt.telefon, m_kontakt.linka);
    if (spojit && !telefon.isEmpty())
        pripojit(jmeno, telefon);
}

void CBoSestava::FormatKontaktEmail(QString& jmeno, QString& telefon, QString& email,
                                    bool spojitTelefon, bool spojitEmail) const
{
    // The phone is joined before the e-mail, which gives the order name, phone, e-mail.
    FormatKontakt(jmeno, telefon, spojitTelefon);
    email = m_kontakt.email;
    if (spojitEmail && !email.isEmpty())
        pripojit(jmeno, email);
}

void CBoSestava::vyrizujeZaver(QString& jmeno, QString& telefon, bool spojitTelefon,
                               bool spojitText) const
{
    const Vyrizuje& v = m_vyrizuje;
    if (!v.telefon.isEmpty())
        telefon = hodnota(v.telefon);
    if (!v.linka.isEmpty()) {
        // A blank extension clears the whole phone, including one given in the line before it.
        if (!neprazdne(v.linka))
            telefon.clear();
        else
            telefon = sLinkou(neprazdne(v.telefon) ? telefon : QString(), v.linka);
    }
    if (spojitText && !v.text.isEmpty()) {
        // The text stands alone when there is no name, and a blank text leaves the name as it was.
        if (jmeno.isEmpty() || !neprazdne(v.text)) {
            if (neprazdne(v.text))
                jmeno = v.text;
        } else {
            jmeno += QStringLiteral(", ") + v.text;
        }
    }
    // The phone goes last, after the added text, and in the form the overrides above have given
    // it.
    if (spojitTelefon && !telefon.isEmpty())
        pripojit(jmeno, telefon);
}

void CBoSestava::FormatVyrizuje(QString& jmeno, QString& telefon, bool spojitTelefon,
                                bool spojitText) const
{
    // The phone is not joined yet, because vyrizujeZaver may still replace it and does the joining
    // itself.
    FormatKontakt(jmeno, telefon, false);
    const Vyrizuje& v = m_vyrizuje;
    // A full name wins over the two parts, and the parts over the user's own name. The space goes
    // in only when both parts have visible characters.
    if (!v.jmeno.isEmpty()) {
        jmeno = hodnota(v.jmeno);
    } else if (!v.cast1.isEmpty() || !v.cast2.isEmpty()) {
        jmeno = hodnota(v.cast1);
        if (neprazdne(v.cast1) && neprazdne(v.cast2))
            jmeno += QLatin1Char(' ');
        jmeno += hodnota(v.cast2);
    }
    vyrizujeZaver(jmeno, telefon, spojitTelefon, spojitText);
}

void CBoSestava::FormatVyrizujeJmeno(QString& jmeno, QString& telefon, bool spojitTelefon,
                                     bool spojitText) const
{
    FormatKontakt(jmeno, telefon, false);
    // The first name goes before the surname if both are known; otherwise the full name from
    // FormatKontakt stays.
    if (!m_kontakt.jmeno.isEmpty() && !m_kontakt.prijmeni.isEmpty())
        jmeno = m_kontakt.jmeno + QLatin1Char(' ') + m_kontakt.prijmeni;
    const Vyrizuje& v = m_vyrizuje;
    // Here the two parts win over the full name, the reverse of FormatVyrizuje, because they allow
    // the order to be chosen.
    if (!v.cast1.isEmpty() && !v.cast2.isEmpty()) {
        // Both parts: the second (the first name) before the first (the surname).
        jmeno = hodnota(v.cast2);
        if (neprazdne(v.cast1) && neprazdne(v.cast2))
            jmeno += QLatin1Char(' ');
        jmeno += hodnota(v.cast1);
    } else if (!v.jmeno.isEmpty()) {
        jmeno = hodnota(v.jmeno);
    } else if (!v.cast1.isEmpty() || !v.cast2.isEmpty()) {
        // Two filled parts were handled above, so one of these is empty and no space is needed.
        jmeno = hodnota(v.cast1) + hodnota(v.cast2);
    }
    vyrizujeZaver(jmeno, telefon, spojitTelefon, spojitText);
}

QString FormatObdobiOdDo(const CAoObdobi& od, const CAoObdobi& po, quint8 jazyk,
                         const platform::StringTables* modul)
{
    // A period of one month prints as one name without a dash.
    if (od == po)
        return po.FormatNazevMesice(1, jazyk, modul);
    // Mode = a reference year: the start's year is shown only when it differs from the end's.
    return od.FormatNazevMesice(po.GetRok(), jazyk, modul) + QStringLiteral(" - ") +
           po.FormatNazevMesice(1, jazyk, modul);
}

QString FormatPulDny(const QString& pulDny)
{
    // The input counts half days: "5" gives "2 a 1/2 dne", and "4" goes to FormatDny as 2. Text
    // that is not a number counts as 0.
    const int n = pulDny.trimmed().toInt();
    if (n % 2 != 0)
        return QStringLiteral("%1 a 1/2 dne").arg(n / 2);
    return FormatDny(n / 2);
}
