#include "views/CUiVetnePolozkyView.h"

#include "common/CAoSBMediaNavesti.h"
#include "common/CZuFormat.h"
#include "common/Lookups.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/FirmaData.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/ListView.h"
#include "views/IParamSeznamDokument.h"
#include "views/SousedniRadek.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

constexpr int kVetnePrvniText = 5665;
constexpr int kVetneSirky[] = {80, 50, 120, 170, 100, 55, 55, 55};
constexpr int kVetneFormaty[] = {kColFmtRight, kColFmtRight, kColFmtLeft,  kColFmtLeft,
                                 kColFmtLeft,  kColFmtRight, kColFmtRight, kColFmtCenter};
constexpr int kVetnePlna = 16104;
constexpr int kVetneObnovit = 6024;
// The icons of the header, body and closing records.
constexpr int kVetneIkony[] = {434, 432, 433};

// The label's text of the catalogue; the code itself for a code the catalogue does not know.
QString vetneNavesti(qint32 kod)
{
    const QString text = CAoSBMediaNavesti::GetNazevNavesti(kod);
    return text.isEmpty() ? QString::number(kod) : text;
}

} // namespace

CUiVetnePolozkyView::CUiVetnePolozkyView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                                         qint32 medium, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : CUiParamSeznam(host, dokument, kontext, parent)
{
    if (Kontext().GetCasovyStav() != nullptr && Kontext().GetFirmaId() != 0 && medium != 0) {
        m_polozky.Load(Kontext(), medium);
        m_druhMedia = FirmaData::DruhSbernehoMedia(Kontext(), medium);
    }
}

void CUiVetnePolozkyView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 8, kVetnePrvniText, kVetneSirky, kVetneFormaty);
}

void CUiVetnePolozkyView::FillRows(int /*viewId*/)
{
    static const CZuFormat formaty;
    CTreeWidgetRows radky(this);
    int radek = 0;
    for (quint8 skupina = 1; skupina <= CBoVetnePolozky::kSkupin; ++skupina) {
        const int ikona = Dokument().GetImageIndex(kVetneIkony[skupina - 1]);
        for (const CAoVetnaPolozka& p : m_polozky.Polozky(skupina)) {
            const QString bunky[] = {QString::number(skupina),
                                     QString::number(p.poradi),
                                     p.m_sNadpis,
                                     vetneNavesti(p.m_lNavesti),
                                     formaty.GetNazevFormatu(p.m_bFormat),
                                     QString::number(p.m_wSirka),
                                     QString::number(p.m_wSirkaOp),
                                     (p.m_wPriznaky & 1) ? QStringLiteral("CRLF") : QString()};
            if (radky.SetItem(radek, 0, bunky[0], qint64(p.poradi) * 65536 + skupina, ikona) < 0)
                return;
            for (int sloupec = 1; sloupec < 8; ++sloupec)
                radky.SetItem(radek, sloupec, bunky[sloupec]);
            ++radek;
        }
    }
}

QList<std::pair<int, QString>> CUiVetnePolozkyView::GetPrikazy() const
{
    return {{kCmdVlozitPrvni, QStringLiteral("Nová položka úvodní věty")},
            {kCmdVlozitPrvni + 1, QStringLiteral("Nová položka běžné věty")},
            {kCmdVlozitPosledni, QStringLiteral("Nová položka závěrečné věty")},
            {kCmdEdit, QStringLiteral("Oprava")},
            {kCmdDelete, QStringLiteral("Zrušení")},
            {0, QString()},
            {kCmdPrednastaveni, QStringLiteral("Přednastavené hodnoty")},
            {0, QString()},
            {kCmdKopirovat, QStringLiteral("&Kopírovat\tCtrl+C")},
            {kCmdVyjmout, QStringLiteral("&Vyjmout\tCtrl+X")},
            {kCmdVlozitSchranku, QStringLiteral("V&ložit\tCtrl+V")}};
}

void CUiVetnePolozkyView::PridatObdobiMenu(QMenu& /*menu*/)
{
    // The layout has no month.
}

std::optional<std::pair<quint8, quint8>> CUiVetnePolozkyView::vybrana() const
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return std::nullopt;
    const qint64 data = GetRowData(radek);
    return std::make_pair(quint8(data & 0xFFFF), quint8(data >> 16));
}

std::optional<int> CUiVetnePolozkyView::GetListCommandState(int commandId) const
{
    const bool plny = Dokument().GetEditAccess() == 0;
    const bool radek = GetSelectedRow() >= 0;
    switch (commandId) {
    case kCmdDelete:
        return radek && plny ? 1 : 0;
    case kCmdKopirovat:
        return radek ? 1 : 0;
    case kCmdVyjmout:
        return radek && plny ? 1 : 0;
    case kCmdVlozitSchranku:
        return plny && m_polozky.MaSchranku() ? 1 : 0;
    // Without the right to change, the form shows the item and keeps nothing.
    case kCmdEdit:
        return radek ? 1 : 0;
    // New items are added to a chosen group (44421 to 44423).
    case kCmdInsert:
        return 0;
    case kCmdPrednastaveni:
        return plny ? 1 : 0;
    default:
        break;
    }
    if (commandId >= kCmdVlozitPrvni && commandId <= kCmdVlozitPosledni)
        return plny ? 1 : 0;
    if ((commandId >= kCmdPritomnost && commandId <= kCmdMesicPosledni) ||
        (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni))
        return 0;
    return std::nullopt;
}

