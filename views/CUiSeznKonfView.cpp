#include "views/CUiSeznKonfView.h"

#include "common/CListRowSink.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataUzivCiselnikZapis.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/UzivatelNacteni.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"
#include "views/KonfUzivatelZruseni.h"
#include "views/SeznamImport.h"
#include "views/UzivCiselnikSoubor.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <algorithm>
#include <map>
#include <span>
#include <vector>

namespace {

// The columns of one list: the first header string, the default widths and the alignments.
struct KonfSloupce
{
    int viewId;
    int prvniText;
    std::span<const int> sirky;
    std::span<const int> formaty;
};

constexpr int kL = kColFmtLeft;
constexpr int kR = kColFmtRight;
constexpr int kC = kColFmtCenter;

constexpr int kSirky44108[] = {230, 120, 150, 220, 150, 100, 220};
constexpr int kFormaty44108[] = {kL, kL, kL, kL, kR, kL, kL};
constexpr int kSirky44115[] = {300, 500};
constexpr int kFormaty44115[] = {kL, kL};
constexpr int kSirky44153[] = {70, 70, 300, 100};
constexpr int kFormaty44153[] = {kL, kL, kL, kL};
constexpr int kSirky44156[] = {200, 250, 75, 75, 75, 75, 75, 75, 75, 75, 100};
constexpr int kFormaty44156[] = {kL, kL, kL, kL, kC, kC, kC, kC, kC, kC, kC};
constexpr int kSirky44157[] = {230, 120, 220, 100, 75};
constexpr int kFormaty44157[] = {kL, kL, kL, kR, kL};
constexpr int kSirky44158[] = {300, 250, 50};
constexpr int kFormaty44158[] = {kL, kL, kL};
constexpr int kSirky44159[] = {200, 150, 150, 140};
constexpr int kFormaty44159[] = {kL, kL, kL, kR};
constexpr int kSirky44166[] = {300, 200};
constexpr int kFormaty44166[] = {kL, kR};
constexpr int kSirky44169[] = {200, 75, 400};
constexpr int kFormaty44169[] = {kL, kL, kL};
constexpr int kSirky44170[] = {150, 75, 140, 120, 200};
constexpr int kFormaty44170[] = {kL, kL, kL, kR, kL};
constexpr int kSirky44171[] = {80, 200, 80, 90, 100};
constexpr int kFormaty44171[] = {kL, kL, kR, kL, kL};
constexpr int kSirky44173[] = {200, 75, 400};
constexpr int kFormaty44173[] = {kL, kL, kL};
constexpr int kSirky44176[] = {300, 150};
constexpr int kFormaty44176[] = {kL, kR};
constexpr int kSirky44184[] = {300, 300};
constexpr int kFormaty44184[] = {kL, kL};

const KonfSloupce kSloupce[] = {
    {CUiSeznKonfView::kViewPlatbyUtvary, 5769, kSirky44108, kFormaty44108},
    {CUiSeznKonfView::kViewNavesti, 5759, kSirky44115, kFormaty44115},
    {CUiSeznKonfView::kViewBanky, 5655, kSirky44153, kFormaty44153},
    {CUiSeznKonfView::kViewUcty, 5742, kSirky44156, kFormaty44156},
    {CUiSeznKonfView::kViewZavazky, 5723, kSirky44157, kFormaty44157},
    {CUiSeznKonfView::kViewPrijemci, 5652, kSirky44158, kFormaty44158},
    {CUiSeznKonfView::kViewSberna, 5659, kSirky44159, kFormaty44159},
    {CUiSeznKonfView::kViewPlatebni, 5663, kSirky44166, kFormaty44166},
    {CUiSeznKonfView::kViewUcetniJednotky, 5688, kSirky44169, kFormaty44169},
    {CUiSeznKonfView::kViewUtvary, 5642, kSirky44170, kFormaty44170},
    {CUiSeznKonfView::kViewUzivatele, 5647, kSirky44171, kFormaty44171},
    {CUiSeznKonfView::kViewDivize, 5697, kSirky44173, kFormaty44173},
    {CUiSeznKonfView::kViewCiselniky, 5740, kSirky44176, kFormaty44176},
    {CUiSeznKonfView::kViewUcetniMedia, 5728, kSirky44184, kFormaty44184},
};

// Row images by bitmap id.
constexpr int kObrazekPlatba = 384;
constexpr int kObrazekNavesti = 416;
constexpr int kObrazekNavestiDolni = 353;
constexpr int kObrazekMedium = 386;
constexpr int kObrazekUtvar = 421;
constexpr int kObrazekUzivatel = 431;
constexpr int kObrazekDivize = 353;
constexpr int kObrazekCiselnik = 416;
// Organisation images by kind 0 to 12.
constexpr int kObrazkyOrganizaci[] = {384, 391, 390, 389, 382, 386, 388,
                                      387, 383, 385, 392, 386, 421};

// Messages of the deletions.
constexpr int kOtazkaSmazat = 10111;
constexpr int kNavestiVSestave = 16028;
constexpr int kNavestiVeFiltru = 16029;
constexpr int kOrganizaceNelze = 15445;
constexpr int kStredNelze = 15438;
constexpr int kUtvarNelze = 15437;
constexpr int kDivizeNelze = 15446;
// Messages of the files.
constexpr int kImportProblem = 15476;
constexpr int kImportNic = 16993;
constexpr int kExportHotovo = 5378;
constexpr int kSouborNelze = 61697;

// The views whose rows are looked up by their text before their key.
constexpr int kPodleTextu[] = {44153, 44156, 44158, 44159, 44166,
                               44169, 44170, 44171, 44173, 44184};

// A user's function by the rights byte, with the marks of restricted and all-unit viewing.
QString TextFunkce(quint8 prava)
{
    QString text;
    if (prava & 0x04)
        text = platform::tr(6194);
    else if (prava & 0x02)
        text = platform::tr(6195);
    else if (prava & 0x01)
        text = platform::tr(6196);
    else if (prava & 0x10)
        text = platform::tr(6197) + QStringLiteral("[X]");
    else if (prava & 0x08)
        text = platform::tr(6197);
    else if (prava & 0x20)
        text = platform::tr(6198);
    if ((prava & (0x01 | 0x08 | 0x10 | 0x20)) != 0 && (prava & 0x40) != 0)
        text += QStringLiteral("[A]");
    return text;
}

QString TextJazyka(quint8 jazyk)
{
    switch (jazyk) {
    case 1:
        return platform::tr(5168);
    case 2:
        return platform::tr(5169);
    case 3:
        return platform::tr(5170);
    default:
        return {};
    }
}

std::map<quint8, int> ObrazkyOrganizaci()
{
    std::map<quint8, int> obrazky;
    for (int i = 0; i < int(std::size(kObrazkyOrganizaci)); ++i)
        obrazky[quint8(i)] = kObrazkyOrganizaci[i];
    return obrazky;
}

bool IsPlatnaKonfigurace()
{
    return CBoCasovyStav::GetCasovyStav() != nullptr && CBoCasovyStav::GetData() != nullptr;
}

} // namespace

