/*
 * Shows the grouped wage components and carries out the commands that change their indicators.
 * Texts, colours and the writing belong to m_seznam, while the selected indicator and the category
 * filter sit in m_stav, which the view only refers to. A command checks that it is allowed,
 * changes one of the two and ends in obnovit, which fills the list again and returns to the same
 * record.
 */
#include "forms/CUiKSkupinySlView.h"

#include "forms/IKonfigSlVyber.h"
#include "forms/NastavRadky.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QHeaderView>
#include <QMessageBox>
#include <array>
#include <bit>
#include <exception>

namespace {

// The three arrays run in parallel by column, so a new or moved column has to change in all of
// them. Column 1, 235 wide, is the one the user may resize.
constexpr std::array<int, CBoKSkupinySlozek::kPocetSloupcu> kSirky = {80, 235, 37, 150, 30,
                                                                      44, 120, 44, 135, 60};
constexpr std::array<int, CBoKSkupinySlozek::kPocetSloupcu> kFormaty = {
    kColFmtLeft, kColFmtLeft, kColFmtCenter, kColFmtLeft, kColFmtLeft,
    kColFmtLeft, kColFmtLeft, kColFmtLeft,   kColFmtLeft, kColFmtLeft};
constexpr std::array<int, CBoKSkupinySlozek::kPocetSloupcu> kObrazky = {418, -1, 419, -1, -1,
                                                                        -1,  -1, -1,  -1, -1};

} // namespace

// The view and m_seznam use the same selection object, which therefore has to outlive the view.
CUiKSkupinySlView::CUiKSkupinySlView(CBoKSkupinySlozek::Maska maska, IKonfigSlVyber& stav,
                                     CZulpasListHost* host, const CBoFormKontext& kontext,
                                     QWidget* parent)
    : CZulpasList(host, parent, kontext), m_stav(stav), m_seznam(maska, stav, Kontext())
{
}

bool CUiKSkupinySlView::IsRowBeforeLocator(const CZulpasListLocator& locator, int,
                                           qint64 data) const
{
    return CBoKSkupinySlozek::IsPred(data, locator.GetLookForId());
}

bool CUiKSkupinySlView::IsRowShaded(int, qint64 data) const
{
    // An invalid colour means no shading; GetShadeColor asks the same function, so the two answers
    // agree.
    return CBoKSkupinySlozek::GetBarva(data).isValid();
}

QColor CUiKSkupinySlView::GetShadeColor(int, qint64 data) const
{
    return CBoKSkupinySlozek::GetBarva(data);
}

void CUiKSkupinySlView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, CBoKSkupinySlozek::kPocetSloupcu, kPrvniZahlavi, kSirky, kFormaty,
                  kObrazky);
    for (int sloupec = 0; sloupec < columnCount(); ++sloupec) {
        // Column 1 is left out just as in HasColumnFont, which denies it a font of its own.
        if (sloupec != 1)
            headerItem()->setData(sloupec, kColumnFontRole, GetColumnFont(sloupec));
    }
    // The title of this column depends on the selected indicator, so it is set over the inserted
    // one here and again in OnIndikator.
    SetListColumnText(this, 1, m_seznam.GetNazevSloupce1());
}

void CUiKSkupinySlView::FillRows(int viewId)
{
    int radek = 0;
    for (const CBoKSkupinySlozek::Radek& r : m_seznam.GetRadky(viewId)) {
        // Column 0 goes first because it brings the record's data and picture; the other columns
        // add only text to that row. A negative result ends the filling.
        if (SetListItem(this, radek, 0, m_seznam.GetText(r.data, 0), r.data, r.image) < 0)
            break;
        for (int sloupec = 1; sloupec < CBoKSkupinySlozek::kPocetSloupcu; ++sloupec)
            SetListItem(this, radek, sloupec, m_seznam.GetText(r.data, sloupec));
        ++radek;
    }
}

qint64 CUiKSkupinySlView::selectedData() const
{
    const int radek = GetSelectedRow();
    return radek >= 0 ? GetRowData(radek) : 0;
}

void CUiKSkupinySlView::obnovit(qint64 data)
{
    // The refill may move or drop rows, so the record is looked up by its data and not by its old
    // row number. If the filter now hides it, no row is selected here.
    OnUpdate();
    const int radek = FindRowByData(data);
    if (radek >= 0)
        setCurrentItem(topLevelItem(radek));
}

void CUiKSkupinySlView::OnIndikator(int prikaz)
{
    // When the selection refuses the command, title and rows stay untouched.
    if (!m_stav.SelectIndikator(prikaz))
        return;
    SetListColumnText(this, 1, m_seznam.GetNazevSloupce1());
    obnovit(selectedData());
}