bool CUiVetnePolozkyView::OnListCommand(int commandId)
{
    const auto polozka = vybrana();
    switch (commandId) {
    case kCmdDelete:
        odebrat();
        return true;
    case kCmdKopirovat:
        if (polozka)
            m_polozky.Kopirovat(polozka->first, polozka->second);
        return true;
    case kCmdVyjmout:
        if (polozka && m_polozky.Kopirovat(polozka->first, polozka->second))
            odebrat();
        return true;
    case kCmdEdit:
        upravit();
        return true;
    case kCmdPrednastaveni:
        prednastavit();
        return true;
    case kCmdVlozitSchranku:
        if (!m_polozky.Vlozit()) {
            QMessageBox::warning(this, QApplication::applicationName(), platform::tr(kVetnePlna));
            return true;
        }
        Dokument().UpdateAllViews();
        return true;
    default:
        break;
    }
    if (commandId >= kCmdVlozitPrvni && commandId <= kCmdVlozitPosledni) {
        vlozit(quint8(commandId - kCmdVlozitPrvni + 1));
        return true;
    }
    return false;
}

void CUiVetnePolozkyView::vlozit(quint8 skupina)
{
    // The rights are asked again: the command may have been enabled under other rights.
    if (Dokument().GetEditAccess() != 0)
        return;
    if (m_polozky.GetDalsiCislo(skupina) > CBoVetnePolozky::kMaxPolozek) {
        QMessageBox::warning(this, QApplication::applicationName(), platform::tr(kVetnePlna));
        return;
    }
    CUiKVetnapolozkaDlg dlg(skupina, m_polozky.GetDalsiCislo(skupina), m_polozky.GetMedium(),
                            CAoVetnaPolozka::kSberneMedium, Kontext(), this);
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    m_polozky.Vlozit(dlg.GetKontroler().GetNovaPolozka());
    Dokument().UpdateAllViews();
}

void CUiVetnePolozkyView::upravit()
{
    // The form walks the list while it is confirmed with a record button.
    for (;;) {
        const int radek = GetSelectedRow();
        const auto polozka = vybrana();
        if (!polozka)
            return;
        // The rights are asked at every item: the form may have been opened under others.
        const bool jenCteni = Dokument().GetEditAccess() != 0;
        const CAoVetnaPolozka* puvodni = m_polozky.Najit(polozka->first, polozka->second);
        if (!puvodni)
            return;
        // The form changes a copy, which then takes the item's place (and its new order number).
        CAoVetnaPolozka kopie = *puvodni;
        CUiKVetnapolozkaDlg dlg(kopie, m_polozky.GetDalsiCislo(polozka->first), Kontext(), this);
        dlg.SetNavigace(true);
        dlg.GetKontroler().SetReadOnly(jenCteni);
        const int vysledek = dlg.exec();
        if (!IsPosunNeboOkKod(vysledek))
            return;
        if (!jenCteni) {
            if (dlg.CommitData() != 0)
                return;
            m_polozky.Zmenit(polozka->first, polozka->second, kopie);
            Dokument().UpdateAllViews();
        }
        // The row below or above the edited one in the list as it stood.
        if (!VybratSousedniRadek(*this, radek, vysledek))
            return;
    }
}

void CUiVetnePolozkyView::prednastavit()
{
    // A kind without a preset layout is emptied: the clerk then types the items himself.
    if (Dokument().GetEditAccess() != 0)
        return;
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                       platform::tr(kVetneObnovit), QMessageBox::Yes | QMessageBox::No, this);
    if (otazka.exec() != QMessageBox::Yes)
        return;
    m_polozky.Prednastavit(m_druhMedia);
    Dokument().UpdateAllViews();
}

void CUiVetnePolozkyView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int prikaz = event->key() == Qt::Key_C   ? kCmdKopirovat
                           : event->key() == Qt::Key_X ? kCmdVyjmout
                           : event->key() == Qt::Key_V ? kCmdVlozitSchranku
                                                       : 0;
        if (prikaz != 0) {
            OnCommand(prikaz);
            return;
        }
    }
    CUiParamSeznam::keyPressEvent(event);
}

void CUiVetnePolozkyView::odebrat()
{
    const auto polozka = vybrana();
    if (!polozka || !m_polozky.Odebrat(polozka->first, polozka->second))
        return;
    Dokument().UpdateAllViews();
}

bool CUiVetnePolozkyView::SaveChanges()
{
    if (!m_polozky.IsZmeneno() || Kontext().GetCasovyStav() == nullptr)
        return true;
    if (const std::optional<QString> chyba = FirmaData::UlozitMedia(
            Kontext(), [this](CAoMediaStore& store) { m_polozky.Ulozit(store); })) {
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        return false;
    }
    return true;
}