CUiSeznKonfView::CUiSeznKonfView(CZulpasListHost* host, QWidget* parent) : CZulpasList(host, parent)
{
    if (CBoCasovyStav::GetCasovyStav()) {
        const CAoObdobi& obdobi = CBoCasovyStav::GetAktualniObdobi();
        SetObdobi(obdobi.mesic, obdobi.rok);
    }
}

void CUiSeznKonfView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    for (const KonfSloupce& s : kSloupce) {
        if (s.viewId == viewId) {
            InsertColumns(viewId, int(s.sirky.size()), s.prvniText, s.sirky, s.formaty);
            return;
        }
    }
}

void CUiSeznKonfView::FillRows(int viewId)
{
    if (!IsPlatnaKonfigurace())
        return;
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    CTreeWidgetRows radky(this);
    switch (viewId) {
    case kViewPlatbyUtvary:
        data.FillListPlatbyUtvary(&radky, kObrazekPlatba, quint16(m_zapamatovane));
        break;
    case kViewNavesti:
        data.FillNavestiList(&radky, kObrazekNavesti, kObrazekNavestiDolni);
        break;
    case kViewBanky:
        data.FillOrganizaceList(&radky, ObrazkyOrganizaci(), firma, 5);
        break;
    case kViewZavazky:
        data.FillListPlatbyKonfig(&radky, kObrazekPlatba);
        break;
    case kViewPrijemci:
        data.FillOstatniOrganizaceList(&radky, ObrazkyOrganizaci(), firma);
        break;
    case kViewSberna: {
        const int obrazky[4] = {kObrazekMedium, kObrazekMedium, kObrazekMedium, kObrazekMedium};
        data.FillListSbernaMedia(&radky, obrazky);
        break;
    }
    case kViewPlatebni:
        data.FillListPlatebniMedia(&radky, kObrazekMedium);
        break;
    case kViewUcetniJednotky:
        data.FillListStredCinnZak(&radky, 465, 420, 351, 435);
        break;
    case kViewUtvary:
        data.FillListUtvary(&radky, kObrazekUtvar, &CBoCasovyStav::GetValutyStav());
        break;
    case kViewUzivatele:
        FillUzivatele();
        break;
    case kViewDivize:
        data.FillListDivize(&radky, kObrazekDivize);
        break;
    case kViewCiselniky:
        data.LoadUzivCiselniky(firma);
        data.FillListUzivCiselniky(&radky, kObrazekCiselnik);
        break;
    case kViewUcetniMedia:
        data.FillUcetniMediaList(&radky, kObrazekMedium);
        break;
    default:
        break;
    }
}

