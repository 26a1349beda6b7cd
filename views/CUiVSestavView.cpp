/*
 * Lists the reports of one group and turns the selected rows into creation runs, prints, previews,
 * exports and changes of definitions. The view id gives the group, BuildPoradi indexes the user's
 * definitions by a sort key, and FillRows makes rows from that index with the report code packed
 * into the row data. Commands enter through OnCommand, which asks GetCommandState before it
 * branches. Printing and exports share m_tisk, which CollectTisk must fill first. Work outside the
 * view goes through callbacks in m_sluzby that may be unset. Runs and edited definitions flag the
 * user's settings as changed, so that the refresh loads them again.
 */
#include "views/CUiVSestavView.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "forms/AdresarProgramu.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoSestParametry.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasExport.h"
#include "reports/CZulpasExportDWH.h"
#include "reports/CZulpasExportPDF.h"
#include "reports/CZulpasExportXLS.h"
#include "reports/CZulpasExportXML.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CUiSestParametry.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CUiSestavyVystup.h"
#include "ui/CUiTiskRangeDlg.h"
#include "ui/CZuPreviewView.h"
#include "ui/ListView.h"
#include "ui/VyberTiskarny.h"
#include "views/VychoziTiskarna.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <algorithm>
#include <array>

namespace {

// Indexed by column, as are the formats below: 0 has no width and carries the row data, 1 and 3
// hold the marks, 2 the report name, and 4 to 6 the further lines of the description.
constexpr int kSestavSirky[CUiVSestavView::kSloupcu] = {0, 30, 370, 30, 160, 150, 90};
constexpr int kSestavFormaty[CUiVSestavView::kSloupcu] = {kColFmtLeft,   kColFmtCenter, kColFmtLeft,
                                                          kColFmtCenter, kColFmtRight,  kColFmtLeft,
                                                          kColFmtCenter};
// The marks of the symbol-font columns: created automatically, hidden from the list.
// The header bitmaps: the automatic mark's column, the hidden mark's with the hiding on and off.
constexpr int kSestavObrazekAuto = 395;
constexpr int kSestavObrazekSkryvani = 360;
constexpr int kSestavObrazekBezSkryvani = 358;
const QString kSestavZnakAuto = QString(QChar(0x25C6));
const QString kSestavZnakSkryta = QString(QChar(0x2298));
// The rights bit that limits the user to the user-defined and payment-media reports.
constexpr quint8 kSestavPravoJenUzivatelske = 0x10;
// This bit alone opens the designer's definitions to changes; for the user-defined, query and
// word-processor views kSestavPravoZamestnanci is enough as well.
constexpr quint8 kSestavPravoSpravy = 0x04;
constexpr quint8 kSestavPravoZamestnanci = 0x02;
// Set in a report's print flags, it makes CollectTisk treat the report as the external designer's
// in whatever view it stands.
constexpr quint16 kSestavTiskDesigner = 0x2000;
// The one form of the built-in forms that the clerk builds from columns.
constexpr quint16 kSestavFormularUzivatele = 40;
constexpr const char* kSestavBezDesigneru =
    "Sestavy externího návrháře sestav tento program nezobrazuje, netiskne ani neexportuje.";

// The pay-out flags and period choice of a creation command.
struct SestavVytvoreni
{
    int prikaz;
    bool zalohy;
    bool cast1;
    bool cast2;
    // True asks the run to offer a choice of period; it is passed on as m_zvolitObdobi.
    bool obdobi;
};

// Being listed here is what makes a command a creation command for IsPrikazSestav, GetCommandText
// and OnCommand. A new one needs a row here, a branch in GetCommandState and, when automatic, a
// place in sestavJeAuto. The array size must match the rows: a larger one would add zeroed rows
// that answer to command 0.
constexpr std::array<SestavVytvoreni, 17> kSestavVytvoreni{{
    {CUiVSestavView::kCmdVytvorit, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritObdobi, true, true, true, true},
    {CUiVSestavView::kCmdVytvoritFirma, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritFirmaObdobi, true, true, true, true},
    {CUiVSestavView::kCmdVytvoritAuto, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritZalohy, true, false, false, false},
    {CUiVSestavView::kCmdVytvoritZalohyAuto, true, false, false, false},
    {CUiVSestavView::kCmdVytvoritCast1, false, true, false, false},
    {CUiVSestavView::kCmdVytvoritCast1Auto, false, true, false, false},
    {CUiVSestavView::kCmdVytvoritCast2, false, false, true, false},
    {CUiVSestavView::kCmdVytvoritCast2Auto, false, false, true, false},
    {CUiVSestavView::kCmdVytvoritPracovnik, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritPracovnikObdobi, true, true, true, true},
    {CUiVSestavView::kCmdVytvoritVyber, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritVyberObdobi, true, true, true, true},
    {CUiVSestavView::kCmdVytvoritJednotky, true, true, true, false},
    {CUiVSestavView::kCmdVytvoritJednotkyObdobi, true, true, true, true},
}};

const SestavVytvoreni* sestavVytvoreni(int prikaz)
{
    const auto it = std::find_if(kSestavVytvoreni.begin(), kSestavVytvoreni.end(),
                                 [prikaz](const SestavVytvoreni& v) { return v.prikaz == prikaz; });
    // The pointer leads into the constant table, which lives as long as the program, so the caller
    // may keep it.
    return it == kSestavVytvoreni.end() ? nullptr : &*it;
}

bool sestavJeAuto(int prikaz)
{
    return prikaz == CUiVSestavView::kCmdVytvoritAuto ||
           prikaz == CUiVSestavView::kCmdVytvoritZalohyAuto ||
           prikaz == CUiVSestavView::kCmdVytvoritCast1Auto ||
           prikaz == CUiVSestavView::kCmdVytvoritCast2Auto;
}

bool sestavJeTisk(int prikaz)
{
    // The list's edit command belongs here because OnCommand answers it with the preview.
    return prikaz == CUiVSestavView::kCmdTisk || prikaz == CUiVSestavView::kCmdTiskPrimo ||
           prikaz == CUiVSestavView::kCmdTiskFormular || prikaz == CUiVSestavView::kCmdNahled ||
           prikaz == CUiVSestavView::kCmdNahledFormular || prikaz == CZulpasList::kCmdEdit;
}

bool sestavJeExport(int prikaz)
{
    switch (prikaz) {
    case CUiVSestavView::kCmdExport:
    case CUiVSestavView::kCmdExportZalohy:
    case CUiVSestavView::kCmdExportCast1:
    case CUiVSestavView::kCmdExportCast2:
    case CUiVSestavView::kCmdExportTiskarna:
    case CUiVSestavView::kCmdExportXml:
    case CUiVSestavView::kCmdExportXls:
    case CUiVSestavView::kCmdExportPdf:
    case CUiVSestavView::kCmdExportDwh:
        return true;
    default:
        return false;
    }
}

// A number as 19 digits, so that the text order of the keys is the numeric order.
QString sestavCislo(qint64 cislo)
{
    // 7 becomes eighteen zeros and a 7 and so sorts before 10, which as plain text it would not.
    // 19 digits are enough for the largest qint64.
    return QStringLiteral("%1").arg(cislo, 19, 10, QLatin1Char('0'));
}

QString sestavRadek(const CAoSestParam& param, int radek)
{
    // A line the description does not have comes back as an empty string, so short descriptions
    // leave the later columns blank.
    return param.popis.section(QLatin1Char('\n'), radek, radek);
}

// The wait cursor while the object lives.
class SestavKurzor
{
public:
    // Qt stacks override cursors, so each set must be paired with one restore. The destructor does
    // that on early returns too, and copying is forbidden because a copy would restore twice.
    SestavKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SestavKurzor() { QApplication::restoreOverrideCursor(); }
    SestavKurzor(const SestavKurzor&) = delete;
    SestavKurzor& operator=(const SestavKurzor&) = delete;
};

// The print job of the view for the preview: a partial print asks for the pages first.
class SestavNahledTisk : public CUiSestavyTisk
{
public:
    SestavNahledTisk(CZulpasSestavy& sestavy, QWidget* okno) : CUiSestavyTisk(sestavy), m_okno(okno)
    {
    }
    // A job of one page prints without asking.
    bool OnPartialPrint() override
    {
        if (VytisknutoStran() <= 1)
            return true;
        CUiTiskRangeDlg dialog(m_okno);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Choice 1 takes the typed ranges. Another choice sets empty intervals, which also
        // replaces ranges left from an earlier partial print in the same preview.
        SetIntervaly(dialog.Volba() == 1 ? dialog.Intervaly() : CBoNumIntervals());
        return true;
    }

private:
    QWidget* m_okno;
};

} // namespace

