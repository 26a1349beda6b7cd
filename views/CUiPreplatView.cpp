/*
 * Lists month rows with six summed amounts each and unfolds one month into its tax office rows.
 * m_okno decides which year's end the list runs to, m_otevreny which month is unfolded, and
 * m_uzavrenyRok, when not 0, which archive year the month commands refer to. OnCommand asks
 * GetCommandState first, changes these fields and calls Obnovit. The data of a row tells its kind:
 * a month carries its period key, an office its negated organisation id.
 */
#include "views/CUiPreplatView.h"

#include "common/CAoObdobiInline.h"
#include "common/Money.h"
#include "forms/FirmaData.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "ui/ListView.h"
#include "views/CUiStavMesDanDlg.h"
#include "views/SousedniRadek.h"

#include <QPalette>

namespace {

constexpr int kPreplatPrvniNadpis = 5796;
constexpr int kPreplatSirky[] = {140, 100, 100, 100, 100, 100, 100};
constexpr int kPreplatFormaty[] = {kColFmtLeft,  kColFmtRight, kColFmtRight, kColFmtRight,
                                   kColFmtRight, kColFmtRight, kColFmtRight};

// Sum s[i] ends up in column i + 1, after the name. The amounts stay in hundredths until texty
// formats them.
struct PreplatSumy
{
    qint64 s[6] = {0, 0, 0, 0, 0, 0};

    void pricist(const CAoStavDan& d)
    {
        // Addition groups from the left, so the cast on the first operand carries the whole sum in
        // 64 bits.
        s[0] += qint64(d.vraceno_slv) + d.vraceno_dan + d.vraceno_rok + d.vraceno_mes;
        s[1] += qint64(d.preplslv) + d.prepldan + d.preplrok + d.preplmes;
        s[2] += qint64(d.preplslvpo1) + d.prepldanpo1 + d.preplrokpo1 + d.preplmespo1;
        s[3] += d.vraceno_dansr;
        s[4] += d.prepldansr;
        s[5] += d.prepldansrpo1;
    }

    // Whole crowns of the hundredths, with a blank between thousands.
    QStringList texty(const QString& prvni) const
    {
        QStringList vysledek{prvni};
        // The division cuts the hundredths off after summing, so a month can show more than its
        // offices added up: two offices with 150 each show 1 and 1, their month shows 3.
        for (const qint64 castka : s)
            vysledek.append(FormatCastka(castka / 100));
        return vysledek;
    }
};

} // namespace

CUiPreplatView::CUiPreplatView(CZulpasListHost* host, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CZulpasList(host, parent, kontext)
{
    // The view starts with the processed month as its window and unfolded; without an open time
    // state both periods keep their default value.
    if (Kontext().GetCasovyStav())
        m_okno = m_otevreny = Kontext().GetAktualniObdobi();
}

QColor CUiPreplatView::GetTextColor(qint64) const
{
    return palette().color(QPalette::WindowText);
}

bool CUiPreplatView::HasColumnFont(int column) const
{
    // Columns 1 and 4 hold s[0] and s[3], the vraceno sums, and share the font of the name column.
    return column == 0 || column == 1 || column == 4;
}

int CUiPreplatView::GetColumnFont(int column) const
{
    return HasColumnFont(column) ? 10 : 8;
}

void CUiPreplatView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 7, kPreplatPrvniNadpis, kPreplatSirky, kPreplatFormaty);
}

QStringList CUiPreplatView::GetSloupce(const CAoStavMes& mesic) const
{
    PreplatSumy sumy;
    // Entries of another organisation kind are passed over here as in FillRows, so the sums cover
    // the same entries as the office rows below the month.
    for (const CAoStavDan& urad : mesic.items)
        if (urad.druh_org == kDruhFinancniUrad)
            sumy.pricist(urad);
    return sumy.texty(ObdobiFromKod(mesic.key).FormatNazevMesice(1));
}

QStringList CUiPreplatView::GetSloupce(const CAoStavDan& urad) const
{
    PreplatSumy sumy;
    sumy.pricist(urad);
    QString nazev;
    // The address lookup is made with an open time state; otherwise the name stays empty and the
    // amounts are still formatted.
    if (Kontext().GetCasovyStav())
        nazev = FirmaData::OrganAdresa(Kontext(), urad.key).FormatNazevMisto();
    return sumy.texty(nazev);
}