void CUiSeznKonfView::FillUzivatele()
{
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    std::vector<qint32> ids;
    data.LoadUzivatelIds(firma, ids);
    std::vector<CBoUzivatelHodnoty> uzivatele;
    for (qint32 id : ids) {
        CBoUzivatelHodnoty hodnoty;
        if (NacistUzivatele(data, firma, id, hodnoty) != 0)
            uzivatele.push_back(hodnoty);
    }
    // Reading the users set the unit filter from each one's rights: the logged-in user's again.
    const CBoUzivatel& prihlaseny = CBoCasovyStav::GetUzivatel();
    data.SetOmezeniUtvar(prihlaseny.GetPrava(), prihlaseny.GetId());
    std::sort(uzivatele.begin(), uzivatele.end(), [](const auto& a, const auto& b) {
        return std::tie(a.uzivfunkce, a.uzivjmeno, a.uplne_jmeno) <
               std::tie(b.uzivfunkce, b.uzivjmeno, b.uplne_jmeno);
    });
    CTreeWidgetRows radky(this);
    int radek = 0;
    for (const CBoUzivatelHodnoty& u : uzivatele) {
        if (SetListItem(&radky, radek, 0, u.uzivjmeno, u.uuzivatel_id, kObrazekUzivatel) < 0)
            return;
        SetListItem(&radky, radek, 1, u.uplne_jmeno);
        SetListItem(&radky, radek, 2, u.telefon);
        SetListItem(&radky, radek, 3, TextJazyka(u.jazyk));
        SetListItem(&radky, radek, 4, TextFunkce(u.uzivfunkce));
        ++radek;
    }
}

bool CUiSeznKonfView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    return locator.GetLookForId() == 0;
}