bool CUiKSkupinySlView::IsIndikatorChecked(int prikaz) const
{
    // The selected indicator is a single bit, and command 57001 + n stands for bit n: 57003 is
    // checked when the value is 1u << 2, that is 4. The range test must come first, since it keeps
    // the shift within 0 to 31.
    return prikaz >= IKonfigSlVyber::kPrvniIndikator &&
           prikaz <= IKonfigSlVyber::kPosledniIndikator &&
           m_stav.GetIndikator() == 1u << (prikaz - IKonfigSlVyber::kPrvniIndikator);
}

void CUiKSkupinySlView::OnKategorie(int prikaz)
{
    m_stav.ToggleKategorie(prikaz);
    obnovit(selectedData());
}

bool CUiKSkupinySlView::IsOpravaEnabled() const
{
    return smiZapsat() && CBoKSkupinySlozek::IsSlozka(selectedData());
}

bool CUiKSkupinySlView::IsSkupinaEnabled() const
{
    const qint64 data = selectedData();
    return smiZapsat() &&
           (CBoKSkupinySlozek::IsSkupina(data) || CBoKSkupinySlozek::IsPodskupina(data));
}

void CUiKSkupinySlView::OnOprava()
{
    // The record is read before the work, because the refresh at the end needs it to find the row
    // again.
    const qint64 data = selectedData();
    if (!IsOpravaEnabled())
        return;
    try {
        // The object lives inside the try block, so it is gone before the message box opens, after
        // a failure too.
        NastavCekani cekani;
        m_seznam.Oprava(data);
    } catch (const std::exception& chyba) {
        // The mask stays as stored; the catalogue was read again.
        QMessageBox::critical(this, QString(), QString::fromUtf8(chyba.what()));
    }
    obnovit(data);
}

void CUiKSkupinySlView::skupina(bool nastavit)
{
    const qint64 data = selectedData();
    if (!IsSkupinaEnabled())
        return;
    try {
        NastavCekani cekani;
        m_seznam.Skupina(data, nastavit);
    } catch (const std::exception& chyba) {
        // The components written before the failure keep their new masks, each having been
        // written on its own; the failed one and the rest stay as they were.
        QMessageBox::critical(this, QString(), QString::fromUtf8(chyba.what()));
    }
    // Needed after a failure as well, so that the list shows the masks already written.
    obnovit(data);
}

bool CUiKSkupinySlView::OnCommand(int prikaz)
{
    // True means that the command belongs to this list, even when it was disabled and did nothing.
    // Category commands are not taken here; they have to go to OnKategorie.
    switch (prikaz) {
    case kCmdOprava:
        OnOprava();
        return true;
    case kCmdNastavitSkupinu:
        OnNastavitSkupinu();
        return true;
    case kCmdZrusitSkupinu:
        OnZrusitSkupinu();
        return true;
    case kCmdKategorie:
    case kCmdSkupinaHromadne:
    case kCmdIndikatory:
        // Drop-down buttons: their menus carry the commands.
        return true;
    default:
        break;
    }
    if (prikaz >= IKonfigSlVyber::kPrvniIndikator && prikaz <= IKonfigSlVyber::kPosledniIndikator) {
        OnIndikator(prikaz);
        return true;
    }
    return false;
}

int CUiKSkupinySlView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    case kCmdOprava:
        return IsOpravaEnabled() ? 1 : 0;
    case kCmdNastavitSkupinu:
    case kCmdZrusitSkupinu:
        return IsSkupinaEnabled() ? 1 : 0;
    case kCmdKategorie:
    case kCmdSkupinaHromadne:
    case kCmdIndikatory:
        return 1;
    default:
        // Indicator commands end here too, although OnCommand carries them out; their check mark
        // comes from IsIndikatorChecked.
        return -1;
    }
}

QList<int> CUiKSkupinySlView::GetKategorieCasti(int viewId)
{
    // Each case pairs a view of the statistics list with its P 1-04 counterpart, such as 44103
    // with 44506, so both offer the same filters. An unknown view gives an empty list.
    QList<int> prikazy;
    switch (viewId) {
    case 44103:
    case 44506:
        for (int p = 44334; p <= 44344; ++p)
            prikazy << p;
        break;
    case 44104:
    case 44507:
        for (int p = 44346; p <= 44354; ++p)
            prikazy << p;
        prikazy << 44532;
        break;
    case 44105:
    case 44508:
        prikazy << 44355 << 44358;
        break;
    case 44106:
    case 44509:
        prikazy << 44356 << 44357;
        break;
    default:
        break;
    }
    return prikazy;
}

QList<int> CUiKSkupinySlView::GetIndikatory()
{
    QList<int> prikazy;
    for (int pozice = 0; pozice < 32; ++pozice) {
        // Turns a display position into a command by way of its bit: 8 has three trailing zeros
        // and gives 57001 + 3 = 57004. This is the reverse of the shift in IsIndikatorChecked.
        const quint32 bit = CBoSlozkyStav::GetStatKategorieBit(pozice);
        prikazy << IKonfigSlVyber::kPrvniIndikator + std::countr_zero(bit);
    }
    return prikazy;
}