void CUiPreplatView::FillRows(int /*viewId*/)
{
    if (!Kontext().GetCasovyStav())
        return;
    const CAoObdobi zpracovavane = Kontext().GetAktualniObdobi();
    // Within the processed year the list ends at the processed month, in another year at December.
    // With 5/2024 processed, a window of 3/2024 ends at 5/2024 and one of 3/2023 at 12/2023.
    const CAoObdobi konec =
        m_okno.GetRok() == zpracovavane.GetRok() ? zpracovavane : CAoObdobi(12, m_okno.GetRok());
    for (const CAoStavMes& mesic : Kontext().GetStavMes().GetList()) {
        const CAoObdobi obdobi = ObdobiFromKod(mesic.key);
        // Distance in months back from the end; 0 to 12 is shown, which makes thirteen months.
        // With the end at 5/2024, 5/2023 gives 12 and is shown, 4/2023 gives 13 and is skipped.
        const int d =
            (int(konec.GetRok()) - obdobi.GetRok()) * 12 + konec.GetMesic() - obdobi.GetMesic();
        // Stopping here relies on the records running from older to newer: after the first month
        // past the end no earlier one may follow.
        if (d < 0)
            break;
        if (d > 12)
            continue;
        const QStringList texty = GetSloupce(mesic);
        // The latest month comes first: each month goes on top.
        if (SetListItem(this, 0, 0, texty.at(0), mesic.key, 0) < 0)
            continue;
        for (int s = 1; s < 7; ++s)
            SetListItem(this, 0, s, texty.at(s));
        if (!(obdobi == m_otevreny))
            continue;
        // The open month has just gone in at row 0, so its offices start at row 1; later months
        // put on top push the whole block down.
        int row = 1;
        for (const CAoStavDan& urad : mesic.items) {
            if (urad.druh_org != kDruhFinancniUrad)
                continue;
            const QStringList radek = GetSloupce(urad);
            // The negated id keeps office rows apart from month rows: OnCommand and IsRowShaded go
            // by the sign.
            if (SetListItem(this, row, 0, radek.at(0), -qint64(urad.key), kIkonaUrad) < 0)
                break;
            for (int s = 1; s < 7; ++s)
                SetListItem(this, row, s, radek.at(s));
            ++row;
        }
    }
}

CAoObdobi CUiPreplatView::GetObdobiPrikazu(int prikaz) const
{
    const quint16 rok = m_uzavrenyRok != 0          ? m_uzavrenyRok
                        : Kontext().GetCasovyStav() ? Kontext().GetAktualniObdobi().GetRok()
                                                    : 0;
    // The first twelve commands are the months of the base year: 44311 gives month 3.
    if (prikaz >= kCmdPrvniMesic && prikaz < kCmdPrvniMesicMin)
        return CAoObdobi(quint8(prikaz - kCmdPritomnost), rok);
    // The next twelve are the same months a year earlier, 44323 being month 3 again. With 2024
    // processed that is 3/2023; with an archive year chosen both ranges mean that year.
    if (prikaz >= kCmdPrvniMesicMin && prikaz <= kCmdPosledniMesicMin)
        return CAoObdobi(quint8(prikaz - (kCmdPrvniMesicMin - 1)),
                         m_uzavrenyRok != 0 ? rok : quint16(rok - 1));
    return CAoObdobi();
}

bool CUiPreplatView::IsObdobiDostupne(const CAoObdobi& obdobi) const
{
    if (!Kontext().GetCasovyStav())
        return false;
    const CAoObdobi prvni = Kontext().GetCasovyStav()->GetObdobiDatZacatek();
    const CAoObdobi zpracovavane = Kontext().GetAktualniObdobi();
    // Year times 12 plus month makes periods comparable across the turn of the year: 12/2023 gives
    // 24288 and 1/2024 gives 24289.
    const auto poradi = [](const CAoObdobi& o) { return int(o.GetRok()) * 12 + o.GetMesic(); };
    return poradi(obdobi) >= poradi(prvni) && poradi(obdobi) <= poradi(zpracovavane);
}

// Returns 1 for an enabled command, 0 for a disabled one and -1 for one this view does not know.
int CUiPreplatView::GetCommandState(int prikaz) const
{
    if (prikaz == kCmdOprava)
        return GetSelectedRow() >= 0 && GetRowData(GetSelectedRow()) != 0 ? 1 : 0;
    if (prikaz == kCmdPritomnost)
        return Kontext().GetCasovyStav() && !(m_okno == Kontext().GetAktualniObdobi()) ? 1 : 0;
    if (prikaz >= kCmdPrvniMesic && prikaz <= kCmdPosledniMesicMin) {
        const CAoObdobi obdobi = GetObdobiPrikazu(prikaz);
        return IsObdobiDostupne(obdobi) && !(obdobi == m_okno) ? 1 : 0;
    }
    if (prikaz >= kCmdPrvniArchiv && prikaz <= kCmdPosledniArchiv)
        return 1;
    return -1;
}