bool CUiSeznKonfView::IsLocatorRow(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CUiSeznKonfView::IsRowBeforeLocator(const CZulpasListLocator& locator, int row,
                                         qint64 data) const
{
    // The lists ordered by name find the neighbour by the row's text; the locator knows only
    // the record's id here, so the row of a smaller id stands before it in every list.
    Q_UNUSED(row);
    return data < locator.GetLookForId();
}

bool CUiSeznKonfView::IsRowShaded(int row, qint64) const
{
    return row % 2 == 1;
}

QColor CUiSeznKonfView::GetShadeColor(int, qint64) const
{
    return QColor(222, 235, 214);
}

bool CUiSeznKonfView::HasColumnFont(int column) const
{
    switch (GetActiveView()) {
    case kViewUcty:
        return column == 0 || (column >= 2 && column <= 10);
    case kViewUtvary:
        return column == 0 || column == 1;
    default:
        return false;
    }
}

int CUiSeznKonfView::GetColumnFont(int column) const
{
    const int view = GetActiveView();
    if (view == kViewUcty && column >= 2 && column <= 10)
        return 210;
    if (view == kViewUtvary && (column == 0 || column == 1))
        return 8;
    return 10;
}

bool CUiSeznKonfView::IsSpravaSouboru() const
{
    if (!IsPlatnaKonfigurace())
        return false;
    return (CBoCasovyStav::GetUzivatel().GetPrava() & kPravoVedouci) != 0 &&
           CBoCasovyStav::GetObdobi().IsEqual(CBoCasovyStav::GetAktualniObdobi());
}

bool CUiSeznKonfView::IsCommandEnabled(int commandId) const
{
    const int view = GetActiveView();
    const int radek = GetSelectedRow();
    switch (commandId) {
    case kCmdDelete:
        if (radek < 0 || !IsPlatnaKonfigurace())
            return false;
        // Liabilities and code lists are not deleted from these lists.
        if (view == kViewPlatbyUtvary || view == kViewZavazky || view == kViewCiselniky)
            return false;
        if (view == kViewUzivatele) {
            KonfUzivatelZruseni zruseni(*CBoCasovyStav::GetData(), *CBoCasovyStav::GetCasovyStav(),
                                        CBoCasovyStav::GetFirmaId(),
                                        CBoCasovyStav::GetUzivatel().GetId());
            return (CBoCasovyStav::GetUzivatel().GetPrava() & kPravoVedouci) != 0 &&
                   zruseni.LzeZrusit(qint32(GetRowData(radek)));
        }
        return true;
    case kCmdImport:
        return (view == kViewCiselniky) && IsSpravaSouboru();
    case kCmdExport:
        return view == kViewCiselniky && radek >= 0 && IsSpravaSouboru();
    case kCmdExportVse:
        return view == kViewCiselniky && IsSpravaSouboru();
    default:
        return false;
    }
}

bool CUiSeznKonfView::OnCommand(int commandId)
{
    switch (commandId) {
    case kCmdDelete:
        OnDelete();
        return true;
    case kCmdImport:
        OnImport();
        return true;
    case kCmdExport:
        OnExport();
        return true;
    case kCmdExportVse:
        OnExportCiselniky();
        return true;
    default:
        return false;
    }
}

bool CUiSeznKonfView::Zeptat(int textId) const
{
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(), platform::tr(textId),
                       QMessageBox::Ok | QMessageBox::Cancel,
                       const_cast<CUiSeznKonfView*>(this)->window());
    otazka.setDefaultButton(QMessageBox::Cancel);
    return otazka.exec() == QMessageBox::Ok;
}

void CUiSeznKonfView::Oznamit(int textId, const QString& argument) const
{
    QString text = platform::tr(textId);
    text.replace(QStringLiteral("%s"), argument);
    text.replace(QStringLiteral("%d"), argument);
    QMessageBox zprava(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok,
                       const_cast<CUiSeznKonfView*>(this)->window());
    zprava.exec();
}

void CUiSeznKonfView::OnDelete()
{
    // The enable rule is checked again: a shortcut or a stale menu must not reach a record the
    // rule keeps.
    if (!IsCommandEnabled(kCmdDelete))
        return;
    const int view = GetActiveView();
    const qint32 id = qint32(GetRowData(GetSelectedRow()));
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    CBoCasovyStav& stav = *CBoCasovyStav::GetCasovyStav();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    if (view == kViewUzivatele) {
        ZrusitUzivatele(id);
        OnUpdate();
        return;
    }
    // The refusals first: a record that others refer to stays.
    int odmitnuti = 0;
    switch (view) {
    case kViewNavesti: {
        const int pouziti = data.CheckNavestiPouziti(firma, qint16(id));
        odmitnuti = pouziti == 1 ? kNavestiVSestave : pouziti != 0 ? kNavestiVeFiltru : 0;
        break;
    }
    case kViewBanky:
    case kViewPrijemci:
        odmitnuti = data.CountOrganizaceUse(firma, id) > 0 ? kOrganizaceNelze : 0;
        break;
    case kViewUcetniJednotky:
        odmitnuti = data.CanDeleteStredCinnZak(firma, id) ? 0 : kStredNelze;
        break;
    case kViewUtvary:
        odmitnuti = data.CanDeleteUtvar(firma, id) ? 0 : kUtvarNelze;
        break;
    case kViewDivize:
        odmitnuti = data.CountStredDivize(firma, id) > 0 ? kDivizeNelze : 0;
        break;
    default:
        break;
    }
    if (odmitnuti != 0) {
        Oznamit(odmitnuti);
        return;
    }
    if (!Zeptat(kOtazkaSmazat))
        return;
    ZapisVTransakci(stav, [&] {
        switch (view) {
        case kViewNavesti:
            data.DeleteNavestiUziv(firma, qint16(id));
            break;
        case kViewBanky:
        case kViewPrijemci:
            data.DeleteOrganizace(firma, id);
            break;
        case kViewUcty:
            data.DeleteUcet(firma, id);
            CBoCasovyStav::GetSlozkyStav().RemoveUcet(id);
            break;
        case kViewSberna:
            data.DeleteSberneMedium(id);
            CBoCasovyStav::GetUzivatel().SetZmeneno(true);
            break;
        case kViewPlatebni:
            data.DeletePlatebniMedium(id);
            CBoCasovyStav::GetUzivatel().SetZmeneno(true);
            break;
        case kViewUcetniJednotky:
            data.DeleteStredCinnZak(true, firma, id);
            break;
        case kViewUtvary:
            data.DeleteUtvar(true, firma, id);
            break;
        case kViewDivize:
            data.DeleteDivizeStred(true, firma, id);
            break;
        case kViewUcetniMedia:
            data.DeleteUcetniMedium(id);
            CBoCasovyStav::GetUzivatel().SetZmeneno(true);
            break;
        default:
            break;
        }
        return true;
    });
    OnUpdate();
}