CUiVSestavView::CUiVSestavView(CZulpasListHost* host, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CZulpasList(host, parent, kontext),
      m_tisk([this](quint16 kod, const CAoSestParam& param) -> std::unique_ptr<CBoSestava> {
          // The factory is looked up when a report is built, not when the view is constructed, so
          // it may be set later. Without one the job gets a null report.
          return m_sluzby.tovarna ? m_sluzby.tovarna(kod, param) : nullptr;
      })
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

CUiVSestavView::~CUiVSestavView() = default;

bool CUiVSestavView::IsPrikazSestav(int prikaz)
{
    // Of the print commands only the two into the pre-printed form count here, although OnCommand
    // handles plain printing and preview too.
    return sestavVytvoreni(prikaz) || (sestavJeExport(prikaz)) || prikaz == kCmdTiskFormular ||
           prikaz == kCmdNahledFormular || prikaz == kCmdNezobrazovat || prikaz == kCmdParametry ||
           prikaz == kCmdZrusitSestavu || prikaz == kCmdNovaSestava || prikaz == kCmdOpravitSestavu;
}

// Two view ids can lead to one group: 44145 and 44181 both give 1. A result of 0 means a view
// without a group, for which BuildColumns and FillRows keep the group they had.
quint8 CUiVSestavView::SkupinaPohledu(int viewId)
{
    switch (viewId) {
    case 44145:
    case 44181:
        return 1;
    case 44146:
    case 44180:
        return 2;
    case 44147:
    case 44178:
        return 3;
    case 44148:
    case 44179:
        return 4;
    case 44149:
        return 5;
    case 44152:
        return 6;
    case 44185:
        return 7;
    case 44474:
        return 9;
    default:
        return 0;
    }
}

// Builds the text by which m_poradi orders the rows. Numbers are padded by sestavCislo, and a
// newline ends each part: it sorts below letters and digits, so a name comes before a longer one
// that starts with it. The report code closes the key and keeps two reports with the same name
// apart.
QString CUiVSestavView::KlicPoradi(quint8 skupina, quint16 kodLst, const CAoSestParam& param)
{
    const QString nazev = sestavRadek(param, 0);
    const QString id = QString::number(kodLst);
    const QString nula = sestavCislo(0);
    const auto klic = [](std::initializer_list<QString> casti) {
        QString text;
        for (const QString& cast : casti)
            text += cast + QLatin1Char('\n');
        return text;
    };
    // Without a sort text, groups 1 and 5 are ordered by report code and the others by name. Code
    // 7 in group 1 starts its key with the padded 7; in group 2 it starts with a padded zero, so
    // the name decides.
    const bool podleKodu = skupina == 1 || skupina == 5;
    if (param.trideni.isEmpty())
        return podleKodu ? klic({sestavCislo(kodLst), nazev, id}) : klic({nula, nazev, id});
    // User, designer and word-processor reports leave out the data code.
    const bool bezKodu = skupina == 4 || skupina == 6 || skupina == 7 || skupina == 9;
    // A sort text given by the definition goes before everything else; the type, the kind and the
    // data code then decide among reports that share it, and the name comes after them.
    return klic({param.trideni, sestavCislo(param.typ_lst), sestavCislo(param.druh),
                 bezKodu ? nula : sestavCislo(param.kod_data), nazev, id});
}

// Gives the number with which vyberJednotek is asked for units when a run is limited to them.
// Report codes without a case of their own fall to 140, so a new report that needs another kind
// has to be added here.
qint32 CUiVSestavView::DruhJednotek(quint16 kodLst)
{
    switch (kodLst) {
    case 5:
    case 29:
    case 30:
    case 50:
        return 0;
    case 51:
    case 53:
        return 1;
    case 75:
        return 2;
    case 6:
    case 52:
        return 100;
    case 8:
    case 58:
        return 101;
    case 7:
    case 59:
        return 102;
    case 60:
    case 61:
        return 110;
    case 62:
    case 63:
        return 120;
    default:
        return 140;
    }
}

const CAoSestParam* CUiVSestavView::FindSestava(quint16 kodLst) const
{
    // Null comes back both without a time state and for an unknown code, so callers have to test
    // the result before they read the definition.
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    return stav ? stav->FindUzivNastaveni(kodLst) : nullptr;
}

bool CUiVSestavView::IsSkryvani() const
{
    // The option of the category that hides the reports marked hidden; payment media have none.
    return m_skupina != 5 && m_skupina != 0;
}

bool CUiVSestavView::IsVlastniSeznam() const
{
    // A nonzero sestavy_id means the list is not the user's own. GetCommandState then switches off
    // hiding, the parameters and the automatic runs, among others.
    return Kontext().GetCasovyStav() && Kontext().GetUzivatel().GetHodnoty().sestavy_id == 0;
}

// Rebuilds the ordered index for the current group. It holds report codes and not pointers, so it
// survives a reload of the settings: FillRows looks each code up again and skips one that is gone.
void CUiVSestavView::BuildPoradi()
{
    m_poradi.clear();
    if (!Kontext().GetCasovyStav())
        return;
    for (const auto& [kod, param] : Kontext().GetUzivatel().GetNastaveni())
        if (param.skupina == m_skupina)
            m_poradi.emplace(KlicPoradi(m_skupina, kod, param), kod);
}

void CUiVSestavView::BuildColumns(int viewId)
{
    // The group has to be set before BuildPoradi and before the header picture of column 3 is
    // chosen, as both depend on m_skupina.
    if (const quint8 skupina = SkupinaPohledu(viewId); skupina != 0)
        m_skupina = skupina;
    BuildPoradi();
    // One entry for each column; -1 stands for no picture, which is also what obrazekZahlavi gives
    // when no picture service is set.
    const int obrazky[kSloupcu] = {
        -1, obrazekZahlavi(kSestavObrazekAuto), -1, obrazekSkryvani(), -1, -1, -1};
    InsertColumns(viewId, kSloupcu, kPrvniNadpis, kSestavSirky, kSestavFormaty, obrazky);
}

int CUiVSestavView::obrazekZahlavi(int bitmapa) const
{
    return m_sluzby.obrazek ? m_sluzby.obrazek(bitmapa) : -1;
}

int CUiVSestavView::obrazekSkryvani() const
{
    return obrazekZahlavi(IsSkryvani() ? kSestavObrazekSkryvani : kSestavObrazekBezSkryvani);
}

void CUiVSestavView::FillRows(int viewId)
{
    // The external designer shows one report at a time.
    setSelectionMode(viewId == kViewDesigner ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    // Covers a view of another group being filled without its columns being built first. The index
    // holds one group only, so it has to be made again.
    if (const quint8 skupina = SkupinaPohledu(viewId); skupina != 0 && skupina != m_skupina) {
        m_skupina = skupina;
        BuildPoradi();
    }
    // The hidden-mark column's header says whether the category hides the marked reports.
    SetListColumnImage(this, 3, obrazekSkryvani());
    if (!Kontext().GetCasovyStav())
        return;
    CBoUzivatel& uzivatel = Kontext().GetUzivatel();
    // Runs and edits raise this flag before they refresh the list. The reload must come before the
    // loop below, which reads definitions out of the settings, and the index follows it because
    // sort texts and codes may have changed.
    if (uzivatel.IsZmeneno()) {
        uzivatel.LoadNastaveni(-1);
        BuildPoradi();
    }
    const bool skryvat = IsSkryvani();
    const bool jenUzivatelske = (uzivatel.GetPrava() & kSestavPravoJenUzivatelske) != 0;
    for (const auto& [klic, kod] : m_poradi) {
        const CAoSestParam* param = FindSestava(kod);
        // The group and the hidden mark are read from the definition as it is now, not as it was
        // when the index was built. A hidden report is left out only where the group hides marked
        // reports.
        if (!param || param->skupina != m_skupina || (skryvat && param->filtr_zobr != 0))
            continue;
        if (jenUzivatelske && param->typ_lst != 4 && param->typ_lst != 5 && param->typ_lst != 6)
            continue;
        auto* radek = new QTreeWidgetItem(this);
        // The report code takes the low 16 bits and the data code the bits above: data code 2 with
        // report 40 gives 2 * 65536 + 40 = 131112. CollectTisk shifts the data code back out, and
        // Export orders its work by this value.
        const qint64 data = (qint64(param->kod_data) << 16) | kod;
        radek->setData(0, Qt::UserRole, data);
        radek->setText(1, (param->GetTisknout() & CAoSestParam::kTiskAutoMesicni) ? kSestavZnakAuto
                                                                                  : QString());
        radek->setText(2, sestavRadek(*param, 0));
        radek->setText(3, param->filtr_zobr != 0 ? kSestavZnakSkryta : QString());
        radek->setText(4, sestavRadek(*param, 1));
        radek->setText(5, sestavRadek(*param, 2));
        radek->setText(6, sestavRadek(*param, 3));
        // Starts at 1 because column 0 has no text. The right-aligned column 4 and the
        // left-aligned 2 and 5 are named; the rest is centred.
        for (int sloupec = 1; sloupec < kSloupcu; ++sloupec)
            radek->setTextAlignment(sloupec, sloupec == 4 ? Qt::AlignRight | Qt::AlignVCenter
                                             : sloupec == 2 || sloupec == 5
                                                 ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignCenter);
    }
    // Names of one form differ only at their end ("...; Organizace" and "...; Organizace -
    // Tisk údajů do formuláře"): the name column takes the whole of them.
    FitColumnToTexts(2);
}

bool CUiVSestavView::IsColumnResizable(int column) const
{
    // The column without width and the two narrow mark columns keep their size; dragging the first
    // open would show an empty column.
    return column != 0 && column != 1 && column != 3;
}

bool CUiVSestavView::HasColumnFont(int column) const
{
    return column == 1 || column == 3 || column == 4 || column == 6;
}

int CUiVSestavView::GetColumnFont(int column) const
{
    return column == 1 || column == 3 ? 210 : 10;
}

std::vector<quint16> CUiVSestavView::GetKodyRadku() const
{
    std::vector<quint16> kody;
    for (int row = 0; row < topLevelItemCount(); ++row)
        kody.push_back(kodRadku(row));
    return kody;
}

// Walks the rows from the top, so the result follows the list and not the order of clicking.
// Callers rely on front() being the topmost selected row.
std::vector<int> CUiVSestavView::GetVybraneRadky() const
{
    std::vector<int> radky;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            radky.push_back(row);
    return radky;
}

quint16 CUiVSestavView::kodRadku(int row) const
{
    // Goes through the virtual KodPolozky, so a derived list whose row data is no report code can
    // still name the report its rows stand for.
    return KodPolozky(GetRowData(row));
}

const CAoSestParam* CUiVSestavView::definiceRadku(int row) const
{
    return FindSestava(kodRadku(row));
}

// Hands the row data to the service that lets the rebuilt list select the row again. Callers do
// this before they refresh, because the refresh replaces the rows and their indexes.
void CUiVSestavView::zapamatovat(int row) const
{
    if (m_sluzby.zapamatovat)
        m_sluzby.zapamatovat(GetRowData(row));
}

bool CUiVSestavView::nejakyVybrany(
    const std::function<bool(quint16, const CAoSestParam&)>& podminka) const
{
    // One fitting row is enough, so a mixed selection keeps a command enabled. Rows without a
    // definition are passed over, and an empty selection gives false.
    for (const int row : GetVybraneRadky())
        if (const CAoSestParam* param = definiceRadku(row);
            param && podminka(kodRadku(row), *param))
            return true;
    return false;
}

bool CUiVSestavView::dataPotreba() const
{
    // Only the designer view has definitions that need no data.
    if (m_skupina != 7)
        return true;
    // In the designer group the topmost selected row answers for the whole selection; no row or no
    // definition counts as needing no data.
    const std::vector<int> radky = GetVybraneRadky();
    const CAoSestParam* param = radky.empty() ? nullptr : definiceRadku(radky.front());
    return param && param->kod_data != kBezDat;
}

void CUiVSestavView::zjistitJmenoVyplnovatele(bool automaticke)
{
    // Asks for the name of the person who fills in the reports, but only while none is stored and
    // a report concerned prints it. An automatic run looks at the user's definitions marked for
    // monthly creation, the other commands at the selected rows.
    if (!m_sluzby.jmenujeVyplnovatele || !m_sluzby.ulozitJmeno || !Kontext().GetCasovyStav())
        return;
    CBoUzivatel& uzivatel = Kontext().GetUzivatel();
    if (!uzivatel.GetCeleJmeno().isEmpty())
        return;
    bool potreba = false;
    if (automaticke) {
        // Once one report needs the name, the short circuit keeps the service from being asked
        // about the remaining ones.
        for (const auto& [kod, param] : uzivatel.GetNastaveni())
            potreba = potreba || ((param.GetTisknout() & CAoSestParam::kTiskAutoMesicni) &&
                                  m_sluzby.jmenujeVyplnovatele(kod, param));
    } else {
        potreba = nejakyVybrany(m_sluzby.jmenujeVyplnovatele);
    }
    if (!potreba)
        return;
    ZjistitJmenoVyplnovatele(this, uzivatel, m_sluzby.ulozitJmeno);
}

// Gives 1 for an enabled command, 0 for a disabled one and -1 for one this list does not know.
// OnCommand relies on the difference: it swallows a disabled command but passes an unknown one on.
int CUiVSestavView::GetCommandState(int prikaz) const
{
    const bool radek = !GetVybraneRadky().empty();
    const bool vlastni = IsVlastniSeznam();
    const int view = GetActiveView();
    const bool celaFirma = !Kontext().GetCasovyStav() || Kontext().GetUzivatel().IsNeomezeny();
    // The conditions are lambdas so that the walk through the selected rows happens only in the
    // branches that ask for them, as the method runs for every command drawn in a menu.
    const auto obdobi = [this] {
        return nejakyVybrany([](quint16 kod, const CAoSestParam& p) { return p.CanCreate(kod); });
    };
    const auto sData = [this] {
        return nejakyVybrany([](quint16, const CAoSestParam& p) { return p.kod_data != kBezDat; });
    };
    // The common ground of the runs narrowed to one employee, a selection of employees or units.
    // The period variants add obdobi(), which wants a selected report that allows such a choice.
    const auto proZamestnance = [&] {
        return radek && view != kViewDotazy && vlastni && dataPotreba();
    };
    switch (prikaz) {
    case kCmdVytvorit:
    case kCmdVytvoritZalohy:
    case kCmdVytvoritCast1:
    case kCmdVytvoritCast2:
        return radek && vlastni && sData() ? 1 : 0;
    case kCmdVytvoritObdobi:
        return radek && vlastni && sData() && obdobi() ? 1 : 0;
    // The whole firm's reports hold every unit's employees: not for a user kept to his own
    // units, whose runs are for his selection.
    case kCmdVytvoritFirma:
        return celaFirma ? 1 : 0;
    case kCmdVytvoritFirmaObdobi:
        return celaFirma && radek && vlastni && dataPotreba() && obdobi() ? 1 : 0;
    case kCmdVytvoritAuto:
    case kCmdVytvoritZalohyAuto:
    case kCmdVytvoritCast1Auto:
    case kCmdVytvoritCast2Auto:
        return vlastni ? 1 : 0;
    case kCmdVytvoritPracovnik:
    case kCmdVytvoritPracovnikObdobi: {
        const qint32 id = m_sluzby.aktualniPracovnik ? m_sluzby.aktualniPracovnik() : 0;
        // Any nonzero number will do, a negative one too: novyBeh and CreateProPracovnika take its
        // absolute value.
        return proZamestnance() && id != 0 && (prikaz == kCmdVytvoritPracovnik || obdobi()) ? 1 : 0;
    }
    case kCmdVytvoritVyber:
    case kCmdVytvoritVyberObdobi: {
        const bool seznam = m_sluzby.vyberPracovniku && !m_sluzby.vyberPracovniku().empty();
        return proZamestnance() && seznam && (prikaz == kCmdVytvoritVyber || obdobi()) ? 1 : 0;
    }
    case kCmdVytvoritJednotky:
    case kCmdVytvoritJednotkyObdobi:
        return proZamestnance() && (prikaz == kCmdVytvoritJednotky || obdobi()) ? 1 : 0;
    case kCmdTisk:
    case kCmdTiskPrimo:
    case kCmdTiskFormular:
    case kCmdNahled:
    case kCmdNahledFormular:
    case kCmdEdit:
        return radek && view != kViewWord ? 1 : 0;
    case kCmdExport:
    case kCmdExportZalohy:
    case kCmdExportCast1:
    case kCmdExportCast2:
    case kCmdExportTiskarna:
    case kCmdExportXml:
    case kCmdExportXls:
        if (view == 0 || !radek || (prikaz == kCmdExportTiskarna && view == kViewWord))
            return 0;
        // The command is offered as soon as one selected report supports the format; Export leaves
        // the others out.
        return nejakyVybrany([this, prikaz](quint16 kod, const CAoSestParam& p) {
            return podporujeExport(prikaz, kod, p);
        })
                   ? 1
                   : 0;
    case kCmdExportPdf:
        return view != 0 && radek && view != kViewWord ? 1 : 0;
    case kCmdExportDwh: {
        const std::vector<int> radky = GetVybraneRadky();
        // The topmost selected row decides: its report code must be 12 and datovySklad has to be
        // set and answer true.
        return !radky.empty() && kodRadku(radky.front()) == 12 && m_sluzby.datovySklad &&
                       m_sluzby.datovySklad()
                   ? 1
                   : 0;
    }
    case kCmdNezobrazovat:
        return radek && vlastni ? 1 : 0;
    case kCmdZrusitSestavu:
        return GetVybraneRadky().size() == 1 && IsZmenaDefinic() ? 1 : 0;
    case kCmdNovaSestava:
        return IsZmenaDefinic() ? 1 : 0;
    case kCmdOpravitSestavu: {
        const std::vector<int> radky = GetVybraneRadky();
        const CBoCasovyStav* stav = Kontext().GetCasovyStav();
        // Editing needs exactly one row and the current period; a nonzero year in GetMinuleObdobi
        // means that a past month is open.
        if (radky.size() != 1 || !stav || stav->GetMinuleObdobi().rok != 0)
            return 0;
        // Of the forms only the one report built from columns.
        if (view == kViewFormulare)
            return kodRadku(radky.front()) == kSestavFormularUzivatele ? 1 : 0;
        return view == kViewUzivatelske || view == 44179 || view == kViewDotazy ? 1 : 0;
    }
    case kCmdParametry: {
        // One report of the user's own list; the designer's only with the right to manage them.
        const bool sprava = Kontext().GetCasovyStav() &&
                            (Kontext().GetUzivatel().GetPrava() & kSestavPravoSpravy) != 0;
        return GetVybraneRadky().size() == 1 && vlastni && (view != kViewDesigner || sprava) ? 1
                                                                                             : 0;
    }
    case kCmdInsert:
    case kCmdDelete:
        // The maintenance of definitions is not offered here.
        return 0;
    default:
        // Not a command of this list. OnCommand returns false for it, so the caller can try it
        // elsewhere.
        return -1;
    }
}

QString CUiVSestavView::GetCommandText(int prikaz, const QString& text) const
{
    QString vysledek = text;
    const bool mnoho = GetVybraneRadky().size() > 1;
    // With more rows selected the Czech text turns to the plural: "sestavy" becomes "sestav". The
    // automatic runs and the plain whole-firm run keep their wording.
    if (mnoho && sestavVytvoreni(prikaz) && !sestavJeAuto(prikaz) && prikaz != kCmdVytvoritFirma)
        vysledek.replace(QStringLiteral("sestavy"), QStringLiteral("sestav"));
    // What stands after the first colon is replaced by the current employee: "A: B" becomes "A: "
    // and his description. A text without a colon is left as it is, and so is the text when no
    // employee is open.
    if ((prikaz == kCmdVytvoritPracovnik || prikaz == kCmdVytvoritPracovnikObdobi) &&
        m_sluzby.aktualniPracovnik && m_sluzby.aktualniPracovnik() != 0 &&
        m_sluzby.popisPracovnika && vysledek.contains(QLatin1Char(':')))
        vysledek = vysledek.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": ") +
                   m_sluzby.popisPracovnika();
    return vysledek;
}

bool CUiVSestavView::IsCommandChecked(int prikaz) const
{
    if (prikaz != kCmdNezobrazovat)
        return false;
    // The tick shows the state of the topmost selected report, although Nezobrazovat turns each
    // selected report by its own state.
    const std::vector<int> radky = GetVybraneRadky();
    const CAoSestParam* param = radky.empty() ? nullptr : definiceRadku(radky.front());
    return param && param->filtr_zobr != 0;
}

int CUiVSestavView::GetPodmenuState(int prvniPrikaz) const
{
    // A submenu is known by its first command. Its state depends mostly on the view and can differ
    // from that of the command itself; -1 says there is no rule for it here.
    const int view = GetActiveView();
    switch (prvniPrikaz) {
    case kCmdVytvoritObdobi:
        // The period choice is offered for the forms and the yearly reports.
        return view == kViewFormulare || view == 44181 || view == kViewRocni || view == 44178 ? 1
                                                                                              : 0;
    case kCmdVytvoritPracovnikObdobi:
    case kCmdVytvoritVyberObdobi:
    case kCmdVytvoritJednotkyObdobi:
    case kCmdVytvoritFirmaObdobi:
        return view == kViewRocni || view == 44178 ? 1 : 0;
    case kCmdVytvoritZalohy:
    case kCmdVytvoritZalohyAuto:
        return view != kViewDotazy && GetCommandState(prvniPrikaz) == 1 ? 1 : 0;
    case kCmdVytvoritCast1:
    case kCmdVytvoritCast1Auto:
    case kCmdVytvoritCast2:
    case kCmdVytvoritCast2Auto:
        return view != kViewDotazy && IsVyplataVCastech() ? 1 : 0;
    default:
        return -1;
    }
}

bool CUiVSestavView::IsVyplataVCastech() const
{
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (!stav)
        return false;
    // The current month pays in parts when the firm has a first pay day; a past month when it
    // kept the date its first part was paid on.
    const CAoObdobi& minule = stav->GetMinuleObdobi();
    if (minule.rok == 0)
        return stav->GetKonfigRef().denvyplpred != 0;
    const COleDateTime datum = stav->GetStavMesHodnoty(minule).vyuctpred;
    // Both tests are needed: a COleDateTime of 0.0 is a valid date in December 1899 and stands
    // here for a date that was not filled in.
    return datum.IsValidDate() && datum.GetValue() != 0.0;
}

bool CUiVSestavView::OnCommand(int prikaz)
{
    // The call is virtual, so the rules of a derived list apply here as well.
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The rules are asked again here: the menu may have been drawn before they changed.
    if (stav == 0)
        return true;
    if (const SestavVytvoreni* v = sestavVytvoreni(prikaz)) {
        // Done before the run starts, so the name is known by the time the reports are made.
        zjistitJmenoVyplnovatele(sestavJeAuto(prikaz));
        switch (prikaz) {
        case kCmdVytvoritPracovnik:
        case kCmdVytvoritPracovnikObdobi:
            CreateProPracovnika(v->obdobi);
            break;
        case kCmdVytvoritVyber:
        case kCmdVytvoritVyberObdobi:
            CreateProVyber(v->obdobi);
            break;
        case kCmdVytvoritJednotky:
        case kCmdVytvoritJednotkyObdobi:
            CreateZaJednotky(v->obdobi);
            break;
        default:
            if (sestavJeAuto(prikaz)) {
                // The automatic runs of the pay-out parts remember the row acted on, as every
                // creation does but the run of the whole configuration.
                if (const std::vector<int> radky = GetVybraneRadky();
                    prikaz != kCmdVytvoritAuto && !radky.empty())
                    zapamatovat(radky.front());
                // The flags come from the command table: the automatic run of the first part
                // passes false, true, false.
                CreateAutomaticke(v->zalohy, v->cast1, v->cast2);
            } else
                CreateOznacene(v->zalohy, v->cast1, v->cast2,
                               prikaz == kCmdVytvoritFirma || prikaz == kCmdVytvoritFirmaObdobi,
                               v->obdobi);
            break;
        }
        return true;
    }
    if (sestavJeTisk(prikaz)) {
        // Set before CollectTisk, where a derived list chooses between the plain layout and the
        // form by this flag.
        m_formular = prikaz == kCmdTiskFormular || prikaz == kCmdNahledFormular ? 1 : 0;
        if (!CollectTisk(false))
            return true;
        // Asked after the job has been collected, so the clerk is not bothered for a name when
        // there is nothing to print.
        zjistitJmenoVyplnovatele(false);
        if (prikaz == kCmdNahled || prikaz == kCmdNahledFormular || prikaz == kCmdEdit)
            Preview();
        else
            Tisk();
        return true;
    }
    if (sestavJeExport(prikaz)) {
        // PDF and database exports never go into the pre-printed form.
        if (prikaz == kCmdExportPdf || prikaz == kCmdExportDwh)
            m_formular = 0;
        Export(prikaz);
        return true;
    }
    if (prikaz == kCmdNezobrazovat)
        Nezobrazovat();
    else if (prikaz == kCmdParametry)
        OnParametry();
    else if (prikaz == kCmdZrusitSestavu)
        OnZrusSestavu();
    else if (prikaz == kCmdNovaSestava)
        OnNovaSestava();
    else if (prikaz == kCmdOpravitSestavu)
        OnOpravSestavu();
    return true;
}

// ---- creation ----

std::unique_ptr<CZulpasZdrojeSestav> CUiVSestavView::novyBeh() const
{
    // The creation methods test m_sluzby.beh before they come here, because an unset callback
    // cannot be called.
    std::unique_ptr<CZulpasZdrojeSestav> beh = m_sluzby.beh();
    if (beh && m_sluzby.aktualniPracovnik)
        beh->m_aktualniPracovnik = qAbs(m_sluzby.aktualniPracovnik());
    return beh;
}

void CUiVSestavView::pridatOznacene(CZulpasZdrojeSestav& beh) const
{
    {
        // The inner block ends the wait cursor before CheckRocniVMinulosti is called. Selected
        // rows without a definition add nothing to the run.
        SestavKurzor kurzor;
        for (const int row : GetVybraneRadky())
            if (definiceRadku(row))
                beh.AddZdroj(kodRadku(row));
    }
    beh.CheckRocniVMinulosti();
}

// The common end of the creation runs. The changed flag has to be raised before OnUpdate, since
// FillRows reloads the settings only when it finds it; the list would otherwise still show the
// data as they were before the run.
void CUiVSestavView::dokoncit(CZulpasZdrojeSestav& beh)
{
    beh.ReleaseZdroje();
    Kontext().GetUzivatel().SetZmeneno(true);
    OnUpdate();
}

// Creates the selected reports for the pay-out parts given by the flags, with celaFirma passed on
// to the run. The topmost row is remembered before the service is tested, so the position is kept
// even when nothing can be run.
void CUiVSestavView::CreateOznacene(bool zalohy, bool cast1, bool cast2, bool celaFirma,
                                    bool volbaObdobi)
{
    const std::vector<int> radky = GetVybraneRadky();
    if (!radky.empty())
        zapamatovat(radky.front());
    if (!m_sluzby.beh)
        return;
    std::unique_ptr<CZulpasZdrojeSestav> beh = novyBeh();
    beh->m_zvolitObdobi = volbaObdobi ? 1 : 0;
    pridatOznacene(*beh);
    // Called after the reports have been added, for the last period the run itself names. The same
    // order is kept in the other creation methods.
    beh->PrepareRun(beh->GetPosledniObdobi(), 1, zalohy, cast1, cast2, celaFirma ? 1 : 0);
    dokoncit(*beh);
}

void CUiVSestavView::CreateAutomaticke(bool zalohy, bool cast1, bool cast2)
{
    if (!m_sluzby.beh)
        return;
    std::unique_ptr<CZulpasZdrojeSestav> beh = novyBeh();
    {
        SestavKurzor kurzor;
        // The run gathers its reports itself; the rows selected in the list have no influence on
        // it.
        beh->AddZdrojeAuto();
    }
    beh->PrepareRun(beh->GetPosledniObdobi(), 1, zalohy, cast1, cast2, 0);
    dokoncit(*beh);
}

void CUiVSestavView::CreateProPracovnika(bool volbaObdobi)
{
    const std::vector<int> radky = GetVybraneRadky();
    if (!radky.empty())
        zapamatovat(radky.front());
    if (!m_sluzby.beh || !m_sluzby.aktualniPracovnik)
        return;
    // The sign of the number is dropped. 0 means no open employee, and the method ends before a
    // run is made.
    const qint32 id = qAbs(m_sluzby.aktualniPracovnik());
    if (id == 0)
        return;
    std::unique_ptr<CZulpasZdrojeSestav> beh = novyBeh();
    beh->m_zvolitObdobi = volbaObdobi ? 1 : 0;
    beh->SetPracovnik(id);
    pridatOznacene(*beh);
    // The run puts the name in brackets for the description of the data.
    const QString popis = m_sluzby.popisPracovnika ? m_sluzby.popisPracovnika() : QString();
    // The four ones are fixed because the command table sets the three pay-out flags for both
    // employee commands, so OnCommand hands down only the period choice.
    beh->RunForPracovnik(id, 1, 1, 1, 1, popis);
    dokoncit(*beh);
}

void CUiVSestavView::CreateProVyber(bool volbaObdobi)
{
    const std::vector<int> radky = GetVybraneRadky();
    if (!radky.empty())
        zapamatovat(radky.front());
    if (!m_sluzby.beh || !m_sluzby.vyberPracovniku)
        return;
    // The set merges repeated employees and, as the sign is dropped, 5 and -5 too. 0 is no
    // employee and is taken out; if nothing else remains, there is no run.
    std::set<qint32> pracovnici;
    for (const qint32 id : m_sluzby.vyberPracovniku())
        pracovnici.insert(qAbs(id));
    pracovnici.erase(0);
    if (pracovnici.empty())
        return;
    std::unique_ptr<CZulpasZdrojeSestav> beh = novyBeh();
    beh->SetPracovnici(pracovnici);
    beh->m_zvolitObdobi = volbaObdobi ? 1 : 0;
    pridatOznacene(*beh);
    // Read once the reports are in the run, because the same period serves the description and the
    // run; the description is asked for differently from 2009 on.
    const CAoObdobi obdobi = beh->GetPosledniObdobi();
    const QString popis =
        m_sluzby.popisVyberu ? m_sluzby.popisVyberu(obdobi.rok >= 2009) : QString();
    beh->RunForVyber(obdobi, pracovnici, 1, 1, 1, 1, popis);
    dokoncit(*beh);
}

void CUiVSestavView::CreateZaJednotky(bool volbaObdobi)
{
    const std::vector<int> radky = GetVybraneRadky();
    if (radky.empty() || !m_sluzby.beh || !m_sluzby.vyberJednotek)
        return;
    zapamatovat(radky.front());
    // The topmost report sets the kind of units for the whole run, even when other selected
    // reports would have a kind of their own. A row without a definition asks with 0.
    const qint32 druh = definiceRadku(radky.front()) ? DruhJednotek(kodRadku(radky.front())) : 0;
    const std::vector<qint32> jednotky = m_sluzby.vyberJednotek(druh);
    // The kind comes first: without a unit after it nothing is run.
    if (jednotky.size() < 2)
        return;
    std::unique_ptr<CZulpasZdrojeSestav> beh = novyBeh();
    beh->m_zvolitObdobi = volbaObdobi ? 1 : 0;
    // The list goes over whole, with the kind still at its head: 1, 12, 15 means units 12 and 15
    // of kind 1.
    beh->GetKriteria() = jednotky;
    pridatOznacene(*beh);
    beh->PrepareRun(beh->GetPosledniObdobi(), 1, 1, 1, 1, 0);
    dokoncit(*beh);
}

// ---- printing and preview ----

bool CUiVSestavView::CollectTisk(bool stopFirst)
{
    // Fills m_tisk from the selection and returns false, with a message, when nothing could be
    // added. With stopFirst, as Export calls it, the loop ends after the topmost row whether that
    // row was added or not.
    m_tisk.Clear();
    bool jenDesigner = true;
    for (const int row : GetVybraneRadky()) {
        zapamatovat(row);
        const quint16 kod = kodRadku(row);
        const CAoSestParam* param = FindSestava(kod);
        const bool designer =
            param && (m_skupina == 7 || (param->GetTisknout() & kSestavTiskDesigner) != 0);
        // Social-insurance overviews of data code 1 from 2009 on have no printed form.
        const bool bezTisku = !param || designer ||
                              ((GetRowData(row) >> 16) == 1 && param->obdobiOd.GetRok() >= 2009);
        // Stays true while the rows seen so far are the designer's. It is true for an empty
        // selection as well, which is why the message below tests the selection too.
        jenDesigner = jenDesigner && designer;
        // A report with a data code needs a valid creation date, which means its data have been
        // created; one without a data code can be added at once.
        if (!bezTisku &&
            (!param->HasKodData() || param->vytvor_dat.GetStatus() == COleDateTime::valid))
            m_tisk.AddSestava(kod, *param);
        else if (stopFirst)
            break;
        if (stopFirst)
            break;
    }
    if (m_tisk.GetCount() == 0) {
        // The designer's run time is not part of this program: its reports are listed only.
        QMessageBox::warning(this, window()->windowTitle(),
                             jenDesigner && !GetVybraneRadky().empty()
                                 ? QString::fromUtf8(kSestavBezDesigneru)
                                 : platform::tr(kZpravaBezDat));
        return false;
    }
    return true;
}

void CUiVSestavView::Preview()
{
    m_vytisknuto = 0;
    QPrinter tiskarna(QPrinter::HighResolution);
    // A partial print from the preview goes where the print command prints.
    if (m_sluzby.tiskarna)
        m_sluzby.tiskarna(tiskarna);
    // Declared before the preview window because the window works with both the job and the
    // printer and must be gone before they are.
    SestavNahledTisk tisk(m_tisk, this);
    {
        // The block closes the window before the page count is read. The message about a job
        // without pages comes after exec, when the clerk has left the preview.
        CZuPreviewView nahled(tisk, tiskarna, this);
        nahled.SetPageCountText(QStringLiteral(" z %1"));
        nahled.SetBezStran([this] { return m_tisk.GetDuvodBezStran(); });
        nahled.exec();
        nahled.OznamitBezStran(this);
    }
    // Pages are printed from inside the preview, so their count is known only now; without a print
    // it is whatever the fresh job reports.
    m_vytisknuto = tisk.VytisknutoStran();
}

void CUiVSestavView::Tisk()
{
    m_vytisknuto = 0;
    QPrinter tiskarna(QPrinter::HighResolution);
    // The topmost selected report gives its name to the print job, which is what the printer queue
    // shows.
    const std::vector<int> radky = GetVybraneRadky();
    if (const CAoSestParam* param = radky.empty() ? nullptr : definiceRadku(radky.front()))
        tiskarna.setDocName(sestavRadek(*param, 0));
    // Without a printer readied (none installed) the print dialog asks for one or a file.
    if (m_sluzby.tiskarna && (m_sluzby.tiskarna(tiskarna) || VybratTiskarnu(tiskarna, this))) {
        CUiSestavyTisk tisk(m_tisk);
        tisk.SetIntervaly(m_intervaly);
        m_vytisknuto = tisk.PrintPages(tiskarna, this);
        // A job the printer or its file refused printed nothing: the clerk is told so.
        if (!tisk.ChybaSouboru().isEmpty())
            QMessageBox::warning(this, window()->windowTitle(), tisk.ChybaSouboru());
        else if (tisk.IsNezahajeno())
            HlasitTiskNezahajen(this);
        // Record sheets that reached the printer may be kept as a batch.
        const bool tiskarnou =
            !tisk.IsPreruseno() && m_vytisknuto > 0 && tiskarna.outputFileName().isEmpty();
        // The batch question is answered by the lambda, with No as the default button. tiskarnou
        // is true only for a job that was not interrupted, printed at least one page and went to a
        // printer: output into a file sets a file name and makes it false.
        if (m_sluzby.data)
            UlozitDavkuPoTisku(
                m_tisk, *m_sluzby.data, GetActiveView(), tiskarnou, [this](const QString& t) {
                    return QMessageBox::question(this, window()->windowTitle(), t,
                                                 QMessageBox::Yes | QMessageBox::No,
                                                 QMessageBox::No) == QMessageBox::Yes;
                });
        tisk.OnEndPrinting(false);
    }
    // Cleared even when no printer was chosen, so that neither the reports nor the page ranges
    // carry over into the next print.
    m_tisk.Clear();
    m_intervaly.Clear();
}

// ---- exports ----

bool CUiVSestavView::podporujeExport(int prikaz, quint16 kod, const CAoSestParam& param) const
{
    // Tells whether one report can go out in the format of the command. PDF and database exports
    // get a plain yes because GetCommandState holds their limits; the default covers the text
    // exports, the pay-out parts and the port.
    const int view = GetActiveView();
    switch (prikaz) {
    case kCmdExportXml:
        return CanExportXml(kod, param.typ_lst, view);
    case kCmdExportXls:
        return CanExportXls(kod, param.typ_lst, param.tridit, view);
    case kCmdExportPdf:
    case kCmdExportDwh:
        return true;
    default:
        return CanExportTxt(kod, param.typ_lst, view);
    }
}

bool CUiVSestavView::uzavreno(const CAoSestParam& param, int prikaz) const
{
    // A report without a period has nothing to compare and counts as open.
    if (param.obdobiOd.GetRok() == 0)
        return false;
    CAoObdobi hranice = Kontext().GetAktualniObdobi();
    // A pay-out part is settled when the month's first settlement is dated: its exports count
    // the months before that date's month as closed.
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    if (stav &&
        (prikaz == kCmdExportZalohy || prikaz == kCmdExportCast1 || prikaz == kCmdExportCast2)) {
        // With March as the current period and a settlement dated 10 April, the limit moves to
        // April and a part export of the March report counts as closed. For the other exports
        // March is not before March, so the same report is open.
        const COleDateTime datum = stav->GetStavMesHodnoty(hranice).vyuctpred;
        if (datum.IsValidDate() && datum.GetValue() != 0.0)
            hranice = CAoObdobi::InitFromDatum(datum);
    }
    return param.obdobiOd.IsBefore(hranice);
}

void CUiVSestavView::Export(int prikaz)
{
    // Export goes through the print collection whatever the format is: it warns when the topmost
    // row has nothing to give, and m_tisk is what the PDF and database exports draw their pages
    // from.
    if (!CollectTisk(true))
        return;
    const std::vector<int> radky = GetVybraneRadky();
    if (GetActiveView() == 0 || radky.empty() || !m_sluzby.data || !m_sluzby.exportOkno ||
        !m_sluzby.zapisovace)
        return;
    zjistitJmenoVyplnovatele(false);
    CAoSestParamMap& definice = Kontext().GetUzivatel().GetNastaveni();
    CUiSestavyVystup vystup(m_tisk);
    // A part export leaves one of the three flags set: kCmdExportCast1 gives false, true, false.
    // The other commands set all three. The text export at the end of the loop is the one that
    // reads them.
    const bool zalohy = prikaz != kCmdExportCast1 && prikaz != kCmdExportCast2;
    const bool cast1 = prikaz != kCmdExportZalohy && prikaz != kCmdExportCast2;
    const bool cast2 = prikaz != kCmdExportZalohy && prikaz != kCmdExportCast1;
    if (prikaz == kCmdExportTiskarna) {
        zapamatovat(radky.front());
        const quint16 kod = kodRadku(radky.front());
        const auto it = definice.find(kod);
        if (it == definice.end())
            return;
        // The port takes the first marked report only.
        std::optional<CAoSestParam> vlastni = DefiniceExportu(prikaz, it->second);
        // Refers to the copy a derived list has prepared or, without one, to the stored
        // definition.
        CAoSestParam& param = vlastni ? *vlastni : it->second;
        CZulpasExport(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
            .Run(kod, uzavreno(param, prikaz), param, *m_sluzby.data, true, true, true, 2);
        return;
    }
    // Rows the format supports, by data code and report id; the others are left out.
    std::set<qint64> polozky;
    // The row data is copied out, so the loop below no longer depends on the rows or the
    // selection. Being a set, it also fixes the order: smaller data codes first, whatever the
    // order in the list.
    for (const int row : radky) {
        const CAoSestParam* param = definiceRadku(row);
        if (param && podporujeExport(prikaz, kodRadku(row), *param))
            polozky.insert(GetRowData(row));
    }
    // The pay-out date that belongs to the command: the one for advances, for the first part, or
    // the regular one. It is used by the text export alone.
    const COleDateTime datum = prikaz == kCmdExportZalohy ? Kontext().GetKonfig().GetDatumZalohy()
                               : prikaz == kCmdExportCast1
                                   ? Kontext().GetKonfig().GetDatumVyplatyPred()
                                   : Kontext().GetKonfig().GetDatumVyplaty();
    for (const qint64 polozka : polozky) {
        if (m_sluzby.zapamatovat)
            m_sluzby.zapamatovat(polozka);
        const quint16 kod = KodPolozky(polozka);
        const auto it = definice.find(kod);
        if (it == definice.end())
            break;
        // The optional has to live through the whole turn of the loop, because param below may
        // refer into it.
        std::optional<CAoSestParam> vlastni = DefiniceExportu(prikaz, it->second);
        CAoSestParam& param = vlastni ? *vlastni : it->second;
        const bool uzavrene = uzavreno(param, prikaz);
        switch (prikaz) {
        case kCmdExportXml:
            CZulpasExportXML(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
                .Run(kod, uzavrene, param, *m_sluzby.data, true, true, true, 1);
            break;
        case kCmdExportXls:
            CZulpasExportXLS(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
                .Run(kod, uzavrene, param, *m_sluzby.data, true, true, true, 1);
            break;
        case kCmdExportPdf:
            CZulpasExportPDF(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
                .Run(kod, uzavrene, param, *m_sluzby.data, vystup, true, true, true, 1);
            break;
        case kCmdExportDwh:
            CZulpasExportDWH(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
                .Run(kod, uzavrene, param, *m_sluzby.data, vystup, true, true, true, 1);
            break;
        default:
            // A settlement date the report already has is kept; the configured one fills in only
            // when there is none. Without a copy from DefiniceExportu the date is written into the
            // stored definition.
            if (param.vyuct_dat.GetStatus() != COleDateTime::valid)
                param.vyuct_dat = datum;
            CZulpasExport(definice, *m_sluzby.exportOkno, *m_sluzby.zapisovace)
                .Run(kod, uzavrene, param, *m_sluzby.data, zalohy, cast1, cast2, 1);
            break;
        }
    }
    // The job was collected for this export alone and must not wait for the next command.
    m_tisk.Clear();
}

// ---- list ----

void CUiVSestavView::Nezobrazovat()
{
    // Hiding changes the user's own list, so the rule of the menu is repeated here for other
    // callers.
    if (!IsVlastniSeznam() || !m_sluzby.ulozitSkryti)
        return;
    CBoUzivatel& uzivatel = Kontext().GetUzivatel();
    for (const int row : GetVybraneRadky()) {
        zapamatovat(row);
        const quint16 kod = kodRadku(row);
        auto it = uzivatel.GetNastaveni().find(kod);
        if (it == uzivatel.GetNastaveni().end())
            continue;
        // Each report turns by its own state.
        const quint8 skryta = it->second.filtr_zobr != 0 ? 0 : 1;
        // The settings in memory follow only when the service has stored the mark, so the two do
        // not part after a refused write. As memory is already up to date, the refresh needs no
        // reload and the changed flag is not raised.
        if (m_sluzby.ulozitSkryti(kod, skryta))
            it->second.filtr_zobr = skryta;
    }
    OnUpdate();
}

// Collects what the parameter pages and the lock checks need from the form context. Without a time
// state it returns an empty context instead of asking for a user. The values are given by
// position, so their order must match the fields of the structure.
CBoSestParametry::Kontext CUiVSestavView::KontextParametru(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return {};
    return {kontext.GetData(),        kontext.GetFirmaId(), kontext.GetUzivatel().GetId(),
            &kontext.GetValutyStav(), GetAdresarProgramu(), kontext.GetCasovyStav()};
}

void CUiVSestavView::OnParametry()
{
    const std::vector<int> radky = GetVybraneRadky();
    if (radky.empty()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(5889));
        return;
    }
    zapamatovat(radky.front());
    const quint16 kod = kodRadku(radky.front());
    CBoUzivatel& uzivatel = Kontext().GetUzivatel();
    // Two lists can hold the definition. The pointer remembers in which one it was found, because
    // Ulozit gets the same list to write into.
    CAoSestParamMap* seznam = &uzivatel.GetNastaveni();
    if (!seznam->count(kod))
        seznam = &uzivatel.GetNastaveni2();
    const auto it = seznam->find(kod);
    if (it == seznam->end())
        return;
    CBoSestParametry parametry(kod, it->second, uzivatel.GetPrava(), GetActiveView(),
                               KontextParametru(Kontext()));
    {
        // The block ends the sheet before anything is stored; leaving it without confirming
        // changes nothing and skips the refresh.
        CUiSestParametry sheet(parametry, Kontext(), window());
        if (sheet.exec() != QDialog::Accepted)
            return;
    }
    uzivatel.SetZmeneno(true);
    // Ulozit sets the number of a message when it fails. A failure that leaves 0 is not reported
    // to the clerk.
    int zprava = 0;
    CDaoZulpasData* data = Kontext().GetData();
    if (data && !parametry.Ulozit(*data, *seznam, zprava) && zprava != 0)
        QMessageBox::warning(this, windowTitle(), platform::tr(zprava));
    OnUpdate();
}

// Definitions can be changed only in the current period and only in views of reports users define.
// A user with right 0x02 alone may change the user-defined, query and word-processor ones but not
// the designer's; with 0x04 he may change them all.
bool CUiVSestavView::IsZmenaDefinic() const
{
    if (!Kontext().GetCasovyStav() || Kontext().GetCasovyStav()->GetMinuleObdobi().rok != 0)
        return false;
    const quint8 prava = Kontext().GetUzivatel().GetPrava();
    switch (GetActiveView()) {
    case kViewDesigner:
        return (prava & kSestavPravoSpravy) != 0;
    case kViewUzivatelske:
    case 44179:
    case kViewDotazy:
    case kViewWord:
        return (prava & (kSestavPravoSpravy | kSestavPravoZamestnanci)) != 0;
    default:
        return false;
    }
}

void CUiVSestavView::OnZrusSestavu()
{
    // The lock is tested before anything else, so the clerk is not asked to confirm a removal that
    // another user's work would stop.
    if (CBoSestParametry::IsZamekJineho(KontextParametru(Kontext()))) {
        QMessageBox::warning(this, windowTitle(), platform::tr(6821));
        return;
    }
    const std::vector<int> radky = GetVybraneRadky();
    if (radky.empty()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(5892));
        return;
    }
    zapamatovat(radky.front());
    const quint16 kod = kodRadku(radky.front());
    const CAoSestParam* param = definiceRadku(radky.front());
    if (!param)
        return;
    if (GetActiveView() == kViewDesigner) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(kSestavBezDesigneru));
        return;
    }
    // The question is put together from two texts with the report's name between them.
    const QString otazka =
        platform::tr(5890) + QLatin1Char(' ') + sestavRadek(*param, 0) + platform::tr(5891);
    if (QMessageBox::question(this, windowTitle(), otazka, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // Asked again: another user may have begun while the question was open.
    if (CBoSestParametry::IsZamekJineho(KontextParametru(Kontext()))) {
        QMessageBox::warning(this, windowTitle(), platform::tr(6821));
        return;
    }
    // The flag and the refresh follow only a removal the service has confirmed; otherwise the list
    // stays as it is.
    if (!m_sluzby.zrusitSestavu || !m_sluzby.zrusitSestavu(kod))
        return;
    Kontext().GetUzivatel().SetZmeneno(true);
    OnUpdate();
}

// Gives the lowest free report code in the range of the view, or 0 when the range is full. Each
// kind has a range of its own, so with 5000 and 5001 taken a user-defined report gets 5002, while
// the first word-processor one gets 11000.
quint16 CUiVSestavView::VolnyKod(int viewId, const std::set<quint16>& pouzite)
{
    quint16 od = 5000;
    quint16 po = 9999;
    if (viewId == kViewDesigner) {
        od = 10000;
        po = 10999;
    } else if (viewId == kViewWord) {
        od = 11000;
        po = 11999;
    } else if (viewId == kViewDotazy) {
        od = 12000;
        po = 12999;
    }
    // The ranges end far below 65535, so the 16-bit counter passes the upper limit and the loop
    // ends without wrapping round.
    for (quint16 kod = od; kod <= po; ++kod)
        if (!pouzite.contains(kod))
            return kod;
    return 0;
}

void CUiVSestavView::OnNovaSestava()
{
    if (CBoSestParametry::IsZamekJineho(KontextParametru(Kontext()))) {
        QMessageBox::warning(this, windowTitle(), platform::tr(6821));
        return;
    }
    const int view = GetActiveView();
    // The designer's definitions are entered on a page this program does not have.
    if (view == kViewDesigner) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(kSestavBezDesigneru));
        return;
    }
    // The word-processor view uses a page of its own in VlozitWord; the others need the form
    // service and end here without it.
    if (view != kViewWord && !m_sluzby.formular)
        return;
    // The ids of every user's definitions: two users never take the same one.
    const quint16 kod = VolnyKod(view, CBoSestParametry::KodySestav(KontextParametru(Kontext())));
    if (kod == 0) {
        QMessageBox::warning(this, windowTitle(), platform::tr(5829));
        return;
    }
    // Raised before the page opens, so the next fill reloads the settings. If the clerk gives up,
    // the cost is one needless reload.
    Kontext().GetUzivatel().SetZmeneno(true);
    // The form gets the group, 6 for queries and 4 for user-defined reports, and true for a new
    // report; OnOpravSestavu passes false.
    if (view == kViewWord)
        VlozitWord(kod);
    else
        m_sluzby.formular(kod, view == kViewDotazy ? 6 : 4, true);
}

void CUiVSestavView::VlozitWord(quint16 kod)
{
    CAoSestParam definice;
    definice.typ_lst = 8;
    definice.druh = 15;
    definice.skupina = 9;
    // The data code is the report's own code, so the row data can be worked out before the row
    // exists: code 11000 gives 11000 * 65536 + 11000 = 720907000.
    definice.kod_data = kod;
    CBoSestParametry parametry(kod, definice, Kontext().GetUzivatel().GetPrava(), kViewWord,
                               KontextParametru(Kontext()));
    // A new definition names itself and its group on the page.
    parametry.GetStranka30().skrytTrideni = false;
    {
        CUiSestParametry sheet(parametry, 30,
                               QStringLiteral("Vložení nové sestavy textového editoru"), Kontext(),
                               window());
        if (sheet.exec() != QDialog::Accepted)
            return;
    }
    // Asked again: another user may have begun while the page was open.
    if (CBoSestParametry::IsZamekJineho(KontextParametru(Kontext()))) {
        QMessageBox::warning(this, windowTitle(), platform::tr(6821));
        return;
    }
    // Without data or after a failed insert the method ends with the list and the remembered row
    // untouched.
    CDaoZulpasData* data = Kontext().GetData();
    if (!data || !parametry.VlozitWord(*data))
        return;
    // The rebuilt list selects the new row (its data code is its id).
    if (m_sluzby.zapamatovat)
        m_sluzby.zapamatovat((qint64(kod) << 16) | kod);
    OnUpdate();
}

void CUiVSestavView::OnOpravSestavu()
{
    const quint8 prava = Kontext().GetUzivatel().GetPrava();
    if ((prava & (kSestavPravoSpravy | kSestavPravoZamestnanci)) != 0 &&
        CBoSestParametry::IsZamekJineho(KontextParametru(Kontext()))) {
        QMessageBox::warning(this, windowTitle(), platform::tr(6821));
        return;
    }
    const std::vector<int> radky = GetVybraneRadky();
    if (radky.empty()) {
        QMessageBox::warning(this, windowTitle(), platform::tr(5893));
        return;
    }
    // Raised before the form opens, because the form does the storing and nothing comes back here
    // to tell whether a change was made.
    Kontext().GetUzivatel().SetZmeneno(true);
    zapamatovat(radky.front());
    if (!definiceRadku(radky.front()))
        return;
    const int view = GetActiveView();
    // The forms and the user-defined views are edited as group 4; what remains is the query view
    // with group 6, in step with the numbers OnNovaSestava uses.
    const quint8 skupina =
        view == kViewFormulare || view == kViewUzivatelske || view == 44179 ? 4 : 6;
    if (m_sluzby.formular)
        m_sluzby.formular(kodRadku(radky.front()), skupina, false);
}