bool CUiPreplatView::IsCommandChecked(int prikaz) const
{
    if (prikaz == kCmdPritomnost)
        return Kontext().GetCasovyStav() && m_okno == Kontext().GetAktualniObdobi();
    if (prikaz >= kCmdPrvniMesic && prikaz <= kCmdPosledniMesicMin)
        return GetObdobiPrikazu(prikaz) == m_okno;
    // The first archive command stands for the year before the processed one, the tenth for ten
    // years before it.
    if (prikaz >= kCmdPrvniArchiv && prikaz <= kCmdPosledniArchiv)
        return Kontext().GetCasovyStav() &&
               m_uzavrenyRok ==
                   Kontext().GetAktualniObdobi().GetRok() - (prikaz - (kCmdPrvniArchiv - 1));
    return false;
}

void CUiPreplatView::Obnovit()
{
    OnUpdate();
}

bool CUiPreplatView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    // An unknown command is reported as not handled, while a disabled one below counts as handled
    // and does nothing.
    if (stav < 0)
        return false;
    if (stav == 0)
        return true;
    CBoCasovyStav& casovyStav = *Kontext().GetCasovyStav();
    if (prikaz == kCmdOprava) {
        // A month row opens its month; a tax office row (its organisation id negated) is
        // edited in the monthly tax state dialog, whose record buttons walk on to the row
        // below or above (a month row reached so is opened).
        for (;;) {
            const int vybrany = GetSelectedRow();
            if (vybrany < 0)
                return true;
            const qint64 radek = GetRowData(vybrany);
            if (radek >= 0) {
                // Opening a month changes which one is unfolded and leaves the window alone.
                m_otevreny = ObdobiFromKod(quint16(radek));
                Obnovit();
                return true;
            }
            const int vysledek = OpravitUrad(qint32(-radek));
            // The row is looked up again by its data, since a stored edit has refreshed the list
            // and row numbers from before it cannot be relied on.
            if (!VybratSousedniRadek(*this, FindRowByData(radek), vysledek))
                return true;
        }
    } else if (prikaz == kCmdPritomnost) {
        m_okno = Kontext().GetAktualniObdobi();
        // Clearing the archive year makes the month commands count from the processed year again.
        m_uzavrenyRok = 0;
        Obnovit();
    } else if (prikaz >= kCmdPrvniArchiv && prikaz <= kCmdPosledniArchiv) {
        const quint16 rok =
            quint16(Kontext().GetAktualniObdobi().GetRok() - (prikaz - (kCmdPrvniArchiv - 1)));
        const CAoObdobi prosinec(12, rok);
        // A year already shown or not available leaves window and archive year untouched.
        if (rok == m_uzavrenyRok || !casovyStav.IsMinuleObdobiDostupne(prosinec))
            return true;
        m_uzavrenyRok = rok;
        m_okno = prosinec;
        Obnovit();
    } else {
        m_okno = GetObdobiPrikazu(prikaz);
        Obnovit();
    }
    return true;
}

// Returns 0, the value of QDialog::Rejected, when the open month has no record or holds no entry
// for the organisation.
int CUiPreplatView::OpravitUrad(qint32 org)
{
    const quint16 kod = GetObdobiKod(m_otevreny);
    const CAoStavMes* mesic = nullptr;
    for (const CAoStavMes& m : Kontext().GetStavMes().GetList())
        if (m.key == kod)
            mesic = &m;
    const CAoStavDan* urad = mesic ? mesic->FindDan(org) : nullptr;
    if (!urad)
        return 0;
    CUiStavMesDanDlg dlg(m_otevreny, org, *mesic, *urad, Kontext(), window());
    const int vysledek = dlg.exec();
    // The next and previous buttons store the entry just as OK does; another result returns before
    // anything is written.
    const bool posun =
        vysledek == CUiStavMesDanDlg::kIdDalsi || vysledek == CUiStavMesDanDlg::kIdPredchozi;
    if (vysledek != QDialog::Accepted && !posun)
        return vysledek;
    // A month only shown (read-only) moves on without writing.
    if (!dlg.IsReadOnly())
        Kontext().GetStavMes().SetDan(true, kod, org, kDruhFinancniUrad, dlg.GetCastky(),
                                      dlg.GetData());
    Obnovit();
    return vysledek;
}