void CUiSeznKonfView::ZrusitUzivatele(qint32 uzivatel)
{
    KonfUzivatelZruseni zruseni(*CBoCasovyStav::GetData(), *CBoCasovyStav::GetCasovyStav(),
                                CBoCasovyStav::GetFirmaId(), CBoCasovyStav::GetUzivatel().GetId());
    zruseni.Zrusit(uzivatel, [this] { return Zeptat(KonfUzivatelZruseni::kOtazka); });
}

void CUiSeznKonfView::OnImport()
{
    if (!IsCommandEnabled(kCmdImport))
        return;
    const QString cesta = m_vyberSouboru
                              ? m_vyberSouboru(m_archiv)
                              : QFileDialog::getOpenFileName(window(), QString(), m_archiv,
                                                             QStringLiteral("*.TXT *.txt"));
    if (cesta.isEmpty())
        return;
    ImportUzivCiselniky(cesta);
}

bool CUiSeznKonfView::ImportUzivCiselniky(const QString& cesta)
{
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    data.LoadUzivCiselniky(firma);
    CBoUzivCiselnikImport import(NacistUzivCiselniky(data));
    const SeznamImportVysledek vysledek = ImportovatSeznam(cesta, import, false);
    if (vysledek.stav == SeznamImportVysledek::kNelzeOtevrit) {
        Oznamit(kSouborNelze, vysledek.chybaCesta);
        return false;
    }
    if (vysledek.stav == SeznamImportVysledek::kChybaRadku) {
        // Nothing of a file with a faulty line is taken.
        Oznamit(kImportProblem, vysledek.logCesta);
        return false;
    }
    if (vysledek.vety == 0) {
        Oznamit(kImportNic, cesta);
        return false;
    }
    CDaoUzivCiselnikZapis zapis(data, firma);
    ZapisVTransakci(*CBoCasovyStav::GetCasovyStav(), [&] {
        import.Ulozit(zapis);
        return true;
    });
    data.ReloadUzivCiselniky(firma);
    OnUpdate();
    return true;
}

void CUiSeznKonfView::OnExport()
{
    if (!IsCommandEnabled(kCmdExport))
        return;
    const int ciselnik = int(quint8(GetRowData(GetSelectedRow())));
    if (ciselnik != 0)
        ExportCiselniky(ciselnik);
}

void CUiSeznKonfView::OnExportCiselniky()
{
    if (IsCommandEnabled(kCmdExportVse))
        ExportCiselniky(-1);
}

QString CUiSeznKonfView::ExportCiselniky(int ciselnik)
{
    CDaoZulpasData& data = *CBoCasovyStav::GetData();
    data.LoadUzivCiselniky(CBoCasovyStav::GetFirmaId());
    const CAoObdobi& obdobi = CBoCasovyStav::GetAktualniObdobi();
    const QString cesta = KcSouborCesta(m_archiv, obdobi.mesic, obdobi.rok);
    const QString text = FormatKcSoubor(NacistUzivCiselniky(data), ciselnik);
    if (m_archiv.isEmpty() || !ZapsatKcSoubor(cesta, text)) {
        Oznamit(kSouborNelze, cesta);
        return {};
    }
    QString zprava = platform::tr(kExportHotovo);
    zprava.replace(QStringLiteral("%s"), cesta);
    QMessageBox hotovo(QMessageBox::Information, QApplication::applicationName(), zprava,
                       QMessageBox::Ok, window());
    hotovo.exec();
    return cesta;
}
